/*
 * Turns typed tonegates into stored values and back, judges both forms, and works out the squelch
 * tail elimination (STE) that goes with a Tx and Rx pair. The decimal point decides the kind:
 * "67.0" is a tone stored as 670, "023" a digital code stored as 23. pack_tonegate checks nothing,
 * so a typed text has to pass check_tonegate_field first, which may edit it. Stored values are
 * judged by is_valid_tonegate instead.
 */
#include "model/tonegate.h"

#include "model/digital_codes.h"
#include "text/strings.h"

namespace model {
namespace {

using text::accept;
using text::INVALID_CHARACTER;
using text::refuse;
using text::Verdict;

constexpr Range TONE_RANGE_HZ{67.0, 210.7};
constexpr Range WIDENED_TONE_RANGE_HZ{50.0, 255.0};
constexpr double TONE_RESOLUTION_HZ = 0.1;  // a tone is kept in tenths of a hertz

// The radio's divider gives the highest widened tones back as this one.
constexpr double HIGHEST_TONE_FROM_RADIO_HZ = 255.1;

// A text whose leading integer is 0, such as "0.5", is emptied as well, and the result is still
// false: the entry is refused although the field is now blank.
bool parse_tonegate(std::string& tonegate, Limits limits) {
    std::erase(tonegate, ' ');
    const auto number = text::leading_integer(tonegate);
    // An inverted code, "I023", is refused like the rest, but left there to be corrected.
    if (number == 0 && !text::to_upper(tonegate).starts_with('I')) tonegate.clear();
    if (tonegate.empty() || !text::is_decimal_number(tonegate)) return false;

    if (is_tone_text(tonegate)) {
        const Range range = limits == Limits::widened ? WIDENED_TONE_RANGE_HZ : TONE_RANGE_HZ;
        const double hz = text::leading_decimal(tonegate);
        // 67.05 lies in the range but is no multiple of 0.1, so it is refused here; pack_tonegate
        // would cut it to 670.
        return range.contains(hz) && is_multiple_of(hz, TONE_RESOLUTION_HZ);
    }
    // The first test catches numbers too large for the stored 16 bits: 65559 would wrap to 23 and
    // pass as that code.
    return number == low_word(number) && get_tonegate_octal(low_word(number)) != 0;
}

// What the STE rules see of a text: a tone where it has a decimal point, else a code where it is
// not empty, whatever its number. A field leaves a text that it refuses standing.
Tonegate kind_of(std::string_view tonegate) {
    return {.value = tonegate.empty() ? std::uint16_t{0} : std::uint16_t{1},
            .digital = is_digital_text(tonegate)};
}

}  // namespace

bool is_tone_text(std::string_view tonegate) { return text::contains(tonegate, '.'); }

bool is_digital_text(std::string_view tonegate) {
    return !tonegate.empty() && !is_tone_text(tonegate);
}

Tonegate pack_tonegate(std::string_view tonegate) {
    if (is_digital_text(tonegate)) {
        return {.value = low_word(text::leading_integer(tonegate)), .digital = true};
    }
    // An empty text comes this way too, and so has digital false; pack_entry_tonegates sets that
    // bit itself.
    return {.value = low_word(truncated(text::leading_decimal(tonegate) * 10.0)), .digital = false};
}

std::string unpack_tonegate(Tonegate tonegate) {
    if (tonegate.value == 0) return "";
    // 23 becomes "023" and 670 becomes "67.0". The tone keeps its decimal even when it is zero,
    // since the point is what marks it as a tone when the text is packed again.
    return tonegate.digital ? text::format("%03d", tonegate.value)
                            : text::format("%3.1f", tonegate.hz());
}

bool can_choose_ste(std::string_view tx, std::string_view rx) {
    return (is_tone_text(tx) || is_tone_text(rx)) && !is_digital_text(tx) && !is_digital_text(rx);
}

void apply_ste_rule(std::string_view tx, std::string_view rx, Bit ste) {
    if (!can_choose_ste(tx, rx)) ste = is_digital_text(tx) || is_digital_text(rx);
}

bool channel_reads_ste_flag(Tonegate tx, Tonegate rx, bool custom_rx_tones) {
    return tx.is_tone() || rx.is_tone() || is_rx_tone_in_custom_table(rx, custom_rx_tones);
}

bool entry_reads_ste_flag(Tonegate rx) { return !rx.digital; }

bool radio_ste(bool reads_flag, bool flag) { return !reads_flag || flag; }

bool is_rx_tone_in_custom_table(Tonegate rx, bool custom_rx_tones) {
    return custom_rx_tones && !rx.digital;
}

bool channel_ste_matters(Tonegate tx, Tonegate rx) { return tx.is_tone() || rx.value != 0; }

bool shown_channel_ste(std::string_view tx, std::string_view rx, bool ste) {
    const Tonegate tx_kind = kind_of(tx);
    const Tonegate rx_kind = kind_of(rx);
    if (!channel_ste_matters(tx_kind, rx_kind)) return ste;
    // The custom table can be left out: it changes the answer only where neither side is a tone
    // and Rx is not digital. Rx is then empty, and the line above has already returned.
    return radio_ste(channel_reads_ste_flag(tx_kind, rx_kind, false), ste);
}

TonegatePair pack_entry_tonegates(std::string_view tx, std::string_view rx) {
    TonegatePair packed{pack_tonegate(tx), pack_tonegate(rx)};
    if (tx.empty()) packed.tx.digital = true;
    // With Tx "67.0" and no Rx the bit stays false, so entry_reads_ste_flag lets the flag decide.
    // With Tx "023" and no Rx it is true, and STE is on whatever the flag says.
    if (rx.empty()) packed.rx.digital = !can_choose_ste(tx, rx);
    return packed;
}

// Emptiness is tested before the blanks are dropped, so a text of blanks alone is refused, though
// it is left empty.
Verdict check_tonegate_field(std::string& tonegate, Limits limits) {
    if (tonegate.empty() || parse_tonegate(tonegate, limits)) return accept();
    return refuse("Invalid tonegate entered");
}

Verdict check_tone_range(double hz) {
    if (hz < 249.99 || hz > 3000.09) return refuse("Invalid tone, valid range is 250 - 3000");
    return accept();
}

Verdict check_signalling_tone_field(std::string_view tone) {
    if (tone.empty()) return accept();
    if (!text::is_whole_number(tone)) return refuse(INVALID_CHARACTER);
    return check_tone_range(text::leading_decimal(tone));
}

bool is_valid_tonegate(Tonegate tonegate) {
    if (tonegate.value == 0) return true;
    if (tonegate.digital) return get_tonegate_octal(tonegate.value) != 0;
    return Range{WIDENED_TONE_RANGE_HZ.low, HIGHEST_TONE_FROM_RADIO_HZ}.contains(tonegate.hz());
}

bool is_valid_signalling_tone(std::uint16_t hz) {
    return hz == 0 || static_cast<bool>(check_tone_range(hz));
}

bool is_valid_tonegate_text(std::string_view tonegate) {
    // The field check edits its text, so it works on a copy, and a difference afterwards means
    // that the text was not in its final form. The second route admits what only a radio gives
    // back: "255.1" is too high for the field, but packs to 2551 and unpacks to the same text.
    std::string checked{tonegate};
    if (check_tonegate_field(checked, Limits::widened) && checked == tonegate) return true;
    const Tonegate packed = pack_tonegate(tonegate);
    return unpack_tonegate(packed) == tonegate && is_valid_tonegate(packed);
}

}  // namespace model
