/*
 * Works out how many bytes each block takes for a personality, and reads or writes where it
 * starts. The starts stand in a directory inside the image, as big-endian addresses that include
 * the image's base. Sizes follow from the personality's counts, so they must be computed again
 * when a count changes.
 */
#include "image/layout.h"

#include <numeric>

#include "image/blocks.h"
#include "image/channel_record.h"
#include "image/key_lights_block.h"
#include "image/option_block.h"

namespace image {
namespace {

std::size_t slot_offset(Block block) {
    // The enum value of a block is its place in the directory, so reordering Block would change
    // the image format.
    return IMAGE_DIRECTORY_OFFSET + sizeof(BigEndianWord) * static_cast<std::size_t>(block);
}

}  // namespace

std::size_t block_size(Block block, const model::Personality& personality) {
    const std::size_t modes = personality.mode_count;
    const std::size_t channels = personality.pool_channel_count;
    const std::size_t tonegates = personality.tonegate_count;
    switch (block) {
        case Block::setup_block: return sizeof(SetupBlock);
        case Block::name_area: return sizeof(RadioName) * (modes + channels);
        case Block::custom_rx_tones: return sizeof(BigEndianWord) * channels;
        case Block::tonegate_rx_codes: return sizeof(TonegateRxCodeBlock);
        case Block::tonegate_ids: return sizeof(RadioTonegateId) * tonegates;
        case Block::mode_options: return sizeof(ModeOptionRecord) * modes;
        case Block::signalling_tones: return sizeof(ChannelSignallingTones) * channels;
        case Block::mode_signalling:
            return sizeof(ModeSignallingRecord) * modes + sizeof(KorvexTiming);
        case Block::option_block: return sizeof(OptionBlock);
        case Block::mode_counts: return modes;
        // The extra byte in front holds the send-on choice, see encode_send_on.
        case Block::korvex_bitmaps: return 1 + sizeof(ChannelBitmap) * modes;
        case Block::channel_records: return sizeof(RadioChannelRecord) * channels;
        case Block::checksum: return 1;
        case Block::tonegate_tx_codes: return sizeof(TonegateTxCodeRecord) * tonegates;
        // Rounds up to whole bytes: 17 channels take 3 bytes, and no channels take none.
        case Block::override_bitmap: return (channels + 7) / 8;
        case Block::key_lights: return sizeof(KeyLightsBlock);
    }
    return 0;
}

std::size_t block_offset(const RadioImage& image, Block block) {
    const auto slot = slot_offset(block);
    // The remainder removes the base, provided that is a multiple of the image size, and keeps the
    // start within the image whatever word is stored. It does not check where the block ends.
    return BigEndianWord{image[slot], image[slot + 1]}.value() % RADIO_IMAGE_SIZE;
}

void set_block_offset(RadioImage& image, Block block, std::size_t offset) {
    const auto address = BigEndianWord::of(model::low_word(RADIO_IMAGE_BASE + offset));
    std::memcpy(&image[slot_offset(block)], &address, sizeof address);
}

std::uint8_t sum_bytes(std::span<const std::uint8_t> bytes) {
    // Keeps the sum modulo 256: 0xFF and 0x02 give 0x01, and an empty span gives 0.
    return model::low_byte(std::accumulate(bytes.begin(), bytes.end(), 0));
}

}  // namespace image
