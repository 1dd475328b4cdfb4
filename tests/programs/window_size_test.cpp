// The usual terminal window of 80 by 24, which lacks only the PC's last row, the hint line.
#include <gmock/gmock.h>

#include <string>

#include "support/sandbox.h"
#include "support/terminal_program.h"

namespace {

using support::Sandbox;
using support::TerminalProgram;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view HINT = "Press F9 for field help, Shift F9 for window help";

TEST(UsualWindow, TheEditorShowsAndWorksButForTheHintLine) {
    const Sandbox sandbox;
    sandbox.install_suite();
    TerminalProgram editor{sandbox.suite / "Q740", {}, sandbox.start, {.rows = 24}};
    editor.wait_for("Current Personalities").wait_for(" Setup   Change  Utilty   New");

    editor.type("<F4>patrol<F7>").wait_for("Control Unit Options");
    editor.type("<Tab>").wait_for("Unit Type: System");
    editor.type("<F10>").wait_for("1   PATROL");
    editor.type("<F9>").wait_for("The name that the control unit");
    EXPECT_THAT(editor.screen(), AllOf(HasSubstr("Active: [F10-Back]"), Not(HasSubstr(HINT)),
                                       Not(HasSubstr("The terminal must"))));
    editor.type("<F10>").wait_until_gone("Active: [F10-Back]");
    EXPECT_THAT(editor.screen(), HasSubstr(" Detail  Insert  Remove  Signal  Progrm"));
}

// As a serial terminal does: the size comes from what TERM says of the terminal.
TEST(UsualWindow, AWindowThatReportsNoSizeIsTheUsualOne) {
    TerminalProgram probe{
        "/bin/sh", {"-c", "stty rows 0 cols 0; exec \"$0\"", SCREEN_PROBE}, ".", {.term = "vt220"}};
    EXPECT_THAT(probe.wait_for("Keys:.").screen(), AllOf(HasSubstr("L0-A"), Not(HasSubstr(HINT))));
    probe.type("~").wait_for("Keys: 7E.");
}

}  // namespace
