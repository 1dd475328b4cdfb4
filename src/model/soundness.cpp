/*
 * Decides whether a personality or a frequency set from outside may be used. The checks come in
 * layers whose order matters: is_sound_personality bounds the counts, runs and texts, so that
 * holds_values_as_shown can follow runs and names without leaving the record, and
 * is_workable_personality adds that the runs in use share out the pool. take_in_personality puts
 * work_out_counts between the first layer and the rest, and read_workable_personality does all of
 * this behind a file read. Frequency sets have two levels of their own, sound and packable.
 */
#include "model/soundness.h"

#include <algorithm>
#include <bitset>

#include "model/bands.h"
#include "model/counts.h"
#include "model/defaults.h"
#include "model/number_ranges.h"
#include "model/radio_characters.h"

namespace model {
namespace {

constexpr double HIGHEST_FREQUENCY_MHZ = 1000.0;

bool is_sound_mode(const ModeRecord& mode) {
    // An empty run passes whatever first_channel holds. For any other, run_end() is one past the
    // last slot, so it may equal MAX_CHANNELS but not exceed it.
    const bool run_is_in_pool =
        mode.channel_count == 0 || (mode.first_channel > 0 && mode.run_end() <= MAX_CHANNELS);
    return run_is_in_pool && mode.channel_count <= MAX_CHANNELS_PER_MODE &&
           mode.mode_name.is_terminated() && mode.set_name.is_terminated();
}

// False for a NaN too.
bool is_frequency(double mhz) { return mhz >= 0.0 && mhz <= HIGHEST_FREQUENCY_MHZ; }

// The terminators are tested first, and && stops at the first failure, so the view() calls further
// down see only texts that end inside their fields. Keep that order when adding a check.
bool is_sound_channel(const WorkingChannel& channel) {
    return channel.channel_name.is_terminated() && channel.tx_tonegate_text.is_terminated() &&
           channel.rx_tonegate_text.is_terminated() && is_frequency(channel.tx_mhz) &&
           is_frequency(channel.rx_mhz) &&
           is_valid_tonegate_text(channel.tx_tonegate_text.view()) &&
           is_valid_tonegate_text(channel.rx_tonegate_text.view()) &&
           is_valid_signalling_tone(channel.tone1_hz) &&
           is_valid_signalling_tone(channel.tone2_hz) &&
           name_comes_back_as_sent(channel.channel_name.view());
}

// An empty field stores 0, and a 0 that an older file holds stands for a default.
bool is_zero_or_within(int number, const NumberRange& range) {
    return number == 0 || range.contains(number);
}

// Enumerated fields arrive as raw numbers from the file, so each is compared with its last named
// value; a new enumerator at the end has to move that limit with it.
bool has_options_as_shown(const Personality& personality) {
    const auto is_dtmf_length = [](std::uint16_t units) {
        // The field counts units while the range is in milliseconds, so the product is what is
        // compared. 0 units gives 0 and passes as a default.
        return is_zero_or_within(DTMF_UNIT_MS * units, DTMF_LENGTHS_MS);
    };
    const auto is_emergency_tone = [](std::uint16_t hz) {
        return is_zero_or_within(hz, EMERGENCY_TONES_HZ);
    };
    // A longer one would wrap round in the radio's byte, and the radio counts no finer.
    const auto is_emergency_length = [](std::uint16_t ms) {
        // Unlike a DTMF length, a 0 gets no exemption here: it passes only if the range itself
        // holds it.
        return EMERGENCY_LENGTHS_MS.contains(ms) && ms % SHORT_LENGTH_UNIT_MS == 0;
    };
    // find_cut_emergency_length starts from the same call, so both judge the same three lengths.
    // This check knows only the short unit; the step that all three share is tested there.
    const auto lengths = emergency_lengths(personality);
    const auto is_fnc_function = [](FncFunction function) {
        return function <= FncFunction::status;
    };
    // The tertiary function is not shown, and goes back to the radio as it came, whatever it is.
    return personality.alert_tone <= AlertTone::all && is_fnc_function(personality.fnc_primary) &&
           is_fnc_function(personality.fnc_secondary) &&
           is_zero_or_within(personality.cct_minutes, CCT_MINUTES) &&
           is_zero_or_within(personality.display_timeout, DISPLAY_TIMEOUT_SECONDS) &&
           is_zero_or_within(personality.squelch_level, SQUELCH_LEVELS) &&
           is_zero_or_within(personality.vrs_beep_interval, BEEP_INTERVAL_SECONDS) &&
           is_zero_or_within(personality.mic_ptt_deviation, PTT_DEVIATIONS) &&
           is_zero_or_within(personality.vrs_ptt_deviation, PTT_DEVIATIONS) &&
           is_dtmf_length(personality.dtmf_attack_delay) &&
           is_dtmf_length(personality.dtmf_star_hash_length) &&
           is_dtmf_length(personality.dtmf_digit_length) &&
           is_emergency_tone(personality.emergency_tone1_hz) &&
           is_emergency_tone(personality.emergency_tone2_hz) &&
           is_emergency_length(lengths.tone1_ms) && is_emergency_length(lengths.tone2_ms) &&
           is_emergency_length(lengths.delay_ms) &&
           is_zero_or_within(personality.korvex_delay_time, KORVEX_DELAY_SECONDS) &&
           KORVEX_ATTACK_DELAYS_MS.contains(korvex_attack_delay_ms(personality)) &&
           personality.korvex_send_on <= SendOn::both &&
           std::ranges::all_of(personality.siren_lights, [](const SirenLightsRow& row) {
               return SIREN_FUNCTIONS.contains(static_cast<int>(row.siren_function));
           });
}

// A selector has two bits, but only three values.
bool has_mode_values_as_shown(const ModeRecord& mode) {
    const ModeSelectors selectors = mode.mode_selectors;
    // The limit is what a mode can hold at most, not this mode's channel_count. A reference to a
    // channel that the mode lacks therefore passes here, and is refused later by
    // check_channel_reference. 0 passes as no reference.
    const auto is_channel_number = [](std::uint8_t number) {
        return number <= MAX_CHANNELS_PER_MODE;
    };
    return selectors.signalling <= SignallingType::korvex &&
           selectors.initiation <= InitiationType::by_switch &&
           selectors.p1_programming <= PriorityProgramming::selected_channel &&
           selectors.p2_programming <= PriorityProgramming::selected_channel &&
           is_channel_number(mode.p1_channel) && is_channel_number(mode.p2_channel) &&
           is_channel_number(mode.home_channel) && is_zero_or_within(mode.korvex_id, KORVEX_IDS) &&
           name_comes_back_as_sent(mode.mode_name.view());
}

// Its frequencies too, as a set holds them: the screen of a mode's channels stores them as one.
bool has_channel_values_as_shown(const PoolChannel& channel, BandCode band) {
    // The code is turned back into MHz with the personality's band before it is judged, so a pool
    // channel meets the same limits as a frequency set's row.
    return is_frequency(decode_channel_frequency(channel.tx_code, band)) &&
           is_frequency(decode_channel_frequency(channel.rx_code, band)) &&
           is_valid_tonegate(channel.tx()) && is_valid_tonegate(channel.rx()) &&
           is_valid_signalling_tone(channel.tone1_hz) &&
           is_valid_signalling_tone(channel.tone2_hz) &&
           name_comes_back_as_sent(channel.channel_name.view());
}

}  // namespace

// Slots beyond the counts are checked too: the editor shows them, and can bring them into use.
bool is_sound_personality(const Personality& personality) {
    using std::ranges::all_of;
    const auto is_terminated = [](const auto& text) { return text.is_terminated(); };
    // Each count may equal its maximum, being a number of slots and not an index. The arrays are
    // walked whole, so nothing here depends on the counts being right.
    return personality.mode_count <= MAX_MODES && personality.pool_channel_count <= MAX_CHANNELS &&
           personality.tonegate_count <= MAX_TONEGATES &&
           all_of(personality.modes, is_sound_mode) &&
           all_of(personality.channel_pool, is_terminated, &PoolChannel::channel_name) &&
           all_of(personality.tonegate_table, is_terminated, &TonegateEntry::tonegate_id) &&
           all_of(personality.radio_text, is_terminated) &&
           personality.last_programmed.is_terminated() &&
           personality.band_split_text.is_terminated() &&
           has_only_known_functions(personality.system_keypad) &&
           has_only_known_functions(personality.scan_keypad);
}

// Every slot of the modes and of the tonegate table, and every channel of a mode, as the editor
// shows them all.
bool holds_values_as_shown(const Personality& personality) {
    using std::ranges::all_of;
    // channels_of follows the mode's run into the pool, so this may run only on a personality
    // whose runs is_sound_mode has bounded. A pool slot outside the runs of all modes is not
    // looked at.
    const auto has_channels_as_shown = [&](const ModeRecord& mode) {
        return all_of(channels_of(personality, mode), [&](const PoolChannel& channel) {
            return has_channel_values_as_shown(channel, personality.band_code);
        });
    };
    const auto has_tonegates_as_shown = [](const TonegateEntry& entry) {
        return is_valid_tonegate(entry.tx()) && is_valid_tonegate(entry.rx()) &&
               name_comes_back_as_sent(entry.tonegate_id.view());
    };
    return has_options_as_shown(personality) &&
           all_of(personality.modes, has_mode_values_as_shown) &&
           all_of(personality.modes, has_channels_as_shown) &&
           all_of(personality.tonegate_table, has_tonegates_as_shown);
}

bool is_workable_personality(const Personality& personality) {
    // The || matters: holds_values_as_shown is reached only once the personality is known to be
    // sound.
    if (!is_sound_personality(personality) || !holds_values_as_shown(personality)) return false;
    // One mark for each pool slot. Runs over slots 0 to 4 and 5 to 7 set eight marks and pass with
    // a pool count of 8; if the second run began at 4, it would meet a mark already set and be
    // refused.
    std::bitset<MAX_CHANNELS> owned;
    for (const auto& mode : modes_of(personality)) {
        if (mode.channel_count > 0 && mode.set_name.empty()) return false;
        for (auto entry = mode.run_begin(); entry < mode.run_end(); ++entry) {
            if (owned[entry]) return false;
            owned.set(entry);
        }
    }
    // Overlaps are refused above, so this is the number of slots that the modes in use own between
    // them. Without such a mode it is 0, and the pool must then count no channels either.
    return owned.count() == personality.pool_channel_count;
}

// Soundness comes first, so that work_out_counts gets a record with its counts and runs in bounds;
// is_workable_personality then checks the record again with the new counts. A refusal at that last
// step leaves the new counts in place, so a caller that must keep its old record passes a copy, as
// read_workable_personality does.
bool take_in_personality(Personality& personality) {
    if (!is_sound_personality(personality)) return false;
    work_out_counts(personality);
    return is_workable_personality(personality);
}

platform::ReadStatus read_workable_personality(const platform::Path& path,
                                               Personality& personality) {
    // The file goes into a record of its own, which replaces the caller's only after the last
    // check. A read that fails keeps its own status, while one that succeeds but is refused
    // becomes damaged.
    Personality loaded{};
    const auto status = platform::read_record(path, loaded);
    if (status != platform::ReadStatus::done) return status;
    if (!take_in_personality(loaded)) return platform::ReadStatus::damaged;
    personality = loaded;
    return status;
}

bool is_sound_frequency_set(const FrequencySetFile& set) {
    return set.band_split_text.is_terminated() &&
           std::ranges::all_of(set.working_channels, is_sound_channel);
}

// The soundness check goes first, so is_codable is not asked about a NaN or a frequency beyond the
// limits.
bool is_packable_frequency_set(const FrequencySetFile& set) {
    return is_sound_frequency_set(set) &&
           std::ranges::all_of(set.working_channels, [&](const WorkingChannel& channel) {
               return is_codable(channel.tx_mhz, set.band_code) &&
                      is_codable(channel.rx_mhz, set.band_code);
           });
}

}  // namespace model
