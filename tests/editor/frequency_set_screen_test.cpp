#include "editor/frequency_set_screen.h"

#include "editor/frequency_set_directory.h"
#include "editor_fixture.h"
#include "text/strings.h"

namespace editor {
namespace {

using namespace model;
using namespace support;

class FrequencySetScreen : public EditorFixture {
protected:
    // Runs the script on the set, and leaves without saving.
    void edit(const FrequencySetFile& set) {
        editor.working_set = set;
        terminal.type("<F10><F2>");
        edit_frequency_set_file(editor, "");
    }

    // As "Detail" does, with room for every channel. The script must leave.
    void edit_in_place(const FrequencySetFile& set) {
        editor.working_set = set;
        edit_frequency_set_in_place(editor, [](std::size_t) { return text::accept(); });
    }

    const WorkingChannel& first = editor.working_set.working_channels[0];
};

// No two of its values are alike. At 800 MHz, Tx and Rx have limits of their own.
FrequencySetFile full_set() {
    auto set = frequency_set(32, 0.0, BAND_800_MHZ);
    for (int n = 1; auto& channel : set.working_channels) {
        channel.tx_mhz = 806.0 + 0.25 * n;
        channel.rx_mhz = 860.0 + 0.25 * n;
        channel.tx_tonegate_text = text::format("%d.0", 100 + n);
        channel.rx_tonegate_text = text::format("%d.5", 150 + n);
        channel.channel_flags = Flags<ChannelFlag>::with(ste_enabled, scan_member, korvex_enabled);
        channel.tone1_hz = low_word(1000 + n);
        channel.tone2_hz = low_word(2000 + n++);
    }
    return set;
}

TEST_F(FrequencySetScreen, EachColumnChangesItsOwnFieldAndNoOther) {
    using Channel = WorkingChannel&;
    const std::pair<const char*, void (*)(Channel)> cases[] = {
        {"fire", [](Channel channel) { channel.channel_name = "FIRE"; }},
        {"<Enter>815.5", [](Channel channel) { channel.tx_mhz = 815.5; }},
        {"<Enter*2>855.5", [](Channel channel) { channel.rx_mhz = 855.5; }},
        {"<Enter*3>203.5", [](Channel channel) { channel.tx_tonegate_text = "203.5"; }},
        {"<Enter*4>203.5", [](Channel channel) { channel.rx_tonegate_text = "203.5"; }},
        {"<Enter*5><Tab>", [](Channel channel) { channel.channel_flags[ste_enabled] = false; }},
        {"<Enter*6><Tab>", [](Channel channel) { channel.channel_flags[cct_enabled] = true; }},
        {"<Enter*7><Tab>", [](Channel channel) { channel.channel_flags[scan_member] = false; }},
        {"<Enter*8><Tab>",
         [](Channel channel) { channel.channel_flags[tonegate_override] = true; }},
        {"<Enter*9><Tab>", [](Channel channel) { channel.channel_flags[korvex_enabled] = false; }},
        {"<Enter*10>2500", [](Channel channel) { channel.tone1_hz = 2500; }},
        {"<Enter*11>2500", [](Channel channel) { channel.tone2_hz = 2500; }},
    };
    for (const auto& [keys, change] : cases) {
        auto expected = full_set();
        change(expected.working_channels[9]);
        terminal.type("<PgDn><Down>")
            .expect_at({11, 3},
                       "10 CH10     808.5000 862.5000 110.0 160.5 On  Off Yes No  Yes 1010   2010");
        terminal.type(keys).type("<PgDn><PgUp><PgUp>");
        edit(full_set());
        EXPECT_TRUE(same_record(editor.working_set, expected)) << keys;
    }
}

TEST_F(FrequencySetScreen, EachColumnHasItsOwnCheck) {
    const std::pair<const char*, const char*> cases[] = {
        {"a^", "Invalid  name."},
        {"<Enter>830", "Frequency out of range."},
        {"<Enter>815.005", "Invalid channel spacing."},
        {"<Enter*2>815", "Frequency out of range."},
        {"<Enter*2>855.005", "Invalid channel spacing."},
        {"<Enter*3>210.8", "Invalid tonegate entered"},
        {"<Enter*4>210.8", "Invalid tonegate entered"},
        {"<Enter*10>3001", "Invalid tone, valid range is 250 - 3000"},
        {"<Enter*11>3001", "Invalid tone, valid range is 250 - 3000"}};
    for (const auto& [keys, message] : cases) {
        terminal.type(keys);
        for (const char* way_on : {"<Enter>", "<F2>", "<PgDn>"})
            terminal.type(way_on).dismiss(message);
        terminal.type("<Ctrl-X>");
        edit(full_set());
    }
}

TEST_F(FrequencySetScreen, InsertAndRemoveActAtTheCursorOnEveryPageAndKeepTheEdits) {
    auto with_room = full_set();
    with_room.working_channels[31] = frequency_set(0).working_channels[31];
    using Change = void (*)(FrequencySetFile&, std::size_t);
    const std::pair<const char*, Change> changes[] = {
        {"<F2>",
         [](FrequencySetFile& set, std::size_t index) { EXPECT_TRUE(insert_channel(set, index)); }},
        {"<F3>", &remove_channel}};
    for (std::size_t page = 0; page < 4; ++page) {
        for (const auto& [key, change] : changes) {
            auto expected = with_room;
            expected.working_channels[8 * page].channel_name = "FIRE";
            change(expected, 8 * page + 2);
            terminal.type(text::format("<PgDn*%zu>fire<Down*2>%s", page, key));
            edit(with_room);
            // A blank channel loses its STE when it comes into view.
            for (auto* set : {&expected, &editor.working_set}) {
                for (auto& channel : set->working_channels)
                    channel.channel_flags[ste_enabled] = true;
            }
            EXPECT_TRUE(same_record(editor.working_set, expected)) << page << key;
        }
    }
}

TEST_F(FrequencySetScreen, InsertIsRefusedWhileChannel32IsInUse) {
    terminal.type("<Down*2><F2>").dismiss("Cannot insert, channel 32 is in use.");
    terminal.expect_at({12, 3}, "3  CH3").type("<PgDn*3>").expect_at({17, 3}, "32 CH32");
    edit(full_set());
    EXPECT_TRUE(same_record(editor.working_set, full_set()));
}

TEST_F(FrequencySetScreen, TheFourthPageIsTheLast) {
    terminal.type("<PgDn*4>").dismiss("Cannot page down.").expect_at({17, 3}, "32 CH32");
    edit(full_set());
}

TEST_F(FrequencySetScreen, AfterPgDnTheNextNameGoesWhereTheCursorShows) {
    // From the middle of channel 3's name: refused, it starts that name again; turning the page,
    // it starts channel 9's.
    const std::tuple<std::size_t, const char*, platform::Position, std::size_t> cases[] = {
        {7, "Cannot page down.", {12, 6}, 2},
        {9, "", {10, 6}, 8},
    };
    for (const auto& [channels, refusal, start, named] : cases) {
        terminal.type("<Down*2><Right*2><PgDn>");
        if (*refusal != '\0') terminal.dismiss(refusal);
        terminal.expect_cursor(start).type("NEW");
        edit(frequency_set(channels));
        auto expected = frequency_set(channels);
        expected.working_channels[named].channel_name = "NEW";
        for (std::size_t i = 0; i < expected.working_channels.size(); ++i) {
            EXPECT_EQ(editor.working_set.working_channels[i].channel_name.view(),
                      expected.working_channels[i].channel_name.view())
                << channels << ' ' << i;
        }
    }
}

TEST_F(FrequencySetScreen, SteIsLockedOnBesideADigitalCode) {
    for (const char* keys : {"<Enter*3><Ctrl-X>023<Enter*2>", "<Enter*4><Ctrl-X>023<Enter>"}) {
        terminal.type("<Enter*5><Tab><Home>").expect_at({10, 45}, "Off");
        terminal.type(keys).expect_at({10, 45}, "On ").expect_cursor({10, 49});
        edit(full_set());
    }
}

TEST_F(FrequencySetScreen, FrequencyMustBeInBandAndOnRasterAndCtrlEWidensTheBand) {
    terminal.type("<Enter>145<Enter>").dismiss("Frequency out of range.");
    terminal.type("150.0025<Enter>").dismiss("Invalid channel spacing.");
    terminal.type("<Ctrl-X>145<Ctrl-E>").expect_at({10, 15}, "145      145 ");
    terminal.type("<Enter>").dismiss("Frequency out of range.").type("<Ctrl-E>");
    edit(frequency_set(0));
    EXPECT_EQ(first.rx_mhz, 145.0);
}

TEST_F(FrequencySetScreen, FrequencyWithASecondPeriodIsRefused) {
    terminal.type("<Enter>155..475<Enter>").dismiss("Invalid character entered in field.");
    terminal.type("<Ctrl-X><Enter>156.1.<Ctrl-Right><F5>")
        .dismiss("Invalid character entered in field.");
    terminal.type("<Ctrl-X>");
    edit(frequency_set(1));
}

TEST_F(FrequencySetScreen, TheShownTextStandsForTheFrequencyLastAccepted) {
    terminal.type("<Enter>");
    for (const char* column : {"Tx", "Rx"}) {
        terminal.expect(column).type("190<Enter>").dismiss("Frequency out of range.");
        terminal.type("150.0062<Enter>");
    }
    terminal.type("<Home><Enter*3>");
    edit(frequency_set(1, 150.00625));
    EXPECT_EQ(first.tx_mhz, 150.00625);
    EXPECT_EQ(first.rx_mhz, 150.00625);
}

TEST_F(FrequencySetScreen, PassingTheFrequenciesKeepsTheDigitsThatDoNotShow) {
    auto set = frequency_set(1);
    auto& channel = set.working_channels[0];
    channel.tx_mhz = 155.00625;
    channel.rx_mhz = 160.00625;
    channel.tx_tonegate_text = "100.0";
    terminal.type("<Enter*3>").expect_at({10, 15}, "155.0062 160.0062");
    edit(set);
    EXPECT_TRUE(same_record(first, channel));
}

TEST_F(FrequencySetScreen, AnUnchangedTonegatePasses) {
    auto set = frequency_set(2);
    set.working_channels[1].tx_tonegate_text = "255.1";
    set.working_channels[1].rx_tonegate_text = "49.9";
    terminal.type("<Enter*3>250.3<Ctrl-E><Enter><Left*3>").expect_at({10, 33}, "250.3 250.3");
    terminal.type("<Down>").expect_cursor({11, 24}).type("<Enter>");
    terminal.type("250.3<Enter>").dismiss("Invalid tonegate entered").type("255.1<Enter><Enter>");
    terminal.expect_cursor({11, 45});
    edit(set);
}

TEST_F(FrequencySetScreen, At800MhzTheProposedRxLies45MhzHigher) {
    terminal.type("<Enter>824<Down>").expect_at({10, 24}, "869.0000");
    terminal.type("824.0125<Down>").expect_at({11, 24}, "824.0125");
    edit(frequency_set(0, 0.0, BAND_800_MHZ));
}

// As they come from a radio or from a file: STE off beside a digital code, and on without any
// tonegate, which the radio heeds with custom option 1.
TEST_F(FrequencySetScreen, PassingTheChannelsChangesNoBitOfThem) {
    auto set = frequency_set(3);
    auto& channels = set.working_channels;
    channels[0].tx_tonegate_text = "100.0";
    channels[0].rx_tonegate_text = "023";
    channels[0].channel_flags[ste_enabled] = false;
    channels[2].tx_tonegate_text = "023";
    channels[2].channel_flags[ste_enabled] = false;
    auto expected = set;
    // A new channel is made in a blank row, and it has no tonegate yet.
    for (auto& blank : std::span{expected.working_channels}.subspan(3, 5)) {
        blank.channel_flags[ste_enabled] = false;
    }
    expected.working_channels[3].tx_mhz = expected.working_channels[3].rx_mhz = 155.075;

    terminal.expect_at({10, 33}, "100.0 023   Off").expect_at({11, 33}, "            On ");
    terminal.type("<Enter*33>").expect_cursor({13, 6}).expect_at({12, 33}, "023         Off");
    terminal.type("<Enter>155.075<Enter>").expect_at({13, 45}, "Off");
    edit(set);
    EXPECT_TRUE(same_record(editor.working_set, expected));
}

// A radio gives a channel with two digital codes back with its STE bit clear, yet has STE on, as
// beside every digital Rx without a Tx tone. Beside a Tx tone the bit is what the radio gets.
TEST_F(FrequencySetScreen, ShowsTheSteThatTheRadioHasBesideADigitalRx) {
    auto set = frequency_set(3);
    auto& channels = set.working_channels;
    channels[0].tx_tonegate_text = channels[0].rx_tonegate_text = "023";
    channels[1].rx_tonegate_text = "023";
    channels[2].tx_tonegate_text = "100.0";
    channels[2].rx_tonegate_text = "023";
    for (auto& channel : std::span{channels}.first(3)) channel.channel_flags[ste_enabled] = false;
    auto expected = set;
    for (auto& blank : std::span{expected.working_channels}.subspan(3, 5)) {
        blank.channel_flags[ste_enabled] = false;
    }

    terminal.expect_at({10, 33}, "023   023   On ")
        .expect_at({11, 33}, "      023   On ")
        .expect_at({12, 33}, "100.0 023   Off");
    terminal.type("<Enter*33>").expect_cursor({13, 6});
    edit(set);
    EXPECT_TRUE(same_record(editor.working_set, expected));
}

TEST_F(FrequencySetScreen, SteFollowsTheTonegates) {
    terminal.type("<Enter*3>100.0<Enter>").expect_at({10, 33}, "100.0 100.0 On ");
    terminal.type("<Enter><Tab>").expect_at({10, 45}, "Off");
    terminal.type("<Left><Ctrl-X> 23<Enter>")
        .expect_at({10, 39}, "23    On ")
        .expect_cursor({10, 49});
    terminal.type("<Down><Left><Left>024<Enter>")
        .dismiss("Invalid tonegate entered")
        .type("<Ctrl-X>");
    edit(frequency_set(1));
    EXPECT_EQ(first.rx_tonegate_text.view(), "23");
}

TEST_F(FrequencySetScreen, PassingATxTonegateLeavesAnEmptyRxAlone) {
    auto set = frequency_set(1);
    set.working_channels[0].tx_tonegate_text = "100.0";
    terminal.type("<Enter*4>").expect_at({10, 33}, "100.0      ");
    terminal.type("<Left>103.5<Enter>").expect_at({10, 33}, "103.5 103.5");
    edit(set);
}

TEST_F(FrequencySetScreen, AProposedRxOutsideTheBandIsRefusedWithTheSet) {
    terminal.type("<Enter>824.5<Down>").expect_at({10, 15}, "824.5    824.5");
    terminal.type("<F10>").dismiss("Channel 1 RX frequency out of range.");
    terminal.type("<Enter*2><Ctrl-X>869.5<F10>");
    edit_in_place(frequency_set(0, 0.0, BAND_800_MHZ));
    EXPECT_EQ(first.rx_mhz, 869.5);
}

// 858.2375 MHz is a whole number of 6.25 kHz steps, which its quotient misses by a hair.
TEST_F(FrequencySetScreen, AChannelOnTheOneSpacingOfItsBandCanBeLeft) {
    auto set = frequency_set(2, 858.2375, BAND_800_MHZ);
    set.working_channels[1].tx_mhz = 851.0125;
    terminal.expect_at({10, 15}, "858.2375 858.2375").type("<F10>");
    edit_in_place(set);
}

TEST_F(FrequencySetScreen, SignallingTonesAreChecked) {
    terminal.type("<Enter*10>600<Enter>").dismiss("Tone 2 is not valid without a tone 1.");
    terminal.type("<Ctrl-X><Left>2.5<Enter>").dismiss("Invalid character entered in field.");
    terminal.type("65786<Enter>").dismiss("Invalid tone, valid range is 250 - 3000");
    terminal.type("<Ctrl-X>250<Enter>3000");
    edit(frequency_set(1));
    EXPECT_EQ(first.tone2_hz, 3000);
}

TEST_F(FrequencySetScreen, PagesInsertsAndRemoves) {
    terminal.type("<PgUp>").dismiss("Cannot page up.").type("<PgDn>").dismiss("Cannot page down.");
    terminal.type("<F2><PgDn>").expect_at({10, 3}, "9 ");
    terminal.type("<PgUp><Down><F3>").expect_at({11, 3}, "2  CH2");
    terminal.type("<F5>x<F1>").dismiss("Channel 1 must have an RX frequency.");
    edit(frequency_set(7));
}

TEST_F(FrequencySetScreen, WideSetIsStoredAfterAWarning) {
    terminal.type("<Enter*2>49.75000<F5>wide<F1>").expect("May cause reduced performance.");
    terminal.dismiss("WARNING: Channel spacing too wide -").expect("Frequency Set Definition");
    auto set = frequency_set(2, 29.7, 3);
    edit(set);
    EXPECT_EQ(record_in<FrequencySetFile>(set_file("WIDE")).working_channels[0].rx_mhz, 49.75);
}

TEST_F(FrequencySetScreen, ChangeRefusesAPipeAtOnce) {
    fs::create_directories(set_file("PIPE").parent_path());
    const SilentPipe pipe{set_file("PIPE")};
    terminal.expect("PIPE").type("<F2><F1>").dismiss("Could not open file.").type("<F2><F10>");
    show_frequency_set_directory(editor);
    EXPECT_FALSE(pipe.was_waited_for());
}

TEST_F(FrequencySetScreen, SaveProposesTheNameThatWasLoaded) {
    put_set("ALPHA", frequency_set(1));
    put_set("BRAVO", frequency_set(2));
    terminal.expect("C:\\QV\\POOL").type("<F2>").expect("ALPHA").type("bravo<F1><F10>");
    terminal.expect("Name:  BRAVO")
        .type("<F2><F5><F1>y")
        .expect_at({9, 3}, "BRAVO     ")
        .type("<F10>");
    show_frequency_set_directory(editor);
}

}  // namespace
}  // namespace editor
