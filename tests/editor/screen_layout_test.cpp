// Every screen and dialog of the suite as the technician sees it on the 80x25 display: each label,
// field and soft key at its row and column. A position is the window's top left corner plus the
// place inside the window, worked out by hand. A field shows the value that the files below give
// it, and the field under the cursor shows its prompt on the window's second-last row, column 3.
// Of a list or a table whose rows are alike, the first and the last row are filled and looked at.
//
// "<F2><F1>" opens CAR, the first name of the list, in the personality editor.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "editor/editor_program.h"
#include "reader/reader_program.h"
#include "services/startup_notice.h"
#include "support/keystrokes.h"
#include "support/memory_terminal.h"
#include "support/samples.h"
#include "support/sandbox.h"
#include "support/test_radio.h"
#include "text/strings.h"
#include "ui/keys.h"
#include "writer/writer_program.h"

namespace {

using namespace model;
using namespace support;
using namespace ui;

// One expected text. Row and column count from zero, so (0, 0) is the top left cell and row 24 the
// bottom line. The entries are written positionally and unpacked by a structured binding in
// unseen(), so the order of the three members matters in both places.
struct Seen {
    int row;
    int col;
    // Compared character by character over its own length and no further. Trailing blanks
    // therefore carry meaning: "No " also proves that the third letter of a former "Yes" is gone,
    // and a text of blanks alone proves that something is hidden. The view owns nothing, so it
    // must point at text that outlives the table, as a literal does.
    std::string_view text;
};

using SoftKeyLabels = std::vector<std::pair<int, std::string_view>>;

// One display to look for and the way to reach it. The entries use designated initializers, which
// must follow the order of these members, so a new member has to be placed with care.
struct Screen {
    std::string_view name;
    // The first element is the bare program name, which run() turns into a full path. It must be
    // one of the three names that run() knows; with another one no program starts and the test
    // stops with "nothing was shown". The remaining elements are handed over unchanged.
    platform::Arguments command;  // the program and its arguments
    // The script is played from a fresh start of the program, so it names the whole way to the
    // screen and not just the last step. An empty script means the displays painted before the
    // first key is asked for.
    std::string_view keys;        // from the program's start
    // These must stand on one and the same display; texts seen on two successive paints do not add
    // up. The list may be empty when the soft keys alone tell the screen apart, as with the
    // editor's second row of keys.
    std::vector<Seen> texts;
    // Left out, the soft-key row is not looked at, as for the message boxes and the start-up
    // notice. Given, it is a claim about ten keys: a label that appears under a key missing from
    // the list is reported too.
    std::optional<SoftKeyLabels> soft_keys{};  // keys not named show six blanks
};

// A label is written six characters wide, blanks included, because that is the width of its cell.
// A shorter one would leave the rest of the cell unchecked, and a shifted one is a different
// label: " Yes  " here does not match the "  Yes " of the dialog that programs from a file. The
// shared lists are defined ahead of SCREENS, which copies them while it is being initialized.
const SoftKeyLabels DIALOG_KEYS{{F1, " Yes  "}, {F2, "  No  "}, {F9, " Help "}, {F10, " Back "}};
// Also states that F1 to F8 are blank, so a label left over from the options window with its ten
// keys would be reported.
const SoftKeyLabels HELP_AND_BACK{{F9, " Help "}, {F10, " Back "}};
// Shared by the three Setup entries: F3 and F4 change the keypad and the band splits, while the
// bar is expected to stay as it is. F5 to F8 must be blank.
const SoftKeyLabels SETUP_KEYS{{F1, "Switch"}, {F2, " Freq "}, {F3, "Keypad"},
                               {F4, "Range "}, {F9, " Help "}, {F10, " Back "}};

// F4 switches between the two views of the personality editor, and is named after the other.
SoftKeyLabels mode_keys(std::string_view other_view) {
    // The argument fills a whole six-character cell, so the callers pad it: "Signal" in the scan
    // view, " Scan " in the signal view. Only the view is stored, which is why it has to refer to
    // lasting text such as a literal. F6 is not named and must therefore be blank.
    return {{F1, "Detail"}, {F2, "Insert"}, {F3, "Remove"}, {F4, other_view}, {F5, "Progrm"},
            {F7, "Option"}, {F8, " More "}, {F9, " Help "}, {F10, " Back "}};
}

// The entries run in this order against the same files, each with its own program start and
// terminal. The values expected here come from car(), city(), the helpers that these start from,
// and the keys typed, so a change there needs a matching change here. Typed letters are expected
// in capitals: "new" shows as NEW and "copy" as COPY. When adding an entry, choose a script that
// leaves the files as they are, because later entries read them again.
const std::vector<Screen> SCREENS{
    {.name = "start-up notice",
     .command = {"Q740"},
     .keys = "",
     .texts =
         {
             // The three words are this suite's own.
             {10, 30, "Q-740 Suite, 2026"},
             {12, 38, "from"},
             {14, 21, services::MAKER_LINE},
         }},
    {.name = "main list, with the screen header and the soft-key bar",
     .command = {"Q740"},
     .keys = "",
     .texts =
         {
             {0, 2, services::MAKER_LINE},
             {2, 22, "Q-740 Control Unit Programming (4.0)"},
             {2, 5, "Directory"},
             {2, 71, "L0-A"},
             {6, 25, "Current Personalities -"},
             {6, 49, "740"},
             {7, 25, "C:\\"},
             {9, 3, "CAR"},
             {9, 14, "UNIT02"},
             {9, 25, "UNIT03"},
             {9, 36, "UNIT04"},
             {9, 47, "UNIT05"},
             {9, 58, "UNIT06"},
             {9, 69, "UNIT07"},
             {10, 3, "UNIT08"},
             {18, 3, "UNIT64"},
             {18, 14, "UNIT65"},
             {18, 25, "UNIT66"},
             {18, 36, "UNIT67"},
             {18, 47, "UNIT68"},
             {18, 58, "UNIT69"},
             {18, 69, "UNIT70"},
             {20, 3, "Use the cursor keys to select personality."},
             {22, 1, "  F1  "},
             {22, 9, "  F2  "},
             {22, 17, "  F3  "},
             {22, 25, "  F4  "},
             {22, 33, "  F5  "},
             {22, 41, "  F6  "},
             {22, 49, "  F7  "},
             {22, 57, "  F8  "},
             {22, 65, "  F9  "},
             {22, 73, "  F10 "},
             {24, 15, "Press F9 for field help, Shift F9 for window help"},
         },
     .soft_keys = SoftKeyLabels{{F1, "Setup "},
                                {F2, "Change"},
                                {F3, "Utilty"},
                                {F4, " New  "},
                                {F5, "Progrm"},
                                {F6, " Read "},
                                {F9, " Help "},
                                {F10, " Exit "}}},
    {.name = "Utility menu",
     .command = {"Q740"},
     .keys = "<F3>",
     .texts =
         {
             {2, 5, "Utility"},
             {2, 71, "L1-C"},
         },
     .soft_keys = SoftKeyLabels{{F1, " Port "},
                                {F3, " Dir  "},
                                {F5, "Delete"},
                                {F6, "Print "},
                                {F7, " Ext  "},
                                {F9, " Help "},
                                {F10, " Back "}}},
    {.name = "COM port dialog",
     .command = {"Q740"},
     .keys = "<F3><F1>",
     .texts =
         {
             {2, 5, "Port"},
             {2, 71, "L1-D"},
             {10, 28, "Communications Port Setup"},
             {12, 34, "COMM Port"},
             {12, 45, "1"},
             {14, 26, "Are you sure?  Yes - Press F1"},
             {15, 42, "No - Press F2"},
             {17, 23, "Enter the COMM Port ID"},
         },
     .soft_keys = DIALOG_KEYS},
    {.name = "directory dialog",
     .command = {"Q740"},
     .keys = "<F3><F3>",
     .texts =
         {
             {2, 5, "Change Dir"},
             {2, 71, "L1-E"},
             {10, 32, "Change Directory"},
             {12, 23, "C:\\"},
             {14, 25, "Are you sure?  Yes - Press F1"},
             {15, 40, "No  - Press F2"},
             {17, 23, "Enter desired directory"},
         },
     .soft_keys = DIALOG_KEYS},
    {.name = "extension dialog",
     .command = {"Q740"},
     .keys = "<F3><F7>",
     .texts =
         {
             {2, 5, "Extension"},
             {2, 71, "L1-H"},
             {10, 32, "Change Extension"},
             {12, 24, "Enter file name extension -"},
             {12, 54, "740"},
             {14, 24, "Are you sure?  Yes - Press F1"},
             {15, 39, "No  - Press F2"},
             {17, 23, "Enter desired extension"},
         },
     .soft_keys = DIALOG_KEYS},
    {.name = "delete dialog",
     .command = {"Q740"},
     .keys = "<F3><F5>",
     .texts =
         {
             {2, 5, "Delete"},
             {2, 71, "L1-F"},
             {10, 33, "Delete File"},
             {12, 25, "Delete the file"},
             {12, 43, "CAR"},
             {14, 23, "Are you sure?   Yes - Press F1"},
             {15, 39, "No  - Press F2"},
         },
     .soft_keys = DIALOG_KEYS},
    {.name = "print dialog, to a printer",
     .command = {"Q740"},
     .keys = "<F3><F6>",
     .texts =
         {
             {2, 5, "Print"},
             {2, 71, "L2-F"},
             {6, 32, "Print Personality"},
             {8, 24, "Personality:"},
             {8, 38, "CAR"},
             {9, 26, "Output to:"},
             {9, 38, "Printer"},
             {13, 25, "Printer No:"},
             {13, 38, "1"},
             {14, 31, "1 - LPT1     3 - COM1"},
             {15, 31, "2 - LPT2     4 - COM2"},
             {17, 24, "Are you sure?  Yes - Press F1"},
             {18, 40, "No - Press F2"},
             {20, 23, "Press TAB to toggle, F9 for help"},
         },
     .soft_keys = DIALOG_KEYS},
    {.name = "print dialog, to a file",
     .command = {"Q740"},
     .keys = "<F3><F6><Tab><Tab>",
     .texts =
         {
             {9, 38, "File"},
             {11, 23, "C:\\CAR.LST"},
             {13, 25, "           "},  // the printer's number is hidden, with its labels
             {13, 38, " "},
             {14, 31, "                     "},
             {15, 31, "                     "},
         },
     .soft_keys = DIALOG_KEYS},
    {.name = "program from a file",
     .command = {"Q740"},
     .keys = "<F5>",
     .texts =
         {
             {2, 5, "Directory"},
             {2, 71, "L1-E"},
             {8, 32, "Program Radio"},
             {10, 24, "Selected Filename:"},
             {10, 44, "CAR"},
             {12, 24, "Are you sure?  Yes - Press F1"},
             {13, 39, "No  - Press F2"},
             {15, 22, "Please be sure the radio is connected"},
             {16, 22, "to"},
             {16, 25, "COM"},
             {16, 28, "1"},
             {16, 30, "and that the radio is turned"},
             {17, 22, "on before pressing F1 'Yes'."},
         },
     .soft_keys = SoftKeyLabels{{F1, "  Yes "}, {F2, "  No  "}, {F9, " Help "}, {F10, " Back "}}},
    {.name = "read a radio",
     .command = {"Q740"},
     .keys = "<F6>new",
     .texts =
         {
             {2, 5, "Directory"},
             {2, 71, "L1-F"},
             {8, 30, "Read Radio into File"},
             {10, 28, "Enter Filename:"},
             {10, 45, "NEW"},
             {12, 26, "Are you sure?  Yes - Press F1"},
             {13, 41, "No  - Press F2"},
             {15, 22, "Please be sure the radio is connected"},
             {16, 22, "to"},
             {16, 25, "COM"},
             {16, 28, "1"},
             {16, 30, "and that the radio is turned"},
             {17, 22, "on before pressing F1 'Yes'."},
         },
     .soft_keys = DIALOG_KEYS},
    {.name = "Setup, with the Scan keypad and the VORTN band splits",
     .command = {"Q740"},
     .keys = "<F1>",
     .texts =
         {
             {2, 5, "Setup"},
             {2, 71, "L1-A"},
             {6, 8, "Scan Keypad Definition"},
             {9, 4, "Pwr"},
             {9, 24, "ADD"},
             {9, 32, "SPR"},
             {11, 4, "Fnc"},
             {11, 24, "SCN"},
             {13, 12, "VLU"},
             {13, 16, "CHU"},
             {13, 24, "DEL"},
             {13, 32, "SQL"},
             {15, 12, "Vol Chn"},
             {17, 4, "HOM"},
             {17, 8, "MOD"},
             {17, 12, "VLD"},
             {17, 16, "CHD"},
             {17, 24, "TG "},
             {17, 32, "SL1"},
             {20, 3, "Press TAB to toggle, F9 for help."},
             {6, 50, "Frequency Ranges"},
             {7, 54, "VORTN"},
             {10, 43, "LB"},
             {10, 49, " 29 -  42"},
             {10, 61, " 35 -  50"},
             {11, 43, "HB"},
             {11, 49, "136 - 153"},
             {11, 61, "150 - 174"},
             {13, 43, "UHF"},
             {13, 49, "403 - 423"},
             {13, 61, "410 - 430"},
             {14, 49, "420 - 440"},
             {14, 61, "440 - 460"},
             {15, 49, "450 - 470"},
             {15, 61, "470 - 488"},
             {16, 49, "482 - 500"},
             {16, 61, "494 - 512"},
             {18, 43, "800"},
             {18, 49, "806 - 870"},
         },
     .soft_keys = SETUP_KEYS},
    {.name = "Setup, with the System keypad and the MIRAL S band splits",
     .command = {"Q740"},
     .keys = "<F1><F3><F4>",
     .texts =
         {
             {6, 7, "System Keypad Definition"},
             {9, 4, "Pwr"},
             {9, 24, "YLP"},
             {9, 28, "RST"},
             {9, 32, "WAI"},
             {11, 4, "Fnc"},
             {11, 24, "SL1"},
             {11, 28, "SL2"},
             {11, 32, "SL3"},
             {13, 4, "MOD"},
             {13, 8, "TG "},
             {13, 12, "VLU"},
             {13, 16, "CHU"},
             {13, 20, "ADD"},
             {13, 24, "SL4"},
             {13, 28, "SL5"},
             {13, 32, "SL6"},
             {15, 12, "Vol Chn"},
             {15, 20, "SCN"},
             {17, 4, "HOM"},
             {17, 8, "SQL"},
             {17, 12, "VLD"},
             {17, 16, "CHD"},
             {17, 20, "DEL"},
             {17, 24, "SPR"},
             {17, 28, "SL7"},
             {17, 32, "SL8"},
             {20, 3, "Press TAB to toggle, F9 for help."},
             {6, 50, "Frequency Ranges"},
             {7, 54, "MIRAL S"},
             {10, 49, "LB  -"},
             {10, 57, "29.7  -  36"},
             {11, 57, "  36  -  42"},
             {12, 57, "  42  -  50"},
             {13, 49, "HB  -"},
             {13, 57, "136   - 153"},
             {14, 57, "150.8 - 174"},
             {15, 49, "UHF -"},
             {15, 57, "403   - 423"},
             {16, 57, "450   - 470"},
             {17, 57, "470   - 494"},
             {18, 57, "494   - 512"},
         },
     .soft_keys = SETUP_KEYS},
    {.name = "Setup, with the MIRAL VK band splits",
     .command = {"Q740"},
     .keys = "<F1><F4><F4>",
     .texts =
         {
             {6, 50, "Frequency Ranges"},
             {7, 54, "MIRAL Vk"},
             {10, 49, "HB  -"},
             {10, 57, "136   - 153"},
             {11, 57, "150   - 174"},
             {13, 49, "UHF -"},
             {13, 57, "403   - 423"},
             {14, 57, "410   - 430"},
             {15, 57, "420   - 440"},
             {16, 57, "440   - 460"},
             {17, 57, "450   - 470"},
         },
     .soft_keys = SETUP_KEYS},
    {.name = "load dialog",
     .command = {"Q740"},
     .keys = "<F2>",
     .texts =
         {
             {2, 5, "Edit"},
             {2, 71, "L1-B"},
             {11, 32, "Change/edit file"},
             {13, 27, "File to be edited:"},
             {13, 46, "CAR"},
             {15, 26, "Are you sure?  Yes - Press F1"},
             {16, 41, "No  - Press F2"},
         },
     .soft_keys = DIALOG_KEYS},
    {.name = "personality editor, scan view",
     .command = {"Q740"},
     .keys = "<F2><F1>",
     .texts =
         {
             {2, 5, "Edit"},
             {2, 71, "L1-B"},
             {6, 26, "Control Unit Personality"},
             {7, 28, "150 - 174"},
             {7, 44, "Mhz"},
             {9, 2, "Mode Name"},
             {9, 17, "Freq Set"},
             {9, 28, "Signal"},
             {9, 37, "P1-Prog"},
             {9, 47, "P1   P2-Prog"},
             {9, 62, "P2"},
             {9, 67, "    "},  // W/TG is never shown
             {10, 3, "1"},
             {10, 7, "PATROL"},
             {10, 17, "SET1"},
             {10, 28, "Korvex"},
             {10, 37, "Fixed"},
             {10, 47, "1"},
             {10, 52, "Fixed"},
             {10, 62, "2"},
             {10, 67, "   "},
             {17, 3, "8"},
             {17, 7, "RURAL"},
             {17, 17, "SET8"},
             {17, 28, "Z40Z49"},
             {17, 37, "Fixed"},
             {17, 47, "2"},
             {17, 52, "Fixed"},
             {17, 62, "1"},
             {17, 67, "   "},
             {20, 3, "Enter mode name for display on the control unit."},
             {20, 61, "Bytes Free:"},
             {20, 73, "7303"},
         },
     .soft_keys = mode_keys("Signal")},
    {.name = "personality editor, signal view",
     .command = {"Q740"},
     .keys = "<F2><F1><F4>",
     .texts =
         {
             {6, 26, "Control Unit Personality"},
             {7, 28, "150 - 174"},
             {7, 44, "Mhz"},
             {9, 2, "Mode Name"},
             {9, 17, "Freq Set"},
             {9, 28, "Signal"},
             {9, 37, "Home"},
             {9, 43, "Initate"},
             {9, 52, "Pttopt"},
             {9, 60, "Emerg  Korvex"},
             {10, 3, "1"},
             {10, 7, "PATROL"},
             {10, 17, "SET1"},
             {10, 28, "Korvex"},
             {10, 38, "2"},
             {10, 43, "PTT"},
             {10, 53, "ALL "},
             {10, 60, "Yes"},
             {10, 67, "123"},
             {17, 3, "8"},
             {17, 7, "RURAL"},
             {17, 17, "SET8"},
             {17, 28, "Z40Z49"},
             {17, 38, "1"},
             {17, 43, "PTT"},
             {17, 53, "HKSW"},
             {17, 60, "No "},
             {17, 67, "     "},  // a Korvex id only with Korvex signalling
             {20, 3, "Enter mode name for display on the control unit."},
             {20, 61, "Bytes Free:"},
             {20, 73, "7303"},
         },
     .soft_keys = mode_keys(" Scan ")},
    {.name = "personality editor, more keys",
     .command = {"Q740"},
     .keys = "<F2><F1><F8>",
     .texts = {},
     .soft_keys =
         SoftKeyLabels{
             {F2, " Freq "}, {F4, " Text "}, {F8, " More "}, {F9, " Help "}, {F10, " Back "}}},
    {.name = "Text Window",
     .command = {"Q740"},
     .keys = "<F2><F1><F8><F4>",
     .texts =
         {
             {6, 34, "Text Window"},
             {8, 27, "Software Version:"},
             {8, 45, "42"},
             {9, 28, "Last Programmed:"},
             {9, 45, "07/04/93"},
             {11, 22, "FIRST LINE"},
             {18, 22, "Last line"},
             {20, 23, "These fields are user defined."},
         },
     .soft_keys = HELP_AND_BACK},
    {.name = "save a personality",
     .command = {"Q740"},
     .keys = "<F2><F1><F10>",
     .texts =
         {
             {2, 5, "Edit"},
             {2, 71, "L1-B"},
             {8, 30, "  Save Personality"},
             {11, 19, "C:\\"},
             {13, 31, "File Name:"},
             {13, 43, "CAR"},
             {15, 29, "Exit with save:  Press F1"},
             {16, 26, "Exit without save:  Press F2"},
             {17, 36, "No Exit:  Press F10"},
             {19, 18, "Enter the name of the file"},
         },
     .soft_keys = DIALOG_KEYS},
    {.name = "program from the editor",
     .command = {"Q740"},
     .keys = "<F2><F1><F5>",
     .texts =
         {
             {8, 32, "Program Radio"},
             {11, 24, "Are you sure?  Yes - Press F1"},
             {11, 53, " "},  // where the cursor rests
             {12, 39, "No  - Press F2"},
             {14, 22, "Please be sure the radio is connected"},
             {15, 22, "to"},
             {15, 25, "COM"},
             {15, 28, "1"},
             {15, 30, "and that the radio is turned"},
             {16, 22, "on before pressing F1 'Yes'."},
         },
     .soft_keys = DIALOG_KEYS},
    {.name = "frequency-set directory",
     .command = {"Q740"},
     .keys = "<F2><F1><F8><F2>",
     .texts =
         {
             {2, 5, "Frequency"},
             {2, 71, "L1-B"},
             {6, 25, "Currently Defined Frequency Sets"},
             {7, 27, "C:\\QV\\POOL"},
             {9, 3, "CITY"},
             {9, 14, "ZONE02"},
             {9, 25, "ZONE03"},
             {9, 36, "ZONE04"},
             {9, 47, "ZONE05"},
             {9, 58, "ZONE06"},
             {9, 69, "ZONE07"},
             {10, 3, "ZONE08"},
             {17, 3, "ZONE57"},
             {17, 14, "ZONE58"},
             {17, 25, "ZONE59"},
             {17, 36, "ZONE60"},
             {17, 47, "ZONE61"},
             {17, 58, "ZONE62"},
             {17, 69, "ZONE63"},
             {20, 3, "Use the cursor keys to select personality."},
         },
     .soft_keys =
         SoftKeyLabels{
             {F2, "Change"}, {F4, " New  "}, {F5, "Delete"}, {F9, " Help "}, {F10, " Back "}}},
    {.name = "frequency-set editor",
     .command = {"Q740"},
     .keys = "<F2><F1><F8><F2><F2><F1>",
     .texts =
         {
             {2, 5, "Edit"},
             {2, 71, "L1-B"},
             {6, 27, "Frequency Set Definition"},
             {7, 30, "150 - 174"},
             {7, 43, "Mhz"},
             {8, 67, "Z40/Z49"},
             {9, 2, "Chn Name"},
             {9, 15, "Tx Freq"},
             {9, 24, "Rx Freq"},
             {9, 33, "Tx TG"},
             {9, 39, "Rx TG"},
             {9, 45, "Ste CCT Scn"},
             {9, 57, "TGO"},
             {9, 61, "Q*"},
             {9, 65, "Tone1"},
             {9, 72, "Tone2"},
             {10, 3, "1"},
             {10, 6, "CH1"},
             {10, 15, "155.0000"},
             {10, 24, "156.0000"},
             {10, 33, "100.0"},
             {10, 39, "103.5"},
             {10, 45, "On "},
             {10, 49, "Off"},
             {10, 53, "Yes"},
             {10, 57, "No "},
             {10, 61, "Yes"},
             {10, 65, "1000"},
             {10, 72, "2000"},
             {17, 3, "8"},
             {17, 6, "CH8"},
             {17, 15, "155.1750"},
             {17, 24, "155.1875"},
             {17, 33, "023"},
             {17, 39, "754"},
             {17, 45, "On "},
             {17, 49, "On "},
             {17, 53, "No "},
             {17, 57, "Yes"},
             {17, 61, "No "},
             {17, 65, "2500"},
             {17, 72, "3000"},
             {20, 3, "Enter the displayable name for this channel."},
         },
     .soft_keys =
         SoftKeyLabels{
             {F2, "Insert"}, {F3, "Remove"}, {F5, "Store "}, {F9, " Help "}, {F10, " Back "}}},
    {.name = "a new frequency set",
     .command = {"Q740"},
     .keys = "<F2><F1><F8><F2><F4>",
     .texts =
         {
             {2, 5, "New "},
             {2, 71, "L1-B"},
             {6, 27, "Frequency Set Definition"},
             {7, 30, "150 - 174"},
             {10, 3, "1"},
             {10, 6, "        "},
         },
     .soft_keys =
         SoftKeyLabels{
             {F2, "Insert"}, {F3, "Remove"}, {F5, "Store "}, {F9, " Help "}, {F10, " Back "}}},
    {.name = "save a frequency set",
     .command = {"Q740"},
     .keys = "<F2><F1><F8><F2><F2><F1><F10>",
     .texts =
         {
             {9, 29, " Save Frequency Set"},
             {11, 33, "Name:"},
             {11, 40, "CITY"},
             {13, 29, "Exit with save:  Press F1"},
             {14, 26, "Exit without save:  Press F2"},
             {15, 36, "No Exit:  Press F10"},
             {17, 23, "Enter file name"},
         },
     .soft_keys = DIALOG_KEYS},
    {.name = "store a frequency set",
     .command = {"Q740"},
     .keys = "<F2><F1><F8><F2><F2><F1><F5>copy",
     .texts =
         {
             {9, 29, " Store Frequency Set"},
             {11, 33, "Name:"},
             {11, 40, "COPY"},
             {13, 28, "Return with save:  Press F1"},
             {14, 25, "Return without save:  Press F2"},
             {17, 23, "Enter file name"},
         },
     .soft_keys = DIALOG_KEYS},
    {.name = "Control Unit Options",
     .command = {"Q740"},
     .keys = "<F2><F1><F7>",
     .texts =
         {
             {6, 28, "Control Unit Options"},
             {8, 7, "Unit Type:"},
             {8, 18, "System"},
             {8, 31, "Keypad Sel:"},
             {8, 43, "Ena"},
             {8, 57, "Alert Tone:"},
             {8, 69, "Ramp"},
             {10, 8, "Off Hook:"},
             {10, 18, "Scan "},
             {10, 31, "B-lite Dis:"},
             {10, 43, "Off"},
             {10, 57, "B-Lite Sav:"},
             {10, 69, "Yes"},
             {12, 2, "Siren Auto Vol:"},
             {12, 18, "Enabled "},
             {12, 31, "Min Volume:"},
             {12, 43, "Off"},
             {12, 57, "DS Timeout:"},
             {12, 69, "3"},
             {14, 7, "Delete Ky:"},
             {14, 18, "Temp "},
             {14, 31, "Wrap Ramps:"},
             {14, 43, "No "},
             {14, 57, "DS Test Md:"},
             {14, 69, "Dis"},
             {16, 7, "Scan Hang:"},
             {16, 18, "On "},
             {16, 38, "CCT:"},
             {16, 43, "2"},
             {16, 58, "Horn Ring:"},
             {16, 69, "Neg"},
             {18, 5, "Squelch Opt:"},
             {18, 18, "Fixed"},
             {18, 28, "Squelch Level:"},
             {18, 43, "9"},
             {18, 51, "Speaker Position:"},
             {18, 69, "Remember"},
             {20, 3, "Press TAB to toggle, F9 for help"},
         },
     .soft_keys = SoftKeyLabels{{F1, "Siren "},
                                {F2, "  TG  "},
                                {F3, " Fnc  "},
                                {F4, "Signal"},
                                {F5, "Radio "},
                                {F6, " Key  "},
                                {F7, " DTMF "},
                                {F8, " Dev  "},
                                {F9, " Help "},
                                {F10, " Back "}}},
    {.name = "Custom Options",
     .command = {"Q740"},
     .keys = "<F2><F1><F7><Shift-F7>",
     .texts =
         {
             {6, 33, "Custom Options"},
             {9, 13, "Opt 1:"},
             {9, 21, "No "},
             {9, 27, "Opt 2:"},
             {9, 35, "No "},
             {9, 41, "Opt 3:"},
             {9, 49, "No "},
             {9, 55, "Opt 4:"},
             {9, 63, "No "},
             {11, 13, "Opt 5:"},
             {11, 21, "No "},
             {11, 27, "Opt 6:"},
             {11, 35, "No "},
             {11, 41, "Opt 7:"},
             {11, 49, "No "},
             {11, 55, "Opt 8:"},
             {11, 63, "No "},
             {13, 13, "Opt 9:"},
             {13, 21, "Yes"},
             {13, 27, "Opt 10:"},
             {13, 35, "No "},
             {13, 41, "Opt 11:"},
             {13, 49, "Yes"},
             {13, 55, "Opt 12:"},
             {13, 63, "No "},
             {15, 13, "Opt 13:"},
             {15, 21, "No "},
             {15, 27, "Opt 14:"},
             {15, 35, "No "},
             {15, 41, "Opt 15:"},
             {15, 49, "No "},
             {15, 55, "Opt 16:"},
             {15, 63, "Yes"},
             {20, 13, "Press TAB to toggle, F9 for help"},
         },
     .soft_keys = HELP_AND_BACK},
    {.name = "Siren/Lights",
     .command = {"Q740"},
     .keys = "<F2><F1><F7><F1>",
     .texts =
         {
             {6, 32, "Siren/Lights"},
             {8, 22, "Funct  Srn  1 2 3 4 5 6 7 8 9  Can Mom"},
             {9, 22, "Wail"},
             {10, 22, "Yelp"},
             {11, 22, "S/L 1"},
             {12, 22, "S/L 2"},
             {13, 22, "S/L 3"},
             {14, 22, "S/L 4"},
             {15, 22, "S/L 5"},
             {16, 22, "S/L 6"},
             {17, 22, "S/L 7"},
             {18, 22, "S/L 8"},
             {9, 30, "1"},
             {9, 34, "* * * * * * * * *"},  // outputs 1 to 9, each a toggle of its own
             {9, 53, "Yes"},
             {9, 57, "No "},
             {18, 30, "5"},
             {18, 34, "* * * * * * * * *"},
             {18, 53, "No "},
             {18, 57, "Yes"},
             {20, 21, "0-Ds, 1-Wl, 2-Yp, 3-Mn, 4-Hl, 5-Ar"},
         },
     .soft_keys = HELP_AND_BACK},
    {.name = "Tonegate Table",
     .command = {"Q740"},
     .keys = "<F2><F1><F7><F2>",
     .texts =
         {
             {6, 30, "Tonegate Table"},
             {8, 38, "S                    S"},
             {9, 26, "Tx    Rx    T        Tx    Rx    T"},
             {10, 19, "TG ID  TG    TG    E TG ID  TG    TG    E"},
             {11, 20, "1"},
             {11, 41, "2"},
             {12, 20, "3"},
             {12, 41, "4"},
             {13, 20, "5"},
             {13, 41, "6"},
             {14, 20, "7"},
             {14, 41, "8"},
             {15, 20, "9"},
             {15, 40, "10"},
             {16, 19, "11"},
             {16, 40, "12"},
             {17, 19, "13"},
             {17, 40, "14"},
             {11, 22, "AB"},
             {11, 26, "100.0"},
             {11, 32, "100.0"},
             {11, 38, "Y"},
             {11, 43, "CD"},
             {11, 47, "023"},
             {11, 53, "023"},
             {11, 59, "Y"},
             {17, 22, "EF"},
             {17, 26, "67.0"},
             {17, 32, "71.9"},
             {17, 38, "N"},
             {17, 43, "GH"},
             {17, 47, "754"},
             {17, 53, "100.0"},
             {17, 59, "Y"},
             {20, 18, "Enter the name of this tonegate."},
         },
     .soft_keys = HELP_AND_BACK},
    {.name = "FNC Button",
     .command = {"Q740"},
     .keys = "<F2><F1><F7><F3>",
     .texts =
         {
             {6, 35, "FNC Button"},
             {9, 33, "Primary:"},
             {9, 42, "Siren  "},
             {12, 31, "Secondary:"},
             {12, 42, "DTMF   "},
             {15, 32, "         "},  // Tertiary is hidden
             {15, 42, "       "},
             {20, 23, "Press TAB to toggle, F9 for help."},
         },
     .soft_keys = HELP_AND_BACK},
    {.name = "Emergency Signalling",
     .command = {"Q740"},
     .keys = "<F2><F1><F7><F4>",
     .texts =
         {
             // The values stand in the blanks that the labels leave before their units.
             {6, 25, "Emergency Signalling"},
             {8, 33, "Revert to Home:"},
             {8, 51, "Yes"},
             {9, 22, "Z40/Z49:"},
             {9, 35, "Emerg tone 1:"},
             {9, 51, "1000"},
             {9, 56, "Hz"},
             {10, 41, "Length:"},
             {10, 50, "500"},
             {10, 56, "Msecs"},
             {11, 35, "Emerg tone 2:"},
             {11, 51, "2000"},
             {11, 56, "Hz"},
             {12, 41, "Length:"},
             {12, 50, "700"},
             {12, 56, "Msecs"},
             {13, 37, "Tone Delay:"},
             {13, 50, "60"},
             {13, 56, "Msecs"},
             {15, 22, "Korvex:"},
             {15, 36, "Repeat Count:"},
             {15, 51, "3"},
             {16, 38, "Delay Time:"},
             {16, 51, "10"},
             {16, 57, "Secs"},
             {17, 36, "Attack Delay:"},
             {17, 51, "200"},
             {17, 57, "Msecs"},
             {18, 41, "Send On:"},
             {18, 51, "Unkey"},
             {20, 18, "Press TAB to toggle, F9 for help"},
         },
     .soft_keys = HELP_AND_BACK},
    {.name = "Radio Options",
     .command = {"Q740"},
     .keys = "<F2><F1><F7><F5>",
     .texts =
         {
             {6, 34, "Radio Options"},
             {9, 32, "Radio Download:"},
             {9, 49, "Ena"},
             {11, 31, "IGN A+ Required:"},
             {11, 49, "No "},
             {13, 29, "VRS Beep Interval:"},
             {13, 49, "5"},
             {15, 31, "VRS Forced Scan:"},
             {15, 49, "Yes"},
             {17, 34, "Dual Control:"},
             {17, 49, "No "},
             {20, 23, "Press TAB to toggle, F9 for help"},
         },
     .soft_keys = HELP_AND_BACK},
    {.name = "keypad of the personality",
     .command = {"Q740"},
     .keys = "<F2><F1><F7><F6>",
     .texts =
         {
             {6, 27, "System Keypad Definition"},
             {9, 24, "Pwr"},
             {9, 44, "YLP"},
             {9, 48, "RST"},
             {9, 52, "WAI"},
             {11, 24, "Fnc"},
             {11, 44, "SL1"},
             {11, 48, "SL2"},
             {11, 52, "SL3"},
             {13, 24, "MOD"},
             {13, 28, "TG "},
             {13, 32, "VLU"},
             {13, 36, "CHU"},
             {13, 40, "ADD"},
             {13, 44, "SL4"},
             {13, 48, "SL5"},
             {13, 52, "SL6"},
             {15, 32, "Vol Chn"},
             {15, 40, "SCN"},
             {17, 24, "HOM"},
             {17, 28, "SQL"},
             {17, 32, "VLD"},
             {17, 36, "CHD"},
             {17, 40, "DEL"},
             {17, 44, "SPR"},
             {17, 48, "SL7"},
             {17, 52, "SL8"},
             {20, 23, "Press TAB to toggle, F9 for help."},
         },
     .soft_keys = HELP_AND_BACK},
    {.name = "Dtmf Options",
     .command = {"Q740"},
     .keys = "<F2><F1><F7><F7>",
     .texts =
         {
             {6, 34, "Dtmf Options"},
             {10, 26, "Attack Delay:"},
             {10, 45, "100"},
             {10, 50, "msecs"},
             {12, 26, "*, # Tone Length:"},
             {12, 45, "200"},
             {12, 50, "msecs"},
             {14, 26, "0-9 Tone Length:"},
             {14, 45, "120"},
             {14, 50, "msecs"},
             {20, 23, "Enter tone length (20 - 2540 msec)"},
         },
     .soft_keys = HELP_AND_BACK},
    {.name = "Deviation",
     .command = {"Q740"},
     .keys = "<F2><F1><F7><F8>",
     .texts =
         {
             {6, 24, "DTMF, Korvex, Z40/Z49 Deviation"},
             {10, 25, "Mic PTT Deviation Setting:"},
             {10, 52, "6"},
             {12, 25, "VRS PTT Deviation Setting:"},
             {12, 52, "10"},
             {20, 23, "Enter deviation setting (1 - 16)"},
         },
     .soft_keys = HELP_AND_BACK},
    {.name = "message box",
     .command = {"Q740"},
     .keys = "<F2><Ctrl-X>none<F1>",
     .texts =
         {
             {10, 10, "\xDA"},
             {10, 70, "\xBF"},
             {12, 30, "Could not open file."},
             {14, 27, "Press enter to continue."},
             {16, 10, "\xC0"},
             {16, 70, "\xD9"},
         }},
    {.name = "message box with a question",
     .command = {"Q740"},
     .keys = "<F3><F5><F1>",
     .texts =
         {
             {12, 24, "Press 'Y' to Delete, 'N' to quit."},
             {14, 32, "Please enter choice."},
         }},
    {.name = "message box of two lines",
     .command = {"Q740"},
     .keys = "<F2><F1><F7><Shift-F7><Tab><F10>",
     .texts =
         {
             {10, 10, "\xDA"},
             {12, 12, "Notice:  Q740 does not perform fast tg decode for digital"},
             {13, 12, "tonegates, radio decodes all digital tonegates."},
             {15, 27, "Press enter to continue."},
             {17, 10, "\xC0"},
             {17, 70, "\xD9"},
         }},
    {.name = "radio-type dialog",
     .command = {"Q7WRITE", "C:\\CAR.740"},
     .keys = "",
     .texts =
         {
             {8, 35, "Radio Type"},
             {11, 26, "Select radio to be used with"},
             {12, 28, "Control Head:"},
             {12, 44, "VORTN   "},
             {14, 26, "Are you sure?  Yes - Press F1"},
             {15, 42, "No - Press F2"},
             {18, 23, "Press TAB to toggle, F9 for Help"},
         },
     .soft_keys = DIALOG_KEYS},
    {.name = "writer, a band split that the radio type refuses",
     .command = {"Q7WRITE", "C:\\SPARE\\BAND10.740"},
     .keys = "<F1>",
     .texts =
         {
             {12, 26, "Band split invalid for VORTN"},
             {14, 27, "Press enter to continue."},
         }},
    {.name = "writer, without its file",
     .command = {"Q7WRITE", "C:\\NONE.740"},
     .keys = "",
     .texts =
         {
             {12, 30, "File does not exist."},
             {14, 27, "Press enter to continue."},
         }},
    {.name = "reader, over a file",
     .command = {"Q7READ", "C:\\CAR.740"},
     .keys = "",
     .texts =
         {
             {12, 16, "File exists. Press 'Y' to overwrite, 'N' to quit."},
             {14, 32, "Please enter choice."},
         }},
    {.name = "reader, with a name that DOS refuses",
     .command = {"Q7READ", "C:\\A+B"},
     .keys = "",
     .texts =
         {
             {12, 32, "Invalid File Name"},
             {14, 27, "Press enter to continue."},
         }},
};

// Every label, field and soft key holds something to see.
Personality car() {
    // Starts from the defaults of new_personality() and sets the fields whose value on the display
    // matters. Some expected texts still rest on those defaults, such as "Siren" as the primary
    // FNC function and "No" for the custom options not switched on below.
    auto personality = new_personality();
    // Eight modes fill rows 10 to 17 of the editor, so the first and the last visible row both
    // have content.
    for (int mode = 1; mode <= 8; ++mode) {
        // A fresh set is prepared completely before add_mode() gets it. The modes refer to
        // channels 1 and 2 of their set as priority and home channels, so both have to exist.
        auto set = frequency_set(2);
        for (auto& channel : set.working_channels) channel.channel_flags[scan_member] = true;
        // The number in the name ties a row to its mode: SET1 is expected in row 10 and SET8 in
        // row 17, so a row drawn in the wrong place is noticed.
        add_mode(personality, "SET" + std::to_string(mode), set);
    }
    // Index 0 is the mode shown as number 1. Its values and those of the eighth mode are chosen to
    // differ in almost each column, so that a value taken from the wrong mode does not pass.
    auto& first = personality.modes[0];
    first.mode_name = "PATROL";
    // Positional: signalling, initiation, then the programming of P1 and of P2. They appear as
    // "Korvex", "PTT", "Fixed" and "Fixed". As the last two are alike, this entry would not reveal
    // them being exchanged; the channel numbers that follow do differ.
    first.mode_selectors = ModeSelectors{SignallingType::korvex, InitiationType::ptt,
                                         PriorityProgramming::fixed, PriorityProgramming::fixed};
    // Channel numbers count from 1 here. This mode has P1 on 1 and both P2 and home on 2, while
    // the eighth has them the other way round, so exchanged columns or rows show up as wrong
    // digits.
    first.p1_channel = 1;
    first.p2_channel = first.home_channel = 2;
    // In the signal view ptt_all reads "ALL " under Pttopt, and emergency_enabled reads "Yes"
    // under Emerg. The eighth mode clears both and must read "HKSW" and "No ".
    first.mode_flags[ptt_all] = first.mode_flags[emergency_enabled] = true;
    // Expected at row 10, column 67 of the signal view. The scan view must leave its first three
    // columns there blank, since the id belongs to the other view.
    first.korvex_id = 123;
    // The eighth mode sits at index 7 and in display row 17, the last one of the window.
    auto& eighth = personality.modes[7];
    eighth.mode_name = "RURAL";
    // The signalling type is what separates this mode from the first: with z40z49 the Korvex
    // column must stay blank over five characters, whatever id the mode holds.
    eighth.mode_selectors = ModeSelectors{SignallingType::z40z49, InitiationType::ptt,
                                          PriorityProgramming::fixed, PriorityProgramming::fixed};
    eighth.p1_channel = 2;
    eighth.p2_channel = eighth.home_channel = 1;
    eighth.mode_flags[ptt_all] = eighth.mode_flags[emergency_enabled] = false;

    // The index counts from zero while the window counts from one: 0 and 1 are entries 1 and 2 in
    // row 11, 12 and 13 are entries 13 and 14 in row 17. A plain number is a tone in tenths of a
    // hertz, so 670 reads "67.0" and 1000 reads "100.0". With true beside it the number is a
    // digital code of three digits, so 23 reads "023".
    const std::tuple<std::size_t, const char*, Tonegate, Tonegate> tonegates[] = {
        {0, "AB", {1000}, {1000}},
        {1, "CD", {23, true}, {23, true}},
        {12, "EF", {670}, {719}},
        {13, "GH", {754, true}, {1000}},
    };
    for (const auto& [index, id, tx, rx] : tonegates) {
        // A reference, so that the setters below change the personality and not a copy of the
        // entry.
        auto& entry = personality.tonegate_table[index];
        entry.tonegate_id = id;
        // Transmit and receive differ in the last two entries, 67.0 against 71.9 and 754 against
        // 100.0. Those two catch an exchange of the columns; the first two, with equal sides,
        // would not.
        entry.set_tx(tx);
        entry.set_rx(rx);
    }
    // As the table leaves them: STE on beside a digital code.
    for (const std::size_t index : {0, 1, 13}) {
        // Shown as "Y" in the column headed S, T, E from top to bottom. Entry 1 gets the flag as
        // well, although both of its sides are 100.0 and not digital. Index 12 is left out and
        // keeps what new_personality() gave it, which must read "N".
        personality.tonegate_table[index].tonegate_flags[tonegate_ste] = true;
    }
    // The count has to reach the highest index filled above, 13, and is therefore 14 although only
    // four entries were written. Entries 3 to 12 lie between them with their default contents.
    personality.tonegate_count = 14;

    // The list holds pointers, so the loop writes to the rows inside the personality. A list of
    // the rows themselves would hold copies. Index 0 is the line "Wail" in row 9 and index 9 the
    // line "S/L 8" in row 18, the first and last of the ten.
    for (auto& row : {&personality.siren_lights[0], &personality.siren_lights[9]}) {
        // Outputs are numbered from 1 and LIGHT_OUTPUTS itself is included, hence the unusual
        // bounds. Both lines are expected with nine stars.
        for (std::size_t output = 1; output <= LIGHT_OUTPUTS; ++output) row->output(output) = true;
    }
    // The Srn column shows the function as a digit, explained by the prompt of the window: "1-Wl"
    // makes wail a 1 and "5-Ar" makes air_horn a 5.
    personality.siren_lights[0].siren_function = SirenFunction::wail;
    // The Can and Mom answers are flags in the same member, outputs_4_9. The first line has Yes
    // and No, the last one No and Yes, so exchanging either the columns or the lines gives a wrong
    // text.
    personality.siren_lights[0].outputs_4_9[siren_cancel] = true;
    personality.siren_lights[0].outputs_4_9[siren_momentary] = false;
    personality.siren_lights[9].siren_function = SirenFunction::air_horn;
    personality.siren_lights[9].outputs_4_9[siren_cancel] = false;
    personality.siren_lights[9].outputs_4_9[siren_momentary] = true;

    // These are references; a plain auto would make copies, and the assignments below would never
    // reach the personality.
    auto& flags1 = personality.option_flags1;
    auto& flags2 = personality.option_flags2;
    auto& flags3 = personality.option_flags3;
    // The flags become words in Control Unit Options: "System" for the unit type, "Ena" for the
    // keypad selection and "Scan " for off hook. The two in the next statement read "Temp " and
    // "On ".
    flags2[unit_type_system] = flags2[keypad_select] = flags2[off_hook_scan] = true;
    flags2[delete_key_temp] = flags2[scan_hang_time] = true;
    // Cleared explicitly, so the expected "No " for Wrap Ramps and "Dis" for DS Test Md do not
    // depend on the defaults.
    flags2[wrap_ramps] = flags2[display_test_mode] = false;
    // One group of flags feeds three windows: backlight_save is read in Control Unit Options,
    // revert_to_home in Emergency Signalling and radio_download in Radio Options.
    flags1[backlight_save] = flags1[revert_to_home] = flags1[radio_download] = true;
    // The words for a cleared flag differ by field: "Off" for the backlight and for the minimum
    // volume, but "No " for Dual Control.
    flags1[backlight_disable] = flags1[minimum_volume] = flags1[dual_control] = false;
    // squelch_fixed reads "Fixed" and speaker_remember "Remember" in Control Unit Options, whereas
    // vrs_forced_scan belongs to Radio Options and reads "Yes".
    flags3[squelch_fixed] = flags3[speaker_remember] = flags3[vrs_forced_scan] = true;
    // A cleared horn_ring_positive is not a "No" but the opposite polarity, "Neg".
    // ignition_required appears in Radio Options as "No ".
    flags3[horn_ring_positive] = flags3[ignition_required] = false;
    personality.siren_auto_volume[auto_volume_enabled] = true;
    personality.alert_tone = AlertTone::ramp;
    // The small numbers here are shown as they are stored: 3 for DS Timeout, 2 for CCT and 9 for
    // Squelch Level. Three different digits keep the fields from being mistaken for one another.
    personality.display_timeout = 3;
    personality.cct_minutes = 2;
    personality.squelch_level = 9;
    // The window numbers the options from 1 and the array counts from zero, so 9, 11 and 16 go to
    // indexes 8, 10 and 15. Option 16 is the last one, and the two odd numbers have an unset
    // neighbour on both sides, so a shift by one place shows.
    for (const std::size_t option : {9, 11, 16}) personality.custom_options[option - 1] = true;

    // Only the secondary function is set. With this choice the tertiary line, its label as well as
    // its value, must be blank.
    personality.fnc_secondary = FncFunction::dtmf;
    // The tones are stored in hertz and their lengths in milliseconds, and the window shows these
    // five numbers unscaled. They are different from each other, so that no field can stand in for
    // another.
    personality.emergency_tone1_hz = 1000;
    personality.emergency_tone1_ms = 500;
    personality.emergency_tone2_hz = 2000;
    personality.emergency_tone2_ms = 700;
    personality.emergency_tone_delay_ms = 60;
    personality.korvex_repeat_count = 3;
    personality.korvex_delay_time = 10;
    // Stored in steps of 100 ms: 2 is expected as "200" beside "Msecs". The delay time just above
    // is in whole seconds and shows as 10.
    personality.korvex_attack_delay = 2;
    personality.korvex_send_on = SendOn::unkey;
    personality.vrs_beep_interval = 5;
    // The three DTMF times are stored in steps of 20 ms: 5 reads "100", 10 reads "200" and 6 reads
    // "120". The prompt's range of 20 to 2540 ms thus corresponds to stored values from 1 to 127.
    personality.dtmf_attack_delay = 5;
    personality.dtmf_star_hash_length = 10;
    personality.dtmf_digit_length = 6;
    // Deviation settings are stored as shown. 6 has one digit and 10 has two, and both are within
    // the 1 to 16 of the prompt.
    personality.mic_ptt_deviation = 6;
    personality.vrs_ptt_deviation = 10;

    // The eight user lines stand in successive rows, so index 0 is row 11 and index 7 is row 18.
    // The second text has small letters, which the window must keep.
    personality.radio_text[0] = "FIRST LINE";
    personality.radio_text[7] = "Last line";
    personality.software_version = 42;
    personality.last_programmed = "07/04/93";
    return personality;
}

FrequencySetFile city() {
    // Eight channels fill rows 10 to 17. The channel names and the transmit frequencies, such as
    // CH8 with 155.1750, are not set below and come from frequency_set().
    auto set = frequency_set(8);
    auto& first = set.working_channels[0];
    // Moved away from the transmit frequency of 155.0000, so that exchanged columns are noticed.
    // The editor shows four decimals, and this value as well as the 155.1875 of the eighth channel
    // is exact in binary, which leaves no rounding to worry about.
    first.rx_mhz = 156.0;
    // Channels hold their tonegates as text, unlike the numbers in the tonegate table of a
    // personality. The eighth channel relies on this to keep the leading zero of "023".
    first.tx_tonegate_text = "100.0";
    first.rx_tonegate_text = "103.5";
    // Replaces the whole set of flags instead of adding to it. In the order of the columns Ste,
    // CCT, Scn, TGO and Q* it reads On, Off, Yes, No, Yes; korvex_enabled is the one under Q*.
    first.channel_flags = Flags<ChannelFlag>::with(ste_enabled, scan_member, korvex_enabled);
    first.tone1_hz = 1000;
    first.tone2_hz = 2000;
    auto& eighth = set.working_channels[7];
    eighth.rx_mhz = 155.1875;
    eighth.tx_tonegate_text = "023";
    eighth.rx_tonegate_text = "754";
    // Apart from STE this is the reverse of the first channel: On, On, No, Yes, No. Four of the
    // five columns therefore differ between the two rows that are looked at.
    eighth.channel_flags = Flags<ChannelFlag>::with(ste_enabled, cct_enabled, tonegate_override);
    eighth.tone1_hz = 2500;
    eighth.tone2_hz = 3000;
    return set;
}

// The texts that the display does not show at their places.
std::vector<std::string> unseen(const MemoryTerminal& terminal, const Screen& screen) {
    // Stays empty when the display matches. Its length also serves as a measure: the test keeps
    // the paint with the fewest entries.
    std::vector<std::string> missing;
    const auto look = [&](int row, int col, std::string_view text) {
        // substr() stops at the end of the row, so a text that would run past the edge comes out
        // shorter and counts as missing. A column beyond the end of the row would throw instead,
        // so positions in the table have to lie on the display.
        if (terminal.row(row).substr(static_cast<std::size_t>(col), text.size()) != text) {
            // The printf-style %s needs a terminated string, which a string_view does not promise.
            // The temporary std::string supplies it and lives until the call is over. An entry
            // reads, for example, (9, 3) "CAR".
            missing.push_back(text::format("(%d, %d) \"%s\"", row, col, std::string{text}.c_str()));
        }
    };
    for (const auto& [row, col, text] : screen.texts) look(row, col, text);
    if (screen.soft_keys) {  // each label stands under the name of its key
        // Counts through the key codes, which requires F1 to F10 to be consecutive; the same holds
        // for the subtraction that finds the column.
        for (int key = F1; key <= F10; ++key) {
            // The projection compares the key alone. If a list named a key twice, the first label
            // would win.
            const auto labelled =
                std::ranges::find(*screen.soft_keys, key, &std::pair<int, std::string_view>::first);
            // Cells are eight columns apart and start at column 1: F1 gives 1, F4 gives 1 + 8 * 3
            // = 25 and F10 gives 73. Row 23 lies just below the key names in row 22.
            look(23, 1 + 8 * (key - F1),
                 labelled == screen.soft_keys->end() ? "      " : labelled->second);
        }
    }
    return missing;
}

// The table is one test, so one fixture and one set of files serve the whole of it. What a script
// writes to the sandbox is still there for the entries after it.
class ScreenLayout : public testing::Test {
protected:
    // Enough names to fill the first page of each list.
    ScreenLayout() {
        // The members are complete before this body runs, so the radio's device can be asked for
        // here. COM1 is also the port whose number the dialogs are expected to show as 1.
        sandbox.configure("COM1", radio.device());
        const auto personality = car();
        // sandbox.start plays the part of C:\, so this file is the C:\CAR.740 that the writer and
        // the reader are given on their command lines.
        put_file(sandbox.start / "CAR.740", platform::bytes_of(personality));
        // With CAR these 69 names make 70: seven columns, 11 apart, in the ten rows 9 to 18. That
        // puts UNIT08 at the start of row 10 and UNIT70 in the last place. The two-digit number
        // keeps the order by name the same as the order by number.
        for (int unit = 2; unit <= 70; ++unit) {
            put_file(sandbox.start / text::format("UNIT%02d.740", unit),
                     platform::bytes_of(personality));
        }
        auto refused_by_vortn = new_personality(10);
        refused_by_vortn.modes[0].set_name = "EMPTY";  // a mode without channels
        // Set by hand, since this mode is written straight into the array and not through
        // add_mode() as in car().
        refused_by_vortn.mode_count = 1;
        put_file(sandbox.start / "SPARE/BAND10.740", platform::bytes_of(refused_by_vortn));
        // The same place as the C:\QV\POOL that the frequency-set directory shows above its names.
        const auto pool = sandbox.start / "QV/POOL";
        const auto set = city();
        put_file(pool / "CITY.QFQ", platform::bytes_of(set));
        // CITY and these 62 make 63 names, seven columns in the nine rows 9 to 17. This list is
        // one row shorter than that of the personalities, so ZONE63 is the last name on the page.
        for (int zone = 2; zone <= 63; ++zone) {
            put_file(pool / text::format("ZONE%02d.QFQ", zone), platform::bytes_of(set));
        }
    }

