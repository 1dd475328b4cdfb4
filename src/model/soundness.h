// The checks of a file as it enters a program. Behind them, no count, run or text can lead outside
// its record. They refuse nothing that is merely odd.
#pragma once

#include "model/frequency_set.h"
#include "model/personality.h"

namespace model {

bool is_sound_personality(const Personality& personality);

// Of a sound personality: whether each number is one that its field takes, and so is shown as it is
// held, and each name, tonegate and tone reaches the radio as it is shown. A 0 that stands for a
// default passes, and so does whatever no screen shows. The report prints a personality without it.
bool holds_values_as_shown(const Personality& personality);

// The editor moves the modes' runs about, and the radio's image is sized by the pool's count and
// filled run by run; so for both the runs must fill the pool up to its count, as every program
// works it out, with no channel in two runs and none in no run. The editor shows the values, and
// the radio gets them.
bool is_workable_personality(const Personality& personality);

// Its tonegates and tones, too, are those that their fields take, and its names come back from the
// radio as they went.
bool is_sound_frequency_set(const FrequencySetFile& set);

// A mode holds its frequencies as codes, so for it the set's band must have one for each.
bool is_packable_frequency_set(const FrequencySetFile& set);

}  // namespace model
