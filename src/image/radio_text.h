// Names as the control unit's display wants them: a fixed length, with the letters from 1 up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/radio_characters.h"

namespace image {

// Whether the byte goes back to the radio as it came. One from 0x40 to 0x7F would be read as the
// character that it is, and sent as the byte 0x40 below.
constexpr bool goes_back_as_read(std::uint8_t byte) {
    return model::radio_byte_of(model::character_of(byte)) == byte;
}

template <std::size_t Length>
struct RadioText {
    std::array<std::uint8_t, Length> bytes;

    static RadioText of(std::string_view name) {
        RadioText encoded;
        for (std::size_t i = 0; i < Length; ++i) {
            encoded.bytes[i] = model::radio_byte_of(i < name.size() ? name[i] : ' ');
        }
        return encoded;
    }

    // With the blanks that fill it up.
    std::string text() const {
        std::string name;
        for (const auto byte : bytes) name += model::character_of(byte);
        return name;
    }
};

using RadioName = RadioText<8>;
using RadioTonegateId = RadioText<3>;

}  // namespace image
