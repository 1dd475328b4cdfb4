// The records of the image's smaller blocks. Entries for channels come mode after mode.
#pragma once

#include <array>
#include <cstdint>

#include "image/radio_text.h"
#include "image/signalling.h"
#include "model/personality.h"

namespace image {

struct BigEndianWord {
    std::uint8_t high;
    std::uint8_t low;

    static BigEndianWord of(std::uint16_t word) {
        return {model::low_byte(word >> 8), model::low_byte(word)};
    }
    std::uint16_t value() const { return model::low_word(high << 8 | low); }
};

// A tone in 0.1 Hz as it stands; 0 for a digital code.
inline BigEndianWord tone_word(model::Tonegate tonegate) {
    return BigEndianWord::of(tonegate.digital ? std::uint16_t{0} : tonegate.value);
}

struct SetupBlock {
    std::array<std::uint8_t, 7> setup_values;
    model::Reserved<4> reserved;
    std::uint8_t setup_checksum;
};
static_assert(sizeof(SetupBlock) == 12);

// ---- Modes ----

// One bit for each channel of a mode.
using ChannelBitmap = model::Bitmap<model::MAX_CHANNELS_PER_MODE / 8>;

// One bit for each channel of the radio; the block has only the bytes that it needs.
using TonegateOverrideBitmap = model::Bitmap<model::MAX_CHANNELS / 8>;

// With neither of its two bits, a priority channel is the user's to program.
enum ModeOptionBit {
    p1_fixed = 1,
    p1_selected,
    p2_fixed,
    p2_selected,
    mode_with_tonegate,
    mode_scan_hang_time,  // the same in every mode
};

struct ModeOptionRecord {
    model::Flags<ModeOptionBit> mode_option_bits;
    ChannelBitmap scan_list_bits;
    std::uint8_t p1_channel_number;
    std::uint8_t p2_channel_number;
};
static_assert(sizeof(ModeOptionRecord) == 7);

enum SignallingBit {
    initiated_by_switch,
    initiated_by_hookswitch,
    initiated_by_ptt_hookswitch,
    initiated_by_ptt_all,
    sends_z40z49,
    sends_korvex,
    mode_reverts_to_home,  // the same in every mode
};

struct ModeSignallingRecord {
    KorvexIdWord unit_id_word;
    KorvexIdWord emergency_id_word;
    std::uint8_t home_channel_number;
    model::Flags<SignallingBit> signalling_bits;
};
static_assert(sizeof(ModeSignallingRecord) == 8);

// Follows the last ModeSignallingRecord.
struct KorvexTiming {
    std::uint8_t id_repeat_count;
    std::uint8_t id_delay_time;
    std::uint8_t id_attack_delay;
};

// The byte before the Korvex bitmaps counts from 1.
inline std::uint8_t encode_send_on(model::SendOn send_on) {
    return model::low_byte(static_cast<int>(send_on) + 1);
}
inline model::SendOn decode_send_on(std::uint8_t byte) {
    return model::SendOn{model::low_byte(byte - 1)};
}

struct ChannelSignallingTones {
    SignallingToneCode tone1_signal_code;
    SignallingToneCode tone2_signal_code;
};
static_assert(sizeof(ChannelSignallingTones) == 4);

// ---- The tonegate table ----

enum RxCodeFlag { rx_index_bit_4, rx_code_digital };

struct TonegateRxCode {
    std::uint8_t rx_tone_code;
    model::Flags<RxCodeFlag> rx_code_flags;
};

// Always 14 entries, however many are in use.
struct TonegateRxCodeBlock {
    std::array<TonegateRxCode, model::MAX_TONEGATES> rx_tone_codes;
    std::array<BigEndianWord, model::MAX_TONEGATES> rx_tone_words;
};
static_assert(sizeof(TonegateRxCodeBlock) == 56);

enum TxCodeFlag { entry_ste_off, tx_index_bit_4, tx_half_step, tx_code_digital };

struct TonegateTxCodeRecord {
    std::uint8_t tx_tone_code;
    model::Flags<TxCodeFlag> tx_code_flags;
};
static_assert(sizeof(TonegateTxCodeRecord) == 2);

}  // namespace image
