// The real terminal, seen through an emulator. The probe lists the low byte of each key's code.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <tuple>
#include <utility>

#include "support/terminal_program.h"
#include "text/strings.h"

namespace {

using support::TerminalKind;
using support::TerminalProgram;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view HINT = "Press F9 for field help, Shift F9 for window help";
constexpr std::string_view ROOM_NEEDED = "The terminal must be at least 80 by 24.";
constexpr std::string_view BLOCK_CURSOR = "\033[1 q";
constexpr std::string_view UNDERLINE_CURSOR = "\033[3 q";
constexpr std::string_view USERS_OWN_CURSOR = "\033[0 q";

struct Probe : TerminalProgram {
    explicit Probe(const TerminalKind& kind = {}) : TerminalProgram{SCREEN_PROBE, {}, ".", kind} {
        wait_for("Keys:.");
    }

    // Once a key has been answered, all that was painted before it has arrived.
    Probe& settle() {
        type("~").wait_for(" 7E.");
        return *this;
    }

    // The one that was written last.
    std::string_view cursor_style(std::initializer_list<std::string_view> styles = {
                                      BLOCK_CURSOR, UNDERLINE_CURSOR, USERS_OWN_CURSOR}) const {
        const std::string bytes = output();
        return std::ranges::max(styles, {}, [&](auto style) { return bytes.rfind(style) + 1; });
    }
};

// Runs a shell command in which "$0" is the probe.
TerminalProgram in_shell(const std::string& command, const TerminalKind& kind = {}) {
    return {"/bin/sh", {"-c", command, SCREEN_PROBE}, ".", kind};
}

TEST(TerminalKeys, ArriveAsOnAPc) {
    struct Case {
        const char* term;
        const char* bytes;
        const char* codes;
    };
    constexpr auto F1_TO_F10 = "BA BB BC BD BE BF C0 C1 DB D8";
    constexpr auto XTERM_F_KEYS =
        "\033OP\033OQ\033OR\033OS\033[15~\033[17~\033[18~\033[19~\033[20~\033[21~";
    // Shift-F7, Shift-F9, Shift-TAB, Ctrl-Left, Ctrl-Right, and Backspace in both its forms.
    constexpr auto XTERM_OTHERS = "\033[18;2~\033[20;2~\033[Z\033[1;5D\033[1;5C\177\b";
    // Shift and each of F1 to F10; only Shift-F7 and Shift-F9 mean something here.
    constexpr auto SHIFT_F1_TO_F10 = "00 00 00 00 00 00 E3 00 E2 00";
    constexpr auto XTERM_SHIFT_F_KEYS =
        "\033[1;2P\033[1;2Q\033[1;2R\033[1;2S\033[15;2~"
        "\033[17;2~\033[18;2~\033[19;2~\033[20;2~\033[21;2~";
    constexpr auto CURSOR_BLOCK = "A5 A7 A3 A1 AE AF A9 AB B1 B2";
    constexpr auto XTERM_CURSOR_BLOCK =
        "\033OA\033OB\033OC\033OD\033OH\033OF\033[2~\033[3~\033[5~\033[6~";
    constexpr auto VT_CURSOR_BLOCK =
        "\033[A\033[B\033[C\033[D\033[1~\033[4~\033[2~\033[3~\033[5~\033[6~";
    // PuTTY and rxvt count their function keys through, and go on counting with Shift.
    constexpr auto COUNTED_F_KEYS =
        "\033[11~\033[12~\033[13~\033[14~\033[15~\033[17~\033[18~\033[19~\033[20~\033[21~";
    constexpr auto COUNTED_SHIFT_F7_F9 = "\033[31~\033[33~";
    constexpr auto COUNTED_SHIFT_F_KEYS =
        "\033[23~\033[24~\033[25~\033[26~\033[28~\033[29~\033[31~\033[32~\033[33~\033[34~";
    constexpr auto RXVT_OTHERS = "\033[7~\033[8~\033Od\033Oc";  // Home, End, Ctrl-Left, Ctrl-Right
    const Case cases[] = {
        {"xterm-256color", XTERM_F_KEYS, F1_TO_F10},
        {"xterm-256color", XTERM_OTHERS, "E3 E2 B5 A2 A4 AA AA"},
        {"xterm-256color", XTERM_CURSOR_BLOCK, CURSOR_BLOCK},
        {"xterm", COUNTED_F_KEYS, F1_TO_F10},
        {"xterm", COUNTED_SHIFT_F7_F9, "E3 E2"},
        {"xterm", VT_CURSOR_BLOCK, CURSOR_BLOCK},
        {"xterm", RXVT_OTHERS, "AE AF A2 A4"},
        {"putty", COUNTED_SHIFT_F7_F9, "E3 E2"},
        // Its terminfo names them the keypad's, which is kept numeric.
        {"putty", XTERM_F_KEYS, F1_TO_F10},
        {"putty-256color", XTERM_F_KEYS, F1_TO_F10},
        {"putty-256color", XTERM_SHIFT_F_KEYS, SHIFT_F1_TO_F10},
        {"rxvt", COUNTED_F_KEYS, F1_TO_F10},
        {"rxvt", COUNTED_SHIFT_F7_F9, "E3 E2"},
        {"rxvt", COUNTED_SHIFT_F_KEYS, SHIFT_F1_TO_F10},
        {"rxvt", RXVT_OTHERS, "AE AF A2 A4"},
        {"screen", XTERM_F_KEYS, F1_TO_F10},
        {"screen", XTERM_OTHERS, "E3 E2 B5 A2 A4 AA AA"},
        {"screen", COUNTED_SHIFT_F7_F9, "E3 E2"},
        {"tmux-256color", XTERM_F_KEYS, F1_TO_F10},
        {"tmux-256color", XTERM_OTHERS, "E3 E2 B5 A2 A4 AA AA"},
        {"tmux-256color", VT_CURSOR_BLOCK, CURSOR_BLOCK},
        {"linux", "\033[[A\033[[B\033[[C\033[[D\033[[E\033[17~\033[18~\033[19~\033[20~\033[21~",
         F1_TO_F10},
        {"linux", "\033[31~\033[33~\033\t\177", "00 E3 B5 AA"},
        {"screen.linux", "\033[31~\033[33~", "00 E3"},
        {"linux", VT_CURSOR_BLOCK, CURSOR_BLOCK},
        {"vt220", XTERM_F_KEYS, F1_TO_F10},
        {"vt220", "\033[33~\177\b", "E3 AA AA"},
        {"vt220", VT_CURSOR_BLOCK, CURSOR_BLOCK},
        // A VT100 had neither F5 to F10 nor Insert, Delete, Page Up and Page Down; a terminal
        // that claims to be one has them.
        {"vt100", XTERM_F_KEYS, F1_TO_F10},
        {"vt100", COUNTED_F_KEYS, F1_TO_F10},
        {"vt100", XTERM_SHIFT_F_KEYS, SHIFT_F1_TO_F10},
        {"vt100", COUNTED_SHIFT_F_KEYS, SHIFT_F1_TO_F10},
        {"vt100", XTERM_OTHERS, "E3 E2 B5 A2 A4 AA AA"},
        {"vt100", XTERM_CURSOR_BLOCK, CURSOR_BLOCK},
        {"vt100", VT_CURSOR_BLOCK, CURSOR_BLOCK},
        // Enter, and Ctrl-C, Ctrl-S, Ctrl-Z and Ctrl-\, which neither stop nor end anything.
        {"xterm-256color", "\r\003\023\032\034a", "1E 00 00 00 00 61"},
        // A key that nobody knows, and a letter beyond ASCII, are each one key without a meaning.
        {"vt220", "\033[1;6Qa\xC3\xA9z", "00 61 00 7A"},
    };
    for (const auto& [term, bytes, codes] : cases) {
        SCOPED_TRACE(term);
        Probe probe{{.term = term}};
        probe.send(bytes);
        EXPECT_THAT(probe.settle().screen(), HasSubstr(std::string{"Keys: "} + codes + " 7E."));
    }
}

TEST(TerminalKeys, EscLosesNoKeyThatFollowsIt) {
    Probe{}.type("<Esc><Esc>a<Esc><F1><Esc>OP").wait_for("Keys: D8 D8 61 D8 BA D8 4F 50.");
}

// Alt-X has the scan code of "-", Alt-O that of Ctrl-X, Alt-8 that of Ctrl-Backspace; Alt-A,
// Alt-1, Alt-Enter, Alt-Up, Alt with a key that nobody knows and Alt with a letter beyond ASCII
// mean nothing. Two Escs that come at once, as a key repeats, are two Escs.
TEST(TerminalKeys, EscAndAKeyAtOnceAreThatKeyWithAlt) {
    for (const char* term : {"xterm-256color", "rxvt"}) {
        Probe probe{{.term = term}};
        probe.send("\033x\033X\033o\0338\033a\0331\033\r\033\033[A\033\033[1;6Q\033\xC3\xA9");
        probe.settle().send("\033\033");
        EXPECT_THAT(probe.settle().screen(),
                    HasSubstr("Keys: 2D 2D AD AD 00 00 00 00 00 00 7E D8 D8 7E."))
            << term;
    }
}

TEST(TerminalKeys, TheKeypadStaysNumeric) {
    for (const char* term : {"xterm", "rxvt", "screen"}) {
        Probe probe{{.term = term}};
        probe.type("c").wait_for("Companion asks:").type("<Enter>").wait_for("Keys: 63.");
        probe.resize(30, 100).type("a").wait_for("Keys: 63 61.");
        EXPECT_THAT(probe.output(), AllOf(HasSubstr("\033>"), Not(HasSubstr("\033=")))) << term;
    }
}

TEST(TerminalDisplay, ShowsThePcColoursAsFarAsItCan) {
    using Look = std::tuple<int, int, bool, bool>;  // foreground, background, bold, reverse
    constexpr int NONE = support::TerminalCell::DEFAULT_COLOR;
    // Yellow, white on red, black on cyan, green.
    const std::vector<Look> bright{
        {11, 0, false, false}, {15, 1, false, false}, {0, 6, false, false}, {2, 0, false, false}};
    const std::pair<const char*, std::vector<Look>> cases[] = {
        {"xterm-256color", bright},
        {"tmux-256color", bright},
        {"linux",
         {{3, 0, true, false}, {7, 1, true, false}, {0, 6, false, false}, {2, 0, false, false}}},
        {"vt220",
         {{NONE, NONE, true, false},
          {NONE, NONE, false, true},
          {NONE, NONE, false, true},
          {NONE, NONE, false, false}}},
    };
    for (const auto& [term, expected] : cases) {
        Probe probe{{.term = term}};
        probe.settle();
        std::vector<Look> looks;
        for (int col = 2; col <= 5; ++col) {
            const auto cell = probe.cell({6, col});
            looks.emplace_back(cell.foreground, cell.background, cell.bold, cell.reverse);
        }
        EXPECT_EQ(looks, expected) << term;
    }
}

// 23 rows would lose the soft keys' names, 79 columns the right-hand border, and nothing would
// say so. The usual 24 rows lose only the hint line.
TEST(TerminalDisplay, AWindowTooSmallForThePcsScreenSaysWhatItNeedsAndTakesNoKey) {
    for (const auto& [rows, columns] : {std::pair{23, 80}, std::pair{24, 79}}) {
        SCOPED_TRACE(testing::Message{} << rows << " by " << columns);
        TerminalProgram probe{SCREEN_PROBE, {}, ".", {.rows = rows, .columns = columns}};
        EXPECT_THAT(probe.wait_for(ROOM_NEEDED).screen(), Not(HasSubstr("Keys:")));
        probe.type("a").wait_until_keys_are_read().resize(24, 80).wait_for("Keys:.");
        EXPECT_THAT(probe.type("~").wait_for(" 7E.").screen(),
                    AllOf(HasSubstr("Keys: 7E."), Not(HasSubstr(HINT))));
    }
}

TEST(TerminalDisplay, AResizeRepaintsTheScreenOrSaysWhatItNeeds) {
    Probe probe;
    probe.resize(8, 30).wait_for("at least").resize(30, 100).wait_for(HINT);
    EXPECT_EQ(probe.settle().cell({21, 79}).character, U'╝');

    // Without a key to wake it.
    probe.resize(24, 40).wait_for(ROOM_NEEDED).resize(25, 80).wait_for("L0-A");
}

// A paint that read past the PC's 25 rows would show: below them on a taller window, and on one
// of 25 rows in the bottom-right cell, where the terminal's cursor stops. No screen uses that cell.
TEST(TerminalDisplay, PaintsNothingBeyondThePcsScreen) {
    for (const auto& [rows, columns] : {std::pair{25, 80}, std::pair{30, 100}}) {
        Probe probe{{.rows = rows, .columns = columns}};
        probe.settle();
        std::string painted;
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < columns; ++col) {
                const bool beyond = row >= 25 || col >= 80 || (row == 24 && col == 79);
                if (beyond && probe.cell({row, col}).character != U' ') {
                    painted += text::format(" %d,%d", row, col);
                }
            }
        }
        EXPECT_EQ(painted, "") << rows << " rows";
    }
}

