/*
 * Plays a radio on the master side of a pseudo-terminal, whose other side is the port that a
 * program opens. A thread takes the bytes that arrive, stores them as an image or gathers them
 * into commands, and queues answers with the time each is due; the same thread writes them out
 * when that time comes. Faults branch off at single points along this path. Memory and the command
 * record are shared with the caller under a mutex, handed over once no sent byte is left unread.
 * Destruction raises a flag, wakes the thread and joins it before closing the descriptors.
 */
#include "support/test_radio.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

namespace support {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::size_t IMAGE_SIZE = 8192;
constexpr std::size_t BYTES_BEFORE_UNPLUGGING = 100;
// Ten bits on the wire for each byte, with its start and stop bits: 10 s / 9600 is about 1.04 ms.
constexpr auto BYTE_TIME = std::chrono::nanoseconds{std::chrono::seconds{10}} / 9600;
constexpr milliseconds MOMENT{10};  // from an answer to its repetition, or to what follows it
constexpr int PROBES_WHILE_DEAF = 2;

constexpr std::string_view HANDSHAKE_REPLY = "Q70100";
constexpr char NOISE = '\x80';

}  // namespace

struct TestRadio::State {
    explicit State(RadioBehaviour wanted) : behaviour{wanted} {
        std::array<char, 64> name{};
        if (line < 0 || ::unlockpt(line) != 0 || ::ptsname_r(line, name.data(), name.size()) != 0) {
            throw std::runtime_error{"no pseudo-terminal"};
        }
        device = name.data();
        port = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios settings{};
        ::tcgetattr(port, &settings);
        // Cooked, and as a modem might have left it: setting the line up is the program's job.
        settings.c_cflag = (settings.c_cflag | CSTOPB | CRTSCTS) & ~tcflag_t{CLOCAL};
        settings.c_iflag |= IXOFF | ISTRIP;
        ::cfsetspeed(&settings, B1200);
        // A faulty radio may still be talking when a program has gone, and must not hear itself.
        if (behaviour.fault != Fault::none) settings.c_lflag &= ~tcflag_t{ECHO};
        ::tcsetattr(port, TCSANOW, &settings);
        ::tcgetattr(port, &settings_as_found);
        // Started last, because run() uses the descriptors and settings made above.
        thread = std::thread{[this] { run(); }};
    }

    ~State() {
        // The flag goes up before the alarm, so that the woken thread sees it. Nothing reads the
        // alarm, so it stays raised and ends later waits at once too.
        stopping = true;
        ::eventfd_write(alarm, 1);
        thread.join();
        // After an unplugging the line is -1 here, and closing that merely fails.
        for (const int descriptor : {line.load(), port, alarm}) ::close(descriptor);
    }

    // True only when the event itself has come: a timeout, a hang-up or the alarm gives false.
    // After an unplugging the line is -1, which poll() skips.
    bool wait_for(short event, int timeout_ms = -1) const {
        std::array<pollfd, 2> watched{{{line, event, 0}, {alarm, POLLIN, 0}}};
        ::poll(watched.data(), watched.size(), timeout_ms);
        return (watched.front().revents & event) != 0;
    }

    bool is_running() const { return !stopping && line >= 0; }

    void run() {
        while (is_running()) {
            // Looks without waiting first. While bytes are already there, the wire time runs on
            // from the last byte; it starts afresh only after a real pause.
            if (!wait_for(POLLIN, 0)) {
                wait_for(POLLIN, milliseconds_to_next_answer());
                wire_time = Clock::now();  // the wire has been idle until now
            }
            // Taken after the wait, so that an idle radio does not keep callers out.
            const std::lock_guard lock{mutex};
            receive_waiting_bytes();
            send_due_answers();
        }
    }

    // Rounded up, so that poll() does not wake just before the answer is due: 2.3 ms left gives 3.
    // An overdue answer gives 0, and an empty queue -1, which waits for input or the alarm.
    int milliseconds_to_next_answer() const {
        if (answers.empty()) return -1;
        const auto left = std::chrono::ceil<milliseconds>(answers.front().first - Clock::now());
        return static_cast<int>(std::max(left, milliseconds::zero()).count());
    }

    // Counted on from the last byte's time, not from now, so that late wake-ups do not add up.
    void pass_byte_time() {
        if (behaviour.paced) std::this_thread::sleep_until(wire_time += BYTE_TIME);
    }

