/*
 * Builds personalities and frequency sets in memory for tests, from small parts up.
 * new_personality gives the base that frequency_set and personality_with_modes fill, and the
 * latter adds its modes one by one through add_mode. files_that_contradict_themselves starts from
 * such records and spoils the counts or the flag in copies of them. The other functions make texts
 * to compare with, and compare bytes with a result that googletest can print.
 */
#include "support/samples.h"

#include <algorithm>
#include <string>

#include "model/channel_pool.h"
#include "model/defaults.h"
#include "text/strings.h"

namespace support {

using namespace model;

Personality new_personality(BandCode band) {
    Personality personality{};
    init_new_personality(personality, default_settings('C'));
    personality.band_code = band;
    personality.band_split_text = band == BAND_150_174 ? "150 - 174" : "OTHER";
    return personality;
}

FrequencySetFile frequency_set(std::size_t channels, double first_mhz, BandCode band) {
    FrequencySetFile set{};
    clear_working_frequency_set(set, new_personality(band));
    for (std::size_t i = 0; i < channels; ++i) {
        auto& channel = set.working_channels[i];
        channel.channel_name = "CH" + std::to_string(i + 1);
        // Counted from the first frequency and not added up, so that rounding errors do not pile
        // up: from 155.0, CH3 gets 155.0 + 0.025 * 2 = 155.05.
        channel.tx_mhz = channel.rx_mhz = first_mhz + 0.025 * static_cast<double>(i);
    }
    return set;
}

ModeRecord& add_mode(Personality& personality, std::string_view set_name,
                     const FrequencySetFile& set) {
    // The count is also the index of the first free slot, so the slot is picked before the
    // channels are appended. at() throws when no slot is left.
    auto& mode = personality.modes.at(personality.mode_count);
    append_mode_channels(personality, mode, set, set_name);
    return mode;
}

Personality personality_with_modes(std::initializer_list<std::size_t> channel_counts) {
    auto personality = new_personality();
    for (const auto count : channel_counts) {
        // The name relies on add_mode raising mode_count: the first set is SET1, the next SET2.
        add_mode(personality, "SET" + std::to_string(personality.mode_count + 1),
                 frequency_set(count));
    }
    return personality;
}

std::vector<SelfContradiction> files_that_contradict_themselves() {
    auto two_tonegates = personality_with_modes({2});
    two_tonegates.tonegate_table[0].set_tx({.value = 1148});
    two_tonegates.tonegate_table[1].set_rx({.value = 23, .digital = true});
    two_tonegates.tonegate_count = 2;
    auto tone_then_off = two_tonegates;  // the second entry "OFF", with no tone
    tone_then_off.tonegate_table[1] = {};
    auto large_mode = personality_with_modes({20});
    // Set by hand, so that the expected record has the flag that its file loses below.
    large_mode.option_flags1[large_mode_present] = true;

    // M modes, N channels and T tonegates leave trunc(8031 - 34 M - 16.625 N) - 5 T - 56.
    std::vector<SelfContradiction> cases = {
        {"a mode beyond the count", {}, personality_with_modes({2, 3}), 7823},
        {"no mode counted, the first one filled", {}, personality_with_modes({2}), 7907},
        {"the large-mode flag without a large mode", {}, personality_with_modes({2}), 7907},
        {"a large mode without the flag", {}, large_mode, 7608},
        {"a tonegate beyond the count", {}, two_tonegates, 7897},
        // Not lowered: the radio holds the entry.
        {"a count over an entry without a tone", {}, tone_then_off, 7897},
    };
    // The files are copied first and spoiled afterwards, so that the two sides differ just in the
    // fields set below. The first case has two modes and five channels: trunc(8031 - 68 - 83.125)
    // = 7879, less 56 is 7823.
    for (auto& one_case : cases) one_case.file = one_case.as_the_editor_has_it;
    cases[0].file.mode_count = 1;
    // The two channels of the first mode, without the three of the second.
    cases[0].file.pool_channel_count = 2;
    cases[1].file.mode_count = 0;
    cases[1].file.pool_channel_count = 0;
    cases[2].file.option_flags1[large_mode_present] = true;
    cases[3].file.option_flags1[large_mode_present] = false;
    cases[4].file.tonegate_count = 1;
    return cases;
}

std::string range_text(BandCode band) {
    // %g drops trailing zeros, so that a limit of 174.0 reads "174".
    return text::format("%g-%g", get_band_limits(band, Direction::transmit)[0].low,
                        get_band_limits(band, Direction::receive)[0].high);
}

std::string without_blanks(std::string_view text) {
    std::string rest{text};
    std::erase(rest, ' ');
    return rest;
}

testing::AssertionResult same_bytes(std::string_view found, std::string_view expected) {
    if (found == expected) return testing::AssertionSuccess();
    if (found.size() != expected.size()) return testing::AssertionFailure() << "another length";
    // The sizes are equal and the contents are not, so both iterators stop before the end and can
    // be read. The unary plus below makes the bytes print as numbers.
    const auto [one, other] = std::ranges::mismatch(found, expected);
    return testing::AssertionFailure() << "byte " << one - found.begin() << " is "
                                       << +low_byte(*one) << ", not " << +low_byte(*other);
}

}  // namespace support
