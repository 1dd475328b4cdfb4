// The real Q7PRINT, as a shell starts it.
#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "platform/descriptor.h"
#include "platform/files.h"
#include "support/samples.h"
#include "support/sandbox.h"
#include "text/strings.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Starts Q7PRINT with the arguments in the start folder and sends it SIGTERM once it makes sure
// of the draft that holds the whole report, before the draft can take the old file's place. Gives
// how it ended, or nothing where the host lets no test follow a program's calls.
std::optional<int> end_while_writing(const Sandbox& sandbox, std::vector<std::string> arguments) {
    const auto program = (sandbox.suite / "Q7PRINT").string();
    arguments.insert(arguments.begin(), program);
    // The pointers lead into the strings of arguments, which must not change from here until
    // execv.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::signal(SIGCHLD, SIG_DFL);  // so that the child is there to be waited for
    const pid_t child = ::fork();
    if (child == 0) {
        // An ignored signal stays ignored across execv, and SIGTERM would then not end the
        // program.
        std::signal(SIGTERM, SIG_DFL);
        // After PTRACE_TRACEME a successful execv stops the child before its first instruction,
        // which is the stop that the parent waits for.
        if (::chdir(sandbox.start.c_str()) == 0 &&
            ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) {
            ::execv(program.c_str(), argv.data());
        }
        // Reached when any step failed. _Exit leaves out the exit handlers and buffered output
        // that the child has copied from the test.
        std::_Exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);  // stopped at its start
    // The child has ended instead of stopping, so tracing or starting it was refused.
    if (!WIFSTOPPED(status)) return std::nullopt;
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    constexpr int AT_A_CALL = SIGTRAP | 0x80;  // as PTRACE_O_TRACESYSGOOD marks the stops at calls
    int passed_on = 0;                         // the signal that stopped it, for it to take
    // Each round lets the child run to the next entry into or return from a system call, or to the
    // next signal. The loop also ends when the child does.
    while (::ptrace(PTRACE_SYSCALL, child, nullptr, passed_on) == 0 &&
           ::waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        // A stop at a call is no signal of the child's own and must not be passed on; any other
        // signal is, or the child would never receive it.
        passed_on = WSTOPSIG(status) == AT_A_CALL ? 0 : WSTOPSIG(status);
        __ptrace_syscall_info call{};
        // Every call stops the child twice, and only the entry counts: there the draft is written
        // but fsync has not yet run.
        if (passed_on == 0 && ::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) > 0 &&
            call.op == PTRACE_SYSCALL_INFO_ENTRY && call.entry.nr == SYS_fsync) {
            ::kill(child, SIGTERM);  // it arrives as the call returns
            ::ptrace(PTRACE_DETACH, child, nullptr, 0);
            break;
        }
    }
    ::waitpid(child, &status, 0);
    // If the child ended without reaching fsync, the loop has already collected it. The last
    // waitpid then fails, and status still tells how it ended.
    return status;
}

struct PrinterProgram : testing::Test {
    PrinterProgram() {
        // Only the printer is copied, so these tests also show that it runs without the rest of
        // the suite.
        fs::copy(fs::path{SUITE_FOLDER} / "Q7PRINT", sandbox.suite);
        put_file(sandbox.start / "car.740", personality);
    }

