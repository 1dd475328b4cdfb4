/*
 * Checks which code read_key() gives for each keystroke and how a KeyMapScope changes that while
 * it lives. Strokes go in one at a time and are read back at once, so the codes can be compared as
 * a list.
 */
#include "ui/keys.h"

#include <vector>

#include "support/keystrokes.h"
#include "support/screen_fixture.h"

namespace ui {
namespace {

using Codes = std::vector<int>;

struct Keys : support::ScreenFixture {
    Codes codes_of(std::string_view script) {
        Codes codes;
        // One read for each stroke: a key without a meaning must still return, with the code 0,
        // rather than wait for the next.
        for (const auto stroke : support::keystrokes(script)) {
            terminal.press(stroke);
            codes.push_back(read_key());
        }
        return codes;
    }
};

TEST_F(Keys, HaveTheirCodes) {
    // Several keys share a code: <Ctrl-X> with the character 127, <Shift-Tab> with <Ctrl-O>, and
    // <Esc> with <F10>.
    const std::pair<const char*, Codes> cases[] = {
        {" +-;H~", {' ', '+', '-', ';', 'H', '~'}},  // ; and H are also the scan codes of F1 and Up
        {"<Enter><Tab><Backspace><Esc><Ctrl-E>", {0x1E, 0xFFDE, 0xFFAA, 0xFFD8, 0xFFDA}},
        {"<Ctrl-X>\177<Shift-Tab><Ctrl-O>", {0xFFAD, 0xFFAD, 0xFFB5, 0xFFB5}},
        {"<F1><F8><F9><F10><Shift-F9>", {0xFFBA, 0xFFC1, 0xFFDB, 0xFFD8, 0xFFE2}},
        {"<Ctrl-Z><Shift-F1><Shift-F7><Shift-F10>\xC3", {0, 0, 0, 0, 0}},
    };
    for (const auto& [script, codes] : cases) EXPECT_EQ(codes_of(script), codes) << script;
}

// A scan code takes the entry of the character with its value: Alt-X (45) that of "-", Alt-O (24)
// that of Ctrl-X, Alt-8 (127) that of Ctrl-Backspace and Alt-] (27) that of Esc.
TEST_F(Keys, AnAltKeyMeansWhatTheCharacterOfItsScanCodeMeans) {
    const std::pair<int, int> cases[] = {{45, '-'},        {43, '+'},      {24, KEY_CLEAR},
                                         {127, KEY_CLEAR}, {27, KEY_BACK}, {30, KEY_NONE},
                                         {120, KEY_NONE},  {131, KEY_NONE}};
    for (const auto& [scan_code, code] : cases) {
        // Only the scan code is set, with no character to go by.
        terminal.press({.scan_code = static_cast<platform::ScanCode>(scan_code)});
        EXPECT_EQ(read_key(), code) << scan_code;
    }
}

TEST_F(Keys, EachDialogHasItsOwnMapAndEscFollowsF10) {
    constexpr auto KEYS = "<F1><F2><F10><Esc><Shift-F7>";
    {
        const KeyMapScope outer{{F1, KEY_YES}, {F10, KEY_NO}, {SHIFT_F7, KEY_CUSTOM_OPTIONS}};
        {
            const KeyMapScope inner{{F2, KEY_BACK}};
            // The outer map does not show through: <F1> and <F10> are back at their defaults, and
            // <Esc> goes with <F10>. <Shift-F7> alone keeps what the outer map gave it.
            EXPECT_EQ(codes_of(KEYS),
                      (Codes{KEY_SOFT_F1, KEY_BACK, KEY_BACK, KEY_BACK, KEY_CUSTOM_OPTIONS}));
        }
        // The end of the inner scope brings the outer map back, so <F2> is a plain soft key again.
        EXPECT_EQ(codes_of(KEYS),
                  (Codes{KEY_YES, KEY_SOFT_F2, KEY_NO, KEY_NO, KEY_CUSTOM_OPTIONS}));
    }
    EXPECT_EQ(codes_of(KEYS), (Codes{KEY_SOFT_F1, KEY_SOFT_F2, KEY_BACK, KEY_BACK, KEY_NONE}));
}

}  // namespace
}  // namespace ui
