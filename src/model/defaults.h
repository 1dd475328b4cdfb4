// What a new personality holds, and what the zeros and legacy bytes of an old one stand for.
#pragma once

#include <cstdint>
#include <limits>

#include "model/personality.h"
#include "model/settings.h"

namespace model {

constexpr std::uint8_t DEFAULT_MIC_PTT_DEVIATION = 6;
constexpr std::uint8_t DEFAULT_VRS_PTT_DEVIATION = 10;
constexpr std::uint8_t DEFAULT_SQUELCH_LEVEL = 7;

constexpr int DTMF_UNIT_MS = 20;
constexpr int KORVEX_ATTACK_UNIT_MS = 100;
constexpr int SHORTEST_KORVEX_ATTACK_MS = 50;

void init_new_personality(Personality& personality, const SettingsRecord& settings);

// Empties the slot, but for its reserved bytes and what lies behind the texts' ends.
void init_mode_record(ModeRecord& mode);

// Gives each DTMF word that is 0 the value that it stands for.
void fill_in_dtmf_defaults(Personality& personality);

// As fill_in_dtmf_defaults, and so the deviations, the squelch level and the CCT time, whose fields
// take no empty value. An older file or a radio may hold such a 0: the screens, the report and the
// radio all have the default in its place.
void fill_in_defaults(Personality& personality);

struct EmergencyLengths {
    std::uint16_t tone1_ms;
    std::uint16_t tone2_ms;
    std::uint16_t delay_ms;
};

// From a personality of either format.
EmergencyLengths emergency_lengths(const Personality& personality);

// The radio counts all three lengths in one unit, and cuts each down to a whole number of it. The
// unit is the long one once a length is too long for a byte of short units.
constexpr int SHORT_LENGTH_UNIT_MS = 20;
constexpr int LONG_LENGTH_UNIT_MS = 40;
constexpr int LONGEST_IN_SHORT_UNITS_MS =
    std::numeric_limits<std::uint8_t>::max() * SHORT_LENGTH_UNIT_MS;
int emergency_length_unit_ms(EmergencyLengths lengths);

// Stores them in the current format.
void set_emergency_lengths(Personality& personality, EmergencyLengths lengths);

std::uint16_t korvex_attack_delay_ms(const Personality& personality);

// Brings a personality of an older version, from a radio or of another tool up to date, as the
// editor needs it. Its counts have been worked out as it entered.
void upgrade_personality(Personality& personality);

template <class Number>
constexpr Number or_default(Number value, Number default_value) {
    return value == 0 ? default_value : value;
}

}  // namespace model
