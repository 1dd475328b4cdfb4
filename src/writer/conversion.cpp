/*
 * Lays the blocks out one after another in an image and then has them filled from the personality.
 * The directory inside the image joins the two steps: write_directory stores the offsets there,
 * and the builders find their places through it, so it must come first. The same test decides
 * whether an optional tone block gets a slot and whether its builder runs. The checksum comes
 * last, since it sums what the others have written.
 */
#include "writer/conversion.h"

#include "image/blocks.h"
#include "model/counts.h"
#include "model/defaults.h"
#include "writer/builders.h"

namespace writer {
namespace {

using image::Block;
using image::BLOCK_CHAIN;
using image::block_offset;
using image::block_size;
using image::BlockCursor;
using image::IMAGE_DIRECTORY_OFFSET;
using image::RADIO_IMAGE_SIZE;
using image::RadioImage;
using image::set_block_offset;
using image::SETUP_BLOCK_OFFSET;
using image::SetupBlock;
using image::sum_bytes;
using image::Target;
using model::compute_bytes_free;
using model::CUSTOM_OPTION_1;
using model::Personality;
using model::RadioType;
using model::uses_signalling_tones;

constexpr std::size_t NAME_AREA_START = 512;
// Exactly 500 bytes free already counts as little room.
constexpr int NAME_AREA_THRESHOLD = 500;

// A personality that leaves little room starts lower.
std::size_t name_area_start(const Personality& personality) {
    if (compute_bytes_free(personality) > NAME_AREA_THRESHOLD) return NAME_AREA_START;
    // Half a byte for each channel is rounded up: 3 modes and 21 channels give 50 + 18 + 11 = 79.
    return 50U + 6U * personality.mode_count + (personality.pool_channel_count + 1U) / 2;
}

// Any other block has its slot even when it is empty.
bool is_built(Block block, const Personality& personality) {
    switch (block) {
        case Block::custom_rx_tones: return personality.custom_options[CUSTOM_OPTION_1];
        case Block::signalling_tones: return uses_signalling_tones(personality);
        case Block::channel_records: return personality.pool_channel_count > 0;
        case Block::setup_block:
        case Block::name_area:
        case Block::tonegate_rx_codes:
        case Block::tonegate_ids:
        case Block::mode_options:
        case Block::mode_signalling:
        case Block::option_block:
        case Block::mode_counts:
        case Block::korvex_bitmaps:
        case Block::checksum:
        case Block::tonegate_tx_codes:
        case Block::override_bitmap:
        case Block::key_lights: break;
    }
    return true;
}

// False when the chain is too long.
bool write_directory(RadioImage& image, const Personality& personality) {
    // The setup block has a fixed place and takes no part in the running offset.
    set_block_offset(image, Block::setup_block, SETUP_BLOCK_OFFSET);
    std::size_t offset = name_area_start(personality);
    for (const Block block : BLOCK_CHAIN) {
        // A block that is skipped takes no room, and the next one moves up into its place.
        if (!is_built(block, personality)) continue;
        set_block_offset(image, block, offset);
        offset += block_size(block, personality);
    }
    // The offset is now one past the last block, so a chain that ends right where the directory
    // begins still fits. The entries are written by then even if it does not, and the caller must
    // drop the image.
    return offset <= IMAGE_DIRECTORY_OFFSET;
}

void build_setup_block(RadioImage& image, const Personality& personality) {
    image.front() = 0xFF;
    image[SETUP_BLOCK_OFFSET - 1] = 0x05;
    SetupBlock block{};
    block.setup_values = {1, 1, 5, 10, 10, radio_squelch_level(personality), 5};
    // Has to follow the line above, whose values it sums, the squelch level among them.
    block.setup_checksum = sum_bytes(block.setup_values);
    BlockCursor{image, Block::setup_block}.put(block);
}

// Over everything from the names on, the directory included, but for the very last byte.
void store_image_checksum(RadioImage& image) {
    const auto summed =
        std::span{image}.first(RADIO_IMAGE_SIZE - 1).subspan(block_offset(image, Block::name_area));
    BlockCursor{image, Block::checksum}.put(sum_bytes(summed));
}

}  // namespace

// The personality is a copy, so the defaults filled in here don't reach the caller's own.
std::optional<RadioImage> convert_personality_to_image(Personality personality, RadioType type) {
    // Comes before the directory and the builders, so that sizes and contents are both worked out
    // from the same filled-in values.
    fill_in_defaults(personality);
    const Target target{type, personality.band_code};
    RadioImage image{};
    if (!write_directory(image, personality)) return std::nullopt;

    build_setup_block(image, personality);
    build_name_area(image, personality);
    if (is_built(Block::custom_rx_tones, personality)) {
        build_custom_rx_tone_table(image, personality);
    }
    build_tonegate_rx_codes(image, personality, target);
    build_tonegate_ids(image, personality);
    build_mode_options(image, personality);
    if (is_built(Block::signalling_tones, personality)) {
        build_channel_signalling_tones(image, personality);
    }
    build_mode_signalling(image, personality);
    build_option_block(image, personality, target);
    build_mode_channel_counts(image, personality);
    build_korvex_channel_bitmaps(image, personality);
    build_channel_records(image, personality, target);
    build_tonegate_tx_codes(image, personality, target);
    build_tonegate_override_bitmap(image, personality);
    build_key_lights_block(image, personality);
    // Any byte written into the summed range after this would make the stored sum wrong.
    store_image_checksum(image);
    return image;
}

}  // namespace writer
