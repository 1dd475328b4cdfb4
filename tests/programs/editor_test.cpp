// The editor with its companions, by keyboard on a pseudo-terminal.
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "model/settings.h"
#include "platform/files.h"
#include "support/samples.h"
#include "support/sandbox.h"
#include "support/terminal_program.h"
#include "support/test_radio.h"
#include "text/strings.h"
#include "writer/conversion.h"

namespace {

using namespace model;
using namespace support;
using platform::bytes_of;
using testing::HasSubstr;

// The third and fourth fields of /proc/PID/stat, after the name, which may hold blanks.
struct ProcessStatus {
    // A question mark stands for a process whose state could not be read. It matches no state that
    // a test waits for.
    char state = '?';
    pid_t parent = 0;
};

// Gives nothing when the process has no readable entry, as when it ends between being listed and
// being looked at.
std::optional<ProcessStatus> status_of(pid_t process) {
    std::ifstream file{"/proc/" + std::to_string(process) + "/stat"};
    std::string line;
    if (!std::getline(file, line)) return std::nullopt;
    // The name stands in parentheses and may hold some itself, so the last one counts: "12 (a) b)
    // S 7" leaves " S 7", which is read as state S and parent 7.
    std::istringstream fields{line.substr(line.rfind(')') + 1)};
    ProcessStatus status;
    fields >> status.state >> status.parent;
    return status;
}

char process_state(pid_t process) {
    const auto status = status_of(process);
    return status ? status->state : '?';
}

// The editor starts one companion at a time.
pid_t companion_of(pid_t editor) {
    for (const auto& entry : fs::directory_iterator{"/proc"}) {
        const auto name = entry.path().filename().string();
        // /proc also holds entries such as "self" and "meminfo", on which std::stoi would throw.
        if (!std::ranges::all_of(name, [](char c) { return text::is_digit(c); })) continue;
        const pid_t process = std::stoi(name);
        const auto status = status_of(process);
        // Only a direct child counts, and the first one found is taken. A process that has ended
        // since the listing has no status and is passed over.
        if (status && status->parent == editor) return process;
    }
    // Callers hand the result to kill, where 0 or -1 would reach whole groups of processes, so
    // there is no number that could stand for "none".
    throw std::runtime_error{"the editor has no companion"};
}

class EditorProgram : public testing::Test {
protected:
    // The radio sits at COM2, so a test that is to reach it calls choose_com2 after start.
    EditorProgram() {
        sandbox.install_suite();
        sandbox.configure("COM2", radio.device());
    }

    // Must come before anything that uses program. A second call in the same test destroys the
    // former program and starts a new one in the same folders. Both the title and the hint are
    // awaited, so that the keys that follow meet a finished screen.
    TerminalProgram& start() {
        return program.emplace(sandbox.suite / "Q740", std::vector<std::string>{}, sandbox.start)
            .wait_for("Mobile Radio Service Tools")
            .wait_for("window help");
    }

    // The 2 is the port's number. Whether the choice was taken shows later, when the confirmation
    // has to name COM2.
    void choose_com2() { program->type("<F3><F1>2<F1><F10>"); }

    // From the confirmation on, through the writer's own dialog.
    void confirm_programming() {
        // Each F1 is held back until its own question is on the screen, the first being the
        // editor's and the second the writer's.
        program->wait_for("to COM2 and").type("<F1>").wait_for("Control Head:").type("<F1>");
        program->wait_for("Write verified.");
    }

    // After a companion: header, form and key bar are all there again.
    void wait_for_whole_screen(const std::string& form_text) {
        // The texts are judged together on one state of the screen. Waiting for them one after
        // another could be satisfied by pieces of different screens, and would not show that the
        // companion's messages have gone.
        program->wait_for_screen("the whole screen, with " + form_text, [&](const auto& screen) {
            const auto shows = [&](const std::string& text) {
                return screen.find(text) != std::string::npos;
            };
            return shows("Q-740 Control Unit Programming (4.0)") && shows(form_text) &&
                   shows("window help") && !shows("Are you sure?") && !shows("Please") &&
                   !shows("Press enter");
        });
    }

