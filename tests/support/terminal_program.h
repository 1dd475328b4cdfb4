// Runs a real program on a pseudo-terminal, and reads its screen through a terminal emulator.
// It waits for what the screen shows, never for a fixed time.
#pragma once

#include <termios.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace support {

struct TerminalKind {
    std::string term = "xterm-256color";
    std::string locale = "C.UTF-8";
    int rows = 25;
    int columns = 80;
};

struct TerminalCell {
    static constexpr int DEFAULT_COLOR = -1;

    char32_t character = U' ';
    int foreground = DEFAULT_COLOR;  // numbered as the terminal numbers them
    int background = DEFAULT_COLOR;
    bool bold = false;
    bool reverse = false;
};

// A wait that does not come true within a generous limit throws, with the screen in its message.
class TerminalProgram {
public:
    TerminalProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                    const std::filesystem::path& start_folder, const TerminalKind& kind = {});

    // Kills a program that is still running.
    ~TerminalProgram();

    // See keystrokes.h for the script. The keys are sent as an xterm sends them.
    // Wait for a program's screen before typing at it: until then the terminal is not raw.
    TerminalProgram& type(std::string_view script);
    TerminalProgram& send(std::string_view bytes);

    // These wait for a change that came after the last key, resize or signal: the text must come,
    // or go, on a screen since then, so what the screen already showed at that moment never
    // answers. They look at every state of the screen from where the last such wait found its
    // answer, so a message that was up only for a moment counts. The rest of the screen may be
    // still to come.
    TerminalProgram& wait_for(std::string_view text);
    TerminalProgram& wait_until_gone(std::string_view text);

    // The same for a condition on the whole screen, a line for each row.
    using ScreenCondition = std::function<bool(const std::string&)>;
    TerminalProgram& wait_for_screen(std::string_view what, const ScreenCondition& condition);

    // For what is not on the screen: a process, a device, the clock.
    TerminalProgram& wait_until(std::string_view what, const std::function<bool()>& condition);

    // Until the program has read all that was typed, or has ended.
    TerminalProgram& wait_until_keys_are_read();

    // The exit code, or 128 and the number of the signal.
    int wait_for_exit();

    // In UTF-8, a line for each row.
    std::string screen() const;
    TerminalCell cell(platform::Position position) const;
    platform::Position cursor() const;
    int bells() const;

    // Every byte that the program has written.
    const std::string& output() const;

    termios line_settings() const;
    bool line_settings_are_as_found() const;

    TerminalProgram& resize(int rows, int columns);
    TerminalProgram& hang_up();
    TerminalProgram& signal(int number);
    int pid() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace support
