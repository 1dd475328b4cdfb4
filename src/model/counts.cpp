#include "model/counts.h"

namespace model {
namespace {

constexpr int RADIO_MEMORY_BYTES = 8031;
constexpr int MODE_COST = 34;
constexpr double CHANNEL_COST = 16.625;
constexpr double CHANNEL_COST_TONES = 20.625;
constexpr double CHANNEL_COST_CUSTOM1 = 2.0;
constexpr int TONEGATE_COST = 5;
constexpr int BUDGET_OVERHEAD = 56;

constexpr int MAX_CHANNELS_OF_SMALL_MODE = 16;

bool has_frequency_set(const ModeRecord& mode) { return !mode.set_name.empty(); }

std::size_t count_through_last_tonegate(const Personality& personality) {
    return count_through_last(personality.tonegate_table, [](const TonegateEntry& entry) {
        return entry.tonegate_tx != 0 || entry.tonegate_rx != 0;
    });
}

}  // namespace

std::span<const ModeRecord> modes_in_use(const Personality& personality) {
    return std::span{personality.modes}.first(
        count_through_last(personality.modes, has_frequency_set));
}

std::size_t end_of_used_pool(const Personality& personality) {
    auto end = count_through_last(personality.channel_pool, [](const PoolChannel& channel) {
        return channel.tx_code != 0 || channel.rx_code != 0;
    });
    for (const auto& mode : modes_in_use(personality)) end = std::max(end, mode.run_end());
    return end;
}

void count_modes(Personality& personality) {
    personality.mode_count = low_byte(modes_in_use(personality).size());
}

void count_pool_channels(Personality& personality) {
    personality.pool_channel_count = low_word(end_of_used_pool(personality));
}

void count_tonegates(Personality& personality) {
    personality.tonegate_count = low_byte(count_through_last_tonegate(personality));
}

void update_large_mode_flag(Personality& personality) {
    personality.option_flags1[large_mode_present] = std::ranges::any_of(
        modes_of(personality),
        [](const ModeRecord& mode) { return mode.channel_count > MAX_CHANNELS_OF_SMALL_MODE; });
}

void work_out_counts(Personality& personality) {
    count_modes(personality);
    count_pool_channels(personality);
    // An entry behind the last tone may still be one, "OFF" with its flags, that the radio holds.
    personality.tonegate_count =
        std::max(personality.tonegate_count, low_byte(count_through_last_tonegate(personality)));
    update_large_mode_flag(personality);
}

bool uses_signalling_tones(const Personality& personality) {
    return std::ranges::any_of(modes_of(personality), [](const ModeRecord& mode) {
        return mode.mode_selectors.signalling == SignallingType::z40z49;
    });
}

int compute_bytes_free(const Personality& personality) {
    double channel_cost = uses_signalling_tones(personality) ? CHANNEL_COST_TONES : CHANNEL_COST;
    if (personality.custom_options[CUSTOM_OPTION_1]) channel_cost += CHANNEL_COST_CUSTOM1;

    const int after_modes = RADIO_MEMORY_BYTES - MODE_COST * personality.mode_count;
    const auto after_channels =
        static_cast<int>(after_modes - personality.pool_channel_count * channel_cost);
    return after_channels - (TONEGATE_COST * personality.tonegate_count + BUDGET_OVERHEAD);
}

}  // namespace model
