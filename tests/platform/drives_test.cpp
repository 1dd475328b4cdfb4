/*
 * Checks how DOS paths and drive letters are mapped onto host directories. In the sandbox, C:
 * starts at sandbox.start, and configure adds further drives. A path is first made absolute from
 * its drive's current directory, then matched to host names in any case, and listings must agree
 * with that matching.
 */
#include "platform/drives.h"

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace platform {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

// Directories are in brackets.
std::vector<std::string> listing(std::string_view dos_path) {
    std::vector<std::string> names;
    for (const auto& [name, is_directory] : list_directory(dos_path)) {
        names.push_back(is_directory ? "[" + name + "]" : name);
    }
    return names;
}

struct Drives : testing::Test {
    Sandbox sandbox;
};

// None of these files has to exist, as resolving works on the text alone. Surplus .. steps stop at
// the root, so three of them from C:\FLEET still give C:\ETC, and the trailing dot of temp. is
// dropped.
TEST_F(Drives, PathsAreResolvedAsOnAPc) {
    fs::create_directories(sandbox.start / "fleet");
    ASSERT_TRUE(change_directory("fleet"));
    const std::pair<const char*, const char*> cases[] = {
        {"car.740", R"(C:\FLEET\CAR.740)"},
        {"c:car.740", R"(C:\FLEET\CAR.740)"},
        {"C:", R"(C:\FLEET)"},
        {R"(\a//b\\c\)", R"(C:\A\B\C)"},
        {R"(.\a\..\temp.)", R"(C:\FLEET\TEMP)"},
        {R"(..\..\../etc)", R"(C:\ETC)"},
        {"z:help", R"(Z:\HELP)"},
    };
    for (const auto& [path, absolute] : cases) EXPECT_EQ(absolute_path(path), absolute) << path;
    for (const char* path : {"", R"(D:\CAR.740)", "*.740", "CAR?", "C:A:B"}) {
        EXPECT_EQ(absolute_path(path), std::nullopt) << path;
    }
}

// Where van.740 and VAN.740 both exist, the upper-case one wins. A new name is upper-cased, but an
// existing parent such as Fleet keeps its spelling. The last make_directory makes nothing, because
// its parent two is missing.
TEST_F(Drives, NamesMatchInAnyCaseAndNewOnesAreUpperCase) {
    for (const char* name : {"Fleet/car.740", "Fleet/van.740", "Fleet/VAN.740"}) {
        put_file(sandbox.start / name, "");
    }
    EXPECT_EQ(host_path(R"(FLEET\CAR.740)"), sandbox.start / "Fleet/car.740");
    EXPECT_EQ(host_path(R"(fleet\van.740)"), sandbox.start / "Fleet/VAN.740");
    EXPECT_EQ(host_path(R"(fleet\new.740)"), sandbox.start / "Fleet/NEW.740");

    make_directory("fleet");
    make_directory("spare");
    make_directory(R"(two\levels)");
    EXPECT_THAT(names_in(sandbox.start), ElementsAre("Fleet", "SPARE"));
}

TEST_F(Drives, EachDriveKeepsItsDirectoryAndTheHostsStaysPut) {
    const auto host_directory = fs::current_path();
    put_file(sandbox.root / "depot/old/car.740", "");
    sandbox.configure("D:", sandbox.root / "depot");

    EXPECT_TRUE(change_directory(R"(D:\OLD)"));
    EXPECT_FALSE(change_directory(R"(D:\MISSING)"));
    EXPECT_FALSE(change_directory("D:CAR.740"));
    EXPECT_FALSE(change_directory(R"(E:\)"));

    // D:CAR.740 has no leading backslash, so it starts from the directory remembered for D:.
    // Changing that directory did not make D: the current drive.
    EXPECT_EQ(host_path("D:CAR.740"), sandbox.root / "depot/old/car.740");
    EXPECT_EQ(current_directory(), R"(C:\)");
    EXPECT_EQ(fs::current_path(), host_directory);
    EXPECT_TRUE(free_bytes('D'));
    EXPECT_FALSE(free_bytes('E'));
}

TEST_F(Drives, ListingIsUpperCaseSortedAndOnlyOfShortNames) {
    for (const char* name : {"b.740", "B.740", "abcdefgh.740", "C", "sub/x.740", "ninechars.740",
                             "a.7400", "a.b.c", ".hidden", "a b.740", "a.", "\x1b.740"}) {
        put_file(sandbox.start / name, "");
    }
    fs::create_directory_symlink("sub", sandbox.start / "link");

    // b.740 and B.740 merge into one entry, and a link to a directory counts as a directory. The
    // root has no entries for . and .., unlike SUB.
    EXPECT_THAT(listing(R"(C:\)"), ElementsAre("ABCDEFGH.740", "B.740", "C", "[LINK]", "[SUB]"));
    EXPECT_THAT(listing(R"(C:\SUB)"), ElementsAre("[.]", "[..]", "X.740"));
    EXPECT_THAT(listing(R"(C:\MISSING)"), IsEmpty());
    EXPECT_THAT(listing(R"(D:\)"), IsEmpty());
}

TEST_F(Drives, OfTwoSpellingsTheListingShowsTheOneThatPathsLeadTo) {
    std::vector<std::string> files;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        files.push_back({letter, 'X'});
        // The braces matter: they make a string of two characters, whereas parentheses would
        // repeat x as many times as the letter's character code. With 26 pairs, the host's own
        // directory order is unlikely to give the right answer by luck.
        fs::create_directory(sandbox.start / std::string{letter, 'x'});
        put_file(sandbox.start / files.back(), "");
    }
    EXPECT_EQ(listing(R"(C:\)"), files);
}

}  // namespace
}  // namespace platform