    void read_radio_into(const std::string& name) {
        // The same name is typed and then looked for on the form, which shows names in capitals,
        // so it has to be given in capitals.
        program->type("<F6>" + name)
            .wait_for("to COM2 and")
            .type("<F1>")
            .wait_for("Converting Data");
        wait_for_whole_screen(name);
    }

    // Programs the personality of the list from its own screen, up to the writer's dialog.
    void start_writer() {
        start();
        choose_com2();
        // Unlike confirm_programming, this leaves the writer's question unanswered, so the writer
        // stays running for the test to stop or end it.
        program->type("<F2><F1><F5>")
            .wait_for("to COM2 and")
            .type("<F1>")
            .wait_for("Control Head:");
    }

    void expect_all_given_back() {
        // Signal 0 sends nothing and only asks whether the process group of the editor still has a
        // member; -1 says that it has none.
        EXPECT_EQ(::kill(-program->pid(), 0), -1) << "a program of its session is left";
        // The list is exact, so a temporary copy left in the suite's folder fails the test.
        EXPECT_THAT(names_in(sandbox.suite),
                    testing::ElementsAre("HELP", "Q740", "Q740.OVR", "Q7PRINT", "Q7READ", "Q7WRITE",
                                         "host.conf"));
        EXPECT_TRUE(radio.line_settings_are_as_found());
    }

    // The keys have to lead out of the editor from wherever the test stands, or the wait for its
    // exit fails.
    void leave(std::string_view keys) {
        EXPECT_EQ(program->type(keys).wait_for_exit(), 0);
        EXPECT_TRUE(program->line_settings_are_as_found());
    }