TEST(TerminalDisplay, TheWindowsSizeCountsAndNotTheEnvironments) {
    in_shell("LINES=10 COLUMNS=20 exec \"$0\"").wait_for(HINT);
}

TEST(TerminalStart, IsRefusedWithoutATerminal) {
    const std::pair<const char*, const char*> cases[] = {
        {"xterm-256color", "\"$0\" </dev/null"},
        {"xterm-256color", "\"$0\" >/dev/null"},
        {"no-such-terminal", "\"$0\""},
        {"dumb", "\"$0\""},
    };
    for (const auto& [term, command] : cases) {
        SCOPED_TRACE(std::string{term} + ": " + command);
        auto program = in_shell(command, {.term = term});
        EXPECT_EQ(program.wait_for_exit(), 1);
        EXPECT_THAT(program.screen(), HasSubstr("This program needs a terminal"));
        EXPECT_TRUE(program.line_settings_are_as_found());
    }
}

TEST(TerminalEnd, AHangUpEndsTheProgramAlsoWhenItsSignalIsIgnored) {
    EXPECT_EQ(in_shell("trap '' HUP; exec \"$0\"").wait_for("Keys:.").hang_up().wait_for_exit(), 1);
}

TEST(TerminalEnd, GivesBackTheUsersScreenAndCursor) {
    for (const char* term : {"xterm-256color", "tmux-256color"}) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(testing::Message{} << term << (killed ? ", killed" : ""));
            Probe probe{{.term = term}};
            EXPECT_EQ(probe.cursor_style(), UNDERLINE_CURSOR);
            probe.type("i").wait_for("Keys: 69.");
            EXPECT_EQ(probe.cursor_style(), BLOCK_CURSOR);
            (killed ? probe.signal(SIGTERM) : probe.type("q")).wait_for_exit();
            EXPECT_THAT(probe.output(), HasSubstr(USERS_OWN_CURSOR));
            EXPECT_EQ(probe.cursor_style(), USERS_OWN_CURSOR);
        }
    }
}

