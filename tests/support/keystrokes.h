// Keys written as a script: plain characters stand for themselves, other keys have a name in
// angle brackets.
//
//     "ABC<Enter><F1>"
//
// The names: Enter Tab Shift-Tab Esc Backspace Left Right Up Down Home End PgUp PgDn Ins Del
// Ctrl-Left Ctrl-Right Ctrl-A..Ctrl-Z F1..F10 Shift-F1..Shift-F10, and Less for "<" itself.
// "<Down*3>" repeats a key.
#pragma once

#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace support {

std::vector<platform::Keystroke> keystrokes(std::string_view script);

}  // namespace support
