/*
 * Drives the options screens through a scripted terminal and checks what the keys leave in the
 * personality, often down to the single byte or bit of its file layout. A test sets up the shared
 * personality, queues keys and expected screens, and calls edit(), which adds the closing <F10>
 * and runs the screen. Screens opened by a function key need an <F10> of their own in the script.
 * The tables of cases reach a field by counting <Enter> presses, so moving a field shifts the keys
 * of the cases behind it.
 */
#include "editor/options_screen.h"

#include "editor_fixture.h"
#include "text/strings.h"

namespace editor {
namespace {

using namespace model;
using namespace support;

class OptionsScreen : public EditorFixture {
protected:
    void edit() {
        terminal.type("<F10>");
        edit_options(personality);
    }
};

TEST_F(OptionsScreen, EachToggleFlipsItsOwnBitOfTheFile) {
    struct Case {
        const char* keys;
        std::size_t offset;
        int bit;
    };
    // Offsets count from the start of the record, and bit 0 is the lowest. A case may press more
    // than its toggle: <Tab><Enter><Tab><Home><Tab> turns the first option on to reach the field
    // that follows it only then, and turns it off again at the end, so just bit 0 of 0x480C is
    // left changed.
    const Case cases[] = {
        {"<Tab>", 0x480C, 1},
        {"<Enter><Tab>", 0x4807, 1},  // from All to None
        {"<Enter*2><Tab>", 0x480C, 5},
        {"<Enter*3><Tab>", 0x480B, 7},
        {"<Enter*4><Tab>", 0x480B, 6},
        {"<Enter*5><Tab>", 0x4A6D, 0},
        {"<Enter*6><Tab>", 0x480B, 4},
        {"<Enter*8><Tab>", 0x480C, 3},
        {"<Enter*9><Tab>", 0x480C, 2},
        {"<Enter*10><Tab>", 0x480C, 7},
        {"<Enter*11><Tab>", 0x480C, 4},
        {"<Enter*13><Tab>", 0x480D, 4},
        {"<Enter*14><Tab>", 0x480D, 6},
        {"<End><Tab>", 0x480D, 7},
        {"<Tab><Enter><Tab><Home><Tab>", 0x480C, 0},
        {"<F4><Tab><F10>", 0x480B, 1},
        {"<F4><End><Tab><F10>", 0x4A64, 0},  // from Key to Unkey
        {"<F5><Tab><F10>", 0x480B, 2},
        {"<F5><Enter><Tab><F10>", 0x480D, 3},
        {"<F5><Enter*3><Tab><F10>", 0x480D, 0},
        {"<F5><End><Tab><F10>", 0x480B, 3},
        {"<F1><Down*4><Enter><Tab><F10>", 0x48CA, 2},
        {"<F1><Down*4><Enter*2><Tab><F10>", 0x48CA, 1},
        {"<F1><Down*4><Enter*3><Tab><F10>", 0x48CA, 0},
        {"<F1><Down*4><Enter*4><Tab><F10>", 0x48C9, 7},
        {"<F1><Down*4><Enter*9><Tab><F10>", 0x48C9, 2},
        {"<F1><Down*4><Enter*10><Tab><F10>", 0x48C9, 1},
        {"<F1><End><Tab><F10>", 0x48DD, 0},
        {"<Shift-F7><Down*2><Tab><F10>", 0x4A5A, 0},
    };
    for (const auto& [keys, offset, bit] : cases) {
        personality = new_personality();
        std::string expected{platform::bytes_of(personality)};
        // The shift binds tighter than the exclusive or: bit 5 gives 0x20, and that bit is turned
        // over whichever way it stood.
        expected[offset] = static_cast<char>(expected[offset] ^ 1 << bit);
        terminal.type(keys);
        edit();
        EXPECT_TRUE(same_bytes(platform::bytes_of(personality), expected)) << keys;
    }
}

TEST_F(OptionsScreen, EachNumberTakesItsRangeAndNoMoreIntoItsOwnPlaceOfTheFile) {
    constexpr auto TONES = "Invalid, Valid tones range 250 - 3000 Hz.";
    constexpr auto LENGTHS = "Invalid, Valid range is 0 - 10200 Msecs.";
    constexpr auto DTMF = "Valid range is 20 msec to 2540 msecs";
    struct Case {
        std::string way_in;
        int lowest, highest;
        const char* message;
        std::size_t offset;
        // The limits are in the unit of the screen, and unit says how much of it makes one step in
        // the file: 5000 ms at 100 is stored as 50, and 2540 ms at 20 as 127.
        int bytes = 1, unit = 1;
    };
    const Case cases[] = {
        {"<Enter*7>", 1, 5, "Ds Timeout must be in the range 1 to 5.", 0x480F},
        {"<Enter*12>", 1, 2, "This field will only accept a 1 or 2.", 0x480E},
        {"<Enter*15>", 1, 16, "Squelch range is 1 to 16.", 0x4A6C},
        {"<F1>", 0, 5, "Siren range is 0 to 5.", 0x48B8},
        {"<F1><Up>", 0, 5, "Siren range is 0 to 5.", 0x48DC},
        {"<F4><Enter>", 250, 3000, TONES, 0x48E0, 2},
        {"<F4><Enter*2>", 0, 10200, LENGTHS, 0x4A66, 2},
        {"<F4><Enter*3>", 250, 3000, TONES, 0x48E4, 2},
        {"<F4><Enter*4>", 0, 10200, LENGTHS, 0x4A68, 2},
        {"<F4><Enter*5>", 0, 10200, LENGTHS, 0x4A6A, 2},
        {"<F4><Enter*6>", 1, 255, "Invalid, Valid range is 1 - 255.", 0x48E8},
        {"<F4><Enter*7>", 1, 60, "Invalid, Valid range is 1 - 60.", 0x48E9},
        {"<F4><Enter*8>", 50, 5000, "Invalid, Valid range is 50 - 5000 Msecs.", 0x48EA, 1, 100},
        {"<F5><Enter*2>", 1, 15, "Invalid beep interval", 0x48EB},
        {"<F7>", 20, 2540, DTMF, 0x4A5C, 2, 20},
        {"<F7><Enter>", 20, 2540, DTMF, 0x4A5E, 2, 20},
        {"<F7><End>", 20, 2540, DTMF, 0x4A60, 2, 20},
        {"<F8>", 1, 16, "Valid range is 1 to 16", 0x4A62},
        {"<F8><End>", 1, 16, "Valid range is 1 to 16", 0x4A63},
    };
    for (const auto& [way_in, lowest, highest, message, offset, bytes, unit] : cases) {
        // Each limit is tried with the number just outside it. That number may miss the step too,
        // as 5001 does with steps of 100, and still has to bring the message about the range, so
        // the range is checked first.
        for (const auto& [limit, beyond] :
             {std::pair{lowest, lowest - 1}, {highest, highest + 1}}) {
            personality = new_personality();
            personality.option_flags3[squelch_fixed] = true;
            std::string expected{platform::bytes_of(personality)};
            expected[offset] = static_cast<char>(limit / unit);
            // The low byte comes first: 10200 is 0x27D8 and is stored as D8 27.
            if (bytes == 2) expected[offset + 1] = static_cast<char>(limit / unit >> 8);

            terminal.type(way_in);
            if (beyond >= 0)
                terminal.type(text::format("<Ctrl-X>%d<Enter>", beyond)).dismiss(message);
            terminal.type(text::format("<Ctrl-X>%d", limit));
            if (way_in.starts_with("<F")) terminal.type("<F10>");
            edit();
            EXPECT_TRUE(same_bytes(platform::bytes_of(personality), expected)) << way_in << limit;
        }
    }
}

TEST_F(OptionsScreen, EachPromptSpellsOutTheRangeOfItsField) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Enter*7>", "Enter the display timeout. Range is 1 to 5 secs."},
        {"<Enter*12>", "Enter in minutes.  Range 1 or 2."},
        {"<F5><Enter*2>", "Acceptable 1 to 15."},
    };
    for (const auto& [way_in, prompt] : cases) {
        terminal.type(way_in).expect(prompt);
        if (std::string_view{way_in}.starts_with("<F")) terminal.type("<F10>");
        edit();
    }
}

