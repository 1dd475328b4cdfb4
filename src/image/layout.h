// The radio's 8 KB of memory, at its addresses 0xE000 to 0xFFFF: where the blocks lie.
//
// After a few fixed bytes comes a chain of blocks without gaps; a directory in the last 32 bytes
// holds the address of each.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

#include "model/personality.h"

namespace image {

constexpr std::size_t RADIO_IMAGE_SIZE = 8192;
constexpr std::size_t RADIO_IMAGE_BASE = 0xE000;
constexpr std::size_t SETUP_BLOCK_OFFSET = 0x20;
constexpr std::size_t IMAGE_DIRECTORY_OFFSET = 0x1FE0;

using RadioImage = std::array<std::uint8_t, RADIO_IMAGE_SIZE>;

// In the order of the directory's slots.
enum class Block {
    setup_block,
    name_area,
    custom_rx_tones,
    tonegate_rx_codes,
    tonegate_ids,
    mode_options,
    signalling_tones,
    mode_signalling,
    option_block,
    mode_counts,
    korvex_bitmaps,
    channel_records,
    checksum,
    tonegate_tx_codes,
    override_bitmap,
    key_lights,
};

// In the order in which they lie in memory.
constexpr std::array<Block, 15> BLOCK_CHAIN{
    Block::name_area,       Block::custom_rx_tones, Block::tonegate_rx_codes,
    Block::tonegate_ids,    Block::mode_options,    Block::signalling_tones,
    Block::mode_signalling, Block::option_block,    Block::mode_counts,
    Block::korvex_bitmaps,  Block::channel_records, Block::tonegate_tx_codes,
    Block::override_bitmap, Block::key_lights,      Block::checksum,
};

// The size of a block for the personality's counts, if the image has the block at all.
std::size_t block_size(Block block, const model::Personality& personality);

// Through the directory. An empty slot gives 0.
std::size_t block_offset(const RadioImage& image, Block block);
void set_block_offset(RadioImage& image, Block block, std::size_t offset);

// Both checksums of the image are the low byte of a plain sum.
std::uint8_t sum_bytes(std::span<const std::uint8_t> bytes);

template <class Record>
concept ImageRecord = std::is_trivial_v<Record> && alignof(Record) == 1;

// Walks a block record by record. Whoever makes one has checked that the block lies in the image.
template <class Image>
class BlockCursor {
public:
    BlockCursor(Image& image, Block block)
        : rest_{std::span{image}.subspan(block_offset(image, block))} {}

    template <ImageRecord Record>
    void put(const Record& record) {
        std::memcpy(advance(sizeof record), &record, sizeof record);
    }

    template <ImageRecord Record>
    Record take() {
        Record record;
        std::memcpy(&record, advance(sizeof record), sizeof record);
        return record;
    }

private:
    auto* advance(std::size_t size) { return std::exchange(rest_, rest_.subspan(size)).data(); }

    decltype(std::span{std::declval<Image&>()}.subspan(0)) rest_;
};

}  // namespace image
