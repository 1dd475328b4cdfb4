#include "platform/fatal_signals.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <tuple>

#include "platform/files.h"
#include "platform/programs.h"
#include "platform/serial_line.h"
#include "support/sandbox.h"
#include "support/test_radio.h"

namespace platform {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::ExitedWithCode;
using testing::KilledBySignal;

// Each case is a program of its own: gtest forks it off and watches it end.
struct EndedAtOnce : testing::Test {
    EndedAtOnce() { put_file(car, "old contents"); }

    Sandbox sandbox;
    const fs::path car = sandbox.start / "car.740";
};

// The disk fills up while the draft is being written, and its signal brings the end.
void end_while_replacing(const char* name, void (*end)(int)) {
    const WithDefaultSignals defaults;
    catch_fatal_signals();
    const TemporaryFile printout{R"(C:\)"};
    const FullDisk full;
    std::signal(SIGXFSZ, end);
    std::ignore = replace_file(name, std::string(1000, 'x'));
}

TEST_F(EndedAtOnce, LeavesNoFileOfItsOwnAndTheReplacedOneAsItWas) {
    for (const char* name : {"CAR.740", "NEW.740"}) {
        EXPECT_EXIT(end_while_replacing(name, [](int) { std::raise(SIGTERM); }),
                    KilledBySignal(SIGTERM), "");
        EXPECT_EXIT(end_while_replacing(name, [](int) { end_at_once(EXIT_FAILURE); }),
                    ExitedWithCode(EXIT_FAILURE), "");
        EXPECT_THAT(names_in(sandbox.start), ElementsAre("car.740")) << name;
        EXPECT_EQ(contents_of(car), "old contents");
    }
}

TEST(EndedAtOnceOnTheLine, SaysItsLastWordsAndGivesTheDeviceBack) {
    const TestRadio radio;
    const auto end_on_the_line = [&](std::string_view last_words) {
        const WithDefaultSignals defaults;
        catch_fatal_signals();
        const SerialLine line{radio.device()};
        ASSERT_FALSE(radio.line_settings_are_as_found());
        line.set_last_words("G2");
        line.set_last_words(last_words);
        std::raise(SIGTERM);
    };
    EXPECT_EXIT(end_on_the_line(""), KilledBySignal(SIGTERM), "");
    EXPECT_EXIT(end_on_the_line("G9"), KilledBySignal(SIGTERM), "");
    EXPECT_EQ(radio.commands(), "G9");
    EXPECT_TRUE(radio.line_settings_are_as_found());
}

// The work is done, and what is left only makes the program's end. A signal of a fault that
// another program sends is no fault of this one.
TEST_F(EndedAtOnce, OnceItsWorkIsDoneAsThoughByItselfButAFaultAsAFault) {
    const auto end_after_the_work = [](int signal, bool is_sent_by_another) {
        const WithDefaultSignals defaults;
        catch_fatal_signals();
        const TemporaryFile printout{R"(C:\)"};
        end_as_done_on_signal(3);
        if (!is_sent_by_another) std::raise(signal);
        const auto kill = "kill -" + std::to_string(signal) + " $PPID";
        std::ignore = std::system(kill.c_str());
        ::sleep(5);  // for the signal to come, should the shell have ended first
    };
    EXPECT_EXIT(end_after_the_work(SIGTERM, false), ExitedWithCode(3), "");
    EXPECT_EXIT(end_after_the_work(SIGRTMIN, false), ExitedWithCode(3), "");
    EXPECT_EXIT(end_after_the_work(SIGABRT, false), KilledBySignal(SIGABRT), "");
    EXPECT_EXIT(
        {
            const WithDefaultSignals defaults;
            catch_fatal_signals();
            end_as_done_on_signal(3);
            std::abort();
        },
        KilledBySignal(SIGABRT), "");
    for (const int signal : {SIGSYS, SIGTRAP, SIGILL, SIGABRT}) {
        EXPECT_EXIT(end_after_the_work(signal, true), ExitedWithCode(3), "") << signal;
    }
    EXPECT_THAT(names_in(sandbox.start), ElementsAre("car.740"));
}

// The companion takes its time to end, and says when it has. It is asked to end also when the
// program was started with SIGTERM ignored: were it deaf too, it would be killed, and leave the
// radio in its session and the port raw.
TEST_F(EndedAtOnce, EndsItsCompanionFirstAndWaitsForIt) {
    const auto log = sandbox.root / "log";
    sandbox.install_script("Q7WRITE", "trap \"sleep 0.2; echo ended >" + quoted(log) +
                                          "; exit\" TERM; kill -HUP $PPID; "
                                          "for i in $(seq 100); do sleep 0.05; done");
    for (const bool is_started_deaf : {false, true}) {
        EXPECT_EXIT(
            {
                const WithDefaultSignals defaults;
                if (is_started_deaf) std::signal(SIGTERM, SIG_IGN);
                catch_fatal_signals();
                std::ignore = run_program(R"(Z:\Q7WRITE.EXE)", {});
            },
            KilledBySignal(SIGHUP), "");
        EXPECT_EQ(contents_of(log), "ended\n") << is_started_deaf;
        fs::remove(log);
    }
}

}  // namespace
}  // namespace platform
