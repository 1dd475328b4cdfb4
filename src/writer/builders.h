// Each fills one block of an image whose directory is written already.
#pragma once

#include "image/layout.h"
#include "image/target.h"
#include "model/personality.h"

namespace writer {

// mode_blocks.cpp
void build_name_area(image::RadioImage& image, const model::Personality& personality);
// The mode blocks go through the modes in the order of modes_of, so the n-th entry in each belongs
// to the same mode.
void build_mode_options(image::RadioImage& image, const model::Personality& personality);
// Ends with one timing record for the whole unit, after the records of the modes.
void build_mode_signalling(image::RadioImage& image, const model::Personality& personality);
void build_mode_channel_counts(image::RadioImage& image, const model::Personality& personality);
// One send-on code comes first, then a bitmap for each mode.
void build_korvex_channel_bitmaps(image::RadioImage& image, const model::Personality& personality);

// channel_blocks.cpp
void build_channel_records(image::RadioImage& image, const model::Personality& personality,
                           const image::Target& target);
// To be called only when custom_options[CUSTOM_OPTION_1] is set, since the directory has no slot
// for the block otherwise.
void build_custom_rx_tone_table(image::RadioImage& image, const model::Personality& personality);
// Needs its slot too, which is there only when uses_signalling_tones holds.
void build_channel_signalling_tones(image::RadioImage& image,
                                    const model::Personality& personality);
void build_tonegate_override_bitmap(image::RadioImage& image,
                                    const model::Personality& personality);

// unit_blocks.cpp
void build_tonegate_rx_codes(image::RadioImage& image, const model::Personality& personality,
                             const image::Target& target);
// Covers just what tonegates_of yields, where the receive block has MAX_TONEGATES entries whatever
// the count.
void build_tonegate_tx_codes(image::RadioImage& image, const model::Personality& personality,
                             const image::Target& target);
void build_tonegate_ids(image::RadioImage& image, const model::Personality& personality);
// The band code is read from the personality and the radio type from the target, so the two must
// belong together.
void build_option_block(image::RadioImage& image, const model::Personality& personality,
                        const image::Target& target);
void build_key_lights_block(image::RadioImage& image, const model::Personality& personality);

// The setup block and the option block both carry it.
std::uint8_t radio_squelch_level(const model::Personality& personality);

}  // namespace writer
