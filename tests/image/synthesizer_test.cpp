/*
 * Checks how a channel's frequencies become synthesizer settings: the step, the divider words,
 * whether a pair can be tuned, and the range class. Fixed cases pin the numbers for each radio.
 * Sweeps over the codes of all twenty bands then compare can_tune with a separate integer test of
 * the raster, and lie_on_two_spacings with can_tune.
 */
#include "image/synthesizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace {

using namespace image;
using namespace model;
using enum Direction;
using enum RadioType;
using enum StepClass;

// The Tx divisor is the frequency over the step: 30.0 / 0.005 = 6000. For Rx the intermediate
// frequency is added or subtracted first: vortn has (30.0 + 82.2 - 61.4) / 0.005 = 10160 on band
// 2, but (155.0 + 82.2) / 0.005 = 47440 on band 7 and (410.0 - 82.2) / 0.0125 = 26224 on band 9.
TEST(Synthesizer, HasTheStepAndIntermediateFrequencyOfEachRadio) {
    const struct {
        Target target;
        double mhz;
        StepClass step;
        int tx_divisor;
        int rx_divisor;
    } cases[] = {
        {{vortn, 2}, 30.0, khz_5, 6000, 10160},
        {{miral_s, 5}, 45.0, khz_5, 9000, 11140},
        {{vortn, 7}, 155.0, khz_5, 31000, 47440},
        {{vortn, 7}, 155.00625, khz_6_25, 24801, 37953},
        {{miral_s, 8}, 155.0, khz_5, 31000, 28860},
        {{miral_vk, 6}, 140.0, khz_5, 28000, 37000},
        {{miral_vk, 7}, 155.0, khz_5, 31000, 42500},
        {{vortn, 9}, 410.0, khz_12_5, 32800, 26224},
        {{miral_s, 19}, 500.0, khz_12_5, 40000, 39144},
        {{miral_vk, 14}, 460.0, khz_12_5, 36800, 32200},
        {{vortn, 20}, 851.0125, khz_12_5, 68081, 61505},
    };
    for (const auto& [target, mhz, step, tx_divisor, rx_divisor] : cases) {
        SCOPED_TRACE(testing::PrintToString(target));
        EXPECT_EQ(select_step_class(mhz, mhz, target), step);
        const int prescaler = target.band_code == 20 ? 128 : 64;
        for (const auto& [direction, divisor] :
             {std::pair{transmit, tx_divisor}, {receive, rx_divisor}}) {
            // The first word counts whole turns of the prescaler and the second is the remainder:
            // 6000 is 93 * 64 + 48.
            const SynthesizerWords words{divisor / prescaler, divisor % prescaler};
            EXPECT_EQ(encode_synthesizer_words(mhz, direction, step, target), words);
            EXPECT_NEAR(decode_synthesizer_words(words, direction, step, target), mhz, 1e-9);
        }
    }
}

// Works in whole hertz, since a remainder taken on fractions of a megahertz would suffer from
// rounding. 155.00625 MHz is 155006250 Hz, which 6250 divides and 5000 does not, so it is on a
// raster of band 7 but not of band 5.
bool is_on_a_raster_of(double mhz, BandCode band) {
    const auto on = [hz = std::lround(mhz * 1e6)](int step) { return hz % step == 0; };
    return band <= 5 ? on(5000) : band <= 8 ? on(5000) || on(6250) : on(12500);
}

// Every frequency that a band's codes give, up to 10 MHz above its range.
template <class Check>
void for_each_code(BandCode band, Check check) {
    const double top = get_band_limits(band, receive)[0].high + 10.0;
    // Stops at the first frequency above top, so it relies on frequencies rising with their codes.
    for (FrequencyCode code = 1; decode_channel_frequency(code, band) <= top; ++code) {
        check(decode_channel_frequency(code, band));
    }
}

TEST(Synthesizer, TunesEveryFrequencyOnItsBandsRastersAndNoOther) {
    for (BandCode band = 1; band <= 20; ++band) {
        for_each_code(band, [band](double mhz) {
            for (const auto type : RADIO_TYPES) {
                // With the same frequency on both sides, only the raster decides and never a
                // conflict between Tx and Rx.
                ASSERT_EQ(can_tune(mhz, mhz, {type, band}), is_on_a_raster_of(mhz, band)) << mhz;
            }
        });
    }
}

