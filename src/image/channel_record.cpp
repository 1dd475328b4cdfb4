/*
 * Packs one direction of a channel into its four bytes and unpacks it again. Both ways use the
 * same bit fields and the same table of word pieces, so a change of layout is made once and holds
 * for both. The target's band class decides how the low bits of the control byte are shared out.
 * The remaining functions give the codes for the step and CCT field and the order in which a
 * mode's records are stored.
 */
#include "image/channel_record.h"

#include <algorithm>

namespace image {
namespace {

using model::BandClass;
using model::BitField;
using model::RadioType;
using model::StepClass;

constexpr BitField CONTROL_DIGITAL{7};
constexpr BitField CONTROL_RANGE_CLASS{5, 2};
constexpr BitField CONTROL_INDEX_BIT_4{4};
constexpr BitField A_BITS_STE_OFF_OR_HALF_STEP{2};

// At 800 MHz the third bit goes to the longer synth_a.
BitField control_step_or_cct(const Target& target) {
    // The mask of this field, 3 at 800 MHz and 7 elsewhere, also serves as the code for a missing
    // frequency or transmitter.
    return {0, target.band_class() == BandClass::mhz_800 ? 2 : 3};
}

// Where a piece of a synthesizer word lies in the record.
struct WordPiece {
    int SynthesizerWords::*word;
    BitField in_word;
    std::uint8_t PackedChannelSide::*byte;
    BitField in_byte;
};

// For example, a synth_n of 0x2A5 sets bit 3 of control, makes n_bits 0x25 and sets bit 3 of
// a_bits.
constexpr WordPiece WORD_PIECES[] = {
    {&SynthesizerWords::synth_n, {9, 1}, &PackedChannelSide::control, {3, 1}},
    {&SynthesizerWords::synth_n, {5, 4}, &PackedChannelSide::n_bits, {0, 4}},
    {&SynthesizerWords::synth_n, {1, 4}, &PackedChannelSide::n_bits, {4, 4}},
    {&SynthesizerWords::synth_n, {0, 1}, &PackedChannelSide::a_bits, {3, 1}},
    {&SynthesizerWords::synth_a, {0, 4}, &PackedChannelSide::a_bits, {4, 4}},
    {&SynthesizerWords::synth_a, {4, 2}, &PackedChannelSide::a_bits, {0, 2}},
    {&SynthesizerWords::synth_a, {6, 1}, &PackedChannelSide::control, {2, 1}},  // 800 MHz only
};

std::span<const WordPiece> word_pieces(const Target& target) {
    const std::span<const WordPiece> all{WORD_PIECES};
    // Drops the 800 MHz piece by its position, so it must stay last in the table. On other bands
    // its place, bit 2 of control, belongs to the step or CCT code.
    return target.band_class() == BandClass::mhz_800 ? all : all.first(all.size() - 1);
}

constexpr std::size_t BANK_SIZE = 16;

}  // namespace

PackedChannelSide pack_channel_side(const ChannelSide& side, const Target& target) {
    PackedChannelSide packed{};
    for (const auto& piece : word_pieces(target)) {
        piece.in_byte.put(packed.*piece.byte, piece.in_word.of(side.words.*piece.word));
    }
    CONTROL_DIGITAL.put(packed.control, side.tonegate.digital);
    CONTROL_RANGE_CLASS.put(packed.control, static_cast<int>(side.range_class));
    CONTROL_INDEX_BIT_4.put(packed.control, side.tonegate.index_bit_4);
    control_step_or_cct(target).put(packed.control, side.step_or_cct);
    // Bit 2 is the one bit of a_bits that no synthesizer piece uses.
    A_BITS_STE_OFF_OR_HALF_STEP.put(packed.a_bits, side.ste_off_or_half_step);
    packed.tonegate_code = side.tonegate.byte;
    return packed;
}

ChannelSide unpack_channel_side(const PackedChannelSide& packed, const Target& target) {
    SynthesizerWords words{};
    for (const auto& piece : word_pieces(target)) {
        // Each piece adds its own bits to a word that starts at zero; a plain assignment would
        // lose the pieces before it.
        words.*piece.word |= piece.in_word.holding(piece.in_byte.of(packed.*piece.byte));
    }
    return {.words = words,
            .range_class = static_cast<RangeClass>(CONTROL_RANGE_CLASS.of(packed.control)),
            .tonegate = {.byte = packed.tonegate_code,
                         .digital = CONTROL_DIGITAL.of(packed.control) != 0,
                         .index_bit_4 = CONTROL_INDEX_BIT_4.of(packed.control) != 0},
            .step_or_cct = control_step_or_cct(target).of(packed.control),
            .ste_off_or_half_step = A_BITS_STE_OFF_OR_HALF_STEP.of(packed.a_bits) != 0};
}

// A MIRAL VK numbers its UHF step apart. A channel with neither frequency sets all the field's
// bits, as one without a transmitter does for its CCT code.
int step_class_code(StepClass step, const Target& target) {
    const bool is_miral_vk_uhf =
        target.radio_type == RadioType::miral_vk && target.band_class() == BandClass::uhf;
    switch (step) {
        case StepClass::khz_5: return 2;
        case StepClass::khz_6_25: return 3;
        case StepClass::khz_12_5: return is_miral_vk_uhf ? 0 : 1;
        case StepClass::khz_5_or_6_25:
        case StepClass::none: break;
    }
    return control_step_or_cct(target).mask();
}

StepClass step_of_code(int code, const Target& target) {
    const auto steps = synthesizer_steps(target);
    // Searches by way of step_class_code, so the two directions cannot drift apart. The fallback
    // takes the last step, so the target's list must not be empty.
    const auto named = std::ranges::find_if(
        steps, [&](StepClass step) { return step_class_code(step, target) == code; });
    return named != steps.end() ? *named : steps.back();
}

int cct_code_without_transmitter(const Target& target) {
    return control_step_or_cct(target).mask();
}

int cct_code_for(int minutes, const Target& target) {
    const int codes_per_minute = target.band_class() == BandClass::mhz_800 ? 1 : 2;
    // Three minutes give code 3 at 800 MHz and code 6 on the other bands.
    return minutes * codes_per_minute;
}

std::optional<int> cct_minutes_of(int cct_code, const Target& target) {
    const int minutes = cct_code / cct_code_for(1, target);
    // The division rounds down, so multiplying back finds codes between two minutes: where a
    // minute counts 2, code 5 gives 2 minutes, then 4, and is refused.
    if (cct_code_for(minutes, target) != cct_code) return std::nullopt;
    return minutes;
}

// A bank holds 16 channels: the first 15 backwards, then the 16th.
std::vector<std::size_t> bank_order(std::size_t channel_count) {
    std::vector<std::size_t> order;
    for (std::size_t first = 0; first < channel_count; first += BANK_SIZE) {
        const std::size_t last = first + BANK_SIZE - 1;
        // With 20 channels the order is 14 down to 0, 15, then 19 down to 16. The counter stays
        // one above the index, because an unsigned index could not go below 0 to end the loop.
        for (auto k = std::min(last, channel_count); k > first; --k) order.push_back(k - 1);
        if (last < channel_count) order.push_back(last);
    }
    return order;
}

}  // namespace image
