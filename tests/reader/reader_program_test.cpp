/*
 * Runs the whole reader program against a simulated radio on COM1, with a terminal that is told
 * beforehand which keys to press and which messages to dismiss. Each test sets up the terminal,
 * calls run() and then looks at the commands that the radio received and at the file on the disk.
 * The exit code is 1 after a success as well as after a failure, so it tells nothing about the
 * outcome. The simulated radio is erased unless told otherwise: its image is refused as radio
 * data, but stored with the option /H.
 */
#include "reader/reader_program.h"

#include <gmock/gmock.h>

#include <csignal>
#include <optional>

#include "platform/fatal_signals.h"
#include "support/memory_terminal.h"
#include "support/sandbox.h"
#include "support/test_radio.h"

namespace reader {
namespace {

using namespace support;

class ReaderProgram : public testing::Test {
protected:
    // The file exists from the start, so a run with the default path has to ask before it
    // overwrites.
    ReaderProgram() { put_file(file, "old"); }

    // Gives what the radio was sent.
    std::string run(Fault fault, const std::string& option = "",
                    const std::string& path = "C:\\CAR.740") {
        const TestRadio radio{{.fault = fault}};
        sandbox.configure("COM1", radio.device());
        // The disk is full only while the program runs. The optional ends with this call, and the
        // next run has room again.
        std::optional<FullDisk> full;
        if (disk_is_full) full.emplace();
        EXPECT_EQ(run_reader_program({"Z:\\Q7READ.EXE", path, option}, terminal), 1);
        return radio.commands();
    }

    Sandbox sandbox;
    MemoryTerminal terminal;
    // Declared after the sandbox because members are initialized in this order and the path needs
    // the sandbox's folder.
    const fs::path file = sandbox.start / "CAR.740";
    bool disk_is_full = false;
};

TEST_F(ReaderProgram, SendsNothingAfterNoOrForAnInvalidName) {
    // This key is pressed before the question is put and must not count as its answer. Of the keys
    // that follow, "x" is no answer either, and "n" quits.
    terminal.type_unasked("y");
    terminal.expect("File exists. Press 'Y' to overwrite, 'N' to quit.").type("xn");
    EXPECT_EQ(run(Fault::none), "");
    terminal.dismiss("Invalid File Name");
    EXPECT_EQ(run(Fault::none, "", "C:\\A+B"), "");
}

TEST_F(ReaderProgram, KeepsTheOldFileWhateverGoesWrong) {
    // In the last row the radio hands over its whole image, and only the conversion refuses it, so
    // a complete read alone must not touch the file either.
    const std::tuple<Fault, const char*, const char*, const char*> cases[] = {
        {Fault::other_kind, "", "Error - Check Connections.", "U G9"},
        {Fault::other_kind, "/H", "Error - Check Connections.", "U G9"},
        {Fault::never_quiet, "/H", "Error - Check Connections.", "U U G9"},
        {Fault::one_byte_short, "", "Read failed. Check Connection.", "U G2 GA G9"},
        {Fault::one_byte_short, "/H", "Read failed. Check Connection.", "U G2 GA G9"},
        {Fault::unplugged, "", "Read failed. Check Connection.", "U G2 GA"},
        {Fault::none, "", "Radio data is not valid.", "U G2 GA G9"},  // it is erased
    };
    terminal.on_paint = [&] {  // a key pressed in the meantime leaves the message up
        if (terminal.shows("Beginning radio handshake sequence.")) terminal.type_unasked("<F1>");
    };
    for (const auto& [fault, option, message, commands] : cases) {
        terminal.type("y").dismiss(message);
        EXPECT_EQ(run(fault, option), commands);
        EXPECT_EQ(contents_of(file), "old");
    }
}

TEST_F(ReaderProgram, SaysThatItReadsTheRadioWhileItDoes) {
    // Collected at every paint, since the screen at the end would no longer show the earlier
    // messages.
    std::string shown;  // every message line
    terminal.on_paint = [&] { shown += terminal.row(12); };
    terminal.type("y").dismiss("Radio data is not valid.");  // it is erased
    run(Fault::none);
    EXPECT_THAT(shown, testing::ContainsRegex("handshake sequence.*Reading radio personality\\..*"
                                              "Radio data is not valid"));
}

// Once the radio has been let go, a signal ends the reader as though it had ended by itself, but
// only when the file is saved.
TEST_F(ReaderProgram, ASignalAfterTheReadEndsItAsDoneOnlyOnceTheFileIsSaved) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // no earlier read has counted
    struct Case {
        const char* option;
        bool disk_is_full;
        const char* refusal;
        bool is_done;
    };
    const Case cases[] = {
        {"/H", false, "", true},
        {"/H", true, "Could not save file - disk full", false},
        {"", false, "Radio data is not valid.", false},  // it is erased
    };
    for (const Case& read : cases) {
        // Runs in a child process, so neither the full disk nor the keys typed here carry over to
        // the next case.
        const auto read_and_end = [&] {
            std::signal(SIGTERM, SIG_DFL);
            platform::catch_fatal_signals();
            disk_is_full = read.disk_is_full;
            terminal.type("y");
            if (*read.refusal != '\0') terminal.dismiss(read.refusal);
            run(Fault::none, read.option);
            // raise() comes back only after a handler has run, so the signal surely arrives after
            // the read has ended. Exit code 1 is what the program itself gives.
            std::raise(SIGTERM);
        };
        if (read.is_done) {
            EXPECT_EXIT(read_and_end(), testing::ExitedWithCode(1), "") << read.refusal;
        } else {
            EXPECT_EXIT(read_and_end(), testing::KilledBySignal(SIGTERM), "") << read.refusal;
        }
    }
}

TEST_F(ReaderProgram, RawModeStoresAnyImageWholeOrSaysWhyNot) {
    terminal.dismiss("Could not open file");
    run(Fault::none, "/H", "C:\\" + std::string(60, 'D') + "\\CAR.740");

    disk_is_full = true;
    terminal.type("y").dismiss("Could not save file - disk full");
    run(Fault::none, "/H");
    EXPECT_EQ(contents_of(file), "old");

    disk_is_full = false;
    // The capital "Y" and the small "/h" are taken just as "y" and "/H" are.
    terminal.type("Y");
    run(Fault::none, "/h");
    EXPECT_TRUE(contents_of(file) == std::string(8192, '\xFF'));
}

// The "+" that makes C:\A+B an invalid name is accepted here. The file is new, so no question
// comes up and no key has to be typed.
TEST_F(ReaderProgram, TakesAHostPathAsItStands) {
    run(Fault::none, "/H", sandbox.start / "car 7+8.bin");
    EXPECT_EQ(fs::file_size(sandbox.start / "car 7+8.bin"), 8192U);
}

}  // namespace
}  // namespace reader
