// Time for waits and time-outs, and the date.
#pragma once

#include <chrono>

namespace platform {

using Time = std::chrono::steady_clock::time_point;
using Centiseconds = std::chrono::duration<int, std::centi>;

inline Time now() { return std::chrono::steady_clock::now(); }

void sleep_until(Time time);

// Sleeps for at least twelve hundredths of a second, two ticks of a PC's clock.
void wait_centiseconds(Centiseconds count);

struct Date {
    int year;
    int month;
    int day;
};

Date today();

}  // namespace platform
