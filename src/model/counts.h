// A personality's counts, and how much of the radio's memory it leaves free.
//
// Every count goes up to the last slot in use; empty slots before it count too.
#pragma once

#include <algorithm>

#include "model/personality.h"

namespace model {

std::size_t count_through_last(const auto& slots, auto is_in_use) {
    const auto last = std::find_if(slots.rbegin(), slots.rend(), is_in_use);
    return static_cast<std::size_t>(slots.rend() - last);
}

// Where the free part of the pool begins: behind the last frequency, and behind every mode's run.
// The two differ when a radio's last channels have no frequency.
std::size_t end_of_used_pool(const Personality& personality);

void count_modes(Personality& personality);
void count_pool_channels(Personality& personality);
void count_tonegates(Personality& personality);

void update_large_mode_flag(Personality& personality);

// The three counts and the large-mode flag, as the editor keeps them while it edits. A file of
// another tool may hold others, so every program works them out again as a file enters, and the
// screens, the report and the radio all go by the slots.
void work_out_counts(Personality& personality);

bool uses_signalling_tones(const Personality& personality);

// From the counts as they are stored. Negative when the personality does not fit the radio.
int compute_bytes_free(const Personality& personality);

}  // namespace model
