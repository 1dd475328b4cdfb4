/*
 * Builds personalities in memory, converts them to radio images and compares the resulting bytes
 * with literal ones, block by block. The tests share one path: a sample personality is altered in
 * a few fields, image_of converts it, and holds finds the block through the image's own directory
 * before comparing. The layout tests come first and read the directory directly, because the later
 * checks depend on block_offset finding the right place. The rest take channels, modes and unit
 * options in turn, mostly with one field changed so that a difference points to its cause.
 */
#include "writer/conversion.h"

#include <gtest/gtest.h>

#include <numeric>
#include <tuple>

#include "model/counts.h"
#include "model/defaults.h"
#include "support/samples.h"

namespace {

using namespace model;
using namespace support;
using image::Block;
using image::block_offset;
using image::RadioImage;
using writer::convert_personality_to_image;

using Bytes = std::vector<int>;

// The value() call throws when the conversion refuses the personality, so a test that uses this
// helper fails there instead of comparing bytes that do not exist. Tests that expect a refusal
// call the conversion themselves.
RadioImage image_of(Personality personality, RadioType type = RadioType::vortn) {
    return convert_personality_to_image(personality, type).value();
}

// The bytes come back as ints, so that they compare with plain literals and print as numbers, not
// characters. The subspan is not range-checked: offset plus count must stay within the image.
Bytes bytes_at(const RadioImage& image, std::size_t offset, std::size_t count) {
    const auto bytes = std::span{image}.subspan(offset, count);
    return {bytes.begin(), bytes.end()};
}

// The block has these bytes, from that place within it.
testing::AssertionResult holds(const RadioImage& image, Block block, std::size_t place,
                               const Bytes& expected) {
    // The number of bytes compared is the length of the expected list, so a short list says
    // nothing of what follows it in the block.
    const auto found = bytes_at(image, block_offset(image, block) + place, expected.size());
    if (found == expected) return testing::AssertionSuccess();
    // EXPECT_TRUE prints the source text of the call, which already has the expected bytes, so
    // only the found ones are added.
    return testing::AssertionFailure() << "found " << testing::PrintToString(found);
}

// Spreads the channels over the modes as evenly as it can, and the counts add up exactly. For 9
// channels in 2 modes the sizes are (9 + 0) / 2 = 4 and (9 + 1) / 2 = 5. At least one mode is
// needed if there are to be channels, since the loop is what adds them.
Personality with_counts(std::size_t modes, std::size_t channels, std::uint8_t tonegates) {
    auto personality = new_personality();
    for (std::size_t m = 0; m < modes; ++m) {
        add_mode(personality, "SET", frequency_set((channels + m) / modes));
    }
    personality.tonegate_count = tonegates;
    return personality;
}

// ---- The layout ----

// The addresses in the directory, slot by slot, and where the checksum lies. No channel, and one
// channel, which must not take the empty slot of a block that has none.
TEST(ImageLayout, OneModeWithoutChannelsAndWithOne) {
    struct Case {
        Personality personality;
        std::vector<int> directory;
        std::size_t checksum_at;
    };
    auto without_channels = new_personality();
    without_channels.mode_count = 1;
    // An address is 0xE000 plus the offset in the image, so the checksum at 0x2A4 is listed as
    // 0xE2A4. A block without content shows in one of two ways: slots 2, 6 and 11 then hold 0,
    // while the others repeat the address of the block after them, as 0xE240 does with no
    // tonegates.
    const Case cases[] = {{without_channels,
                           {0xE020, 0xE200, 0, 0xE208, 0xE240, 0xE240, 0, 0xE247, 0xE252, 0xE26F,
                            0xE270, 0, 0xE2A4, 0xE275, 0xE275, 0xE275},
                           0x2A4},
                          {personality_with_modes({1}),
                           {0xE020, 0xE200, 0, 0xE210, 0xE248, 0xE248, 0, 0xE24F, 0xE25A, 0xE277,
                            0xE278, 0xE27D, 0xE2B5, 0xE285, 0xE285, 0xE286},
                           0x2B5}};
    for (const auto& [personality, directory, checksum_at] : cases) {
        const auto image = image_of(personality);
        Bytes start(0x200);
        start[0] = 0xFF;
        // The setup block starts at 0x20, after the 5 at 0x1F. Its last byte, at 0x2B, is the sum
        // of the eleven before it: 1 + 1 + 5 + 10 + 10 + 7 + 5 = 39.
        std::ranges::copy(Bytes{5, 1, 1, 5, 10, 10, 7, 5, 0, 0, 0, 0, 39}, start.begin() + 0x1F);
        EXPECT_EQ(bytes_at(image, 0, 0x200), start);
        const auto rest = checksum_at + 1;
        // Everything between the checksum and the directory at 0x1FE0 must be zero, so no stray
        // byte can hide in the gap.
        EXPECT_EQ(bytes_at(image, rest, 0x1FE0 - rest), Bytes(0x1FE0 - rest));
        for (std::size_t offset = 0x1FE0; const int address : directory) {
            // Addresses are stored high byte first, two bytes to a slot; sixteen slots run from
            // 0x1FE0 to the end of the image.
            EXPECT_EQ(image[offset] * 256 + image[offset + 1], address) << offset;
            offset += 2;
        }
        // The range ends before 0x1FFF, so the low byte of the last directory slot is not summed.
        // The checksum lies inside the range and is taken out again, as it cannot count itself.
        // The directory has to be filled in before the sum is made.
        const int sum = std::accumulate(&image[0x200], &image[0x1FFF], 0) - image[checksum_at];
        EXPECT_EQ(image[checksum_at], sum % 256);
    }
}

TEST(ImageLayout, TheBlocksFollowEachOtherWithoutGaps) {
    auto personality = with_counts(2, 9, 3);
    // Custom option 1 and z40z49 signalling bring in the receive tone table and the signalling
    // tones, two blocks that are otherwise left out.
    personality.custom_options[CUSTOM_OPTION_1] = true;
    personality.modes[1].mode_selectors.signalling = SignallingType::z40z49;
    const auto image = image_of(personality);

    using enum Block;
    // The sizes follow from 2 modes, 9 channels and 3 tonegates. Names take 8 bytes for each mode
    // and channel, (2 + 9) * 8 = 88; mode signalling takes 2 * 8 and 3 more for the unit; the
    // Korvex bitmaps 1 + 2 * 4; the override bitmap needs 9 bits and so 2 bytes.
    const std::pair<Block, std::size_t> sizes[] = {
        {name_area, 88},       {custom_rx_tones, 18}, {tonegate_rx_codes, 56},
        {tonegate_ids, 9},     {mode_options, 14},    {signalling_tones, 36},
        {mode_signalling, 19}, {option_block, 29},    {mode_counts, 2},
        {korvex_bitmaps, 9},   {channel_records, 72}, {tonegate_tx_codes, 6},
        {override_bitmap, 2},  {key_lights, 47},      {checksum, 1}};
    for (std::size_t offset = 512; const auto& [block, size] : sizes) {
        EXPECT_EQ(block_offset(image, block), offset);
        offset += size;
    }
}

TEST(ImageLayout, APersonalityThatLeavesLittleRoomStartsLower) {
    // At 501 bytes free the chain still starts at 512, at 500 it moves down. The lower start is 50
    // + 6 for each mode + half the channels, rounded up: 14 modes and 433 channels give 50 + 84 +
    // 217 = 351.
    const std::tuple<Personality, int, std::size_t> cases[] = {
        {with_counts(19, 408, 9), 501, 512},
        {with_counts(16, 416, 3), 500, 50 + 96 + 208},
        {with_counts(14, 433, 0), 300, 50 + 84 + 217}};
    for (const auto& [personality, bytes_free, start] : cases) {
        ASSERT_EQ(compute_bytes_free(personality), bytes_free);
        EXPECT_EQ(block_offset(image_of(personality), Block::name_area), start);
    }
}

TEST(ImageLayout, TheChainMayTouchTheDirectoryButNotEnterIt) {
    // The directory begins at 0x1FE0, so 0x1FDF is the last place the one-byte checksum can take.
    EXPECT_EQ(block_offset(image_of(with_counts(15, 448, 3)), Block::checksum), 0x1FDFU);

    // One mode fewer and seven tonegates more than above. The tonegates add 7 * 3 bytes of ids and
    // 7 * 2 of Tx codes; the missing mode saves 28 in its blocks and lets the chain start 6 lower,
    // which leaves 35 - 34 = 1 byte too many.
    auto one_byte_more = with_counts(14, 448, 10);
    ASSERT_GE(compute_bytes_free(one_byte_more), 0);  // so the editor lets it through
    EXPECT_FALSE(convert_personality_to_image(one_byte_more, RadioType::vortn));

    auto largest = with_counts(MAX_MODES, MAX_CHANNELS, MAX_TONEGATES);
    EXPECT_FALSE(convert_personality_to_image(largest, RadioType::vortn));
}

TEST(ImageLayout, TheOrderOfThePoolsRunsDoesNotShow) {
    auto in_order = personality_with_modes({3, 5});
    // These two settings bring in the optional per-channel tables, so that their order is compared
    // as well.
    in_order.custom_options[CUSTOM_OPTION_1] = true;
    in_order.modes[0].mode_selectors.signalling = SignallingType::z40z49;
    // The second channel of the first mode gets values unlike its neighbours', so a record, tone
    // or bitmap bit taken from the wrong pool place changes the image.
    auto& marked = in_order.channel_pool[1];
    marked.channel_flags = Flags<ChannelFlag>::with(tonegate_override, scan_member, korvex_enabled);
    marked.rx_tonegate = 1000;
    marked.tone1_hz = 600;

    auto turned = in_order;
    // Rotating by 3 moves the second mode's five channels to places 1 to 5 and the first mode's
    // three to 6 to 8. The first_channel values count from 1 and must follow, or the modes would
    // point at each other's channels.
    std::ranges::rotate(pool_of(turned), pool_of(turned).begin() + 3);
    turned.modes[0].first_channel = 6;
    turned.modes[1].first_channel = 1;
    EXPECT_EQ(image_of(turned), image_of(in_order));
}

// ---- Channels ----

TEST(ChannelRecord, HoldsFrequenciesTonegatesAndTimeOut) {
    const auto none = Flags<ChannelFlag>::with();
    const auto cct = Flags<ChannelFlag>::with(cct_enabled);
    const auto ste = Flags<ChannelFlag>::with(ste_enabled);
    const struct {
        BandCode band;
        double rx_mhz, tx_mhz;
        Tonegate rx, tx;
        Flags<ChannelFlag> flags;
        // Four bytes for receive, then four for transmit. The rows of one band differ in few
        // fields, so that each changed byte can be traced to a cause: CCT adds 0x04 to the fifth
        // byte, a digital code sets 0x80 in the first byte of its half, and a frequency of 0 gives
        // 0F FF FB 00 whatever the CCT flag says.
        Bytes record;
    } cases[] = {
        {7, 155, 155, {}, {}, none, {0x0A, 0x27, 0x09, 0x00, 0x00, 0x2F, 0x81, 0x00}},
        {7, 155, 155, {}, {}, cct, {0x0A, 0x27, 0x09, 0x00, 0x04, 0x2F, 0x81, 0x00}},
        {7, 155, 0, {}, {}, cct, {0x0A, 0x27, 0x09, 0x00, 0x0F, 0xFF, 0xFB, 0x00}},
        {7, 0, 0, {}, {}, none, {0x0F, 0xFF, 0xFB, 0x00, 0x0F, 0xFF, 0xFB, 0x00}},
        // A Tx that needs 6.25 kHz takes the Rx along: divisors of 37952 and 24801.
        {7, 155, 155.00625, {}, {}, none, {0x0B, 0x82, 0x08, 0x00, 0x00, 0x1C, 0x1A, 0x00}},
        // And an Rx the Tx: divisors of 37953 and 24800.
        {7, 155.00625, 155, {}, {}, none, {0x0B, 0x82, 0x18, 0x00, 0x00, 0x1C, 0x0A, 0x00}},
        // Each direction has its own range class: divisors of 47440 and 34000.
        {7, 155, 170, {}, {}, none, {0x0A, 0x27, 0x09, 0x00, 0x68, 0x90, 0x09, 0x00}},
        // Tones.
        {7, 155, 155, {1500}, {}, none, {0x0A, 0x27, 0x0D, 0x9E, 0x00, 0x2F, 0x81, 0x00}},
        {7, 155, 155, {}, {1500}, none, {0x0A, 0x27, 0x0D, 0x00, 0x00, 0x2F, 0x85, 0x8E}},
        {7, 155, 155, {2035}, {2035}, ste, {0x1A, 0x27, 0x09, 0xD1, 0x10, 0x2F, 0x81, 0xD1}},
        // Digital codes; 024 is none.
        {7, 155, 155, {23, true}, {47, true}, none, {0x8A, 0x27, 9, 0x72, 0x80, 0x2F, 0x81, 0x31}},
        {7, 155, 155, {24, true}, {0, true}, none, {0x8A, 0x27, 9, 0x00, 0x00, 0x2F, 0x81, 0x00}},
        // At 800 MHz the divider takes a bit from the step class and from the CCT code.
        {20, 851.0125, 806.0125, {}, {}, cct, {0x65, 0x0F, 0x10, 0x00, 0x06, 0xBF, 0x1A, 0x00}},
        {20, 0, 0, {}, {}, cct, {0x0F, 0xFF, 0xFB, 0x00, 0x0F, 0xFF, 0xFB, 0x00}},
    };
    // The divisors named in the rows can be checked by hand. 37952 * 6.25 kHz is 237.2 MHz, which
    // is 82.2 above the 155 received, and 24801 * 6.25 kHz is the 155.00625 sent. In 5 kHz steps
    // the same receive frequency takes 47440, and 170 MHz takes 34000.
    for (const auto& [band, rx_mhz, tx_mhz, rx, tx, flags, record] : cases) {
        auto personality = personality_with_modes({1});
        personality.band_code = band;
        // Two minutes give the code 4 seen in the rows; the default of one would give 2.
        personality.cct_minutes = 2;
        auto& channel = personality.channel_pool[0];
        // The codes depend on the band, so the frequencies are encoded with the band of the row
        // and not the one the sample came with.
        channel.rx_code = encode_channel_frequency(rx_mhz, band);
        channel.tx_code = encode_channel_frequency(tx_mhz, band);
        channel.channel_flags = flags;
        channel.set_rx(rx);
        channel.set_tx(tx);
        const auto image = image_of(personality);
        EXPECT_TRUE(holds(image, Block::channel_records, 0, record))
            << testing::PrintToString(record);
    }
}

TEST(ChannelRecord, TimesOutAfterTheDefaultMinuteWhereAnOlderFileHasNoTime) {
    auto personality = personality_with_modes({1});
    // Zero minutes must not be sent as no limit: the code is 2, the same as for one minute.
    personality.cct_minutes = 0;
    personality.channel_pool[0].channel_flags[cct_enabled] = true;
    EXPECT_TRUE(holds(image_of(personality), Block::channel_records, 4, {0x02}));
}

TEST(ChannelRecord, CustomOption1MovesReceiveTonesToATable) {
    auto personality = personality_with_modes({3});
    personality.custom_options[CUSTOM_OPTION_1] = true;
    // The sample's own channel flags would show in the bytes compared below.
    for (auto& channel : pool_of(personality)) channel.channel_flags = {};
    personality.channel_pool[0].set_rx({1000});
    personality.channel_pool[1].set_rx({23, true});
    const auto image = image_of(personality);
    // The table runs in channel order, two bytes each, high byte first: 1000 is 0x03E8. The second
    // channel has a digital code, which stays in its record as 0x72 and leaves a zero here.
    EXPECT_TRUE(holds(image, Block::custom_rx_tones, 0, {0x03, 0xE8, 0, 0, 0, 0}));
    // The last channel's record comes first. It says that STE is off although it has no tone.
    EXPECT_TRUE(holds(image, Block::channel_records, 2, {0xAD, 0x00}));
    EXPECT_TRUE(holds(image, Block::channel_records, 10, {0x59, 0x72}));
    // The first channel's record, the third in the block, has an empty tone byte because its tone
    // went to the table.
    EXPECT_TRUE(holds(image, Block::channel_records, 18, {0x0D, 0x00}));
}

// ---- Modes ----

TEST(NameArea, HoldsTheModesAndThenTheirChannels) {
    auto personality = personality_with_modes({1, 1});
    personality.modes[0].mode_name = "Ab1";
    personality.modes[1].mode_name.clear();
    personality.channel_pool[0].channel_name = "@Z?45678";
    personality.channel_pool[1].channel_name.clear();
    const auto image = image_of(personality);
    // Letters are sent with 0x40 taken off, so 'A' (0x41) becomes 1 and 'b' (0x62) becomes 0x22,
    // while digits keep their codes. Names are padded with spaces to eight places.
    EXPECT_TRUE(holds(image, Block::name_area, 0, {0x01, 0x22, '1', ' ', ' ', ' ', ' ', ' '}));
    EXPECT_TRUE(holds(image, Block::name_area, 8, {13, 15, 4, 5, ' ', '0', '2', ' '}));  // MODE 02
    EXPECT_TRUE(holds(image, Block::name_area, 16, {0, 26, '?', '4', '5', '6', '7', '8'}));
    // An empty name is replaced by a numbered one. The channel number counts within the mode: this
    // is the second channel of the pool but the first of mode 2.
    EXPECT_TRUE(holds(image, Block::name_area, 24, {3, 8, 1, 14, ' ', '0', '1', ' '}));  // CHAN 01
}

TEST(ModeBlocks, HoldOptionsSignallingAndChannelBits) {
    using enum InitiationType;
    using enum PriorityProgramming;
    using enum SignallingType;
    // Nine channels in the first mode make its scan bits spill into a second byte, and shift the
    // other modes' bits in the bitmap that runs over the whole unit.
    auto personality = personality_with_modes({9, 1, 1, 1});
    personality.option_flags1[revert_to_home] = true;
    personality.korvex_send_on = SendOn::both;
    personality.korvex_repeat_count = 4;
    personality.korvex_delay_time = 5;
    personality.korvex_attack_delay = 6;
    // Every mode gets the same channel numbers, so the differences below come from the selectors
    // and flags alone.
    for (auto& mode : modes_of(personality)) {
        mode.p1_channel = 5;
        mode.p2_channel = 6;
        mode.home_channel = 1;
        mode.korvex_id = 1;
    }
    auto& modes = personality.modes;
    modes[0].mode_selectors = ModeSelectors{korvex, ptt, selected_channel, fixed};
    modes[1].mode_selectors = ModeSelectors{korvex, ptt, fixed, selected_channel};
    modes[1].mode_flags = {};
    modes[2].mode_selectors = ModeSelectors{z40z49, hookswitch, user, user};
    modes[3].mode_selectors = ModeSelectors{disabled, by_switch, user, user};
    // All channels have tones, though only those in the z40z49 mode should reach the image.
    for (auto& channel : pool_of(personality)) {
        channel.channel_flags = {};
        channel.tone1_hz = 1000;
        channel.tone2_hz = 600;
    }
    auto& pool = personality.channel_pool;
    pool[0].channel_flags = Flags<ChannelFlag>::with(scan_member);
    pool[8].channel_flags = Flags<ChannelFlag>::with(scan_member, tonegate_override);
    pool[9].channel_flags = Flags<ChannelFlag>::with(korvex_enabled, tonegate_override);

    const auto image = image_of(personality);
    EXPECT_TRUE(holds(image, Block::mode_counts, 0, {9, 1, 1, 1}));
    // Bytes 1 to 4 are the scan bits, eight channels to a byte: channels 1 and 9 give 1, 1. The
    // last two are the priority channels, where selected_channel is sent as 0 and a fixed or user
    // choice as its number.
    EXPECT_TRUE(holds(image, Block::mode_options, 0, {0x6C, 1, 1, 0, 0, 0, 6}));
    EXPECT_TRUE(holds(image, Block::mode_options, 7, {0x52, 0, 0, 0, 0, 5, 0}));
    EXPECT_TRUE(holds(image, Block::mode_options, 14, {0x60, 0, 0, 0, 0, 5, 6}));
    EXPECT_TRUE(holds(image, Block::mode_signalling, 0, {0, 0x20, 0x08, 0, 0x20, 0x38, 1, 0x68}));
    EXPECT_TRUE(holds(image, Block::mode_signalling, 8, {0, 0x20, 0x08, 0, 0, 0, 1, 0x64}));
    EXPECT_TRUE(holds(image, Block::mode_signalling, 16, {0, 0, 0, 0, 0, 0, 1, 0x52}));
    // The repeat count, delay and attack delay belong to the unit and come once, after the last
    // mode.
    EXPECT_TRUE(holds(image, Block::mode_signalling, 24, {0, 0, 0, 0, 0, 0, 1, 0x41, 4, 5, 6}));
    // Four bytes for each channel, from the tenth on. Only the eleventh, which is in the z40z49
    // mode, has its tones; the ones next to it stay zero although their fields are filled.
    EXPECT_TRUE(holds(image, Block::signalling_tones, 4 * 9,
                      {0, 0, 0, 0, 0xD5, 0xE6, 0xC7, 0xC0, 0, 0, 0, 0}));
    // After the first byte come four for each mode, with bits counted from the mode's first
    // channel, so channel 10 of the unit is bit 0 of mode 2.
    EXPECT_TRUE(holds(image, Block::korvex_bitmaps, 0, {3, 0, 0, 0, 0, 1, 0, 0, 0}));
    // These bits count through the whole unit instead: the ninth and tenth channels are bits 0 and
    // 1 of the second byte.
    EXPECT_TRUE(holds(image, Block::override_bitmap, 0, {0x00, 0x03}));
}

// ---- The unit ----

TEST(TonegateBlocks, HoldTonesCodesAndSquelchTailElimination) {
    auto personality = new_personality();
    auto& table = personality.tonegate_table;
    table[0].tonegate_id = "A1";
    table[0].set_rx({1000});
    table[1].set_rx({23, true});
    table[1].set_tx({47, true});
    table[2].set_rx({2107});
    table[2].set_tx({2107});
    table[2].tonegate_flags[tonegate_ste] = true;
    personality.tonegate_count = 3;

    const auto image = image_of(personality);
    EXPECT_TRUE(holds(image, Block::tonegate_ids, 0, {1, '1', ' ', ' ', ' ', ' '}));
    // Two bytes to an entry, the code and then its kind: 0 for a plain tone, 2 for a digital code,
    // 1 for a tone with squelch tail elimination.
    EXPECT_TRUE(holds(image, Block::tonegate_rx_codes, 0, {0xC9, 0, 0x72, 2, 0x91, 1, 0, 0}));
    // From place 28 the block repeats the tones themselves, high byte first: 2107 is 0x083B. The
    // digital entry has 0 there.
    EXPECT_TRUE(holds(image, Block::tonegate_rx_codes, 28, {0x03, 0xE8, 0, 0, 0x08, 0x3B, 0, 0}));
    EXPECT_TRUE(holds(image, Block::tonegate_tx_codes, 0, {0, 0x01, 0x31, 0x08, 0x81, 0x06}));
}

TEST(OptionBlock, HoldsCountsTimingsAndTheDefaultsOfZeros) {
    auto personality = with_counts(2, 2, 4);
    personality.emergency_tone1_hz = 1000;
    personality.emergency_tone2_hz = 600;
    personality.fnc_secondary = FncFunction::dtmf;
    personality.fnc_tertiary = FncFunction::status;
    // Zeros are replaced on the way to the image, by 5, 10, 6 and 10 below. The digit length of 9
    // is there to show that a value that was set is kept.
    personality.dtmf_attack_delay = personality.dtmf_star_hash_length = 0;
    personality.dtmf_digit_length = 9;
    personality.mic_ptt_deviation = personality.vrs_ptt_deviation = 0;
    personality.squelch_level = 12;

    auto image = convert_personality_to_image(personality, RadioType::miral_vk).value();
    EXPECT_TRUE(holds(image, Block::option_block, 0, {7, 4, 2, 6, 2}));
    EXPECT_TRUE(holds(image, Block::option_block, 8, {2, 50, 50, 150, 0xD5, 0xE6, 0xC7, 0xC0}));
    // The squelch level at the end is 7 and not the 12 set above, because squelch_fixed is still
    // off.
    EXPECT_TRUE(
        holds(image, Block::option_block, 0x10, {1, 2, 3, 0, 0, 0x80, 5, 10, 9, 6, 10, 0, 7}));

    personality.option_flags3[squelch_fixed] = true;
    personality.siren_auto_volume[auto_volume_enabled] = true;
    image = image_of(personality);
    EXPECT_TRUE(holds(image, Block::option_block, 0x1B, {1, 12}));
    // The setup block has a copy of the squelch level, and its sum moves with it: 39 - 7 + 12 =
    // 44.
    EXPECT_TRUE(holds(image, Block::setup_block, 5, {12, 5, 0, 0, 0, 0, 44}));

    personality.squelch_level = 0;  // of an older file
    image = image_of(personality);
    EXPECT_TRUE(holds(image, Block::option_block, 0x1C, {7}));
    EXPECT_TRUE(holds(image, Block::setup_block, 5, {7, 5, 0, 0, 0, 0, 39}));
}

TEST(OptionBlock, HoldsWhatWasSetInPlaceOfTheDefaults) {
    auto personality = new_personality();
    personality.display_timeout = 5;
    personality.vrs_beep_interval = 14;
    personality.dtmf_attack_delay = 21;
    personality.dtmf_star_hash_length = 22;
    personality.dtmf_digit_length = 23;
    personality.mic_ptt_deviation = 3;
    personality.vrs_ptt_deviation = 16;
    const auto image = image_of(personality);
    // The display timeout and the beep interval are sent doubled: 5 becomes 10 and 14 becomes 28.
    EXPECT_TRUE(holds(image, Block::option_block, 3, {10, 28}));
    EXPECT_TRUE(holds(image, Block::option_block, 0x16, {21, 22, 23, 3, 16}));
}

TEST(OptionBlock, EachOptionHasItsBit) {
    // An option's field, its bits, and the bits of the radio's three flag bytes that then differ.
    enum Field { flags1, flags2, flags3, alert, custom };
    const std::tuple<Field, std::uint8_t, int> cases[] = {
        {flags1, 1 << radio_download, 0x040000},
        {flags1, 1 << dual_control, 0x080000},
        {flags1, 1 << minimum_volume, 0x100000},
        {flags1, 1 << large_mode_present, 0x200000},
        {flags1, 1 << backlight_save, 0x400000},
        {flags1, 1 << backlight_disable, 0x800000},
        {flags2, 1 << keypad_select, 0},  // not on a Scan unit
        {flags2, 1 << unit_type_system, 0x000200},
        {flags2, 1 << unit_type_system | 1 << keypad_select, 0x000300},
        {flags2, 1 << wrap_ramps, 0x000400},
        {flags2, 1 << delete_key_temp, 0x000800},
        {flags2, 1 << off_hook_scan, 0x002000},
        {flags2, 1 << radio_held_bit, 0x004000},
        {flags2, 1 << display_test_mode, 0x008000},
        {flags3, 1 << vrs_forced_scan, 0x001000},
        {flags3, 1 << horn_ring_positive, 0x000002},
        {flags3, 1 << ignition_required, 0x000004},
        {flags3, 1 << squelch_fixed, 0x000040},
        {flags3, 1 << speaker_remember, 0x000080},
        {alert, 1, 0x020000},
        {alert, 2, 0x010000},
        {custom, 0x01, 0x000001},
        {custom, 0xFE, 0},
    };
    // The three bytes as one number when every field under test is zero. Most options set their
    // bit, but minimum_volume (0x100000) and wrap_ramps (0x000400) are on here and clear it, which
    // is why the table lists differences.
    constexpr int WITH_ALL_OFF = 0x100438;
    for (const auto& [field, bits, difference] : cases) {
        // One field gets the bits of the case and the other four stay zero, so the defaults of
        // new_personality cannot mix in.
        std::array<std::uint8_t, 5> fields{};
        fields[field] = bits;
        auto personality = new_personality();
        personality.option_flags1.bits = fields[flags1];
        personality.option_flags2.bits = fields[flags2];
        personality.option_flags3.bits = fields[flags3];
        personality.alert_tone = AlertTone{fields[alert]};
        personality.custom_options.bytes[0].bits = fields[custom];
        const int expected = WITH_ALL_OFF ^ difference;
        EXPECT_TRUE(holds(image_of(personality), Block::option_block, 5,
                          {expected >> 16, expected >> 8 & 0xFF, expected & 0xFF}))
            << field << ", " << +bits;
    }
}

TEST(OptionBlock, EmergencyLengthsTakeTheLongUnitOnlyWhenTheyMust) {
    // The unit is 20 ms while all three lengths fit a byte, as 5100 / 20 = 255 does, and otherwise
    // 40 ms for all three, marked by the 2 in the siren flags. 5120 / 20 would be 256, so 5120 /
    // 40 = 128 is sent and the 1000s become 25. A 1020 loses its remainder: 1020 / 40 gives 25.
    const std::tuple<EmergencyLengths, int, int, int, int> cases[] = {
        {{.tone1_ms = 5100, .tone2_ms = 3000, .delay_ms = 1000}, 255, 50, 150, 0},
        {{.tone1_ms = 1000, .tone2_ms = 5120, .delay_ms = 1000}, 25, 25, 128, 2},
        {{.tone1_ms = 1020, .tone2_ms = 0, .delay_ms = 10200}, 25, 255, 0, 2}};
    auto personality = new_personality();
    for (const auto& [lengths, tone1, delay, tone2, siren_flags] : cases) {
        set_emergency_lengths(personality, lengths);
        const auto image = image_of(personality);
        EXPECT_TRUE(holds(image, Block::option_block, 9, {tone1, delay, tone2}));
        EXPECT_TRUE(holds(image, Block::option_block, 0x1B, {siren_flags}));
    }

    // With this flag off the legacy fields are sent unchanged, and the lengths left over from the
    // last case must not show.
    personality.option_flags3[lengths_in_ms] = false;
    personality.legacy_tone1_length = 50;
    personality.legacy_tone_delay = 10;
    personality.legacy_tone2_length = 150;
    EXPECT_TRUE(holds(image_of(personality), Block::option_block, 9, {50, 10, 150}));
}

TEST(KeyLightsBlock, HoldsTheKeypadOfTheUnitType) {
    auto personality = new_personality();
    // The unit type picks the keypad: scan when the flag is off, system when it is on. The first
    // thirteen bytes agree for both defaults, so the bytes from 13 on tell them apart.
    personality.option_flags2[unit_type_system] = false;
    auto image = image_of(personality);
    EXPECT_TRUE(holds(image, Block::key_lights, 0, {1, 2, 3, 26, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_TRUE(holds(image, Block::key_lights, 13, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 23, 17}));

    personality.option_flags2[unit_type_system] = true;
    image = image_of(personality);
    EXPECT_TRUE(holds(image, Block::key_lights, 0, {1, 2, 3, 26, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_TRUE(holds(image, Block::key_lights, 13,
                      {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 31, 32, 0, 0}));

    // The functions that neither default keypad has.
    personality.system_keypad = {11, 12, 13, 14, 15, 16, 29};
    image = image_of(personality);
    EXPECT_TRUE(holds(image, Block::key_lights, 13, {27, 30, 25, 28, 29, 0}));
    EXPECT_TRUE(holds(image, Block::key_lights, 2, {33}));
}

TEST(KeyLightsBlock, WailAndYelpFollowTheEightOtherRows) {
    auto personality = new_personality();
    auto& first = personality.siren_lights[2];
    first.siren_function = SirenFunction::air_horn;
    first.output(3) = true;
    first.outputs_4_9 = Flags<SirenFlag>::with(siren_momentary);
    personality.siren_lights[3].siren_function = SirenFunction::manual;
    personality.siren_lights[4].siren_function = SirenFunction::hi_lo;
    const auto image = image_of(personality);
    // The siren rows start at 27, two bytes each, and siren_lights[2] is the first of them. Ten
    // rows end at 27 + 20 = 47, the size of the block.
    EXPECT_TRUE(holds(image, Block::key_lights, 27, {0x0B, 0x03, 0x21, 0, 0x10, 0x80, 0, 0x40}));
    // Place 41 is the last of the eight rows; the two rows held back for the end follow at 43 and
    // 45.
    EXPECT_TRUE(holds(image, Block::key_lights, 41, {0, 0x04, 0x84, 0, 0x44, 0}));
}

}  // namespace
