/*
 * Compares the printed report of a personality with the exact text expected of it. A test builds
 * the record as raw bytes at fixed offsets, and the report is made from a copy of those bytes, so
 * a field that moves in the record's declaration shows up as a wrong line. Two full units, set to
 * opposite options, cover the layout; the later tests start from one of them or from an empty
 * file, change a few bytes and look for the lines that must follow. Records that contradict
 * themselves are compared with the form the editor gives them.
 */
#include "printer/report.h"

#include <gmock/gmock.h>

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "support/samples.h"

namespace printer {
namespace {

using testing::HasSubstr;

// A personality file that owes nothing to the record's declaration: bytes at offsets.
class File {
public:
    // Keeps the low eight bits of a value, which is what lets words pass a whole word as its first
    // byte. Writing past the end throws, because at() checks the offset.
    File& bytes(std::size_t offset, std::initializer_list<int> values) {
        for (const int value : values) bytes_.at(offset++) = static_cast<char>(value);
        return *this;
    }
    File& words(std::size_t offset, std::initializer_list<int> values) {
        // Words are stored low byte first: 8000 is 0x1F40 and becomes 0x40, 0x1F. The exchange
        // hands the current offset to bytes and moves on by two for the next word.
        for (const int value : values)
            bytes(std::exchange(offset, offset + 2), {value, value >> 8});
        return *this;
    }
    // Turns the given bits over, whichever way they stood, so a caller need not know the value
    // that system_unit put there.
    File& flip(std::size_t offset, int bits) {
        bytes_.at(offset) = static_cast<char>(bytes_.at(offset) ^ bits);
        return *this;
    }
    // Writes the characters without a terminating zero and leaves what follows as it was. In a
    // fresh file the zeros behind it end the text, but a shorter text over a longer one keeps the
    // old tail: "CO\tNTY" over "COUNTY12" leaves "12" behind it. Only the start is checked against
    // the size, so the text itself has to fit.
    File& text(std::size_t offset, std::string_view characters) {
        characters.copy(&bytes_.at(offset), characters.size());
        return *this;
    }

