#include "model/frequency_set.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/samples.h"

namespace model {
namespace {

using namespace support;
using platform::bytes_of;

const std::string BLANK_CHANNEL = std::string(54, '\0').replace(0x26, 1, "\x0D");

TEST(FrequencySet, ClearedSetIsBlankInThePersonalitysBand) {
    auto set = frequency_set(32, 450.0, 14);
    clear_working_frequency_set(set, new_personality());

    auto expected = std::string(16, '\0').replace(0, 10, "\007150 - 174");
    for (int channel = 0; channel < 32; ++channel) expected += BLANK_CHANNEL;
    EXPECT_EQ(bytes_of(set), expected);
}

TEST(FrequencySet, InsertionDropsThe32ndChannelAndRemovalFreesIt) {
    auto set = frequency_set(32);
    const auto& channels = set.working_channels;

    insert_channel(set, 1);
    EXPECT_EQ(channels[0].channel_name.view(), "CH1");
    EXPECT_EQ(bytes_of(channels[1]), BLANK_CHANNEL);
    EXPECT_EQ(channels[2].channel_name.view(), "CH2");
    EXPECT_EQ(channels[31].channel_name.view(), "CH31");

    remove_channel(set, 0);
    EXPECT_EQ(channels[1].channel_name.view(), "CH2");
    EXPECT_EQ(channels[30].channel_name.view(), "CH31");
    EXPECT_EQ(bytes_of(channels[31]), BLANK_CHANNEL);

    remove_channel(set, 30);
    insert_channel(set, 31);
    EXPECT_EQ(count_working_channels(set), 30U);
}

TEST(FrequencySet, ValidationNamesTheFirstFault) {
    auto set = frequency_set(0);
    auto& channels = set.working_channels;
    const auto refusal = [&] { return validate_frequency_set(set).message; };

    channels[5].tone2_hz = 600;  // without a frequency it is no channel
    EXPECT_EQ(refusal(), "Frequency sets must have at least one channel.");
    channels[1].tx_mhz = 155.0;
    channels[1].tone2_hz = 600;
    EXPECT_EQ(refusal(), "Channel 1 must have an RX frequency.");
    channels[0].rx_mhz = 155.0;
    EXPECT_EQ(refusal(), "Channel 2 must have an RX frequency.");
    channels[1].rx_mhz = 155.0;
    EXPECT_EQ(refusal(), "Channel 2 must have a valid Tone1.");
    channels[1].tone1_hz = 250;
    EXPECT_TRUE(validate_frequency_set(set));
}

TEST(FrequencySet, AChannelsTwoFrequenciesShareOneSpacing) {
    const std::tuple<double, double, bool> cases[] = {
        {154.43, 151.1375, false}, {151.1375, 154.43, false}, {154.43, 151.135, true},
        {154.425, 151.1375, true}, {154.43, 154.425, true},   {0.0, 151.1375, true}};
    for (const auto& [tx_mhz, rx_mhz, accepted] : cases) {
        auto set = frequency_set(2);
        set.working_channels[1].tx_mhz = tx_mhz;
        set.working_channels[1].rx_mhz = rx_mhz;
        EXPECT_EQ(validate_frequency_set(set).message,
                  accepted ? "" : "Channel 2 must have TX and RX on one spacing.")
            << tx_mhz << " and " << rx_mhz;
    }
}

TEST(FrequencySet, SpacingIsTooWideAbove20MhzInTheLowBandsAnd25Elsewhere) {
    const std::tuple<BandCode, double, double, bool> cases[] = {
        {1, 49.7, 29.7, false},   {1, 49.705, 29.7, true},   {5, 35.0, 55.005, true},
        {6, 130.0, 155.0, false}, {6, 130.0, 155.005, true}, {0, 846.0, 870.0, false},
    };
    for (const auto& [band, first, second, too_wide] : cases) {
        auto set = frequency_set(2, first, band);
        set.working_channels[1].rx_mhz = second;
        EXPECT_EQ(is_channel_spacing_too_wide(set), too_wide) << first << " and " << second;
    }
}

}  // namespace
}  // namespace model
