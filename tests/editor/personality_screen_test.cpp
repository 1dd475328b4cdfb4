/*
 * Tests the screen that lists the modes of a personality, together with the Detail, options, save
 * and programming steps reached from it. The tests fill the shared personality with modes and
 * channels, queue keys and expected screens, and let edit() run the script and leave without
 * saving; the checks then look at the personality in memory. What goes to the radio is caught by a
 * script in place of the writer. Much of the arithmetic rests on three sizes: eight modes to a
 * page, 96 modes, and a pool of 512 channel entries that the modes share as consecutive runs.
 */
#include "editor/personality_screen.h"

#include <array>
#include <bit>

#include "editor_fixture.h"

namespace editor {
namespace {

using namespace model;
using namespace support;

class PersonalityScreen : public EditorFixture {
protected:
    // Runs the script, and leaves without saving.
    void edit() {
        terminal.type("<F10><F2>");
        edit_personality(editor, "CAR", [] {});
    }

    // A writer that only keeps a copy of the personality that it is given.
    fs::path keep_what_the_writer_gets() const {
        const auto sent = sandbox.root / "sent";
        sandbox.install_script("Q7WRITE", R"(cp "${0%/*}/${1#Z:\\}" )" + quoted(sent));
        return sent;
    }

    void fill_modes(int modes, std::size_t channels) {
        for (int i = 0; i < modes; ++i) add_mode(personality, "SET", frequency_set(channels));
    }
};

TEST_F(PersonalityScreen, SetNameLoadsAndDropsChannelsAndMovesTheBytesFree) {
    put_set("COUNTY", frequency_set(8));
    put_set("UHF", frequency_set(1, 455.0, 14));
    auto odd = frequency_set(2);
    odd.working_channels[1].tx_tonegate_text = "024";  // no such code
    put_set("ODD", odd);
    terminal.expect("Bytes Free: 7975");
    // The name is made of printf conversions. Used as a format by mistake, it would not come out
    // as %S%N, which is the typed text in capitals.
    terminal.type("a<Less><Enter>").dismiss("Invalid  name.").type("<Ctrl-X>%s%n<Enter>");
    terminal.type("none<Enter>").dismiss("Invalid Frequency Set");
    terminal.type("<Ctrl-X>odd<Enter>").dismiss("Invalid Frequency Set");
    terminal.type("<Ctrl-X>uhf<Enter>").dismiss("Frequency set invalid - split is OTHER.");
    // Eight channels take 7975 - 7808 = 167 bytes, and Z40Z49 signalling takes 32 more. Clearing
    // the set name must give back both, or the figure would drift with each change.
    terminal.type("county<Enter>").expect("%S%N      COUNTY").expect("Bytes Free: 7808");
    terminal.type("<Tab>").expect("Z40Z49").expect("Bytes Free: 7776");
    terminal.type("<Left><Ctrl-X><Enter>").expect("Bytes Free: 7975");
    edit();
    EXPECT_EQ(personality.pool_channel_count, 0);
    EXPECT_EQ(personality.modes[0].mode_name.view(), "%S%N");
}

TEST_F(PersonalityScreen, ColumnsComeAndGoWithTheChoicesAndTheCursorKeepsItsPlaceAcrossViews) {
    fill_modes(1, 2);
    terminal.type("<Enter*3><Tab*2>").expect_at({10, 37}, "Fixed").type("<Enter>");
    terminal.type("3<Enter>").dismiss("Invalid P1 channel in mode 1, Channel not in set.");
    terminal.type("1<Enter>").dismiss("Must have Scan On.");
    terminal.type("<Ctrl-X><F4>").expect(" Scan ").expect_cursor({10, 38});
    terminal.type("<Left><Tab>").expect_at({10, 43}, "Switch           Yes         ");
    terminal.type("<Enter*2><Tab*2>").expect_at({10, 43}, "PTT       ALL    Yes");
    terminal.type("<Shift-Tab>").expect_cursor({10, 53});
    edit();
    EXPECT_EQ(personality.modes[0].mode_selectors.initiation, InitiationType::ptt);
}

// On the second page, modes 9 and 10 differ from each other and from an empty mode.
Personality ten_modes() {
    using enum PriorityProgramming;
    auto personality = personality_with_modes({1, 1, 1, 1, 1, 1, 1, 1, 4, 4});
    // A P1 or P2 channel without scan is refused with "Must have Scan On.", so all channels are
    // made scan members. With four channels in modes 9 and 10, the tests can type 4 as a valid new
    // number and 5 as the first wrong one.
    for (auto& channel : pool_of(personality)) channel.channel_flags[scan_member] = true;
    auto& ninth = personality.modes[8];
    ninth.mode_selectors =
        ModeSelectors{SignallingType::z40z49, InitiationType::hookswitch, selected_channel, user};
    ninth.mode_flags = Flags<ModeFlag>::with(ptt_all);
    auto& tenth = personality.modes[9];
    tenth.mode_name = "TENTH";
    tenth.mode_selectors = ModeSelectors{SignallingType::korvex, InitiationType::ptt, fixed, fixed};
    tenth.mode_flags = Flags<ModeFlag>::with(emergency_enabled);
    tenth.p1_channel = 1;
    tenth.p2_channel = 2;
    tenth.home_channel = 3;
    tenth.korvex_id = 777;
    return personality;
}

TEST_F(PersonalityScreen, EachColumnShowsItsOwnField) {
    personality = ten_modes();
    terminal.type("<PgDn>");
    terminal.expect_at({10, 3}, "9             SET9       Z40Z49   Selchn         User        ");
    terminal.expect_at({11, 3}, "10  TENTH     SET10      Korvex   Fixed     1    Fixed     2 ");
    terminal.type("<F4>");
    terminal.expect_at({10, 3},
                       "9             SET9       Z40Z49         Hksw             No        ");
    terminal.expect_at({11, 3},
                       "10  TENTH     SET10      Korvex    3    PTT       HKSW   Yes    777");
    edit();
    EXPECT_TRUE(same_record(personality, ten_modes()));
}

TEST_F(PersonalityScreen, EachColumnChangesItsOwnFieldAndNoOther) {
    using Mode = ModeRecord&;
    // Each case pairs keys with the single change that they should make. The second page starts
    // with mode 9, so <PgDn><Down> leads to mode 10, which is index 9, and the <Enter> presses
    // count its fields from there.
    const std::pair<const char*, void (*)(Mode)> cases[] = {
        {"north", [](Mode mode) { mode.mode_name = "NORTH"; }},
        {"<Enter*2><Tab>",
         [](Mode mode) { mode.mode_selectors.signalling = SignallingType::disabled; }},
        {"<Enter*3><Tab>",
         [](Mode mode) { mode.mode_selectors.p1_programming = PriorityProgramming::user; }},
        {"<Enter*4>4", [](Mode mode) { mode.p1_channel = 4; }},
        {"<Enter*5><Tab>",
         [](Mode mode) { mode.mode_selectors.p2_programming = PriorityProgramming::user; }},
        {"<Enter*6>4", [](Mode mode) { mode.p2_channel = 4; }},
        {"<F4><Enter*2><Tab*2>",
         [](Mode mode) { mode.mode_selectors.signalling = SignallingType::z40z49; }},
        {"<F4><Enter*3>4", [](Mode mode) { mode.home_channel = 4; }},
        {"<F4><Enter*4><Tab>",
         [](Mode mode) { mode.mode_selectors.initiation = InitiationType::by_switch; }},
        {"<F4><Enter*5><Tab>", [](Mode mode) { mode.mode_flags[ptt_all] = true; }},
        {"<F4><Enter*6><Tab>", [](Mode mode) { mode.mode_flags[emergency_enabled] = false; }},
        {"<F4><Enter*7><Ctrl-X>1", [](Mode mode) { mode.korvex_id = 1; }},
    };
    for (const auto& [keys, change] : cases) {
        auto expected = personality = ten_modes();
        change(expected.modes[9]);
        terminal.type("<PgDn><Down>").type(keys);
        edit();
        EXPECT_TRUE(same_record(personality, expected)) << keys;
    }
}

// A typed name fills the field's width with zeros; a name that is not typed keeps its bytes.
TEST_F(PersonalityScreen, AShortenedNameLeavesNothingOfTheOldOneBehind) {
    using Bytes = std::array<char, sizeof(Name)>;
    fill_modes(2, 1);
    // bit_cast lays the bytes down directly, including those behind the closing zero. PATRO1 has
    // to become PA with zeros over its other letters, while the ! in the last byte is beyond what
    // the field writes and stays.
    personality.modes[0].mode_name =
        std::bit_cast<Name>(Bytes{'P', 'A', 'T', 'R', 'O', '1', 0, 0, 0, '!'});
    personality.modes[1].mode_name = std::bit_cast<Name>(Bytes{'S', 0, 'X', 0, 0, 0, 0, 0, 0, 0});
    terminal.type("<Ctrl-X>pa<Enter>");
    edit();
    EXPECT_EQ(std::bit_cast<Bytes>(personality.modes[0].mode_name),
              (Bytes{'P', 'A', 0, 0, 0, 0, 0, 0, 0, '!'}));
    EXPECT_EQ(std::bit_cast<Bytes>(personality.modes[1].mode_name),
              (Bytes{'S', 0, 'X', 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(PersonalityScreen, EachNumberOfARowHasItsOwnCheck) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Enter*4>5", "Invalid P1 channel in mode 10,"},
        {"<Enter*6>5", "Invalid P2 channel in mode 10,"},
        {"<F4><Enter*3>5", "Invalid Home channel in mode 10,"},
        {"<F4><Enter*7>000", "Valid range for Korvex Id is 1 to 16383."},
        {"<F4><Enter*7>16384", "Valid range for Korvex Id is 1 to 16383."}};
    for (const auto& [keys, message] : cases) {
        personality = ten_modes();
        terminal.type("<PgDn><Down>").type(keys).type("<Enter>").dismiss(message).type("<Ctrl-X>");
        edit();
    }
}

TEST_F(PersonalityScreen, KorvexIdTypedJustBeforeProgrammingIsCheckedAndReachesTheWriter) {
    const auto sent = keep_what_the_writer_gets();
    fill_modes(1, 1);
    terminal.type("<F4><Enter*2><Tab*2><Enter*2><Tab><Enter*2>")
        .expect("Enter the Korvex ID.  Valid ID(s) range from 1 to 16383.");
    terminal.type("<F5>").dismiss("Mode # 1  is invalid, it must contain a valid Korvex Id.");
    // 70000 does not fit in sixteen bits and would wrap to 70000 - 65536 = 4464, a valid id, so
    // the range must be checked on the number as typed.
    terminal.type("70000<F5>").dismiss("Valid range for Korvex Id is 1 to 16383.");
    // <F5> comes with the cursor still in the field and no <Enter> before it. The number must be
    // checked and stored first, or the writer would get the old id.
    terminal.type("<Ctrl-X>16383<F5><F1>");
    edit();
    EXPECT_EQ(record_in<Personality>(sent).modes[0].korvex_id, 16383);
}

TEST_F(PersonalityScreen, ProgramsThePrimaryFncFunctionAsSiren) {
    const auto sent = keep_what_the_writer_gets();
    fill_modes(1, 1);
    personality.fnc_primary = FncFunction::dtmf;
    terminal.type("<F7><F3>").expect("Primary: Siren  ").type("<F10><F10><F5><F1>");
    edit();
    EXPECT_EQ(record_in<Personality>(sent).fnc_primary, FncFunction::siren);
}

// A file of another tool may hold it, and the writer sends such a file as it is; but the editor
// saves and programs no personality with two buttons on one function.
TEST_F(PersonalityScreen, SaveAndProgrmRefuseAFunctionOnTwoButtons) {
    constexpr auto TWICE = "Error: Two buttons have been assigned the same function.";
    const auto sent = keep_what_the_writer_gets();
    fill_modes(1, 1);
    personality.scan_keypad[1] = personality.scan_keypad[0];
    // Programming is refused at once, saving only after <F1> has confirmed the name.
    terminal.type("<F5>").dismiss(TWICE);
    terminal.type("<F10>").expect("File Name:  CAR ").type("<F1>").dismiss(TWICE);
    edit();
    EXPECT_FALSE(fs::exists(sent));
    EXPECT_FALSE(fs::exists(sandbox.start / "CAR.740"));
}

TEST_F(PersonalityScreen, PagesReachOnlyAsFarAsTheFirstFreeSlot) {
    fill_modes(16, 1);
    terminal.type("<PgUp>").dismiss("Cannot page up.");
    // Sixteen modes fill two pages. The third opens because row 17 is the first free slot, and a
    // fourth would have no slot to offer.
    terminal.type("<PgDn>ninth<PgDn>")
        .expect_at({10, 3}, "17")
        .type("<PgDn>")
        .dismiss("Cannot page down.");
    edit();
    EXPECT_EQ(personality.modes[8].mode_name.view(), "NINTH");
}

TEST_F(PersonalityScreen, InsertAndRemoveAlsoMoveARowThatHasNoSetYet) {
    fill_modes(1, 2);
    terminal.type("<Down>draft<Up><F2>").expect_at({11, 17}, "SET").expect_at({12, 7}, "DRAFT");
    // NONE is not a set, but <F3> removes the row without checking the unfinished field. The first
    // press removes the inserted row, the second the mode with the set, and DRAFT moves to the
    // top.
    terminal.type("<Enter>none<F3><F3>")
        .expect_at({10, 7}, "DRAFT        ")
        .expect_at({11, 7}, "     ");
    edit();
    EXPECT_EQ(personality.pool_channel_count, 0);
}

TEST_F(PersonalityScreen, AnInsertedModeHasNoNameNorSet) {
    fill_modes(2, 1);
    terminal.type("<Down><F2>").expect_at({11, 7}, "                  ");
    edit();
    EXPECT_EQ(personality.mode_count, 3);
    EXPECT_TRUE(personality.modes[1].mode_name.empty());
    EXPECT_TRUE(personality.modes[1].set_name.empty());
    EXPECT_EQ(personality.modes[1].channel_count, 0);
    EXPECT_EQ(personality.modes[2].set_name.view(), "SET");
}

TEST_F(PersonalityScreen, CursorStaysInItsRowWhenInsertOrRemoveHidesItsColumn) {
    // From P2 the cursor goes back to P2-Prog; from P1 on to it.
    const std::tuple<const char*, platform::Position, int> cases[] = {
        {"<End><F3>", {17, 52}, 7},         {"<End><F3><F3>", {17, 52}, 7},
        {"<End><Left*2><F3>", {17, 52}, 7}, {"<End><Up><F2>", {16, 52}, 9},
        {"<End><Up><F2><F3>", {16, 52}, 8}, {"<F4><End><Up><F2>", {16, 38}, 9}};
    for (const auto& [keys, cursor, modes] : cases) {
        SCOPED_TRACE(keys);
        personality = personality_with_modes({1, 1, 1, 1, 1, 1, 1, 1});
        // Fixed priorities and Korvex signalling give each mode the optional columns. A free or
        // newly inserted row lacks them, which is what takes the column away from under the
        // cursor.
        for (auto& mode : modes_of(personality)) {
            mode.mode_selectors.p1_programming = PriorityProgramming::fixed;
            mode.mode_selectors.p2_programming = PriorityProgramming::fixed;
            mode.mode_selectors.signalling = SignallingType::korvex;
        }
        terminal.type(keys).expect_cursor(cursor).expect_at({10, 17}, "SET1");
        edit();
        EXPECT_EQ(personality.mode_count, modes);
    }
}

TEST_F(PersonalityScreen, FullPersonalityTakesNoInsertAndCannotBeProgrammed) {
    // 96 modes of five channels use 480 of the 512 pool entries, so the refusals come from the
    // number of modes and the size, not from the pool. The modes fill twelve pages, hence eleven
    // <PgDn> to see mode 96.
    fill_modes(96, 5);
    terminal.type("<F2>").dismiss("Maximum modes allowed exceeded.");
    terminal.type("<F5>").dismiss("Can not write personality, size too large.");
    terminal.type("<PgDn*11>").expect_at({17, 3}, "96").type("<PgDn>").dismiss("Cannot page down.");
    edit();
}

TEST_F(PersonalityScreen, DetailNeedsASetAndKeepsItsEditsWhenThePoolIsFull) {
    fill_modes(1, 1);
    fill_modes(17, 30);
    terminal.type("<F1>").dismiss("Must be on a frequency set field");
    terminal.type("<Enter><F1><Down>more<Enter>156<Enter><F10>")
        .dismiss("Maximum channels allowed exceeded.");
    terminal.expect("MORE     156.0000").type("<F3><F10>").expect("Control Unit Personality");
    terminal.type("<PgDn><PgDn><Down*2><Enter><F1>").dismiss("Must enter a frequency set name.");
    edit();
    // <F3> removed the first channel, so only MORE is left. The 17 other sets of 30 take entries 1
    // to 510 and the edited one follows at 511, which is index 510 because first_channel counts
    // from 1.
    EXPECT_EQ(personality.modes[0].first_channel, 511);
    EXPECT_EQ(personality.channel_pool[510].channel_name.view(), "MORE");
}

// A radio can fill all 512 entries, and can have a mode without channels.
TEST_F(PersonalityScreen, DetailCanBeLeftAsItWasFound) {
    fill_modes(1, 0);
    fill_modes(16, 32);
    const auto found = personality;
    // 16 sets of 32 fill the pool exactly, so a single channel for the empty mode would be the
    // 513th.
    terminal.type("<Enter><F1><Enter>155<Enter><F10>")
        .dismiss("Maximum channels allowed exceeded.");
    terminal.type("<F3><F10>").expect("Control Unit Personality");
    // The comparison has to run here, in the middle of the script, since leaving the next Detail
    // rearranges the pool.
    terminal.then([&] { EXPECT_TRUE(same_record(personality, found)); });
    terminal.type("<Down><F1>").expect("Frequency Set Definition");
    terminal.type("<F10>").expect("Control Unit Personality");
    edit();
    EXPECT_EQ(personality.pool_channel_count, 512);
    // The set of 32 went to the end of the pool: 512 - 32 + 1 = 481.
    EXPECT_EQ(personality.modes[1].first_channel, 481);
}

// As a radio gives them: STE off beside a digital code, and on without any tonegate.
TEST_F(PersonalityScreen, DetailLeftWithoutTypingChangesNoBit) {
    fill_modes(1, 3);
    auto& pool = personality.channel_pool;
    pool[0].set_tx({1000});
    pool[0].set_rx({23, true});
    pool[0].channel_flags[ste_enabled] = false;
    pool[2].set_tx({23, true});
    pool[2].channel_flags[ste_enabled] = false;
    const auto found = personality;
    terminal.type("<Enter><F1><Enter*33><F10>").expect("Control Unit Personality");
    edit();
    EXPECT_TRUE(same_record(personality, found));
}

TEST_F(PersonalityScreen, DetailChecksTheWholeSet) {
    fill_modes(1, 1);
    terminal.type("<Enter><F1><F3><F10>").dismiss("Frequency sets must have at least one channel.");
    // 154.43 MHz is a multiple of 5 kHz but not of 6.25 kHz, and 151.1375 the reverse, so they
    // share neither. 154.425 is a multiple of both and passes.
    terminal.type("<Enter>154.43<Enter>151.1375<F10>");
    terminal.dismiss("Channel 1 must have TX and RX on one spacing.").type("<Enter>154.425<F10>");
    edit();
    EXPECT_EQ(personality.channel_pool[0].tx_code, 11540);  // 14.425 MHz in steps of 1.25 kHz
    // Counted from 140 MHz like the Tx code: 11.1375 MHz / 1.25 kHz = 8910.
    EXPECT_EQ(personality.channel_pool[0].rx_code, 8910);
}

// As a radio gives them, which the fields would not take typed. Each field passes on such a name
// while it is as it came, and holds any other to what it takes.
TEST_F(PersonalityScreen, ANameAsItCamePassesButOnceChangedMustBeOneThatTheFieldTakes) {
    fill_modes(1, 1);
    personality.modes[0].mode_name = "A<B     ";
    personality.channel_pool[0].channel_name = "A<B     ";
    personality.tonegate_table[0].tonegate_id = "A<B";
    struct Place {
        const char* what;
        const char* there;
        const char* refusal;
        const char* back;
    };
    const Place places[] = {
        {"mode name", "", "Invalid  name.", ""},
        {"channel name", "<F1>", "Invalid  name.", "<F10>"},  // from the Freq Set field
        {"tonegate id", "<F7><F2>", "Invalid  ID.", "<F10><F10>"},
    };
    for (const Place& place : places) {
        // The function is queued and runs only within edit(), after the loop has ended. It refers
        // to an element of places, which still exists then; a loop variable holding a copy would
        // not.
        const auto passed = [&] { EXPECT_FALSE(terminal.shows(place.refusal)) << place.what; };
        terminal.type(place.there).type("<Enter>").then(passed);
        // C changes the name and is refused. A puts back the name that came, and that passes
        // again, so the comparison is with the name as found.
        terminal.type("<Left>C<Enter>").dismiss(place.refusal).type("A<Enter>").then(passed);
        terminal.type("<Left><Ctrl-Right><Backspace><Enter>").dismiss(place.refusal);
        terminal.type("<Ctrl-Right>B<Enter>").type(place.back);
    }
    edit();
    EXPECT_EQ(personality.modes[0].mode_name.view(), "A<B");
    EXPECT_EQ(personality.channel_pool[0].channel_name.view(), "A<B");
    EXPECT_EQ(personality.tonegate_table[0].tonegate_id.view(), "A<B");
}

// A radio shows a name of blanks as blanks, but an empty one as MODE 01 or CHAN 01: the cursor
// that passes through such a name leaves it as it came.
TEST_F(PersonalityScreen, ANameOfBlanksStaysBlanksWhenTheCursorPassesThrough) {
    fill_modes(1, 1);
    personality.modes[0].mode_name = "        ";
    personality.channel_pool[0].channel_name = "        ";
    terminal.type("<Enter><F1><Enter><F10>").expect("Control Unit Personality");
    edit();
    // view() keeps the blanks, so this tells eight of them from an empty name.
    EXPECT_EQ(personality.modes[0].mode_name.view(), "        ");
    EXPECT_EQ(personality.channel_pool[0].channel_name.view(), "        ");
}

TEST_F(PersonalityScreen, FailedCheckOnSavingReturnsToTheModes) {
    // There is no mode, so saving must fail once the name is confirmed. The text typed beforehand
    // is kept all the same, as the last check shows.
    terminal.type("<F8><F4>Unit 7<F10><F10><F1>")
        .dismiss("Valid personalities must have at least one mode.");
    terminal.expect(" Text ");
    edit();
    EXPECT_EQ(personality.radio_text[0].view(), "Unit 7");
}

}  // namespace
}  // namespace editor
