/*
 * Checks how check_band_split() accepts, replaces or refuses the band of a personality for a type
 * of radio. A replacement changes the band code and works out the channels' codes anew, so that
 * they stand for the same frequencies; a refusal leaves the personality as it was. The tests build
 * a personality with two channels, run the check, and compare it byte by byte.
 */
#include "writer/band_split.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/files.h"
#include "support/samples.h"

namespace {

using namespace model;
using enum RadioType;
using platform::bytes_of;
using writer::check_band_split;

// Two channels; the frequencies are those of the second, the first lies on first_mhz.
Personality with_channels(BandCode band, double first_mhz, double tx_mhz, double rx_mhz) {
    // The first channel is meant to fit, so that a refusal can only come from the second.
    auto personality = support::new_personality(band);
    auto set = support::frequency_set(2, first_mhz, band);
    set.working_channels[1].tx_mhz = tx_mhz;
    set.working_channels[1].rx_mhz = rx_mhz;
    support::add_mode(personality, "SET", set);
    return personality;
}

TEST(BandSplit, EveryReplacementKeepsTheFrequencies) {
    // For miral_s, band 3 appears twice: its frequencies decide whether it becomes band 4 (36 to
    // 42 MHz) or band 5 (42 to 50 MHz).
    const struct {
        RadioType type;
        BandCode from, to;
        double low, high;  // the ends of the range that both bands have
    } cases[] = {
        {vortn, 1, 2, 29.7, 36.0},       {vortn, 4, 3, 36.0, 42.0},
        {vortn, 5, 3, 42.0, 50.0},       {vortn, 8, 7, 150.8, 174.0},
        {vortn, 16, 15, 470.0, 488.0},   {miral_s, 2, 1, 29.7, 36.0},
        {miral_s, 3, 4, 36.0, 42.0},     {miral_s, 3, 5, 42.0, 50.0},
        {miral_s, 7, 8, 150.8, 174.0},   {miral_s, 11, 9, 410.0, 423.0},
        {miral_s, 13, 14, 450.0, 460.0}, {miral_s, 15, 16, 470.0, 488.0},
        {miral_s, 18, 19, 494.0, 500.0}, {miral_vk, 8, 7, 150.8, 174.0},
    };
    for (const auto& [type, from, to, low, high] : cases) {
        SCOPED_TRACE(testing::Message{} << "from " << +from << " to " << +to);
        // The second channel transmits on one end of the range and receives on the other, so both
        // ends must count as inside.
        auto personality = with_channels(from, low + 0.025, low, high);
        auto expected = with_channels(to, low + 0.025, low, high);
        // The check does not touch this text, so the result keeps the one made for the old band.
        expected.band_split_text = personality.band_split_text;

        const auto verdict = check_band_split(personality, type);
        EXPECT_TRUE(verdict);
        EXPECT_EQ(verdict.message, "");
        EXPECT_NEAR(decode_channel_frequency(personality.channel_pool[1].rx_code, to), high, 1e-9);
        // Apart from that text, the result equals a personality made for the new band from the
        // start.
        EXPECT_TRUE(bytes_of(personality) == bytes_of(expected));
    }
}

TEST(BandSplit, AMissingFrequencyStaysMissing) {
    auto personality = with_channels(8, 155.0, 0.0, 155.0);
    ASSERT_TRUE(check_band_split(personality, vortn));
    // 0 stands for no frequency, so it must not be worked out anew as the code beside it is.
    EXPECT_EQ(personality.channel_pool[1].tx_code, 0);
    EXPECT_EQ(personality.channel_pool[1].rx_code, 12000);
}

TEST(BandSplit, FrequenciesThatDoNotFitAreRefusedWithTheChannelAndNothingChanges) {
    // Most second channels lie just outside a range from the table above, such as 469.9 below
    // 470.0 or 488.0125 above 488.0. The two for miral_s with 0.0 show that this radio is refused
    // a missing transmit frequency, which vortn accepts. With 40.0 and 45.0 in band 3, one channel
    // needs band 4 and the other band 5, so neither will do.
    const std::pair<RadioType, Personality> cases[] = {
        {vortn, with_channels(16, 480.0, 480.0, 469.9)},
        {vortn, with_channels(16, 480.0, 488.0125, 480.0)},
        {miral_s, with_channels(2, 30.0, 30.0, 29.695)},
        {miral_s, with_channels(3, 40.0, 45.0, 45.0)},  // one in each of two bands
        {miral_s, with_channels(3, 45.0, 0.0, 45.0)},
        {miral_s, with_channels(7, 155.0, 155.0, 150.795)},
        {miral_s, with_channels(7, 155.0, 0.0, 155.0)},
        {miral_s, with_channels(11, 415.0, 415.0, 423.0125)},
        {miral_s, with_channels(13, 455.0, 455.0, 449.9875)},
        {miral_s, with_channels(18, 495.0, 495.0, 493.9875)},
        {vortn, with_channels(5, 45.0, 45.0, 110.0)},  // above the last code of band 3
    };
    for (int row = 0; const auto& [type, before] : cases) {
        SCOPED_TRACE(++row);
        auto personality = before;
        const auto verdict = check_band_split(personality, type);
        EXPECT_FALSE(verdict);
        EXPECT_EQ(verdict.message, "Personality contains invalid frequencies.");
        // Modes and channels are counted from 1.
        EXPECT_EQ(verdict.detail, "Mode 1, channel 2");
        // The first channel does fit in most of these cases, so it would show a change if channels
        // were converted before all had been checked.
        EXPECT_TRUE(bytes_of(personality) == bytes_of(before));
    }
}

TEST(BandSplit, EachRadioHasItsOwnBands) {
    const struct {
        RadioType type;
        std::string_view by_band_code;  // accepted, replaced, or refused
        std::string notice, refusal;
    } cases[] = {
        {vortn, "-raarraara-aaaaar-aaa--", "", "Band split invalid for VORTN"},
        {miral_s, "-arraaaraa-r-rara-ra---", "All Miral S radios must be equipped with VK software",
         "Band split invalid for NB MIRAL"},
        {miral_vk, "------aara-aaaa--------", "", "Band split invalid for WB MIRAL"},
    };
    for (const auto& [type, by_band_code, notice, refusal] : cases) {
        // The notice belongs to a band accepted as it is; a replacement says nothing, even for
        // miral_s.
        const std::map<char, std::string> messages{{'a', notice}, {'r', ""}, {'-', refusal}};
        for (BandCode band = 0; const char outcome : by_band_code) {
            SCOPED_TRACE(testing::Message{} << refusal << ", band " << +band);
            // Without any channels the band code alone decides, and a replacement still takes
            // place.
            auto personality = support::new_personality(band);
            const auto verdict = check_band_split(personality, type);
            EXPECT_EQ(verdict.accepted, outcome != '-');
            EXPECT_EQ(verdict.message, messages.at(outcome));
            EXPECT_EQ(personality.band_code != band, outcome == 'r');
            ++band;
        }
    }
}

}  // namespace
