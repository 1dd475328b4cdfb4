// Moving channels between a frequency set and a personality's pool, and modes between their slots.
//
// Each mode owns one run of the pool. The runs never overlap, and lie in the order in which they
// were packed, which is not the order of the modes.
#pragma once

#include <string_view>

#include "model/frequency_set.h"
#include "model/personality.h"
#include "text/verdict.h"

namespace model {

// Fills the set from the first mode that has it, else from its file, and checks that it would fit
// the pool in place of the mode's channels. The personality does not change.
text::Verdict load_frequency_set_for_mode(FrequencySetFile& set, const Personality& personality,
                                          const ModeRecord& mode, std::string_view name,
                                          std::string_view pool_directory);

// Whether the pool can take that many channels in place of the mode's.
text::Verdict check_pool_room(const Personality& personality, const ModeRecord& mode,
                              std::size_t channels);

// Unpacks the mode's channels into the set.
void load_mode_channels(FrequencySetFile& set, const Personality& personality,
                        const ModeRecord& mode);

// Closes the gap that the mode's run leaves. The mode then has no set. A slot that has none owns no
// run: it only forgets the one that it names.
void remove_mode_channels(Personality& personality, ModeRecord& mode);

// Packs the set at the end of the pool, for a mode that has no channels. The caller has made sure
// of the room; whatever happens, nothing is written beyond the pool. Each slot without a set before
// the mode forgets its run first, so that none comes into use.
void append_mode_channels(Personality& personality, ModeRecord& mode, const FrequencySetFile& set,
                          std::string_view name);

// All slots behind the index move, also those that have a name or options but no set yet.
text::Verdict insert_mode(Personality& personality, std::size_t index);
void remove_mode(Personality& personality, std::size_t index);

}  // namespace model
