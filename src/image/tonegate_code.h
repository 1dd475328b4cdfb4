// Tonegates as the radio holds them: a divider setting for a tone, a byte for a digital code.
#pragma once

#include <cstdint>
#include <optional>

#include "image/target.h"
#include "model/tonegate.h"

namespace image {

// The divider counts 80 for each step of the index down from 23, 5 for each step of the group, and
// 2.5 for the half step, which only the transmitter has.
struct TonegateToneCode {
    int tone_index = 0;  // five bits; 0 is no tone
    int tone_group = 0;  // four bits
    bool tone_half_step = false;

    bool operator==(const TonegateToneCode&) const = default;
};

// Tones are in 0.1 Hz.
TonegateToneCode encode_tonegate_tone(std::uint16_t tone, model::Direction direction);
std::uint16_t decode_tonegate_tone(TonegateToneCode code, model::Direction direction);

// One byte and three bits, which each block keeps in places of its own.
struct TonegateCode {
    std::uint8_t byte = 0;
    bool digital = false;
    bool index_bit_4 = false;
    bool half_step = false;
};

// No tonegate is all zero. A digital code that the table lacks is none on the way there, and
// nothing on the way back, where it would be lost.
TonegateCode encode_tonegate(model::Tonegate tonegate, model::Direction direction,
                             const Target& target);
std::optional<model::Tonegate> decode_tonegate(TonegateCode code, model::Direction direction,
                                               const Target& target);

}  // namespace image
