// Keys, and the key map that gives the function keys their meaning of the moment.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace ui {

// A printable character is its own key.
enum Key : std::uint16_t {
    KEY_NONE = 0x00,
    KEY_ENTER = 0x1E,
    KEY_LEFT = 0xFFA1,
    KEY_TEXT_START = 0xFFA2,
    KEY_RIGHT = 0xFFA3,
    KEY_TEXT_END = 0xFFA4,
    KEY_UP = 0xFFA5,
    KEY_DOWN = 0xFFA7,
    KEY_INSERT = 0xFFA9,
    KEY_BACKSPACE = 0xFFAA,
    KEY_DELETE = 0xFFAB,
    KEY_CLEAR = 0xFFAD,
    KEY_HOME = 0xFFAE,
    KEY_END = 0xFFAF,
    KEY_PAGE_UP = 0xFFB1,
    KEY_PAGE_DOWN = 0xFFB2,
    KEY_BACK_TAB = 0xFFB5,
    KEY_SOFT_F1 = 0xFFBA,
    KEY_SOFT_F2,
    KEY_SOFT_F3,
    KEY_SOFT_F4,
    KEY_SOFT_F5,
    KEY_SOFT_F6,
    KEY_SOFT_F7,
    KEY_SOFT_F8,
    KEY_SOFT_F9,
    KEY_SOFT_F10,
    KEY_BACK = 0xFFD8,
    KEY_ALTERNATE = 0xFFD9,
    KEY_LEAVE_FIELD = 0xFFDA,
    KEY_FIELD_HELP = 0xFFDB,
    KEY_YES = 0xFFDC,
    KEY_NO = 0xFFDD,
    KEY_TAB = 0xFFDE,
    KEY_WINDOW_HELP = 0xFFE2,
    KEY_CUSTOM_OPTIONS = 0xFFE3,
    KEY_LAST_EXIT = 0xFFEC,
};

constexpr bool is_printable(Key key) { return key >= ' ' && key <= '~'; }
constexpr bool is_soft_key(Key key) { return key >= KEY_SOFT_F1 && key <= KEY_SOFT_F10; }

// The keys that end a form, and so are a dialog's answer.
constexpr bool is_exit_key(Key key) {
    return key == KEY_BACK || key == KEY_ALTERNATE || key == KEY_YES || key == KEY_NO ||
           (key >= KEY_CUSTOM_OPTIONS && key <= KEY_LAST_EXIT);
}

// The entries of the key map. Esc shares that of F10.
enum FunctionKey : std::uint8_t {
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    SHIFT_F7 = F10 + 7,
    SHIFT_F9 = F10 + 9,
    SHIFT_F10,
};

using KeyMap = std::array<Key, SHIFT_F10 + 1>;

// Sleeps until a key is pressed. A key without a meaning gives KEY_NONE.
Key read_key();

void map_key(FunctionKey function_key, Key meaning);

// Gives the key map as it is, and puts F1 to F10 back to their ordinary meanings.
[[nodiscard]] KeyMap save_key_map();
void restore_key_map(const KeyMap& saved);

// For its lifetime F1 to F10 have their ordinary meanings, but for the ones given.
class KeyMapScope {
public:
    KeyMapScope(std::initializer_list<std::pair<FunctionKey, Key>> meanings = {})
        : saved_{save_key_map()} {
        for (const auto& [function_key, meaning] : meanings) map_key(function_key, meaning);
    }
    KeyMapScope(const KeyMapScope&) = delete;
    KeyMapScope& operator=(const KeyMapScope&) = delete;
    ~KeyMapScope() { restore_key_map(saved_); }

private:
    KeyMap saved_;
};

}  // namespace ui
