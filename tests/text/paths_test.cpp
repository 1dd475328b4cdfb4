/*
 * Pins down how paths are split, built and refused, with tables that pair a text with the exact
 * message expected; several texts break two rules at once, and so fix the order in which the rules
 * are checked.
 */
#include "text/paths.h"

#include <gtest/gtest.h>

namespace text {
namespace {

// A text, and why it is refused; no reason when it is accepted.
using Case = std::pair<std::string_view, std::string_view>;

TEST(Paths, ProgramDirectoryEndsBeforeTheLastBackslash) {
    EXPECT_EQ(get_program_directory(R"(d:\tools\edit.exe)"), R"(D:\TOOLS)");
    EXPECT_EQ(get_program_directory(R"(A:\EDIT.EXE)"), "A:");
    // Without a backslash the whole text comes back, in upper case.
    EXPECT_EQ(get_program_directory("edit.exe"), "EDIT.EXE");
}

TEST(Paths, BuiltPathHasOneSeparatorAndAlwaysAPeriod) {
    EXPECT_EQ(build_path(R"(D:\DATA)", "ABC", "740"), R"(D:\DATA\ABC.740)");
    EXPECT_EQ(build_path(R"(D:\)", "ABC", "740"), R"(D:\ABC.740)");
    // A slash at the end counts as a separator too, and an empty extension still leaves the
    // period.
    EXPECT_EQ(build_path("D:/", "temp", ""), "D:/temp.");
}

TEST(Paths, DeviceNamesAndUnusualCharactersMakeANameInvalid) {
    for (const char* name :
         {"aux", "CON", "Prn", "COM1", "COM2", "LPT1", "LPT2", "MY FILE", "A+B", "A*", "\xC4"}) {
        EXPECT_TRUE(is_invalid_file_name(name)) << name;
    }
    // A device name counts only as the whole text, so "CON.740" passes here, though
    // validate_file_name() refuses it below. An empty text passes as well.
    for (const char* name : {"", R"(D:\DATA\ABC.740)", "a/b", "MY_FILE-1", "CON.740", "COM3"}) {
        EXPECT_FALSE(is_invalid_file_name(name)) << name;
    }
}

TEST(Paths, FileNameIsRefusedForTheFirstRuleItBreaks) {
    // "ABCDEFGHI.7400" has nine characters before the period and four after it, and is refused for
    // the name; "A B.7400" is refused for its extension before its space. FALCON shows that a name
    // merely ending in CON is no device.
    const Case cases[] = {
        {"ABCDEFGH.740", ""},
        {R"(d:\LONGDIRECTORY\A-B_1)", ""},
        {"CONFIG.740", ""},
        {"", "Must specify a file name"},
        {".740", "Must specify a file name"},
        {R"(D:\OLD.DIR\ABC)", "Must specify a file name"},
        {"ABCDEFGHI.7400", "File name invalid, too many chars."},
        {"A B.7400", "Extension invalid, too many chars."},
        {R"(..\ABC.740)", "Multiple periods not allowed"},
        {R"(D:\OLD.DIR\ABC.740)", "Invalid path specified."},
        {R"(D:\\ABC.740)", "Invalid path specified."},
        {R"(1:\ABC.740)", "Invalid drive specified."},
        {R"(D:\A:B.740)", "Invalid drive specified."},
        {"A CON.740", "Invalid characters in file name."},
        {"A/B.740", "Invalid characters in file name."},
        {R"(D:\DATA\FALCON.740)", ""},
        {R"(D:\DATA\CON.740)", "Invalid file name."},
        {"D:lpt1.", "Invalid file name."},
        {"PRN", "Invalid file name."},
    };
    for (const auto& [path, reason] : cases) {
        const auto verdict = validate_file_name(path);
        EXPECT_EQ(verdict.message, reason) << path;
        EXPECT_EQ(verdict.accepted, reason.empty()) << path;
    }
}

TEST(Paths, DirectoryIsRefusedForTheFirstRuleItBreaks) {
    // The period counts towards the length: "ABCDEFG.I" has nine characters and is too long, while
    // "DATA.OLD" has eight and gets as far as the rule on periods. Nine letters pass when a
    // backslash follows them.
    const Case cases[] = {
        {R"(D:\)", ""},
        {R"(D:\ABCDEFGH)", ""},
        {R"(D:\ABCDEFGHI\)", ""},
        {"", "Must specify a directory"},
        {R"(D:\ABCDEFG.I)", "Directory name invalid, too many chars."},
        {R"(D:\DATA.OLD)", "Multiple periods not allowed"},
        {"DD:", "Invalid drive specified."},
        {R"(D:\A\\B)", "Invalid path specified."},
        {R"(D:\A B)", "Invalid characters in file name."},
    };
    for (const auto& [path, reason] : cases) {
        const auto verdict = check_directory_path(path);
        EXPECT_EQ(verdict.message, reason) << path;
        EXPECT_EQ(verdict.accepted, reason.empty()) << path;
    }
}

}  // namespace
}  // namespace text
