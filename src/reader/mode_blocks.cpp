// The blocks with an entry for each mode.
#include "image/blocks.h"
#include "reader/decoders.h"
#include "text/strings.h"

namespace reader {
namespace {

using image::Block;
using image::BlockCursor;
using image::ChannelBitmap;
using image::decode_korvex_id;
using image::decode_send_on;
using image::KorvexIdWord;
using image::KorvexTiming;
using image::ModeOptionRecord;
using image::ModeSignallingRecord;
using image::RadioImage;
using image::RadioName;
using image::SignallingBit;
using model::ChannelFlag;
using model::channels_of;
using model::Flags;
using model::InitiationType;
using model::korvex_enabled;
using model::low_word;
using model::MAX_CHANNELS;
using model::MAX_CHANNELS_PER_MODE;
using model::modes_of;
using model::Personality;
using model::pool_of;
using model::PoolChannel;
using model::PriorityProgramming;
using model::revert_to_home;
using model::scan_hang_time;
using model::scan_member;
using model::SignallingType;
using enum image::ModeOptionBit;
using enum image::SignallingBit;
using enum model::ModeFlag;

// Bit k belongs to the mode's channel k, counted from zero within the mode and not within the
// pool. A mode with three channels takes bits 0 to 2 and ignores the others. Clear bits are
// written too, so no earlier flag survives.
void set_channel_flags(ChannelFlag flag, std::span<PoolChannel> channels,
                       const ChannelBitmap bitmap) {
    for (std::size_t k = 0; k < channels.size(); ++k) channels[k].channel_flags[flag] = bitmap[k];
}

// The selected bit wins when both are set; with neither, the result is user.
PriorityProgramming priority_programming(bool selected, bool fixed) {
    if (selected) return PriorityProgramming::selected_channel;
    return fixed ? PriorityProgramming::fixed : PriorityProgramming::user;
}

// Either PTT bit outranks the hookswitch bit, and no bit at all gives by_switch. The two PTT bits
// become one type here; decode_mode_signalling keeps them apart through the ptt_all flag.
InitiationType initiation_of(const Flags<SignallingBit> bits) {
    if (bits[initiated_by_ptt_all] || bits[initiated_by_ptt_hookswitch]) return InitiationType::ptt;
    return bits[initiated_by_hookswitch] ? InitiationType::hookswitch : InitiationType::by_switch;
}

// Korvex wins when both signalling bits are set.
SignallingType signalling_of(const Flags<SignallingBit> bits) {
    if (bits[sends_korvex]) return SignallingType::korvex;
    return bits[sends_z40z49] ? SignallingType::z40z49 : SignallingType::disabled;
}

}  // namespace

// Needs the mode count from decode_option_block. Counts of 3, 0 and 5 give first channels 1, 4 and
// 4 and a total of 8, so a mode without channels shares its first number with the mode after it.
bool decode_mode_channel_counts(const RadioImage& image, Personality& personality) {
    BlockCursor block{image, Block::mode_counts};
    std::size_t channels = 0;
    for (int number = 0; auto& mode : modes_of(personality)) {
        mode.set_name = text::format("SET_%02d", ++number);
        mode.first_channel = low_word(channels + 1);
        mode.channel_count = block.take<std::uint8_t>();
        // Refused at once, before later modes are laid out behind a run that is too long.
        if (mode.channel_count > MAX_CHANNELS_PER_MODE) return false;
        channels += mode.channel_count;
    }
    personality.pool_channel_count = low_word(channels);
    // The total is tested only after the walk. On false the personality already holds the runs and
    // must be dropped, as the caller does.
    return channels <= MAX_CHANNELS;
}

// One cursor runs through the block, mode names first and then the names of the channel pool. The
// pool count must therefore be known from decode_mode_channel_counts, or the channel names would
// not be read.
void decode_name_area(const RadioImage& image, Personality& personality) {
    BlockCursor block{image, Block::name_area};
    for (auto& mode : modes_of(personality)) mode.mode_name = block.take<RadioName>().text();
    for (auto& channel : pool_of(personality))
        channel.channel_name = block.take<RadioName>().text();
}

void decode_mode_options(const RadioImage& image, Personality& personality) {
    BlockCursor block{image, Block::mode_options};
    for (auto& mode : modes_of(personality)) {
        const auto record = block.take<ModeOptionRecord>();
        const auto bits = record.mode_option_bits;
        // The personality has one such option for the whole unit, while the image has a bit in
        // each mode. One set bit is enough, and a later mode without it does not clear the option:
        // 0, 1, 0 ends as on.
        if (bits[mode_scan_hang_time]) personality.option_flags2[scan_hang_time] = true;
        mode.mode_flags[with_tonegate] = bits[mode_with_tonegate];
        mode.mode_selectors.p1_programming =
            priority_programming(bits[p1_selected], bits[p1_fixed]);
        mode.mode_selectors.p2_programming =
            priority_programming(bits[p2_selected], bits[p2_fixed]);
        // Both channel numbers are taken whatever the priority programming is, even where it does
        // not call for a fixed channel.
        mode.p1_channel = record.p1_channel_number;
        mode.p2_channel = record.p2_channel_number;
        // The record's bits count from the mode's own first channel, so the runs have to be laid
        // out before this.
        set_channel_flags(scan_member, channels_of(personality, mode), record.scan_list_bits);
    }
}

void decode_mode_signalling(const RadioImage& image, Personality& personality) {
    BlockCursor block{image, Block::mode_signalling};
    for (auto& mode : modes_of(personality)) {
        const auto record = block.take<ModeSignallingRecord>();
        const auto bits = record.signalling_bits;
        // Gathered like the scan hang time: any mode with the bit turns on the one option of the
        // unit, and no mode turns it off.
        if (bits[mode_reverts_to_home]) personality.option_flags1[revert_to_home] = true;
        mode.home_channel = record.home_channel_number;
        mode.mode_selectors.initiation = initiation_of(bits);
        mode.mode_selectors.signalling = signalling_of(bits);
        mode.mode_flags[ptt_all] = bits[initiated_by_ptt_all];
        // Only a Korvex mode can tell the radio that it has no emergency signalling.
        mode.mode_flags[emergency_enabled] =
            !bits[sends_korvex] || record.emergency_id_word != KorvexIdWord{};
        // The unit ID word is decoded for Korvex modes only; the other modes keep the ID of the
        // blank personality.
        if (bits[sends_korvex]) mode.korvex_id = decode_korvex_id(record.unit_id_word);
    }
    // The timing lies behind the last mode record and applies to all modes, so it can be taken
    // only when the cursor has passed every record.
    const auto timing = block.take<KorvexTiming>();
    personality.korvex_repeat_count = timing.id_repeat_count;
    personality.korvex_delay_time = timing.id_delay_time;
    personality.korvex_attack_delay = timing.id_attack_delay;
}

// Called only when the block is present; otherwise the send-on setting and the channel flags stay
// as in the blank personality. The single send-on byte comes ahead of the bitmaps, one of which
// follows for each mode, even for a mode without channels.
void decode_korvex_channel_bitmaps(const RadioImage& image, Personality& personality) {
    BlockCursor block{image, Block::korvex_bitmaps};
    personality.korvex_send_on = decode_send_on(block.take<std::uint8_t>());
    for (const auto& mode : modes_of(personality)) {
        set_channel_flags(korvex_enabled, channels_of(personality, mode),
                          block.take<ChannelBitmap>());
    }
}

}  // namespace reader
