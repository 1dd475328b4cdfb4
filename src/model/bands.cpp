/*
 * Holds what is known of each band and converts frequencies to and from the 16-bit codes that
 * count steps above the band's base. Nearly all the functions start from band_of, which finds the
 * row by band code. check_frequency combines the tests for an entered frequency: range, then
 * raster, then whether a code gives it back. The step functions choose between 5 and 6.25 kHz
 * where a band has both. Frequencies are floating-point MHz, so grid tests and comparisons allow a
 * small tolerance, and 0.0 stands for no frequency.
 */
#include "model/bands.h"

#include <cmath>
#include <limits>

#include "model/bits.h"

namespace model {
namespace {

using enum StepClass;
using enum BandClass;
using enum InvertedCodes;

// By band code: base, range, spacing, class, the codes that a MIRAL S and a MIRAL VK turn over,
// widest set, and the reader's text. The transfer programs know no class for bands 21 to 34, which
// no radio type has, and count them as low band.
constexpr Band BANDS[] = {
    {805.9875, {851.0, 870.0}, khz_5, low_band, receive, transmit, 25.0, {}},              // 0
    {19.7, {29.7, 36.0}, khz_5, low_band, receive, transmit, 20.0, "29.7  -  36"},         // 1
    {19.0, {29.0, 42.0}, khz_5, low_band, receive, transmit, 20.0, " 29 -  42"},           // 2
    {25.0, {35.0, 50.0}, khz_5, low_band, receive, transmit, 20.0, " 35 -  50"},           // 3
    {26.0, {36.0, 42.0}, khz_5, low_band, receive, transmit, 20.0, " 36  -  42"},          // 4
    {32.0, {42.0, 50.0}, khz_5, low_band, receive, transmit, 20.0, " 42  -  50"},          // 5
    {126.0, {136.0, 153.0}, khz_5_or_6_25, vhf, transmit, transmit, 25.0, "136 - 153"},    // 6
    {140.0, {150.0, 174.0}, khz_5_or_6_25, vhf, transmit, both, 25.0, "150  - 174"},       // 7
    {140.8, {150.8, 174.0}, khz_5_or_6_25, vhf, transmit, transmit, 25.0, "150.8 - 174"},  // 8
    {393.0, {403.0, 423.0}, khz_12_5, uhf, transmit, transmit, 25.0, "403 - 423"},         // 9
    {393.0, {403.0, 430.0}, khz_12_5, uhf, transmit, transmit, 25.0, "403 - 430"},         // 10
    {400.0, {410.0, 430.0}, khz_12_5, uhf, transmit, transmit, 25.0, "410 - 430"},         // 11
    {410.0, {420.0, 440.0}, khz_12_5, uhf, transmit, transmit, 25.0, "420 - 440"},         // 12
    {430.0, {440.0, 460.0}, khz_12_5, uhf, transmit, both, 25.0, "440 - 460"},             // 13
    {440.0, {450.0, 470.0}, khz_12_5, uhf, transmit, both, 25.0, "450 - 470"},             // 14
    {460.0, {470.0, 488.0}, khz_12_5, uhf, transmit, transmit, 25.0, "470 - 488"},         // 15
    {460.0, {470.0, 494.0}, khz_12_5, uhf, transmit, transmit, 25.0, "470 - 494"},         // 16
    {460.0, {470.0, 512.0}, khz_12_5, uhf, transmit, transmit, 25.0, "470 - 512"},         // 17
    {472.0, {482.0, 500.0}, khz_12_5, uhf, transmit, transmit, 25.0, "482 - 500"},         // 18
    {484.0, {494.0, 512.0}, khz_12_5, uhf, transmit, transmit, 25.0, "494 - 512"},         // 19
    {796.0, {851.0, 870.0}, khz_12_5, mhz_800, transmit, transmit, 25.0, "806 - 870"},     // 20
    {126.0, {136.0, 160.0}, khz_12_5, low_band, transmit, transmit, 25.0, ""},             // 21
    {430.0, {440.0, 470.0}, khz_12_5, low_band, transmit, transmit, 25.0, {}},             // 22
    {393.0, {403.0, 440.0}, khz_12_5, low_band, transmit, transmit, 25.0, {}},             // 23
    {19.7, {29.7, 42.0}, khz_12_5, low_band, transmit, transmit, 25.0, {}},                // 24
    {393.0, {403.0, 420.0}, khz_12_5, low_band, transmit, transmit, 25.0, {}},             // 25
    {126.0, {136.0, 150.8}, khz_12_5, low_band, transmit, transmit, 25.0, {}},             // 26
    {136.0, {146.0, 162.0}, khz_12_5, low_band, transmit, transmit, 25.0, {}},             // 27
    {147.0, {157.0, 174.0}, khz_12_5, low_band, transmit, transmit, 25.0, {}},             // 28
    {460.0, {470.0, 492.0}, khz_12_5, low_band, transmit, transmit, 25.0, {}},             // 29
    {482.0, {492.0, 512.0}, khz_12_5, low_band, transmit, transmit, 25.0, {}},             // 30
    {138.0, {148.0, 174.0}, khz_12_5, low_band, transmit, transmit, 25.0, {}},             // 31
    {19.7, {935.0125, 940.9875}, khz_12_5, low_band, transmit, transmit, 25.0, {}},        // 32
    {370.0, {380.0, 403.0}, khz_12_5, low_band, transmit, transmit, 25.0, {}},             // 33
    {410.0, {420.0, 450.0}, khz_12_5, low_band, transmit, transmit, 25.0, {}},             // 34
};

// Stands in for a band code beyond the table, with the base and range of band 1 but a 12.5 kHz
// spacing.
constexpr Band UNKNOWN_BAND{19.7, {29.7, 36.0}, khz_12_5, low_band, transmit, transmit, 25.0, {}};

constexpr BandCode BAND_800_MHZ_FIRST_CHANNEL = 0;  // as band 20, with code 1 on 806 MHz
constexpr BandCode BAND_900_MHZ = 32;

// These bands also transmit below the range on which they receive.
constexpr Range TRANSMIT_RANGE_800_MHZ{806.0, 824.9876};
constexpr Range TRANSMIT_RANGE_900_MHZ{896.0125, 901.9875};

// In steps, not in MHz: is_multiple_of applies it to the quotient.
constexpr double FREQUENCY_TOLERANCE = 2e-11;
constexpr double ONE_HERTZ_IN_MHZ = 1e-6;
// Also the distance from a band's base to the low end of its range in most rows, which is why
// is_in_range has to leave out the widened end.
constexpr double WIDENING_MHZ = 10.0;

bool is_800_mhz(BandCode band) {
    return band == BAND_800_MHZ || band == BAND_800_MHZ_FIRST_CHANNEL;
}

// With 16 bits, codes reach about 81.9 MHz above the base at 1.25 kHz.
double code_step_mhz(BandCode band) { return is_800_mhz(band) ? 0.0125 : 0.00125; }

// The nudge keeps a quotient that falls just short of a whole number from losing a step. The
// result is not yet cut to 16 bits, so check_codable can see a frequency that lies too high, or
// one below the base as a negative number.
std::int64_t steps_above_base(double mhz, BandCode band) {
    return truncated((mhz - get_band_base_frequency(band)) / code_step_mhz(band) + ROUNDING_NUDGE);
}

// Only the first range is widened. For transmit on band 20 that makes 796 to 834.9876 MHz, while
// the second stays at 851 to 870 MHz.
bool is_in_range(double mhz, BandCode band, Direction direction, Limits limits) {
    auto [first, second] = get_band_limits(band, direction);
    if (limits == Limits::widened) {
        // The base of band 0 is only 12.5 kHz below its transmit range, so 10 MHz less would have
        // no code.
        if (band != BAND_800_MHZ_FIRST_CHANNEL) {
            first = {first.low - WIDENING_MHZ, first.high + WIDENING_MHZ};
        }
        // The widened low end is the band's base, whose code would be 0: no frequency.
        if (mhz == first.low || mhz == second.low) return false;
    }
    return first.contains(mhz) || second.contains(mhz);
}

// To the hertz: the quotients at 800 MHz are too large for a tolerance in their last digits.
bool is_on_step(double mhz, StepClass step_class) {
    // 0.0 lies on every step, so a channel with one frequency is judged by that one alone.
    const double step = get_channel_spacing(step_class);
    return is_same_frequency(std::round(mhz / step) * step, mhz);
}

// The double class is tried at 5 kHz first, then at 6.25 kHz: 150.00625 MHz is 30001.25 steps of
// the one but 24001 of the other. The inner call has a single spacing and so goes no deeper.
bool is_on_raster(double mhz, StepClass step_class) {
    return is_multiple_of(mhz, get_channel_spacing(step_class)) ||
           (step_class == StepClass::khz_5_or_6_25 && is_on_raster(mhz, StepClass::khz_6_25));
}

// A frequency on the band's raster and in its range may still have no code: band 0 steps its
// codes by 12.5 kHz under a 5 kHz raster, and the codes of band 32 reach none of its range.
text::Verdict check_codable(double mhz, BandCode band) {
    if (is_codable(mhz, band)) return text::accept();
    // Tells the two reasons apart. On band 0, 851.005 MHz is 3601.4 steps up, between two codes;
    // on band 32, 935.0125 MHz would need step 732250, far more than 16 bits hold.
    const auto steps = steps_above_base(mhz, band);
    const bool is_between_codes = steps > 0 && steps <= std::numeric_limits<FrequencyCode>::max();
    return text::refuse(is_between_codes ? "Invalid channel spacing." : "Frequency out of range.");
}

}  // namespace

// The code is the row's index, so rows must keep their places. The reference is to a constant and
// stays valid.
const Band& band_of(BandCode band) { return band < std::size(BANDS) ? BANDS[band] : UNKNOWN_BAND; }

double get_band_base_frequency(BandCode band) { return band_of(band).base_mhz; }

// Gives two ranges in every case, the same one twice where there is no separate transmit range, so
// that a caller can test both without asking about the band.
std::array<Range, 2> get_band_limits(BandCode band, Direction direction) {
    const Range range = band_of(band).range;
    if (direction == Direction::transmit) {
        if (is_800_mhz(band)) return {TRANSMIT_RANGE_800_MHZ, range};
        if (band == BAND_900_MHZ) return {TRANSMIT_RANGE_900_MHZ, range};
    }
    return {range, range};
}

// On band 7, 155.0 MHz is 15 MHz above the base, which gives code 12000. Above the reach of the
// codes low_word drops the high bits and the result is another frequency's code; is_codable finds
// that out.
FrequencyCode encode_channel_frequency(double mhz, BandCode band) {
    return mhz > 0.0 ? low_word(steps_above_base(mhz, band)) : FrequencyCode{0};
}

// As code 0 is taken for no frequency, the base itself cannot be expressed.
double decode_channel_frequency(FrequencyCode code, BandCode band) {
    return code == 0 ? 0.0 : get_band_base_frequency(band) + code * code_step_mhz(band);
}

bool is_same_frequency(double mhz, double other_mhz) {
    return std::abs(mhz - other_mhz) < ONE_HERTZ_IN_MHZ;
}

// Encodes and decodes again. On band 7, 150.001 MHz is cut to code 8000, which is 150.0 MHz, and
// so fails; a code that has wrapped around comes back far off and fails too. No frequency passes.
bool is_codable(double mhz, BandCode band) {
    const auto code = encode_channel_frequency(mhz, band);
    return mhz <= 0.0 || is_same_frequency(decode_channel_frequency(code, band), mhz);
}

StepClass step_class_of(BandCode band) { return band_of(band).step_class; }

// A class with two spacings gives 5 kHz here. Whoever needs the one that a channel uses has to get
// it from tuning_step_class first.
double get_channel_spacing(StepClass step_class) {
    switch (step_class) {
        case StepClass::khz_6_25: return 0.00625;
        case StepClass::khz_12_5: return 0.0125;
        case StepClass::khz_5:
        case StepClass::khz_5_or_6_25:
        case StepClass::none: break;
    }
    return 0.005;
}

bool is_multiple_of(double value, double step) {
    const double quotient = std::abs(value / step);
    double whole = 0.0;
    // A quotient such as 29.99999999999999 is meant as 30, but modf gives 29 as its whole part.
    // Raising it leaves a tiny negative difference, which passes the test below.
    if (std::modf(quotient, &whole) + FREQUENCY_TOLERANCE >= 1.0) whole += 1.0;
    return quotient - whole <= FREQUENCY_TOLERANCE;
}

// Looks at the frequencies only on a band with two spacings. There 6.25 kHz is what remains when
// either is off the 5 kHz grid; that both lie on 6.25 kHz is not tested here but in
// lie_on_two_spacings.
StepClass tuning_step_class(double tx_mhz, double rx_mhz, BandCode band) {
    const StepClass spacings = step_class_of(band);
    if (spacings != StepClass::khz_5_or_6_25) return spacings;
    const bool both_on_5_khz =
        is_on_step(tx_mhz, StepClass::khz_5) && is_on_step(rx_mhz, StepClass::khz_5);
    return both_on_5_khz ? StepClass::khz_5 : StepClass::khz_6_25;
}

// 150.005 MHz with 150.00625 MHz is such a pair: the second forces 6.25 kHz, on which the first is
// 24000.8 steps. A frequency on neither grid gives true as well.
bool lie_on_two_spacings(double tx_mhz, double rx_mhz, BandCode band) {
    if (step_class_of(band) != StepClass::khz_5_or_6_25) return false;
    const StepClass step_class = tuning_step_class(tx_mhz, rx_mhz, band);
    return !is_on_step(tx_mhz, step_class) || !is_on_step(rx_mhz, step_class);
}

// The first test that fails gives the message, so a frequency that is both out of range and off
// the raster is reported as out of range. 0.0 is refused too, so a caller that allows no frequency
// has to deal with it before.
text::Verdict check_frequency(double mhz, BandCode band, StepClass step_class, Direction direction,
                              Limits limits) {
    if (!is_in_range(mhz, band, direction, limits)) return text::refuse("Frequency out of range.");
    if (!is_on_raster(mhz, step_class)) return text::refuse("Invalid channel spacing.");
    return check_codable(mhz, band);
}

// Both limits are needed, as the widened test refuses the low end of the normal range: 150.0 MHz
// on band 7 fails it, while 145.0 MHz passes only there.
bool is_in_band(double mhz, BandCode band, Direction direction) {
    return is_in_range(mhz, band, direction, Limits::normal) ||
           is_in_range(mhz, band, direction, Limits::widened);
}

}  // namespace model
