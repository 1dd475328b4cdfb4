// The suite's speed and size, each beside its goal. Meant for an optimised build on a quiet
// machine.
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "model/counts.h"
#include "platform/descriptor.h"
#include "platform/files.h"
#include "reader/conversion.h"
#include "services/directory_listing.h"
#include "support/samples.h"
#include "support/sandbox.h"
#include "support/terminal_program.h"
#include "support/test_radio.h"
#include "text/strings.h"
#include "writer/conversion.h"

namespace {

using namespace model;
using namespace support;

// 163840 / 9.6 gives about 17067 ms, the 17.07 s that measure_transfer spells out in its report
// line, so the two have to change together.
constexpr double WIRE_MS = 2 * 8192 * 10 / 9.6;  // an image each way

// The goal is an upper limit, and meeting it exactly passes. A miss only adds a word to the line:
// the run goes on and main's exit status stays the same.
void print(const std::string& what, double figure, const char* unit, double goal) {
    std::printf("%-48s %8.3f %-5s  goal %-5g %s\n", what.c_str(), figure, unit, goal,
                figure <= goal ? "" : "MISSED");
}

// Sorts the times and takes the one at index size / 2: the 101st of 201 rounds, or the only one of
// a single round. At least one round is needed, since an empty list has no such element.
double median_ms(int rounds, const std::function<void()>& action) {
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = platform::now();
        action();
        times.push_back(std::chrono::duration<double, std::milli>{platform::now() - start}.count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// RUSAGE_CHILDREN counts only children that have ended and been waited for, so a program's share
// is the difference between a reading before its start and one after its exit.
double processor_ms_of_ended_programs() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](timeval time) {
        return 1e3 * double(time.tv_sec) + double(time.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Of a program that is still running.
void print_peak_memory(const std::string& name, const TerminalProgram& program) {
    const auto status = contents_of(text::format("/proc/%d/status", program.pid()));
    // The 6 is the length of "VmHWM:". The kernel gives the figure in kB, hence the division by
    // 1024.
    const auto kilobytes = text::leading_decimal(status.substr(status.find("VmHWM:") + 6));
    print("peak memory of " + name, kilobytes / 1024, "MB", 8);
}

// As many channels as the radio has room for.
Personality largest_personality() {
    // Large sets go in until 600 bytes or fewer are free, then small ones until 60 or fewer are.
    // Both loops end only because each added mode takes up space.
    auto personality = new_personality();
    while (compute_bytes_free(personality) > 600) add_mode(personality, "SET", frequency_set(32));
    while (compute_bytes_free(personality) > 60) add_mode(personality, "SET", frequency_set(1));
    return personality;
}

void measure_conversions() {
    auto personality = largest_personality();
    image::RadioImage image{};
    const auto convert = [&] {
        image = writer::convert_personality_to_image(personality, RadioType::vortn).value();
    };
    // This has to run first: it leaves in `image` what the next measurement converts back.
    print("largest personality to image", median_ms(201, convert), "ms", 1);
    print("and back", median_ms(201, [&] { reader::convert_image_to_personality(image).value(); }),
          "ms", 1);
}

void measure_listing(const Sandbox& sandbox) {
    for (int number = 0; number < 10'000; ++number) {
        put_file(sandbox.start / text::format("FLEET/U%d.740", number), "");
    }
    const auto list = [] { services::list_directory_page({"C:\\FLEET", "740"}, 9900, 70); };
    print("one page of 10,000 personalities", median_ms(11, list), "ms", 50);
}

void measure_transfer(Sandbox& sandbox) {
    const TestRadio radio{{.paced = true}};
    sandbox.configure("COM1", radio.device());
    const double processor_before = processor_ms_of_ended_programs();
    TerminalProgram writer{sandbox.suite / "Q7WRITE", {"CAR.740"}, sandbox.start};
    writer.wait_for("Control Head:");
    const double ms = median_ms(1, [&] { writer.type("<F1>").wait_for("Write verified."); });
    print_peak_memory("Q7WRITE", writer);
    // The exit must come after the memory reading, as /proc loses the program's status with it,
    // and before the processor reading, which counts ended programs only.
    writer.wait_for_exit();
    print("write and verify, against the wire's 17.07 s", ms / WIRE_MS, "times", 1.02);
    print("its share of a core", 100 * (processor_ms_of_ended_programs() - processor_before) / ms,
          "%", 2);

    // It is caught at its last step, on a file that it cannot write.
    TerminalProgram reader{sandbox.suite / "Q7READ", {"NONE/CAR.740"}, sandbox.start};
    print_peak_memory("Q7READ", reader.wait_for("Could not open file"));
}

// It is caught writing its report to a pipe that is too small.
void measure_printer(const Sandbox& sandbox) {
    ::mkfifo((sandbox.start / "pipe").c_str(), S_IRWXU);
    // Opened for both directions, a FIFO on Linux does not wait for a partner. Nothing is read
    // from it, so the printer stalls once the pipe is full and can be measured while still alive.
    const auto pipe = platform::Descriptor::open(sandbox.start / "pipe", O_RDWR);
    ::fcntl(pipe.number(), F_SETPIPE_SZ, 4096);
    const TerminalProgram printer{sandbox.suite / "Q7PRINT", {"CAR.740", "pipe"}, sandbox.start};
    pipe.wait_for(POLLIN, platform::now() + std::chrono::seconds{10});
    print_peak_memory("Q7PRINT", printer);
}

void measure_keys(const Sandbox& sandbox) {
    TerminalProgram editor{sandbox.suite / "Q740", {}, sandbox.start};
    editor.wait_for("window help").type("<F3><F3>c:\\fleet<F1>").wait_for("U1000");
    editor.type("<F10><F4>").wait_for("Progrm          Option").type("#").wait_for("#");

    constexpr int KEYS = 200;
    const auto bytes_before = editor.output().size();
    // The first round types Q, the next erases it, and so on, so each key changes the screen and
    // 200 rounds leave the field as it began.
    const double ms = median_ms(KEYS, [&, typed = false]() mutable {
        typed = !typed;
        typed ? editor.send("Q").wait_for("#Q") : editor.send("\b").wait_until_gone("#Q");
    });
    print("key to painted screen", ms, "ms", 2);
    print("sent for a key", double(editor.output().size() - bytes_before) / KEYS, "bytes", 100);
    print_peak_memory("Q740", editor);
}

}  // namespace

// The order matters: measure_keys opens the directory that measure_listing fills, and CAR.740 has
// to exist before the printer and the writer are started on it.
int main() {
    Sandbox sandbox;
    sandbox.install_suite();
    put_file(sandbox.start / "CAR.740", platform::bytes_of(largest_personality()));
    measure_conversions();
    measure_listing(sandbox);
    measure_keys(sandbox);
    measure_printer(sandbox);
    measure_transfer(sandbox);
}
