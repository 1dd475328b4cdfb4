/*
 * Cleans, formats and classifies short texts, and reads numbers from the start of them. Apart from
 * the trimming, which works in place, the text operations return a new string and leave their
 * input alone. Both number readers go through one template around std::from_chars, so they treat
 * blanks, signs and unreadable input alike.
 */
#include "text/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace text {
namespace {

template <class Number, class... Notation>
Number leading_number(std::string_view text, Notation... notation) {
    // from_chars skips neither blanks nor a plus sign, so both are removed first. For a text of
    // blanks alone, min turns npos into the size and nothing is left.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    // from_chars leaves its target untouched when no number is found or an integer does not fit,
    // so this zero is then the result.
    Number number{};
    std::from_chars(text.data(), text.data() + text.size(), number, notation...);
    return number;
}

}  // namespace

std::string to_upper(std::string_view text) {
    std::string upper{text};
    for (char& c : upper) c = to_upper(c);
    return upper;
}

void trim_trailing_blanks(std::string& text) {
    while (text.ends_with(' ')) text.pop_back();
}

std::string printable(std::string_view text) {
    std::string result{text};
    std::ranges::replace_if(result, is_control, '?');
    return result;
}

std::string padded(std::string_view text, std::size_t width) {
    std::string result{text};
    result.resize(width, ' ');
    return result;
}

std::string copy_up_to_delimiter(std::string_view text, char delimiter) {
    return std::string{text.substr(0, text.find(delimiter))};
}

std::string format(const char* literal_format, ...) {
    std::va_list arguments;
    va_start(arguments, literal_format);
    // The first pass writes nothing and only measures: for "%d" with 42 it returns 2. A negative
    // result means failure and becomes an empty string below.
    const int length = std::vsnprintf(nullptr, 0, literal_format, arguments);
    va_end(arguments);

    std::string result(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // The first pass has used up the argument list, so it must be started again.
    va_start(arguments, literal_format);
    // The extra 1 is for the terminating zero, which lands on the one that the string keeps behind
    // its last character.
    std::vsnprintf(result.data(), result.size() + 1, literal_format, arguments);
    va_end(arguments);
    return result;
}

bool is_whole_number(std::string_view text) { return std::ranges::all_of(text, is_digit); }

bool is_decimal_number(std::string_view text) {
    const auto period = text.find('.');
    return is_whole_number(text.substr(0, period)) &&
           (period == std::string_view::npos || is_whole_number(text.substr(period + 1)));
}

std::int64_t leading_integer(std::string_view text) { return leading_number<std::int64_t>(text); }

double leading_decimal(std::string_view text) {
    // Fixed notation takes no exponent, so "1e5" is read as 1.
    const auto number = leading_number<double>(text, std::chars_format::fixed);
    return std::isfinite(number) ? number : 0.0;  // "INF" and "NAN" are words, not numbers
}

}  // namespace text
