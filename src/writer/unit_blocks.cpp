// The blocks of the unit as a whole: tonegate table, options, keys and lights.
#include "image/blocks.h"
#include "image/key_lights_block.h"
#include "image/option_block.h"
#include "image/tonegate_code.h"
#include "model/defaults.h"
#include "writer/builders.h"

namespace writer {
namespace {

using image::ALERT_ALL;
using image::ALERT_RAMP;
using image::Block;
using image::BlockCursor;
using image::encode_key_function;
using image::encode_signalling_tone;
using image::encode_siren_pair;
using image::encode_tonegate;
using image::for_each_option_bit;
using image::has_long_length_unit;
using image::key_layout;
using image::KeyLightsBlock;
using image::OptionBlock;
using image::radio_alert_all;
using image::radio_alert_ramp;
using image::radio_keypad_select;
using image::RadioFlag3;
using image::RadioImage;
using image::RadioTonegateId;
using image::rx_code_digital;
using image::rx_index_bit_4;
using image::SIREN_PAIR_ROWS;
using image::Target;
using image::tone_word;
using image::TonegateRxCodeBlock;
using image::TonegateTxCodeRecord;
using image::uses_long_length_unit;
using model::Bit;
using model::DEFAULT_SQUELCH_LEVEL;
using model::Direction;
using model::emergency_length_unit_ms;
using model::emergency_lengths;
using model::Flags;
using model::keypad_of;
using model::LONG_LENGTH_UNIT_MS;
using model::low_byte;
using model::MAX_TONEGATES;
using model::Personality;
using model::squelch_fixed;
using model::Tonegate;
using model::tonegates_of;
using model::unit_type_system;
using enum image::RadioFlag3;
using enum image::TxCodeFlag;

// The steps build on one another: a whole flag byte is assigned first, then single bits are set
// from the options, and last come the bits that need more than one option or a split value.
void put_option_bits(OptionBlock& block, const Personality& personality) {
    // Assigns the whole set, so it must stay ahead of the loop, or it would wipe out bits of
    // radio_flags3 set there.
    block.radio_flags3 =
        Flags<RadioFlag3>::with(radio_has_dtmf_timings, radio_always_set_4, radio_always_set_5);
    for_each_option_bit(block, personality, [](Bit radio_bit, bool option, bool inverted) {
        // An inverted bit is stored the other way round: an option that is on gives false, and one
        // that is off gives true.
        radio_bit = option != inverted;
    });
    // Without unit_type_system the keypad bit is cleared, whatever the loop has put there. Ahead
    // of the loop this could be overwritten.
    if (!personality.option_flags2[unit_type_system])
        block.radio_flags2[radio_keypad_select] = false;

    // One setting becomes two bits: each is set when its own part of the setting's number is not
    // zero.
    const auto alert_tone = static_cast<int>(personality.alert_tone);
    block.radio_flags1[radio_alert_ramp] = ALERT_RAMP.of(alert_tone) != 0;
    block.radio_flags1[radio_alert_all] = ALERT_ALL.of(alert_tone) != 0;
}

// The two tones and the delay between them share one unit, picked from all three lengths together.
// The block holds counts of that unit and a flag for which unit it is, so the counts mean nothing
// without the flag.
void put_emergency_tones(OptionBlock& block, const Personality& personality) {
    const auto lengths = emergency_lengths(personality);
    const int unit_ms = emergency_length_unit_ms(lengths);
    // Set whichever unit is used; the flag on the next line tells whether this block uses the long
    // one.
    block.option_marker[has_long_length_unit] = true;
    block.siren_flags[uses_long_length_unit] = unit_ms == LONG_LENGTH_UNIT_MS;
    block.tone1_length_units = low_byte(lengths.tone1_ms / unit_ms);
    block.tone_delay_units = low_byte(lengths.delay_ms / unit_ms);
    block.tone2_length_units = low_byte(lengths.tone2_ms / unit_ms);
    block.emergency_tone1_code = encode_signalling_tone(personality.emergency_tone1_hz);
    block.emergency_tone2_code = encode_signalling_tone(personality.emergency_tone2_hz);
}

}  // namespace

// The personality's own level counts only when its squelch is fixed. Otherwise the default is sent
// and the stored level is ignored.
std::uint8_t radio_squelch_level(const Personality& personality) {
    return personality.option_flags3[squelch_fixed] ? personality.squelch_level
                                                    : DEFAULT_SQUELCH_LEVEL;
}

// Fills all MAX_TONEGATES entries, also those beyond the personality's count, because the block is
// put as one piece of fixed size. The codes and the tone words are parallel arrays: index i is the
// same tonegate in both.
void build_tonegate_rx_codes(RadioImage& image, const Personality& personality,
                             const Target& target) {
    TonegateRxCodeBlock block{};
    for (std::size_t i = 0; i < MAX_TONEGATES; ++i) {
        const Tonegate rx = personality.tonegate_table[i].rx();
        const auto code = encode_tonegate(rx, Direction::receive, target);
        auto& record = block.rx_tone_codes[i];
        record.rx_tone_code = code.byte;
        // The code does not fit in its byte alone: its index bit 4 is kept among the flags, next
        // to the digital mark.
        record.rx_code_flags[rx_index_bit_4] = code.index_bit_4;
        record.rx_code_flags[rx_code_digital] = code.digital;
        block.rx_tone_words[i] = tone_word(rx);
    }
    BlockCursor{image, Block::tonegate_rx_codes}.put(block);
}

// Puts record by record, so the block's length follows the number of tonegates. Unlike the receive
// side, the flags also carry the half step.
void build_tonegate_tx_codes(RadioImage& image, const Personality& personality,
                             const Target& target) {
    BlockCursor block{image, Block::tonegate_tx_codes};
    for (const auto& entry : tonegates_of(personality)) {
        const auto code = encode_tonegate(entry.tx(), Direction::transmit, target);
        TonegateTxCodeRecord record{.tx_tone_code = code.byte, .tx_code_flags = {}};
        auto& flags = record.tx_code_flags;
        // Stored as its opposite: an entry that sends STE has this flag clear.
        flags[entry_ste_off] = !entry.sends_ste();
        flags[tx_index_bit_4] = code.index_bit_4;
        flags[tx_half_step] = code.half_step;
        flags[tx_code_digital] = code.digital;
        block.put(record);
    }
}

// Goes through the table in the same order as the transmit codes, so the n-th id and the n-th
// transmit record belong to the same tonegate.
void build_tonegate_ids(RadioImage& image, const Personality& personality) {
    BlockCursor block{image, Block::tonegate_ids};
    for (const auto& entry : tonegates_of(personality)) {
        block.put(RadioTonegateId::of(entry.tonegate_id.view()));
    }
}

// Builds the block in memory and puts it once, at the end, after both helpers have filled in their
// parts.
void build_option_block(RadioImage& image, const Personality& personality, const Target& target) {
    OptionBlock block{};
    block.radio_band_code = personality.band_code;
    block.radio_type_index = target.radio_type;
    block.radio_tonegate_count = personality.tonegate_count;
    block.radio_mode_count = personality.mode_count;
    // This field and the next hold twice the setting: 15 goes out as 30.
    block.display_timeout_x2 = low_byte(2 * personality.display_timeout);
    block.beep_interval_x2 = low_byte(2 * personality.vrs_beep_interval);
    block.fnc_buttons = {personality.fnc_primary, personality.fnc_secondary,
                         personality.fnc_tertiary};
    block.dtmf_timings = {low_byte(personality.dtmf_attack_delay),
                          low_byte(personality.dtmf_star_hash_length),
                          low_byte(personality.dtmf_digit_length)};
    block.mic_deviation = personality.mic_ptt_deviation;
    block.vrs_deviation = personality.vrs_ptt_deviation;
    block.radio_squelch_level = radio_squelch_level(personality);
    put_option_bits(block, personality);
    put_emergency_tones(block, personality);
    BlockCursor{image, Block::option_block}.put(block);
}

void build_key_lights_block(RadioImage& image, const Personality& personality) {
    KeyLightsBlock block{};
    block.key_block_header = {1, 2};
    const auto keypad = keypad_of(personality);
    // Two orders meet here: button counts through the personality's keypad, while place is where
    // the layout wants that button's code. If the layout began with place 4, the first button's
    // function would go to key_codes[4]. The layout must not be longer than the keypad.
    for (std::size_t button = 0; const auto place : key_layout(personality)) {
        block.key_codes[place] = encode_key_function(keypad[button++]);
    }
    // The pairs are stored in the order of SIREN_PAIR_ROWS, which picks the row of siren_lights
    // for each one.
    for (std::size_t pair = 0; const auto row : SIREN_PAIR_ROWS) {
        block.siren_pairs[pair++] = encode_siren_pair(personality.siren_lights[row]);
    }
    BlockCursor{image, Block::key_lights}.put(block);
}

}  // namespace writer
