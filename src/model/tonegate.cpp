#include "model/tonegate.h"

#include "model/digital_codes.h"
#include "text/strings.h"

namespace model {
namespace {

using text::accept;
using text::refuse;
using text::Verdict;

constexpr Range TONE_RANGE_HZ{67.0, 210.7};
constexpr Range WIDENED_TONE_RANGE_HZ{50.0, 255.0};
constexpr double TONE_RESOLUTION_HZ = 0.1;  // a tone is kept in tenths of a hertz

// The radio's divider gives the highest widened tones back as this one.
constexpr double HIGHEST_TONE_FROM_RADIO_HZ = 255.1;

bool parse_tonegate(std::string& tonegate, Limits limits) {
    std::erase(tonegate, ' ');
    const auto number = text::leading_integer(tonegate);
    // An inverted code, "I023", is refused like the rest, but left there to be corrected.
    if (number == 0 && !text::to_upper(tonegate).starts_with('I')) tonegate.clear();
    if (tonegate.empty() || !text::is_decimal_number(tonegate)) return false;

    if (is_tone_text(tonegate)) {
        const Range range = limits == Limits::widened ? WIDENED_TONE_RANGE_HZ : TONE_RANGE_HZ;
        const double hz = text::leading_decimal(tonegate);
        return range.contains(hz) && is_multiple_of(hz, TONE_RESOLUTION_HZ);
    }
    return number == low_word(number) && get_tonegate_octal(low_word(number)) != 0;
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
    return {.value = low_word(truncated(text::leading_decimal(tonegate) * 10.0)), .digital = false};
}

std::string unpack_tonegate(Tonegate tonegate) {
    if (tonegate.value == 0) return "";
    return tonegate.digital ? text::format("%03d", tonegate.value)
                            : text::format("%3.1f", tonegate.hz());
}

bool can_choose_ste(std::string_view tx, std::string_view rx) {
    return (is_tone_text(tx) || is_tone_text(rx)) && !is_digital_text(tx) && !is_digital_text(rx);
}

void apply_ste_rule(std::string_view tx, std::string_view rx, Bit ste) {
    if (!can_choose_ste(tx, rx)) ste = is_digital_text(tx) || is_digital_text(rx);
}

bool radio_has_ste(std::string_view tx, std::string_view rx, bool ste) {
    return ste || (is_digital_text(rx) && !is_tone_text(tx));
}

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
    std::string checked{tonegate};
    if (check_tonegate_field(checked, Limits::widened) && checked == tonegate) return true;
    const Tonegate packed = pack_tonegate(tonegate);
    return unpack_tonegate(packed) == tonegate && is_valid_tonegate(packed);
}

}  // namespace model
