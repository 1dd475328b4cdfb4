// The characters of the control unit's display, and the one byte that each is sent as. A name
// field takes only the characters of the display; a name that a file or a radio brings may hold
// any other that goes to the radio and comes back as it is.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "model/bits.h"

namespace model {

constexpr int RADIO_TEXT_SHIFT = 0x40;

// A character from '@' to 0x7F goes down by the shift, and comes back up from below the blank.
constexpr std::uint8_t radio_byte_of(char character) {
    const int byte = low_byte(character);
    return low_byte(byte >= '@' && byte < 0x80 ? byte - RADIO_TEXT_SHIFT : byte);
}

constexpr char character_of(std::uint8_t byte) {
    return static_cast<char>(byte < ' ' ? byte + RADIO_TEXT_SHIFT : byte);
}

// Whether the radio gives the character back as it was sent: a control character would come back
// as one of '@' to '_', and one of '`' to 0x7F as one of ' ' to '?'.
constexpr bool comes_back_as_sent(char character) {
    return character_of(radio_byte_of(character)) == character;
}

// Whether the radio gives every character of the name back as it was sent.
constexpr bool name_comes_back_as_sent(std::string_view name) {
    return std::ranges::all_of(name, comes_back_as_sent);
}

// The blank, the digits and the signs up to '?' but for '<' and '>', then '@', the capital letters,
// '[', '\' and ']'.
constexpr bool is_radio_character(char character) {
    return character >= ' ' && character <= ']' && character != '<' && character != '>';
}

// Whether the control unit shows every character of a name as it is: what a name field takes.
constexpr bool is_displayable(std::string_view name) {
    return std::ranges::all_of(name, is_radio_character);
}

}  // namespace model