TEST_F(OptionsScreen, NumbersGoInTheirStepsAndOnlySomeMayBeEmpty) {
    // The three numbers lie inside their ranges and fail on the step alone: 1010 is no multiple of
    // 20, nor 150 of 100. The two empty entries get the message about the range.
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"<F4><Enter*5>", "1010", "Invalid, Must be in 20 Msecs increments."},
        {"<F4><Enter*8>", "150", "Invalid, Must be in 100 Msecs increments."},
        {"<F7><End>", "30", "Must be in 20 msec intervals"},
        {"<F7>", "", "Valid range is 20 msec to 2540 msecs"},
        {"<F8><End>", "", "Valid range is 1 to 16"}};
    for (const auto& [way_in, refused, message] : cases) {
        terminal.type(way_in + "<Ctrl-X>" + refused + "<Enter>").dismiss(message);
        terminal.type(way_in.starts_with("<F8>") ? "9<F10>" : "<Ctrl-X>200<F10>");
    }
    // A channel with CCT On always times out, and a fixed squelch has a level.
    personality.option_flags3[squelch_fixed] = true;
    terminal.type("<Enter*12><Ctrl-X><Enter>").dismiss("This field will only accept a 1 or 2.");
    terminal.type("2<Enter*3><Ctrl-X><Enter>").dismiss("Squelch range is 1 to 16.").type("9");
    edit();
    EXPECT_EQ(personality.cct_minutes, 2);
    EXPECT_EQ(personality.squelch_level, 9);
}

