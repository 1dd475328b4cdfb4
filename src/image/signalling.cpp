/*
 * Turns audio tones into settings of a prescaled timer and back, and spreads Korvex identities
 * over two bytes. A tone first picks its prescale; the count that is left is cut into a whole byte
 * and a fraction, from which decoding rebuilds the count and divides the clock by it. Both
 * directions share the tables and bit fields at the top, so a change there alters both.
 */
#include "image/signalling.h"

#include "model/bands.h"
#include "model/bits.h"

namespace image {
namespace {

using model::BitField;
using model::low_byte;
using model::low_word;
using model::ROUNDING_NUDGE;
using model::truncated;

constexpr double SIGNALLING_TONE_CLOCK = 921600.0;  // Hz

// The timer's count is tone_count, plus the next higher tenth, less one to four fortieths.
constexpr double FORTIETH = 0.025;

constexpr BitField PRESCALE_CODE{0, 2};
constexpr BitField TONE_FRACTION{2, 6};
constexpr BitField FRACTION_TENTHS{0, 4};
constexpr BitField FRACTION_FORTIETHS{4, 2};  // less one

// Codes 1 and 2 both divide by 4. Encoding gives only 1, so a tone read with code 2 goes back with
// code 1.
constexpr int PRESCALES[] = {16, 4, 4, 8};  // by prescale code

// Keeps the count within a byte from 226 Hz up: 500 Hz by 16 gives 115.2, 501 Hz by 8 gives about
// 229.9.
int prescale_code_for(double hz) {
    if (hz < 500.1) return 0;
    return hz < 976.1 ? 3 : 1;
}

// The three parts of an identity, and where id_edges holds the outer two.
constexpr BitField ID_LOW{0, 3};
constexpr BitField ID_MIDDLE{3, 8};
constexpr BitField ID_HIGH{11, 3};
constexpr BitField EDGES_LOW{5, 3};
constexpr BitField EDGES_HIGH{2, 3};

}  // namespace

SignallingToneCode encode_signalling_tone(std::uint16_t hz) {
    if (hz == 0) return {};
    const int prescale_code = prescale_code_for(hz);
    double count = SIGNALLING_TONE_CLOCK / (PRESCALES[prescale_code] * hz) + ROUNDING_NUDGE;
    const std::uint8_t tone_count = low_byte(truncated(count));

    int fortieths = 0;
    // 1050 Hz has the count 219.43; three steps bring it past 219.5, so five tenths and 3 - 1 = 2
    // are stored, and decoding gets 219.5 - 0.075. As tone_count is already fixed, the tenths can
    // reach 10: 1057 Hz, at 217.975, is stored as 217 and ten tenths.
    for (const auto tenths = truncated(10 * count); truncated(10 * count) == tenths; ++fortieths) {
        count += FORTIETH;
    }
    const int fraction =
        static_cast<int>(10 * (count - tone_count)) | FRACTION_FORTIETHS.holding(fortieths - 1);
    return {low_byte(PRESCALE_CODE.holding(prescale_code) | TONE_FRACTION.holding(fraction)),
            tone_count};
}

std::uint16_t decode_signalling_tone(SignallingToneCode code) {
    // Also keeps the division below from a zero: from a tone_count of 1 up, the count is at least
    // 0.9.
    if (code.tone_count == 0) return 0;
    const int prescale = PRESCALES[PRESCALE_CODE.of(code.prescale_and_fraction)];
    const int fraction = TONE_FRACTION.of(code.prescale_and_fraction);
    const double count = code.tone_count + FRACTION_TENTHS.of(fraction) / 10.0 -
                         (FRACTION_FORTIETHS.of(fraction) + 1) * FORTIETH;
    return low_word(truncated(SIGNALLING_TONE_CLOCK / (prescale * count) + ROUNDING_NUDGE));
}

// 0x1ABC splits into low 4, middle 0x57 and high 3, which gives id_middle 0x57 and id_edges 0x80 |
// 0x0C = 0x8C. Bits above the fourteenth are dropped.
KorvexIdWord encode_korvex_id(std::uint16_t id, KorvexIdKind kind) {
    return {
        .id_middle = low_byte(ID_MIDDLE.of(id)),
        .id_edges = low_byte(EDGES_LOW.holding(ID_LOW.of(id)) | EDGES_HIGH.holding(ID_HIGH.of(id))),
        .id_kind = kind};
}

// The kind plays no part, so an all-zero word and identity 0 of either kind all give 0.
std::uint16_t decode_korvex_id(KorvexIdWord word) {
    return low_word(ID_LOW.holding(EDGES_LOW.of(word.id_edges)) |
                    ID_MIDDLE.holding(word.id_middle) |
                    ID_HIGH.holding(EDGES_HIGH.of(word.id_edges)));
}

}  // namespace image