TEST(TerminalEnd, GivesBackTheConsolesCursor) {
    Probe probe{{.term = "linux"}};
    probe.type("i").wait_for("Keys: 69.");
    constexpr std::string_view BLOCK = "\033[?8c";
    constexpr std::string_view NORMAL = "\033[?0c";
    EXPECT_EQ(probe.cursor_style({NORMAL, BLOCK}), BLOCK);
    probe.type("q").wait_for_exit();
    EXPECT_EQ(probe.cursor_style({BLOCK, NORMAL}), NORMAL);
}

class EveryTerminal : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(
    , EveryTerminal, testing::Values("xterm-256color", "tmux-256color", "linux", "vt220", "vt100"),
    [](const auto& test) { return test.param.substr(0, test.param.find('-')); });

TEST_P(EveryTerminal, DrawsBoxesWithAndWithoutUtf8) {
    const std::pair<const char*, std::u32string> cases[] = {{"C.UTF-8", U"┌─│┘╔═║╝"},
                                                            {"C", U"┌─│┘┌─│┘"}};
    for (const auto& [locale, expected] : cases) {
        Probe probe{{.term = GetParam(), .locale = locale}};
        probe.settle();
        std::u32string lines;
        for (const platform::Position at : std::initializer_list<platform::Position>{
                 {0, 0}, {0, 78}, {1, 79}, {4, 79}, {5, 0}, {5, 78}, {6, 0}, {21, 79}}) {
            lines += probe.cell(at).character;
        }
        EXPECT_EQ(lines, expected) << locale;
    }
}

