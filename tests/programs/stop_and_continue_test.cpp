// A program that is stopped gives the shell its terminal, and takes it again when it goes on.
#include <gmock/gmock.h>
#include <termios.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/samples.h"
#include "support/sandbox.h"
#include "support/terminal_program.h"
#include "support/test_radio.h"

namespace {

using namespace support;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view STOPPED = "Back in the shell.";

// A shell with job control, as the technician's: it takes the terminal when the program stops,
// clears the screen, and on Enter lets the program go on in the foreground. Where the program
// leaves its settings behind, the shell puts its own back, as an interactive one does.
std::string job_control_script(bool restores_its_settings) {
    const std::string restore = restores_its_settings ? R"(stty "$found"; )" : "";
    return R"(set -m; found=$(stty -g); "$0" "$@"; )" + restore + R"(printf '\033[H\033[2J)" +
           std::string{STOPPED} + "'; read answer; fg";
}

// The one program that the shell has started.
pid_t child_of(pid_t shell) {
    const auto number = std::to_string(shell);
    std::ifstream children{"/proc/" + number + "/task/" + number + "/children"};
    pid_t child = 0;
    children >> child;
    return child;
}

char state_of(pid_t process) {
    std::ifstream file{"/proc/" + std::to_string(process) + "/stat"};
    std::string line;
    std::getline(file, line);
    const auto after_name = line.rfind(") ");
    return after_name == std::string::npos ? '?' : line[after_name + 2];
}

bool is_raw(const termios& settings) { return (settings.c_lflag & (ECHO | ICANON)) == 0; }

// Only SIGTSTP can be caught, and the program then gives the terminal back itself.
bool gives_terminal_back(int stop) { return stop == SIGTSTP; }

// Stops the program with the signal, and lets it go on from the shell. The screen that the
// program shows is what is to come back.
void stop_and_go_on(TerminalProgram& shell, int stop, std::string_view screen_text) {
    const pid_t program = child_of(shell.pid());
    ASSERT_NE(program, 0);
    ::kill(program, stop);
    shell.wait_for(STOPPED);
    EXPECT_EQ(state_of(program), 'T');
    EXPECT_TRUE(shell.line_settings_are_as_found());
    shell.type("<Enter>").wait_for(screen_text);
    EXPECT_TRUE(is_raw(shell.line_settings()));
    EXPECT_THAT(shell.screen(), Not(HasSubstr(STOPPED)));
}

class StoppedProgram : public testing::TestWithParam<int> {
protected:
    StoppedProgram() { sandbox.install_suite(); }

    TerminalProgram in_job_control_shell(const char* program, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(),
                         {"-c", job_control_script(!gives_terminal_back(GetParam())),
                          (sandbox.suite / program).string()});
        return {"/bin/sh", arguments, sandbox.start};
    }

    Sandbox sandbox;
};

INSTANTIATE_TEST_SUITE_P(, StoppedProgram, testing::Values(SIGSTOP, SIGTSTP), [](const auto& stop) {
    return stop.param == SIGSTOP ? "SIGSTOP" : "SIGTSTP";
});

TEST_P(StoppedProgram, TheEditorTakesItsTerminalAgainAndRepaints) {
    auto shell = in_job_control_shell("Q740", {});
    shell.wait_for("Current Personalities").type("<F4>").wait_for("Control Unit Personality");
    stop_and_go_on(shell, GetParam(), "Control Unit Personality");
    shell.type("patrol").wait_for("1   PATROL");
}

TEST_P(StoppedProgram, TheWriterTakesItsTerminalAgainAndStillWrites) {
    const TestRadio radio;
    sandbox.configure("COM1", radio.device());
    put_file(sandbox.start / "car.740", platform::bytes_of(personality_with_modes({2})));
    auto shell = in_job_control_shell("Q7WRITE", {"car.740"});
    shell.wait_for("Control Head:");
    stop_and_go_on(shell, GetParam(), "Control Head:");
    shell.type("<F1>").wait_for("Write verified.");
}

// Not only at its next message: while it talks to the radio, the screen says so.
TEST_P(StoppedProgram, TheWriterShowsItsScreenAgainAtOnceInTheTransfer) {
    const TestRadio radio{{.paced = true}};
    sandbox.configure("COM1", radio.device());
    put_file(sandbox.start / "car.740", platform::bytes_of(personality_with_modes({2})));
    auto shell = in_job_control_shell("Q7WRITE", {"car.740"});
    shell.wait_for("Control Head:").type("<F1>").wait_for("Verifying the write.");
    stop_and_go_on(shell, GetParam(), "Verifying the write.");
    shell.wait_for("Write verified.");
}

// The companion has the terminal, in the settings that it wants.
TEST(StoppedEditor, LeavesTheTerminalToItsCompanion) {
    Sandbox sandbox;
    sandbox.install_suite();
    sandbox.install_script("Q7READ",
                           "echo Companion runs; read answer; echo \"Companion got $answer\"");
    TerminalProgram editor{sandbox.suite / "Q740", {}, sandbox.start};
    editor.wait_for("Current Personalities").type("<F6>new<F1>").wait_for("Companion runs");
    editor.signal(SIGSTOP);
    editor.wait_until("the editor to stop", [&] { return state_of(editor.pid()) == 'T'; });
    editor.signal(SIGCONT);
    editor.wait_until("the editor to wait again", [&] { return state_of(editor.pid()) == 'S'; });
    EXPECT_TRUE(editor.line_settings_are_as_found());
    editor.send("yes\r").wait_for("Companion got yes").wait_for("Current Personalities");
}

}  // namespace
