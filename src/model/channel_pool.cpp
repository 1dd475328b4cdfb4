#include "model/channel_pool.h"

#include <algorithm>

#include "model/counts.h"
#include "model/defaults.h"
#include "model/soundness.h"
#include "platform/files.h"
#include "text/paths.h"

namespace model {
namespace {

using text::accept;
using text::refuse;
using text::Verdict;

void clear_pool_channel(PoolChannel& channel) {
    channel.channel_name.clear();
    channel.tx_code = channel.rx_code = 0;
    channel.tx_tonegate = channel.rx_tonegate = 0;
    channel.tone1_hz = channel.tone2_hz = 0;
    channel.channel_flags = {};
}

void pack_channel(PoolChannel& packed, const WorkingChannel& channel, BandCode band) {
    packed.channel_name = channel.channel_name.view();
    packed.tx_code = encode_channel_frequency(channel.tx_mhz, band);
    packed.rx_code = encode_channel_frequency(channel.rx_mhz, band);
    packed.channel_flags = channel.channel_flags;
    packed.set_tx(pack_tonegate(channel.tx_tonegate_text.view()));
    packed.set_rx(pack_tonegate(channel.rx_tonegate_text.view()));
    packed.tone1_hz = channel.tone1_hz;
    packed.tone2_hz = channel.tone2_hz;
}

void unpack_channel(WorkingChannel& channel, const PoolChannel& packed, BandCode band) {
    channel.channel_name = packed.channel_name.view();
    channel.tx_mhz = decode_channel_frequency(packed.tx_code, band);
    channel.rx_mhz = decode_channel_frequency(packed.rx_code, band);
    channel.channel_flags = packed.channel_flags;
    channel.tx_tonegate_text = unpack_tonegate(packed.tx());
    channel.rx_tonegate_text = unpack_tonegate(packed.rx());
    channel.tone1_hz = packed.tone1_hz;
    channel.tone2_hz = packed.tone2_hz;
}

// A slot without a set owns no run, whatever an older file left in it.
std::size_t owned_channels(const ModeRecord& mode) {
    return mode.set_name.empty() ? 0 : mode.channel_count;
}

void forget_stale_run(ModeRecord& mode) {
    mode.first_channel = 0;
    mode.channel_count = 0;
}

bool find_frequency_set(FrequencySetFile& set, const Personality& personality,
                        std::string_view name, std::string_view pool_directory) {
    for (const auto& mode : modes_of(personality)) {
        if (mode.set_name.view() != name) continue;
        load_mode_channels(set, personality, mode);
        return true;
    }
    const auto path = text::build_path(pool_directory, name, FREQUENCY_SET_EXTENSION);
    return platform::read_record(path, set, is_packable_frequency_set) ==
           platform::ReadStatus::done;
}

}  // namespace

Verdict load_frequency_set_for_mode(FrequencySetFile& set, const Personality& personality,
                                    const ModeRecord& mode, std::string_view name,
                                    std::string_view pool_directory) {
    if (auto verdict = text::check_file_name(name); !verdict) return verdict;
    if (!find_frequency_set(set, personality, name, pool_directory)) {
        return refuse("Invalid Frequency Set");
    }
    return check_pool_room(personality, mode, count_working_channels(set));
}

// The editor never fills the pool's last entry.
Verdict check_pool_room(const Personality& personality, const ModeRecord& mode,
                        std::size_t channels) {
    if (end_of_used_pool(personality) - owned_channels(mode) + channels >= MAX_CHANNELS) {
        return refuse("Maximum channels allowed exceeded.");
    }
    return accept();
}

void load_mode_channels(FrequencySetFile& set, const Personality& personality,
                        const ModeRecord& mode) {
    clear_working_frequency_set(set, personality);
    const auto run = channels_of(personality, mode);
    for (std::size_t i = 0; i < run.size(); ++i) {
        unpack_channel(set.working_channels[i], run[i], personality.band_code);
    }
}

void remove_mode_channels(Personality& personality, ModeRecord& mode) {
    if (mode.set_name.empty()) return forget_stale_run(mode);
    const auto used = std::span{personality.channel_pool}.first(end_of_used_pool(personality));
    const auto moving = used.subspan(mode.run_begin());
    std::shift_left(moving.begin(), moving.end(), mode.channel_count);
    std::ranges::for_each(used.last(mode.channel_count), clear_pool_channel);

    for (auto& other : personality.modes) {
        if (other.first_channel <= mode.first_channel) continue;
        // Only a mode without channels, or a slot not in use, can point into the run that goes.
        other.first_channel =
            low_word(std::max<int>(other.first_channel - mode.channel_count, mode.first_channel));
    }
    mode.first_channel = 0;
    mode.channel_count = 0;
    mode.set_name.clear();
    count_modes(personality);
    count_pool_channels(personality);
}

void append_mode_channels(Personality& personality, ModeRecord& mode, const FrequencySetFile& set,
                          std::string_view name) {
    // The mode may be behind the last one in use, and then takes the slots before it into use.
    for (auto& before : std::span{personality.modes.data(), &mode}) {
        if (before.set_name.empty()) forget_stale_run(before);
    }
    const auto begin = end_of_used_pool(personality);
    mode.first_channel = low_word(begin + 1);
    mode.channel_count = low_byte(std::min(count_working_channels(set), MAX_CHANNELS - begin));
    mode.set_name = name;

    const auto run = channels_of(personality, mode);
    for (std::size_t i = 0; i < run.size(); ++i) {
        pack_channel(run[i], set.working_channels[i], set.band_code);
    }
    count_modes(personality);
    count_pool_channels(personality);
}

Verdict insert_mode(Personality& personality, std::size_t index) {
    const auto moving = std::span{personality.modes}.subspan(index);
    if (!moving.back().set_name.empty()) return refuse("Maximum modes allowed exceeded.");
    remove_mode_channels(personality, moving.back());
    std::shift_right(moving.begin(), moving.end(), 1);
    init_mode_record(moving.front());
    count_modes(personality);
    return accept();
}

void remove_mode(Personality& personality, std::size_t index) {
    const auto moving = std::span{personality.modes}.subspan(index);
    remove_mode_channels(personality, moving.front());
    std::shift_left(moving.begin(), moving.end(), 1);
    init_mode_record(moving.back());
    count_modes(personality);
}

}  // namespace model
