// The blocks of the unit as a whole: options, tonegate table, keys and lights.
#include "image/blocks.h"
#include "image/key_lights_block.h"
#include "image/option_block.h"
#include "image/tonegate_code.h"
#include "model/defaults.h"
#include "reader/decoders.h"

namespace reader {
namespace {

using image::ALERT_ALL;
using image::ALERT_RAMP;
using image::Block;
using image::BlockCursor;
using image::decode_key_function;
using image::decode_signalling_tone;
using image::decode_siren_pair;
using image::decode_tonegate;
using image::for_each_option_bit;
using image::has_long_length_unit;
using image::key_layout;
using image::KeyLightsBlock;
using image::OptionBlock;
using image::radio_alert_all;
using image::radio_alert_ramp;
using image::radio_has_dtmf_timings;
using image::RadioImage;
using image::RadioTonegateId;
using image::rx_code_digital;
using image::rx_index_bit_4;
using image::SIREN_PAIR_ROWS;
using image::Target;
using image::TonegateCode;
using image::TonegateRxCode;
using image::TonegateTxCodeRecord;
using image::uses_long_length_unit;
using model::AlertTone;
using model::Bit;
using model::Direction;
using model::entry_reads_ste_flag;
using model::keypad_of;
using model::LONG_LENGTH_UNIT_MS;
using model::low_byte;
using model::low_word;
using model::Personality;
using model::radio_ste;
using model::set_emergency_lengths;
using model::SHORT_LENGTH_UNIT_MS;
using model::tonegate_ste;
using model::tonegates_of;
using enum image::TxCodeFlag;

// The comparison works as an exclusive or: an option stored inverted comes out on for a radio bit
// of 0 and off for 1, while a plain one follows the bit.
void take_option_bits(const OptionBlock& block, Personality& personality) {
    for_each_option_bit(block, personality, [](bool radio_bit, Bit option, bool inverted) {
        option = radio_bit != inverted;
    });
    // Two separate radio bits are merged into one alert tone byte. Each contributes its own mask,
    // so ramp and all can be set together.
    personality.alert_tone =
        AlertTone{low_byte(ALERT_RAMP.holding(block.radio_flags1[radio_alert_ramp]) |
                           ALERT_ALL.holding(block.radio_flags1[radio_alert_all]))};
}

void take_emergency_tones(const OptionBlock& block, Personality& personality) {
    // The long unit counts only when the marker says that the radio has one. Without the marker
    // the unit bit is ignored and the lengths are in short units.
    const bool is_long =
        block.option_marker[has_long_length_unit] && block.siren_flags[uses_long_length_unit];
    const int unit_ms = is_long ? LONG_LENGTH_UNIT_MS : SHORT_LENGTH_UNIT_MS;
    // All three lengths share the chosen unit: 10 units become 10 times LONG_LENGTH_UNIT_MS or 10
    // times SHORT_LENGTH_UNIT_MS.
    set_emergency_lengths(personality, {.tone1_ms = low_word(block.tone1_length_units * unit_ms),
                                        .tone2_ms = low_word(block.tone2_length_units * unit_ms),
                                        .delay_ms = low_word(block.tone_delay_units * unit_ms)});
    personality.emergency_tone1_hz = decode_signalling_tone(block.emergency_tone1_code);
    personality.emergency_tone2_hz = decode_signalling_tone(block.emergency_tone2_code);
}

}  // namespace

// Comes before all other decoders, as the counts and the band code stored here steer them. Nothing
// is checked at this point: the caller must hold the counts and the band code against their limits
// before it uses them.
Target decode_option_block(const RadioImage& image, Personality& personality) {
    const auto block = BlockCursor{image, Block::option_block}.take<OptionBlock>();
    personality.band_code = block.radio_band_code;
    personality.tonegate_count = block.radio_tonegate_count;
    personality.mode_count = block.radio_mode_count;
    // The image holds this value and the beep interval doubled. The division is one of integers,
    // so 30 gives 15, and so does 31.
    personality.display_timeout = block.display_timeout_x2 / 2;
    personality.vrs_beep_interval = block.beep_interval_x2 / 2;
    personality.fnc_primary = block.fnc_buttons[0];
    personality.fnc_secondary = block.fnc_buttons[1];
    personality.fnc_tertiary = block.fnc_buttons[2];
    // Without this flag the three timing bytes are not taken as timings, and the personality keeps
    // its blank values for them.
    if (block.radio_flags3[radio_has_dtmf_timings]) {
        personality.dtmf_attack_delay = block.dtmf_timings[0];
        personality.dtmf_star_hash_length = block.dtmf_timings[1];
        personality.dtmf_digit_length = block.dtmf_timings[2];
    }
    personality.mic_ptt_deviation = block.mic_deviation;
    personality.vrs_ptt_deviation = block.vrs_deviation;
    personality.squelch_level = block.radio_squelch_level;
    take_option_bits(block, personality);
    take_emergency_tones(block, personality);
    // Type index and band code together tell the tonegate and channel decoders which radio a code
    // was made for.
    return {block.radio_type_index, block.radio_band_code};
}

// Stops at the first code that cannot be decoded. Entries before it are already set, so after
// false the personality is of no use.
bool decode_tonegate_rx_codes(const RadioImage& image, Personality& personality,
                              const Target& target) {
    BlockCursor block{image, Block::tonegate_rx_codes};
    for (auto& entry : tonegates_of(personality)) {
        const auto record = block.take<TonegateRxCode>();
        // The tone byte does not stand alone: two flag bits say whether it is digital and supply a
        // further index bit. Receive codes name no half step, so that member keeps its default.
        const TonegateCode code{.byte = record.rx_tone_code,
                                .digital = record.rx_code_flags[rx_code_digital],
                                .index_bit_4 = record.rx_code_flags[rx_index_bit_4]};
        const auto rx = decode_tonegate(code, Direction::receive, target);
        if (!rx) return false;
        entry.set_rx(*rx);
    }
    return true;
}

// The block has one entry of fixed size for each tonegate in use, in the order of the table.
void decode_tonegate_ids(const RadioImage& image, Personality& personality) {
    BlockCursor block{image, Block::tonegate_ids};
    for (auto& entry : tonegates_of(personality)) {
        entry.tonegate_id = block.take<RadioTonegateId>().text();
    }
}

bool decode_tonegate_tx_codes(const RadioImage& image, Personality& personality,
                              const Target& target) {
    BlockCursor block{image, Block::tonegate_tx_codes};
    for (auto& entry : tonegates_of(personality)) {
        const auto record = block.take<TonegateTxCodeRecord>();
        const auto flags = record.tx_code_flags;
        // Unlike a receive code, a transmit code also carries a half-step flag.
        const TonegateCode code{.byte = record.tx_tone_code,
                                .digital = flags[tx_code_digital],
                                .index_bit_4 = flags[tx_index_bit_4],
                                .half_step = flags[tx_half_step]};
        const auto tx = decode_tonegate(code, Direction::transmit, target);
        if (!tx) return false;
        entry.set_tx(*tx);
        // The radio stores the flag as STE off, so it is negated. Whether an entry's flag counts
        // at all depends on its receive code, which is why entry.rx() must be set by now.
        entry.tonegate_flags[tonegate_ste] =
            radio_ste(entry_reads_ste_flag(entry.rx()), !flags[entry_ste_off]);
    }
    return true;
}

bool decode_key_lights_block(const RadioImage& image, Personality& personality) {
    const auto block = BlockCursor{image, Block::key_lights}.take<KeyLightsBlock>();
    // A view into the personality, so the assignments in the loop land in the keypad that belongs
    // to this unit.
    const auto keypad = keypad_of(personality);
    // The button number counts through the personality's keypad, while the layout names the place
    // of each button in the image. Were a layout to begin with 2, 0, button 0 would come from
    // key_codes[2] and button 1 from key_codes[0].
    for (std::size_t button = 0; const auto place : key_layout(personality)) {
        const auto function = decode_key_function(block.key_codes[place]);
        // Buttons before the unknown code are already filled in, so the caller has to discard the
        // personality.
        if (!function) return false;
        keypad[button++] = *function;
    }
    // The pairs lie one after another in the image, but their rows in the personality come from
    // SIREN_PAIR_ROWS. Rows that it does not name are left as they are.
    for (std::size_t pair = 0; const auto row : SIREN_PAIR_ROWS) {
        personality.siren_lights[row] = decode_siren_pair(block.siren_pairs[pair++]);
    }
    return true;
}

}  // namespace reader
