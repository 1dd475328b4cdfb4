/*
 * Runs the whole main screen against a scripted terminal and checks the screens, the personality
 * in memory and the files that come of it. A test puts its files in place and queues keys and
 * expected screens; nothing happens until run_main_screen plays the queue, so the final checks
 * follow that call. Where a test runs the screen several times, the same editor carries on with
 * its personality and settings. The RadioPort tests replace the companion programs with shell
 * scripts that leave evidence behind.
 */
#include "editor/main_screen.h"

#include "editor_fixture.h"
#include "reader/conversion.h"
#include "writer/conversion.h"

namespace editor {
namespace {

using namespace model;
using namespace support;
using platform::bytes_of;

class MainScreen : public EditorFixture {
protected:
    const fs::path car = sandbox.start / "CAR.740";
};

TEST_F(MainScreen, EscapeLeavesTheUtilityKeysBeforeItEndsTheProgram) {
    terminal.expect("L0-A").type("<F3>").expect("L1-C").expect(" Port ");
    terminal.type("<F1>").expect("L1-D").type("<Esc>").expect("L1-C");
    terminal.type("<Esc>").expect("L0-A").expect(" Exit ").type("<Esc>");
    run_main_screen(editor);
}

TEST_F(MainScreen, CursorLeavesTheSlotOfADeletedLastName) {
    put_file(car, bytes_of(personality));
    put_file(sandbox.start / "VAN.740", bytes_of(personality));
    // CAR and VAN stand in the list, and <Right> moves to VAN, the last name. Its slot vanishes
    // with the file, so the cursor must step back to CAR at {9, 3}.
    terminal.type("<Right><F3><F5>").expect("Delete the file   VAN").type("<F1>y");
    terminal.expect_at({9, 3}, "CAR           ").expect_cursor({9, 3}).type("<F10><F10>");
    run_main_screen(editor);
}

TEST_F(MainScreen, ChangeRefusesADamagedFile) {
    auto overlapping = personality_with_modes({3, 3});
    // first_channel counts from 1, so two sets of three channels take entries 1 to 3 and 4 to 6.
    // Starting the second at 3 makes both modes claim entry 3.
    overlapping.modes[1].first_channel = 3;
    put_file(car, bytes_of(overlapping));
    terminal.type("<F2><F1>").dismiss("Incorrect file type.").type("<F2><F10>");
    run_main_screen(editor);
    EXPECT_EQ(personality.mode_count, 0);

    auto unshowable = personality_with_modes({1});
    unshowable.display_timeout = 12;  // its field has room for one digit
    put_file(car, bytes_of(unshowable));
    terminal.type("<F2><F1>").dismiss("Incorrect file type.").type("<F2><F10>");
    run_main_screen(editor);
    EXPECT_EQ(personality.mode_count, 0);

    auto unsendable = personality_with_modes({1});
    unsendable.modes[0].mode_name = "patrol";  // the radio would show "0!42/,"
    put_file(car, bytes_of(unsendable));
    terminal.type("<F2><F1>").dismiss("Incorrect file type.").type("<F2><F10>");
    run_main_screen(editor);
    EXPECT_EQ(personality.mode_count, 0);
}

TEST_F(MainScreen, ChangeRefusesAPipeAtOnce) {
    // Opening a pipe for reading normally blocks until a writer turns up. The message alone would
    // not tell whether the editor had waited first, hence the separate question to the pipe at the
    // end.
    const SilentPipe pipe{car};
    terminal.type("<F2><F1>").dismiss("Could not open file.").type("<F2><F10>");
    run_main_screen(editor);
    EXPECT_EQ(personality.mode_count, 0);
    EXPECT_FALSE(pipe.was_waited_for());
}

TEST_F(MainScreen, ChangeBringsAnOldPersonalityUpToDateAndSavesItUnderItsOwnName) {
    auto old = personality_with_modes({1});
    // Without this flag the tone length counts in steps of 20 ms, so the 25 below becomes 500 in
    // emergency_tone1_ms, and the saved file has the flag set.
    old.option_flags3[lengths_in_ms] = false;
    old.legacy_tone1_length = 25;
    old.mic_ptt_deviation = old.squelch_level = old.cct_minutes = 0;  // its channel has CCT On
    put_file(car, bytes_of(old));
    put_set("OTHER", frequency_set(1));

    // In between, the load dialog of the frequency sets is given another name.
    terminal.type("<F2><F1><F8><F2><F2><F1><F10><F2><F10>").expect("Edit").type("<F10>");
    terminal.expect("File Name:  CAR ").type("<F1>y<F10>");
    run_main_screen(editor);

    const auto saved = record_in<Personality>(car);
    EXPECT_EQ(saved.emergency_tone1_ms, 500);
    EXPECT_TRUE(saved.option_flags3[lengths_in_ms]);
    EXPECT_EQ(saved.mic_ptt_deviation, 6);
    EXPECT_EQ(saved.squelch_level, 7);
    EXPECT_EQ(saved.cct_minutes, 1);
}

// Opened and saved without a key typed, such a file is saved as it was shown.
TEST_F(MainScreen, ChangeShowsAndSavesTheCountsThatItWorksOutOfAFile) {
    // bytes_free must appear right after loading, before any edit could cause a recount. The saved
    // record is compared whole, so a count put right on the screen alone would not pass.
    for (const auto& [what, file, as_the_editor_has_it, bytes_free] :
         files_that_contradict_themselves()) {
        put_file(car, bytes_of(file));
        terminal.type("<F2><F1>").expect("Bytes Free: " + std::to_string(bytes_free));
        terminal.type("<F10>").expect("File Name:  CAR ").type("<F1>y<F10>");
        run_main_screen(editor);
        EXPECT_TRUE(same_record(record_in<Personality>(car), as_the_editor_has_it)) << what;
    }
}

// The editor offers no other primary FNC function than Siren, whatever a radio gave the file.
TEST_F(MainScreen, ChangeSavesThePrimaryFncFunctionAsSiren) {
    auto from_a_radio = personality_with_modes({1});
    from_a_radio.fnc_primary = FncFunction::status;
    put_file(car, bytes_of(from_a_radio));
    terminal.type("<F2><F1><F7><F3>").expect("Primary: Siren  ").type("<F10><F10><F10>");
    terminal.expect("File Name:  CAR ").type("<F1>y<F10>");
    run_main_screen(editor);
    auto as_saved = from_a_radio;
    as_saved.fnc_primary = FncFunction::siren;
    EXPECT_TRUE(same_record(record_in<Personality>(car), as_saved));
}

// What a personality means is the image that the radio gets from it.
TEST_F(MainScreen, PersonalityFromARadioKeepsItsMeaningWhenWalkedThroughAndSaved) {
    auto set = frequency_set(3);
    set.working_channels[0].tx_mhz = set.working_channels[0].rx_mhz = 150.00625;
    set.working_channels[1].tx_tonegate_text = "100.0";
    set.working_channels[2].tx_tonegate_text = set.working_channels[2].rx_tonegate_text = "023";
    add_mode(personality, "FIRST", set).home_channel = 2;
    add_mode(personality, "SECOND", frequency_set(2));
    personality.channel_pool[4].tx_code = personality.channel_pool[4].rx_code = 0;
    // Tones are held in tenths of a hertz, so 1148 is 114.8 Hz.
    personality.tonegate_table[0].set_tx({.value = 1148});
    personality.tonegate_count = 1;
    // Going to an image and back gives a personality with just what a radio can hand over.
    auto read = reader::convert_image_to_personality(
                    writer::convert_personality_to_image(personality, RadioType::vortn).value())
                    .value();
    put_file(car, bytes_of(read));

    terminal.type("<F2><F1><Enter*40><F4><Enter*40><Home><Enter><F1><Enter*90><F10>");
    terminal.type("<F7><Enter*20>");
    for (const char* option_screen :
         {"<F1>", "<F2>", "<F3>", "<F4>", "<F5>", "<F6>", "<F7>", "<F8>"}) {
        terminal.type(option_screen).type("<Enter*125><F10>");
    }
    terminal.type("<F10><F10><F1>y<F10>");
    run_main_screen(editor);

    auto saved = record_in<Personality>(car);
    // Leaving Detail puts the edited set behind the others: SECOND moves up to entries 1 and 2,
    // and FIRST starts at 3. The record therefore differs from the one loaded, and only the two
    // images can be compared.
    EXPECT_EQ(saved.modes[0].first_channel, 3) << "Detail has moved the run";
    EXPECT_EQ(writer::convert_personality_to_image(saved, RadioType::vortn).value(),
              writer::convert_personality_to_image(read, RadioType::vortn).value());
}

// Each companion keeps a copy of the settings that it finds.
class RadioPort : public MainScreen {
protected:
    RadioPort() {
        for (const char* program : {"Q7WRITE", "Q7READ"}) {
            // The shell expression strips the last part of the script's own path, so the settings
            // file and its copy are both in the directory of the script.
            sandbox.install_script(program, R"(cat "${0%/*}/Q740.OVR" >"${0%/*}/found")");
        }
        put_file(car, bytes_of(personality_with_modes({1})));
        sandbox.configure("COM2", "/dev/null");
        editor.settings.com_port = '2';
    }

    void let_the_file_say_com1() const { put_file(settings, bytes_of(default_settings('C'))); }

    const fs::path settings = sandbox.suite / "Q740.OVR";
    const fs::path found = sandbox.suite / "found";
};

TEST_F(RadioPort, IsSavedJustBeforeACompanionStarts) {
    const std::pair<const char*, const char*> cases[] = {
        {"<F5>", ""}, {"<F6>new", ""}, {"<F2><F1><F5>", "<F10><F2>"}};
    for (const auto& [way_in, way_out] : cases) {
        // The file is rewritten while the dialog is already open. Had the port been saved any
        // earlier, the companion would find the wrong one; only a save after <F1> puts the 2 back.
        terminal.type(way_in).expect("to COM2 and").then([&] { let_the_file_say_com1(); });
        terminal.type("<F1>").type(way_out).type("<F10>");
        run_main_screen(editor);
        EXPECT_EQ(record_in<SettingsRecord>(found).com_port, '2') << way_in;
        fs::remove(found);
    }
}

TEST_F(RadioPort, ThatCannotBeSavedStartsNothing) {
    constexpr const char* NOT_SAVED = "The port setting could not be saved.";
    let_the_file_say_com1();
    terminal.type("<F5><F1>").expect(NOT_SAVED).dismiss("Cannot execute write, Disk Full.");
    terminal.type("<F2><F10>");
    {
        const FullDisk full;
        run_main_screen(editor);
    }
    fs::permissions(settings, fs::perms::owner_read);
    terminal.type("<F3><F1>2<F1><F10>");  // a port chosen is saved without a word, or not at all
    terminal.type("<F6>new<F1>").expect(NOT_SAVED);
    terminal.dismiss("Cannot execute read, File access denied.").type("<F2>");
    terminal.type("<F2><F1><F5><F1>").expect(NOT_SAVED);
    terminal.dismiss("Cannot execute write, File access denied.").type("<F10><F2><F10>");
    run_main_screen(editor);
    // Checked once for both runs, as nothing removes a copy in between.
    EXPECT_FALSE(fs::exists(found));

    // A file that gives the port already need not be written.
    editor.settings.com_port = '1';
    terminal.type("<F5><F1><F10>");
    run_main_screen(editor);
    // The file is still read-only, so the companion can only have started because no write was
    // needed.
    EXPECT_TRUE(fs::exists(found));
}

}  // namespace
}  // namespace editor
