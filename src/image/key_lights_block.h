// The block of the keypad's key codes and of the siren and light outputs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "model/personality.h"

namespace image {

constexpr std::size_t KEY_LIGHTS_BLOCK_SIZE = 47;

struct SirenPair {
    std::uint8_t function_and_outputs_1_3;
    model::Flags<model::SirenFlag> outputs_4_9;  // with the cancel bit inverted
};

struct KeyLightsBlock {
    std::array<std::uint8_t, 2> key_block_header;
    std::array<std::uint8_t, 25> key_codes;
    std::array<SirenPair, model::SIREN_LIGHTS_ROWS> siren_pairs;
};
static_assert(sizeof(KeyLightsBlock) == KEY_LIGHTS_BLOCK_SIZE);

// For each button of the unit type's keypad, its place in key_codes.
std::span<const std::size_t> key_layout(const model::Personality& personality);

std::uint8_t encode_key_function(model::KeyFunction function);

// Nothing for a code that no radio has.
std::optional<model::KeyFunction> decode_key_function(std::uint8_t code);

// The personality's row for each pair: S/L 1 to S/L 8 come first, then Wail and Yelp.
constexpr std::array<std::size_t, model::SIREN_LIGHTS_ROWS> SIREN_PAIR_ROWS{2, 3, 4, 5, 6,
                                                                            7, 8, 9, 0, 1};

SirenPair encode_siren_pair(const model::SirenLightsRow& row);
model::SirenLightsRow decode_siren_pair(SirenPair pair);

}  // namespace image
