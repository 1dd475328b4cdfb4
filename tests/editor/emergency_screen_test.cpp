#include "editor/option_screens.h"
#include "editor_fixture.h"
#include "model/defaults.h"

namespace editor {
namespace {

using namespace model;

class EmergencyScreen : public EditorFixture {
protected:
    EmergencyLengths edit() {
        edit_emergency_signalling(personality);
        return emergency_lengths(personality);
    }
};

TEST_F(EmergencyScreen, IsNotLeftWithALengthThatTheRadioWouldCutDown) {
    set_emergency_lengths(personality, {.tone1_ms = 1000, .tone2_ms = 3010, .delay_ms = 1000});
    terminal.type("<F10>")
        .dismiss("Invalid Tone 2 Length, Must be in 20 Msecs increments.")
        .expect_cursor({12, 50});
    terminal.type("<Ctrl-X>5100<Enter><Ctrl-X>20<F10>");
    EXPECT_EQ(edit().delay_ms, 20) << "all in 20 ms steps";

    constexpr auto ONCE_OVER = "Once one is over 5100, all three go in 40 Msecs steps.";
    terminal.type("<Enter*2><Ctrl-X>5140<Enter*2><Ctrl-X>1020<F10>")
        .expect(ONCE_OVER)
        .dismiss("Invalid Tone 1 Length, Must be in 40 Msecs increments.")
        .expect_cursor({10, 50});
    terminal.type("<Ctrl-X>5120<Esc>")
        .dismiss("Invalid Tone 2 Length, Must be in 40 Msecs increments.")
        .expect_cursor({12, 50});
    terminal.type("<Ctrl-X>1000<F10>")
        .expect(ONCE_OVER)
        .dismiss("Invalid Tone Delay, Must be in 40 Msecs increments.")
        .expect_cursor({13, 50});
    terminal.type("<Ctrl-X>40<F10>");
    const auto lengths = edit();
    EXPECT_EQ(std::tie(lengths.tone1_ms, lengths.tone2_ms, lengths.delay_ms),
              std::tuple(5120, 1000, 40));
}

// Each field says what it takes, and refuses what lies outside in the same numbers.
TEST_F(EmergencyScreen, PromptsAndRefusesWithTheNumbersThatItsFieldsTake) {
    struct Case {
        const char* prompt;
        const char* refused;
        const char* refusal;
        const char* taken;
    };
    const Case cases[] = {
        {"Valid tones range from 250 - 3000.", "3001", "Invalid, Valid tones range 250 - 3000 Hz.",
         "1000"},
        {"Valid lengths range from 0 to 10200", "30", "Invalid, Must be in 20 Msecs increments.",
         "500"},
        {"Valid tones range from 250 - 3000.", "249", "Invalid, Valid tones range 250 - 3000 Hz.",
         "2000"},
        {"Valid lengths range from 0 to 10200", "10220", "Invalid, Valid range is 0 - 10200 Msecs.",
         "700"},
        {"Valid delays range from 0 to 10200", "10", "Invalid, Must be in 20 Msecs increments.",
         "60"},
        {"Valid range is 1 to 255", "256", "Invalid, Valid range is 1 - 255.", "3"},
        {"Acceptable values range 1 - 60.", "61", "Invalid, Valid range is 1 - 60.", "10"},
        {"Acceptable range is from 50 to 5000.", "150", "Invalid, Must be in 100 Msecs increments.",
         "200"},
    };
    terminal.type("<Enter>");  // past Revert to Home
    for (const auto& [prompt, refused, refusal, taken] : cases) {
        terminal.expect(prompt)
            .type(std::string{"<Ctrl-X>"} + refused + "<Enter>")
            .dismiss(refusal)
            .type(std::string{"<Ctrl-X>"} + taken + "<Enter>");
    }
    terminal.type("<F10>");
    EXPECT_EQ(edit().delay_ms, 60);
    EXPECT_EQ(std::tie(personality.korvex_repeat_count, personality.korvex_delay_time,
                       personality.korvex_attack_delay),
              std::tuple(3, 10, 2));
}

}  // namespace
}  // namespace editor
