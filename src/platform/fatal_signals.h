// What a program still undoes when a signal ends it, or its terminal hangs up: it leaves no file of
// its own behind, gives each device back as it found it, and does not end before its companion.
//
// The owners enter what they hold for as long as they hold it. The handler only walks the entries,
// in a fixed number of places, and does nothing that a signal handler may not.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <csignal>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/clock.h"
#include "platform/descriptor.h"

namespace platform {

// How a program asks its companion to end.
constexpr int REQUEST_TO_END = SIGTERM;

// From now on a fatal signal ends the program only after the undoing. A signal that the program
// was started with ignored stays ignored. SIGPIPE and SIGXFSZ are ignored from now on: a write
// that fails is reported as such.
void catch_fatal_signals();

// Undoes all, as a fatal signal would, and ends the program with the exit code.
[[noreturn]] void end_at_once(int exit_code);

// Once the program has done what it was started for: from then on a fatal signal ends it, after the
// undoing, with the exit code, as though it had come to its end by itself. A fault of the program's
// own still ends it as that fault; the signal of a fault that another program sends does not.
void end_as_done_on_signal(int exit_code);

// The terminal is given back last, once its companion has given it back too. The function must be
// safe in a signal handler.
void set_terminal_rescue(void (*give_back)());

// For its lifetime the fatal signals are held back, so that a thing can be made and entered with
// nothing in between.
class FatalSignalsHeld {
public:
    FatalSignalsHeld();
    FatalSignalsHeld(const FatalSignalsHeld&) = delete;
    FatalSignalsHeld& operator=(const FatalSignalsHeld&) = delete;
    ~FatalSignalsHeld();

    // The mask as it was before, for a program that is started meanwhile.
    const sigset_t& usual_mask() const { return usual_mask_; }

private:
    sigset_t usual_mask_{};
};

// Where an owner's entry stands in the handler's table. It goes with the owner when that moves.
class EntryPlace {
public:
    EntryPlace() = default;
    explicit EntryPlace(int index) : index_{index} {}
    EntryPlace(EntryPlace&& other) noexcept : index_{std::exchange(other.index_, NONE)} {}
    EntryPlace& operator=(EntryPlace&& other) noexcept {
        std::swap(index_, other.index_);
        return *this;
    }

    // Nothing when the owner has no entry.
    std::optional<std::size_t> index() const;
    std::optional<std::size_t> take();

private:
    static constexpr int NONE = -1;
    int index_ = NONE;
};

// A file of ours that is removed should the program end at once.
class FileToRemove {
public:
    FileToRemove() = default;
    explicit FileToRemove(const std::filesystem::path& path);
    FileToRemove(FileToRemove&&) noexcept = default;
    FileToRemove& operator=(FileToRemove&&) noexcept = default;
    ~FileToRemove() { forget(); }

    // Once the file has gone, or has become what it was made to be.
    void forget();

private:
    EntryPlace entry_;
};

// A device whose settings are put back should the program end at once: as on a close, after all
// that was handed over has left, and after the last words, where there are any.
class DeviceToRestore {
public:
    DeviceToRestore() = default;
    DeviceToRestore(const Descriptor& device, const termios& settings);
    DeviceToRestore(DeviceToRestore&&) noexcept = default;
    DeviceToRestore& operator=(DeviceToRestore&&) noexcept = default;
    ~DeviceToRestore() { forget(); }

    void set_byte_time(std::chrono::nanoseconds byte_time) const;

    // When the bytes handed over so far can have left the wire.
    void set_idle_time(Time time) const;

    // Eight bytes at most; empty for none.
    void set_last_words(std::string_view bytes) const;

    // Once the device has been given back, or has gone.
    void forget();

private:
    EntryPlace entry_;
};

// A companion that is ended, and waited for, should the program end at once.
class CompanionToEnd {
public:
    explicit CompanionToEnd(pid_t companion);
    CompanionToEnd(const CompanionToEnd&) = delete;
    CompanionToEnd& operator=(const CompanionToEnd&) = delete;
    ~CompanionToEnd();
};

}  // namespace platform
