// What each number of a personality may be, as its field takes it. A file or a radio may bring no
// other (model/soundness.h), so that every number is shown as it is held, and reaches the radio so.
#pragma once

#include "model/personality.h"

namespace model {

struct NumberRange {
    int low;
    int high;
    const char* refusal;

    constexpr bool contains(int number) const { return number >= low && number <= high; }
};

constexpr NumberRange DISPLAY_TIMEOUT_SECONDS{1, 5, "Ds Timeout must be in the range 1 to 5."};
constexpr NumberRange CCT_MINUTES{1, 2, "This field will only accept a 1 or 2."};
constexpr NumberRange SQUELCH_LEVELS{1, 16, "Squelch range is 1 to 16."};
constexpr NumberRange BEEP_INTERVAL_SECONDS{1, 15,
                                            "Invalid beep interval, Valid range is 1 - 15 secs."};
constexpr NumberRange PTT_DEVIATIONS{1, 16, "Valid range is 1 to 16"};
constexpr NumberRange DTMF_LENGTHS_MS{20, 2540, "Valid range is 20 msec to 2540 msecs"};
constexpr NumberRange EMERGENCY_TONES_HZ{250, 3000, "Invalid, Valid tones range 250 - 3000 Hz."};
constexpr NumberRange EMERGENCY_LENGTHS_MS{0, 10200, "Invalid, Valid range is 0 - 10200 Msecs."};
constexpr NumberRange KORVEX_REPEAT_COUNTS{1, 255, "Invalid, Valid range is 1 - 255."};
constexpr NumberRange KORVEX_DELAY_SECONDS{1, 60, "Invalid, Valid range is 1 - 60."};
constexpr NumberRange KORVEX_ATTACK_DELAYS_MS{50, 5000, "Invalid, Valid range is 50 - 5000 Msecs."};
constexpr NumberRange KORVEX_IDS{1, 16383, "Valid range for Korvex Id is 1 to 16383."};
constexpr NumberRange SIREN_FUNCTIONS{static_cast<int>(SirenFunction::lights_only),
                                      static_cast<int>(SirenFunction::air_horn),
                                      "Siren range is 0 to 5."};

}  // namespace model
