// Tuning: the divider words of the radio's frequency synthesizer, and the classes that go with
// them.
#pragma once

#include <span>

#include "image/target.h"

namespace image {

// The synthesizer divides by 64 n + a; at 800 MHz by 128 n + a. All ones is no frequency.
struct SynthesizerWords {
    int synth_n;
    int synth_a;

    bool operator==(const SynthesizerWords&) const = default;
};

// Which quarter of its band the radio tunes its circuits to, rising with the frequency.
enum class RangeClass { lowest, lower, upper, highest };

RangeClass classify_frequency(double mhz, const Target& target);

// The steps that the synthesizer has on the band: the one it takes unless told otherwise is last.
std::span<const model::StepClass> synthesizer_steps(const Target& target);

// The step on which the synthesizer tunes both frequencies of a channel; none for a channel that
// has neither.
model::StepClass select_step_class(double tx_mhz, double rx_mhz, const Target& target);

// A frequency off the step's grid is rounded down to it. 0.0 MHz is no frequency.
SynthesizerWords encode_synthesizer_words(double mhz, model::Direction direction,
                                          model::StepClass step, const Target& target);
double decode_synthesizer_words(SynthesizerWords words, model::Direction direction,
                                model::StepClass step, const Target& target);

// Whether the words of a channel give exactly its two frequencies.
bool can_tune(double tx_mhz, double rx_mhz, const Target& target);

}  // namespace image
