#include "writer/band_split.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "image/synthesizer.h"
#include "text/strings.h"

namespace writer {
namespace {

using namespace model;
using text::Verdict;

constexpr const char* INVALID_FREQUENCIES = "Personality contains invalid frequencies.";

struct Replacement {
    BandCode from;
    BandCode to;
    std::optional<Range> channels_within{};  // MHz
};

struct BandRules {
    std::vector<BandCode> accepted;
    const char* notice_when_accepted;
    std::vector<Replacement> replacements;  // the first that fits
    const char* refusal;
};

BandRules rules_of(RadioType type) {
    switch (type) {
        case RadioType::vortn:
            return {.accepted = {2, 3, 6, 7, 9, 11, 12, 13, 14, 15, 18, 19, 20},
                    .notice_when_accepted = "",
                    .replacements = {{1, 2}, {4, 3}, {5, 3}, {8, 7}, {16, 15, Range{470.0, 488.0}}},
                    .refusal = "Band split invalid for VORTN"};
        case RadioType::miral_s:
            return {.accepted = {1, 4, 5, 6, 8, 9, 14, 16, 19},
                    .notice_when_accepted = "All Miral S radios must be equipped with VK software",
                    .replacements = {{2, 1, Range{29.7, 36.0}},
                                     {3, 4, Range{36.0, 42.0}},
                                     {3, 5, Range{42.0, 50.0}},
                                     {7, 8, Range{150.8, 174.0}},
                                     {11, 9, Range{403.0, 423.0}},
                                     {13, 14, Range{450.0, 470.0}},
                                     {15, 16},
                                     {18, 19, Range{494.0, 512.0}}},
                    .refusal = "Band split invalid for NB MIRAL"};
        default:
            return {.accepted = {6, 7, 9, 11, 12, 13, 14},
                    .notice_when_accepted = "",
                    .replacements = {{8, 7}},
                    .refusal = "Band split invalid for WB MIRAL"};
    }
}

// A missing frequency, 0.0 MHz, lies outside.
bool check_channel_frequencies(const Personality& personality, Range range) {
    const auto is_inside = [&](FrequencyCode code) {
        return range.contains(decode_channel_frequency(code, personality.band_code));
    };
    return std::ranges::all_of(pool_of(personality), [&](const PoolChannel& channel) {
        return is_inside(channel.tx_code) && is_inside(channel.rx_code);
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
    for (int mode_number = 1; const auto& mode : modes_of(personality)) {
        for (int number = 1; const auto& channel : channels_of(personality, mode)) {
            if (!image::can_tune(mhz(channel.tx_code), mhz(channel.rx_code), target)) {
                return text::refuse(INVALID_FREQUENCIES,
                                    text::format("Mode %d, channel %d", mode_number, number));
            }
            ++number;
        }
        ++mode_number;
    }
    return text::accept();
}

}  // namespace

Verdict check_band_split(Personality& personality, RadioType type) {
    const BandRules rules = rules_of(type);
    if (std::ranges::count(rules.accepted, personality.band_code) > 0) {
        return text::accept_with_notice(rules.notice_when_accepted);
    }
    const char* refusal = rules.refusal;
    for (const auto& [from, to, channels_within] : rules.replacements) {
        if (from != personality.band_code) continue;
        refusal = INVALID_FREQUENCIES;
        if (channels_within && !check_channel_frequencies(personality, *channels_within)) continue;
        if (move_to_band(personality, to)) return text::accept();
    }
    return text::refuse(refusal);
}

Verdict fit_to_radio(Personality& personality, RadioType type) {
    auto band_verdict = check_band_split(personality, type);
    if (!band_verdict) return band_verdict;
    if (auto verdict = check_tuning(personality, type); !verdict) return verdict;
    return band_verdict;  // with its notice
}

}  // namespace writer
