// The blocks with an entry for each channel.
#include "image/blocks.h"
#include "image/channel_record.h"
#include "model/number_ranges.h"
#include "reader/decoders.h"

namespace reader {
namespace {

using image::bank_order;
using image::BigEndianWord;
using image::Block;
using image::block_size;
using image::BlockCursor;
using image::cct_code_without_transmitter;
using image::cct_minutes_of;
using image::CCT_OFF;
using image::ChannelSignallingTones;
using image::decode_signalling_tone;
using image::decode_synthesizer_words;
using image::decode_tonegate;
using image::RadioChannelRecord;
using image::RadioImage;
using image::step_of_code;
using image::Target;
using image::TonegateOverrideBitmap;
using image::unpack_channel_side;
using model::CCT_MINUTES;
using model::channel_reads_ste_flag;
using model::channels_of;
using model::CUSTOM_OPTION_1;
using model::Direction;
using model::encode_channel_frequency;
using model::Flags;
using model::is_codable;
using model::is_rx_tone_in_custom_table;
using model::low_byte;
using model::modes_of;
using model::Personality;
using model::pool_of;
using model::PoolChannel;
using model::StepClass;
using enum model::ChannelFlag;

// False means that the record cannot be represented in the personality. The channel may by then be
// partly filled, so the caller has to give up the whole result. The custom option must already be
// decoded, as it decides how the receive tone and the STE bit are read.
bool decode_channel_record(const RadioChannelRecord& record, PoolChannel& channel,
                           Personality& personality, const Target& target) {
    const auto rx = unpack_channel_side(record.rx, target);
    auto tx = unpack_channel_side(record.tx, target);
    // The same bit means STE off on the receive side and a half step of the tone on the transmit
    // side. It has to be handed over before the transmit tonegate is decoded below.
    tx.tonegate.half_step = tx.ste_off_or_half_step;

    const auto rx_tonegate = decode_tonegate(rx.tonegate, Direction::receive, target);
    const auto tx_tonegate = decode_tonegate(tx.tonegate, Direction::transmit, target);
    if (!rx_tonegate || !tx_tonegate) return false;
    // A receive tone in the custom table comes from there.
    const bool custom_rx_tones = personality.custom_options[CUSTOM_OPTION_1];
    // For a tone in the custom table the channel is left alone here, and
    // decode_custom_rx_tone_table supplies the value.
    if (!is_rx_tone_in_custom_table(*rx_tonegate, custom_rx_tones)) channel.set_rx(*rx_tonegate);
    channel.set_tx(*tx_tonegate);
    // Where the radio reads the flag, the bit gives it back. Elsewhere the radio has STE on
    // whatever the bit says; the flag comes back as the bit stands, but clear beside two digital
    // codes.
    const bool flag_of_bit = !rx.ste_off_or_half_step;
    const bool both_digital = rx_tonegate->digital && tx_tonegate->digital;
    // With the bit clear, the flag comes back set where the radio reads it, and also elsewhere
    // unless both codes are digital. With the bit set, it comes back clear in either case.
    channel.channel_flags[ste_enabled] =
        channel_reads_ste_flag(*tx_tonegate, *rx_tonegate, custom_rx_tones)
            ? flag_of_bit
            : flag_of_bit && !both_digital;

    // The shared field holds the frequency step on the receive side and the CCT code on the
    // transmit side. The one step serves for both frequencies.
    const StepClass step = step_of_code(rx.step_or_cct, target);
    const double rx_mhz = decode_synthesizer_words(rx.words, Direction::receive, step, target);
    const double tx_mhz = decode_synthesizer_words(tx.words, Direction::transmit, step, target);
    // Checked before encoding, so that a frequency without a code in this band is refused instead
    // of being stored as another one.
    if (!is_codable(rx_mhz, target.band_code) || !is_codable(tx_mhz, target.band_code))
        return false;
    channel.rx_code = encode_channel_frequency(rx_mhz, target.band_code);
    channel.tx_code = encode_channel_frequency(tx_mhz, target.band_code);

    // The personality has one CCT time for all channels, which the radio must get back as it was.
    const int cct_code = tx.step_or_cct;
    // A channel that does not transmit, or whose code stands for off or for no transmitter, has no
    // say in the common time.
    if (tx_mhz > 0.0 && cct_code != CCT_OFF && cct_code != cct_code_without_transmitter(target)) {
        const auto minutes = cct_minutes_of(cct_code, target);
        if (!minutes || !CCT_MINUTES.contains(*minutes)) return false;
        // Zero means that no time has been found yet. The first channel with CCT sets it and later
        // ones must agree: 3 and 3 pass, 3 and then 5 are refused.
        if (personality.cct_minutes != 0 && personality.cct_minutes != *minutes) return false;
        channel.channel_flags[cct_enabled] = true;
        personality.cct_minutes = low_byte(*minutes);
    }
    return true;
}

}  // namespace

bool decode_channel_records(const RadioImage& image, Personality& personality,
                            const Target& target) {
    BlockCursor block{image, Block::channel_records};
    for (const auto& mode : modes_of(personality)) {
        const auto channels = channels_of(personality, mode);
        // Records are taken strictly one after another, while k says which channel of the mode
        // each belongs to. Exactly one must be taken per step, or all later ones would go to the
        // wrong channels.
        for (const auto k : bank_order(channels.size())) {
            const auto record = block.take<RadioChannelRecord>();
            if (!decode_channel_record(record, channels[k], personality, target)) return false;
        }
    }
    return true;
}

// Goes through the pool in its own order, not mode by mode as the channel records do, with one
// word for each channel.
void decode_custom_rx_tone_table(const RadioImage& image, Personality& personality) {
    BlockCursor block{image, Block::custom_rx_tones};
    for (auto& channel : pool_of(personality)) {
        channel.rx_tonegate = block.take<BigEndianWord>().value();
    }
}

void decode_channel_signalling_tones(const RadioImage& image, Personality& personality) {
    BlockCursor block{image, Block::signalling_tones};
    for (auto& channel : pool_of(personality)) {
        const auto tones = block.take<ChannelSignallingTones>();
        channel.tone1_hz = decode_signalling_tone(tones.tone1_signal_code);
        channel.tone2_hz = decode_signalling_tone(tones.tone2_signal_code);
    }
}

void decode_tonegate_override_bitmap(const RadioImage& image, Personality& personality) {
    BlockCursor block{image, Block::override_bitmap};
    TonegateOverrideBitmap bitmap{};
    const auto size = block_size(Block::override_bitmap, personality);
    // Only as many bytes are taken as the block has for this personality. The rest of the bitmap
    // stays zero from its initialization.
    for (auto& byte : std::span{bitmap.bytes}.first(size)) byte = block.take<Flags<std::size_t>>();
    for (std::size_t n = 0; auto& channel : pool_of(personality)) {
        // Bit n belongs to the n-th channel of the pool, counted from 0, so the flag is cleared as
        // well as set.
        channel.channel_flags[tonegate_override] = bitmap[n++];
    }
}

}  // namespace reader
