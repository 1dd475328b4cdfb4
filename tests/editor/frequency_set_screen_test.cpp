#include "editor/frequency_set_screen.h"

#include "editor/frequency_set_directory.h"
#include "editor_fixture.h"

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

    const WorkingChannel& first = editor.working_set.working_channels[0];
};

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
