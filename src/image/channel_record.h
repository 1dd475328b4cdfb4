// The eight bytes from which the radio tunes a channel, and the order in which it wants them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "image/synthesizer.h"
#include "image/tonegate_code.h"

namespace image {

// One direction of a channel. Both have the same layout, but for the last two members.
struct ChannelSide {
    SynthesizerWords words;
    RangeClass range_class;
    TonegateCode tonegate;  // without its half step
    int step_or_cct;        // receive: the step class code; transmit: the CCT code
    bool ste_off_or_half_step;
};

struct PackedChannelSide {
    std::uint8_t control;
    std::uint8_t n_bits;
    std::uint8_t a_bits;
    std::uint8_t tonegate_code;
};

struct RadioChannelRecord {
    PackedChannelSide rx;
    PackedChannelSide tx;
};
static_assert(sizeof(RadioChannelRecord) == 8);

PackedChannelSide pack_channel_side(const ChannelSide& side, const Target& target);
ChannelSide unpack_channel_side(const PackedChannelSide& packed, const Target& target);

// The radio's number for a step, and the step that a number asks for. A code that names none of
// the synthesizer's steps leaves it on the one it takes unless told otherwise.
int step_class_code(model::StepClass step, const Target& target);
model::StepClass step_of_code(int code, const Target& target);

// The CCT code of a channel that never times out, of one that cannot transmit, and of one that
// times out after so many minutes; and the way back, for a code that some minutes give.
constexpr int CCT_OFF = 0;
int cct_code_without_transmitter(const Target& target);
int cct_code_for(int minutes, const Target& target);
std::optional<int> cct_minutes_of(int cct_code, const Target& target);

// The channels of a mode, counted from 0, in the order of their records.
std::vector<std::size_t> bank_order(std::size_t channel_count);

}  // namespace image
