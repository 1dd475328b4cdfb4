// Sending to a device that takes bytes at its own pace, and may stop taking them.
#pragma once

#include <string_view>

#include "platform/clock.h"
#include "platform/descriptor.h"

namespace platform {

// All that the waiting needs of the host, its clock included.
class Outlet {
public:
    virtual ~Outlet() = default;

    // Gives how many of the bytes the host has taken. It does not wait for room.
    virtual std::size_t offer(std::string_view bytes) = 0;

    // How much the host has taken and not passed on yet.
    virtual int queued() const = 0;

    virtual bool has_failed() const = 0;

    // Sleeps for a moment.
    virtual void pause() = 0;
    virtual Time time() const = 0;
};

// True once the bytes have been taken and the queue is empty. Bytes taken and a falling queue are
// progress, however slow; false when there is none for as long as `patience`.
[[nodiscard]] bool deliver(Outlet& outlet, std::string_view bytes, Time::duration patience);

// The same for a device of the host, which must have been opened not to block.
[[nodiscard]] bool deliver(const Descriptor& device, std::string_view bytes,
                           Time::duration patience);

}  // namespace platform