    // Members are destroyed in reverse order: first the program, then the radio whose device it
    // uses, and last the folders in which both work.
    Sandbox sandbox;
    TestRadio radio;
    std::optional<TerminalProgram> program;
};

TEST_F(EditorProgram, GoesFromAnEmptyFolderToAProgrammedRadioAndItsReport) {
    start();
    choose_com2();
    program->type("<F1><F1><Down><Right><F2><F4>").wait_for("150 - 174    Mhz");
    program->type("fire<Enter>155.475<Enter><Enter>114.8<Enter><F10>county<F1><F10><F10>");
    // One mode and one channel are in use: 8031 - 34 - 16.625 = 7980.375, less the overhead of 56
    // gives 7924.375, shown without its fraction.
    program->type("<F4>patrol<Enter>county<Enter>").wait_for("Bytes Free: 7924");
    program->type("<F7><Down><Tab><F10><F5>");
    confirm_programming();
    wait_for_whole_screen("PATROL    COUNTY");
    program->type("<F10>car<F1>");
    read_radio_into("BACK");
    program->type("<F3><F6><Tab><Tab>").wait_for("C:\\BACK.LST").type("<F1>");
    wait_for_whole_screen("L1-C");
    leave("<F10><F10>");

    // The first run of commands is the programming and the second the reading, which has no GB.
    EXPECT_EQ(radio.commands(), "U G2 GB GA G9 U G2 GA G9");
    EXPECT_THAT(names_in(sandbox.start),
                testing::ElementsAre("BACK.740", "BACK.LST", "CAR.740", "QV"));
    const auto report = contents_of(sandbox.start / "BACK.LST");
    EXPECT_THAT(report, HasSubstr("Software: 42"));
    EXPECT_THAT(report, HasSubstr("\r\n1  PATROL   SET_01   Disabl"));
    // One frequency and one tone were typed, and the report gives each of them twice.
    EXPECT_THAT(report, HasSubstr("\r\n  1  FIRE     155.4750 155.4750 114.8 114.8 On  On "));
    EXPECT_THAT(report, HasSubstr("Off Hook.............Scan\r\n"));
    EXPECT_THAT(names_in(sandbox.suite), testing::ElementsAre("HELP", "Q740", "Q740.OVR", "Q7PRINT",
                                                              "Q7READ", "Q7WRITE", "host.conf"));
}

TEST_F(EditorProgram, ProgramsFromTheListAndStampsTheFile) {
    put_file(sandbox.start / "car.740", bytes_of(personality_with_modes({2})));
    start();
    choose_com2();
    program->type("<F5>");
    confirm_programming();
    wait_for_whole_screen("CAR");
    leave("<F10>");
    // The record is read from the name in small letters, so the stamp has to be in the file that
    // was there before.
    EXPECT_FALSE(record_in<Personality>(sandbox.start / "car.740").last_programmed.empty());
}

// An older version left the run of a mode whose set was taken away in its slot. Behind the last
// mode with a set it is not in use: the file keeps it, and the radio gets nothing of it.
TEST_F(EditorProgram, ASlotNotInUseKeepsTheRunThatAFileLeftInIt) {
    const auto in_use = personality_with_modes({2, 3});  // channels 1 to 5
    // The two records differ only in the sixth slot, which claims channels 17 and 18, well behind
    // the five in use.
    auto file = in_use;
    file.modes[5].first_channel = 17;
    file.modes[5].channel_count = 2;
    put_file(sandbox.start / "car.740", bytes_of(file));
    // The expected image comes from the record without the leftover run, so any trace of that run
    // in the radio's memory makes the comparison fail.
    const auto image = writer::convert_personality_to_image(in_use, RadioType::vortn).value();

    start();
    choose_com2();
    // 8031 - 2 * 34 - 5 * 16.625 = 7879.875, less the 56 of the overhead.
    program->type("<F2><F1>").wait_for("Bytes Free: 7823").type("<F5>");
    confirm_programming();
    wait_for_whole_screen("Control Unit Personality");
    EXPECT_TRUE(same_bytes(radio.memory(), bytes_of(image)));
    program->type("<F10>").wait_for("File Name:  CAR ").type("<F1>y");
    wait_for_whole_screen("L0-A");
    const auto saved = record_in<Personality>(sandbox.start / "car.740");
    EXPECT_TRUE(same_record(saved, file));
    // The count is 2 + 3 = 5; the leftover run must not raise it.
    EXPECT_EQ(saved.pool_channel_count, 5);

    // The first pass programmed from the opened form, this one does so from the list. Wiping the
    // memory keeps the first pass's image from satisfying the second comparison.
    radio.set_memory(std::string(8192, '\xFF'));
    program->type("<F5>");
    confirm_programming();
    wait_for_whole_screen("CAR");
    leave("<F10>");
    EXPECT_TRUE(same_bytes(radio.memory(), bytes_of(image)));
    EXPECT_EQ(radio.commands(), "U G2 GB GA G9 U G2 GB GA G9");
}

TEST_F(EditorProgram, KeysPressedWhileTheWriterRunsNeverReachTheEditor) {
    put_file(sandbox.start / "car.740", bytes_of(personality_with_modes({2})));
    start();
    choose_com2();
    program->type("<F2><F1><F5>").wait_for("to COM2 and").type("<F1>").wait_for("Control Head:");
    // F3 is typed right behind the F1 that answers the writer, while the writer still has the
    // terminal.
    program->type("<F1><F3>").wait_for("Write verified.");
    wait_for_whole_screen("Control Unit Personality");
    program->type("still").wait_for("STILL");
    // Had F3 reached the editor, the letters would not stand in the mode's name beside its set.
    EXPECT_THAT(program->screen(), HasSubstr("STILL     SET1"));
}

TEST_F(EditorProgram, CtrlCWhileACompanionRunsSparesTheEditor) {
    // The script waits at its read until the signal ends it. Without the ulimit, Ctrl-Backslash
    // could leave a core file.
    sandbox.install_script("Q7READ", "ulimit -c 0; echo Companion runs; read answer");
    start();
    // The bytes are sent as they are, and it is the terminal that turns them into SIGINT and
    // SIGQUIT for the programs in its foreground.
    for (const char* key : {"\003", "\034"}) {  // Ctrl-C and Ctrl-Backslash
        program->type("<F6>new<F1>").wait_for("Companion runs").send(key);
        program->wait_for("The radio transfer did not finish.").type("<Enter>");
        wait_for_whole_screen("L0-A");
    }
    leave("<F10>");
}

// Neither the editor nor the writer leaves anything behind, the radio's port included. SIGHUP
// stands for a hang-up.
TEST_F(EditorProgram, EndedWhileTheWriterRunsItTakesTheWriterWithIt) {
    put_file(sandbox.start / "car.740", bytes_of(personality_with_modes({2})));
    // Each round has an editor of its own. SIGXCPU and SIGRTMIN are there because they too end a
    // program that does not handle them.
    for (const int signal : {SIGTERM, SIGHUP, SIGXCPU, SIGRTMIN}) {
        SCOPED_TRACE(signal);
        start_writer();
        if (signal == SIGHUP) {
            // The editor may notice the lost terminal first and end with 1, or take SIGHUP first
            // and end with 129. The terminal is gone, so its settings are not asked for.
            EXPECT_THAT(program->hang_up().wait_for_exit(), testing::AnyOf(1, 128 + SIGHUP));
        } else {
            EXPECT_EQ(program->signal(signal).wait_for_exit(), 128 + signal);
            EXPECT_TRUE(program->line_settings_are_as_found());
        }
        expect_all_given_back();
    }
}

TEST_F(EditorProgram, EndedWhileTheWriterIsStoppedItLetsTheWriterEndFirst) {
    put_file(sandbox.start / "car.740", bytes_of(personality_with_modes({2})));
    start_writer();
    const pid_t writer = companion_of(program->pid());
    ::kill(writer, SIGSTOP);
    // kill returns before the stop has to be in effect. Going on at once could test a writer that
    // still runs.
    program->wait_until("the writer to stop", [&] { return process_state(writer) == 'T'; });
    // A stopped process cannot act on SIGTERM until it is continued, so the writer can only give
    // the port back if it is made to go on.
    EXPECT_EQ(program->signal(SIGTERM).wait_for_exit(), 128 + SIGTERM);
    expect_all_given_back();
    EXPECT_TRUE(program->line_settings_are_as_found());
}

// As one that does not end when asked, and is killed: it leaves the terminal raw.
TEST_F(EditorProgram, EndedWhileACompanionDiesWithoutAWordItGivesTheTerminalBack) {
    // On SIGTERM the script spoils the terminal's settings and kills itself, so it cannot repair
    // them. A shell runs its trap only between commands, hence the short sleeps.
    sandbox.install_script("Q7READ",
                           "trap 'stty raw -echo; kill -KILL $$' TERM; echo Companion runs; "
                           "while :; do sleep 0.1; done");
    start().type("<F6>new<F1>").wait_for("Companion runs");
    EXPECT_EQ(program->signal(SIGTERM).wait_for_exit(), 128 + SIGTERM);
    EXPECT_TRUE(program->line_settings_are_as_found());
}

// Once the radio has been let go and the port given back, the writer has only to end.
TEST_F(EditorProgram, AWriterEndedOnceItsWorkIsDoneHasFinished) {
    put_file(sandbox.start / "car.740", bytes_of(personality_with_modes({2})));
    start_writer();
    const pid_t writer = companion_of(program->pid());
    program->type("<F1>").wait_for("Write verified.");
    // The message on the screen comes too early as a sign. Only the restored port shows that a
    // signal no longer cuts into the work.
    program->wait_until("the port to be given back",
                        [&] { return radio.line_settings_are_as_found(); });
    ::kill(writer, SIGTERM);
    wait_for_whole_screen("Control Unit Personality");
    // Waiting without the first letter lets a lost S show up in the comparison below.
    program->type("still").wait_for("TILL");
    EXPECT_THAT(program->screen(), HasSubstr("STILL     SET1"));
    // The whole output is searched, because a message that had been painted over would no longer
    // be on the screen.
    EXPECT_EQ(program->output().find("did not finish"), std::string::npos);
}

TEST_F(EditorProgram, PrintsToAPortAndALongReportToTheScreen) {
    auto personality = new_personality();
    // 14 sets of 32 channels make 448 channel lines, which with the rest of the report come to
    // more than 500.
    for (int mode = 0; mode < 14; ++mode) add_mode(personality, "SET", frequency_set(32));
    put_file(sandbox.start / "BIG.740", bytes_of(personality));
    const auto paper = sandbox.root / "paper";
    // A plain file stands in for the printer port, so that what was printed can be read back.
    put_file(paper, "");
    sandbox.configure("LPT2", paper);
    const auto help_files = names_in(sandbox.suite / "HELP");

    start().type("<F3><F6><Enter>2").wait_for("Printer No:  2").type("<F1>");
    wait_for_whole_screen("L1-C");
    program->type("<F6><Tab><F1>").wait_for("[PgDn]").type("<End>").wait_for("[PgUp]");
    // At the end of the report there is nothing further down, so the hint for it has to go.
    program->wait_until_gone("[PgDn]");
    leave("<F10><F10><F10>");

    const auto printed = contents_of(paper);
    EXPECT_GT(std::ranges::count(printed, '\n'), 500);
    EXPECT_THAT(printed, testing::StartsWith("\r\n   Personality: C:\\BIG.740\r\n"));
    EXPECT_THAT(printed, testing::EndsWith("0-9 Tone Length......100   Msecs\r\n\r\n"));
    EXPECT_THAT(program->output(), HasSubstr("Msecs"));
    EXPECT_EQ(names_in(sandbox.suite / "HELP"), help_files);
}

// The writer's copy and the printout are the suite's own, whatever the umask takes away.
TEST_F(EditorProgram, ProgramsFromMemoryAndShowsAReportUnderAnyUmask) {
    put_file(sandbox.start / "car.740", bytes_of(personality_with_modes({2})));
    const auto help_files = names_in(sandbox.suite / "HELP");
    // 0222 turns a mode of 0666 into 0444, and 0277 turns it into 0400, so that not even the owner
    // could write to a file made with it.
    for (const mode_t mask : {0222, 0277}) {
        // The mask has to be in force before start, since the editor inherits it and hands it on
        // to its companions.
        const WithUmask umask{mask};
        start();
        choose_com2();
        program->type("<F2><F1><F5>");
        confirm_programming();
        wait_for_whole_screen("Control Unit Personality");
        program->type("<F10><F2>");
        wait_for_whole_screen("L0-A");
        program->type("<F3><F6><Tab><F1>").wait_for("Personality: C:\\CAR.740");
        leave("<F10><F10><F10>");
        EXPECT_THAT(names_in(sandbox.suite),
                    testing::ElementsAre("HELP", "Q740", "Q740.OVR", "Q7PRINT", "Q7READ", "Q7WRITE",
                                         "host.conf"))
            << mask;
        EXPECT_EQ(names_in(sandbox.suite / "HELP"), help_files) << mask;
    }
}

TEST_F(EditorProgram, ChangesDirectoryAndExtensionPagesAndDeletes) {
    const auto folder = sandbox.start / "north";
    for (int number = 1; number <= 72; ++number) {
        // Two digits keep the order of the names the same as that of the numbers.
        put_file(folder / text::format("n%02d.old", number), bytes_of(new_personality()));
    }
    start().type("<F3><F3><Ctrl-X>north<F1><F7>old<F1>").wait_for("N70");
    program->type("<PgDn>").wait_for("N70        N71        N72");
    // The cursor stands on N70 after the page down, so one step to the right makes N71 the file to
    // delete.
    program->type("<Right><F5><F1>y")
        .wait_for("N70        N72     ")
        .type("<PgUp>")
        .wait_for("N01");
    leave("<F10><F10>");

    EXPECT_FALSE(fs::exists(folder / "n71.old"));
    // The extension was typed in small letters and is kept in capitals, while the files on the
    // host keep their small ones.
    EXPECT_EQ(record_in<SettingsRecord>(sandbox.suite / "Q740.OVR").file_extension.view(), "OLD");
}

}  // namespace
