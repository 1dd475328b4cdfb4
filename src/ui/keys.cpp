#include "ui/keys.h"

#include <algorithm>

#include "ui/screen.h"

namespace ui {
namespace {

using platform::FUNCTION_KEYS;
using platform::ScanCode;

constexpr KeyMap INITIAL_KEY_MAP = [] {
    KeyMap map{KEY_SOFT_F1, KEY_SOFT_F2, KEY_SOFT_F3, KEY_SOFT_F4,    KEY_SOFT_F5,
               KEY_SOFT_F6, KEY_SOFT_F7, KEY_SOFT_F8, KEY_FIELD_HELP, KEY_BACK};
    map[SHIFT_F9] = KEY_WINDOW_HELP;
    return map;
}();

constexpr int ctrl(char letter) { return letter - '@'; }
constexpr int scan(ScanCode code) { return static_cast<int>(code); }

constexpr int ESCAPE = 27;
constexpr int CTRL_BACKSPACE = 127;

// Control characters and scan codes share one lookup, which makes Ctrl-O a Shift-TAB. The entries
// of "+" and "-" give the characters themselves, so Alt-X, with the scan code of "-", types one.
constexpr std::pair<int, Key> FIXED_KEYS[] = {
    {'+', Key{'+'}},
    {'-', Key{'-'}},
    {'\r', KEY_ENTER},
    {'\t', KEY_TAB},
    {'\b', KEY_BACKSPACE},
    {ctrl('E'), KEY_LEAVE_FIELD},
    {ctrl('X'), KEY_CLEAR},
    {CTRL_BACKSPACE, KEY_CLEAR},
    {scan(ScanCode::shift_tab), KEY_BACK_TAB},
    {scan(ScanCode::left), KEY_LEFT},
    {scan(ScanCode::right), KEY_RIGHT},
    {scan(ScanCode::up), KEY_UP},
    {scan(ScanCode::down), KEY_DOWN},
    {scan(ScanCode::ctrl_left), KEY_TEXT_START},
    {scan(ScanCode::ctrl_right), KEY_TEXT_END},
    {scan(ScanCode::home), KEY_HOME},
    {scan(ScanCode::end), KEY_END},
    {scan(ScanCode::page_up), KEY_PAGE_UP},
    {scan(ScanCode::page_down), KEY_PAGE_DOWN},
    {scan(ScanCode::insert), KEY_INSERT},
    {scan(ScanCode::del), KEY_DELETE},
};

KeyMap key_map = INITIAL_KEY_MAP;

Key look_up(int code) {
    if (code == ESCAPE) return key_map[F10];
    for (std::size_t entry = 0; entry < key_map.size(); ++entry) {
        const auto first = entry <= F10 ? ScanCode::f1 : ScanCode::shift_f1;
        if (code == scan(first + static_cast<int>(entry) % FUNCTION_KEYS)) return key_map[entry];
    }
    for (const auto& [fixed_code, key] : FIXED_KEYS) {
        if (code == fixed_code) return key;
    }
    return KEY_NONE;
}

}  // namespace

Key read_key() {
    const auto stroke = read_keystroke();
    const auto character = static_cast<Key>(static_cast<unsigned char>(stroke.character));
    if (is_printable(character)) return character;
    return look_up(character != KEY_NONE ? int{character} : scan(stroke.scan_code));
}

void map_key(FunctionKey function_key, Key meaning) { key_map[function_key] = meaning; }

KeyMap save_key_map() {
    const KeyMap saved = key_map;
    std::copy_n(INITIAL_KEY_MAP.begin(), FUNCTION_KEYS, key_map.begin());
    return saved;
}

void restore_key_map(const KeyMap& saved) { key_map = saved; }

}  // namespace ui
