// The characters of the control unit's display. A name of a mode, a channel or a tonegate holds no
// other: the radio would show something else in its place, or give it back as another.
#pragma once

#include <algorithm>
#include <string_view>

namespace model {

// The blank, the digits and the signs up to '?' but for '<' and '>', then '@', the capital letters,
// '[', '\' and ']'.
constexpr bool is_radio_character(char character) {
    return character >= ' ' && character <= ']' && character != '<' && character != '>';
}

// Whether the control unit shows every character of a name as it is.
constexpr bool is_displayable(std::string_view name) {
    return std::ranges::all_of(name, is_radio_character);
}

}  // namespace model