TEST_F(OptionsScreen, EachSirenColumnShowsItsOwnFieldUnderItsHeading) {
    auto& row = personality.siren_lights[4];
    row = {};
    row.siren_function = SirenFunction::hi_lo;
    for (const std::size_t output : {1, 4, 8}) row.output(output) = true;
    row.outputs_4_9[siren_cancel] = true;
    terminal.type("<F1>")
        .expect_at({8, 22}, "Funct  Srn  1 2 3 4 5 6 7 8 9  Can Mom")
        .expect_at({13, 22}, "S/L 3   4   *     *       *    Yes No ")
        .type("<F10>");
    edit();
}

TEST_F(OptionsScreen, ShiftF7OpensTheCustomOptionsAndComesBackToTheField) {
    terminal.type("<Down><Shift-F7>").expect("Custom Options").type("<Tab><F10>");
    terminal.dismiss("Notice:  Q740 does not perform fast tg decode for digital")
        .expect_cursor({10, 18});
    terminal.type("<Down><Shift-F7>").expect_cursor({10, 18});
    edit();
}

TEST_F(OptionsScreen, OddValuesFromARadioAreShownAsTheNearestChoice) {
    personality.alert_tone = AlertTone{3};
    personality.korvex_send_on = SendOn{255};
    personality.fnc_secondary = FncFunction::siren;
    // 0 lies below the smallest length of 20 ms. It is shown as 200 ms, and leaving the screen
    // stores what was shown: 200 / 20 = 10.
    personality.dtmf_star_hash_length = 0;
    terminal.expect("Alert Tone: None")
        .type("<F4>")
        .expect("Send On:  Both ")
        .type("<End><Tab><F10>");
    terminal.type("<F3>").expect("Secondary: Siren  ").type("<Tab>").expect("Secondary: DTMF ");
    terminal.type("<F10><F7>").expect("200  msecs").type("<F10>");
    edit();
    EXPECT_EQ(personality.korvex_send_on, SendOn::key);
    EXPECT_EQ(personality.fnc_secondary, FncFunction::dtmf);
    EXPECT_EQ(personality.dtmf_star_hash_length, 10);
}

// As a radio may hold them, with what no screen shows beside them. TAB offers only Disable and
// DTMF.
TEST_F(OptionsScreen, FncButtonShowsWhatTheRadioHoldsAndLookingChangesNothing) {
    personality.fnc_primary = FncFunction::status;
    personality.fnc_secondary = FncFunction::siren;
    personality.fnc_tertiary = FncFunction{255};
    personality.option_flags2[radio_held_bit] = true;
    const auto as_found = personality;
    terminal.type("<F3>").expect("Primary: Status ").expect("Secondary: Siren  ").type("<F10>");
    edit();
    EXPECT_TRUE(same_record(personality, as_found));

    personality.fnc_secondary = FncFunction::status;
    terminal.type("<F3>").expect("Secondary: Status ").type("<Tab>").expect("Secondary: Disable");
    terminal.type("<Tab>").expect("Secondary: DTMF ").type("<Tab>").expect("Secondary: Disable");
    terminal.type("<F10>");
    edit();
    EXPECT_EQ(personality.fnc_secondary, FncFunction::disabled);
    EXPECT_EQ(personality.fnc_tertiary, FncFunction{255});
}

TEST_F(OptionsScreen, TonegateTableStoresWhatTheScreenShows) {
    terminal.type("<F2>a^<Enter>").dismiss("Invalid  ID.").type("ab<Enter>");
    // 71.9 typed as Tx is copied to the empty Rx. The keys after that clear Rx and go back over
    // Tx, which must not fill it a second time.
    terminal.type("71.9<Enter>").expect_at({11, 22}, "AB  71.9  71.9  N");
    terminal.type("<Ctrl-X><Left><Enter>").expect_at({11, 22}, "AB  71.9        N");
    terminal.type("<End><Left>023<Enter>").expect_at({17, 47}, "023   023   Y").type("<F10>");
    edit();

    const auto& table = personality.tonegate_table;
    // The count reaches to the last entry with a tone and is not the number of entries filled:
    // only 0 and 13 are in use, but 14 are counted.
    EXPECT_EQ(personality.tonegate_count, 14);
    EXPECT_EQ(table[0].tx(), (Tonegate{719, false}));
    EXPECT_EQ(table[0].rx(), (Tonegate{0, false})) << "or the radio would get STE on";
    EXPECT_EQ(table[1].tonegate_flags.bits, 0x00) << "only passed";
    EXPECT_EQ(table[13].rx(), (Tonegate{23, true}));
}

