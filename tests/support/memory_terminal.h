// A terminal in memory. A test first writes its script of keys and of looks at the display, and
// then runs the code under test:
//
//     terminal.type("16<Enter>").expect("Valid range").type("<Enter><F10>");
//     run_form(form);
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>

#include "platform/terminal.h"

namespace support {

// Thrown through the code under test when it asks for a key that the script does not have.
struct OutOfKeys : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class MemoryTerminal : public platform::Terminal {
public:
    // Fails the test when a part of the script was never reached.
    ~MemoryTerminal() override;

    // See keystrokes.h for the script.
    MemoryTerminal& type(std::string_view script);
    MemoryTerminal& press(platform::Keystroke key);

    // Presses the keys now, outside the script: they wait to be read, or to be dropped.
    void type_unasked(std::string_view script);

    // These happen when the program waits for the next key.
    MemoryTerminal& then(std::function<void()> action);
    MemoryTerminal& expect(std::string text);
    MemoryTerminal& expect_at(platform::Position position, std::string text);
    MemoryTerminal& expect_cursor(platform::Position position);

    // Expects the message, and presses the key that it waits for.
    MemoryTerminal& dismiss(std::string message);

    // What the display shows; hidden cells read as blanks.
    std::string row(int number) const;
    std::string text() const;
    bool shows(std::string_view wanted) const { return text().find(wanted) != std::string::npos; }
    platform::Cell cell(platform::Position position) const;

    bool monochrome = false;
    bool started = false;
    int beeps = 0;
    platform::Position cursor;
    platform::CursorShape cursor_shape = platform::CursorShape::underline;
    std::function<void()> on_paint;

    bool start() override { return started = true; }
    void stop() override { started = false; }
    bool is_monochrome() const override { return monochrome; }
    void paint(const platform::ScreenImage& image, platform::Position position) override;
    void set_cursor_shape(platform::CursorShape shape) override { cursor_shape = shape; }
    void beep() override { ++beeps; }
    platform::Keystroke read_keystroke() override;
    void drop_waiting_keys() override { waiting_.clear(); }

private:
    platform::ScreenImage display_{};
    std::deque<platform::Keystroke> waiting_;
    std::deque<std::variant<platform::Keystroke, std::function<void()>>> script_;
};

}  // namespace support
