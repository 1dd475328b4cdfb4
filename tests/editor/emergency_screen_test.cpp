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

}  // namespace
}  // namespace editor
