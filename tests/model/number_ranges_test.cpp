/*
 * Pins the text with which each number range refuses a value, limits included.
 */
#include "model/number_ranges.h"

#include <gtest/gtest.h>

namespace model {
namespace {

TEST(NumberRanges, EachRefusalSpellsOutItsOwnRange) {
    // The wording, units and closing full stops differ from range to range, so one shared pattern
    // filled in with the limits could not yield them all. A change to a limit has to change its
    // text as well, and this table with it.
    const std::pair<NumberRange, const char*> cases[] = {
        {DISPLAY_TIMEOUT_SECONDS, "Ds Timeout must be in the range 1 to 5."},
        {CCT_MINUTES, "This field will only accept a 1 or 2."},
        {SQUELCH_LEVELS, "Squelch range is 1 to 16."},
        {BEEP_INTERVAL_SECONDS, "Invalid beep interval, Valid range is 1 - 15 secs."},
        {PTT_DEVIATIONS, "Valid range is 1 to 16"},
        {DTMF_LENGTHS_MS, "Valid range is 20 msec to 2540 msecs"},
        {EMERGENCY_TONES_HZ, "Invalid, Valid tones range 250 - 3000 Hz."},
        {EMERGENCY_LENGTHS_MS, "Invalid, Valid range is 0 - 10200 Msecs."},
        {KORVEX_REPEAT_COUNTS, "Invalid, Valid range is 1 - 255."},
        {KORVEX_DELAY_SECONDS, "Invalid, Valid range is 1 - 60."},
        {KORVEX_ATTACK_DELAYS_MS, "Invalid, Valid range is 50 - 5000 Msecs."},
        {KORVEX_IDS, "Valid range for Korvex Id is 1 to 16383."},
        {SIREN_FUNCTIONS, "Siren range is 0 to 5."},
    };
    for (const auto& [range, refusal] : cases) EXPECT_EQ(range.refusal(), refusal);
}

}  // namespace
}  // namespace model
