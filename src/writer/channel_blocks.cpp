// The blocks with an entry for each channel.
#include "image/blocks.h"
#include "image/channel_record.h"
#include "writer/builders.h"

namespace writer {
namespace {

using image::bank_order;
using image::Block;
using image::block_size;
using image::BlockCursor;
using image::cct_code_for;
using image::cct_code_without_transmitter;
using image::CCT_OFF;
using image::ChannelSide;
using image::ChannelSignallingTones;
using image::classify_frequency;
using image::encode_signalling_tone;
using image::encode_synthesizer_words;
using image::encode_tonegate;
using image::pack_channel_side;
using image::RadioChannelRecord;
using image::RadioImage;
using image::select_step_class;
using image::step_class_code;
using image::Target;
using image::tone_word;
using image::TonegateCode;
using image::TonegateOverrideBitmap;
using model::channel_reads_ste_flag;
using model::channels_of;
using model::CUSTOM_OPTION_1;
using model::decode_channel_frequency;
using model::Direction;
using model::is_rx_tone_in_custom_table;
using model::modes_of;
using model::Personality;
using model::PoolChannel;
using model::radio_ste;
using model::SignallingType;
using model::StepClass;
using enum model::ChannelFlag;

// The order of the tests matters: a channel with a transmit code of 0 gets the target's code for a
// missing transmitter even when its cct_enabled flag is off. CCT_OFF is thus kept for channels
// that do transmit.
int cct_code(const Personality& personality, const PoolChannel& channel, const Target& target) {
    if (channel.tx_code == 0) return cct_code_without_transmitter(target);
    if (!channel.channel_flags[cct_enabled]) return CCT_OFF;
    return cct_code_for(personality.cct_minutes, target);
}

// Gathers both sides of a channel in plain form first and leaves the packing into the radio's bits
// to pack_channel_side.
RadioChannelRecord channel_record(const Personality& personality, const PoolChannel& channel,
                                  const Target& target) {
    const double rx_mhz = decode_channel_frequency(channel.rx_code, target.band_code);
    const double tx_mhz = decode_channel_frequency(channel.tx_code, target.band_code);
    // One step class is chosen from both frequencies together, and both sides' synthesizer words
    // are encoded with it. Choosing it for each side alone could give words that disagree with the
    // single step code, which is stored on the receive side.
    const StepClass step = select_step_class(tx_mhz, rx_mhz, target);

    const bool custom_rx_tones = personality.custom_options[CUSTOM_OPTION_1];
    // A receive tone that the custom table holds gets an empty code here, as
    // build_custom_rx_tone_table sends the tone itself as a word.
    auto rx_tonegate = is_rx_tone_in_custom_table(channel.rx(), custom_rx_tones)
                           ? TonegateCode{}
                           : encode_tonegate(channel.rx(), Direction::receive, target);
    // Set after the choice above, because the empty code would otherwise lose the digital mark.
    rx_tonegate.digital = channel.rx().digital;  // on this side also without a code
    const auto tx_tonegate = encode_tonegate(channel.tx(), Direction::transmit, target);
    const bool has_ste =
        radio_ste(channel_reads_ste_flag(channel.tx(), channel.rx(), custom_rx_tones),
                  channel.channel_flags[ste_enabled]);

    // Two fields have a different meaning on each side: step_or_cct holds the step here and the
    // CCT code on the transmit side, and the last flag means STE off here and a half step there.
    // The STE flag is inverted, so a channel with STE stores false.
    const ChannelSide rx{
        .words = encode_synthesizer_words(rx_mhz, Direction::receive, step, target),
        .range_class = classify_frequency(rx_mhz, target),
        .tonegate = rx_tonegate,
        .step_or_cct = step_class_code(step, target),
        .ste_off_or_half_step = !has_ste};
    const ChannelSide tx{
        .words = encode_synthesizer_words(tx_mhz, Direction::transmit, step, target),
        .range_class = classify_frequency(tx_mhz, target),
        .tonegate = tx_tonegate,
        .step_or_cct = cct_code(personality, channel, target),
        .ste_off_or_half_step = tx_tonegate.half_step};
    return {.rx = pack_channel_side(rx, target), .tx = pack_channel_side(tx, target)};
}

}  // namespace

// Within a mode the records follow bank_order, which is given the mode's channel count and yields
// indexes into its channels. The other channel blocks here keep the plain order, so a record's
// position can't be used as an index into them.
void build_channel_records(RadioImage& image, const Personality& personality,
                           const Target& target) {
    BlockCursor block{image, Block::channel_records};
    for (const auto& mode : modes_of(personality)) {
        const auto channels = channels_of(personality, mode);
        for (const auto k : bank_order(channels.size())) {
            block.put(channel_record(personality, channels[k], target));
        }
    }
}

// Puts a word for each channel, also for one whose tone is not taken from this table, so that a
// word's position still tells its channel.
void build_custom_rx_tone_table(RadioImage& image, const Personality& personality) {
    BlockCursor block{image, Block::custom_rx_tones};
    for (const auto& mode : modes_of(personality)) {
        for (const auto& channel : channels_of(personality, mode))
            block.put(tone_word(channel.rx()));
    }
}

void build_channel_signalling_tones(RadioImage& image, const Personality& personality) {
    BlockCursor block{image, Block::signalling_tones};
    for (const auto& mode : modes_of(personality)) {
        // Signalling is chosen for a mode as a whole, so this holds for all its channels.
        const bool sends_tones = mode.mode_selectors.signalling == SignallingType::z40z49;
        for (const auto& channel : channels_of(personality, mode)) {
            // A channel of any other mode still gets a blank entry. Leaving it out would shift the
            // entries of the channels after it.
            block.put(sends_tones ? ChannelSignallingTones{encode_signalling_tone(channel.tone1_hz),
                                                           encode_signalling_tone(channel.tone2_hz)}
                                  : ChannelSignallingTones{});
        }
    }
}

void build_tonegate_override_bitmap(RadioImage& image, const Personality& personality) {
    TonegateOverrideBitmap bitmap{};
    // The count runs on from mode to mode and is not restarted: with 3 channels in the first mode,
    // the first channel of the second mode is bit 3.
    for (std::size_t n = 0; const auto& mode : modes_of(personality)) {
        for (const auto& channel : channels_of(personality, mode)) {
            bitmap[n++] = channel.channel_flags[tonegate_override];
        }
    }
    BlockCursor block{image, Block::override_bitmap};
    // The bitmap has its full size in memory, but only the bytes that block_size allows are put.
    // write_directory uses the same size to place the next block, so the two must agree.
    const auto size = block_size(Block::override_bitmap, personality);
    for (const auto byte : std::span{bitmap.bytes}.first(size)) block.put(byte);
}

}  // namespace writer
