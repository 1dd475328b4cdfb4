// An open file of the host, and the host's rules that files and devices share.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/clock.h"

namespace platform {

// How long a device may take no data at all before it counts as broken.
constexpr std::chrono::seconds STALL_LIMIT{30};

// What one read or write moved; when it moved nothing, the host's reason, if it gave one. A read
// that moves nothing without a reason has come to the end.
struct Moved {
    std::size_t count = 0;
    std::error_code error{};
};

// What a wait does before it sleeps, also again when a signal has cut its sleep short. A program
// that talks to a device for long shows its screen there again after a stop or a resize, not only
// at its next message. Nothing is done while the program is being ended by a signal.
void set_on_wait(void (*action)());

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number_{number} {}
    Descriptor(Descriptor&& other) noexcept : number_{std::exchange(other.number_, CLOSED)} {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() { close(); }

    // The descriptor is not handed on to companions, and never becomes the controlling terminal.
    // When the host refuses, `error` holds its reason.
    static Descriptor open(const std::filesystem::path& path, int flags, std::error_code& error);
    static Descriptor open(const std::filesystem::path& path, int flags);

    explicit operator bool() const { return number_ != CLOSED; }
    int number() const { return number_; }

    // Sleeps until one of the poll events, or an error, is there. False at the deadline.
    bool wait_for(short events, Time deadline) const;

    // False, and at once, when the device hangs up or is unplugged.
    bool sleep_until(Time time) const { return !wait_for(0, time); }
    bool is_gone() const { return !sleep_until(now()); }

    Moved read_some(std::span<char> buffer) const;
    Moved write_some(std::string_view bytes) const;

    // Waits while the device has no room, but not beyond the stall limit.
    [[nodiscard]] bool write_all(std::string_view bytes) const;

    // False when the host reports an error that it had put off.
    bool close();

private:
    static constexpr int CLOSED = -1;
    int number_ = CLOSED;
};

// The host's reason for the call that has just failed. It is to be taken at once, before any other
// call can put another in its place.
std::error_code last_host_error();

// Whether a read or write that failed for this reason merely came at a bad moment.
bool may_retry(std::error_code error);

// Nothing when the file may be written, else the host's reason. A file without any write
// permission is refused, though root could write it all the same.
std::error_code write_refusal(const std::filesystem::path& path);

inline bool is_writable(const std::filesystem::path& path) { return !write_refusal(path); }

}  // namespace platform
