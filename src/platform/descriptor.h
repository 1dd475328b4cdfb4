// An open file of the host, and the host's rules that files and devices share.
#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/clock.h"

namespace platform {

// How long a device may take no data at all before it counts as broken.
constexpr std::chrono::seconds STALL_LIMIT{30};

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
    static Descriptor open(const std::filesystem::path& path, int flags);

    explicit operator bool() const { return number_ != CLOSED; }
    int number() const { return number_; }

    // Sleeps until one of the poll events, or an error, is there. False at the deadline.
    bool wait_for(short events, Time deadline) const;

    // False, and at once, when the device hangs up or is unplugged.
    bool sleep_until(Time time) const { return !wait_for(0, time); }
    bool is_gone() const { return !sleep_until(now()); }

    [[nodiscard]] bool write_all(std::string_view bytes) const;

    // False when the host reports an error that it had put off.
    bool close();

private:
    static constexpr int CLOSED = -1;
    int number_ = CLOSED;
};

// Whether the read or write that has just failed merely came at a bad moment.
bool may_retry();

// False also for a file without any write permission that root could write all the same.
bool is_writable(const std::filesystem::path& path);

}  // namespace platform
