// What must hold before a personality is saved from the editor or sent to a radio.
#pragma once

#include <cstdint>
#include <optional>

#include "model/personality.h"
#include "text/verdict.h"

namespace model {

enum class ChannelRole { p1, p2, home };

// `number` counts within the mode, from 1; 0 is no reference and always valid.
text::Verdict check_channel_reference(const Personality& personality, std::size_t mode_index,
                                      ChannelRole role, std::uint16_t number);

enum class EmergencyLength { tone1, tone2, delay };

struct LengthRefusal {
    EmergencyLength length;
    text::Verdict verdict;
};

// The first emergency length that the radio would cut down to the unit that all three share, and
// so get otherwise than the screen and the report show it.
std::optional<LengthRefusal> find_cut_emergency_length(const Personality& personality);

// Also brings mode_count, size_exceeded and large_mode_present up to date.
text::Verdict validate_personality(Personality& personality, int bytes_free);

}  // namespace model
