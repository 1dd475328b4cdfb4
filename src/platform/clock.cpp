/*
 * Waits run on the steady clock, which a change of the system's time does not move; the date is
 * the system clock's, in local time.
 */
#include "platform/clock.h"

#include <algorithm>
#include <ctime>
#include <thread>

namespace platform {

void sleep_until(Time time) { std::this_thread::sleep_until(time); }

void wait_centiseconds(Centiseconds count) {
    constexpr Centiseconds SHORTEST_WAIT{12};
    // A count of 5 sleeps for 12, one of 30 for 30.
    sleep_until(now() + std::max(count, SHORTEST_WAIT));
}

Date today() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {.year = local.tm_year + 1900, .month = local.tm_mon + 1, .day = local.tm_mday};
}

}  // namespace platform
