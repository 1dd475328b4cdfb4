/*
 * Turns a radio image into a personality, or into nothing as soon as a check fails. The option
 * block is decoded first, since its counts and band code shape the rest; the mode channel counts
 * follow, and the remaining blocks are read only after the whole chain has been found to lie
 * inside the image. The decoders fill one shared personality, so a later step can rely on what an
 * earlier one stored. A refusal drops that half-filled personality, and the caller gets no partial
 * result.
 */
#include "reader/conversion.h"

#include <algorithm>
#include <span>

#include "image/radio_text.h"
#include "model/defaults.h"
#include "model/soundness.h"
#include "reader/decoders.h"

namespace reader {
namespace {

using image::Block;
using image::BLOCK_CHAIN;
using image::block_offset;
using image::block_size;
using image::goes_back_as_read;
using image::RADIO_IMAGE_SIZE;
using image::RadioImage;
using image::Target;
using model::band_of;
using model::CUSTOM_OPTION_1;
using model::DEFAULT_SCAN_KEYPAD;
using model::DEFAULT_SYSTEM_KEYPAD;
using model::init_mode_record;
using model::MAX_MODES;
using model::MAX_TONEGATES;
using model::Personality;

// The decoders write only the entries in use, so the values set here are what the remaining modes,
// and the keypad that decode_key_lights_block leaves alone, hold in the result.
Personality blank_personality() {
    Personality personality{};
    for (auto& mode : personality.modes) init_mode_record(mode);
    personality.system_keypad = DEFAULT_SYSTEM_KEYPAD;
    personality.scan_keypad = DEFAULT_SCAN_KEYPAD;
    return personality;
}

bool is_read(Block block, const RadioImage& image, const Personality& personality) {
    switch (block) {
        // Has a meaning only once decode_option_block has run; before that the option still has
        // its blank value.
        case Block::custom_rx_tones: return personality.custom_options[CUSTOM_OPTION_1];
        case Block::signalling_tones:
        // An offset of zero marks the block as absent, so it is neither measured nor decoded.
        case Block::korvex_bitmaps: return block_offset(image, block) != 0;
        case Block::checksum: return false;
        case Block::setup_block:
        case Block::name_area:
        case Block::tonegate_rx_codes:
        case Block::tonegate_ids:
        case Block::mode_options:
        case Block::mode_signalling:
        case Block::option_block:
        case Block::mode_counts:
        case Block::channel_records:
        case Block::tonegate_tx_codes:
        case Block::override_bitmap:
        case Block::key_lights: break;
    }
    return true;
}

// Has to pass before the counts size a block or bound a walk over the modes and tonegates. It also
// ensures that the band has a reader text, which the caller later dereferences without asking
// again.
bool has_counts_within_limits(const Personality& personality) {
    return band_of(personality.band_code).reader_text.has_value() &&
           personality.tonegate_count <= MAX_TONEGATES && personality.mode_count <= MAX_MODES;
}

// Every byte of the names that are read, with the blanks that fill them up, goes back as it came.
bool has_names_as_sent(const RadioImage& image, const Personality& personality) {
    const auto holds_radio_text = [&](Block block) {
        // A subspan that runs past the image is undefined behaviour, so both name blocks must have
        // passed the fit check by now.
        const auto bytes =
            std::span{image}.subspan(block_offset(image, block), block_size(block, personality));
        return std::ranges::all_of(bytes, goes_back_as_read);
    };
    return holds_radio_text(Block::name_area) && holds_radio_text(Block::tonegate_ids);
}

}  // namespace

std::optional<Personality> convert_image_to_personality(const RadioImage& image) {
    auto personality = blank_personality();
    // Sees the personality by reference, so each call measures with the counts decoded so far. A
    // block may end exactly at the image's end, and one that is not read counts as fitting.
    const auto fits = [&](Block block) {
        return !is_read(block, image, personality) ||
               block_offset(image, block) + block_size(block, personality) <= RADIO_IMAGE_SIZE;
    };

    // These two blocks hold the counts that size all the others.
    if (!fits(Block::option_block)) return std::nullopt;
    const Target target = decode_option_block(image, personality);
    // The order of these tests matters: the limits come before any size is derived from the
    // counts, the mode counts are read only when their block fits, and the chain is measured once
    // the channel total is known.
    if (!has_counts_within_limits(personality) || !fits(Block::mode_counts) ||
        !decode_mode_channel_counts(image, personality) ||
        !std::ranges::all_of(BLOCK_CHAIN, fits)) {
        return std::nullopt;
    }
    personality.band_split_text = *band_of(personality.band_code).reader_text;

    if (!has_names_as_sent(image, personality)) return std::nullopt;
    decode_name_area(image, personality);
    if (is_read(Block::custom_rx_tones, image, personality)) {
        decode_custom_rx_tone_table(image, personality);
    }
    if (!decode_tonegate_rx_codes(image, personality, target)) return std::nullopt;
    decode_tonegate_ids(image, personality);
    decode_mode_options(image, personality);
    if (is_read(Block::signalling_tones, image, personality)) {
        decode_channel_signalling_tones(image, personality);
    }
    decode_mode_signalling(image, personality);
    if (is_read(Block::korvex_bitmaps, image, personality)) {
        decode_korvex_channel_bitmaps(image, personality);
    }
    if (!decode_channel_records(image, personality, target) ||
        !decode_tonegate_tx_codes(image, personality, target)) {
        return std::nullopt;
    }
    decode_tonegate_override_bitmap(image, personality);
    // The last test looks at the finished personality, so it has to follow every decoder.
    if (!decode_key_lights_block(image, personality) || !holds_values_as_shown(personality)) {
        return std::nullopt;
    }
    return personality;
}

}  // namespace reader
