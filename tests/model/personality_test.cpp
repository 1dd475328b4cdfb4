// New personalities, the counts, the memory budget and the validation.
#include <gtest/gtest.h>

#include "model/counts.h"
#include "model/defaults.h"
#include "model/validation.h"
#include "platform/files.h"
#include "support/samples.h"

namespace model {
namespace {

using namespace support;

// Builds the whole record by hand, as zeros with the other bytes put in at their offsets. A field
// that moves, a default that changes or a byte left over from before shows up here.
TEST(NewPersonality, IsRightToTheByte) {
    std::string expected(20032, '\0');
    // Writes the bytes one after another from the offset on. The offset is a copy, so the caller's
    // value does not move.
    const auto put = [&](std::size_t offset, std::initializer_list<int> bytes) {
        for (const int byte : bytes) expected[offset++] = static_cast<char>(byte);
    };
    put(0x0000, {2});
    for (std::size_t mode = 0; mode < 96; ++mode) put(0x0002 + 32 * mode + 0x16, {0x07, 0x58});
    put(0x4807, {2, 1, 0, 0, 0xC4, 0x15, 0x30, 1, 3});
    put(0x48B8, {1, 0x02, 4, 0, 2, 0x02, 4, 0, 0, 0x02, 2, 0, 0, 0x02, 1, 0, 0, 0x82, 0, 0});
    put(0x48CC, {0, 0x42, 0, 0, 0, 0x22, 0, 0, 0, 0x12, 0, 0, 0, 0x0A, 0, 0, 0, 0x06, 0, 0});
    put(0x48E8, {1, 1, 0, 1});
    put(0x48EC, {1, 2, 0, 3, 4, 5, 21, 27, 17, 19, 24, 6, 7, 8, 23, 22, 26, 18, 20, 25, 28, 9, 10});
    put(0x4903, {24, 28, 23, 17, 19, 25, 26, 22, 21, 18, 20, 27, 3});
    expected.replace(0x4A4A, 9, " 29 -  42");
    put(0x4A5C, {5, 0, 10, 0, 5, 0, 6, 10, 0, 0, 0xE8, 0x03, 0xB8, 0x0B, 0xE8, 0x03, 7});

    auto personality = personality_with_modes({3});
    // Starts from a used record with a mode, channels and a filled reserved tail, because the new
    // personality must not keep any of it.
    personality.reserved_tail.fill(0xAA);
    init_new_personality(personality, default_settings('C'));
    for (std::size_t offset = 0; offset < expected.size(); ++offset) {
        // Stops at the first wrong byte and prints its offset in hex, to be looked up among the
        // offsets above.
        ASSERT_EQ(platform::bytes_of(personality)[offset], expected[offset]) << std::hex << offset;
    }
}

TEST(NewPersonality, TakesUnitTypeKeypadsAndBandFromTheSettings) {
    auto settings = default_settings('C');
    settings.setup_flags.default_unit_system = true;
    // The last key of each keypad is changed, so that a copy that stops short would be noticed.
    settings.default_system_keypad.back() = 11;
    settings.default_scan_keypad.back() = 16;
    // Each pair is a band code and a choice in the list of split texts. Type 0 takes the first
    // pair and gets band 7 with "150 - 174"; type 2 gets band 13, but its choice 5 falls back to "
    // 29 -  42". Type 3 has no pair here and gets band 7 with the same fallback text.
    settings.radio_type_bands = {{{7, 7}, {8, 8}, {13, 5}}};  // the last choice is in no list
    const std::tuple<int, BandCode, const char*> cases[] = {
        {0, 7, "150 - 174"}, {1, 8, "150.8 - 174"}, {2, 13, " 29 -  42"}, {3, 7, " 29 -  42"}};
    for (const auto& [type, band, split] : cases) {
        settings.setup_flags.radio_type = static_cast<RadioType>(type);
        Personality personality{};
        init_new_personality(personality, settings);
        EXPECT_EQ(personality.band_code, band) << type;
        EXPECT_EQ(personality.band_split_text.view(), split) << type;
        EXPECT_EQ(personality.option_flags2.bits, 0x17);
        EXPECT_EQ(personality.system_keypad.back(), 11);
        EXPECT_EQ(personality.scan_keypad.back(), 16);
    }

    // The blank item at the end of the VORTN list, which the Setup screen does not let be chosen.
    settings.setup_flags.radio_type = RadioType::vortn;
    // Choice 19 is that blank item. Its text is a single space, not the fallback that a choice
    // outside the list gets.
    settings.radio_type_bands[0] = {20, 19};
    Personality personality{};
    init_new_personality(personality, settings);
    EXPECT_EQ(personality.band_split_text.view(), " ");
}

TEST(OldPersonality, IsBroughtUpToDateOnce) {
    Personality old{};
    // The old lengths count in 20 ms: 50 becomes 1000 ms, 255 becomes 5100 and 1 becomes 20.
    old.legacy_tone1_length = 50;
    old.legacy_tone2_length = 255;
    old.legacy_tone_delay = 1;
    old.vrs_ptt_deviation = 3;
    upgrade_personality(old);
    // The second upgrade must see that the length in ms is already there. Converting again would
    // turn the 1000 ms into 0.
    old.legacy_tone1_length = 0;
    upgrade_personality(old);

    EXPECT_EQ(std::tie(old.emergency_tone1_ms, old.emergency_tone2_ms, old.emergency_tone_delay_ms),
              std::tuple(1000, 5100, 20));
    // Zeros stand for values an older file did not have and become 6 and 7; the 3 that was set
    // stays.
    EXPECT_EQ(std::tie(old.mic_ptt_deviation, old.vrs_ptt_deviation, old.squelch_level),
              std::tuple(6, 3, 7));
}

TEST(OldPersonality, KeepsWhatWasSet) {
    auto personality = new_personality();
    // Values other than the defaults, since a default written over a default would go unnoticed.
    personality.mic_ptt_deviation = 2;
    personality.vrs_ptt_deviation = 3;
    personality.squelch_level = 4;
    set_emergency_lengths(personality, {.tone1_ms = 100, .tone2_ms = 200, .delay_ms = 300});
    const auto before = personality;
    upgrade_personality(personality);
    EXPECT_TRUE(same_record(personality, before));
}

// A channel with CCT On goes to the radio with a time-out, also from an older file.
TEST(OldPersonality, GetsTheDefaultCctTimeInPlaceOfAZero) {
    const std::tuple<std::uint8_t, bool, int> cases[] = {
        {0, false, 1}, {0, true, 1}, {2, false, 2}};
    for (const auto& [minutes, one_is_on, expected] : cases) {
        auto personality = personality_with_modes({2, 2});
        personality.cct_minutes = minutes;
        // Turned off throughout first, so that the channel set below is the one in a mode that has
        // it on.
        for (auto& channel : pool_of(personality)) channel.channel_flags[cct_enabled] = false;
        personality.channel_pool[3].channel_flags[cct_enabled] = one_is_on;
        personality.channel_pool[4].channel_flags[cct_enabled] = true;  // no mode has it
        upgrade_personality(personality);
        // A 0 becomes 1 whether or not a channel uses the time-out, and a 2 is left alone.
        EXPECT_EQ(personality.cct_minutes, expected) << +minutes << ", " << one_is_on;
    }
}

TEST(Counts, GoUpToTheLastSlotInUse) {
    auto personality = personality_with_modes({10});
    // A set name alone puts slot 5 in use and makes the count 6, past the empty slots between. The
    // mode name in slot 7 does not count.
    personality.modes[5].set_name = "NOTHING";
    personality.modes[7].mode_name = "NO SET";
    personality.channel_pool[20].rx_code = 1;
    // A tone without a frequency does not put a pool entry in use, so the count ends at entry 20.
    // In the same way the ID without a tone at table index 4 does not count.
    personality.channel_pool[30].tx_tonegate = 670;
    personality.tonegate_table[2].tonegate_rx = 670;
    personality.tonegate_table[4].tonegate_id = "ID";
    count_modes(personality);
    count_pool_channels(personality);
    count_tonegates(personality);
    EXPECT_EQ(personality.mode_count, 6);
    EXPECT_EQ(personality.pool_channel_count, 21);
    EXPECT_EQ(personality.tonegate_count, 3);
}

// As a file or a radio enters: a count that is too low is raised, and one over entries without a
// tone, such as a last entry "OFF", stands.
TEST(Counts, WorkedOutKeepATonegateCountThatCoversTheLastTone) {
    const std::tuple<std::uint8_t, std::size_t, int> cases[] = {
        {3, 0, 3}, {1, 2, 3}, {2, 1, 2}, {0, 13, 14}};
    for (const auto& [held, last_tone, expected] : cases) {
        auto personality = personality_with_modes({1});
        personality.tonegate_table[last_tone].set_rx({.value = 23, .digital = true});
        personality.tonegate_table[2].tonegate_id = "OFF";
        personality.tonegate_count = held;
        // Takes the larger of the count held and the last tone's index plus one: 3 with a tone at
        // index 0 stays 3, and 1 with a tone at index 2 becomes 3.
        work_out_counts(personality);
        EXPECT_EQ(personality.tonegate_count, expected) << +held << ", " << last_tone;
    }
}

TEST(BytesFree, FollowsTheCountsTheTonesAndCustomOption1) {
    struct Case {
        std::uint8_t modes;
        std::uint16_t channels;
        std::uint8_t tonegates;
        // An index from 0, while the count beside it is a number of modes: with two modes, index 1
        // is counted and index 2 is not.
        std::size_t z40z49_mode;
        bool custom_option_1;
        int bytes_free;
    };
    // Set against the first case, the counted mode with tones takes 7227 - 7067 = 160 bytes and
    // the custom option 80. The result is signed and goes below zero when the personality is too
    // large; it is not held at 0.
    const Case cases[] = {
        {2, 40, 3, 2, false, 7227},  // the mode with tones is beyond the count
        {2, 40, 3, 1, false, 7067},     {2, 40, 3, 2, true, 7147},
        {96, 512, 14, 95, true, -6943}, {1, 482, 0, 1, false, -72},  // -16.25 is cut to -16
        {1, 1, 0, 1, false, 7924},
    };
    for (const auto& [modes, channels, tonegates, z40z49_mode, custom, bytes_free] : cases) {
        Personality personality{};
        personality.mode_count = modes;
        personality.pool_channel_count = channels;
        personality.tonegate_count = tonegates;
        personality.modes[z40z49_mode].mode_selectors.signalling = SignallingType::z40z49;
        personality.custom_options[0] = custom;
        EXPECT_EQ(compute_bytes_free(personality), bytes_free);
    }
}

// Mode 2 has three channels: the first does not transmit, and only the last is scanned.
struct Validation : testing::Test {
    // The first mode has two channels, so mode 2 has the pool entries 2 to 4. Clearing the code of
    // entry 2 takes away the transmit frequency of its first channel.
    Validation() {
        personality.channel_pool[2].tx_code = 0;
        personality.channel_pool[4].channel_flags[scan_member] = true;
    }
    // Also checks on each call that a verdict is accepted exactly when its message is empty. By
    // default no byte is free, which is still within the budget.
    std::string refusal(int bytes_free = 0) {
        const auto verdict = validate_personality(personality, bytes_free);
        EXPECT_EQ(verdict.accepted, verdict.message.empty());
        return verdict.message;
    }

