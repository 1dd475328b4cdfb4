/*
 * Converts tonegates between the model's form and the radio's byte with its three bits. Digital
 * codes go through the model's octal table, with the polarity that the target asks for in that
 * direction; tones go through a divider setting of index, group and half step. Standard tones are
 * looked up in a table in both directions, and the others are calculated. The direction given to
 * decode must be the one used to encode, since it changes both the polarity and the rounding.
 */
#include "image/tonegate_code.h"

#include <bit>
#include <cmath>

namespace image {
namespace {

using model::BitField;
using model::Direction;
using model::find_tonegate_code_by_octal;
using model::get_tonegate_octal;
using model::low_byte;
using model::low_word;
using model::Tonegate;
using model::truncated;

// Receiving has whole groups only, hence a group of its own: 71.9 Hz is sent with group 13 and a
// half step, but received with group 14.
struct StandardToneEncoding {
    std::uint16_t tone_decihertz;
    int tone_index;
    int tx_tone_group;
    int tx_tone_half_step;
    int rx_tone_group;

    TonegateToneCode code(Direction direction) const {
        if (direction == Direction::receive) return {tone_index, rx_tone_group};
        return {tone_index, tx_tone_group, tx_tone_half_step != 0};
    }
};

// Lets a standard tone come back exactly. Received 71.9 Hz has a count of 1740, from which the
// calculation alone would make 71.8 Hz.
constexpr StandardToneEncoding STANDARD_TONE_ENCODINGS[] = {
    {670, 1, 7, 0, 7},     {719, 3, 13, 1, 14},   {744, 3, 2, 0, 2},     {770, 4, 6, 1, 7},
    {797, 5, 11, 1, 12},   {825, 5, 1, 0, 1},     {854, 6, 6, 1, 7},     {885, 7, 12, 1, 12},
    {915, 7, 3, 0, 3},     {948, 8, 9, 1, 10},    {974, 8, 2, 1, 3},     {1000, 9, 12, 0, 12},
    {1035, 9, 3, 1, 4},    {1072, 10, 11, 0, 11}, {1109, 10, 3, 1, 3},   {1148, 11, 12, 0, 12},
    {1188, 11, 4, 1, 4},   {1230, 12, 13, 1, 13}, {1273, 12, 6, 1, 6},   {1318, 13, 15, 1, 15},
    {1365, 13, 9, 0, 9},   {1413, 13, 3, 0, 3},   {1462, 14, 13, 0, 13}, {1514, 14, 7, 0, 7},
    {1567, 14, 1, 1, 2},   {1622, 15, 12, 0, 12}, {1679, 15, 7, 0, 7},   {1738, 15, 2, 0, 2},
    {1799, 16, 13, 0, 13}, {1862, 16, 8, 1, 8},   {1928, 16, 3, 1, 4},   {2035, 17, 13, 0, 13},
    {2107, 17, 8, 1, 9},
};

constexpr double TONEGATE_DIVIDER_CLOCK = 1e6 / 8;  // Hz
constexpr int LOWEST_COUNT = 70;
constexpr int COUNTS_PER_INDEX = 80;
constexpr double COUNTS_PER_GROUP = 5.0;
constexpr double COUNTS_PER_HALF_STEP = 2.5;
constexpr int GROUPS = 16;
constexpr int HIGHEST_INDEX = 23;
constexpr int INDEX_MODULUS = 32;  // the lowest tones have an index below 0

constexpr BitField INDEX_BITS{0, 5};
constexpr BitField INDEX_BIT_4{4};
constexpr BitField BYTE_INDEX{0, 4};
constexpr BitField BYTE_GROUP{4, 4};

// Rounds a half up; meant for values from 0, as the cast cuts toward zero.
int nearest(double steps) { return static_cast<int>(std::trunc(steps + 0.5)); }

// Its own inverse, so encoding and decoding both use it.
std::uint8_t with_nibbles_swapped(std::uint8_t byte) { return std::rotl(byte, 4); }

}  // namespace

// The tone must not be 0, which would divide by zero; encode_tonegate returns before that.
TonegateToneCode encode_tonegate_tone(std::uint16_t tone, Direction direction) {
    for (const auto& standard : STANDARD_TONE_ENCODINGS) {
        if (standard.tone_decihertz == tone) return standard.code(direction);
    }
    // 150.0 Hz has the count 833.3: 9 index steps leave a rest of 43.3. Transmit rounds that to 17
    // half steps, which is index 14, group 8 and a half step; receive rounds to group 9.
    const double count = TONEGATE_DIVIDER_CLOCK / (tone / 10.0);
    const auto index_steps = static_cast<int>((count - LOWEST_COUNT) / COUNTS_PER_INDEX);
    const double rest = count - COUNTS_PER_INDEX * index_steps - LOWEST_COUNT;
    const int half_steps = direction == Direction::transmit ? nearest(rest / COUNTS_PER_HALF_STEP)
                                                            : 2 * nearest(rest / COUNTS_PER_GROUP);
    // A group that rounds up to 16 is group 0 of the next lower index: the same count.
    const int groups = half_steps / 2;
    // INDEX_BITS wraps an index below 0 into five bits: 60.0 Hz takes 25 index steps, and 23 - 25
    // = -2 is held as 30.
    return {.tone_index = INDEX_BITS.holding(HIGHEST_INDEX - index_steps - groups / GROUPS),
            .tone_group = groups % GROUPS,
            .tone_half_step = half_steps % 2 != 0};
}

std::uint16_t decode_tonegate_tone(TonegateToneCode code, Direction direction) {
    // The table's receive codes have no half step, so a stray bit would keep a standard tone from
    // being found.
    if (direction == Direction::receive) code.tone_half_step = false;
    for (const auto& standard : STANDARD_TONE_ENCODINGS) {
        if (standard.code(direction) == code) return standard.tone_decihertz;
    }
    // Undoes the wrap of the lowest tones: 30 is -2 again, while 23 and below stay as they are.
    const int index = code.tone_index - (code.tone_index > HIGHEST_INDEX ? INDEX_MODULUS : 0);
    const double count = COUNTS_PER_INDEX * (HIGHEST_INDEX - index) + LOWEST_COUNT +
                         COUNTS_PER_GROUP * code.tone_group +
                         (code.tone_half_step ? COUNTS_PER_HALF_STEP : 0.0);
    // Adding 0.05 Hz before the cut rounds to the nearest tenth of a hertz.
    return low_word(truncated((TONEGATE_DIVIDER_CLOCK / count + 0.05) * 10));
}

TonegateCode encode_tonegate(Tonegate tonegate, Direction direction, const Target& target) {
    // Tested before the digital flag, so a digital tonegate of value 0 also becomes all zero.
    if (tonegate.value == 0) return {};
    if (tonegate.digital) {
        const auto octal = get_tonegate_octal(tonegate.value, target.code_polarity(direction));
        return {.byte = with_nibbles_swapped(octal), .digital = true};
    }
    const auto tone = encode_tonegate_tone(tonegate.value, direction);
    // Only four bits of the index fit beside the group: 179.9 Hz, index 16 and group 13, gives the
    // byte 0xD0 with index_bit_4 set.
    return {
        .byte = low_byte(BYTE_GROUP.holding(tone.tone_group) | BYTE_INDEX.holding(tone.tone_index)),
        .index_bit_4 = INDEX_BIT_4.of(tone.tone_index) != 0,
        .half_step = tone.tone_half_step};
}

std::optional<Tonegate> decode_tonegate(TonegateCode code, Direction direction,
                                        const Target& target) {
    if (code.digital) {
        const Tonegate digital{
            .value = find_tonegate_code_by_octal(with_nibbles_swapped(code.byte),
                                                 target.code_polarity(direction)),
            .digital = true};
        // The search gives 0 for a code that it lacks. With a byte other than 0 that would lose
        // what the radio holds, so the caller gets nothing instead of no tonegate.
        if (digital.value == 0 && code.byte != 0) return std::nullopt;
        return digital;
    }
    const TonegateToneCode tone{
        .tone_index = INDEX_BIT_4.holding(code.index_bit_4) | BYTE_INDEX.of(code.byte),
        .tone_group = BYTE_GROUP.of(code.byte),
        .tone_half_step = code.half_step};
    // The index alone decides that there is no tone; group and half step are not looked at.
    if (tone.tone_index == 0) return Tonegate{};
    return Tonegate{.value = decode_tonegate_tone(tone, direction)};
}

}  // namespace image
