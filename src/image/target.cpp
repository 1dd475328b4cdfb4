#include "image/target.h"

namespace image {

using namespace model;

BandClass Target::band_class() const {
    if (band_code >= 6 && band_code <= 8) return BandClass::vhf;
    if (band_code >= 9 && band_code <= 19) return BandClass::uhf;
    return band_code == BAND_800_MHZ ? BandClass::mhz_800 : BandClass::low_band;
}

Polarity Target::code_polarity(Direction direction) const {
    const bool transmit = direction == Direction::transmit;
    const auto inverted_if = [](bool on) { return on ? Polarity::inverted : Polarity::normal; };
    switch (radio_type) {
        case RadioType::vortn: return Polarity::inverted;
        case RadioType::miral_s: return inverted_if(transmit ? band_code >= 6 : band_code <= 5);
        default:
            return inverted_if(transmit || band_code == 7 || band_code == 13 || band_code == 14);
    }
}

}  // namespace image
