#include "image/tonegate_code.h"

#include <gtest/gtest.h>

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
