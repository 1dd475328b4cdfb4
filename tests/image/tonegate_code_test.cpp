#include "image/tonegate_code.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

namespace {

using namespace image;
using namespace model;
using enum Direction;

TEST(TonegateTone, GoesToItsDividerSettingAndBack) {
    const std::tuple<std::uint16_t, Direction, TonegateToneCode> cases[] = {
        // Standard tones.
        {719, transmit, {3, 13, true}},
        {719, receive, {3, 14}},
        {1000, receive, {9, 12}},
        {1318, receive, {13, 15}},
        {1567, transmit, {14, 1, true}},
        {1567, receive, {14, 2}},
        // Others, by the formula.
        {1099, transmit, {10, 5, true}},
        {1984, receive, {16, 0}},
        // A count of 2500 has the index -7.
        {500, receive, {25, 6}},
        {500, transmit, {25, 6}},
    };
    for (const auto& [tone, direction, code] : cases) {
        EXPECT_EQ(encode_tonegate_tone(tone, direction), code) << tone;
        EXPECT_EQ(decode_tonegate_tone(code, direction), tone);
    }
}

TEST(TonegateTone, AGroupOfSixteenIsGroupZeroOfTheNextLowerIndex) {
    // 131.7 Hz is a count of 949.1: ten steps of the index, and 79.1 of the next 80.
    EXPECT_EQ(encode_tonegate_tone(1317, receive), (TonegateToneCode{12, 0}));
    EXPECT_EQ(encode_tonegate_tone(1317, transmit), (TonegateToneCode{12, 0}));
}

TEST(TonegateTone, EveryToneGetsTheDividerNearestToIt) {
    for (std::uint16_t tone = 500; tone <= 2550; ++tone) {
        for (const auto& [direction, step] : {std::pair{receive, 5.0}, {transmit, 2.5}}) {
            const auto [index, group, half_step] = encode_tonegate_tone(tone, direction);
            const int count = 80 * ((23 - index + 32) % 32) + 70 + 5 * group;
            const bool is_one_off = tone == 1318 && direction == receive;  // it would be group 16
            EXPECT_NEAR(count + (half_step ? 2.5 : 0.0), 1250000.0 / tone,
                        is_one_off ? step : step / 2)
                << tone;
        }
    }
}

TEST(TonegateTone, EveryStandardToneComesBackExactly) {
    constexpr std::uint16_t STANDARD_TONES[] = {
        670,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,
        1000, 1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413,
        1462, 1514, 1567, 1622, 1679, 1738, 1799, 1862, 1928, 2035, 2107};
    for (const auto tone : STANDARD_TONES) {
        for (const auto direction : {transmit, receive}) {
            EXPECT_EQ(decode_tonegate_tone(encode_tonegate_tone(tone, direction), direction), tone);
        }
    }
}

// What the radio gives back for a tone, through its divider setting; 0 is no tone.
std::uint16_t tone_back(std::uint16_t tone, Direction direction) {
    const Target target{RadioType::vortn, 7};
    const auto code = encode_tonegate({tone}, direction, target);
    return decode_tonegate(code, direction, target).value().value;
}

// A tone of f Hz is 1e6 / 8 / f counts of the divider, which has a setting every 2.5 counts for
// Tx and every 5 for Rx. A setting that a standard tone has gives that tone.
TEST(TonegateTone, ComesBackAsItsSettingGivesIt) {
    const std::tuple<std::uint16_t, Direction, std::uint16_t> cases[] = {
        {628, transmit, 628},    // 1990.4 counts: 1990, 62.81 Hz
        {629, transmit, 0},      // 1987.3 counts: index 0, which is no tone
        {654, transmit, 0},      // 1911.3 counts: still index 0
        {655, transmit, 655},    // 1908.4 counts: 1907.5, 65.53 Hz
        {720, transmit, 720},    // 1736.1 counts: 1735, 72.05 Hz
        {721, transmit, 722},    // 1733.7 counts: 1732.5, 72.15 Hz
        {2108, transmit, 2107},  // 593.0 counts: 592.5, the setting of 210.7
        {2114, transmit, 2107},  // 591.3 counts: the same, the farthest away of all
        {515, receive, 515},     // 2427.2 counts: 2425, 51.55 Hz
        {516, receive, 517},     // 2422.5 counts: 2420, 51.65 Hz
        {628, receive, 628},     // 1990.4 counts: 1990
        {629, receive, 0},       // 1987.3 counts: index 0
        {655, receive, 0},       // 1908.4 counts: 1910, which is index 0 again
        {656, receive, 656},     // 1905.5 counts: 1905, 65.62 Hz
        {677, receive, 678},     // 1846.4 counts: 1845, 67.75 Hz
        {2108, receive, 2107},   // 593.0 counts: 595, the setting of 210.7
        {2093, receive, 2107},   // 597.2 counts: the same, the farthest away of all
    };
    for (const auto& [tone, direction, back] : cases) {
        EXPECT_EQ(tone_back(tone, direction), back) << tone << ' ' << static_cast<int>(direction);
    }

    // Every tone that the fields take with Ctrl-E.
    for (const auto& [direction, exact_up_to, none_up_to, farthest] :
         {std::tuple{transmit, 720, 654, 7}, std::tuple{receive, 515, 655, 14}}) {
        for (std::uint16_t tone = 500; tone <= 2550; ++tone) {
            const int back = tone_back(tone, direction);
            if (tone >= 629 && tone <= none_up_to) {
                EXPECT_EQ(back, 0) << tone;
                continue;
            }
            if (tone <= exact_up_to) {
                EXPECT_EQ(back, tone);
            }
            EXPECT_LE(std::abs(back - tone), farthest) << tone;
        }
    }
}

TEST(DigitalTonegate, IsInvertedWhereTheRadioTurnsItOver) {
    constexpr int AS_IT_IS = 0x31;  // 023, with its halves swapped
    constexpr int INVERTED = 0x72;  // its partner 047
    using enum RadioType;
    const std::tuple<Target, int, int> cases[] = {
        {{vortn, 2}, INVERTED, INVERTED},     {{vortn, 20}, INVERTED, INVERTED},
        {{miral_s, 5}, AS_IT_IS, INVERTED},   {{miral_s, 6}, INVERTED, AS_IT_IS},
        {{miral_vk, 6}, INVERTED, AS_IT_IS},  {{miral_vk, 7}, INVERTED, INVERTED},
        {{miral_vk, 9}, INVERTED, AS_IT_IS},  {{miral_vk, 12}, INVERTED, AS_IT_IS},
        {{miral_vk, 13}, INVERTED, INVERTED}, {{miral_vk, 14}, INVERTED, INVERTED},
    };
    for (const auto& [target, tx_byte, rx_byte] : cases) {
        SCOPED_TRACE(testing::PrintToString(target));
        for (const auto& [direction, byte] : {std::pair{transmit, tx_byte}, {receive, rx_byte}}) {
            // 340 is another name of 023.
            const auto code = encode_tonegate({340, true}, direction, target);
            EXPECT_EQ(code.byte, byte);
            EXPECT_EQ(decode_tonegate(code, direction, target), (Tonegate{23, true}));
        }
    }
}

}  // namespace