TEST(Synthesizer, TheSetCheckRefusesJustTheChannelsThatItWouldMiss) {
    for (BandCode band = 1; band <= 20; ++band) {
        const double lowest = get_band_limits(band, receive)[0].low;
        const Target target{vortn, band};
        for_each_code(band, [&](double mhz) {
            // A frequency off every raster is refused on its own account, so it says nothing about
            // the pair.
            if (!is_on_a_raster_of(mhz, band)) return;
            // The offsets of 5 and 6.25 kHz give partners on different rasters, where the band has
            // both.
            for (const double other : {0.0, lowest, lowest + 0.005, lowest + 0.00625}) {
                if (!can_tune(other, other, target)) continue;  // no channel of this band
                // Each pair is tried both ways round, as the check must not depend on which side
                // is Tx.
                for (const auto& [tx_mhz, rx_mhz] : {std::pair{mhz, other}, {other, mhz}}) {
                    ASSERT_EQ(lie_on_two_spacings(tx_mhz, rx_mhz, band),
                              !can_tune(tx_mhz, rx_mhz, target))
                        << tx_mhz << " and " << rx_mhz << " in band " << +band;
                }
            }
        });
    }
}

// One step serves both frequencies. 155.0 is a multiple of 5 and of 6.25 kHz, so it fits either
// partner. 155.005 with 155.00625 selects 6.25 kHz, which 155.005 is no multiple of, so the pair
// is not tuned.
TEST(Synthesizer, EitherFrequencyOfAChannelCanAskForTheWiderStep) {
    const std::tuple<double, double, StepClass, bool> cases[] = {
        {155.005, 155.0, khz_5, true},         {155.00625, 155.0, khz_6_25, true},
        {155.0, 155.00625, khz_6_25, true},    {0.0, 155.005, khz_5, true},
        {155.005, 155.00625, khz_6_25, false}, {155.00625, 155.005, khz_6_25, false}};
    for (const auto& [tx_mhz, rx_mhz, step, is_tuned] : cases) {
        EXPECT_EQ(select_step_class(tx_mhz, rx_mhz, {vortn, 7}), step) << tx_mhz;
        EXPECT_EQ(can_tune(tx_mhz, rx_mhz, {vortn, 7}), is_tuned) << tx_mhz;
    }
}

TEST(RangeClass, RisesAtEachThreshold) {
    // The highest frequency of each of the classes 0 to 2, to the next 5 kHz.
    const std::tuple<RadioType, std::vector<BandCode>, std::array<double, 3>> cases[] = {
        {vortn, {2}, {32.0, 35.0, 38.5}},
        {vortn, {3}, {38.5, 42.0, 46.0}},
        {vortn, {6}, {140.0, 144.0, 148.5}},
        {vortn, {7}, {155.5, 161.5, 167.5}},
        {vortn, {9, 11, 12}, {412.0, 421.0, 430.0}},
        {vortn, {13, 14}, {447.0, 455.0, 462.0}},
        {vortn, {15, 18, 19}, {480.0, 490.5, 501.0}},
        {miral_vk, {6}, {137.995, 141.995, 146.995}},
        {miral_vk, {7}, {154.995, 158.995, 165.995}},
        {miral_vk, {9, 11, 12}, {407.995, 416.995, 425.995}},
        {miral_vk, {13, 14}, {445.995, 451.995, 459.995}},
    };
    for (const auto& [type, bands, highest] : cases) {
        for (const auto band : bands) {
            // range_class lives through all three thresholds, and the increment in the second
            // check moves it on. For vortn on band 2, 32.0 is class 0 and 32.005 class 1, 35.0 is
            // still 1 and 35.005 is 2.
            for (int range_class = 0; const double mhz : highest) {
                EXPECT_EQ(classify_frequency(mhz, {type, band}), RangeClass{range_class}) << mhz;
                EXPECT_EQ(classify_frequency(mhz + 0.005, {type, band}), RangeClass{++range_class})
                    << mhz;
            }
        }
    }
    // Band 20 goes from the lowest class straight to the highest at 826.0, and the threshold
    // itself belongs to the upper one.
    EXPECT_EQ(classify_frequency(825.9875, {vortn, 20}), RangeClass::lowest);
    EXPECT_EQ(classify_frequency(826.0, {vortn, 20}), RangeClass::highest);
    EXPECT_EQ(classify_frequency(136.0, {miral_s, 6}), RangeClass::highest);
}

}  // namespace