    // Runs the program until it asks for a key beyond the script.
    static void run(const platform::Arguments& command, MemoryTerminal& terminal) {
        // The command must have at least one element: front() here and begin() + 1 below both rely
        // on it.
        const auto& program = command.front();
        // The first argument is the path of the program itself, as a DOS program would find it:
        // "Q740" becomes Z:\Q740.EXE. The command's own arguments follow from the second place on.
        platform::Arguments arguments{"Z:\\" + program + ".EXE"};
        arguments.insert(arguments.end(), command.begin() + 1, command.end());
        // A program waits for keys until it is told to leave, and most scripts end in the middle
        // of a screen. OutOfKeys is what brings control back then, so catching it is the normal
        // end. A program that finishes by itself simply returns, and any other exception passes
        // through and fails the test.
        try {
            if (program == "Q740") editor::run_editor_program(arguments, terminal);
            if (program == "Q7WRITE") writer::run_writer_program(arguments, terminal);
            if (program == "Q7READ") reader::run_reader_program(arguments, terminal);
        } catch (const OutOfKeys&) {
        }
    }

    // Declared before the radio, hence built before it and destroyed after it.
    Sandbox sandbox;
    TestRadio radio;
};

// A screen counts as seen when one display, painted after its last key and before the program asks
// for the next, shows all of it. So a notice that is gone before the first key counts too.
TEST_F(ScreenLayout, ShowsEveryTextWhereTheTechnicianLooksForIt) {
    // The terminal and the four variables after it are new for each screen, so nothing seen for
    // one entry can count for the next.
    for (const auto& screen : SCREENS) {
        MemoryTerminal terminal;
        bool looking = false;
        // Without a value it means that nothing was painted while looking; an empty list means a
        // paint with nothing missing. The check after the run needs to tell these two apart.
        std::optional<std::vector<std::string>> fewest_unseen;
        std::string display;
        // Called back while the program runs, and it works on the variables of this loop body by
        // reference. It has to be in place before run(), or the first paints would be lost.
        terminal.on_paint = [&] {
            // Paints on the way to the screen are ignored, since an earlier window may happen to
            // show the same texts.
            if (!looking) return;
            auto missing = unseen(terminal, screen);
            // Strictly fewer, so of two equally good paints the earlier one is kept. Later paints,
            // for instance of a window that has replaced a notice, cannot spoil a result already
            // found.
            if (!fewest_unseen || missing.size() < fewest_unseen->size()) {
                fewest_unseen = std::move(missing);
                // Copied at once, because the next paint changes the terminal. This way a failure
                // message shows the display that belongs to its list of missing texts.
                display = terminal.text();
            }
        };
        auto keys = keystrokes(screen.keys);
        // Without keys there is no last key to wait for, so looking starts with the first paint.
        // The start-up notice depends on this.
        if (keys.empty()) looking = true;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Queued ahead of the last key, so the flag is up when that key's paint arrives. For
            // "<F2><F1>" the queue is F2, the switch, F1. In "<F6>new" the last key is the w, so a
            // display with only NE is not considered.
            if (i + 1 == keys.size()) terminal.then([&] { looking = true; });
            // This only lines the key up; the program is started further down and takes its keys
            // from the finished script.
            terminal.press(keys[i]);
        }
        run(screen.command, terminal);
        // Guards the dereference in the next statement. Being an ASSERT, it ends the whole test,
        // so the remaining screens are not tried.
        ASSERT_TRUE(fewest_unseen) << screen.name << ": nothing was shown";
        // An EXPECT, so the loop goes on and one run reports the faults of several screens. The
        // message gives the missing texts with their places, the screen's name and the display
        // that came closest.
        EXPECT_THAT(*fewest_unseen, testing::IsEmpty()) << screen.name << display;
    }
}

}  // namespace
