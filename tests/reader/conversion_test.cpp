// Images made by hand, also such as the writer never makes. Those that it does make are read in
// tests/robustness/round_trip_test.cpp.
#include "reader/conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "model/soundness.h"
#include "platform/files.h"
#include "support/samples.h"

namespace {

using namespace model;
using image::Block;
using image::block_offset;
using image::set_block_offset;
using reader::convert_image_to_personality;

using Bytes = std::vector<std::uint8_t>;

// A VORTN of 150 to 174 MHz. Its blocks lie far apart, and are zero but for the counts and the
// Korvex ID's sending on keying.
class Radio {
public:
    // The directory has to be filled first, since put() finds a block through it. The first block
    // of the chain goes to 0x1F00 - 0x200 = 0x1D00, the next to 0x1B00, and so on. That leaves 512
    // bytes from one block to the next, room for 64 channel records of eight bytes, so a test with
    // a full pool has to move blocks.
    explicit Radio(const Bytes& channel_counts = {1}) {
        for (std::size_t offset = 0x1F00; const auto block : image::BLOCK_CHAIN) {
            move(block, offset -= 0x200);
        }
        // Byte 0 is the band, byte 1 the number of tonegates and byte 2 the number of modes. The
        // last comes from the size of the list, so it agrees with the counts that are put next.
        put(Block::option_block, 0, {7, 0, low_byte(channel_counts.size())});
        put(Block::mode_counts, 0, channel_counts);
        // The block begins with the Send On value, of which 0 is refused. Without this byte no
        // test could start from a valid image.
        put(Block::korvex_bitmaps, 0, {1});
    }

    // The block is looked up in the directory at each call, so a block that is to lie elsewhere
    // must be moved before its bytes are put. Nothing here checks that the bytes fit: they may run
    // on into the next block, but must end inside the image.
    Radio& put(Block block, std::size_t place, const Bytes& bytes) {
        std::ranges::copy(bytes, &memory[block_offset(memory, block) + place]);
        return *this;
    }

    // Changes only the directory. Bytes that were put before stay at the old place, and the block
    // then consists of whatever lies at the new offset.
    Radio& move(Block block, std::size_t offset) {
        set_block_offset(memory, block, offset);
        return *this;
    }

    bool is_valid() const { return convert_image_to_personality(memory).has_value(); }
    // Only for images that must be accepted: where the reader refuses one, value() throws, and the
    // test fails there.
    Personality read() const { return convert_image_to_personality(memory).value(); }

