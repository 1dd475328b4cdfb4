/*
 * Runs the print dialog with a shell script as the printer program and plain files as the ports.
 * For the printer and the screen the script's report passes through a file in the HELP directory,
 * which the dialog then sends or shows; for a file the program gets the path of the printout
 * itself. The tests look at the ports, at the path in log and at what stays in HELP. Writing to
 * /dev/full makes a port fail.
 */
#include "services/print_dialog.h"

#include "services/printout.h"
#include "support/screen_fixture.h"
#include "ui/keys.h"

namespace services {
namespace {

using namespace support;
using testing::IsEmpty;

class PrintDialog : public ScreenFixture {
protected:
    PrintDialog() {
        // The dialog refuses a personality whose file does not exist, so an empty one is put there
        // for the tests that print.
        put_file(sandbox.start / "CAR.740", "");
        put_file(paper, "");
        sandbox.configure("LPT1", paper);
    }

    // It logs its output path, writes there if that is in the help directory, and ends with the
    // code.
    void install_printer_program(int exit_code) {
        // $2 is the output path, and the expansion with ## keeps what follows its last backslash:
        // C:\CAR.LST becomes CAR.LST.
        sandbox.install_script("Q7PRINT", "printf %s \"$2\" >" + quoted(log) +
                                              "; printf 'the report' >\"${0%/*}/HELP/${2##*\\\\}\""
                                              "; exit " +
                                              std::to_string(exit_code));
        fs::create_directories(sandbox.suite / "HELP");
    }

    void print(const std::string& directory = "C:\\") {
        run_print_dialog("CAR", {directory, "740"}, "Z:");
    }

