// Names as the control unit's display wants them: a fixed length, with the letters from 1 up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/bits.h"
#include "model/radio_characters.h"

namespace image {

constexpr int RADIO_TEXT_SHIFT = 0x40;

// A character from '@' to 0x7F goes down by the shift, and comes back up from below the blank.
constexpr std::uint8_t radio_byte_of(char character) {
    const int byte = model::low_byte(character);
    return model::low_byte(byte >= '@' && byte < 0x80 ? byte - RADIO_TEXT_SHIFT : byte);
}

constexpr char character_of(std::uint8_t byte) {
    return static_cast<char>(byte < ' ' ? byte + RADIO_TEXT_SHIFT : byte);
}

// Whether the byte is one that the writer sends for a character of the display. Any other the radio
// shows as something else, or the reader would take as a character that goes back as another byte.
constexpr bool is_radio_text(std::uint8_t byte) {
    const char character = character_of(byte);
    return model::is_radio_character(character) && radio_byte_of(character) == byte;
}

template <std::size_t Length>
struct RadioText {
    std::array<std::uint8_t, Length> bytes;

    static RadioText of(std::string_view name) {
        RadioText encoded;
        for (std::size_t i = 0; i < Length; ++i) {
            encoded.bytes[i] = radio_byte_of(i < name.size() ? name[i] : ' ');
        }
        return encoded;
    }

    // With the blanks that fill it up.
    std::string text() const {
        std::string name;
        for (const auto byte : bytes) name += character_of(byte);
        return name;
    }
};

using RadioName = RadioText<8>;
using RadioTonegateId = RadioText<3>;

}  // namespace image
