// Each fills one block of an image whose directory is written already.
#pragma once

#include "image/layout.h"
#include "image/target.h"
#include "model/personality.h"

namespace writer {

using image::RadioImage;
using image::Target;
using model::Personality;

// mode_blocks.cpp
void build_name_area(RadioImage& image, const Personality& personality);
void build_mode_options(RadioImage& image, const Personality& personality);
void build_mode_signalling(RadioImage& image, const Personality& personality);
void build_mode_channel_counts(RadioImage& image, const Personality& personality);
void build_korvex_channel_bitmaps(RadioImage& image, const Personality& personality);

// channel_blocks.cpp
void build_channel_records(RadioImage& image, const Personality& personality, const Target& target);
void build_custom_rx_tone_table(RadioImage& image, const Personality& personality);
void build_channel_signalling_tones(RadioImage& image, const Personality& personality);
void build_tonegate_override_bitmap(RadioImage& image, const Personality& personality);

// unit_blocks.cpp
void build_tonegate_rx_codes(RadioImage& image, const Personality& personality,
                             const Target& target);
void build_tonegate_tx_codes(RadioImage& image, const Personality& personality,
                             const Target& target);
void build_tonegate_ids(RadioImage& image, const Personality& personality);
void build_option_block(RadioImage& image, const Personality& personality, const Target& target);
void build_key_lights_block(RadioImage& image, const Personality& personality);

// The setup block and the option block both carry it.
std::uint8_t radio_squelch_level(const Personality& personality);

}  // namespace writer