    // The default path holds %s, which must come out literally; a report that used the path as a
    // format string would fail here.
    std::string report(const std::string& path = R"(c:\Fleet\100%s.740)") const {
        model::Personality personality;
        // The bytes are laid over the record as they are, so the offsets in these tests have to
        // match its layout, and the record may not be larger than the 20032 bytes held here.
        std::memcpy(&personality, bytes_.data(), sizeof personality);
        return print_report(personality, path);
    }

private:
    std::string bytes_ = std::string(20032, '\0');
};

// The offsets count from zero, while the report numbers modes from one: mode(0) is 0x0002 and
// prints as mode 1. The last text line, text_line(7), starts at 0x4A1A, and its 38 bytes end right
// before the software number at 0x4A40.
constexpr std::size_t mode(std::size_t index) { return 0x0002 + 32 * index; }
constexpr std::size_t channel(std::size_t index) { return 0x0C02 + 30 * index; }
constexpr std::size_t text_line(std::size_t index) { return 0x4910 + 38 * index; }

// Ends every text with \r\n, the last one included, so an empty string stands for a blank line.
std::string lines(std::initializer_list<const char*> texts) {
    std::string result;
    for (const char* text : texts) result.append(text).append("\r\n");
    return result;
}

std::vector<std::string> lines_of(std::string_view report) {
    std::vector<std::string> result;
    // Cuts at \r\n and takes both characters off the front. A blank line gives an empty string,
    // and characters after the last line end are dropped.
    for (auto end = report.find("\r\n"); end != std::string_view::npos; end = report.find("\r\n")) {
        result.emplace_back(report.substr(0, end));
        report.remove_prefix(end + 2);
    }
    return result;
}

File system_unit() {
    File file;
    // The counts are 3 modes at 0x4802, 5 channels at 0x4804 and 3 tonegates at 0x4806.
    file.bytes(0x0000, {14}).bytes(0x4802, {3, 0, 5, 0, 3});

    // Name, run, set, then flags, selectors, P1, P2 and home, and the identity.
    file.text(mode(0), "DISPATCH").bytes(mode(0) + 0x0A, {3, 0, 3}).text(mode(0) + 0x0D, "CITY");
    // The selector byte packs four choices of two bits: signal, init, P1 and P2 from the low end.
    // 0x46 is 01 00 01 10, which gives P2 User, P1 Fixed, init Ptt and signal Korvex. In the flags
    // the low two bits choose the Ptt column, here 2 for All, and 0x04 is Emer.
    file.bytes(mode(0) + 0x16, {0x06, 0x46, 1, 2, 3}).words(mode(0) + 0x1C, {16383});
    file.text(mode(1), "FIRE").bytes(mode(1) + 0x0A, {1, 0, 2}).text(mode(1) + 0x0D, "COUNTY12");
    // The 77 stays out of the report, since the Krvx column is filled only where the signal is
    // Korvex. P1 is 2 but does not show either, because its selector is Selchn.
    file.bytes(mode(1) + 0x16, {0x01, 0x25, 2, 0, 0}).words(mode(1) + 0x1C, {77});
    // Signal 0 prints Disabl and blanks the columns from Init on, although the flags are set. The
    // run is empty, so the set prints its heading and no rows.
    file.text(mode(2) + 0x0D, "EMPTY").bytes(mode(2) + 0x16, {0x07, 0x58, 12, 0, 5});
    // Lies beyond the count of 3 modes, so its name must not appear.
    file.text(mode(3), "UNUSED");

    // Name, then Tx and Rx code, Tx and Rx tonegate, the two tones and the flags.
    file.text(channel(0), "F1").words(channel(0) + 0x0A, {8000, 8000, 754, 0, 0, 0, 0x28});
    file.text(channel(1), "F2").words(channel(1) + 0x0A, {8010, 8020, 0, 23, 250, 0, 0x11});
    file.text(channel(2), "NORTHEND");
    // A frequency code counts steps of 0.00125 MHz above 440: 10610 gives 453.2625 and 14610 gives
    // 458.2625. A tone of 1000 prints as 100.0, but one flagged digital prints as its plain
    // number, as the Rx 23 does here.
    file.words(channel(2) + 0x0A, {10610, 14610, 1000, 23, 600, 3000, 0x9F});
    // The Tx code of 0 prints as 0.0000 and not as 440.
    file.text(channel(3), "LISTEN").words(channel(3) + 0x0A, {0, 24000, 0, 670, 0, 0, 0x02});
    file.words(channel(4) + 0x0A, {8000, 8000, 1148, 23, 0, 0, 0x14});

    // An entry takes 12 bytes: four for the name, then Tx, Rx and flags as words. Flag 0x01 is
    // Ste, 0x02 marks the Rx as digital and 0x04 the Tx, so 23 with 0x04 prints as 23 while 1000
    // beside it prints as 100.0.
    file.text(0x4810, "PD1").words(0x4814, {1148, 670, 0x01});
    file.text(0x481C, "F").words(0x4820, {23, 1000, 0x04});
    file.words(0x482C, {0, 754, 0x03});

    file.text(text_line(0), "Car 54, serviced by the county shop");
    // The empty line between two used ones is printed, the empty ones after the last used line are
    // not, and the eighth line is left out even when it holds text. The percent sign must come
    // through as it is.
    file.text(text_line(2), "100% duty").text(text_line(7), "never printed");

    file.bytes(0x4807, {1, 1, 2, 3, 0x96, 0xA7, 0x71, 2, 4});  // alert tone to display timeout
    // Ten entries of four bytes: the siren, then two bytes of bits. In the first of these, 0x02 is
    // Cancel, 0x01 is Momentary, and 0x80 down to 0x04 are lights 4 to 9; in the second, 0x04 down
    // to 0x01 are lights 1 to 3. The last entry sets them all, which fills its row.
    file.bytes(0x48B8, {1, 0x02, 0x04, 0,    2, 0x01, 0x02, 0,    3, 0x03, 0x01, 0,    4, 0x80,
                        0, 0,    5,    0x40, 0, 0,    0,    0x20, 0, 0,    0,    0x10, 0, 0,
                        0, 0x08, 0,    0,    0, 0x04, 0,    0,    0, 0xFF, 0x07, 0});
    // The 9 and the 0x0909 are decoys. They lie where the old format keeps its lengths and would
    // print as 180, while this unit takes 1200, 10200 and 40 from 0x4A66.
    file.words(0x48E0, {250, 9, 3000, 0x0909}).bytes(0x48E8, {12, 5, 3, 9});
    // The 23 codes fill the deluxe keypad from left to right and top to bottom; Pwr, Fnc, Vol and
    // Chn are not among them. Together with the codes of the scan unit below, the two tests use
    // every code from 0 to 29.
    file.bytes(0x48EC, {0,  1,  2,  3,  4,  5,  11, 12, 13, 14, 15, 16,
                        17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 29});
    file.bytes(0x4A40, {7}).text(0x4A41, "12/31/99").text(0x4A4A, "450 - 470");
    // 0x81 sets the lowest and the highest bit, so the two bytes enable options 1, 8, 9 and 16.
    // The three words are lengths in steps of 20 ms: 6, 25 and 3 print as 120, 500 and 60.
    file.bytes(0x4A59, {0x81, 0x81}).words(0x4A5C, {6, 25, 3}).bytes(0x4A62, {11, 16, 1});
    file.words(0x4A66, {1200, 10200, 40}).bytes(0x4A6C, {9, 1});
    return file;
}

// Compares the whole report as one string, so spacing, trailing blanks, blank lines and the order
// of the sections count as much as the values.
TEST(Report, OfASystemUnitIsRightToTheByte) {
    const auto expected = lines({
        "",
        R"(   Personality: c:\Fleet\100%s.740)",
        "",
        "   Software:  7        Date: 12/31/99",
        "",
        "",
        "   ** Modes **",
        "",
        "Mode        Freq Set Signal P1-Prg P1 P2-Prg P2 Hm Init  Ptt  Emer Krvx",
        "_______________________________________________________________________",
        "1  DISPATCH CITY     Korvex Fixed   1 User    2   3 Ptt   All  Yes 16383",
        "2  FIRE     COUNTY12 Z40Z49 Selchn    Fixed         Ptt   Hksw No       ",
        "3           EMPTY    Disabl User   12 User        5                      ",
        "",
        "",
        "   ** Frequency Sets **",
        "",
        "      Mode 1   Set Name: CITY    ",
        "",
        "  Ch Name     Tx Freq  Rx Freq  Tx TG Rx TG Ste CCT Scn TGO QV* Tone1 Tone2",
        "  _________________________________________________________________________",
        "  1  NORTHEND 453.2625 458.2625 100.0  23   On  On  Yes Yes Yes 600  3000",
        "  2  LISTEN     0.0000 470.0000        67.0 Off Off Yes No  No           ",
        "  3           450.0000 450.0000 114.8  23   Off On  No  No  No           ",
        "",
        "",
        "      Mode 2   Set Name: COUNTY12",
        "",
        "  Ch Name     Tx Freq  Rx Freq  Tx TG Rx TG Ste CCT Scn TGO QV* Tone1 Tone2",
        "  _________________________________________________________________________",
        "  1  F1       450.0000 450.0000 754             Off No  No  No           ",
        "  2  F2       450.0125 450.0250        23   On  Off No  Yes No  250      ",
        "",
        "",
        "      Mode 3   Set Name: EMPTY   ",
        "",
        "  Ch Name     Tx Freq  Rx Freq  Tx TG Rx TG Ste CCT Scn TGO QV* Tone1 Tone2",
        "  _________________________________________________________________________",
        "",
        "",
        "   ** TONEGATES **",
        "",
        "          ID   Tx TG  Rx TG  Ste",
        "          ______________________",
        "      1   PD1  114.8   67.0  Yes",
        "      2   F     23    100.0  No ",
        "      3               754    Yes",
        "",
        "   ** Radio Text **",
        "",
        "      Car 54, serviced by the county shop",
        "      ",
        "      100% duty",
        "",
        "",
        "   ** Control Head Options **",
        "",
        "      Unit Type............System",
        "      Keypad Select........Enabled",
        "      Alert Tone...........Ramp",
        "      Off Hook.............Scan",
        "      Backlight Disable....On",
        "      Backlight Save.......No",
        "      Siren Auto Volume....Enabled",
        "      Minimum Volume.......Set",
        "      Display Timeout......4",
        "      Delete Key...........Store",
        "      Wrap Ramps...........Yes",
        "      Display Test Mode....Enabled",
        "      Scan Hang Time.......Off",
        "      CCT..................2",
        "      Horn Ring ...........Positive",
        "",
        "",
        "   ** Radio Options **",
        "",
        "      Radio Download........Enabled",
        "      Ignition A+ Required..No",
        "      VRS Beep Interval..... 9",
        "      VRS Forced Scan.......Yes",
        "      Dual Control..........No",
        "    Squelch Option..........Fixed",
        "     Squelch Level..........9  ",
        "      Speaker Posn..........Internal",
        "",
        "",
        "   ** Custom Options **",
        "",
        "      Custom 01........Enabled",
        "      Custom 08........Enabled",
        "      Custom 09........Enabled",
        "      Custom 16........Enabled",
        "",
        "",
        "   ** FNC Button **",
        "",
        "        Primary:  Siren",
        "      Secondary:  Dtmf",
        "",
        "",
        "   ** Siren/Lights **",
        "",
        "      Funct  Siren       1 2 3 4 5 6 7 8 9  Cancel  Momentary",
        "      _______________________________________________________",
        "      Wail   Wail        *                  Yes      No",
        "      Yelp   Yelp          *                No       Yes",
        "      S/L 1  Manual          *              Yes      Yes",
        "      S/L 2  Hilo              *            No       No",
        "      S/L 3  Air Horn            *          No       No",
        "      S/L 4  Light only            *        No       No",
        "      S/L 5  Light only              *      No       No",
        "      S/L 6  Light only                *    No       No",
        "      S/L 7  Light only                  *  No       No",
        "      S/L 8  Light only  * * * * * * * * *  Yes      Yes",
        "",
        "",
        "   ** Emergency Signalling **",
        "",
        "      Revert to Home........Yes",
        "      Z40/Z49:",
        "         Emergency Tone 1...250   Hz",
        "                   Length...1200  Msecs",
        "         Emergency Tone 2...3000 ",
        "                   Length...10200 Msecs",
        "         Tone Delay.........40 ",
        "      Korvex:",
        "         Repeat Count........12 ",
        "         Delay Time..........5  Secs",
        "         Attack Delay........300   Msecs",
        "            Send On..........Unkey",
        "",
        "",
        "   ** DTMF, Korvex, Z40/Z49 Deviation **",
        "",
        "      Mic PTT Deviation Setting........11",
        "      VRS PTT Deviation Setting........16",
        "",
        "",
        "   ** Deluxe Keypad Definition **",
        "",
        "      Pwr                 WAI YLP RST",
        "",
        "      Fnc                 SL1 SL2 SL3",
        "",
        "      QV* KZ  VRS EQ* PA  DSB VLU VLD",
        "",
        "              Vol Chn CHU",
        "",
        "      CHD MOD HOM SCN ADD DEL TG  VLX",
        "",
        "",
        "",
        "   ** DTMF  Options **",
        "",
        "         Attack time..........120   Msecs",
        "         *, # Tone Length.....500   Msecs",
        "         0-9 Tone Length......60    Msecs",
        "",
    });
    EXPECT_EQ(system_unit().report(), expected);
}

// Every option stands the other way than in the system unit.
TEST(Report, OfAnEmptyScanUnitInTheOldFormat) {
    File file;
    file.bytes(0x4807, {2, 0, 3, 0, 0x48, 0x18, 0x88, 1, 3}).text(text_line(7), "never printed");
    // In the old format the lengths are single bytes in steps of 20 ms: 50, 150 and 25 print as
    // 1000, 3000 and 500. The 1, 2 and 3 at 0x4A66, where the other unit has its milliseconds,
    // must be ignored.
    file.bytes(0x48E2, {50}).bytes(0x48E6, {150, 25}).words(0x4A66, {1, 2, 3});
    // The basic keypad has its own 13 codes, which start right behind the 23 of the deluxe one.
    // Code 3 prints as SL1 on both.
    file.bytes(0x4903, {24, 28, 23, 6, 7, 8, 26, 9, 10, 18, 20, 27, 3}).bytes(0x4A40, {123});
    const auto report = file.report();

    // Modes, sets, tonegates and text keep their headings when they are empty, but Custom Options
    // disappears altogether, and so do the lines for Keypad Select and Squelch Level.
    EXPECT_THAT(report, HasSubstr(lines({
                            "   Software: 123        Date: ",
                            "",
                            "",
                            "   ** Modes **",
                            "",
                            "",
                            "   ** Frequency Sets **",
                            "",
                            "      (NONE)",
                            "",
                            "",
                            "   ** TONEGATES **",
                            "",
                            "          ID   Tx TG  Rx TG  Ste",
                            "          ______________________",
                            "",
                            "          (NONE)",
                            "",
                            "   ** Radio Text **",
                            "",
                            "      (NO TEXT DEFINED)",
                            "",
                            "",
                            "   ** Control Head Options **",
                            "",
                            "      Unit Type............Scan",
                            "      Alert Tone...........All",
                            "      Off Hook.............No Scan",
                            "      Backlight Disable....Off",
                            "      Backlight Save.......Yes",
                            "      Siren Auto Volume....Disabled",
                            "      Minimum Volume.......Off",
                            "      Display Timeout......3",
                            "      Delete Key...........Temp",
                            "      Wrap Ramps...........No",
                            "      Display Test Mode....Disabled",
                            "      Scan Hang Time.......On",
                            "      CCT..................1",
                            "      Horn Ring ...........Negative",
                            "",
                            "",
                            "   ** Radio Options **",
                            "",
                            "      Radio Download........Disabled",
                            "      Ignition A+ Required..Yes",
                            "      VRS Beep Interval..... 0",
                            "      VRS Forced Scan.......No",
                            "      Dual Control..........Yes",
                            "    Squelch Option..........Variable",
                            "      Speaker Posn..........Remember",
                            "",
                            "",
                            "   ** FNC Button **",
                            "",
                            "        Primary:  Disable",
                            "      Secondary:  Status",
                        })));
    // Zeros stand for defaults in several places: the deviations print as 6 and 10, the DTMF times
    // as 100, 200 and 100, and the attack delay as 50, where a 3 in the other unit gives 300.
    EXPECT_THAT(report, HasSubstr(lines({
                            "      Revert to Home........No",
                            "      Z40/Z49:",
                            "         Emergency Tone 1...0     Hz",
                            "                   Length...1000  Msecs",
                            "         Emergency Tone 2...0    ",
                            "                   Length...3000  Msecs",
                            "         Tone Delay.........500",
                            "      Korvex:",
                            "         Repeat Count........0  ",
                            "         Delay Time..........0  Secs",
                            "         Attack Delay........50    Msecs",
                            "            Send On..........Key",
                            "",
                            "",
                            "   ** DTMF, Korvex, Z40/Z49 Deviation **",
                            "",
                            "      Mic PTT Deviation Setting........6 ",
                            "      VRS PTT Deviation Setting........10",
                            "",
                            "",
                            "   ** Basic Keypad Definition **",
                            "",
                            "      Pwr                 ADD     SPR",
                            "",
                            "      Fnc                 SCN",
                            "",
                            "              SL4 SL5     SL6     SQL",
                            "",
                            "              Vol Chn",
                            "",
                            "      SL7 SL8 VLD CHD     TG      SL1",
                            "",
                            "",
                            "",
                            "   ** DTMF  Options **",
                            "",
                            "         Attack time..........100   Msecs",
                            "         *, # Tone Length.....200   Msecs",
                            "         0-9 Tone Length......100   Msecs",
                        })));
}

// A case overwrites one byte of a fresh system unit and names one line that must result. The
// selector 0xFF holds the unknown choice 3 four times; those columns go blank, and the P1 number
// 12 goes with its selector. An unknown siren takes its padding along, so the rest of that row
// moves left.
TEST(Report, ShowsTheRarerValuesAndLeavesUnknownOnesBlank) {
    struct Case {
        std::size_t offset;
        int value;
        const char* line;
    };
    const Case cases[] = {
        {mode(2) + 0x17, 0x8A,
         "3           EMPTY    Korvex Fixed  12 Selchn      5 Swtch      Yes     0"},
        {mode(2) + 0x17, 0x01,
         "3           EMPTY    Z40Z49 Fixed  12 Fixed       5 Hksw       Yes      "},
        {mode(2) + 0x17, 0xFF,
         "3           EMPTY                                 5            Yes      "},
        {text_line(6), 'X', "      X"},
        {0x4807, 0, "      Alert Tone...........None"},
        {0x4807, 3, "      Alert Tone..........."},
        {0x480E, 0, "      CCT..................1"},  // the zeros of an older file
        {0x4A6C, 0, "     Squelch Level..........7  "},
        {0x4809, 4, "      Secondary:  "},
        {0x480C, 0x02, "      Keypad Select........Disabled"},
        {0x48B8, 6, "      Wail   *                  Yes      No"},
        {0x4A64, 7, "            Send On..........Both"},
        {0x4A5D, 0x10, "         Attack time..........16504 Msecs"},  // 20 * 4102, in 16 bits
    };
    for (const auto& [offset, value, line] : cases) {
        // The empty string in front puts a line end before the expected line, so the match covers
        // the line from its first column to its end.
        EXPECT_THAT(system_unit().bytes(offset, {value}).report(), HasSubstr(lines({"", line})));
    }
}

// Beside an Rx that is flagged digital, as clearing both texts leaves it, the radio has STE on
// whatever the entry's own flag says; the report says what the radio gets, as the screen does.
TEST(Report, PrintsTheSteThatTheRadioGetsBesideARxFlaggedDigital) {
    // Sets the Rx of the first tonegate to 0 and its flags to 0x02, digital without the Ste bit.
    // The nine blanks are the empty Rx column of five with a gap of two on either side.
    const auto report = system_unit().words(0x4816, {0, 0x02}).report();
    EXPECT_THAT(report, HasSubstr("      1   PD1  114.8" + std::string(9, ' ') + "Yes"));
}

// The modes, channels and tonegates that the editor shows and the radio gets.
TEST(Report, PrintsTheCountsThatTheEditorWorksOut) {
    for (const auto& [what, file, as_the_editor_has_it, _] :
         support::files_that_contradict_themselves()) {
        // Both sides go through print_report, so this shows that a record and its corrected form
        // print alike, not that the text itself is right.
        EXPECT_EQ(print_report(file, "CAR.740"), print_report(as_the_editor_has_it, "CAR.740"))
            << what;
    }
}

// A radio may hold entries without a tone behind the last one with a tone, such as "OFF" with STE.
TEST(Report, PrintsEveryTonegateThatTheCountHolds) {
    File file;
    // Only the first entry has a tone and the second is empty, yet the count of 3 must bring out
    // the third. The blank line and the next heading in the expected text show that the list ends
    // there.
    file.bytes(0x4806, {3})
        .words(0x4810 + 4, {1148})
        .text(0x4810 + 24, "OFF")
        .bytes(0x4810 + 32, {1});
    EXPECT_THAT(file.report(),
                HasSubstr(lines({"      3   OFF                Yes", "", "   ** Radio Text **"})));
}

TEST(Report, ShowsAControlByteOfAnyTextAsAQuestionMark) {
    auto file = system_unit();
    // The texts cover names of modes, sets, channels and tonegates, a text line, the date and the
    // path. Bytes from 0x80 up are kept, as 0x8E and 0x9B show; below that, control bytes and 0x7F
    // become question marks.
    file.text(mode(0), "\x1B[7mINV\a").text(mode(1) + 0x0D, "CO\tNTY").text(channel(1), "F\r");
    file.text(0x481C, "\x7F").text(text_line(0), "Car\n54 \x8E").text(0x4A41, "\x1B[2J");
    auto report = file.report("CAR\x9B\x1B.740");
    for (const auto shown :
         {"?[7mINV?", "CO?NTY", "F? ", "      2   ?  ", "Car?54 \x8E", "?[2J", "CAR\x9B?.740"}) {
        EXPECT_THAT(report, HasSubstr(shown));
    }
    // The report's own line ends go first, so any control byte still found came from a text.
    std::erase(report, '\n');
    std::erase(report, '\r');
    // The test for c >= 0 leaves out the bytes from 0x80 up, which are negative where char is
    // signed.
    EXPECT_EQ(std::ranges::count_if(report, [](char c) { return (c >= 0 && c < ' ') || c == 127; }),
              0);
}

// Each option bit on its own, so that no line can print the bit of another. The bits that reshape
// a section, unit type, fixed squelch and lengths in ms, are in the tests above.
TEST(Report, EachOptionBitChangesItsOwnLineAndNoOther) {
    struct Case {
        std::size_t offset;
        int bit;
        const char* line;  // nothing for a bit that the report does not show
    };
    constexpr std::size_t FLAGS1 = 0x480B;
    constexpr std::size_t FLAGS2 = 0x480C;
    constexpr std::size_t FLAGS3 = 0x480D;
    const Case cases[] = {
        {FLAGS1, 0x01, nullptr},
        {FLAGS1, 0x02, "      Revert to Home........No"},
        {FLAGS1, 0x04, "      Radio Download........Disabled"},
        {FLAGS1, 0x08, "      Dual Control..........Yes"},
        {FLAGS1, 0x10, "      Minimum Volume.......Off"},
        {FLAGS1, 0x20, nullptr},  // large mode present
        {FLAGS1, 0x40, "      Backlight Save.......Yes"},
        {FLAGS1, 0x80, "      Backlight Disable....Off"},
        {FLAGS2, 0x01, "      Keypad Select........Disabled"},
        {FLAGS2, 0x04, "      Wrap Ramps...........No"},
        {FLAGS2, 0x08, "      Delete Key...........Temp"},
        {FLAGS2, 0x10, "      Scan Hang Time.......On"},
        {FLAGS2, 0x20, "      Off Hook.............No Scan"},
        {FLAGS2, 0x40, nullptr},  // held for the radio
        {FLAGS2, 0x80, "      Display Test Mode....Disabled"},
        {FLAGS3, 0x01, "      VRS Forced Scan.......No"},
        {FLAGS3, 0x02, nullptr},
        {FLAGS3, 0x04, nullptr},  // size exceeded
        {FLAGS3, 0x08, "      Ignition A+ Required..Yes"},
        {FLAGS3, 0x10, "      Horn Ring ...........Negative"},
        {FLAGS3, 0x80, "      Speaker Posn..........Remember"},
        {0x4A6D, 0x01, "      Siren Auto Volume....Disabled"},
    };
    const auto before = lines_of(system_unit().report());
    for (const auto& [offset, bit, line] : cases) {
        // Starts from a fresh unit, so the changes do not add up from one case to the next.
        const auto after = lines_of(system_unit().flip(offset, bit).report());
        // Lines are compared by position, so one line more or less would make all the later ones
        // look changed; the test stops here instead.
        ASSERT_EQ(after.size(), before.size()) << offset << " " << bit;
        std::vector<std::string> changed;
        for (std::size_t n = 0; n < after.size(); ++n) {
            if (after[n] != before[n]) changed.push_back(after[n]);
        }
        // Demands exactly the one line, or none for a null pointer, so a bit that also touched
        // another line fails here.
        EXPECT_EQ(changed, line ? std::vector<std::string>{line} : std::vector<std::string>{})
            << offset << " " << bit;
    }
}

}  // namespace
}  // namespace printer
