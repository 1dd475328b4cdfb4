// What the radio signals with: timer settings for audio tones, and Korvex unit identities.
#pragma once

#include <cstdint>

namespace image {

struct SignallingToneCode {
    std::uint8_t prescale_and_fraction;
    std::uint8_t tone_count;

    bool operator==(const SignallingToneCode&) const = default;
};

// 0 Hz, no tone, is two zero bytes.
SignallingToneCode encode_signalling_tone(std::uint16_t hz);
std::uint16_t decode_signalling_tone(SignallingToneCode code);

enum class KorvexIdKind : std::uint8_t { unit = 0x08, emergency = 0x38 };

// All zero where a mode sends none.
struct KorvexIdWord {
    std::uint8_t id_middle;
    std::uint8_t id_edges;
    KorvexIdKind id_kind;

    bool operator==(const KorvexIdWord&) const = default;
};

// An identity has 14 bits.
KorvexIdWord encode_korvex_id(std::uint16_t id, KorvexIdKind kind);
std::uint16_t decode_korvex_id(KorvexIdWord word);

}  // namespace image
