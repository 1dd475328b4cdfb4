/*
 * Turns a script of plain characters and bracketed names into the keystrokes it stands for.
 * keystrokes() walks through the script and handles the brackets and repeat counts, while
 * named_key() finds the key for a single name.
 */
#include "support/keystrokes.h"

#include <map>
#include <stdexcept>
#include <string>

namespace support {
namespace {

using platform::Keystroke;
using platform::ScanCode;

// The exact names are looked up before the patterns. Otherwise Ctrl-Left would match the prefix
// Ctrl- and come out as the character 4, made from its last letter.
Keystroke named_key(const std::string& name) {
    static const std::map<std::string, char> characters{
        {"Enter", '\r'}, {"Tab", '\t'}, {"Esc", '\033'}, {"Backspace", '\b'}, {"Less", '<'}};
    static const std::map<std::string, ScanCode> scan_codes{{"Shift-Tab", ScanCode::shift_tab},
                                                            {"Left", ScanCode::left},
                                                            {"Right", ScanCode::right},
                                                            {"Up", ScanCode::up},
                                                            {"Down", ScanCode::down},
                                                            {"Home", ScanCode::home},
                                                            {"End", ScanCode::end},
                                                            {"PgUp", ScanCode::page_up},
                                                            {"PgDn", ScanCode::page_down},
                                                            {"Ins", ScanCode::insert},
                                                            {"Del", ScanCode::del},
                                                            {"Ctrl-Left", ScanCode::ctrl_left},
                                                            {"Ctrl-Right", ScanCode::ctrl_right}};

    if (characters.contains(name)) return {.character = characters.at(name)};
    if (scan_codes.contains(name)) return {.scan_code = scan_codes.at(name)};
    // Control characters lie 64 below their capital letters: X is 88, so Ctrl-X is 24. The letter
    // has to be a capital.
    if (name.starts_with("Ctrl-")) return {.character = static_cast<char>(name.back() - '@')};
    // Finds the F of the number also in Shift-F3, because the f in Shift is small.
    const auto f = name.find('F');
    if (f == std::string::npos) throw std::invalid_argument{"no such key: " + name};
    const auto first = name.starts_with("Shift-") ? ScanCode::shift_f1 : ScanCode::f1;
    // Counts up from the first key of the row, so F10 is f1 + 9 and Shift-F3 is shift_f1 + 2. This
    // relies on the scan codes of a row being consecutive.
    return {.scan_code = first + (std::stoi(name.substr(f + 1)) - 1)};
}

}  // namespace

std::vector<Keystroke> keystrokes(std::string_view script) {
    std::vector<Keystroke> keys;
    for (; !script.empty(); script.remove_prefix(1)) {
        if (script.front() != '<') {
            keys.push_back({.character = script.front()});
            continue;
        }
        // For <Down*3> this is Down*3, which gives the name Down and the count 3.
        const std::string inside{script.substr(1, script.find('>') - 1)};
        const auto star = inside.find('*');
        const auto times = star == std::string::npos ? 1 : std::stoul(inside.substr(star + 1));
        keys.insert(keys.end(), times, named_key(inside.substr(0, star)));
        // Drops the opening bracket and the text inside; the step of the loop then drops the
        // closing bracket, just as it drops a plain character.
        script.remove_prefix(inside.size() + 1);
    }
    return keys;
}

}  // namespace support
