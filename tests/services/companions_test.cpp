/*
 * Installs shell scripts as the companion programs and runs the transfers and the read dialog
 * against them. Each test first queues keys and screen checks on the terminal, then makes its
 * calls, which work through that queue as they ask for keys. What a script writes to log shows
 * whether it ran and with which argument, and the listing of sandbox.suite shows what a call left
 * behind.
 */
#include "services/companions.h"

#include "support/screen_fixture.h"

namespace services {
namespace {

using namespace support;
using testing::ElementsAre;

class Companions : public ScreenFixture {
protected:
    const FilePlace place{"C:\\", "740"};
    const RadioAccess radio{"Z:", '2', [] { return platform::WriteStatus::done; }};
    // Kept outside sandbox.suite, so that it does not turn up in the exact listings of that
    // directory.
    const fs::path log = sandbox.root / "log";
};

TEST_F(Companions, WriterGetsACopyUnderANameOfItsOwnThatIsGoneAfterwards) {
    put_file(sandbox.suite / "temp", "the technician's");
    // The argument has the form Z:\NAME. The script strips the drive and looks for NAME in its own
    // directory, so the copy must still be there while the script runs.
    sandbox.install_script("Q7WRITE", R"(cat "${0%/*}/${1#Z:\\}" >)" + quoted(log));
    terminal.expect("to COM2 and that the radio is turned").type("<F1>");
    program_radio_from_memory("the record", radio);
    EXPECT_EQ(contents_of(log), "the record");
    EXPECT_THAT(names_in(sandbox.suite), ElementsAre("Q7WRITE", "host.conf", "temp"));
    EXPECT_EQ(contents_of(sandbox.suite / "temp"), "the technician's");
}

TEST_F(Companions, WriterReadsItsCopyUnderAnyUmask) {
    sandbox.install_script("Q7WRITE", R"(cat "${0%/*}/${1#Z:\\}" >)" + quoted(log));
    for (const mode_t mask : {0222, 0277}) {
        const WithUmask umask{mask};
        terminal.expect("to COM2 and that the radio is turned").type("<F1>");
        program_radio_from_memory("the record", radio);
        EXPECT_EQ(contents_of(log), "the record") << mask;
        EXPECT_THAT(names_in(sandbox.suite), ElementsAre("Q7WRITE", "host.conf")) << mask;
        // Without this the second mask could pass on the text that the first one left.
        fs::remove(log);
    }
}

TEST_F(Companions, NothingStartsWithoutAYes) {
    for (const char* program : {"Q7WRITE", "Q7READ"})
        sandbox.install_script(program, "touch " + quoted(log));
    for (const std::string key : {"<F2>", "<F10>", "<Esc>"}) {
        // One key for each of the three calls below; the read dialog gets a name as well, so that
        // an empty field is not what holds it back.
        terminal.type(key).type(key).type("new" + key);
        program_radio_from_memory("the record", radio);
        program_radio_from_file("CAR", place, radio);
        run_read_radio_dialog(place, radio);
        EXPECT_FALSE(fs::exists(log)) << key;
    }
}

TEST_F(Companions, WriterIsNotStartedOnAFullDisk) {
    sandbox.install_script("Q7WRITE", "touch " + quoted(log));
    terminal.type("<F1>").dismiss("Cannot execute write - disk full");
    {
        const FullDisk full;
        program_radio_from_memory(std::string(100, 'x'), radio);
    }
    EXPECT_FALSE(fs::exists(log));
    EXPECT_THAT(names_in(sandbox.suite), ElementsAre("Q7WRITE", "host.conf"));
}

TEST_F(Companions, FailedStartSaysWhyAndAsksAgainWithTheListsName) {
    const auto writer = sandbox.suite / "Q7WRITE";
    terminal.type("van<F1>").dismiss("Cannot execute write, No such file or directory.");
    // Runs only when the reopened dialog asks for its next key. Done at once, the file would exist
    // before the first start and the first message would not come.
    terminal.expect("Selected Filename:  CAR").then([&] { put_file(writer, "no program"); });
    terminal.type("<F1>").dismiss("Cannot execute write, File access denied.");
    terminal.then([&] { fs::permissions(writer, fs::perms::owner_all); });
    terminal.type("<F1>").dismiss("Cannot execute write, Invalid executable file.");
    terminal.then([&] {
        // The script ends with 1, yet no message is dismissed afterwards: a nonzero exit is not
        // reported here, unlike an end by signal.
        sandbox.install_script("Q7WRITE", "printf %s \"$1\" >" + quoted(log) + "; exit 1");
    });
    terminal.type("van<F1>");
    program_radio_from_file("CAR", place, radio);
    EXPECT_EQ(contents_of(log), "C:\\VAN.740");
}

// Without a word from the companion itself, the radio may be half programmed.
TEST_F(Companions, TransferEndedBySignalSaysSoAndGoesOnAsAfterTheEnd) {
    // A signal that is ignored stays ignored across exec, and a script that inherits an ignored
    // SIGTERM would outlive its own kill -TERM.
    const WithDefaultSignals defaults;
    sandbox.install_script("Q7WRITE", "kill -TERM $$");
    sandbox.install_script("Q7READ", "kill -KILL $$");
    terminal.type("<F1>").dismiss("The radio transfer did not finish.");
    terminal.type("<F1>").dismiss("The radio transfer did not finish.");
    terminal.type("new<F1>").dismiss("The radio transfer did not finish.");
    program_radio_from_memory("the record", radio);
    program_radio_from_file("CAR", place, radio);
    run_read_radio_dialog(place, radio);
    EXPECT_THAT(names_in(sandbox.suite), ElementsAre("Q7READ", "Q7WRITE", "host.conf"));
}

TEST_F(Companions, ReadDialogKeepsTheTypedNameAfterARefusal) {
    terminal.type("a.b<F1>").dismiss("File Name may not contain an extension");
    terminal.type("new<F1>").dismiss("Cannot execute read, No such file or directory.");
    terminal.expect("Enter Filename:  NEW").type("<F2>");
    run_read_radio_dialog(place, radio);
}

}  // namespace
}  // namespace services
