/*
 * Drives the setup screen with a scripted terminal and checks what it shows and saves. The
 * terminal calls queue keys, expected text and callbacks, and run_setup_screen plays them, so a
 * test writes its whole script first. Checks on the saved record or the editor come after that
 * run. The last test needs no screen and compares the band lists with the table of splits
 * directly.
 */
#include "editor/setup_screen.h"

#include "editor/band_lists.h"
#include "editor_fixture.h"

#include <tuple>

namespace editor {
namespace {

using namespace model;
using namespace support;

class SetupScreen : public EditorFixture {
protected:
    // Plays the queued script, then reads the settings back from the file, so a test sees what was
    // stored and not what the screen held.
    SettingsRecord saved_settings() {
        run_setup_screen(editor);
        return record_in<SettingsRecord>(sandbox.suite / "Q740.OVR");
    }
};

TEST_F(SetupScreen, ButtonsAreSteppedOrTypedAndMayNotRepeatAFunction) {
    terminal.type("<Tab>")
        .expect_at({9, 24}, "DEL")
        .type("<Shift-Tab*2>")
        .expect_at({9, 24}, "SCN");
    terminal.type("<F10>").dismiss("Error: Two buttons have been assigned the same function.");
    terminal.type("<Ctrl-X>s<Enter>").dismiss("Must enter at least 2 characters.");
    terminal.type("zz<Enter>").dismiss("Invalid  basic keypad option.");
    // Two letters are enough: ds becomes DSB. Both buttons then hold it and F10 is still accepted,
    // so DSB is exempt from the rule on repeats. It is the 16 in the first two places below.
    terminal.type("ds<Enter>dsb<Enter>").expect_at({9, 24}, "DSB     DSB").type("<F10>");
    const auto keypad = saved_settings().default_scan_keypad;
    EXPECT_EQ(keypad, (ScanKeypad{16, 16, 23, 17, 19, 25, 26, 22, 21, 18, 20, 27, 3}));
}

TEST_F(SetupScreen, EachKeypadShownIsCheckedAndARefusedOneIsShownAgain) {
    constexpr auto TWICE = "Error: Two buttons have been assigned the same function.";
    terminal.type("<F3><Ctrl-X>mo<Enter>").expect_at({13, 4}, "MOD").expect_at({9, 24}, "MOD");
    terminal.type("<F10>").dismiss(TWICE);
    // F3 goes to the other keypad, but F10 checks both and brings back the refused one, ready to
    // be corrected.
    terminal.type("<F3><F10>").dismiss(TWICE).expect("System Keypad Definition");
    terminal.type("<Ctrl-X>yl<Enter><F3><F10>");
    const auto settings = saved_settings();
    EXPECT_EQ(settings.default_system_keypad, DEFAULT_SYSTEM_KEYPAD);
    EXPECT_FALSE(settings.setup_flags.default_unit_system);
}

TEST_F(SetupScreen, BandListRestartsAtTheChoiceLastRecorded) {
    terminal.type("<F1><Down*2><Right><F3>").expect_cursor({13, 61}).type("<F1>");
    terminal.then([&] { EXPECT_EQ(terminal.cell({13, 61}).attribute, 0x6E); }).type("<F1><F10>");
    const auto settings = saved_settings();
    // The place in the list and the code of the band are stored separately and can differ, as 10
    // and 11 do here.
    EXPECT_EQ(settings.radio_type_bands[0].band_choice, 10);
    EXPECT_EQ(settings.radio_type_bands[0].band_code, 11);
    EXPECT_TRUE(settings.setup_flags.default_unit_system);
}

TEST_F(SetupScreen, TheBarOnABandListHasTheWidthOfItsItems) {
    static constexpr int BAR = 0x60;  // black on brown, over the item being chosen
    // The first item of each list, which the settings choose at first.
    const std::tuple<const char*, platform::Position, int> lists[] = {
        {"VORTN", {10, 49}, 10}, {"MIRAL S", {10, 57}, 11}, {"MIRAL Vk", {10, 57}, 11}};
    for (const auto& list : lists) {
        terminal.expect(std::get<0>(list)).type("<F1>").expect("Select the frequency band split.");
        // The step runs after this loop has ended, so it takes its own copy of the list entry.
        terminal.then([this, list] {
            const auto& [name, start, width] = list;
            // The cells on both sides are checked too, or a bar that is too wide would pass. For
            // VORTN columns 49 to 58 have the bar, 48 and 59 do not.
            EXPECT_NE(attribute_at({start.row, start.col - 1}), BAR) << name;
            for (int i = 0; i < width; ++i) {
                EXPECT_EQ(attribute_at({start.row, start.col + i}), BAR) << name;
            }
            EXPECT_NE(attribute_at({start.row, start.col + width}), BAR) << name;
        });
        terminal.type("<F1><F4>");
    }
    terminal.type("<F10>");
    run_setup_screen(editor);
}

TEST_F(SetupScreen, FreqMakesNewSetsInTheBandOfTheListShown) {
    terminal.type("<F4><F1><Down*4><F2><F4>").expect("150.8 - 174  Mhz");
    terminal.type("<F10><F2><F10>").expect("L1-A").expect("Scan Keypad Definition").type("<F10>");
    const auto settings = saved_settings();
    // The new set gets the band chosen for the radio type shown, while entry 0 of the saved table
    // holds 2.
    EXPECT_EQ(editor.working_set.band_code, 8);
    EXPECT_EQ(settings.setup_flags.radio_type, RadioType::miral_s);
    EXPECT_EQ(settings.radio_type_bands[0].band_code, 2);
}

TEST(BandLists, HaveEachItemAtTheIndexThatTheSettingsKnowItBy) {
    for (const auto type : RADIO_TYPES) {
        std::uint8_t choice = 0;
        const auto form = band_ranges_form(type, choice, [] { return false; });
        for (const auto& split : band_splits(type)) {
            if (split.text == " ") continue;
            // at() throws for an index outside the form, so a list that is too short fails here as
            // well.
            EXPECT_EQ(form.fields.at(split.band_choice).read_value(), split.text);
        }
    }
}

}  // namespace
}  // namespace editor
