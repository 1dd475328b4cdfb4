// What each number of a personality may be, as its field takes it. A file or a radio may bring no
// other (model/soundness.h), so that every number is shown as it is held, and reaches the radio so.
#pragma once

#include <string>

#include "model/personality.h"
#include "text/strings.h"

namespace model {

struct NumberRange {
    int low;
    int high;
    const char* refusal_format;  // with a %d for low, and then one for high

    constexpr bool contains(int number) const { return number >= low && number <= high; }
    std::string refusal() const { return text::format(refusal_format, low, high); }
};

constexpr NumberRange DISPLAY_TIMEOUT_SECONDS{1, 5, "Ds Timeout must be in the range %d to %d."};
constexpr NumberRange CCT_MINUTES{1, 2, "This field will only accept a %d or %d."};
constexpr NumberRange SQUELCH_LEVELS{1, 16, "Squelch range is %d to %d."};
constexpr NumberRange BEEP_INTERVAL_SECONDS{1, 15,
                                            "Invalid beep interval, Valid range is %d - %d secs."};
constexpr NumberRange PTT_DEVIATIONS{1, 16, "Valid range is %d to %d"};
constexpr NumberRange DTMF_LENGTHS_MS{20, 2540, "Valid range is %d msec to %d msecs"};
constexpr NumberRange EMERGENCY_TONES_HZ{250, 3000, "Invalid, Valid tones range %d - %d Hz."};
constexpr NumberRange EMERGENCY_LENGTHS_MS{0, 10200, "Invalid, Valid range is %d - %d Msecs."};
constexpr NumberRange KORVEX_REPEAT_COUNTS{1, 255, "Invalid, Valid range is %d - %d."};
constexpr NumberRange KORVEX_DELAY_SECONDS{1, 60, "Invalid, Valid range is %d - %d."};
constexpr NumberRange KORVEX_ATTACK_DELAYS_MS{50, 5000, "Invalid, Valid range is %d - %d Msecs."};
constexpr NumberRange KORVEX_IDS{1, 16383, "Valid range for Korvex Id is %d to %d."};
constexpr NumberRange SIREN_FUNCTIONS{static_cast<int>(SirenFunction::lights_only),
                                      static_cast<int>(SirenFunction::air_horn),
                                      "Siren range is %d to %d."};

}  // namespace model