    image::RadioImage memory{};
};

TEST(ReadImage, TheRunsFollowEachOtherInTheOrderOfTheModes) {
    // With 3, 0 and 2 channels the modes begin at 1, 1 + 3 = 4 and 4 + 0 = 4, so an empty mode has
    // the same first channel as the one behind it. Bitmaps count from the lowest bit: 0x08 is bit
    // 3, the fourth channel of the pool, which is the first of the third mode.
    const auto personality = Radio{{3, 0, 2}}.put(Block::override_bitmap, 0, {0x08}).read();
    EXPECT_EQ(personality.pool_channel_count, 5);
    EXPECT_EQ(personality.modes[0].first_channel, 1);
    EXPECT_EQ(personality.modes[1].first_channel, 4);
    EXPECT_EQ(personality.modes[2].first_channel, 4);
    EXPECT_EQ(personality.modes[2].set_name.view(), "SET_03");
    EXPECT_TRUE(personality.modes[3].set_name.empty());
    EXPECT_TRUE(personality.channel_pool[3].channel_flags[tonegate_override]);
}

TEST(ReadImage, ChannelRecordsGiveFrequenciesAndTheTimeOut) {
    // A record has four bytes for receiving and then four for transmitting: a control byte, two
    // bytes of the divisor and the tonegate. The third record differs from the first only in the
    // transmit control byte, 0x00 instead of 0x04, and that alone turns its CCT on. The second has
    // no frequency on either side.
    const auto personality =
        Radio{{3}}
            .put(Block::channel_records, 0, {0x0A, 0x27, 0x09, 0, 0x04, 0x2F, 0x81, 0})
            .put(Block::channel_records, 8, {0x0F, 0xFF, 0xFB, 0, 0x0A, 0xFF, 0xFB, 0})
            .put(Block::channel_records, 16, {0x0A, 0x27, 0x09, 0, 0x00, 0x2F, 0x81, 0})
            .read();
    const auto& pool = personality.channel_pool;
    EXPECT_EQ(pool[0].rx_code, 12000);  // 155 MHz
    EXPECT_EQ(pool[0].tx_code, 12000);
    // Comparing all the bits shows also that no other flag is set, the CCT's among them.
    EXPECT_EQ(pool[0].channel_flags.bits, 1 << ste_enabled);
    EXPECT_EQ(pool[1].rx_code, 0);
    EXPECT_EQ(pool[1].tx_code, 0);
    EXPECT_FALSE(pool[1].channel_flags[cct_enabled]);  // it has a CCT code, but cannot transmit
    EXPECT_TRUE(pool[2].channel_flags[cct_enabled]);
    EXPECT_EQ(personality.cct_minutes, 2);
    EXPECT_EQ(Radio{}.read().cct_minutes, 0);  // no channel has it on
}

// A clear bit gives STE on where the radio reads the flag, and where it does not, but beside two
// digital codes. A set bit gives it off everywhere.
TEST(ReadImage, AChannelsSteComesFromItsBitButBesideTwoDigitalCodes) {
    enum Side { none, tone, digital };
    const std::tuple<Side, Side, bool> cases[] = {
        {none, none, true},    {none, tone, true},    {none, digital, true},
        {tone, none, true},    {tone, tone, true},    {tone, digital, true},
        {digital, none, true}, {digital, tone, true}, {digital, digital, false},
    };
    // 155 MHz both ways; 67.0 Hz is index 1 in group 7, and 0x31 is the code 047.
    const auto read = [](Side tx, Side rx, bool custom_rx_tones, bool ste_off) {
        // The record for 155 MHz, changed one side at a time. Bit 0x80 of a side's control byte
        // makes its tonegate byte a digital code instead of a tone, and bit 0x04 of the third byte
        // turns STE off.
        Bytes record{0x0A, 0x27, 0x09, 0, 0x04, 0x2F, 0x81, 0};
        if (rx == digital) record[0] |= 0x80;
        if (rx != none) record[3] = rx == tone ? 0x71 : 0x31;
        if (ste_off) record[2] |= 0x04;
        if (tx == digital) record[4] |= 0x80;
        if (tx != none) record[7] = tx == tone ? 0x71 : 0x31;
        const auto personality = Radio{}
                                     .put(Block::option_block, 7, {custom_rx_tones})
                                     .put(Block::channel_records, 0, record)
                                     .read();
        return personality.channel_pool[0].channel_flags[ste_enabled];
    };
    for (const auto& [tx, rx, ste_with_bit_clear] : cases) {
        for (const bool custom_rx_tones : {false, true}) {
            SCOPED_TRACE(testing::Message{} << tx << rx << custom_rx_tones);
            EXPECT_EQ(read(tx, rx, custom_rx_tones, false), ste_with_bit_clear);
            EXPECT_FALSE(read(tx, rx, custom_rx_tones, true));
        }
    }
}

TEST(ReadImage, TheTonegateTableGivesTonesAndCodes) {
    // Each entry takes two bytes in either block. The second and third entries have the same
    // transmit bytes, 0x00 and 0x01, so it is the digital code on the receive side that gives the
    // third its STE.
    const auto table = Radio{}
                           .put(Block::option_block, 1, {3})
                           .put(Block::tonegate_rx_codes, 0, {0x00, 0x00, 0x00, 0x01, 0x31, 0x02})
                           .put(Block::tonegate_tx_codes, 0, {0x00, 0x00, 0x00, 0x01, 0x00, 0x01})
                           .read()
                           .tonegate_table;
    EXPECT_EQ(table[0].rx(), Tonegate{});
    EXPECT_EQ(table[1].rx(), Tonegate{1984});
    // The parentheses keep the macro from taking the comma inside the braces for one between its
    // own arguments.
    EXPECT_EQ(table[2].rx(), (Tonegate{47, true}));
    EXPECT_FALSE(table[1].tonegate_flags[tonegate_ste]);
    EXPECT_TRUE(table[2].tonegate_flags[tonegate_ste]);  // a digital code always has it
}

TEST(ReadImage, OfTwoModeBitsThatContradictEachOtherOneWins) {
    using enum InitiationType;
    using enum PriorityProgramming;
    using enum SignallingType;
    // The third row keeps the bits of the second and adds two to each byte: 0x0A + 0x14 = 0x1E and
    // 0x13 + 0x24 = 0x37. All four selectors change with that, so of each contradicting pair the
    // added bit is the one that wins.
    const std::tuple<std::uint8_t, std::uint8_t, ModeSelectors> cases[] = {
        {0x00, 0x00, ModeSelectors{disabled, by_switch, user, user}},
        {0x0A, 0x13, ModeSelectors{z40z49, hookswitch, fixed, fixed}},
        {0x1E, 0x37, ModeSelectors{korvex, ptt, selected_channel, selected_channel}}};
    for (const auto& [option_bits, signalling_bits, selectors] : cases) {
        const auto personality = Radio{}
                                     .put(Block::mode_options, 0, {option_bits})
                                     .put(Block::mode_signalling, 7, {signalling_bits})
                                     .read();
        // The cast compiles only while the selectors fill exactly one byte, and it compares all
        // four of them at once.
        EXPECT_EQ(std::bit_cast<std::uint8_t>(personality.modes[0].mode_selectors),
                  std::bit_cast<std::uint8_t>(selectors));
    }
}

TEST(ReadImage, NewerOptionsCountOnlyWhereTheImageIsMarkedAsHavingThem) {
    Radio radio;
    // All the values are in place before the first read, but not the marks that make the newer
    // ones count. Until then the emergency tone goes in steps of 20 ms, 125 x 20 = 2500, and the
    // DTMF length is 0.
    radio.put(Block::option_block, 3, {7}).put(Block::option_block, 9, {125, 25, 75});
    radio.put(Block::option_block, 0x16, {4, 5, 6}).put(Block::option_block, 0x1B, {0x02});
    auto personality = radio.read();
    EXPECT_EQ(personality.display_timeout, 3);
    EXPECT_EQ(personality.emergency_tone1_ms, 2500);
    EXPECT_EQ(personality.dtmf_star_hash_length, 0);

    // Only the marks are added. The same bytes now go in steps of 40 ms: 125 x 40 = 5000, 25 x 40
    // = 1000 and 75 x 40 = 3000. The length of 5 is the second of the three bytes from 0x16.
    radio.put(Block::option_block, 7, {0x08}).put(Block::option_block, 0x15, {0x80});
    personality = radio.read();
    EXPECT_EQ(personality.emergency_tone1_ms, 5000);
    EXPECT_EQ(personality.emergency_tone_delay_ms, 1000);
    EXPECT_EQ(personality.emergency_tone2_ms, 3000);
    EXPECT_EQ(personality.dtmf_star_hash_length, 5);
}

TEST(ReadImage, TwoBlocksMayBeAbsent) {
    Radio radio;
    // An offset of 0 means that the block is absent. The bytes at 0 are set to 0xFF so that a
    // reader that followed the offset all the same would be found out: it would meet flags that
    // are set and a Send On value above 3.
    radio.move(Block::signalling_tones, 0).move(Block::korvex_bitmaps, 0);
    std::fill_n(radio.memory.begin(), 8, 0xFF);
    const auto personality = radio.read();
    EXPECT_EQ(personality.korvex_send_on, SendOn::key);
    EXPECT_FALSE(personality.channel_pool[0].channel_flags[korvex_enabled]);
    EXPECT_EQ(personality.channel_pool[0].tone1_hz, 0);
}

TEST(ReadImage, SecondKeyCodesAndAmbiguousSirenBitsHaveAMeaning) {
    // The four codes turn up at the keys 8, 7, 11 and 6, so the image has the keys in another
    // order than the keypad of the personality. Two different codes give the same function, DSB.
    // Of the last byte, both siren bits are set.
    const auto personality =
        Radio{}.put(Block::key_lights, 2, {1, 2, 4, 24}).put(Block::key_lights, 43, {0xC0}).read();
    const auto& keys = personality.scan_keypad;
    EXPECT_EQ((std::array{keys[8], keys[7], keys[11], keys[6]}),
              key_functions("DSB", "DSB", "HOM", "SPR"));
    EXPECT_EQ(personality.siren_lights[0].siren_function, SirenFunction::lights_only);
}

TEST(ReadImage, TheBandHasTheReadersOwnText) {
    const auto text_of = [](BandCode band) {
        // One mode without channels is enough here, as the text depends on the band alone.
        return Radio{{0}}.put(Block::option_block, 0, {band}).read().band_split_text.str();
    };
    // Blanks are left out of this comparison because the reader spaces the text in its own way.
    // The exact spacing is checked below for two bands. Band 21 is a valid one, but has no text.
    for (BandCode band = 1; band <= 20; ++band) {
        EXPECT_EQ(support::without_blanks(text_of(band)), support::range_text(band));
    }
    EXPECT_EQ(text_of(1), "29.7  -  36");
    EXPECT_EQ(text_of(7), "150  - 174");
    EXPECT_EQ(text_of(21), "");
}

TEST(ReadImage, EachLimitMayBeReachedButNotBroken) {
    // put() gives a reference to the temporary Radio, but a lambda without a declared return type
    // returns by value, so the caller gets a copy of its own. The other helpers rely on this too.
    const auto with_option = [](std::size_t place, std::uint8_t value) {
        return Radio{}.put(Block::option_block, place, {value});
    };
    // The 512 records of a full pool take 512 x 8 = 4096 bytes, from 0xF40 to 0x1F40, and the
    // names of 16 modes and 512 channels 528 x 8 = 4224. The blocks then lie over one another,
    // which does not matter as long as the bytes they share are valid for each.
    const auto with_channels = [](const Bytes& counts) {
        return Radio{counts}
            .move(Block::name_area, 1)
            .move(Block::channel_records, 0xF40)
            .move(Block::signalling_tones, 0);
    };
    const auto with_rx = [](std::uint8_t control, std::uint8_t n_bits, std::uint8_t a_bits) {
        return Radio{}.put(Block::channel_records, 0, {control, n_bits, a_bits});
    };
    // The receive side is a valid 155 MHz, so that only the transmit side can be the reason for a
    // refusal.
    const auto with_tx = [&](std::uint8_t control, std::uint8_t n_bits, std::uint8_t a_bits) {
        return with_rx(0x0A, 0x27, 0x09).put(Block::channel_records, 4, {control, n_bits, a_bits});
    };
    // With parentheses this is 16 counts of 32, which makes 512 channels. Braces would make it the
    // two counts 16 and 32.
    const Bytes full(16, 32);
    Bytes overfull = full;
    // The 513th channel gets a mode of its own. In one of the others it would break the limit of
    // 32 channels a mode, and the limit of the pool would go untested.
    overfull.push_back(1);
    // Each row has an image that is just accepted and one that goes too far in the same place. In
    // the last row the signalling tones of one channel take four bytes, so they fit when they
    // begin at 8188, but not at 8189.
    const std::tuple<const char*, Radio, Radio> cases[] = {
        {"lowest band", with_option(0, 1), with_option(0, 0)},
        {"highest band", with_option(0, 21), with_option(0, 22)},
        {"tonegates", with_option(1, 14), with_option(1, 15)},
        {"modes", with_channels(Bytes(96)), with_channels(Bytes(97))},
        {"channels of a mode", Radio{{32}}, Radio{{33}}},
        {"channels", with_channels(full), with_channels(overfull)},
        {"key code", Radio{}.put(Block::key_lights, 26, {33}),
         Radio{}.put(Block::key_lights, 26, {34})},
        // Divisors of 28001 and 28000, 44383 and 44384, in steps of 5 kHz.
        {"lowest frequency", with_tx(0x00, 0xAD, 0x1A), with_tx(0x00, 0xAD, 0x0A)},
        {"highest frequency", with_tx(0x08, 0xA5, 0xF9), with_tx(0x08, 0xA5, 0x0A)},
        {"receive frequency", with_rx(0x0A, 0x27, 0x09), with_rx(0x0A, 0xFF, 0x09)},
        {"end of a block", Radio{}.move(Block::signalling_tones, 8192 - 4),
         Radio{}.move(Block::signalling_tones, 8192 - 3)},
    };
    for (const auto& [limit, reached, broken] : cases) {
        EXPECT_TRUE(reached.is_valid()) << limit;
        EXPECT_FALSE(broken.is_valid()) << limit;
    }
}

// A value that no screen would show as it is, or that the radio would get back otherwise.
TEST(ReadImage, EachValueMustBeOneThatItsScreenShows) {
    const auto with = [](Block block, std::size_t place, const Bytes& bytes) {
        return Radio{}.put(block, place, bytes);
    };
    // Without the mark 0x08 the length would not count, and 128 could not be told from 127.
    const auto with_dtmf = [with](std::uint8_t length) {
        return with(Block::option_block, 7, {0x08}).put(Block::option_block, 0x16, {length});
    };
    const auto with_rx_tonegate = [with](std::uint8_t control, std::uint8_t code) {
        return with(Block::channel_records, 0, {control, 0x27, 0x09, code});
    };
    // Makes one channel for each code, which goes into the transmit control byte. The personality
    // has a single CCT time for all channels, so two codes may be valid one by one and still be
    // refused together, as 4 and 2 are.
    const auto with_cct_codes = [](const Bytes& codes) {
        Radio radio{{low_byte(codes.size())}};
        for (std::size_t record = 0; record < codes.size(); ++record) {
            const Bytes channel{0x0A, 0x27, 0x09, 0, codes[record], 0x2F, 0x81, 0};
            radio.put(Block::channel_records, 8 * record, channel);
        }
        return radio;
    };
    // One tonegate is declared, so that the first entry of the table is in use. The side that is
    // not given stays zero, which is no tonegate.
    const auto with_table_code = [with](Block block, const Bytes& code) {
        return with(Block::option_block, 1, {1}).put(block, 0, code);
    };
    // The home channel and the P1 channel are held against 32, the most that a mode can have, and
    // not against the one channel that the mode has here: 32 is accepted and 33 refused.
    const std::tuple<const char*, Radio, Radio> cases[] = {
        {"display timeout", with(Block::option_block, 3, {11}), with(Block::option_block, 3, {12})},
        {"beep interval", with(Block::option_block, 4, {31}), with(Block::option_block, 4, {32})},
        {"alert tone", with(Block::option_block, 5, {0x01}), with(Block::option_block, 5, {0x03})},
        {"emergency tone", with(Block::option_block, 0x0C, {0xE5, 0x4C}),  // 3000 and 3039 Hz
         with(Block::option_block, 0x0C, {0xE5, 0x4B})},
        {"DTMF length", with_dtmf(127), with_dtmf(128)},
        {"deviation", with(Block::option_block, 0x1A, {16}), with(Block::option_block, 0x1A, {17})},
        {"squelch level", with(Block::option_block, 0x1C, {16}),
         with(Block::option_block, 0x1C, {120})},
        {"Korvex delay time", with(Block::mode_signalling, 8, {1, 60}),
         with(Block::mode_signalling, 8, {1, 61})},
        {"Korvex attack delay", with(Block::mode_signalling, 8, {1, 1, 50}),
         with(Block::mode_signalling, 8, {1, 1, 200})},
        {"Send On", with(Block::korvex_bitmaps, 0, {3}), with(Block::korvex_bitmaps, 0, {4})},
        {"no Send On", with(Block::korvex_bitmaps, 0, {1}), with(Block::korvex_bitmaps, 0, {0})},
        {"home channel", with(Block::mode_signalling, 6, {32}),
         with(Block::mode_signalling, 6, {33})},
        {"P1 channel", with(Block::mode_options, 5, {32}), with(Block::mode_options, 5, {33})},
        {"signalling tone", with(Block::signalling_tones, 0, {0xE5, 0x4C}),
         with(Block::signalling_tones, 2, {0xE5, 0x4B})},
        {"CCT time", with_cct_codes({4}), with_cct_codes({6})},
        {"no CCT time", with_cct_codes({2}), with_cct_codes({1})},
        {"odd CCT code", with_cct_codes({2}), with_cct_codes({3})},
        {"CCT times", with_cct_codes({4, 4}), with_cct_codes({4, 2})},
        // 114.8 Hz, and the 1785.7 Hz of the highest index, which no field takes.
        {"tone of a channel", with_rx_tonegate(0x0A, 0xCB), with_rx_tonegate(0x1A, 0x07)},
        {"code of a channel", with_rx_tonegate(0x8A, 0x31), with_rx_tonegate(0x8A, 0x21)},
        {"code of the table", with_table_code(Block::tonegate_rx_codes, {0x31, 0x02}),
         with_table_code(Block::tonegate_rx_codes, {0x21, 0x02})},
        {"Tx code of the table", with_table_code(Block::tonegate_tx_codes, {0x31, 0x08}),
         with_table_code(Block::tonegate_tx_codes, {0x21, 0x08})},
        {"tone of the table", with_table_code(Block::tonegate_tx_codes, {0xCB, 0x00}),
         with_table_code(Block::tonegate_tx_codes, {0x07, 0x02})},
    };
    for (const auto& [limit, reached, broken] : cases) {
        EXPECT_TRUE(reached.is_valid()) << limit;
        EXPECT_FALSE(broken.is_valid()) << limit;
    }
}

// The writer sends '@' to '_' as 0x00 to 0x1F, and every other character as it is. A byte from 0x40
// to 0x7F the reader would take for a character that goes back as the byte 0x40 below: 0x70 as "p",
// which would go back as 0x30. Every other byte goes back as it came.
TEST(ReadImage, NamesHoldOnlyBytesThatGoBackAsTheyCame) {
    const auto goes_back = [](int byte) { return byte < 0x40 || byte >= 0x80; };
    const auto with_tonegate = [] { return Radio{}.put(Block::option_block, 1, {1}); };
    for (int byte = 0; byte < 256; ++byte) {
        // Names take eight bytes, those of the modes first. With one mode and one channel, place 7
        // is the last byte of the mode's name and place 8 the first of the channel's. An id takes
        // three bytes, so place 2 is its last. From 16 and from 3 on, nothing is in use.
        const std::pair<const char*, Radio> places[] = {
            {"mode name", Radio{}.put(Block::name_area, 7, {low_byte(byte)})},
            {"channel name", Radio{}.put(Block::name_area, 8, {low_byte(byte)})},
            {"tonegate id", with_tonegate().put(Block::tonegate_ids, 2, {low_byte(byte)})},
        };
        for (const auto& [place, radio] : places) {
            EXPECT_EQ(radio.is_valid(), goes_back(byte)) << place << ' ' << byte;
        }
    }
    // The bytes behind the names of the modes, the channels and the tonegates that are in use.
    EXPECT_TRUE(Radio{}.put(Block::name_area, 16, {0x70}).is_valid());
    EXPECT_TRUE(with_tonegate().put(Block::tonegate_ids, 3, {0x70}).is_valid());
}

// Wherever the directory of such an image leads, the band byte found there is 0 or 255, and the
// valid bands are 1 to 21.
TEST(ReadImage, ABlankRadioIsRefused) {
    image::RadioImage memory{};
    EXPECT_FALSE(convert_image_to_personality(memory));
    memory.fill(0xFF);
    EXPECT_FALSE(convert_image_to_personality(memory));
}

TEST(ReadImage, EveryBlockThatIsReadMustEndInsideTheImage) {
    for (const auto block : image::BLOCK_CHAIN) {
        // Ten channels, two modes and two tonegates, because a block of a single byte would still
        // fit at 8191. The override bitmap, with a bit a channel, needs a second byte only from
        // the ninth channel on.
        Radio radio{{9, 1}};
        radio.put(Block::option_block, 1, {2}).put(Block::option_block, 7, {1});
        EXPECT_EQ(radio.move(block, 8191).is_valid(), block == Block::checksum)
            << static_cast<int>(block);
    }
}

// The checksum's word may name an address outside the radio's memory, or the directory itself.
TEST(ReadImage, TheChecksumIsNeverLookedFor) {
    const auto expected = Radio{}.read();
    // The directory has a word of two bytes for each block, at the place that the block's number
    // gives, with the high byte first. The word is written directly, since set_block_offset()
    // takes an offset and not the word itself.
    constexpr auto SLOT =
        image::IMAGE_DIRECTORY_OFFSET + 2 * static_cast<std::size_t>(Block::checksum);
    for (const int word : {0x0000, 0x1FFF, 0xDFFF, 0xFFFF}) {
        Radio radio;
        radio.memory[SLOT] = low_byte(word >> 8);
        radio.memory[SLOT + 1] = low_byte(word);
        ASSERT_TRUE(radio.is_valid()) << word;
        EXPECT_TRUE(platform::bytes_of(radio.read()) == platform::bytes_of(expected)) << word;
    }
}

// 16 modes of 32 channels: the bitmaps of the last mode end where the pool ends.
TEST(ReadImage, AFullPoolLeavesWhatFollowsItAlone) {
    const auto read_with_bitmaps = [](std::uint8_t bits) {
        Radio radio{Bytes(16, 32)};
        // There is no room for the names beside the channel records; over them, all are "@".
        radio.move(Block::name_area, 0xF40).move(Block::channel_records, 0xF40);
        // Out of the way of the channel records, which hold no frequencies.
        radio.move(Block::signalling_tones, 0).move(Block::mode_options, 0x700);
        // A mode's options take seven bytes, of which 1 to 4 are the scan bitmap of its 32
        // channels.
        for (std::size_t mode = 0; mode < 16; ++mode) {
            radio.put(Block::mode_options, 7 * mode + 1, Bytes(4, bits));
        }
        // The bitmaps begin at 1, behind the Send On value, which stays as the constructor put it.
        // Both blocks come to 64 bytes: 16 modes x 4 bytes, and 512 channels / 8.
        radio.put(Block::korvex_bitmaps, 1, Bytes(64, bits));   // 32 bits a mode
        radio.put(Block::override_bitmap, 0, Bytes(64, bits));  // a bit a channel
        return radio.read();
    };
    const auto all = read_with_bitmaps(0xFF);
    const auto none = read_with_bitmaps(0x00);
    ASSERT_EQ(all.pool_channel_count, 512);
    for (const auto& channel : {all.channel_pool.front(), all.channel_pool.back()}) {
        EXPECT_TRUE(channel.channel_flags[scan_member]);
        EXPECT_TRUE(channel.channel_flags[korvex_enabled]);
        EXPECT_TRUE(channel.channel_flags[tonegate_override]);
    }
    const auto after_pool = [](const Personality& personality) {
        return platform::bytes_of(personality).substr(offsetof(Personality, mode_count));
    };
    const auto with_all = after_pool(all);
    // The two personalities come from images that differ only in their bitmaps, so behind the pool
    // they must be the same to the last byte. If they are not, the failure shows the offset of the
    // first byte that differs.
    const auto first_change =
        std::ranges::mismatch(with_all, after_pool(none)).in1 - with_all.begin();
    EXPECT_EQ(first_change, std::ssize(with_all)) << "a bitmap reaches beyond the pool";
}

// Where the screens would show another value, the noise is taken out the second time.
TEST(ReadImage, NoiseWithinTheLimitsIsRefusedOrGivesAPersonalityThatTheEditorTakes) {
    // The seed is fixed and the standard lays down what this generator gives, so a round that
    // fails does so again in every run.
    std::mt19937 random{740};
    const auto below = [&](unsigned limit) { return low_byte(random() % limit); };
    constexpr std::size_t CHANNEL_SIDES = 2 * std::size_t{32 + 17};
    for (int round = 0; round < 200; ++round) {
        Radio radio;
        // The noise ends before the directory, so the blocks stay where the constructor put them.
        std::generate_n(radio.memory.begin(), image::IMAGE_DIRECTORY_OFFSET,
                        [&] { return low_byte(random()); });
        // Noise would nearly always break one of these limits, and the image would be refused
        // before the rest was looked at. So the counts are valid, the bands are taken in turn from
        // 1 to 21, and all 27 key codes are zero.
        radio.put(Block::option_block, 0, {low_byte(1 + round % 21), 14, 2});
        radio.put(Block::mode_counts, 0, {32, 17}).put(Block::key_lights, 0, Bytes(27));
        for (std::size_t side = 0; side < CHANNEL_SIDES; ++side) {
            // No frequency, beside whatever tonegate.
            radio.put(Block::channel_records, 4 * side, {low_byte(random() | 0x0F), 0xFF, 0xFF});
        }
        // A refusal is a good answer to noise. What is accepted, however, must be something that
        // the editor can work with.
        if (const auto personality = convert_image_to_personality(radio.memory)) {
            ASSERT_TRUE(is_workable_personality(*personality)) << round;
        }

        // Gives the byte itself, so that single bits can be cleared and the others stay noise.
        // put() would replace the whole byte.
        const auto option_byte = [&](std::size_t place) -> std::uint8_t& {
            return radio.memory[block_offset(radio.memory, Block::option_block) + place];
        };
        option_byte(5) &= 0xFE;  // no alert tone of both bits
        option_byte(7) &= 0xF6;  // no custom receive tones, and no DTMF lengths
        // From here on each value is kept within the limits tested above, such as 0 to 11 for the
        // display timeout and 0 to 31 for the beep interval.
        radio.put(Block::option_block, 3, {below(12), below(32)});
        radio.put(Block::option_block, 0x0C, Bytes(4)).put(Block::option_block, 0x19, {0, 0});
        // The FNC functions that are shown. The tertiary one is left as it came.
        radio.put(Block::option_block, 0x10, {below(4), below(4)});
        radio.put(Block::option_block, 0x1C, {below(17)});
        radio.put(Block::tonegate_rx_codes, 0, Bytes(28))
            .put(Block::tonegate_tx_codes, 0, Bytes(28));
        radio.move(Block::signalling_tones, 0);
        for (std::size_t mode = 0; mode < 2; ++mode) {
            radio.put(Block::mode_options, 7 * mode + 5, {below(33), below(33)});
            radio.put(Block::mode_signalling, 8 * mode + 6, {below(33)});
        }
        // The modes' entries take 8 x 2 = 16 bytes, and the Korvex times follow from the second
        // byte behind them: a delay time of 0 to 60 and an attack delay of 0 to 50. In a radio
        // with one mode they are at 9 and 10.
        radio.put(Block::mode_signalling, 17, {below(61), below(51)});
        // Two modes and 49 channels have names of eight bytes, which makes 408. Bytes from 0x40 to
        // 0x7F would be refused, and noise has plenty of them.
        for (std::size_t place = 0; place < 8 * (2 + 49); ++place) {
            radio.put(Block::name_area, place, {below(0x1E)});  // '@' to ']'
        }
        for (std::size_t place = 0; place < 3 * 14; ++place) {
            radio.put(Block::tonegate_ids, place, {below(0x1E)});
        }
        radio.put(Block::korvex_bitmaps, 0, {low_byte(1 + below(3))});
        for (std::size_t side = 0; side < CHANNEL_SIDES; ++side) {
            radio.put(Block::channel_records, 4 * side + 3, {0});
        }
        // This time a refusal is a failure too, as read() then throws.
        ASSERT_TRUE(is_workable_personality(radio.read())) << round;
    }
}

}  // namespace
