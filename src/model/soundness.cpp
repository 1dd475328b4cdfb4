#include "model/soundness.h"

#include <algorithm>
#include <bitset>

namespace model {
namespace {

constexpr double HIGHEST_FREQUENCY_MHZ = 1000.0;

bool is_sound_mode(const ModeRecord& mode) {
    const bool run_is_in_pool =
        mode.channel_count == 0 || (mode.first_channel > 0 && mode.run_end() <= MAX_CHANNELS);
    return run_is_in_pool && mode.channel_count <= MAX_CHANNELS_PER_MODE &&
           mode.mode_name.is_terminated() && mode.set_name.is_terminated();
}

// False for a NaN too.
bool is_frequency(double mhz) { return mhz >= 0.0 && mhz <= HIGHEST_FREQUENCY_MHZ; }

bool is_sound_channel(const WorkingChannel& channel) {
    return channel.channel_name.is_terminated() && channel.tx_tonegate_text.is_terminated() &&
           channel.rx_tonegate_text.is_terminated() && is_frequency(channel.tx_mhz) &&
           is_frequency(channel.rx_mhz);
}

}  // namespace

// Slots beyond the counts are checked too: the editor shows them, and can bring them into use.
bool is_sound_personality(const Personality& personality) {
    using std::ranges::all_of;
    const auto is_terminated = [](const auto& text) { return text.is_terminated(); };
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

bool is_editable_personality(const Personality& personality) {
    if (!is_sound_personality(personality)) return false;
    std::bitset<MAX_CHANNELS> owned;
    for (const auto& mode : personality.modes) {
        for (auto entry = mode.run_begin(); entry < mode.run_end(); ++entry) {
            if (owned[entry]) return false;
            owned.set(entry);
        }
    }
    return true;
}

bool is_programmable_personality(const Personality& personality) {
    if (!is_sound_personality(personality)) return false;
    int channels = 0;
    for (const auto& mode : modes_of(personality)) channels += mode.channel_count;
    return channels == personality.pool_channel_count;
}

bool is_sound_frequency_set(const FrequencySetFile& set) {
    return set.band_split_text.is_terminated() &&
           std::ranges::all_of(set.working_channels, is_sound_channel);
}

bool is_packable_frequency_set(const FrequencySetFile& set) {
    return is_sound_frequency_set(set) &&
           std::ranges::all_of(set.working_channels, [&](const WorkingChannel& channel) {
               return is_codable(channel.tx_mhz, set.band_code) &&
                      is_codable(channel.rx_mhz, set.band_code);
           });
}

}  // namespace model
