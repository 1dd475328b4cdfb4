// The block of the unit's options, counts and timings.
#pragma once

#include <array>
#include <cstdint>

#include "image/signalling.h"
#include "model/personality.h"
#include "model/settings.h"

namespace image {

// 21 bytes up to and including option_spare, then 1 of marker, 3 of timings and 4 single bytes.
constexpr std::size_t OPTION_BLOCK_SIZE = 29;

// A name's place in the list, 0 to 7, is its index in radio_flags1, so a name put in the middle
// moves those after it to other bits. radio_alert_all and radio_alert_ramp have no pair in
// for_each_option_bit.
enum RadioFlag1 {
    radio_alert_all,
    radio_alert_ramp,
    radio_radio_download,
    radio_dual_control,
    radio_no_minimum_volume,
    radio_large_mode_present,
    radio_backlight_save,
    radio_backlight_disable,
};

enum RadioFlag2 {
    radio_keypad_select,
    radio_unit_type_system,
    radio_no_wrap_ramps,
    radio_delete_key_temp,
    radio_vrs_forced_scan,
    radio_off_hook_scan,
    radio_radio_held_bit,
    radio_display_test_mode,
};

// for_each_option_bit passes over bits 3, 4 and 5, so a visitor that fills radio_flags3 gives them
// no value.
enum RadioFlag3 {
    radio_custom_option_1,
    radio_horn_ring_positive,
    radio_ignition_required,
    radio_has_dtmf_timings,
    radio_always_set_4,
    radio_always_set_5,
    radio_squelch_fixed,
    radio_speaker_remember,
};

// The two names differ in byte and bit: has_long_length_unit is bit 7 of option_marker,
// uses_long_length_unit is bit 1 of siren_flags.
enum OptionMarker { has_long_length_unit = 7 };
enum RadioSirenFlag { radio_siren_auto_volume, uses_long_length_unit };

// The members stand in the order of the bytes in memory. The size check below catches a member
// that is added or widened, but not two of equal size that change places.
struct OptionBlock {
    model::BandCode radio_band_code;
    std::uint8_t radio_tonegate_count;
    std::uint8_t radio_mode_count;
    std::uint8_t display_timeout_x2;
    std::uint8_t beep_interval_x2;
    model::Flags<RadioFlag1> radio_flags1;
    model::Flags<RadioFlag2> radio_flags2;
    model::Flags<RadioFlag3> radio_flags3;
    model::RadioType radio_type_index;
    std::uint8_t tone1_length_units;
    std::uint8_t tone_delay_units;
    std::uint8_t tone2_length_units;
    SignallingToneCode emergency_tone1_code;
    SignallingToneCode emergency_tone2_code;
    std::array<model::FncFunction, 3> fnc_buttons;
    model::Reserved<2> option_spare;
    model::Flags<OptionMarker> option_marker;
    std::array<std::uint8_t, 3> dtmf_timings;
    std::uint8_t mic_deviation;
    std::uint8_t vrs_deviation;
    model::Flags<RadioSirenFlag> siren_flags;
    std::uint8_t radio_squelch_level;
};
static_assert(sizeof(OptionBlock) == OPTION_BLOCK_SIZE);

// A bit of the radio that is set when the personality's is clear.
constexpr bool INVERTED = true;

// Calls visit(radio's bit, personality's bit, inverted) for each option that is one bit on both
// sides. Either record may be const.
void for_each_option_bit(auto& block, auto& personality, auto visit) {
    // Both bits come by value, so a visitor can change a record only where the subscript gives an
    // object that refers to the bit, not a plain bool.
    const auto pair = [&](auto radio_bit, auto option_bit, bool inverted = false) {
        visit(radio_bit, option_bit, inverted);
    };
    auto& flags1 = personality.option_flags1;
    auto& flags2 = personality.option_flags2;
    auto& flags3 = personality.option_flags3;

    pair(block.radio_flags1[radio_radio_download], flags1[model::radio_download]);
    pair(block.radio_flags1[radio_dual_control], flags1[model::dual_control]);
    // minimum_volume set in the personality is radio_no_minimum_volume clear in the radio. The
    // visitor is only told so and has to turn the value over itself, in either direction.
    pair(block.radio_flags1[radio_no_minimum_volume], flags1[model::minimum_volume], INVERTED);
    pair(block.radio_flags1[radio_large_mode_present], flags1[model::large_mode_present]);
    pair(block.radio_flags1[radio_backlight_save], flags1[model::backlight_save]);
    pair(block.radio_flags1[radio_backlight_disable], flags1[model::backlight_disable]);

    pair(block.radio_flags2[radio_keypad_select], flags2[model::keypad_select]);
    pair(block.radio_flags2[radio_unit_type_system], flags2[model::unit_type_system]);
    pair(block.radio_flags2[radio_no_wrap_ramps], flags2[model::wrap_ramps], INVERTED);
    pair(block.radio_flags2[radio_delete_key_temp], flags2[model::delete_key_temp]);
    // Among the three flag bytes this option alone changes its number: the radio's second byte,
    // the personality's third.
    pair(block.radio_flags2[radio_vrs_forced_scan], flags3[model::vrs_forced_scan]);
    pair(block.radio_flags2[radio_off_hook_scan], flags2[model::off_hook_scan]);
    pair(block.radio_flags2[radio_radio_held_bit], flags2[model::radio_held_bit]);
    pair(block.radio_flags2[radio_display_test_mode], flags2[model::display_test_mode]);

    pair(block.radio_flags3[radio_custom_option_1],
         personality.custom_options[model::CUSTOM_OPTION_1]);
    pair(block.radio_flags3[radio_horn_ring_positive], flags3[model::horn_ring_positive]);
    pair(block.radio_flags3[radio_ignition_required], flags3[model::ignition_required]);
    pair(block.radio_flags3[radio_squelch_fixed], flags3[model::squelch_fixed]);
    pair(block.radio_flags3[radio_speaker_remember], flags3[model::speaker_remember]);

    pair(block.siren_flags[radio_siren_auto_volume],
         personality.siren_auto_volume[model::auto_volume_enabled]);
}

// Where an AlertTone has the bits of radio_alert_ramp and radio_alert_all.
constexpr model::BitField ALERT_RAMP{0};
// The reverse of RadioFlag1, where all is bit 0 and ramp is bit 1. Copied as a pair, the two would
// change places: an AlertTone with only bit 0 set is the ramp, which belongs in bit 1 of
// radio_flags1.
constexpr model::BitField ALERT_ALL{1};

}  // namespace image
