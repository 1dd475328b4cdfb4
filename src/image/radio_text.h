// Names as the control unit's display wants them: a fixed length, with the letters from 1 up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/bits.h"

namespace image {

constexpr int RADIO_TEXT_SHIFT = 0x40;

template <std::size_t Length>
struct RadioText {
    std::array<std::uint8_t, Length> bytes;

    static RadioText of(std::string_view name) {
        RadioText encoded;
        for (std::size_t i = 0; i < Length; ++i) {
            const int byte = model::low_byte(i < name.size() ? name[i] : ' ');
            const bool is_shifted = byte >= '@' && byte < 0x80;
            encoded.bytes[i] = model::low_byte(is_shifted ? byte - RADIO_TEXT_SHIFT : byte);
        }
        return encoded;
    }

    // With the blanks that fill it up.
    std::string text() const {
        std::string name;
        for (const int byte : bytes) {
            name += static_cast<char>(byte < ' ' ? byte + RADIO_TEXT_SHIFT : byte);
        }
        return name;
    }
};

using RadioName = RadioText<8>;
using RadioTonegateId = RadioText<3>;

}  // namespace image