    // Runs the command line in the start folder, and gives its exit code.
    int shell(const std::string& command) const {
        // The braces put the command's whole output into the two files, unless it redirects its
        // own. They lie outside the start folder, so that listings of it stay exact. With this
        // PATH, other programs need their full path.
        const auto line = "cd " + quoted(sandbox.start) + " && PATH=../suite && { " + command +
                          "; } >../stdout 2>../stderr";
        const int status = std::system(line.c_str());
        // A shell that was itself killed gives -1, which no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output() const { return contents_of(sandbox.root / "stdout"); }
    std::string errors() const { return contents_of(sandbox.root / "stderr"); }

    Sandbox sandbox;
    // Initialised before the constructor's body runs, which already writes it to car.740.
    const std::string personality{platform::bytes_of(personality_with_modes({2}))};
};

TEST_F(PrinterProgram, WritesTheSameReportToStandardOutputOrOverAFile) {
    ASSERT_EQ(shell("Q7PRINT car.740"), 0);
    const auto report = output();
    EXPECT_THAT(report, StartsWith("\r\n   Personality: car.740\r\n"));
    EXPECT_THAT(report, HasSubstr("\r\n  2  CH2      155.0250 155.0250 "));
    EXPECT_THAT(report, EndsWith("0-9 Tone Length......100   Msecs\r\n\r\n"));

    // The old contents are long, so that any part left behind the new report would show.
    put_file(sandbox.start / "car.txt", std::string(20000, 'x'));
    ASSERT_EQ(shell("Q7PRINT car.740 car.txt ignored"), 0);
    EXPECT_EQ(contents_of(sandbox.start / "car.txt"), report);
    EXPECT_EQ(output() + errors(), "");
    EXPECT_EQ(contents_of(sandbox.start / "car.740"), personality);
}

TEST_F(PrinterProgram, TakesHostPathsAsTheyStandAndDosPathsByTheDrives) {
    put_file(sandbox.root / "depot/van.740", personality);
    sandbox.configure("D:", "../depot");
    // A backslash or a drive letter makes a DOS path, whose new file gets capitals: d:report.txt
    // becomes REPORT.TXT in the depot, and "temp." loses its dot. Slashes or a bare name keep the
    // letters as typed. Going up from the top of C: stays there, so ..\top lands in the start
    // folder.
    const std::tuple<std::string, std::string, fs::path> cases[] = {
        {"../depot/van.740", "../depot/a long name.text", sandbox.root / "depot/a long name.text"},
        {sandbox.start / "car.740", "lower.txt", sandbox.start / "lower.txt"},
        {R"(C:\CAR.740)", "d:report.txt", sandbox.root / "depot/REPORT.TXT"},
        {R"(d:\Van.740)", R"(Z:\temp.)", sandbox.suite / "TEMP"},
        {R"(..\CAR.740)", R"(..\top)", sandbox.start / "TOP"},
    };
    for (const auto& [input, target, on_host] : cases) {
        ASSERT_EQ(shell(text::format("Q7PRINT '%s' '%s'", input.c_str(), target.c_str())), 0)
            << input;
        // The heading repeats the input as it was typed, not the host path it led to.
        EXPECT_THAT(contents_of(on_host), StartsWith("\r\n   Personality: " + input + "\r\n"));
    }
}

TEST_F(PrinterProgram, FailureIsOnlyAnExitCodeAndWritesNothing) {
    auto damaged = personality_with_modes({2});
    // The length stays right, so only a check of the contents can refuse this file.
    damaged.modes[0].first_channel = 512;
    put_file(sandbox.root / "damaged", platform::bytes_of(damaged));
    // One byte too few and one too many: only the exact length is accepted.
    put_file(sandbox.root / "short", personality.substr(1));
    put_file(sandbox.root / "long", personality + '\0');
    const SilentPipe pipe{sandbox.root / "pipe"};
    // 5 stands for an input that is not given or cannot be taken, 4 for one whose contents are
    // wrong, and 6 for an output that cannot be written.
    const std::pair<std::string, int> cases[] = {
        {"", 5},
        {"missing.740 out", 5},
        {"../pipe out", 5},
        {"/dev/zero out", 5},
        {"E:CAR.740 out", 5},
        {"../short out", 4},
        {"../long out", 4},
        {"../damaged out", 4},
        {"../damaged", 4},
        {"car.740 missing/out", 6},
        {"car.740 E:OUT", 6},
    };
    for (const auto& [arguments, exit_code] : cases) {
        EXPECT_EQ(shell("Q7PRINT " + arguments), exit_code) << arguments;
        EXPECT_EQ(output() + errors(), "") << arguments;
        // Neither the output nor a draft of it may appear, whichever step failed.
        EXPECT_THAT(names_in(sandbox.start), ElementsAre("car.740")) << arguments;
    }
    // Nobody writes to the pipe, so a program that waited for it would hang.
    EXPECT_FALSE(pipe.was_waited_for());
}

TEST_F(PrinterProgram, NeverPutsAReportInPlaceOfAPersonality) {
    put_file(sandbox.start / "van.740", personality);
    fs::create_symlink("van.740", sandbox.start / "link");
    // The shell expands *.740 to car.740 and van.740, which makes the second personality the
    // target. The link is judged by the file it leads to.
    for (const char* command :
         {"Q7PRINT *.740", "Q7PRINT car.740 car.740", "Q7PRINT car.740 link"}) {
        EXPECT_EQ(shell(command), 6) << command;
        EXPECT_TRUE(same_bytes(contents_of(sandbox.start / "car.740"), personality)) << command;
        EXPECT_TRUE(same_bytes(contents_of(sandbox.start / "van.740"), personality)) << command;
        EXPECT_TRUE(fs::is_symlink(sandbox.start / "link")) << command;
    }

    // A pipe is not asked what it holds.
    EXPECT_EQ(shell("Q7PRINT car.740 /dev/stdout | /bin/cat"), 0);
    EXPECT_THAT(output(), HasSubstr("Personality: car.740"));
}

TEST_F(PrinterProgram, FailedWriteEndsWith6AndKeepsTheOldReport) {
    put_file(sandbox.start / "car.txt", "old report");
    // The limit is smaller than the report. Going over it raises SIGXFSZ, which must not end the
    // program, or the code would not be 6.
    EXPECT_EQ(shell("ulimit -f 1; Q7PRINT car.740 car.txt"), 6);
    EXPECT_EQ(contents_of(sandbox.start / "car.txt"), "old report");
    EXPECT_THAT(names_in(sandbox.start), ElementsAre("car.740", "car.txt"));

    EXPECT_EQ(shell("Q7PRINT car.740 >/dev/full"), 6);
    EXPECT_EQ(shell("Q7PRINT car.740 >&-"), 6);

    // With its reading end closed, the pipe refuses each write. SIGPIPE must not end the program
    // either, as the shell would then give 141.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const platform::Descriptor unread{ends[1]};
    EXPECT_EQ(shell("Q7PRINT car.740 >/dev/fd/" + std::to_string(unread.number())), 6);
}

TEST_F(PrinterProgram, EndedWhileItWritesLeavesNoDraftAndTheOldReport) {
    put_file(sandbox.start / "car.txt", "old report");
    const auto status = end_while_writing(sandbox, {"car.740", "car.txt"});
    if (!status) GTEST_SKIP() << "the host lets no test follow a program";
    // The program has to die of the signal itself; an exit with a code of its own would not count.
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
    EXPECT_THAT(names_in(sandbox.start), ElementsAre("car.740", "car.txt"));
    EXPECT_EQ(contents_of(sandbox.start / "car.txt"), "old report");
}

TEST_F(PrinterProgram, NeedsNoHostConfButStopsAtOneItCannotUse) {
    // The message gives the full path with links resolved, so the expected one is made the same
    // way.
    const auto host_conf = fs::canonical(sandbox.suite) / "host.conf";
    put_file(host_conf, "# ports\nCOM3 = /dev/ttyS2\n");
    EXPECT_EQ(shell("Q7PRINT car.740"), 5);
    EXPECT_EQ(errors(), host_conf.string() + ":2: unknown key\n");
    EXPECT_EQ(output(), "");

    fs::remove(host_conf);
    EXPECT_EQ(shell("Q7PRINT car.740"), 0);

    // A directory is there but cannot be read as a file, so it is not treated like a missing
    // host.conf.
    fs::create_directory(host_conf);
    EXPECT_EQ(shell("Q7PRINT car.740"), 5);
    EXPECT_EQ(errors(), host_conf.string() + ": Is a directory\n");
}

TEST_F(PrinterProgram, LinksNoTerminalLibrary) {
    // The variable makes the dynamic loader list the libraries instead of running the program,
    // hence 0 although no file is named.
    ASSERT_EQ(shell("LD_TRACE_LOADED_OBJECTS=1 Q7PRINT"), 0);
    // Shows that the list was really printed, without which the next check would pass on empty
    // output.
    EXPECT_THAT(output(), HasSubstr("libc.so"));
    EXPECT_THAT(output(), Not(AnyOf(HasSubstr("curses"), HasSubstr("tinfo"))));
}

}  // namespace
