#include "platform/outlet.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <utility>

namespace platform {
namespace {

constexpr std::chrono::milliseconds PAUSE{20};

// A USB printer shows progress only when a whole write is through, so a slow one needs small ones.
constexpr std::size_t LARGEST_WRITE = 128;

class DeviceOutlet final : public Outlet {
public:
    explicit DeviceOutlet(const Descriptor& device) : device_{device} {}

    std::size_t offer(std::string_view bytes) override {
        const auto taken = device_.write_some(bytes.substr(0, LARGEST_WRITE));
        if (taken.error) write_failed_ = !may_retry(taken.error);
        return taken.count;
    }

    // Only a serial port counts. A USB printer has no room while a write is on its way, and would
    // drop that write if it were closed.
    int queued() const override {
        int count = 0;
        if (::ioctl(device_.number(), TIOCOUTQ, &count) == 0) return count;
        return has_room() ? 0 : 1;
    }

    bool has_failed() const override { return write_failed_ || device_.is_gone(); }

    // A parallel port always claims to have room, so that is nothing to wait for.
    void pause() override { device_.wait_for(has_room() ? 0 : POLLOUT, now() + PAUSE); }

    Time time() const override { return now(); }

private:
    bool has_room() const { return device_.wait_for(POLLOUT, now()); }

    const Descriptor& device_;
    bool write_failed_ = false;
};

}  // namespace

bool deliver(Outlet& outlet, std::string_view bytes, Time::duration patience) {
    Time last_progress = outlet.time();
    int queued = 0;
    while (outlet.time() - last_progress < patience) {
        const std::size_t taken = bytes.empty() ? 0 : outlet.offer(bytes);
        bytes.remove_prefix(taken);
        const int queued_before = std::exchange(queued, outlet.queued());
        if (outlet.has_failed()) return false;  // a device that has gone has an empty queue too
        if (bytes.empty() && queued == 0) return true;
        if (taken > 0 || queued < queued_before) last_progress = outlet.time();
        if (taken == 0) outlet.pause();
    }
    return false;
}

bool deliver(const Descriptor& device, std::string_view bytes, Time::duration patience) {
    DeviceOutlet outlet{device};
    return deliver(outlet, bytes, patience);
}

}  // namespace platform
