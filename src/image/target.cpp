/*
 * Answers what the encoders ask about a radio: the class of its band, and whether a digital code
 * must be given inverted. The radio type picks which entry of the band's row counts, and the
 * direction then decides whether it applies.
 */
#include "image/target.h"

namespace image {
namespace {

using model::Direction;
using model::InvertedCodes;
using model::Polarity;
using model::RadioType;

InvertedCodes inverted_codes(const Target& target) {
    const model::Band& band = model::band_of(target.band_code);
    switch (target.radio_type) {
        case RadioType::vortn: return InvertedCodes::both;
        case RadioType::miral_s: return band.miral_s_inverts;
        case RadioType::miral_vk: break;
    }
    return band.miral_vk_inverts;  // also for a type beyond the three, as a radio may report
}

}  // namespace

model::BandClass Target::band_class() const { return model::band_of(band_code).band_class; }

Polarity Target::code_polarity(Direction direction) const {
    const InvertedCodes inverted = inverted_codes(*this);
    // Holds for receive too: a band that inverts receive codes gives false == false, hence true,
    // in that direction.
    const bool is_inverted =
        inverted == InvertedCodes::both ||
        (inverted == InvertedCodes::transmit) == (direction == Direction::transmit);
    return is_inverted ? Polarity::inverted : Polarity::normal;
}

}  // namespace image