TEST_P(EveryTerminal, GetsNeitherHiddenTextNorControlBytes) {
    Probe probe{{.term = GetParam()}};
    EXPECT_THAT(probe.settle().screen(), HasSubstr("(?[2J?¢é )"));
    EXPECT_THAT(probe.output(), Not(HasSubstr("SECRET")));
    EXPECT_EQ(probe.bells(), 0);
}

TEST_P(EveryTerminal, TakesALoneEscRingsTheBellAndPlacesTheCursor) {
    Probe probe{{.term = GetParam()}};
    probe.type("<Esc>").wait_for("Keys: D8.").type("b").wait_for("Keys: D8 62.");
    EXPECT_EQ(probe.bells(), 1);
    probe.wait_until("the cursor", [&] { return probe.cursor() == platform::Position{10, 14}; });
}

TEST_P(EveryTerminal, IsLentToACompanionAndThenRepainted) {
    Probe probe{{.term = GetParam()}};
    probe.type("c").wait_for("Companion asks:");
    EXPECT_TRUE(probe.line_settings_are_as_found());
    probe.type("<Enter>").wait_for("Keys: 63.").type("<F10><Enter>").wait_for("Keys: 63 D8 1E.");
    EXPECT_THAT(probe.screen(),
                testing::AllOf(HasSubstr("L0-A"), HasSubstr(HINT), Not(HasSubstr("Companion"))));
}

TEST_P(EveryTerminal, IsGivenBackAtTheEndAndOnAFatalSignal) {
    for (const int signal : {0, SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        Probe probe{{.term = GetParam()}};
        EXPECT_FALSE(probe.settle().line_settings_are_as_found());
        EXPECT_EQ((signal == 0 ? probe.type("q") : probe.signal(signal)).wait_for_exit(),
                  signal == 0 ? 0 : 128 + signal);
        EXPECT_TRUE(probe.line_settings_are_as_found());
        EXPECT_THAT(probe.screen(), Not(HasSubstr("Keys:")));
    }
}

TEST_P(EveryTerminal, EndsTheProgramByHangingUp) {
    EXPECT_THAT(Probe{{.term = GetParam()}}.hang_up().wait_for_exit(),
                testing::AnyOf(1, 128 + SIGHUP));
}

}  // namespace
