#include "writer/band_split.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <vector>

#include "image/synthesizer.h"
#include "text/strings.h"

namespace writer {
namespace {

using model::band_of;
using model::BandCode;
using model::channels_of;
using model::decode_channel_frequency;
using model::encode_channel_frequency;
using model::FrequencyCode;
using model::is_codable;
using model::modes_of;
using model::Personality;
using model::PoolChannel;
using model::RadioType;
using model::Range;
using text::Verdict;

constexpr const char* INVALID_FREQUENCIES = "Personality contains invalid frequencies.";

// What a channel needs to move to the new band: a code there, or also to lie in its range.
enum class Fit { coded, in_range };

struct Replacement {
    BandCode from;
    BandCode to;
    Fit fit = Fit::coded;
};

struct BandRules {
    std::vector<BandCode> accepted;
    const char* notice_when_accepted;
    std::vector<Replacement> replacements;  // the first that fits
    const char* refusal;
};

BandRules rules_of(RadioType type) {
    using enum Fit;
    switch (type) {
        case RadioType::vortn:
            return {.accepted = {2, 3, 6, 7, 9, 11, 12, 13, 14, 15, 18, 19, 20},
                    .notice_when_accepted = "",
                    .replacements = {{1, 2}, {4, 3}, {5, 3}, {8, 7}, {16, 15, in_range}},
                    .refusal = "Band split invalid for VORTN"};
        case RadioType::miral_s:
            return {.accepted = {1, 4, 5, 6, 8, 9, 14, 16, 19},
                    .notice_when_accepted = "All Miral S radios must be equipped with VK software",
                    .replacements = {{2, 1, in_range},
                                     {3, 4, in_range},
                                     {3, 5, in_range},
                                     {7, 8, in_range},
                                     {11, 9, in_range},
                                     {13, 14, in_range},
                                     {15, 16},
                                     {18, 19, in_range}},
                    .refusal = "Band split invalid for NB MIRAL"};
        case RadioType::miral_vk: break;
    }
    return {.accepted = {6, 7, 9, 11, 12, 13, 14},
            .notice_when_accepted = "",
            .replacements = {{8, 7}},
            .refusal = "Band split invalid for WB MIRAL"};
}

struct ChannelPlace {
    int mode_number;
    int number;  // within the mode

    // In the order in which the radio gets the channels.
    friend bool operator<(ChannelPlace a, ChannelPlace b) {
        return std::tie(a.mode_number, a.number) < std::tie(b.mode_number, b.number);
    }
};

// The first channel, mode after mode as the radio gets them, that `is_wrong` is true of.
std::optional<ChannelPlace> find_channel(const Personality& personality, auto is_wrong) {
    for (int mode_number = 1; const auto& mode : modes_of(personality)) {
        for (int number = 1; const auto& channel : channels_of(personality, mode)) {
            if (is_wrong(channel)) return ChannelPlace{mode_number, number};
            ++number;
        }
        ++mode_number;
    }
    return std::nullopt;
}

Verdict refuse_channel(ChannelPlace place) {
    return text::refuse(INVALID_FREQUENCIES,
                        text::format("Mode %d, channel %d", place.mode_number, place.number));
}

// Whether the replacement can take the channel: a frequency must have a code in the new band, and
// lie in its range where the replacement asks it to. A missing frequency, 0.0 MHz, lies outside
// any range.
bool can_take(const Replacement& replacement, const PoolChannel& channel, BandCode band) {
    const Range& range = band_of(replacement.to).range;
    return std::ranges::all_of(std::array{channel.tx_code, channel.rx_code}, [&](auto code) {
        const double mhz = decode_channel_frequency(code, band);
        return (replacement.fit == Fit::coded || range.contains(mhz)) &&
               is_codable(mhz, replacement.to);
    });
}

bool move_to_band(Personality& personality, BandCode band) {
    auto pool = personality.channel_pool;
    for (auto& channel : pool) {
        for (FrequencyCode* code : {&channel.tx_code, &channel.rx_code}) {
            const double mhz = decode_channel_frequency(*code, personality.band_code);
            if (!is_codable(mhz, band)) return false;
            *code = encode_channel_frequency(mhz, band);
        }
    }
    personality.channel_pool = pool;
    personality.band_code = band;
    return true;
}

Verdict check_tuning(const Personality& personality, RadioType type) {
    const image::Target target{type, personality.band_code};
    const auto mhz = [&](FrequencyCode code) {
        return decode_channel_frequency(code, target.band_code);
    };
    const auto missed = find_channel(personality, [&](const PoolChannel& channel) {
        return !image::can_tune(mhz(channel.tx_code), mhz(channel.rx_code), target);
    });
    return missed ? refuse_channel(*missed) : text::accept();
}

}  // namespace

Verdict check_band_split(Personality& personality, RadioType type) {
    const BandRules rules = rules_of(type);
    if (std::ranges::count(rules.accepted, personality.band_code) > 0) {
        return text::accept_with_notice(rules.notice_when_accepted);
    }
    bool is_replaceable = false;
    // Of two bands that might take the channels, the one that goes further names the channel at
    // which it fails.
    std::optional<ChannelPlace> misfit;
    for (const auto& replacement : rules.replacements) {
        if (replacement.from != personality.band_code) continue;
        is_replaceable = true;
        const auto misfit_here = find_channel(personality, [&](const PoolChannel& channel) {
            return !can_take(replacement, channel, personality.band_code);
        });
        if (!misfit_here && move_to_band(personality, replacement.to)) return text::accept();
        misfit = std::max(misfit, misfit_here);
    }
    if (!is_replaceable) return text::refuse(rules.refusal);
    // Only a pool entry that no mode holds leaves no channel to name.
    return misfit ? refuse_channel(*misfit) : text::refuse(INVALID_FREQUENCIES);
}

Verdict fit_to_radio(Personality& personality, RadioType type) {
    auto band_verdict = check_band_split(personality, type);
    if (!band_verdict) return band_verdict;
    if (auto verdict = check_tuning(personality, type); !verdict) return verdict;
    return band_verdict;  // with its notice
}

}  // namespace writer
