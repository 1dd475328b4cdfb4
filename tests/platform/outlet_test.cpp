#include "platform/outlet.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace platform {
namespace {

using std::chrono::seconds;

// A port with a queue of 4096 bytes, on a clock of its own: each pause is one second.
struct SlowPort : Outlet {
    std::size_t offer(std::string_view bytes) override {
        // Like a real one, it makes room only when its queue is nearly empty.
        const auto taken = bytes.substr(0, queued() < 256 ? 4096 - queue.size() : 0);
        queue += taken;
        return taken.size();
    }
    int queued() const override { return static_cast<int>(queue.size()); }
    bool has_failed() const override { return second >= unplugged_at; }
    void pause() override {
        const auto leaving = second++ < stops_at ? bytes_per_second : 0;
        printed += queue.substr(0, leaving);
        queue.erase(0, leaving);
        if (has_failed()) queue.clear();
    }
    Time time() const override { return Time{seconds{second}}; }

    std::size_t bytes_per_second = 0;
    int stops_at = 0;
    int unplugged_at = 0;
    int second = 0;
    std::string queue;
    std::string printed;
};

TEST(Delivery, EndsWhenTheQueueIsEmptyOrStopsFalling) {
    constexpr int NEVER = 100'000;
    const struct {
        const char* what;
        std::size_t length, bytes_per_second;
        int stops_at, unplugged_at;
        bool is_sent;
        int ends_at;
    } cases[] = {
        {"1200 baud", 12000, 120, NEVER, NEVER, true, 100},
        {"a byte a second", 5000, 1, NEVER, NEVER, true, 5000},
        {"takes nothing", 12000, 120, 0, NEVER, false, 30},
        {"stops half-way", 12000, 120, 50, NEVER, false, 80},
        {"stops with all in the queue", 3000, 120, 10, NEVER, false, 40},
        {"unplugged with all in the queue", 3000, 120, NEVER, 10, false, 10},
    };
    for (const auto& [what, length, bytes_per_second, stops_at, unplugged_at, is_sent, ends_at] :
         cases) {
        SlowPort port;
        port.bytes_per_second = bytes_per_second;
        port.stops_at = stops_at;
        port.unplugged_at = unplugged_at;
        std::string report;
        for (int n = 0; report.size() < length; ++n) report += static_cast<char>(n % 251);

        EXPECT_EQ(deliver(port, report, seconds{30}), is_sent) << what;
        EXPECT_EQ(port.second, ends_at) << what;
        EXPECT_EQ(port.printed == report, is_sent) << what;
    }
}

// A pipe of one page is like a USB printer: it has room again only when that page is through.
TEST(Delivery, ADeviceWithoutACountIsWaitedForUntilItHasRoom) {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_NONBLOCK), 0);
    const Descriptor printer{ends[0]};
    const Descriptor port{ends[1]};
    EXPECT_TRUE(deliver(port, "report", seconds{30}));
    ASSERT_GT(::fcntl(port.number(), F_SETPIPE_SZ, 1), 0);
    EXPECT_FALSE(deliver(port, "report", std::chrono::milliseconds{1}));
}

// A printer that is out of paper or off line refuses the write, and that is the end of it: the
// patience here is long enough that only the refusal can end the wait.
TEST(Delivery, EndsWhenTheDeviceRefusesTheBytes) {
    const auto full = Descriptor::open("/dev/full", O_WRONLY | O_NONBLOCK);
    ASSERT_TRUE(full);
    EXPECT_FALSE(deliver(full, "report", std::chrono::hours{24}));
}

}  // namespace
}  // namespace platform
