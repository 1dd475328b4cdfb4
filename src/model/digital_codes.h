// The 104 code words of digital coded squelch.
//
// A code is handled as the decimal number that its three octal digits spell: code 023 is 23.
// Several codes can name one code word, and every code word has an inverted partner.
#pragma once

#include <cstdint>

namespace model {

enum class Polarity { normal, inverted };

// The value that stands in the radio for the code word, or for its partner; 0 for an unknown code.
std::uint8_t get_tonegate_octal(std::uint16_t code, Polarity polarity = Polarity::normal);

// The way back, to the lowest code of the code word; 0 for an unknown value.
std::uint16_t find_tonegate_code_by_octal(std::uint8_t value, Polarity polarity);

}  // namespace model
