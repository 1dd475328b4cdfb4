// The blocks with an entry for each mode.
#include "image/blocks.h"
#include "text/strings.h"
#include "writer/builders.h"

namespace writer {
namespace {

using image::Block;
using image::BlockCursor;
using image::ChannelBitmap;
using image::encode_korvex_id;
using image::encode_send_on;
using image::KorvexIdKind;
using image::KorvexTiming;
using image::ModeOptionRecord;
using image::ModeSignallingRecord;
using image::RadioImage;
using image::RadioName;
using model::ChannelFlag;
using model::channels_of;
using model::InitiationType;
using model::korvex_enabled;
using model::ModeRecord;
using model::modes_of;
using model::ModeSelectors;
using model::Name;
using model::Personality;
using model::PoolChannel;
using model::PriorityProgramming;
using model::revert_to_home;
using model::scan_hang_time;
using model::scan_member;
using model::SignallingType;
using enum image::ModeOptionBit;
using enum image::SignallingBit;
using enum model::ModeFlag;

// An unnamed entry gets a made-up name with a number of at least two digits, such as "MODE 03"; a
// name that is there goes out without its number.
RadioName radio_name(const Name& name, const char* stand_in, int number) {
    return RadioName::of(name.empty() ? text::format("%s %02d", stand_in, number) : name.str());
}

// Bit k stands for the k-th channel of the given mode, counted from 0, and the bits beyond the
// last channel stay clear. The span must not hold more channels than the bitmap has bits.
ChannelBitmap channels_with(ChannelFlag flag, std::span<const PoolChannel> channels) {
    ChannelBitmap bitmap{};
    for (std::size_t k = 0; k < channels.size(); ++k) bitmap[k] = channels[k].channel_flags[flag];
    return bitmap;
}

// Each priority is spread over two bits, fixed and selected, of which at most one is set. Any
// other setting leaves both clear.
ModeOptionRecord mode_option_record(const Personality& personality, const ModeRecord& mode) {
    const PriorityProgramming p1 = mode.mode_selectors.p1_programming;
    const PriorityProgramming p2 = mode.mode_selectors.p2_programming;
    ModeOptionRecord record{};
    auto& bits = record.mode_option_bits;
    bits[p1_fixed] = p1 == PriorityProgramming::fixed;
    bits[p1_selected] = p1 == PriorityProgramming::selected_channel;
    bits[p2_fixed] = p2 == PriorityProgramming::fixed;
    bits[p2_selected] = p2 == PriorityProgramming::selected_channel;
    bits[mode_with_tonegate] = mode.mode_flags[with_tonegate];
    // An option of the whole personality, repeated in the record of each mode.
    bits[mode_scan_hang_time] = personality.option_flags2[scan_hang_time];
    record.scan_list_bits = channels_with(scan_member, channels_of(personality, mode));
    // A priority that follows the selected channel has no number of its own, so the field keeps
    // its initial value. In every other case the mode's number is copied, also when the priority
    // is not fixed.
    if (!bits[p1_selected]) record.p1_channel_number = mode.p1_channel;
    if (!bits[p2_selected]) record.p2_channel_number = mode.p2_channel;
    return record;
}

// At most one of the four initiation bits is set. PTT alone is split in two by the mode's ptt_all
// flag: with the flag it sets initiated_by_ptt_all, without it initiated_by_ptt_hookswitch.
ModeSignallingRecord mode_signalling_record(const Personality& personality,
                                            const ModeRecord& mode) {
    const ModeSelectors selectors = mode.mode_selectors;
    const bool by_ptt = selectors.initiation == InitiationType::ptt;
    ModeSignallingRecord record{};
    auto& bits = record.signalling_bits;
    bits[initiated_by_switch] = selectors.initiation == InitiationType::by_switch;
    bits[initiated_by_hookswitch] = selectors.initiation == InitiationType::hookswitch;
    bits[initiated_by_ptt_hookswitch] = by_ptt && !mode.mode_flags[ptt_all];
    bits[initiated_by_ptt_all] = by_ptt && mode.mode_flags[ptt_all];
    bits[sends_z40z49] = selectors.signalling == SignallingType::z40z49;
    bits[sends_korvex] = selectors.signalling == SignallingType::korvex;
    bits[mode_reverts_to_home] = personality.option_flags1[revert_to_home];
    record.home_channel_number = mode.home_channel;
    // A mode without korvex signalling keeps blank id words, even if it has an id or its emergency
    // flag is set. Both words are made from the same id and differ by the kind that is passed.
    if (bits[sends_korvex]) {
        record.unit_id_word = encode_korvex_id(mode.korvex_id, KorvexIdKind::unit);
        if (mode.mode_flags[emergency_enabled]) {
            record.emergency_id_word = encode_korvex_id(mode.korvex_id, KorvexIdKind::emergency);
        }
    }
    return record;
}

}  // namespace

// The names of all the modes come first, and then those of the channels, mode after mode. The two
// loops can't be merged without changing that order.
void build_name_area(RadioImage& image, const Personality& personality) {
    BlockCursor block{image, Block::name_area};
    // Named modes are counted too, so an unnamed mode after a named first one becomes "MODE 02".
    for (int number = 0; const auto& mode : modes_of(personality)) {
        block.put(radio_name(mode.mode_name, "MODE", ++number));
    }
    for (const auto& mode : modes_of(personality)) {
        // The number starts again in each mode, so "CHAN 01" can occur once for each of them.
        for (int number = 0; const auto& channel : channels_of(personality, mode)) {
            block.put(radio_name(channel.channel_name, "CHAN", ++number));
        }
    }
}

void build_mode_options(RadioImage& image, const Personality& personality) {
    BlockCursor block{image, Block::mode_options};
    for (const auto& mode : modes_of(personality)) block.put(mode_option_record(personality, mode));
}

void build_mode_signalling(RadioImage& image, const Personality& personality) {
    BlockCursor block{image, Block::mode_signalling};
    for (const auto& mode : modes_of(personality)) {
        block.put(mode_signalling_record(personality, mode));
    }
    // Put once, after the loop: its place in the block depends on the number of modes before it.
    block.put(KorvexTiming{.id_repeat_count = personality.korvex_repeat_count,
                           .id_delay_time = personality.korvex_delay_time,
                           .id_attack_delay = personality.korvex_attack_delay});
}

void build_mode_channel_counts(RadioImage& image, const Personality& personality) {
    BlockCursor block{image, Block::mode_counts};
    for (const auto& mode : modes_of(personality)) block.put(mode.channel_count);
}

// The send-on code belongs to the whole personality and has to be put before the loop, as the
// bitmaps follow it.
void build_korvex_channel_bitmaps(RadioImage& image, const Personality& personality) {
    BlockCursor block{image, Block::korvex_bitmaps};
    block.put(encode_send_on(personality.korvex_send_on));
    for (const auto& mode : modes_of(personality)) {
        // One bitmap of the same form as the scan list, so a mode with few channels takes as much
        // room as a full one.
        block.put(channels_with(korvex_enabled, channels_of(personality, mode)));
    }
}

}  // namespace writer
