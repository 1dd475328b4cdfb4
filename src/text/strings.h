// Small operations on texts. They know ASCII only and never ask the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace text {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr char to_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr bool is_letter(char c) { return to_upper(c) >= 'A' && to_upper(c) <= 'Z'; }
constexpr bool is_letter_or_digit(char c) { return is_letter(c) || is_digit(c); }

// A byte that would steer the terminal or the printer that shows it, rather than be shown.
constexpr bool is_control(char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7F'; }

constexpr bool contains(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

std::string to_upper(std::string_view text);

void trim_trailing_blanks(std::string& text);

// With a '?' in place of each control byte.
std::string printable(std::string_view text);

// Exactly `width` characters: cut, or filled with blanks.
std::string padded(std::string_view text, std::size_t width);

// The part before the first delimiter; all of the text when it has none.
std::string copy_up_to_delimiter(std::string_view text, char delimiter);

[[gnu::format(printf, 1, 2)]] std::string format(const char* literal_format, ...);

// Nothing but digits; and the same with one period at most. Both are true of an empty text.
bool is_whole_number(std::string_view text);
bool is_decimal_number(std::string_view text);

// For a typed number, be it whole, a tone or a frequency, that is not written as one.
constexpr const char* INVALID_CHARACTER = "Invalid character entered in field.";

// The number that a text begins with, after any blanks; 0 when it begins with none.
std::int64_t leading_integer(std::string_view text);
double leading_decimal(std::string_view text);

}  // namespace text
