// From the radio's image back to a personality.
#pragma once

#include <optional>

#include "image/layout.h"
#include "model/personality.h"

namespace reader {

// Nothing for an image that no personality can hold, or that leads outside itself, as that of an
// erased radio does; nor for one that holds a value, or a byte of a name, that the editor would
// show otherwise, or that the radio would get back otherwise. The checksums are not looked at.
//
// The image has no set names, no text lines, no date, and only the keypad of its unit type. Names
// come back filled with blanks, frequencies and tones as the radio's dividers make them.
std::optional<model::Personality> convert_image_to_personality(const image::RadioImage& image);

}  // namespace reader