// As some files hold them, and as a radio gives them: ids padded with blanks, and a count that
// takes in an entry without a tone. Once an entry differs, the count goes by the tones.
TEST_F(OptionsScreen, PassingTheTonegateTableChangesNothingThatIsSent) {
    auto& table = personality.tonegate_table;
    table[0].tonegate_id = "A  ";
    table[0].set_tx({1000});
    table[0].set_rx({0, true});  // STE is on in the radio, whatever its flag says
    table[1].set_tx({23, true});
    table[1].set_rx({1000});  // STE off beside a digital code
    table[3].set_tx({1000});
    table[3].tonegate_flags[tonegate_ste] = true;
    table[4].set_tx({23, true});
    table[4].set_rx({23, true});  // STE on in the radio beside a digital Rx, though its flag is off
    table[5].tonegate_id = "OFF";
    // Entry 5 has an id and no tone, so the 6 takes in an entry that a count by tones would leave
    // out. Entry 4 is the last with a tone, which is why a single edit further down brings the
    // count to 5.
    personality.tonegate_count = 6;
    const auto found = personality.tonegate_table;

    terminal.type("<F2>")
        .expect_at({11, 22}, "A   100.0       Y")
        .expect_at({11, 43}, "    023   100.0 N");
    terminal.expect_at({12, 22}, std::string(16, ' ') + "N")
        .expect_at({12, 43}, "    100.0       Y")
        .expect_at({13, 22}, "    023   023   Y");
    terminal.type("<Enter*75><F10>");
    edit();
    EXPECT_TRUE(same_record(table, found));
    EXPECT_EQ(personality.tonegate_count, 6);

    // Here <Tab> changes only the STE of entry 0. Its Rx has no tone but is marked digital, and
    // switching STE off has to clear that mark together with the flag.
    terminal.type("<F2><Enter*3><Tab>").expect_at({11, 22}, "A   100.0       N").type("<F10>");
    edit();
    EXPECT_EQ(table[0].rx(), (Tonegate{0, false})) << "so that the radio has STE off";
    EXPECT_FALSE(table[0].tonegate_flags[tonegate_ste]);
    EXPECT_EQ(personality.tonegate_count, 5);
}

TEST_F(OptionsScreen, ANewTxTonegateOfTheTableLeavesAnExistingRxAlone) {
    auto& entry = personality.tonegate_table[0];
    entry.set_rx({1230});
    terminal.type("<F2><Enter>100.0<Enter><Enter><Tab><F10>");
    edit();
    EXPECT_EQ(entry.tx(), Tonegate{1000});
    EXPECT_EQ(entry.rx(), Tonegate{1230});
    EXPECT_TRUE(entry.tonegate_flags[tonegate_ste]);

    // With a digital code in Tx the cursor skips the STE field: from Rx it goes straight to the id
    // of the next entry, at column 43.
    terminal.type("<F2><Enter><Ctrl-X>023<Enter><Enter>").expect_cursor({11, 43}).type("<F10>");
    edit();
}

TEST_F(OptionsScreen, AnUnchangedTonegateOfTheTablePasses) {
    auto& table = personality.tonegate_table;
    table[0].set_tx({2551});
    table[0].set_rx({499});
    // 255.1 and 49.9 are already in the entry and pass while they stand. 250.3 in Rx is a change
    // and is refused, whereas 49.9 typed anew equals the stored value and passes.
    terminal.type("<F2><Enter><Enter>250.3<Enter>").dismiss("Invalid tonegate entered");
    terminal.type("<Ctrl-X>49.9<Enter><Enter><Enter>250.3<Ctrl-E><Left><Enter>");
    terminal.type("50.0<Del*4>").expect_at({11, 47}, "250.3 50.0 ").type("<Ctrl-E><Left><F10>");
    edit();
    EXPECT_EQ(std::tie(table[0].tonegate_tx, table[0].tonegate_rx), std::tuple(2551, 499));
    EXPECT_EQ(std::tie(table[1].tonegate_tx, table[1].tonegate_rx), std::tuple(2503, 500));
}

TEST_F(OptionsScreen, KeypadOfTheUnitTypeStaysOpenWhileAFunctionRepeats) {
    terminal.type("<Tab><F6>").expect("System Keypad Definition").type("mod<F10>");
    // The refused <F10> has not closed the keypad, so the next keys still go to it. The <F10>
    // after qv* closes it, and the one from edit() closes the options screen.
    terminal.dismiss("Error: Two buttons have been assigned the same function.");
    terminal.type("xx<Enter>").dismiss("Invalid  deluxe keypad option.").type("qv*<F10>");
    edit();
    EXPECT_EQ(personality.system_keypad[0], 11);
}

}  // namespace
}  // namespace editor
