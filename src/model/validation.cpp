/*
 * Judges a personality as a whole and stops at the first refusal, whose verdict carries the
 * message for the user. validate_personality counts the modes first, because its loop depends on
 * that count, then goes from the keypad to the emergency lengths and on to each mode. The runs of
 * the modes are followed without a bounds check, so the personality must already be sound.
 */
#include "model/validation.h"

#include <algorithm>
#include <tuple>

#include "model/counts.h"
#include "model/defaults.h"
#include "text/strings.h"

namespace model {
namespace {

using text::accept;
using text::refuse;
using text::Verdict;

const char* label_of(ChannelRole role) {
    if (role == ChannelRole::home) return "Home";
    return role == ChannelRole::p1 ? "P1" : "P2";
}

// Any signalling that is not disabled asks for the key, not Korvex alone.
bool needs_korvex_id_key(ModeSelectors selectors) {
    return selectors.initiation == InitiationType::by_switch &&
           selectors.signalling != SignallingType::disabled;
}

Verdict validate_mode(const Personality& personality, std::size_t index) {
    const ModeRecord& mode = personality.modes[index];
    const ModeSelectors selectors = mode.mode_selectors;
    // Modes are indexed from 0 but named to the user from 1, so index 0 is reported as mode 1.
    const auto invalid = [&](const char* reason) {
        return refuse(text::format("Mode # %zu  is invalid, %s", index + 1, reason));
    };
    const auto check = [&](ChannelRole role, std::uint8_t number) {
        return check_channel_reference(personality, index, role, number);
    };

    // With radio_download off, a mode without a set gets past this point, but any channel
    // reference other than 0 in it is still refused by check_channel_reference.
    if (mode.set_name.empty() && personality.option_flags1[radio_download]) {
        return invalid("it must contain a frequency set.");
    }
    if (auto verdict = check(ChannelRole::p1, mode.p1_channel); !verdict) return verdict;
    if (auto verdict = check(ChannelRole::p2, mode.p2_channel); !verdict) return verdict;
    if (selectors.p1_programming == PriorityProgramming::selected_channel &&
        selectors.p2_programming == PriorityProgramming::selected_channel) {
        return invalid("P1 & P2 cannot both be selected.");
    }
    if (auto verdict = check(ChannelRole::home, mode.home_channel); !verdict) return verdict;
    // has_mode_values_as_shown lets an id of 0 through as an empty field, so it has to be caught
    // here, where the signalling needs one.
    if (selectors.signalling == SignallingType::korvex && mode.korvex_id == 0) {
        return invalid("it must contain a valid Korvex Id.");
    }
    if (needs_korvex_id_key(selectors) &&
        std::ranges::count(keypad_of(personality), KORVEX_ID_KEY) == 0) {
        return invalid("keypad must contain a QV* key.");
    }
    return accept();
}

}  // namespace

Verdict check_channel_reference(const Personality& personality, std::size_t mode_index,
                                ChannelRole role, std::uint16_t number) {
    if (number == 0) return accept();
    const auto invalid = [&](const char* reason) {
        return refuse(text::format("Invalid %s channel in mode %zu, %s", label_of(role),
                                   mode_index + 1, reason));
    };
    const ModeRecord& mode = personality.modes[mode_index];
    if (mode.set_name.empty()) return invalid("Must enter a freq. set.");
    // This has to come before the lookup below. Numbers start at 1, so one equal to channel_count
    // is the last channel: in a mode of 5 channels, number 5 reads element 4.
    if (number > mode.channel_count) return invalid("Channel not in set.");

    const PoolChannel& channel = channels_of(personality, mode)[number - 1U];
    if (role == ChannelRole::home) {
        return channel.tx_code != 0 ? accept() : invalid("Must have a TX frequency.");
    }
    return channel.channel_flags[scan_member] ? accept() : invalid("Must have Scan On.");
}

std::optional<LengthRefusal> find_cut_emergency_length(const Personality& personality) {
    const auto lengths = emergency_lengths(personality);
    // The unit is worked out from all three lengths together. One length above
    // LONGEST_IN_SHORT_UNITS_MS puts the other two on the long unit as well, so changing one field
    // can get another refused.
    const int unit_ms = emergency_length_unit_ms(lengths);
    const std::tuple<EmergencyLength, const char*, std::uint16_t> named_lengths[] = {
        {EmergencyLength::tone1, "Tone 1 Length", lengths.tone1_ms},
        {EmergencyLength::tone2, "Tone 2 Length", lengths.tone2_ms},
        {EmergencyLength::delay, "Tone Delay", lengths.delay_ms}};
    for (const auto& [length, name, ms] : named_lengths) {
        if (ms % unit_ms == 0) continue;
        const auto why = unit_ms == LONG_LENGTH_UNIT_MS
                             ? text::format("Once one is over %d, all three go in %d Msecs steps.",
                                            LONGEST_IN_SHORT_UNITS_MS, LONG_LENGTH_UNIT_MS)
                             : "";
        return LengthRefusal{
            length,
            refuse(text::format("Invalid %s, Must be in %d Msecs increments.", name, unit_ms),
                   why)};
    }
    return std::nullopt;
}

Verdict validate_personality(Personality& personality, int bytes_free) {
    // The count must be fresh before it is tested and before it bounds the loop below.
    count_modes(personality);
    if (personality.mode_count == 0) {
        return refuse("Valid personalities must have at least one mode.");
    }
    if (auto verdict = check_keypad_duplicates(keypad_of(personality)); !verdict) return verdict;
    if (const auto cut = find_cut_emergency_length(personality)) return cut->verdict;
    for (std::size_t index = 0; index < personality.mode_count; ++index) {
        if (auto verdict = validate_mode(personality, index); !verdict) return verdict;
        // Lack of room is recorded, not refused: a bytes_free of -1 sets the flag and 0 clears it,
        // and the checks go on either way.
        personality.option_flags3[size_exceeded] = bytes_free < 0;
    }
    // A refusal returns before this point, so the large mode flag is updated only for a
    // personality that passes, whereas mode_count is updated in either case.
    update_large_mode_flag(personality);
    return accept();
}

}  // namespace model
