#include "editor/options_screen.h"

#include "editor_fixture.h"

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
    const Case cases[] = {
        {"<Tab>", 0x480C, 1},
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
        {"<F5><Tab><F10>", 0x480B, 2},
        {"<F5><Enter><Tab><F10>", 0x480D, 3},
        {"<F5><Enter*3><Tab><F10>", 0x480D, 0},
        {"<F5><End><Tab><F10>", 0x480B, 3},
        {"<F1><Down*4><Enter><Tab><F10>", 0x48CA, 2},
        {"<F1><Down*4><Enter*4><Tab><F10>", 0x48C9, 7},
        {"<F1><End><Tab><F10>", 0x48DD, 0},
        {"<Shift-F7><Down*2><Tab><F10>", 0x4A5A, 0},
    };
    for (const auto& [keys, offset, bit] : cases) {
        personality = new_personality();
        std::string expected{platform::bytes_of(personality)};
        expected[offset] = static_cast<char>(expected[offset] ^ 1 << bit);
        terminal.type(keys);
        edit();
        EXPECT_TRUE(platform::bytes_of(personality) == expected) << keys;
    }
}

TEST_F(OptionsScreen, EachNumberRefusesWhatIsOutOfRangeAndStoresWhatIsNot) {
    struct Case {
        std::string way_in, refused, message, accepted;
        std::size_t offset;
        int stored;
    };
    const Case cases[] = {
        {"<Enter*7>", "6", "Ds Timeout must be in the range 1 to 5.", "5", 0x480F, 5},
        {"<Enter*12>", "0", "This field will only accept a 1 or 2.", "", 0x480E, 0},
        {"<Enter*14><Tab><Enter>", "17", "Squelch range is 1 to 16.", "16", 0x4A6C, 16},
        {"<F1>", "6", "Siren range is 0 to 5.", "5<F10>", 0x48B8, 5},
        {"<F4><Enter>", "249", "Invalid, Valid tones range 250 - 3000 Hz.", "250<F10>", 0x48E0,
         250},
        {"<F4><Enter*2>", "10220", "Invalid, Valid range is 0 - 10200 Msecs.", "20<F10>", 0x4A66,
         20},
        {"<F4><Enter*5>", "1010", "Invalid, Must be in 20 Msecs increments.", "40<F10>", 0x4A6A,
         40},
        {"<F4><Enter*6>", "257", "Invalid, Valid range is 1 - 255.", "255<F10>", 0x48E8, 255},
        {"<F4><Enter*7>", "61", "Invalid, Valid range is 1 - 60.", "60<F10>", 0x48E9, 60},
        {"<F4><Enter*8>", "150", "Invalid, Must be in 100 Msecs increments.", "5000<F10>", 0x48EA,
         50},
        {"<F4><Enter*8>", "49", "Invalid, Valid range is 50 - 5000 Msecs.", "50<F10>", 0x48EA, 0},
        {"<F5><Enter*2>", "16", "Invalid beep interval", "15<F10>", 0x48EB, 15},
        {"<F7>", "", "Valid range is 20 msec to 2540 msecs", "2540<F10>", 0x4A5C, 127},
        {"<F7><End>", "30", "Must be in 20 msec intervals", "20<F10>", 0x4A60, 1},
        {"<F8><End>", "", "Valid range is 1 to 16", "16<F10>", 0x4A63, 16},
    };
    for (const auto& [way_in, refused, message, accepted, offset, stored] : cases) {
        terminal.type(way_in + "<Ctrl-X>" + refused + "<Enter>").dismiss(message);
        terminal.type("<Ctrl-X>" + accepted);
        edit();
        EXPECT_EQ(low_byte(platform::bytes_of(personality)[offset]), stored) << message;
    }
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
    personality.dtmf_star_hash_length = 0;
    terminal.expect("Alert Tone: None")
        .type("<F4>")
        .expect("Send On:  Both ")
        .type("<End><Tab><F10>");
    terminal.type("<F3>").expect("Secondary: Disable").type("<Tab>").expect("Secondary: DTMF ");
    terminal.type("<F10><F7>").expect("200  msecs").type("<F10>");
    edit();
    EXPECT_EQ(personality.korvex_send_on, SendOn::key);
    EXPECT_EQ(personality.fnc_secondary, FncFunction::dtmf);
    EXPECT_EQ(personality.dtmf_star_hash_length, 10);
}

TEST_F(OptionsScreen, TonegateTableStoresWhatTheScreenShows) {
    terminal.type("<F2>a^<Enter>").dismiss("Invalid  ID.").type("ab<Enter>");
    terminal.type("71.9<Enter>").expect_at({11, 22}, "AB  71.9  71.9  N");
    terminal.type("<Ctrl-X><Left><Enter>").expect_at({11, 22}, "AB  71.9        N");
    terminal.type("<End><Left>023<Enter>").expect_at({17, 47}, "023   023   Y").type("<F10>");
    edit();

    const auto& table = personality.tonegate_table;
    EXPECT_EQ(personality.tonegate_count, 14);
    EXPECT_EQ(table[0].tx(), (Tonegate{719, false}));
    EXPECT_EQ(table[0].rx(), (Tonegate{0, false})) << "or the radio would get STE on";
    EXPECT_EQ(table[1].tonegate_flags.bits, 0x06);
    EXPECT_EQ(table[13].rx(), (Tonegate{23, true}));
}

TEST_F(OptionsScreen, AnUnchangedTonegateOfTheTablePasses) {
    auto& table = personality.tonegate_table;
    table[0].set_tx({2551});
    table[0].set_rx({499});
    terminal.type("<F2><Enter><Enter>250.3<Enter>").dismiss("Invalid tonegate entered");
    terminal.type("<Ctrl-X>49.9<Enter><Enter><Enter>250.3<Ctrl-E><Left><Enter>");
    terminal.type("50.0<Del*4>").expect_at({11, 47}, "250.3 50.0 ").type("<Ctrl-E><Left><F10>");
    edit();
    EXPECT_EQ(std::tie(table[0].tonegate_tx, table[0].tonegate_rx), std::tuple(2551, 499));
    EXPECT_EQ(std::tie(table[1].tonegate_tx, table[1].tonegate_rx), std::tuple(2503, 500));
}

TEST_F(OptionsScreen, KeypadOfTheUnitTypeStaysOpenWhileAFunctionRepeats) {
    terminal.type("<Tab><F6>").expect("System Keypad Definition").type("mod<F10>");
    terminal.dismiss("Error: Two buttons have been assigned the same function.");
    terminal.type("xx<Enter>").dismiss("Invalid  deluxe keypad option.").type("qv*<F10>");
    edit();
    EXPECT_EQ(personality.system_keypad[0], 11);
}

}  // namespace
}  // namespace editor
