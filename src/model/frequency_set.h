// A frequency set: up to 32 channels as the technician edits them, with frequencies in MHz and
// tonegates as texts. A frequency-set file is this record written whole.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "model/personality.h"
#include "text/verdict.h"

namespace model {

constexpr std::size_t FREQUENCY_SET_FILE_SIZE = 1744;
constexpr std::size_t FREQUENCY_SET_CHANNELS = MAX_CHANNELS_PER_MODE;
constexpr std::size_t WORKING_CHANNEL_SIZE = 54;
constexpr std::string_view FREQUENCY_SET_EXTENSION = "QFQ";

// A double at a place of the file that is not aligned for one.
class StoredDouble {
public:
    operator double() const { return std::bit_cast<double>(bytes_); }
    StoredDouble& operator=(double value) {
        bytes_ = std::bit_cast<decltype(bytes_)>(value);
        return *this;
    }

private:
    std::array<std::uint8_t, sizeof(double)> bytes_;
};

struct WorkingChannel {
    Name channel_name;
    StoredDouble tx_mhz;  // 0.0 is none
    StoredDouble rx_mhz;
    TonegateText tx_tonegate_text;
    TonegateText rx_tonegate_text;
    Flags<ChannelFlag> channel_flags;  // the texts, not the two digital bits, say what is digital
    Reserved<1> pad;
    std::uint16_t tone1_hz;
    std::uint16_t tone2_hz;
    Reserved<10> reserved;
};
static_assert(sizeof(WorkingChannel) == WORKING_CHANNEL_SIZE);

struct FrequencySetFile {
    BandCode band_code;
    BandSplitText band_split_text;
    std::array<WorkingChannel, FREQUENCY_SET_CHANNELS> working_channels;
};
static_assert(sizeof(FrequencySetFile) == FREQUENCY_SET_FILE_SIZE);

// Makes the set blank, in the personality's band.
void clear_working_frequency_set(FrequencySetFile& set, const Personality& personality);

// Up to the last channel that has a frequency.
std::size_t count_working_channels(const FrequencySetFile& set);

// As a new set and an insertion leave it.
bool is_blank_channel(const WorkingChannel& channel);

// The channels behind the index move. An insertion is refused while the 32nd is in use, as it
// would drop it.
[[nodiscard]] text::Verdict insert_channel(FrequencySetFile& set, std::size_t index);
void remove_channel(FrequencySetFile& set, std::size_t index);

text::Verdict validate_frequency_set(const FrequencySetFile& set);

// Whether the receive frequencies lie further apart than the radio covers well.
bool is_channel_spacing_too_wide(const FrequencySetFile& set);

}  // namespace model
