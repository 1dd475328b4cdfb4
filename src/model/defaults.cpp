#include "model/defaults.h"

#include <algorithm>

namespace model {
namespace {

constexpr auto EMPTY_MODE_FLAGS = Flags<ModeFlag>::with(with_tonegate, emergency_enabled, ptt_all);

constexpr ModeSelectors EMPTY_MODE_SELECTORS{.signalling = SignallingType::disabled,
                                             .initiation = InitiationType::by_switch,
                                             .p1_programming = PriorityProgramming::user,
                                             .p2_programming = PriorityProgramming::user};

constexpr std::uint8_t DEFAULT_CCT_MINUTES = 1;
constexpr int LEGACY_LENGTH_UNIT_MS = 20;

// Wail and Yelp switch output 1, and S/L 1 to S/L 8 the outputs 2 to 9.
void init_siren_lights(Personality& personality) {
    auto& rows = personality.siren_lights;
    rows[0].siren_function = SirenFunction::wail;
    rows[1].siren_function = SirenFunction::yelp;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row].output(std::max<std::size_t>(row, 1)) = true;
        rows[row].outputs_4_9[siren_cancel] = true;
    }
}

}  // namespace

void init_new_personality(Personality& personality, const SettingsRecord& settings) {
    personality = {};
    for (auto& mode : personality.modes) init_mode_record(mode);

    personality.option_flags1 =
        Flags<OptionFlag1>::with(backlight_disable, backlight_save, radio_download);
    personality.option_flags2 = Flags<OptionFlag2>::with(scan_hang_time, wrap_ramps, keypad_select);
    personality.option_flags3 = Flags<OptionFlag3>::with(horn_ring_positive);
    personality.alert_tone = AlertTone::all;
    personality.fnc_primary = FncFunction::siren;
    personality.cct_minutes = DEFAULT_CCT_MINUTES;
    personality.display_timeout = 3;
    personality.korvex_repeat_count = 1;
    personality.korvex_delay_time = 1;
    personality.vrs_beep_interval = 1;
    personality.mic_ptt_deviation = DEFAULT_MIC_PTT_DEVIATION;
    personality.vrs_ptt_deviation = DEFAULT_VRS_PTT_DEVIATION;
    personality.squelch_level = DEFAULT_SQUELCH_LEVEL;
    fill_in_dtmf_defaults(personality);
    set_emergency_lengths(personality, {.tone1_ms = 1000, .tone2_ms = 3000, .delay_ms = 1000});
    init_siren_lights(personality);

    personality.option_flags2[unit_type_system] = settings.setup_flags.default_unit_system;
    personality.system_keypad = settings.default_system_keypad;
    personality.scan_keypad = settings.default_scan_keypad;
    personality.band_code = current_band(settings).band_code;
    personality.band_split_text = select_band_split_text(settings);
}

void init_mode_record(ModeRecord& mode) {
    mode.mode_name.clear();
    mode.set_name.clear();
    mode.first_channel = 0;
    mode.channel_count = 0;
    mode.mode_flags = EMPTY_MODE_FLAGS;
    mode.mode_selectors = EMPTY_MODE_SELECTORS;
    mode.p1_channel = 0;
    mode.p2_channel = 0;
    mode.home_channel = 0;
    mode.korvex_id = 0;
}

void fill_in_dtmf_defaults(Personality& personality) {
    if (personality.dtmf_attack_delay == 0) personality.dtmf_attack_delay = 5;
    if (personality.dtmf_star_hash_length == 0) personality.dtmf_star_hash_length = 10;
    if (personality.dtmf_digit_length == 0) personality.dtmf_digit_length = 5;
}

void fill_in_defaults(Personality& personality) {
    fill_in_dtmf_defaults(personality);
    personality.mic_ptt_deviation =
        or_default(personality.mic_ptt_deviation, DEFAULT_MIC_PTT_DEVIATION);
    personality.vrs_ptt_deviation =
        or_default(personality.vrs_ptt_deviation, DEFAULT_VRS_PTT_DEVIATION);
    personality.squelch_level = or_default(personality.squelch_level, DEFAULT_SQUELCH_LEVEL);
    // A radio tells no time when no channel has CCT On.
    personality.cct_minutes = or_default(personality.cct_minutes, DEFAULT_CCT_MINUTES);
}

EmergencyLengths emergency_lengths(const Personality& personality) {
    if (personality.option_flags3[lengths_in_ms]) {
        return {.tone1_ms = personality.emergency_tone1_ms,
                .tone2_ms = personality.emergency_tone2_ms,
                .delay_ms = personality.emergency_tone_delay_ms};
    }
    return {.tone1_ms = low_word(LEGACY_LENGTH_UNIT_MS * personality.legacy_tone1_length),
            .tone2_ms = low_word(LEGACY_LENGTH_UNIT_MS * personality.legacy_tone2_length),
            .delay_ms = low_word(LEGACY_LENGTH_UNIT_MS * personality.legacy_tone_delay)};
}

int emergency_length_unit_ms(EmergencyLengths lengths) {
    const auto longest = std::max({lengths.tone1_ms, lengths.tone2_ms, lengths.delay_ms});
    return longest > LONGEST_IN_SHORT_UNITS_MS ? LONG_LENGTH_UNIT_MS : SHORT_LENGTH_UNIT_MS;
}

void set_emergency_lengths(Personality& personality, EmergencyLengths lengths) {
    personality.emergency_tone1_ms = lengths.tone1_ms;
    personality.emergency_tone2_ms = lengths.tone2_ms;
    personality.emergency_tone_delay_ms = lengths.delay_ms;
    personality.option_flags3[lengths_in_ms] = true;
}

std::uint16_t korvex_attack_delay_ms(const Personality& personality) {
    return low_word(or_default(KORVEX_ATTACK_UNIT_MS * personality.korvex_attack_delay,
                               SHORTEST_KORVEX_ATTACK_MS));
}

void upgrade_personality(Personality& personality) {
    fill_in_defaults(personality);
    set_emergency_lengths(personality, emergency_lengths(personality));
}

}  // namespace model
