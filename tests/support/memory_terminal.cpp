/*
 * Plays the user and the screen in memory. Tests queue keys and actions in script_, paint() keeps
 * the latest image, and read_keystroke() works through the queue, running the actions it meets
 * until it reaches a key. A check therefore sees the screen as it was when the program asked for
 * its next key. Keys in waiting_ go ahead of the script.
 */
#include "support/memory_terminal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/keystrokes.h"

namespace support {

using platform::Keystroke;
using platform::Position;

// Makes a test fail if the program returned before it had used up its keys and checks.
MemoryTerminal::~MemoryTerminal() {
    EXPECT_EQ(script_.size(), 0U) << "steps of the script were never reached";
    EXPECT_EQ(waiting_.size(), 0U) << "keys were left for whoever reads next";
}

MemoryTerminal& MemoryTerminal::type(std::string_view script) {
    for (const auto key : keystrokes(script)) press(key);
    return *this;
}

MemoryTerminal& MemoryTerminal::press(Keystroke key) {
    script_.emplace_back(key);
    return *this;
}

void MemoryTerminal::type_unasked(std::string_view script) {
    for (const auto key : keystrokes(script)) waiting_.push_back(key);
}

// An action runs only when a key is asked for after it is queued, so it needs a key behind it: as
// the last step it would either not run or be followed by OutOfKeys.
MemoryTerminal& MemoryTerminal::then(std::function<void()> action) {
    script_.emplace_back(std::move(action));
    return *this;
}

MemoryTerminal& MemoryTerminal::expect(std::string wanted) {
    return then([=, this] { EXPECT_TRUE(shows(wanted)) << "not shown: " << wanted << text(); });
}

MemoryTerminal& MemoryTerminal::expect_at(Position position, std::string wanted) {
    return then([=, this] {
        // Compares exactly as many cells as wanted has characters, so a blank at its end requires
        // an empty cell there.
        EXPECT_EQ(row(position.row).substr(static_cast<std::size_t>(position.col), wanted.size()),
                  wanted)
            << text();
    });
}

MemoryTerminal& MemoryTerminal::expect_cursor(Position position) {
    return then([=, this] {
        EXPECT_EQ(std::pair(cursor.row, cursor.col), std::pair(position.row, position.col))
            << text();
    });
}

MemoryTerminal& MemoryTerminal::dismiss(std::string message) {
    // Both texts must be on the screen together before Enter is handed over.
    return expect(std::move(message)).expect("Press enter to continue.").type("<Enter>");
}

std::string MemoryTerminal::row(int number) const {
    std::string line;
    for (const auto cell : display_.at(static_cast<std::size_t>(number))) {
        // Hidden cells read as blanks, so a row shows only what a user could see.
        line += cell.is_hidden() ? ' ' : cell.character;
    }
    return line;
}

// With a plain bar for every character of a box, so that a failure can print it.
std::string MemoryTerminal::text() const {
    std::string lines;
    for (int number = 0; number < platform::SCREEN_ROWS; ++number) lines += '\n' + row(number);
    std::ranges::replace_if(
        lines, [](char c) { return static_cast<unsigned char>(c) > '~'; }, '|');
    return lines;
}

platform::Cell MemoryTerminal::cell(Position position) const {
    return display_.at(static_cast<std::size_t>(position.row))
        .at(static_cast<std::size_t>(position.col));
}

void MemoryTerminal::paint(const platform::ScreenImage& image, Position position) {
    display_ = image;
    cursor = position;
    // Called after the image and cursor are stored, so that the callback sees the new screen.
    if (on_paint) on_paint();
}

Keystroke MemoryTerminal::read_keystroke() {
    if (!waiting_.empty()) {
        const auto key = waiting_.front();
        waiting_.pop_front();
        return key;
    }
    while (!script_.empty()) {
        const auto step = std::move(script_.front());
        // Taken off the queue before it runs, so an action can queue further steps without
        // disturbing itself.
        script_.pop_front();
        if (const auto* key = std::get_if<Keystroke>(&step)) return *key;
        std::get<std::function<void()>>(step)();
    }
    // Ends a program that wants more input than the test provided, instead of letting it wait
    // forever.
    throw OutOfKeys{"the keys have run out at:" + text()};
}

}  // namespace support
