// Records for tests to start from, and how to compare what has become of them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/frequency_set.h"
#include "model/personality.h"
#include "platform/files.h"

namespace support {

constexpr model::BandCode BAND_150_174 = 7;

// The characters of the control unit's display, which are those that the name fields take.
constexpr std::string_view DISPLAY_CHARACTERS =
    " !\"#$%&'()*+,-./0123456789:;=?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]";

// As the editor makes it, with the default settings but for the band.
model::Personality new_personality(model::BandCode band = BAND_150_174);

// Channels CH1, CH2, ..., each 25 kHz above the one before, that send and receive on one frequency.
model::FrequencySetFile frequency_set(std::size_t channels, double first_mhz = 155.0,
                                      model::BandCode band = BAND_150_174);

// Puts the set into the next free mode slot.
model::ModeRecord& add_mode(model::Personality& personality, std::string_view set_name,
                            const model::FrequencySetFile& set);

// Modes with these numbers of channels, from the sets SET1, SET2, ...
model::Personality personality_with_modes(std::initializer_list<std::size_t> channel_counts);

// A file of another tool whose counts or large-mode flag say otherwise than its slots, beside the
// personality that the editor makes of it and the bytes free that the editor shows for both. The
// last one's tonegate count says no less than its slots, and stands.
struct SelfContradiction {
    const char* what;
    model::Personality file;
    model::Personality as_the_editor_has_it;
    int bytes_free;
};
std::vector<SelfContradiction> files_that_contradict_themselves();

// The band from its lowest to its highest frequency, as "150.8-174".
std::string range_text(model::BandCode band);
std::string without_blanks(std::string_view text);

// Names the first byte that differs.
testing::AssertionResult same_bytes(std::string_view found, std::string_view expected);

template <class Record>
testing::AssertionResult same_record(const Record& found, const Record& expected) {
    return same_bytes(platform::bytes_of(found), platform::bytes_of(expected));
}

}  // namespace support