    // Must stay ahead of the reference below, which is bound to a mode inside it; members are
    // initialised in the order they are declared. The reference outlives an assignment to the
    // whole personality, as the storage stays the same.
    Personality personality = personality_with_modes({2, 3});
    ModeRecord& mode = personality.modes[1];
};

// Several faults are there from the start, and each step mends the one just reported. The messages
// thus show the order of the checks: P1, P2, the two together, Home channel, Korvex Id, keypad.
TEST_F(Validation, NamesAModesFaultsOneAfterTheOther) {
    mode.mode_selectors.signalling = SignallingType::korvex;
    mode.mode_selectors.p1_programming = PriorityProgramming::selected_channel;
    mode.mode_selectors.p2_programming = PriorityProgramming::selected_channel;
    // Mode 2 has channels 1 to 3, so 4 is just outside its set. Channel 3 is the one with scan on,
    // which is why it passes next.
    mode.p1_channel = 4;
    mode.p2_channel = 2;
    mode.home_channel = 1;
    EXPECT_EQ(refusal(), "Invalid P1 channel in mode 2, Channel not in set.");
    mode.p1_channel = 3;
    EXPECT_EQ(refusal(), "Invalid P2 channel in mode 2, Must have Scan On.");
    // With 0 no channel is named, so there is nothing to look up, and the conflict between the two
    // selections comes to light.
    mode.p2_channel = 0;
    EXPECT_EQ(refusal(), "Mode # 2  is invalid, P1 & P2 cannot both be selected.");
    mode.mode_selectors.p2_programming = PriorityProgramming::fixed;
    EXPECT_EQ(refusal(), "Invalid Home channel in mode 2, Must have a TX frequency.");
    mode.home_channel = 2;
    EXPECT_EQ(refusal(), "Mode # 2  is invalid, it must contain a valid Korvex Id.");
    mode.korvex_id = 1;
    EXPECT_EQ(refusal(), "Mode # 2  is invalid, keypad must contain a QV* key.");
    // Function 11 on any one key of the keypad in use meets the rule; the unit looks at its scan
    // keypad here.
    personality.scan_keypad.back() = 11;
    EXPECT_EQ(refusal(), "");
}

TEST_F(Validation, SwitchInitiationNeedsTheKeyOnTheKeypadInUse) {
    mode.mode_selectors.signalling = SignallingType::z40z49;
    personality.scan_keypad.back() = 11;
    // Switches the unit to the system keypad. The key on the scan keypad no longer helps, until
    // function 11 is put on the system keypad as well.
    personality.option_flags2[unit_type_system] = true;
    EXPECT_EQ(refusal(), "Mode # 2  is invalid, keypad must contain a QV* key.");
    // Initiation by PTT needs no key, so the refusal goes away with the keypads unchanged.
    mode.mode_selectors.initiation = InitiationType::ptt;
    EXPECT_EQ(refusal(), "");
    mode.mode_selectors.initiation = InitiationType::by_switch;
    personality.system_keypad.back() = 11;
    EXPECT_EQ(refusal(), "");
}

TEST_F(Validation, RefusesAFunctionOnTwoButtonsOfTheKeypadInUse) {
    // The function is on another key already. The doubled keypad passes as long as the unit uses
    // the other one.
    personality.system_keypad[0] = key_function("MOD");
    EXPECT_EQ(refusal(), "");
    personality.option_flags2[unit_type_system] = true;
    EXPECT_EQ(refusal(), "Error: Two buttons have been assigned the same function.");
    // Disabled keys are not a function assigned twice, however many there are.
    personality.system_keypad[0] = personality.system_keypad[1] = DISABLED_KEY;
    EXPECT_EQ(refusal(), "");
}

// Once one length is over 5100 ms the radio counts all three in 40 ms, and cuts the rest down.
TEST_F(Validation, RefusesAnEmergencyLengthThatTheRadioWouldCut) {
    // 255 steps of 20 ms make 5100 ms, and 255 steps of 40 make 10200. 1020 passes beside 5100,
    // but beside 6000 it would be 25.5 steps of 40 and is refused; 1010 is 50.5 steps of 20. A
    // single long Tone 2 is enough to refuse a delay of 20.
    const struct {
        std::uint16_t tone1, tone2, delay;
        const char* refusal;
    } cases[] = {
        {5100, 1020, 20, ""},
        {6000, 1020, 1000, "Invalid Tone 2 Length, Must be in 40 Msecs increments."},
        {5140, 1000, 1000, "Invalid Tone 1 Length, Must be in 40 Msecs increments."},
        {1000, 10200, 20, "Invalid Tone Delay, Must be in 40 Msecs increments."},
        {1010, 1000, 1000, "Invalid Tone 1 Length, Must be in 20 Msecs increments."},
    };
    for (const auto& [tone1, tone2, delay, expected] : cases) {
        personality.emergency_tone1_ms = tone1;
        personality.emergency_tone2_ms = tone2;
        personality.emergency_tone_delay_ms = delay;
        EXPECT_EQ(refusal(), expected) << tone1 << " " << tone2 << " " << delay;
    }
}

TEST_F(Validation, EmptyModesPassOnlyWithoutRadioDownload) {
    // Puts slot 5 in use and leaves slots 2 to 4 empty before it, so mode 3 is the first gap.
    personality.modes[5].set_name = "LAST";
    EXPECT_EQ(refusal(), "Mode # 3  is invalid, it must contain a frequency set.");
    personality.option_flags1[radio_download] = false;
    EXPECT_EQ(refusal(), "");
    // A Home channel needs a set even when gaps are allowed, since an empty mode has no channel
    // for it to name.
    personality.modes[3].home_channel = 1;
    EXPECT_EQ(refusal(), "Invalid Home channel in mode 4, Must enter a freq. set.");
    personality = new_personality();
    EXPECT_EQ(refusal(), "Valid personalities must have at least one mode.");
}

TEST_F(Validation, RecordsTheSizeAndWhetherAModeIsLarge) {
    add_mode(personality, "LARGE", frequency_set(17));
    // Being over the budget by a byte is no refusal: validation accepts the personality and
    // records the excess in a flag.
    EXPECT_EQ(refusal(-1), "");
    EXPECT_TRUE(personality.option_flags3[size_exceeded]);
    EXPECT_TRUE(personality.option_flags1[large_mode_present]);

    // Large begins at 17 channels. The second call has to clear both flags again, as validation
    // writes them for the present state and not just when they apply.
    personality.modes[2].channel_count = 16;
    EXPECT_EQ(refusal(0), "");
    EXPECT_FALSE(personality.option_flags3[size_exceeded]);
    EXPECT_FALSE(personality.option_flags1[large_mode_present]);
}

}  // namespace
}  // namespace model
