// The radio that an image is made for, as far as the encodings depend on it.
#pragma once

#include "model/bands.h"
#include "model/digital_codes.h"
#include "model/settings.h"

namespace image {

struct Target {
    model::RadioType radio_type;
    model::BandCode band_code;

    model::BandClass band_class() const;

    // Some radios turn a digital code over on its way, and so must be given its partner.
    model::Polarity code_polarity(model::Direction direction) const;
};

}  // namespace image