    const fs::path paper = sandbox.root / "paper";
    const fs::path log = sandbox.root / "log";
};

TEST_F(PrintDialog, ShowsTheFieldsOfTheDestination) {
    const auto hides = [&](const char* text) {
        // Captures by copy because the check runs long after hides has returned, when the dialog
        // asks for its next key.
        return [=, this] { EXPECT_FALSE(terminal.shows(text)); };
    };
    terminal.expect("Output to:  Printer").expect("Printer No:  1").then(hides(".LST"));
    // The blank after Screen covers the last letter of Printer, and the two after File cover the
    // end of Screen, so a remnant of the longer word fails the check.
    terminal.type("<Tab>").expect("Output to:  Screen ").then(hides("LPT1"));
    terminal.type("<Tab>").expect("Output to:  File  ").expect("C:\\CAR.LST");
    terminal.type("<Tab>").expect("1 - LPT1").then(hides(".LST")).type("<F2>");
    print();
}

TEST_F(PrintDialog, RefusesAMissingPersonalityAndPrintersThatAreNotThere) {
    terminal.type("<Up>van<F1>").dismiss("File does not exist.").type("<Up>car<End>");
    // 5 is no printer number at all, 3 stands for COM1 and 2 for LPT2, neither of which is
    // configured. The last message ends the dialog, as no key is queued after it.
    terminal.type("5<F1>").dismiss("Invalid Device Number");
    terminal.type("3<F1>").dismiss("  Invalid port entered");
    terminal.type("2<F1>").dismiss("Device not present.");
    print();
}

TEST_F(PrintDialog, EachPrinterNumberReachesItsOwnPort) {
    install_printer_program(0);
    const std::array ports{"LPT1", "LPT2", "COM1", "COM2"};
    for (const char* port : ports) sandbox.configure(port, sandbox.root / port);
    for (std::size_t number = 1; number <= ports.size(); ++number) {
        // Emptied for each number, so that a report from an earlier round does not count.
        for (const char* port : ports) put_file(sandbox.root / port, "");
        terminal.type("<End>" + std::to_string(number) + "<F1>");
        print();
        for (const char* port : ports) {
            // Compares pointers, not text, which is enough because both come from the same array.
            // Number 3, for example, expects the report in COM1 and nothing in the other three.
            EXPECT_EQ(contents_of(sandbox.root / port),
                      port == ports[number - 1] ? "the report" : "")
                << number;
        }
    }
}

TEST_F(PrintDialog, NoKeepsAnExistingPrintout) {
    install_printer_program(0);
    put_file(sandbox.start / "CAR.LST", "old");
    terminal.type("<Tab><Tab><F1>").expect("Overwrite?!").type("n");
    print();
    EXPECT_FALSE(fs::exists(log)) << "the printer program was started";
    EXPECT_EQ(contents_of(sandbox.start / "CAR.LST"), "old");
}

TEST_F(PrintDialog, NeitherSendsNorShowsWhatAFailedPrinterProgramLeft) {
    install_printer_program(6);
    for (const char* keys : {"<F1>", "<Tab><F1>"}) {
        terminal.type(keys).dismiss("Problem with Print");
        print();
        // The script writes its report before it ends with 6, so the file has been there and the
        // dialog must have removed it.
        EXPECT_THAT(names_in(sandbox.suite / "HELP"), IsEmpty());
    }
    EXPECT_EQ(contents_of(paper), "");
    terminal.type("<Tab><Tab><F1>").dismiss("Problem with Print");
    print();
}

TEST_F(PrintDialog, ReportsAMissingPrinterProgramAndAFailedWriteToThePort) {
    terminal.type("<F1>").dismiss("Problem with Print").dismiss("Could not open temporary file.");
    print();

    install_printer_program(0);
    // Opening /dev/full succeeds and writing to it fails, so this message also stands for a failed
    // write.
    sandbox.configure("LPT1", "/dev/full");
    terminal.type("<F1>").dismiss("Could not open port.");
    print();
}

TEST_F(PrintDialog, KeysPressedWhilePrintingNeitherDismissTheMessageNorActAfterwards) {
    install_printer_program(0);
    terminal.on_paint = [&] {
        // Comes in while the program is busy, ahead of the keys of the script. If it were kept, it
        // would be the next key read.
        if (terminal.shows("Printout being generated")) terminal.type_unasked("<F3>");
    };
    terminal.type("<F1>");
    print();
    terminal.type("x");
    // An F3 left over from the printing would be returned here instead of x.
    EXPECT_EQ(ui::read_key(), 'x');

    sandbox.configure("LPT1", "/dev/full");
    terminal.type("<F1>").dismiss("Could not open port.");
    print();
}

TEST_F(PrintDialog, ProposesTheBareNameWhenThePathDoesNotFitAndPutsItInTheDataDirectory) {
    install_printer_program(0);
    put_file(sandbox.start / "NORTH123/STATION1/ENGINES1/CAR.740", "");
    put_file(sandbox.start / "NORTH123/STATION1/ENGINES1/CAR.LST", "");
    // The whole path would have 37 characters, two more than the field holds. The blank after the
    // name shows that nothing follows it.
    terminal.type("<Tab><Tab>").expect_at({11, 23}, "CAR.LST ").type("<F1>");
    // The question comes up only if the bare name is looked for in the data directory, where the
    // old CAR.LST lies.
    terminal.expect("The file already exists!...Overwrite?! (Y/N)").type("y");
    print(R"(C:\NORTH123\STATION1\ENGINES1)");
    EXPECT_EQ(contents_of(log), "C:\\NORTH123\\STATION1\\ENGINES1\\CAR.LST");
}

TEST_F(PrintDialog, ProposesTheWholePathWhileItFillsTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(C:\NORTH123\STATION1\ENGIN1)", R"(C:\NORTH123\STATION1\ENGIN1\CAR.LST)"},  // 35
        {R"(C:\NORTH123\STATION1\ENGINE1)", "CAR.LST "},                               // 36
    };
    for (const auto& [directory, proposed] : cases) {
        terminal.type("<Tab><Tab>").expect_at({11, 23}, proposed).type("<F2>");
        print(directory);
    }
}

TEST(PrinterStatus, IsPutIntoWordsByItsFirstMatch) {
    // Several bits can be set at once and the order of the tests decides: 0x18 is busy, with 0x01
    // added 0x19 is timed out, and with 0x20 added as well 0x39 is out of paper.
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0x90, ""},
        {0x30, "Printer not on line."},
        {0x39, "Out of paper."},
        {0x19, "Printer timed out."},
        {0x18, "Printer busy."},
        {0x02, "Device not present."},
        {0x08, "Printer off line."},
        {0x80, "Printer error - printer not on line."}};
    for (const auto& [status, words] : cases)
        EXPECT_EQ(check_printer_status(status).message, words);
}

}  // namespace
}  // namespace services