    void receive_waiting_bytes() {
        std::array<char, 4096> bytes;
        const auto count = ::read(line, bytes.data(), bytes.size());
        // A read that finds nothing gives -1, and the loop is skipped. Bytes still in the buffer
        // when the line is unplugged are dropped.
        for (std::ptrdiff_t taken = 0; taken < count && is_running(); ++taken) {
            pass_byte_time();
            receive(bytes[static_cast<std::size_t>(taken)]);
        }
    }

    // While an image is being taken in, bytes go to memory whatever their value; after the last of
    // the 8192, the next byte begins a command again.
    void receive(char byte) {
        if (write_position < IMAGE_SIZE) {
            memory[write_position++] = byte;
            unplug_at(write_position);
            if (behaviour.fault == Fault::unplugged_after_image && write_position == IMAGE_SIZE) {
                unplug();
            }
            return;
        }
        chattering = false;
        command += byte;
        // The one prefix: "G" waits for a second character, and any other byte is a command by
        // itself. "UG2" is thus recorded as "U G2", and a command without an answer, such as "G9",
        // is recorded too.
        if (command == "G") return;
        commands += (commands.empty() ? "" : " ") + command;
        if (command == "U") answer_probe();
        if (command == "G2") answer_identity();
        if (command == "GA") say(image_reply());
        if (command == "GB") write_position = 0;
        command.clear();
    }

    void answer_probe() {
        ++probes;
        switch (behaviour.fault) {
            case Fault::silent: return;
            case Fault::other_kind: return say("XX0100", probe_delay());
            case Fault::noise: return say("Q\xFF\x80\x37\xFE", probe_delay());
            case Fault::cut_off:
                if (probes <= PROBES_WHILE_DEAF) return;
                // Put together from pieces, because in a single literal the \x80 would take the
                // hex digits after it into the escape.
                if (probes == PROBES_WHILE_DEAF + 1) return say(std::string{"Q7"} + NOISE + "0100");
                return say(HANDSHAKE_REPLY);
            case Fault::never_quiet:
                chattering = probes > 1;
                if (chattering) say(HANDSHAKE_REPLY);
                return;
            default: {
                const auto delay = probe_delay();
                // Drawn once for both answers, so that jitter does not change the gap between
                // them.
                say(HANDSHAKE_REPLY, delay);
                if (behaviour.fault == Fault::answers_twice && probes == 1) {
                    say(HANDSHAKE_REPLY, delay + MOMENT);
                }
            }
        }
    }

    Clock::duration probe_delay() {
        // A late of 10 ms with a jitter of 30 ms draws from -20 to 40, and what is below zero
        // becomes zero. The jitter must not be negative, or the range would be upside down.
        std::uniform_int_distribution<std::int64_t> spread{-behaviour.jitter.count(),
                                                           behaviour.jitter.count()};
        return std::max(behaviour.late + milliseconds{spread(random)}, milliseconds::zero());
    }

    void answer_identity() {
        if (behaviour.fault == Fault::no_identity) return;
        std::array<char, 5> digits{};
        // Four characters and the terminator: identity 42 gives "072A".
        std::snprintf(digits.data(), digits.size(), "07%02X", behaviour.identity);
        say(digits.data());
        if (behaviour.fault == Fault::long_identity) say("00", MOMENT);
        // Suspends only what the program sends; the identity queued above travels the other way
        // and still goes out.
        if (behaviour.fault == Fault::stalls) ::tcflow(port, TCOOFF);
    }

    std::string image_reply() const {
        // Faults spoil a copy, so memory() still gives what was really stored.
        auto image = memory;
        if (behaviour.fault == Fault::one_byte_short) image.pop_back();
        if (behaviour.fault == Fault::one_bit_changed) image.back() ^= 1;
        return image;
    }

    // It answers in the order that it was asked.
    void say(std::string_view bytes, Clock::duration after = {}) {
        const auto due = Clock::now() + after;
        // Never due before the answer queued ahead of it: one due at once, behind one due in 50
        // ms, waits those 50 ms as well. The queue is thus in order of time, and looking at its
        // front is enough.
        answers.emplace_back(answers.empty() ? due : std::max(due, answers.back().first), bytes);
    }

