/*
 * Checks how a frequency in MHz becomes a 16-bit code and back, and which frequencies a band
 * takes. Codes count steps up from the band's base, so the tests first pin a few codes worked out
 * by hand, then the bases, classes and texts of the band table, and at the end run through whole
 * bands to catch rounding errors. A frequency passes check_frequency when it lies within the
 * limits for its direction and on the raster of its step class. The tests share no state.
 */
#include "model/bands.h"

#include <gtest/gtest.h>

#include <cmath>

namespace model {
namespace {

TEST(FrequencyCodes, CountStepsAboveTheBandsBase) {
    // Band 7 starts at 140 MHz and counts in 1.25 kHz, so 155.0 gives 15 / 0.00125 = 12000. Band
    // 20 starts at 796 MHz and counts in 12.5 kHz, so 851.0125 gives 55.0125 / 0.0125 = 4401.
    // Frequency 0.0 and code 0 stand for each other.
    const std::tuple<double, BandCode, FrequencyCode> cases[] = {
        {155.0, 7, 12000}, {453.2625, 14, 10610}, {403.0, 9, 8000}, {851.0125, 20, 4401},
        {806.0, 0, 1},     {420.0, 34, 8000},     {29.7, 35, 8000}, {0.0, 7, 0},
    };
    for (const auto& [mhz, band, code] : cases) {
        EXPECT_EQ(encode_channel_frequency(mhz, band), code) << mhz;
        EXPECT_NEAR(decode_channel_frequency(code, band), mhz, 1e-9);
    }
    EXPECT_EQ(encode_channel_frequency(-155.0, 7), 0);
    // From a base of 19.7 MHz the step count is 915.3125 / 0.00125 = 732250, too large for 16
    // bits. Encoding wraps it to 11354 and gives no sign of it; is_codable is what tells.
    EXPECT_EQ(encode_channel_frequency(935.0125, 32), 732250 % 65536);
    EXPECT_FALSE(is_codable(935.0125, 32));
    // 140.0 is the base of band 7 itself, so its step count would be 0, the code for no frequency.
    // One step higher the code is 1.
    EXPECT_FALSE(is_codable(140.0, 7));
    EXPECT_TRUE(is_codable(140.00125, 7));
}

TEST(Bands, HaveTheirBase10MhzUnderTheirRange) {
    // Band 0 starts a step lower, so that its code 1 is 806 MHz. Band 32 keeps the base of the
    // unknown bands, from which no 16-bit code reaches its 900 MHz.
    for (int code = 0; code <= 255; ++code) {
        const auto band = static_cast<BandCode>(code);
        if (band == 0 || band == 32) continue;
        const auto lowest = get_band_limits(band, Direction::transmit)[0].low;
        // The plus promotes the code to int, so that a failure prints a number even where the type
        // is a character type.
        EXPECT_NEAR(get_band_base_frequency(band), lowest - 10.0, 1e-9) << +band;
    }
}

TEST(Bands, FallIntoTheClassesOfTheRadiosCircuits) {
    using enum BandClass;
    const std::pair<BandCode, BandClass> cases[] = {
        {0, low_band}, {5, low_band}, {6, vhf},       {8, vhf},       {9, uhf},
        {19, uhf},     {20, mhz_800}, {21, low_band}, {34, low_band}, {255, low_band},
    };
    for (const auto& [band, band_class] : cases)
        EXPECT_EQ(band_of(band).band_class, band_class) << +band;

    // An unknown code has the base and range of band 1, but the spacing and the inversions of the
    // bands above 8.
    const Band& unknown = band_of(35);
    EXPECT_EQ(unknown.step_class, StepClass::khz_12_5);
    EXPECT_EQ(unknown.miral_s_inverts, InvertedCodes::transmit);
    EXPECT_EQ(band_of(1).miral_s_inverts, InvertedCodes::receive);
}

TEST(Bands, GiveWhatIsReadFromARadioTheReadersOwnText) {
    // Byte for byte, as they go into the personality file.
    const std::pair<BandCode, std::string_view> texts[] = {
        {1, "29.7  -  36"}, {2, " 29 -  42"},  {3, " 35 -  50"},  {4, " 36  -  42"},
        {5, " 42  -  50"},  {6, "136 - 153"},  {7, "150  - 174"}, {8, "150.8 - 174"},
        {9, "403 - 423"},   {10, "403 - 430"}, {11, "410 - 430"}, {12, "420 - 440"},
        {13, "440 - 460"},  {14, "450 - 470"}, {15, "470 - 488"}, {16, "470 - 494"},
        {17, "470 - 512"},  {18, "482 - 500"}, {19, "494 - 512"}, {20, "806 - 870"},
        {21, ""},
    };
    // An empty text is not the same as none: band 21 has to compare equal to "" here, while the
    // bands of the next loop must have no text at all.
    for (const auto& [band, text] : texts) EXPECT_EQ(band_of(band).reader_text, text) << +band;
    // No radio reports the others.
    for (const int band : {0, 22, 34, 35, 255}) {
        EXPECT_FALSE(band_of(static_cast<BandCode>(band)).reader_text) << band;
    }
}

TEST(FrequencyCodes, EveryCodeSurvivesDecodingAndEncoding) {
    for (BandCode band = 0; band <= 34; ++band) {
        int changed = 0;
        // Counts down because a 16-bit counter going up would wrap from 0xFFFF to 0 and the loop
        // would not end. Code 0 is left out, since it means no frequency.
        for (FrequencyCode code = 0xFFFF; code > 0; --code) {
            // A step such as 0.00125 has no exact binary value, so a decoded frequency can land
            // just below its code. Encoding has to round to the nearest step; cutting off would
            // lose one.
            changed += encode_channel_frequency(decode_channel_frequency(code, band), band) != code;
        }
        EXPECT_EQ(changed, 0) << +band;
    }
}

TEST(FrequencyCheck, RefusesWhatIsOutOfRangeOrOffTheRaster) {
    using enum Direction;
    using enum Limits;
    constexpr std::string_view OK = "", RANGE = "Frequency out of range.",
                               RASTER = "Invalid channel spacing.";
    // The widened limits do not include the normal ones: 150.0 in band 7 passes as normal and
    // fails as widened, so whoever accepts either has to ask twice. Bands 6 to 8 take multiples of
    // 5 kHz as well as of 6.25 kHz, hence 150.005 and 150.00625 pass and 150.0025 does not.
    const std::tuple<double, BandCode, Direction, Limits, std::string_view> cases[] = {
        {815.0, 20, transmit, normal, OK},       {815.0, 20, receive, normal, RANGE},
        {824.9875, 20, transmit, normal, OK},    {824.99, 20, transmit, normal, RANGE},
        {860.0, 20, transmit, normal, OK},       {896.0125, 32, transmit, normal, RANGE},
        {150.0, 7, receive, normal, OK},         {145.0, 7, receive, normal, RANGE},
        {145.0, 7, receive, widened, OK},        {184.0, 7, receive, widened, OK},
        {184.005, 7, receive, widened, RANGE},   {140.0, 7, receive, widened, RANGE},
        {150.0, 7, receive, widened, RANGE},     {140.8, 8, receive, widened, RANGE},
        {800.0, 20, transmit, widened, OK},      {800.0, 0, transmit, widened, RANGE},
        {875.0, 20, transmit, widened, RANGE},   {150.005, 6, receive, normal, OK},
        {151.00625, 8, receive, normal, OK},     {150.00625, 6, receive, normal, OK},
        {150.0025, 7, receive, normal, RASTER},  {42.00625, 5, receive, normal, RASTER},
        {403.00625, 9, receive, normal, RASTER}, {403.005, 9, receive, normal, RASTER},
        {806.025, 0, transmit, normal, OK},      {806.005, 0, transmit, normal, RASTER},
        {935.0125, 32, receive, normal, RANGE},
    };
    for (const auto& [mhz, band, direction, limits, reason] : cases) {
        const auto verdict = check_frequency(mhz, band, step_class_of(band), direction, limits);
        EXPECT_EQ(verdict.message, reason) << mhz << " in band " << +band;
        EXPECT_EQ(verdict.accepted, reason.empty()) << mhz;
    }
}

TEST(FrequencyCheck, RoundingRefusesNoChannelOfAnyBand) {
    for (BandCode band = 0; band <= 34; ++band) {
        if (band == 32) continue;  // its codes reach no 900 MHz channel
        const auto step_class = step_class_of(band);
        // Band 0 has a channel where its 12.5 kHz codes meet its 5 kHz raster.
        const auto step_hz = band == 0 ? 25000 : std::lround(get_channel_spacing(step_class) * 1e6);
        for (const auto [low, high] : get_band_limits(band, Direction::transmit)) {
            // Whole hertz add up exactly, where a sum of fractions of a MHz would drift away from
            // the raster and blame the check for it.
            for (auto hz = std::lround(low * 1e6); hz <= std::lround(high * 1e6); hz += step_hz) {
                ASSERT_TRUE(check_frequency(static_cast<double>(hz) / 1e6, band, step_class,
                                            Direction::transmit, Limits::normal))
                    << hz;
            }
        }
    }
}

}  // namespace
}  // namespace model
