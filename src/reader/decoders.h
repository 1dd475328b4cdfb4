// Each takes one block, which is known to lie inside the image, into the personality.
#pragma once

#include "image/layout.h"
#include "image/target.h"
#include "model/personality.h"

namespace reader {

// unit_blocks.cpp
image::Target decode_option_block(const image::RadioImage& image, model::Personality& personality);

// The two are false for a digital code that the table lacks.
[[nodiscard]] bool decode_tonegate_rx_codes(const image::RadioImage& image,
                                            model::Personality& personality,
                                            const image::Target& target);
void decode_tonegate_ids(const image::RadioImage& image, model::Personality& personality);

// After the receive codes, on which an entry's STE depends.
[[nodiscard]] bool decode_tonegate_tx_codes(const image::RadioImage& image,
                                            model::Personality& personality,
                                            const image::Target& target);

// False for a key code that no radio has.
[[nodiscard]] bool decode_key_lights_block(const image::RadioImage& image,
                                           model::Personality& personality);

// mode_blocks.cpp

// Lays the runs out in the order of the modes, which is the order of the image's channel blocks.
// False when a mode, or the pool, cannot hold that many channels.
[[nodiscard]] bool decode_mode_channel_counts(const image::RadioImage& image,
                                              model::Personality& personality);
void decode_name_area(const image::RadioImage& image, model::Personality& personality);
void decode_mode_options(const image::RadioImage& image, model::Personality& personality);
void decode_mode_signalling(const image::RadioImage& image, model::Personality& personality);
void decode_korvex_channel_bitmaps(const image::RadioImage& image, model::Personality& personality);

// channel_blocks.cpp

// False for a frequency that the band has no code for, a digital code that the table lacks, and a
// CCT code that gives another time than the CCT field's, or than that of another channel.
[[nodiscard]] bool decode_channel_records(const image::RadioImage& image,
                                          model::Personality& personality,
                                          const image::Target& target);
void decode_custom_rx_tone_table(const image::RadioImage& image, model::Personality& personality);
void decode_channel_signalling_tones(const image::RadioImage& image,
                                     model::Personality& personality);
void decode_tonegate_override_bitmap(const image::RadioImage& image,
                                     model::Personality& personality);

}  // namespace reader
