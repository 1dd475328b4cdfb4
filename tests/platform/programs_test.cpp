/*
 * Checks how run_program turns a DOS path into a program of the suite, and how its result keeps
 * three outcomes apart: an exit code, an end by a signal, and a failure to start. Small shell
 * scripts in the sandbox play the programs.
 */
#include "platform/programs.h"

#include <gtest/gtest.h>

#include <tuple>

#include "support/sandbox.h"

namespace platform {
namespace {

using namespace support;

struct StartingAProgram : testing::Test {
    Sandbox sandbox;
};

TEST_F(StartingAProgram, HandsOverTheArgumentsUntouchedAndGivesTheExitCode) {
    // The script writes its arguments with a bar after each one, next to itself, so an empty
    // argument shows as two bars in a row and anything expanded by a shell would differ. The
    // lower-case path with .exe must still find Q7PRINT.
    sandbox.install_script("Q7PRINT", R"(printf '%s|' "$@" > "$0.arguments"; exit 6)");

    const auto result = run_program(R"(z:\q7print.exe)", {R"(C:\A B.740)", "", "$(true); *"});

    EXPECT_EQ(result.start_error, std::nullopt);
    EXPECT_EQ(result.exit_code, 6);
    EXPECT_EQ(contents_of(sandbox.suite / "Q7PRINT.arguments"), R"(C:\A B.740||$(true); *|)");
}

TEST_F(StartingAProgram, OneThatIsKilledHasNotSucceeded) {
    const WithDefaultSignals defaults;
    sandbox.install_script("GOOD", "exit 0");
    sandbox.install_script("FAILED", "exit 1");
    sandbox.install_script("KILLED", "kill -KILL $$");
    sandbox.install_script("ENDED", "kill -TERM $$");
    // FAILED and KILLED both count as not succeeded, but only an end by a signal sets
    // was_cut_short.
    const std::tuple<const char*, bool, bool> cases[] = {{R"(Z:\GOOD.EXE)", true, false},
                                                         {R"(Z:\FAILED.EXE)", false, false},
                                                         {R"(Z:\KILLED.EXE)", false, true},
                                                         {R"(Z:\ENDED.EXE)", false, true}};
    for (const auto& [path, succeeded, cut_short] : cases) {
        const auto result = run_program(path, {});
        EXPECT_EQ(result.succeeded(), succeeded) << path;
        EXPECT_EQ(result.was_cut_short, cut_short) << path;
    }
}

TEST_F(StartingAProgram, SaysWhyOneDoesNotStart) {
    // DATA has a valid first line and lacks only the permission to execute; TEXT has the
    // permission but no #! line, so the system itself cannot start it. On D: the name TEXT is not
    // found at all.
    put_file(sandbox.suite / "DATA", "#!/bin/sh\n");
    put_file(sandbox.suite / "TEXT", "exit 0\n");  // only a shell would run this
    fs::permissions(sandbox.suite / "TEXT", fs::perms::owner_all);
    const std::pair<const char*, std::errc> cases[] = {
        {R"(Z:\MISSING.EXE)", std::errc::no_such_file_or_directory},
        {R"(D:\TEXT.EXE)", std::errc::no_such_file_or_directory},
        {R"(Z:\DATA.EXE)", std::errc::permission_denied},
        {R"(Z:\TEXT.EXE)", std::errc::executable_format_error},
    };
    for (const auto& [path, error] : cases) {
        const auto result = run_program(path, {});
        EXPECT_EQ(result.start_error, error) << path;
        EXPECT_FALSE(result.succeeded()) << path;
    }
}

}  // namespace
}  // namespace platform
