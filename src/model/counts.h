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

// Up to the last mode with a set. A slot behind it is free, whatever run an older file left in it.
std::span<const ModeRecord> modes_in_use(const Personality& personality);

// Where the free part of the pool begins: behind the last frequency, and behind the run of every
// mode in use. The two differ when a radio's last channels have no frequency.
std::size_t end_of_used_pool(const Personality& personality);

void count_modes(Personality& personality);
void count_pool_channels(Personality& personality);

// As the tonegate table screen keeps the count once its entries have changed.
void count_tonegates(Personality& personality);

void update_large_mode_flag(Personality& personality);

// The three counts and the large-mode flag, as the editor keeps them while it edits. A file of
// another tool may hold others, so every program works them out again as a file enters, and the
// screens, the report and the radio all go by the slots. The tonegate count is only ever raised:
// an entry without a tone is still one that the file or the radio holds.
void work_out_counts(Personality& personality);

bool uses_signalling_tones(const Personality& personality);

// From the counts as they are stored. Negative when the personality does not fit the radio.
int compute_bytes_free(const Personality& personality);

}  // namespace model
