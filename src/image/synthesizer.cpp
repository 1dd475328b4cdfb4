#include "image/synthesizer.h"

#include <algorithm>
#include <array>

#include "model/bits.h"

namespace image {
namespace {

using namespace model;

struct RangeThresholds {
    RadioType radio_type;
    std::array<BandCode, 3> band_codes;
    std::array<double, 3> mhz;
};

constexpr RangeThresholds RANGE_THRESHOLDS[] = {
    {RadioType::vortn, {2}, {32.00001, 35.00001, 38.50001}},
    {RadioType::vortn, {3}, {38.50001, 42.00001, 46.00001}},
    {RadioType::vortn, {6}, {140.00001, 144.00001, 148.50001}},
    {RadioType::vortn, {7}, {155.50001, 161.50001, 167.50001}},
    {RadioType::vortn, {9, 11, 12}, {412.00001, 421.00001, 430.00001}},
    {RadioType::vortn, {13, 14}, {447.00001, 455.00001, 462.00001}},
    {RadioType::vortn, {15, 18, 19}, {480.00001, 490.50001, 501.00001}},
    {RadioType::vortn, {20}, {826.0, 826.0, 826.0}},
    {RadioType::miral_vk, {6}, {138.0, 142.0, 147.0}},
    {RadioType::miral_vk, {7}, {155.0, 159.0, 166.0}},
    {RadioType::miral_vk, {9, 11, 12}, {408.0, 417.0, 426.0}},
    {RadioType::miral_vk, {13, 14}, {446.0, 452.0, 460.0}},
};

constexpr int HIGHEST_RANGE_CLASS = 3;

constexpr int STEP_CLASS_12_5_KHZ_MIRAL_VK = 0;
constexpr int STEP_CLASS_12_5_KHZ = 1;
constexpr int STEP_CLASS_5_KHZ = 2;
constexpr int STEP_CLASS_6_25_KHZ = 3;
constexpr int STEP_CLASS_UNUSED_CHANNEL = 7;
constexpr int STEP_CLASS_UNUSED_CHANNEL_800_MHZ = 3;

double step_mhz(int step_class, const Target& target) {
    switch (target.band_class()) {
        case BandClass::low_band: return 0.005;
        case BandClass::vhf: return step_class == STEP_CLASS_5_KHZ ? 0.005 : 0.00625;
        default: return 0.0125;
    }
}

// How far the synthesizer runs above the channel: the receiver's intermediate frequency.
double offset_mhz(Direction direction, const Target& target) {
    if (direction == Direction::transmit) return 0.0;
    const bool is_vortn = target.radio_type == RadioType::vortn;
    const bool is_miral_vk = target.radio_type == RadioType::miral_vk;
    switch (target.band_class()) {
        case BandClass::low_band: return is_vortn ? 20.8 : 10.7;
        case BandClass::vhf:
            if (is_miral_vk) return target.band_code == 6 ? 45.0 : 57.5;
            return is_vortn ? 82.2 : -10.7;
        case BandClass::uhf:
            if (is_miral_vk) return -57.5;
            return is_vortn ? -82.2 : -10.7;
        default: return -82.2;
    }
}

int prescaler(const Target& target) { return target.band_class() == BandClass::mhz_800 ? 128 : 64; }

SynthesizerWords no_frequency(const Target& target) { return {0x3FF, prescaler(target) - 1}; }

}  // namespace

int classify_frequency(double mhz, const Target& target) {
    for (const auto& row : RANGE_THRESHOLDS) {
        if (row.radio_type == target.radio_type &&
            std::ranges::count(row.band_codes, target.band_code) > 0) {
            return static_cast<int>(std::ranges::upper_bound(row.mhz, mhz) - row.mhz.begin());
        }
    }
    return HIGHEST_RANGE_CLASS;  // MIRAL S has one range only
}

int select_step_class(double tx_mhz, double rx_mhz, const Target& target) {
    if (tx_mhz <= 0.0 && rx_mhz <= 0.0) {
        return target.band_class() == BandClass::mhz_800 ? STEP_CLASS_UNUSED_CHANNEL_800_MHZ
                                                         : STEP_CLASS_UNUSED_CHANNEL;
    }
    switch (target.band_class()) {
        case BandClass::low_band: return STEP_CLASS_5_KHZ;
        case BandClass::vhf:
            return tuning_step_class(tx_mhz, rx_mhz, target.band_code) == StepClass::khz_5
                       ? STEP_CLASS_5_KHZ
                       : STEP_CLASS_6_25_KHZ;
        case BandClass::uhf:
            return target.radio_type == RadioType::miral_vk ? STEP_CLASS_12_5_KHZ_MIRAL_VK
                                                            : STEP_CLASS_12_5_KHZ;
        default: return STEP_CLASS_12_5_KHZ;
    }
}

SynthesizerWords encode_synthesizer_words(double mhz, Direction direction, int step_class,
                                          const Target& target) {
    if (mhz <= 0.0) return no_frequency(target);
    const double divisor =
        (mhz + offset_mhz(direction, target)) / step_mhz(step_class, target) + ROUNDING_NUDGE;
    return {.synth_n = static_cast<int>(divisor / prescaler(target) + ROUNDING_NUDGE),
            .synth_a = static_cast<int>(divisor) % prescaler(target)};
}

double decode_synthesizer_words(SynthesizerWords words, Direction direction, int step_class,
                                const Target& target) {
    if (words == no_frequency(target)) return 0.0;
    const int divisor = words.synth_n * prescaler(target) + words.synth_a;
    return divisor * step_mhz(step_class, target) - offset_mhz(direction, target);
}

bool can_tune(double tx_mhz, double rx_mhz, const Target& target) {
    const int step_class = select_step_class(tx_mhz, rx_mhz, target);
    const auto is_hit = [&](double mhz, Direction direction) {
        const auto words = encode_synthesizer_words(mhz, direction, step_class, target);
        return is_same_frequency(decode_synthesizer_words(words, direction, step_class, target),
                                 mhz);
    };
    return is_hit(tx_mhz, Direction::transmit) && is_hit(rx_mhz, Direction::receive);
}

}  // namespace image
