// The checks of a file as it enters a program. Behind them, no count, run or text can lead outside
// its record. They refuse nothing that is merely odd.
#pragma once

#include "model/frequency_set.h"
#include "model/personality.h"
#include "platform/files.h"

namespace model {

bool is_sound_personality(const Personality& personality);

// Of a sound personality: whether each number is one that its field takes, and so is shown as it is
// held, and each name, tonegate and tone reaches the radio as it is shown. A 0 that stands for a
// default passes, and so does whatever no screen shows. The report prints a personality without it.
bool holds_values_as_shown(const Personality& personality);

// Of a personality with its counts worked out (work_out_counts): the editor moves the runs of the
// modes in use about, and the radio's image is sized by the pool's count and filled run by run; so
// for both those runs must fill the pool up to its count, with no channel in two runs and none in
// no run. A mode is in use by its set alone, and the screen shows one without a set as free: in
// use, it may own no channels, which would reach the radio unseen. A slot behind the last mode in
// use may keep any run inside the pool. The editor shows the values, and the radio gets them.
bool is_workable_personality(const Personality& personality);

// Where a personality enters the editor or the writer: works out the counts of a sound one, and
// tells whether that is workable.
[[nodiscard]] bool take_in_personality(Personality& personality);

// A file as the editor takes it in. One that is refused leaves the personality as it was.
[[nodiscard]] platform::ReadStatus read_workable_personality(const platform::Path& path,
                                                             Personality& personality);

// Its tonegates and tones, too, are those that their fields take, and its names come back from the
// radio as they went.
bool is_sound_frequency_set(const FrequencySetFile& set);

// A mode holds its frequencies as codes, so for it the set's band must have one for each.
bool is_packable_frequency_set(const FrequencySetFile& set);

}  // namespace model
