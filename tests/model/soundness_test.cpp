#include "model/soundness.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "model/channel_pool.h"
#include "platform/files.h"
#include "support/samples.h"
#include "support/sandbox.h"

namespace model {
namespace {

using namespace support;

template <class Record>
Record patched(const Record& record, std::size_t offset, const std::string& bytes) {
    auto file = std::bit_cast<std::array<char, sizeof(Record)>>(record);
    bytes.copy(&file.at(offset), bytes.size());
    return std::bit_cast<Record>(file);
}

std::string letters(std::size_t count) { return std::string(count, 'X'); }

// The bytes at an offset that reach a limit, and those that go one step beyond it.
struct LimitCase {
    const char* what;
    std::size_t offset;
    std::string at_limit;
    std::string beyond;
};

TEST(Soundness, PersonalityIsDamagedOneStepBeyondEachLimit) {
    const LimitCase cases[] = {
        {"mode count", 0x4802, {96}, {97}},
        {"pool count", 0x4804, {0, 2}, {1, 2}},
        {"tonegate count", 0x4806, {14}, {15}},
        {"run length", 0x000E, {32}, {33}},
        {"run's start", 0x000C, {1, 0}, {0, 0}},
        {"run's end", 0x000C, {'\xFF', 1}, {0, 2}},
        {"last slot's run", 0x0BEC, {'\xFF', '\xFF', 0}, {'\xFF', '\xFF', 1}},
        {"mode name", 0x0BE2, letters(8), letters(9)},
        {"set name", 0x0BEF, letters(8), letters(9)},
        {"channel name", 0x47E4, letters(8), letters(9)},
        {"tonegate id", 0x48AC, letters(3), letters(4)},
        {"text line", 0x4A1A, letters(35), letters(36)},
        {"date", 0x4A41, letters(8), letters(9)},
        {"band split", 0x4A4A, letters(11), letters(12)},
        {"System key", 0x4902, {29}, {30}},
        {"Scan key", 0x490F, {29}, {30}},
    };
    const auto sound = personality_with_modes({2});
    for (const auto& [what, offset, at_limit, beyond] : cases) {
        EXPECT_TRUE(is_sound_personality(patched(sound, offset, at_limit))) << what;
        EXPECT_FALSE(is_sound_personality(patched(sound, offset, beyond))) << what;
        EXPECT_FALSE(is_workable_personality(patched(sound, offset, beyond))) << what;
    }
}

// A number that its field cannot show, and a tonegate or a tone that the radio would not get as
// shown, keep a personality from the editor and the writer. The report still prints it.
TEST(Soundness, PersonalityHoldsOnlyWhatItsScreensShowAsTheRadioGetsIt) {
    constexpr std::size_t LAST_MODE = 0x0002 + 32 * 95;
    constexpr std::size_t SECOND_CHANNEL = 0x0C02 + 30;  // of the first mode
    constexpr std::size_t LAST_TONEGATE = 0x4810 + 12 * 13;
    const LimitCase cases[] = {
        {"alert tone", 0x4807, {2}, {3}},
        {"primary FNC function", 0x4808, {3}, {4}},
        {"secondary FNC function", 0x4809, {3}, {4}},
        {"CCT time", 0x480E, {2}, {3}},
        {"display timeout", 0x480F, {5}, {6}},
        {"siren function", 0x48DC, {5}, {6}},
        {"emergency tone", 0x48E0, {'\xB8', 0x0B}, {'\xB9', 0x0B}},  // 3000 and 3001 Hz
        {"low emergency tone", 0x48E4, {'\xFA', 0}, {'\xF9', 0}},
        {"emergency length", 0x4A66, {'\xD8', 0x27}, {'\xEC', 0x27}},   // 10200 and 10220 ms
        {"emergency length's unit", 0x4A68, {'\xE8', 3}, {'\xF2', 3}},  // 1000 and 1010 ms
        {"tone delay", 0x4A6A, {0, 0}, {1, 0}},
        {"Korvex delay time", 0x48E9, {60}, {61}},
        {"Korvex attack delay", 0x48EA, {50}, {51}},  // 5000 and 5100 ms
        {"beep interval", 0x48EB, {15}, {16}},
        {"DTMF attack delay", 0x4A5C, {127, 0}, {'\x80', 0}},  // 2540 and 2560 ms
        {"DTMF * and # length", 0x4A5E, {127, 0}, {0, 1}},
        {"DTMF digit length", 0x4A60, {127, 0}, {'\xFF', '\xFF'}},
        {"mic deviation", 0x4A62, {16}, {17}},
        {"VRS deviation", 0x4A63, {16}, {17}},
        {"Send On", 0x4A64, {2}, {3}},
        {"squelch level", 0x4A6C, {16}, {17}},
        {"signalling", LAST_MODE + 0x17, {0x5A}, {0x5B}},
        {"initiation", LAST_MODE + 0x17, {0x58}, {0x5C}},
        {"P1 programming", LAST_MODE + 0x17, {0x68}, {0x78}},
        {"P2 programming", LAST_MODE + 0x17, {'\x98'}, {'\xD8'}},
        {"P1 channel", LAST_MODE + 0x18, {32}, {33}},
        {"P2 channel", LAST_MODE + 0x19, {32}, {33}},
        {"home channel", LAST_MODE + 0x1A, {32}, {33}},
        {"Korvex ID", LAST_MODE + 0x1C, {'\xFF', 0x3F}, {0, 0x40}},
        // The radio gives 255.0 Hz back as 255.1 Hz.
        {"tone of the table", LAST_TONEGATE + 4, {'\xF7', 0x09}, {'\xF8', 0x09}},
        {"low tone of the table", LAST_TONEGATE + 6, {'\xF4', 1}, {'\xF3', 1}},  // 50.0, 49.9 Hz
        {"code of the table", LAST_TONEGATE + 4, {'\xF2', 2, 0, 0, 4}, {24, 0, 0, 0, 4}},
        {"tone of a channel", SECOND_CHANNEL + 0x0E, {'\xF7', 0x09}, {'\xF8', 0x09}},
        {"code of a channel",
         SECOND_CHANNEL + 0x10,
         {'\xF2', 2, 0, 0, 0, 0, 0x1D},
         {24, 0, 0, 0, 0, 0, 0x1D}},
        {"signalling tone 1", SECOND_CHANNEL + 0x12, {'\xB8', 0x0B}, {'\xB9', 0x0B}},
        {"signalling tone 2", SECOND_CHANNEL + 0x14, {'\xFA', 0}, {'\xF9', 0}},
    };
    const auto sound = personality_with_modes({2});
    for (const auto& [what, offset, at_limit, beyond] : cases) {
        const auto reached = patched(sound, offset, at_limit);
        EXPECT_TRUE(is_workable_personality(reached)) << what;
        const auto broken = patched(sound, offset, beyond);
        EXPECT_FALSE(is_workable_personality(broken)) << what;
        EXPECT_TRUE(is_sound_personality(broken)) << what;
    }
}

// A mode's channels go to the frequency set screen, whose sets hold no frequency above 1000 MHz; so
// a higher code, which no band's range reaches, keeps the personality from the editor and the
// writer, and any set that the editor makes of a mode can be opened again.
TEST(Soundness, ChannelCodesStandForFrequenciesThatASetHolds) {
    // 796 MHz and 16320 steps of 12.5 kHz are 1000 MHz.
    const std::pair<FrequencyCode, bool> codes[] = {{16320, true}, {16321, false}, {65535, false}};
    for (const auto& [code, is_taken] : codes) {
        for (const auto side : {&PoolChannel::tx_code, &PoolChannel::rx_code}) {
            auto personality = new_personality(BAND_800_MHZ);
            const auto& mode = add_mode(personality, "SET1", frequency_set(2, 851.0, BAND_800_MHZ));
            personality.channel_pool[1].*side = code;
            EXPECT_EQ(is_workable_personality(personality), is_taken) << code;
            EXPECT_TRUE(is_sound_personality(personality)) << code;  // the report still prints it

            FrequencySetFile set{};
            load_mode_channels(set, personality, mode);
            EXPECT_EQ(is_sound_frequency_set(set), is_taken) << code;
        }
    }
}

// The radio gives a control character back as one of '@' to '_', and one of '`' to 0x7F as one of
// ' ' to '?': "patrol" as "0!42/,". Wherever the editor shows a name, it keeps a personality or a
// set with such a character from the editor and the writer; every other comes back as it went. The
// report still prints it.
TEST(Soundness, NamesHoldOnlyCharactersThatComeBackFromTheRadioAsTheyWent) {
    using Put = void (*)(Personality&, const std::string&);
    const std::pair<const char*, Put> personality_places[] = {
        {"mode name", [](Personality& p, const std::string& name) { p.modes[0].mode_name = name; }},
        {"name of the last mode slot",
         [](Personality& p, const std::string& name) { p.modes[95].mode_name = name; }},
        {"channel name",
         [](Personality& p, const std::string& name) { p.channel_pool[1].channel_name = name; }},
        {"tonegate id",
         [](Personality& p, const std::string& name) { p.tonegate_table[13].tonegate_id = name; }},
    };
    const auto sound = personality_with_modes({2});
    for (int byte = 1; byte < 256; ++byte) {
        const char character = static_cast<char>(byte);
        const std::string name{'A', character};
        const bool is_taken = byte >= 0x20 && (byte < 0x60 || byte >= 0x80);
        for (const auto& [place, put] : personality_places) {
            auto personality = sound;
            put(personality, name);
            EXPECT_EQ(is_workable_personality(personality), is_taken) << place << ' ' << byte;
            EXPECT_TRUE(is_sound_personality(personality)) << place << ' ' << byte;
        }
        auto set = frequency_set(1);
        set.working_channels[31].channel_name = name;  // Remove can bring it up to the first page
        EXPECT_EQ(is_sound_frequency_set(set), is_taken) << byte;
        EXPECT_EQ(is_packable_frequency_set(set), is_taken) << byte;
    }

    auto unowned = sound;
    unowned.channel_pool[511].channel_name = "patrol";  // no mode's channel: neither shown nor sent
    EXPECT_TRUE(is_workable_personality(unowned));
}

// The editor moves runs about, and the radio's image lays them out one after another: a channel in
// two runs, or in none, keeps a personality from both. The runs may lie in any order.
TEST(Soundness, EveryChannelBelongsToOneRun) {
    const auto tidy = personality_with_modes({3, 3});
    auto swapped = tidy;
    swapped.modes[0].first_channel = 4;
    swapped.modes[1].first_channel = 1;
    auto overlapping = tidy;
    overlapping.modes[1].first_channel = 3;
    auto with_a_gap = tidy;
    with_a_gap.modes[1].first_channel = 5;
    with_a_gap.modes[1].channel_count = 2;
    auto behind_the_runs = tidy;
    behind_the_runs.modes[1].channel_count = 2;
    const std::pair<const char*, const Personality&> cases[] = {
        {"runs in the modes' order", tidy},
        {"runs in another order", swapped},
        {"a channel in two runs", overlapping},
        {"a channel between two runs", with_a_gap},
        {"a channel behind the runs", behind_the_runs},
    };
    for (const auto& [what, personality] : cases) {
        const bool is_tidy = &personality == &tidy || &personality == &swapped;
        EXPECT_EQ(is_workable_personality(personality), is_tidy) << what;
        EXPECT_TRUE(is_sound_personality(personality)) << what;  // the report still prints it
    }
}

// The suite clears a mode's set name only with its channels, and a mode is in use by its set name
// alone, up to the last one that has one: channels of a mode in use without a set would reach the
// radio while the screen shows no set. A slot behind the last mode in use may still name the run of
// an older file; the run is not in use, as long as it holds no frequency that would be counted.
TEST(Soundness, ChannelsBelongOnlyToAModeInUseWithASet) {
    const auto sound = personality_with_modes({2, 3, 1});  // entries 0 to 5
    auto in_use_without_a_set = sound;
    in_use_without_a_set.modes[0].set_name.clear();
    auto stale_with_frequencies = sound;
    stale_with_frequencies.modes[2].set_name.clear();
    auto stale = stale_with_frequencies;
    stale.channel_pool[5] = {};
    auto stale_in_a_run = stale;
    stale_in_a_run.modes[2].first_channel = 2;
    const std::tuple<const char*, const Personality&, bool> cases[] = {
        {"sets all through", sound, true},
        {"a mode in use without a set", in_use_without_a_set, false},
        {"a slot not in use over frequencies", stale_with_frequencies, false},
        {"a slot not in use over empty entries", stale, true},
        {"a slot not in use over a mode's run", stale_in_a_run, true},
    };
    for (const auto& [what, personality, is_taken] : cases) {
        auto taken = personality;
        EXPECT_EQ(take_in_personality(taken), is_taken) << what;
        EXPECT_TRUE(is_sound_personality(personality)) << what;  // the report still prints it
        if (!is_taken || &personality == &sound) continue;
        EXPECT_EQ(std::tie(taken.mode_count, taken.pool_channel_count), std::tuple(2, 5)) << what;
        EXPECT_TRUE(same_record(taken.modes, personality.modes)) << what;
    }
}

TEST(Soundness, OddPersonalitySurvivesLoadAndSaveByteForByte) {
    // Every byte that no limit applies to is odd, also those behind the ends of the texts.
    Personality odd;
    std::memset(&odd, 0xFF, sizeof odd);
    odd.mode_count = odd.tonegate_count = 1;
    odd.pool_channel_count = 0;
    for (auto& mode : odd.modes) {
        mode.mode_name = "]";  // the display's last character
        mode.set_name.clear();
        mode.channel_count = 0;
    }
    for (auto& channel : odd.channel_pool) {
        channel.channel_name.clear();
        channel.tx_code = channel.rx_code = 0;  // a channel that no mode owns holds no frequency
    }
    for (auto& entry : odd.tonegate_table) entry.tonegate_id.clear();
    for (auto& line : odd.radio_text) line.clear();
    odd.last_programmed.clear();
    odd.band_split_text.clear();
    odd.system_keypad = {};
    odd.scan_keypad = {};
    // A number with a limit is at its highest, a tonegate of the table is a code.
    odd.alert_tone = AlertTone::all;
    odd.fnc_primary = odd.fnc_secondary = FncFunction::status;
    odd.cct_minutes = 2;
    odd.display_timeout = 5;
    odd.emergency_tone1_hz = odd.emergency_tone2_hz = 3000;
    odd.emergency_tone1_ms = odd.emergency_tone2_ms = odd.emergency_tone_delay_ms = 10200;
    odd.korvex_delay_time = 60;
    odd.korvex_attack_delay = 50;
    odd.vrs_beep_interval = 15;
    odd.dtmf_attack_delay = odd.dtmf_star_hash_length = odd.dtmf_digit_length = 127;
    odd.mic_ptt_deviation = odd.vrs_ptt_deviation = odd.squelch_level = 16;
    odd.korvex_send_on = SendOn::both;
    for (auto& row : odd.siren_lights) row.siren_function = SirenFunction::air_horn;
    for (auto& mode : odd.modes) {
        mode.mode_selectors = std::bit_cast<ModeSelectors>(std::uint8_t{0xAA});
        mode.p1_channel = mode.p2_channel = mode.home_channel = 32;
        mode.korvex_id = 16383;
    }
    for (auto& entry : odd.tonegate_table) entry.tonegate_tx = entry.tonegate_rx = 754;

    const Sandbox sandbox;
    for (const auto& personality : {odd, Personality{}}) {
        put_file(sandbox.start / "IN.740", platform::bytes_of(personality));
        auto loaded = new_personality();
        ASSERT_EQ(platform::read_record("IN.740", loaded), platform::ReadStatus::done);
        auto taken_in = loaded;
        EXPECT_TRUE(take_in_personality(taken_in));
        platform::replace_file("OUT.740", platform::bytes_of(loaded));
        EXPECT_TRUE(contents_of(sandbox.start / "OUT.740") == platform::bytes_of(personality));
    }
}

// The same texts and tones as a channel's fields take; and that of a tone as it came from a radio.
TEST(Soundness, FrequencySetHoldsOnlyTonegatesAndTonesThatItsFieldsTake) {
    const std::pair<const char*, bool> tonegates[] = {
        {"", true},      {"023", true},    {"67", true},   {"114.80", true}, {"50.0", true},
        {"255.0", true}, {"255.1", true},  {"024", false}, {"300.0", false}, {"255.2", false},
        {"49.9", false}, {"67.05", false}, {" 23", false}, {"I023", false},  {"2551.", false}};
    for (const auto& [tonegate, is_taken] : tonegates) {
        for (const auto side :
             {&WorkingChannel::tx_tonegate_text, &WorkingChannel::rx_tonegate_text}) {
            auto set = frequency_set(1);
            set.working_channels[31].*side = tonegate;
            EXPECT_EQ(is_sound_frequency_set(set), is_taken) << tonegate;
            EXPECT_EQ(is_packable_frequency_set(set), is_taken) << tonegate;
        }
    }
    const std::pair<std::uint16_t, bool> tones[] = {{0, true},     {250, true},   {3000, true},
                                                    {249, false},  {3001, false}, {100, false},
                                                    {9999, false}, {65535, false}};
    for (const auto& [hz, is_taken] : tones) {
        for (const auto side : {&WorkingChannel::tone1_hz, &WorkingChannel::tone2_hz}) {
            auto set = frequency_set(1);
            set.working_channels[0].*side = hz;
            EXPECT_EQ(is_sound_frequency_set(set), is_taken) << hz;
            EXPECT_EQ(is_packable_frequency_set(set), is_taken) << hz;
        }
    }
}

TEST(Soundness, FrequencySetIsDamagedByAnOverlongTextOrAnImpossibleFrequency) {
    constexpr std::size_t LAST_CHANNEL = 0x010 + 54 * 31;
    const auto sound = frequency_set(1);
    const std::tuple<std::size_t, std::string, std::string> texts[] = {
        {0x001, letters(11), letters(12)},
        {LAST_CHANNEL, letters(8), letters(9)},
        {LAST_CHANNEL + 0x1A, "114.8", "114.80"},
        {LAST_CHANNEL + 0x20, "114.8", "114.80"}};
    for (const auto& [offset, longest, overlong] : texts) {
        EXPECT_TRUE(is_sound_frequency_set(patched(sound, offset, longest))) << offset;
        EXPECT_FALSE(is_sound_frequency_set(patched(sound, offset, overlong))) << offset;
    }

    using Double = std::numeric_limits<double>;
    for (const double mhz : {1000.0, 1000.001, -0.001, Double::infinity(), Double::quiet_NaN()}) {
        const auto bytes = std::bit_cast<std::array<char, 8>>(mhz);
        for (const auto offset : {LAST_CHANNEL + 0x0A, LAST_CHANNEL + 0x12}) {
            const auto set = patched(sound, offset, {bytes.begin(), bytes.end()});
            EXPECT_EQ(is_sound_frequency_set(set), mhz == 1000.0) << mhz;
        }
    }
}

}  // namespace
}  // namespace model
