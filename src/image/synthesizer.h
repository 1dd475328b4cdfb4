// Tuning: the divider words of the radio's frequency synthesizer, and the classes that go with
// them.
#pragma once

#include "image/target.h"

namespace image {

// The synthesizer divides by 64 n + a; at 800 MHz by 128 n + a. All ones is no frequency.
struct SynthesizerWords {
    int synth_n;
    int synth_a;

    bool operator==(const SynthesizerWords&) const = default;
};

// Which quarter of its band, 0 to 3, the radio tunes its circuits to.
int classify_frequency(double mhz, const Target& target);

// Which reference step, as the radio numbers them, serves both frequencies of a channel.
int select_step_class(double tx_mhz, double rx_mhz, const Target& target);

// A frequency off the step's grid is rounded down to it. 0.0 MHz is no frequency.
SynthesizerWords encode_synthesizer_words(double mhz, model::Direction direction, int step_class,
                                          const Target& target);
double decode_synthesizer_words(SynthesizerWords words, model::Direction direction, int step_class,
                                const Target& target);

// Whether the words of a channel give exactly its two frequencies.
bool can_tune(double tx_mhz, double rx_mhz, const Target& target);

}  // namespace image