    void send_due_answers() {
        while (!answers.empty() && answers.front().first <= Clock::now() && is_running()) {
            send(answers.front().second);
            answers.pop_front();
        }
        // Queued only when nothing else is left, so at most one repetition is pending and the
        // queue does not grow.
        if (chattering && answers.empty()) say(HANDSHAKE_REPLY, MOMENT);
    }

    void send(const std::string& bytes) {
        // Byte by byte, for the pacing and for the count at which the line is unplugged. The count
        // starts anew with each answer, so the six bytes of a handshake never reach 100, but an
        // image does.
        for (std::size_t sent = 0; sent < bytes.size() && is_running(); unplug_at(++sent)) {
            pass_byte_time();
            while (::write(line, &bytes[sent], 1) != 1 && is_running()) wait_for(POLLOUT);
        }
    }

    void unplug_at(std::size_t position) {
        if (behaviour.fault == Fault::unplugged && position == BYTES_BEFORE_UNPLUGGING) unplug();
    }

    // The line becomes -1 before the descriptor is closed, which also makes is_running() false and
    // so ends the loops.
    void unplug() { ::close(line.exchange(-1)); }

    // Locks the radio once it has taken in all that has been sent to it.
    std::unique_lock<std::mutex> settle() {
        // Bytes are read and handled under one lock, so holding it with nothing waiting means that
        // they have all been dealt with. If some are waiting, the thread needs the lock to take
        // them. Answers may still be queued.
        while (true) {
            std::unique_lock lock{mutex};
            if (!wait_for(POLLIN, 0)) return lock;
            lock.unlock();
            std::this_thread::yield();
        }
    }

    const RadioBehaviour behaviour;
    // Non-blocking, since run() also reads after waking for a due answer, when there may be no
    // input.
    std::atomic<int> line = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    int port = -1;  // held open, so that the line stays up between programs
    // Read back after being set, because tcsetattr() can succeed with only part of the changes
    // made.
    termios settings_as_found{};
    const int alarm = ::eventfd(0, EFD_CLOEXEC);
    std::filesystem::path device;

    std::mutex mutex;
    std::string memory = std::string(IMAGE_SIZE, '\xFF');
    std::string commands;
    std::string command;
    // At IMAGE_SIZE no image is expected, and bytes are commands.
    std::size_t write_position = IMAGE_SIZE;
    Clock::time_point wire_time = Clock::now();

    std::deque<std::pair<Clock::time_point, std::string>> answers;  // what it has still to say
    int probes = 0;
    bool chattering = false;
    // Seeded by default, so a new radio draws the same sequence each time.
    std::minstd_rand random;

    // Atomic, as the destructor sets it without the lock.
    std::atomic<bool> stopping = false;
    std::thread thread;
};

TestRadio::TestRadio(RadioBehaviour behaviour) : state_{std::make_unique<State>(behaviour)} {}
TestRadio::~TestRadio() = default;

std::filesystem::path TestRadio::device() const { return state_->device; }

termios TestRadio::line_settings() const {
    termios settings{};
    ::tcgetattr(state_->port, &settings);
    return settings;
}

bool TestRadio::line_settings_are_as_found() const {
    const auto now = line_settings();
    const auto& found = state_->settings_as_found;
    return now.c_iflag == found.c_iflag && now.c_oflag == found.c_oflag &&
           now.c_cflag == found.c_cflag && now.c_lflag == found.c_lflag &&
           ::cfgetospeed(&now) == ::cfgetospeed(&found) && std::ranges::equal(now.c_cc, found.c_cc);
}

std::string TestRadio::memory() const {
    const auto lock = state_->settle();
    return state_->memory;
}

void TestRadio::set_memory(std::string image) {
    const auto lock = state_->settle();
    // A shorter image is filled up with zero bytes, not with the ones of erased memory; a longer
    // one is cut.
    image.resize(IMAGE_SIZE);
    state_->memory = std::move(image);
}

std::string TestRadio::commands() const {
    const auto lock = state_->settle();
    return state_->commands;
}

bool TestRadio::wait_for_a_command_after(const std::string& so_far) const {
    const auto deadline = Clock::now() + std::chrono::seconds{10};
    // The record only grows, so comparing lengths is enough: after "U G2", of length 4, a "GB"
    // makes it 7. A lone "G" does not count yet.
    while (commands().size() <= so_far.size()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(milliseconds{5});
    }
    return true;
}

}  // namespace support
