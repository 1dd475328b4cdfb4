// From a personality to the radio's image.
#pragma once

#include <optional>

#include "image/layout.h"
#include "model/personality.h"
#include "model/settings.h"

namespace writer {

// The personality must be taken in as a file is (model::take_in_personality), and fitted to the
// radio. A 0 that stands for a default is sent as that default. Nothing when the blocks would reach
// the image's directory.
std::optional<image::RadioImage> convert_personality_to_image(model::Personality personality,
                                                              model::RadioType type);

}  // namespace writer
