#include "image/synthesizer.h"

#include <algorithm>
#include <array>

namespace image {
namespace {

using model::BandCode;
using model::Direction;
using model::get_channel_spacing;
using model::RadioType;
using model::ROUNDING_NUDGE;
using model::StepClass;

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

// What the receiver's intermediate frequency adds to a receive frequency, in MHz, for each radio
// type. A type that is not known counts as a MIRAL S.
struct ReceiveOffsets {
    double vortn;
    double miral_s;
    double miral_vk;
};

// How the synthesizer of a band class tunes.
struct Tuning {
    std::span<const StepClass> steps;
    int prescaler;
    ReceiveOffsets receive_offsets_mhz;
};

constexpr StepClass STEP_5_KHZ[] = {StepClass::khz_5};
constexpr StepClass STEPS_5_AND_6_25_KHZ[] = {StepClass::khz_5, StepClass::khz_6_25};
constexpr StepClass STEP_12_5_KHZ[] = {StepClass::khz_12_5};

// By band class.
constexpr std::array<Tuning, 4> TUNINGS{{
    {STEP_5_KHZ, 64, {20.8, 10.7, 10.7}},             // low band
    {STEPS_5_AND_6_25_KHZ, 64, {82.2, -10.7, 57.5}},  // VHF
    {STEP_12_5_KHZ, 64, {-82.2, -10.7, -57.5}},       // UHF
    {STEP_12_5_KHZ, 128, {-82.2, -82.2, -82.2}},      // 800 MHz
}};

// A MIRAL VK for band 6 has a receiver of its own.
constexpr BandCode MIRAL_VK_OWN_RECEIVER_BAND = 6;
constexpr double MIRAL_VK_OWN_RECEIVER_OFFSET_MHZ = 45.0;

const Tuning& tuning_of(const Target& target) {
    return TUNINGS[static_cast<std::size_t>(target.band_class())];
}

// How far the synthesizer runs above the channel: the receiver's intermediate frequency.
double offset_mhz(Direction direction, const Target& target) {
    if (direction == Direction::transmit) return 0.0;
    if (target.radio_type == RadioType::miral_vk &&
        target.band_code == MIRAL_VK_OWN_RECEIVER_BAND) {
        return MIRAL_VK_OWN_RECEIVER_OFFSET_MHZ;
    }
    const ReceiveOffsets& offsets = tuning_of(target).receive_offsets_mhz;
    switch (target.radio_type) {
        case RadioType::vortn: return offsets.vortn;
        case RadioType::miral_vk: return offsets.miral_vk;
        case RadioType::miral_s: break;
    }
    return offsets.miral_s;  // also for a type beyond the three, as a radio may report
}

int prescaler(const Target& target) { return tuning_of(target).prescaler; }

SynthesizerWords no_frequency(const Target& target) { return {0x3FF, prescaler(target) - 1}; }

}  // namespace

RangeClass classify_frequency(double mhz, const Target& target) {
    for (const auto& row : RANGE_THRESHOLDS) {
        if (row.radio_type == target.radio_type &&
            std::ranges::count(row.band_codes, target.band_code) > 0) {
            return static_cast<RangeClass>(std::ranges::upper_bound(row.mhz, mhz) -
                                           row.mhz.begin());
        }
    }
    return RangeClass::highest;  // MIRAL S has one range only
}

std::span<const StepClass> synthesizer_steps(const Target& target) {
    return tuning_of(target).steps;
}

StepClass select_step_class(double tx_mhz, double rx_mhz, const Target& target) {
    if (tx_mhz <= 0.0 && rx_mhz <= 0.0) return StepClass::none;
    const auto steps = synthesizer_steps(target);
    // Of two steps, the finer serves a channel only when both its frequencies lie on it: the rule
    // of the bands with two spacings, which are those of the synthesizer with two steps.
    const bool is_on_5_khz =
        model::tuning_step_class(tx_mhz, rx_mhz, target.band_code) == StepClass::khz_5;
    return is_on_5_khz ? steps.front() : steps.back();
}

SynthesizerWords encode_synthesizer_words(double mhz, Direction direction, StepClass step,
                                          const Target& target) {
    if (mhz <= 0.0) return no_frequency(target);
    const double divisor =
        (mhz + offset_mhz(direction, target)) / get_channel_spacing(step) + ROUNDING_NUDGE;
    return {.synth_n = static_cast<int>(divisor / prescaler(target) + ROUNDING_NUDGE),
            .synth_a = static_cast<int>(divisor) % prescaler(target)};
}

double decode_synthesizer_words(SynthesizerWords words, Direction direction, StepClass step,
                                const Target& target) {
    if (words == no_frequency(target)) return 0.0;
    const int divisor = words.synth_n * prescaler(target) + words.synth_a;
    return divisor * get_channel_spacing(step) - offset_mhz(direction, target);
}

bool can_tune(double tx_mhz, double rx_mhz, const Target& target) {
    const StepClass step = select_step_class(tx_mhz, rx_mhz, target);
    const auto is_hit = [&](double mhz, Direction direction) {
        const auto words = encode_synthesizer_words(mhz, direction, step, target);
        return model::is_same_frequency(decode_synthesizer_words(words, direction, step, target),
                                        mhz);
    };
    return is_hit(tx_mhz, Direction::transmit) && is_hit(rx_mhz, Direction::receive);
}

}  // namespace image
