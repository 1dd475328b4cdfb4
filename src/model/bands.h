// Band splits, and the 16-bit codes in which a personality stores its frequencies.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "text/fixed_text.h"
#include "text/verdict.h"

namespace model {

using BandCode = std::uint8_t;
using BandSplitText = text::FixedText<15, 11>;

// Steps above the base frequency of a band code; 0 is no frequency.
using FrequencyCode = std::uint16_t;

constexpr BandCode BAND_800_MHZ = 20;

// The quotient of an on-raster frequency can fall a hair short of its whole number.
constexpr double ROUNDING_NUDGE = 0.000001;

enum class Direction { receive, transmit };

// Ctrl-E leaves a field with wider limits than every other key.
enum class Limits { normal, widened };

struct Range {
    double low;
    double high;

    bool contains(double value) const { return value >= low && value <= high; }
};

// A channel spacing, which is also the step on which the synthesizer tunes. A band with two
// spacings has khz_5_or_6_25; a channel with neither frequency is tuned on none.
enum class StepClass { khz_5 = 1, khz_6_25, khz_12_5, khz_5_or_6_25, none };

// The part of the spectrum that a radio's circuits for the band are built for.
enum class BandClass { low_band, vhf, uhf, mhz_800 };

// The digital codes that a radio turns over on the band: those it receives, transmits, or both.
enum class InvertedCodes { receive, transmit, both };

// What a band code means. Each column is read by name wherever the code matters.
struct Band {
    double base_mhz;
    Range range;           // the 800 and 900 MHz bands also transmit below it
    StepClass step_class;  // of the editor's frequency fields
    BandClass band_class;
    InvertedCodes miral_s_inverts;  // a VORTN turns over both on every band
    InvertedCodes miral_vk_inverts;
    double widest_set_mhz;  // between a set's receive frequencies, beyond which it may work worse
    // The text that a personality read from a radio gets, for each band that a radio reports.
    // Its blanks are not always those of the editor's lists.
    std::optional<std::string_view> reader_text;
};

// The row of a band code. Codes above 34 are known to no radio, and share one row.
const Band& band_of(BandCode band);

double get_band_base_frequency(BandCode band);

// The two ranges, in MHz, that a channel may lie in. For most bands they are the same.
std::array<Range, 2> get_band_limits(BandCode band, Direction direction);

FrequencyCode encode_channel_frequency(double mhz, BandCode band);
double decode_channel_frequency(FrequencyCode code, BandCode band);

// But for the rounding of doubles.
bool is_same_frequency(double mhz, double other_mhz);

// False for a frequency that the encoding would turn into another: it wraps round outside the
// band's codes, and rounds down between them. No frequency has the code 0.
bool is_codable(double mhz, BandCode band);

StepClass step_class_of(BandCode band);
// In MHz: the finer of two spacings. A channel tuned on none has no frequency to divide.
double get_channel_spacing(StepClass step_class);

bool is_multiple_of(double value, double step);

// The one step on which the synthesizer tunes both frequencies of a channel. Where a band has two
// spacings, that is 5 kHz when both lie on it, else 6.25 kHz. No frequency, 0.0, lies on each.
StepClass tuning_step_class(double tx_mhz, double rx_mhz, BandCode band);

// Whether one of the frequencies is off the step that the synthesizer would take for both.
bool lie_on_two_spacings(double tx_mhz, double rx_mhz, BandCode band);

text::Verdict check_frequency(double mhz, BandCode band, StepClass step_class, Direction direction,
                              Limits limits);

// Whether a field for the direction takes the frequency, left with Ctrl-E or with another key.
bool is_in_band(double mhz, BandCode band, Direction direction);

}  // namespace model
