#include "model/frequency_set.h"

#include <algorithm>

#include "model/counts.h"
#include "platform/files.h"
#include "text/strings.h"

namespace model {
namespace {

constexpr auto BLANK_CHANNEL_FLAGS =
    Flags<ChannelFlag>::with(tonegate_override, cct_enabled, ste_enabled);

WorkingChannel blank_channel() {
    WorkingChannel channel{};
    channel.channel_flags = BLANK_CHANNEL_FLAGS;
    return channel;
}

bool is_in_use(const WorkingChannel& channel) {
    return channel.tx_mhz > 0.0 || channel.rx_mhz > 0.0;
}

}  // namespace

void clear_working_frequency_set(FrequencySetFile& set, const Personality& personality) {
    set = {};
    set.band_code = personality.band_code;
    set.band_split_text = personality.band_split_text.view();
    set.working_channels.fill(blank_channel());
}

std::size_t count_working_channels(const FrequencySetFile& set) {
    return count_through_last(set.working_channels, is_in_use);
}

bool is_blank_channel(const WorkingChannel& channel) {
    return platform::bytes_of(channel) == platform::bytes_of(blank_channel());
}

text::Verdict insert_channel(FrequencySetFile& set, std::size_t index) {
    if (is_in_use(set.working_channels.back())) {
        return text::refuse(
            text::format("Cannot insert, channel %zu is in use.", FREQUENCY_SET_CHANNELS));
    }
    const auto moving = std::span{set.working_channels}.subspan(index);
    std::shift_right(moving.begin(), moving.end(), 1);
    moving.front() = blank_channel();
    return text::accept();
}

void remove_channel(FrequencySetFile& set, std::size_t index) {
    const auto moving = std::span{set.working_channels}.subspan(index);
    std::shift_left(moving.begin(), moving.end(), 1);
    moving.back() = blank_channel();
}

text::Verdict validate_frequency_set(const FrequencySetFile& set) {
    const auto count = count_working_channels(set);
    if (count == 0) return text::refuse("Frequency sets must have at least one channel.");
    for (std::size_t number = 1; number <= count; ++number) {
        const WorkingChannel& channel = set.working_channels[number - 1];
        if (channel.rx_mhz == 0.0) {
            return text::refuse(text::format("Channel %zu must have an RX frequency.", number));
        }
        if (channel.tone1_hz == 0 && channel.tone2_hz != 0) {
            return text::refuse(text::format("Channel %zu must have a valid Tone1.", number));
        }
        // A proposed Rx has not been checked unless the cursor left it.
        if (channel.tx_mhz > 0.0 &&
            !is_in_band(channel.tx_mhz, set.band_code, Direction::transmit)) {
            return text::refuse(text::format("Channel %zu TX frequency out of range.", number));
        }
        if (!is_in_band(channel.rx_mhz, set.band_code, Direction::receive)) {
            return text::refuse(text::format("Channel %zu RX frequency out of range.", number));
        }
        if (lie_on_two_spacings(channel.tx_mhz, channel.rx_mhz, set.band_code)) {
            return text::refuse(
                text::format("Channel %zu must have TX and RX on one spacing.", number));
        }
    }
    return text::accept();
}

bool is_channel_spacing_too_wide(const FrequencySetFile& set) {
    double lowest = 999.0;
    double highest = 0.0;
    for (const auto& channel : std::span{set.working_channels}.first(count_working_channels(set))) {
        lowest = std::min<double>(lowest, channel.rx_mhz);
        highest = std::max<double>(highest, channel.rx_mhz);
    }
    // 49.7 - 29.7 is a hair above 20.
    return highest - lowest > band_of(set.band_code).widest_set_mhz + ROUNDING_NUDGE;
}

}  // namespace model
