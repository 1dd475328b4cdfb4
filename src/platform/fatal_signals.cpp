#include "platform/fatal_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <utility>

#include "platform/descriptor.h"
#include "platform/serial_line.h"

namespace platform {
namespace {

// A write that fails is to be reported like any other, not to end the program: these two are
// ignored, and so never caught.
constexpr int FAILED_WRITE_SIGNALS[] = {SIGPIPE, SIGXFSZ};

// Every other signal whose default action ends the program, but the real-time ones, which follow
// them.
constexpr int FATAL_SIGNALS[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                                 SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2, SIGALRM, SIGTERM, SIGSTKFLT,
                                 SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

// What a fault of the program itself brings. It still ends the program as that fault, with a core.
constexpr int FAULT_SIGNALS[] = {SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSYS};

constexpr int NOT_DONE = -1;

// A companion gets as long to give its own devices back as a device gets to take its bytes.
constexpr auto COMPANION_PATIENCE = STALL_LIMIT;
constexpr std::chrono::milliseconds LOOK_AGAIN{20};

// More than a program ever holds at once: a temporary file and the draft that fills it, and the
// settings file's draft.
constexpr std::size_t FILE_ENTRIES = 8;
constexpr std::size_t DEVICE_ENTRIES = 2;  // COM1 and COM2
constexpr std::size_t LONGEST_LAST_WORDS = 8;

// An entry is filled while it is not in use, and the handler reads it only once it is.
struct FileEntry {
    std::atomic<bool> in_use = false;
    std::array<char, PATH_MAX> path{};
};

struct DeviceEntry {
    std::atomic<bool> in_use = false;
    Descriptor device;  // a duplicate, so that the number stays ours for as long as the entry
    termios settings{};
    std::atomic<std::chrono::nanoseconds::rep> byte_time{0};
    std::atomic<Time::rep> idle_time{0};
    std::array<char, LONGEST_LAST_WORDS> last_words{};
    std::atomic<std::size_t> last_word_count = 0;
};

struct Rescue {
    std::array<FileEntry, FILE_ENTRIES> files;
    std::array<DeviceEntry, DEVICE_ENTRIES> devices;
    std::atomic<pid_t> companion = 0;
    std::atomic<void (*)()> give_terminal_back = nullptr;
    volatile std::sig_atomic_t is_undone = 0;
    volatile std::sig_atomic_t exit_code_when_done = NOT_DONE;
    bool is_catching = false;
    std::array<struct sigaction, NSIG> previous_actions{};
} rescue;

template <class Action>
void for_each_fatal_signal(const Action& act) {
    for (const int number : FATAL_SIGNALS) act(number);
    for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) act(number);
}

sigset_t fatal_signal_set() {
    sigset_t set;
    ::sigemptyset(&set);
    for_each_fatal_signal([&](int number) { ::sigaddset(&set, number); });
    return set;
}

// What the host raised at an instruction of ours, or what the program sent itself, as abort does.
// The same signal sent by another program is only a request to end.
bool is_own_fault(int number, const siginfo_t& info) {
    const bool is_fault_signal =
        std::ranges::find(FAULT_SIGNALS, number) != std::end(FAULT_SIGNALS);
    return is_fault_signal && (info.si_code > 0 || info.si_pid == ::getpid());
}

template <class Entry, std::size_t COUNT>
Entry* free_entry(std::array<Entry, COUNT>& entries) {
    const auto found = std::ranges::find_if(
        entries, [](const Entry& entry) { return !entry.in_use.load(std::memory_order_acquire); });
    return found == entries.end() ? nullptr : &*found;
}

// The entry is filled before, and read by the handler only after.
template <class Entry, std::size_t COUNT>
EntryPlace enter(std::array<Entry, COUNT>& entries, Entry& entry) {
    entry.in_use.store(true, std::memory_order_release);
    return EntryPlace{static_cast<int>(&entry - entries.data())};
}

template <class Entry, std::size_t COUNT>
Entry* entry_at(std::array<Entry, COUNT>& entries, std::optional<std::size_t> index) {
    return index ? &entries[*index] : nullptr;
}

template <class Entry, std::size_t COUNT>
Entry* leave(std::array<Entry, COUNT>& entries, EntryPlace& place) {
    Entry* entry = entry_at(entries, place.take());
    if (entry != nullptr) entry->in_use.store(false, std::memory_order_release);
    return entry;
}

// ---- What the handler does ----

// A companion that does not end when asked is made to. One that has been stopped is let go on, so
// that it can answer.
void end_companion() {
    const pid_t companion = rescue.companion.load();
    if (companion <= 0) return;
    ::kill(companion, REQUEST_TO_END);
    ::kill(companion, SIGCONT);
    const Time deadline = now() + COMPANION_PATIENCE;
    while (::waitpid(companion, nullptr, WNOHANG) == 0) {
        if (now() >= deadline) {
            ::kill(companion, SIGKILL);
            ::waitpid(companion, nullptr, 0);
            return;
        }
        ::poll(nullptr, 0, static_cast<int>(LOOK_AGAIN.count()));
    }
}

void remove_files() {
    for (const auto& entry : rescue.files) {
        if (entry.in_use.load(std::memory_order_acquire)) ::unlink(entry.path.data());
    }
}

void restore_devices() {
    for (const auto& entry : rescue.devices) {
        if (!entry.in_use.load(std::memory_order_acquire)) continue;
        const std::string_view last_words{entry.last_words.data(),
                                          entry.last_word_count.load(std::memory_order_acquire)};
        give_line_back(entry.device, entry.settings, Time{Time::duration{entry.idle_time.load()}},
                       last_words, std::chrono::nanoseconds{entry.byte_time.load()});
    }
}

// Once, whatever comes after.
void undo_all() {
    if (rescue.is_undone != 0) return;
    rescue.is_undone = 1;
    set_on_wait(nullptr);  // the line's last words are waited for here, and ncurses may not paint
    end_companion();
    remove_files();
    restore_devices();
    if (const auto give_terminal_back = rescue.give_terminal_back.load()) give_terminal_back();
}

void on_fatal_signal(int number, siginfo_t* info, void* /*context*/) {
    undo_all();
    if (const int exit_code = rescue.exit_code_when_done;
        exit_code != NOT_DONE && !is_own_fault(number, *info)) {
        std::_Exit(exit_code);
    }
    ::sigaction(number, &rescue.previous_actions[static_cast<std::size_t>(number)], nullptr);
    ::raise(number);  // comes once the handler has returned, as the signal is held back until then
}

}  // namespace

void catch_fatal_signals() {
    if (std::exchange(rescue.is_catching, true)) return;
    for (const int number : FAILED_WRITE_SIGNALS) std::signal(number, SIG_IGN);
    struct sigaction action {};
    action.sa_sigaction = on_fatal_signal;
    action.sa_flags = SA_SIGINFO;
    action.sa_mask = fatal_signal_set();
    for_each_fatal_signal([&](int number) {
        auto& previous = rescue.previous_actions[static_cast<std::size_t>(number)];
        ::sigaction(number, nullptr, &previous);
        if (previous.sa_handler != SIG_IGN) ::sigaction(number, &action, nullptr);
    });
}

void end_as_done_on_signal(int exit_code) { rescue.exit_code_when_done = exit_code; }

void end_at_once(int exit_code) {
    const FatalSignalsHeld held;
    undo_all();
    std::_Exit(exit_code);
}

void set_terminal_rescue(void (*give_back)()) { rescue.give_terminal_back = give_back; }

FatalSignalsHeld::FatalSignalsHeld() {
    const sigset_t fatal = fatal_signal_set();
    ::sigprocmask(SIG_BLOCK, &fatal, &usual_mask_);
}

FatalSignalsHeld::~FatalSignalsHeld() { ::sigprocmask(SIG_SETMASK, &usual_mask_, nullptr); }

std::optional<std::size_t> EntryPlace::index() const {
    return index_ == NONE ? std::nullopt : std::optional{static_cast<std::size_t>(index_)};
}

std::optional<std::size_t> EntryPlace::take() {
    const auto taken = index();
    index_ = NONE;
    return taken;
}

// A path too long for the entry is one that no file can have been made under.
FileToRemove::FileToRemove(const std::filesystem::path& path) {
    const std::string_view name = path.native();
    auto* entry = free_entry(rescue.files);
    if (entry == nullptr || name.size() >= PATH_MAX) return;
    *std::ranges::copy(name, entry->path.begin()).out = '\0';
    entry_ = enter(rescue.files, *entry);
}

void FileToRemove::forget() { leave(rescue.files, entry_); }

DeviceToRestore::DeviceToRestore(const Descriptor& device, const termios& settings) {
    auto* entry = free_entry(rescue.devices);
    if (entry == nullptr) return;
    entry->device = Descriptor{::fcntl(device.number(), F_DUPFD_CLOEXEC, 0)};
    if (!entry->device) return;
    entry->settings = settings;
    entry->byte_time = 0;
    entry->idle_time = 0;
    entry->last_word_count = 0;
    entry_ = enter(rescue.devices, *entry);
}

void DeviceToRestore::set_byte_time(std::chrono::nanoseconds byte_time) const {
    if (auto* entry = entry_at(rescue.devices, entry_.index())) {
        entry->byte_time = byte_time.count();
    }
}

void DeviceToRestore::set_idle_time(Time time) const {
    if (auto* entry = entry_at(rescue.devices, entry_.index())) {
        entry->idle_time = time.time_since_epoch().count();
    }
}

void DeviceToRestore::set_last_words(std::string_view bytes) const {
    auto* entry = entry_at(rescue.devices, entry_.index());
    if (entry == nullptr) return;
    entry->last_word_count.store(0, std::memory_order_release);
    const auto kept = bytes.substr(0, LONGEST_LAST_WORDS);
    std::ranges::copy(kept, entry->last_words.begin());
    entry->last_word_count.store(kept.size(), std::memory_order_release);
}

void DeviceToRestore::forget() {
    if (auto* entry = leave(rescue.devices, entry_)) entry->device.close();
}

CompanionToEnd::CompanionToEnd(pid_t companion) { rescue.companion = companion; }

CompanionToEnd::~CompanionToEnd() { rescue.companion = 0; }

}  // namespace platform
