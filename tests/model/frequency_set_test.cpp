/*
 * Checks the working set, 32 channels with frequencies in MHz, through clearing, inserting,
 * removing and validating. A channel is in use once it has a transmit or a receive frequency, and
 * the count reaches up to the last one in use, blanks before it included. Insertion and removal
 * shift the channels behind the given index; validation returns the first fault it meets, in a
 * fixed order, or an empty message. Most tests change the second channel of a set whose first one
 * is good.
 */
#include "model/frequency_set.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/samples.h"

namespace model {
namespace {

using namespace support;
using platform::bytes_of;

// A blank channel is not all zeros: the byte at 0x26 holds 0x0D, so clearing with zeros alone
// would fail the comparisons below.
const std::string BLANK_CHANNEL = std::string(54, '\0').replace(0x26, 1, "\x0D");

// The first on the band's lowest receive frequency, which is on every raster.
FrequencySetFile two_channels(BandCode band) {
    return frequency_set(2, get_band_limits(band, Direction::receive)[0].low, band);
}

TEST(FrequencySet, ClearedSetIsBlankInThePersonalitysBand) {
    auto set = frequency_set(32, 450.0, 14);
    clear_working_frequency_set(set, new_personality());

    // An octal escape ends after three digits, so this is the band code 7 followed by the text
    // "150 - 174", ten bytes together. The set was in band 14 before, so the band has to come from
    // the personality.
    auto expected = std::string(16, '\0').replace(0, 10, "\007150 - 174");
    for (int channel = 0; channel < 32; ++channel) expected += BLANK_CHANNEL;
    EXPECT_EQ(bytes_of(set), expected);
}

TEST(FrequencySet, InsertionMovesTheChannelsOnAndRemovalFreesTheLast) {
    auto set = frequency_set(31);
    const auto& channels = set.working_channels;

    EXPECT_TRUE(insert_channel(set, 1));
    EXPECT_EQ(channels[0].channel_name.view(), "CH1");
    EXPECT_EQ(bytes_of(channels[1]), BLANK_CHANNEL);
    EXPECT_EQ(channels[2].channel_name.view(), "CH2");
    EXPECT_EQ(channels[31].channel_name.view(), "CH31");

    remove_channel(set, 0);
    EXPECT_EQ(channels[1].channel_name.view(), "CH2");
    EXPECT_EQ(channels[30].channel_name.view(), "CH31");
    EXPECT_EQ(bytes_of(channels[31]), BLANK_CHANNEL);

    remove_channel(set, 30);
    // Inserting at the last index pushes nothing on and leaves a blank there.
    EXPECT_TRUE(insert_channel(set, 31));
    // CH2 to CH30 are 29 channels, but the blank first one counts too because channels in use
    // follow it.
    EXPECT_EQ(count_working_channels(set), 30U);
}

TEST(FrequencySet, InsertionIsRefusedWhileChannel32IsInUse) {
    // Either frequency alone puts the channel in use.
    for (const auto& [tx_mhz, rx_mhz] : {std::pair{155.0, 0.0}, {0.0, 155.0}}) {
        auto set = frequency_set(3);
        set.working_channels[31].tx_mhz = tx_mhz;
        set.working_channels[31].rx_mhz = rx_mhz;
        // A copy of the bytes; a view would follow the set and compare it with itself.
        const std::string before{bytes_of(set)};
        for (const std::size_t index : {0U, 31U}) {
            EXPECT_EQ(insert_channel(set, index).message, "Cannot insert, channel 32 is in use.");
            EXPECT_EQ(bytes_of(set), before) << index;
        }
    }
}

TEST(FrequencySet, ValidationNamesTheFirstFault) {
    auto set = frequency_set(0);
    auto& channels = set.working_channels;
    const auto refusal = [&] { return validate_frequency_set(set).message; };

    channels[5].tone2_hz = 600;  // without a frequency it is no channel
    EXPECT_EQ(refusal(), "Frequency sets must have at least one channel.");
    // Puts channel 2 in use, and with it the blank channel 1 before it, which is therefore refused
    // first.
    channels[1].tx_mhz = 155.0;
    channels[1].tone2_hz = 600;
    EXPECT_EQ(refusal(), "Channel 1 must have an RX frequency.");
    channels[0].rx_mhz = 155.0;
    EXPECT_EQ(refusal(), "Channel 2 must have an RX frequency.");
    channels[1].rx_mhz = 155.0;
    // The tone of channel 2 was missing all along. It is reported only now that both channels have
    // their receive frequencies.
    EXPECT_EQ(refusal(), "Channel 2 must have a valid Tone1.");
    channels[1].tone1_hz = 250;
    EXPECT_TRUE(validate_frequency_set(set));
}

// 154.43 is a multiple of 5 kHz but not of 6.25, and 151.1375 of 6.25 kHz (24182 times) but not of
// 5, so they are refused together. 154.425 is a multiple of both and goes with either. A transmit
// frequency of 0.0 means none and is not compared.
TEST(FrequencySet, AChannelsTwoFrequenciesShareOneSpacing) {
    // Only the splits from 136 to 174 MHz have two. At 800 MHz a quotient is too large for its
    // last digits.
    const std::tuple<BandCode, double, double, bool> cases[] = {
        {7, 154.43, 151.1375, false},   {7, 151.1375, 154.43, false},
        {7, 154.43, 151.135, true},     {7, 154.425, 151.1375, true},
        {7, 154.43, 154.425, true},     {7, 0.0, 151.1375, true},
        {7, 0.0, 173.99375, true},      {20, 858.2375, 858.2375, true},
        {20, 851.0125, 858.2375, true}, {0, 858.2375, 869.9875, true},
        {14, 453.2625, 450.0125, true}, {2, 41.995, 29.005, true},
    };
    for (const auto& [band, tx_mhz, rx_mhz, accepted] : cases) {
        auto set = two_channels(band);
        set.working_channels[1].tx_mhz = tx_mhz;
        set.working_channels[1].rx_mhz = rx_mhz;
        EXPECT_EQ(validate_frequency_set(set).message,
                  accepted ? "" : "Channel 2 must have TX and RX on one spacing.")
            << tx_mhz << " and " << rx_mhz;
    }
}

TEST(FrequencySet, EachFrequencyMustLieInItsBandForItsDirection) {
    // What a field takes, be it left with Ctrl-E or otherwise: 10 MHz more on each side, but for
    // the band's base itself, and but for band 0.
    constexpr std::string_view TX = "Channel 2 TX frequency out of range.",
                               RX = "Channel 2 RX frequency out of range.";
    const std::tuple<BandCode, double, double, std::string_view> cases[] = {
        {20, 824.0125, 824.0125, RX}, {20, 824.5, 869.5, ""},  {20, 815.0, 840.9875, RX},
        {20, 830.0, 841.0125, ""},    {20, 860.0, 880.0, ""},  {20, 880.0125, 860.0, TX},
        {0, 830.0, 860.0, TX},        {0, 815.0, 845.0, RX},   {0, 851.0, 851.0, ""},
        {7, 145.0, 184.0, ""},        {7, 140.0, 150.0, TX},   {7, 150.0, 139.9975, RX},
        {14, 0.0, 470.0, ""},         {14, 0.0, 480.0125, RX}, {32, 896.0125, 896.0125, RX},
    };
    for (const auto& [band, tx_mhz, rx_mhz, refusal] : cases) {
        auto set = two_channels(band);
        set.working_channels[1].tx_mhz = tx_mhz;
        set.working_channels[1].rx_mhz = rx_mhz;
        // In band 7 the outer limits are 140 and 184 MHz: 184.0 passes, while 140.0 is the base
        // and has no code of its own. In band 0 nothing is added, so 830.0 is refused, which band
        // 20 accepts.
        EXPECT_EQ(validate_frequency_set(set).message, refusal) << tx_mhz << " and " << rx_mhz;
    }
}

TEST(FrequencySet, SpacingIsTooWideAbove20MhzInTheLowBandsAnd25Elsewhere) {
    const std::tuple<BandCode, double, double, bool> cases[] = {
        {1, 49.7, 29.7, false},   {1, 49.705, 29.7, true},   {5, 35.0, 55.005, true},
        {6, 130.0, 155.0, false}, {6, 130.0, 155.005, true}, {0, 846.0, 870.0, false},
    };
    // A difference of exactly the limit still passes, as with 49.7 and 29.7, and the order of the
    // two does not matter. Band 0 goes with the 25 MHz bands although its class is low_band: 846
    // and 870 are 24 MHz apart and pass.
    for (const auto& [band, first, second, too_wide] : cases) {
        auto set = frequency_set(2, first, band);
        set.working_channels[1].rx_mhz = second;
        EXPECT_EQ(is_channel_spacing_too_wide(set), too_wide) << first << " and " << second;
    }
}

}  // namespace
}  // namespace model
