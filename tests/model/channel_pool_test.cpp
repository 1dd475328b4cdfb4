/*
 * Checks the pool of 512 channels that the modes of a personality share. A mode names its run by a
 * first channel, counted from 1, and a channel count. Appending packs a working set behind the
 * runs in use; removal closes the gap, so runs behind it move and their modes' first channels
 * change with them. The room is checked before a mode's old run is removed and its new one
 * appended, since packing does not refuse a set that is too long but cuts it. Loading a set and
 * shifting mode slots are tested on the same records.
 */
#include "model/channel_pool.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <span>

#include "model/soundness.h"
#include "platform/files.h"
#include "support/samples.h"
#include "support/sandbox.h"

namespace model {
namespace {

using namespace support;
using platform::bytes_of;
using testing::ElementsAre;

std::vector<int> first_channels(const Personality& personality) {
    std::vector<int> firsts;
    for (const auto& mode : modes_of(personality)) firsts.push_back(mode.first_channel);
    return firsts;
}

// Spells a run as its channel names, each followed by a space, so that two runs compare as text
// wherever they lie in the pool. A mode without channels gives an empty string.
std::string run_of(const Personality& personality, const ModeRecord& mode) {
    std::string names;
    for (const auto& channel : channels_of(personality, mode)) {
        names += channel.channel_name.str() + ' ';
    }
    return names;
}

// Modes of 32 channels and one with the rest.
Personality personality_with_channels(std::size_t channels) {
    auto personality = new_personality();
    // The step takes off the same amount that the body has just added. 500 channels become 15
    // modes of 32 and a 16th of 20.
    for (std::size_t left = channels; left > 0; left -= std::min<std::size_t>(left, 32)) {
        add_mode(personality, "FULL", frequency_set(std::min<std::size_t>(left, 32)));
    }
    return personality;
}

TEST(ChannelPool, PacksEveryFieldAndUnpacksItAgain) {
    auto set = frequency_set(0);
    // Only the third channel is filled in. The two blank ones before it still belong to the set,
    // which is why the mode gets three channels and this one lands behind the first mode's single
    // channel, at pool index 1 + 2 = 3.
    auto& channel = set.working_channels[2];
    channel.channel_name = "NORTHEND";
    channel.tx_mhz = 155.0;
    channel.rx_mhz = 160.0;
    channel.tx_tonegate_text = "114.8";
    channel.rx_tonegate_text = "023";
    channel.channel_flags.bits = 0xA2;  // its digital bits say the opposite of the texts
    channel.tone1_hz = 250;
    channel.tone2_hz = 3000;

    auto personality = personality_with_modes({1});
    const auto& mode = add_mode(personality, "CITY", set);
    EXPECT_EQ(mode.set_name.view(), "CITY");
    EXPECT_EQ(mode.channel_count, 3);
    EXPECT_EQ(personality.pool_channel_count, 4);
    const auto& packed = personality.channel_pool[3];
    // The codes count 1.25 kHz steps from 140 MHz: 15 MHz make 12000 and 20 MHz make 16000.
    // "114.8" is stored in tenths as 1148, "023" as 23. The flags go from 0xA2 to 0x92 because
    // packing takes the two digital bits from the texts: 0x20 is cleared and 0x10 set.
    EXPECT_EQ(std::tie(packed.tx_code, packed.rx_code, packed.tx_tonegate, packed.rx_tonegate,
                       packed.tone1_hz, packed.tone2_hz, packed.channel_flags.bits),
              std::tuple(12000, 16000, 1148, 23, 250, 3000, 0x92));

    // Starts from a full set, so that loading passes only if it also blanks the 29 channels behind
    // the three it brings.
    auto unpacked = frequency_set(32);
    load_mode_channels(unpacked, personality, mode);
    channel.channel_flags.bits = 0x92;
    EXPECT_EQ(bytes_of(unpacked), bytes_of(set));
}

TEST(ChannelPool, RemovalClosesTheGapAndRepackingMovesTheRunToTheEnd) {
    auto personality = personality_with_modes({10, 10, 5});
    auto& modes = personality.modes;
    // Index 20 is channel 21, the first of the third mode, whose run follows two runs of ten. The
    // name lets the test recognise the run after it has moved.
    personality.channel_pool[20].channel_name = "THIRD";

    remove_mode_channels(personality, modes[1]);
    // The third run moves from 21 to 11. The emptied slot keeps its place among the modes with a
    // first channel of 0.
    EXPECT_THAT(first_channels(personality), ElementsAre(1, 0, 11));
    EXPECT_TRUE(modes[1].set_name.empty());
    EXPECT_EQ(run_of(personality, modes[2]), "THIRD CH2 CH3 CH4 CH5 ");
    EXPECT_EQ(personality.pool_channel_count, 15);
    // The old last entry must be blank after the move, or the channel would be in the pool twice.
    EXPECT_TRUE(personality.channel_pool[24].channel_name.empty());

    remove_mode_channels(personality, modes[0]);
    append_mode_channels(personality, modes[0], frequency_set(10), "SET1");
    // The second removal has brought the third mode's five channels to the front, so the first
    // mode's new run starts at 6. The order of the runs need not be that of the modes.
    EXPECT_THAT(first_channels(personality), ElementsAre(6, 0, 1));
}

TEST(ChannelPool, RemovalBlanksTheFreedEntriesButKeepsTheirLeftovers) {
    auto personality = personality_with_modes({3, 2});
    for (auto& channel : std::span{personality.channel_pool}.first(5)) {
        std::memset(&channel, 0x5A, sizeof channel);
    }
    remove_mode_channels(personality, personality.modes[0]);

    // Name byte 0, and all from the Tx code to the flags, 0x0A to 0x16; the other name bytes and
    // the reserved ones as they were.
    std::string freed(30, '\x5A');
    freed[0] = '\0';
    std::fill(freed.begin() + 0x0A, freed.begin() + 0x17, '\0');
    // The second mode's two channels move to entries 0 and 1, so the three freed entries are those
    // at the end, not the ones the removed mode had.
    for (const std::size_t entry : {2U, 3U, 4U}) {
        EXPECT_TRUE(same_bytes(bytes_of(personality.channel_pool[entry]), freed)) << entry;
    }
    EXPECT_TRUE(same_bytes(bytes_of(personality.channel_pool[0]), std::string(30, '\x5A')));
}

TEST(ChannelPool, LastChannelsWithoutAFrequencyStayTheirModes) {
    auto personality = personality_with_modes({2, 3});
    for (auto& channel : channels_of(personality, personality.modes[1])) {
        // A channel without either frequency looks like a free entry. The end of the pool
        // therefore has to come from the modes' runs: a new run starts at 2 + 3 + 1 = 6, not at 3
        // on top of these channels.
        channel.tx_code = channel.rx_code = 0;
    }
    auto appended = personality;
    EXPECT_EQ(add_mode(appended, "NEW", frequency_set(1)).first_channel, 6);

    remove_mode_channels(personality, personality.modes[0]);
    EXPECT_EQ(run_of(personality, personality.modes[1]), "CH1 CH2 CH3 ");
    remove_mode_channels(personality, personality.modes[1]);
    EXPECT_EQ(personality.pool_channel_count, 0);
}

// A file may leave a run in a slot behind the last mode with a set, even over a run in use. No
// operation of the pool moves channels for it, and once a set goes into that slot or a later one,
// no slot without a set before it names a run any more.
TEST(ChannelPool, ARunLeftInASlotNotInUseNeverComesIntoUse) {
    auto personality = personality_with_modes({2, 3});
    auto& modes = personality.modes;
    const auto stale = [&](std::size_t index) {
        modes[index].first_channel = 2;  // into the first mode's run
        modes[index].channel_count = 2;
    };
    stale(4);
    stale(5);
    stale(95);

    // A run without a set does not count as use, so slot 95 does not stop the insertion. Removing
    // the new slot brings slots 4 and 5 back to where they were.
    ASSERT_TRUE(insert_mode(personality, 0));  // slot 95 falls off
    remove_mode(personality, 0);
    EXPECT_EQ(run_of(personality, modes[0]), "CH1 CH2 ");
    EXPECT_EQ(std::tie(modes[4].first_channel, modes[4].channel_count), std::tuple(2, 2));

    append_mode_channels(personality, modes[4], frequency_set(1), "FOURTH");
    EXPECT_EQ(run_of(personality, modes[0]), "CH1 CH2 ");
    EXPECT_EQ(run_of(personality, modes[1]), "CH1 CH2 CH3 ");
    EXPECT_EQ(std::tie(modes[4].first_channel, modes[4].channel_count), std::tuple(6, 1));
    // Slot 5 lies behind the last mode with a set, slot 4, and keeps its leftover run for now. The
    // append to slot 7 puts it before the last one, and that clears it.
    EXPECT_EQ(std::tie(modes[5].first_channel, modes[5].channel_count), std::tuple(2, 2));
    EXPECT_EQ(personality.pool_channel_count, 6);

    append_mode_channels(personality, modes[7], frequency_set(1), "SEVENTH");
    EXPECT_EQ(std::tie(modes[5].first_channel, modes[5].channel_count), std::tuple(0, 0));
    EXPECT_EQ(std::tie(modes[7].first_channel, modes[7].channel_count), std::tuple(7, 1));
    EXPECT_EQ(personality.pool_channel_count, 7);
    EXPECT_TRUE(is_workable_personality(personality));

    // Nor does such a run make room: the editor never fills the pool's last entry.
    auto nearly_full = personality_with_channels(508);
    nearly_full.modes[20].first_channel = 1;
    nearly_full.modes[20].channel_count = 2;
    // 508 + 3 = 511 is the most the check lets through. Were the leftover run of 2 taken for
    // channels about to be freed, 4 more would seem to fit as well.
    EXPECT_TRUE(check_pool_room(nearly_full, nearly_full.modes[20], 3));
    EXPECT_FALSE(check_pool_room(nearly_full, nearly_full.modes[20], 4));
}

TEST(ChannelPool, PackingNeverGoesBeyondThePool) {
    auto personality = personality_with_channels(510);
    // Two entries are left of 512, so two of the 32 channels go in and the next set gets none. The
    // mode's count has to tell what was really packed.
    EXPECT_EQ(add_mode(personality, "CUT", frequency_set(32)).channel_count, 2);
    EXPECT_EQ(add_mode(personality, "NONE", frequency_set(32)).channel_count, 0);
    EXPECT_EQ(personality.pool_channel_count, 512);
    EXPECT_TRUE(is_workable_personality(personality));
}
// Runs of any length, lying in the pool in another order than the modes', as sets packed in another
// order leave them; together they fill the pool from its start. Modes without channels point
// anywhere, and some have a set.
Personality untidy_personality(std::mt19937& random) {
    auto personality = new_personality();
    std::size_t end = 0;
    for (auto& mode : personality.modes) {
        const std::size_t count = random() % 4 == 0 ? random() % 33 : 0;
        // May point beyond the pool. A mode whose count stays 0 keeps this value, so code that
        // follows a first channel without looking at the count first is caught.
        mode.first_channel = low_word(random() % 600);
        if (random() % 4 != 0) mode.set_name = "SET";
        // Keeps the runs to 511 channels in all, the most that check_pool_room allows.
        if (count == 0 || end + count >= MAX_CHANNELS) continue;
        mode.first_channel = low_word(end + 1);
        mode.channel_count = low_byte(count);
        mode.set_name = "SET";  // no file that holds channels without one enters the editor
        end += count;
    }
    std::ranges::shuffle(personality.modes, random);
    for (std::size_t entry = 0; entry < MAX_CHANNELS; ++entry) {
        auto& channel = personality.channel_pool[entry];
        channel.channel_name = std::to_string(entry + 1);
        // Codes of 0 and 1 mix channels with and without a receive frequency inside the runs.
        // Entries behind the last run get none.
        if (entry < end) channel.rx_code = low_word(random() % 2);
    }
    return personality;
}

TEST(ChannelPool, ChangingOneModeNeverDisturbsAnother) {
    for (unsigned seed = 0; seed < 10; ++seed) {
        std::mt19937 random{seed};
        auto personality = untidy_personality(random);
        std::vector<std::string> runs;
        // The expected names of each slot's run, kept beside the personality. A step may change
        // the entry of the slot it works on and no other.
        for (const auto& mode : personality.modes) runs.push_back(run_of(personality, mode));

        for (int step = 0; step < 60; ++step) {
            ASSERT_TRUE(is_workable_personality(personality)) << seed << '/' << step;
            const auto index = random() % MAX_MODES;
            auto& mode = personality.modes[index];
            const auto channels = random() % 33;
            // Has to be asked before the removal: the answer already counts the mode's old
            // channels as free. If the new set does not fit, the mode ends up empty.
            const bool fits = check_pool_room(personality, mode, channels).accepted;
            remove_mode_channels(personality, mode);
            if (fits) append_mode_channels(personality, mode, frequency_set(channels), "NEW");
            ASSERT_EQ(mode.channel_count, fits ? channels : 0);

            runs[index] = run_of(personality, mode);
            for (std::size_t other = 0; other < MAX_MODES; ++other) {
                ASSERT_EQ(run_of(personality, personality.modes[other]), runs[other])
                    << seed << '/' << step;
            }
        }
    }
}

struct LoadingASet : testing::Test {
    // Slot 95 has no set in these tests, so by default no old channels are given back when the
    // room is checked. The result is the refusal, empty on success.
    std::string load(std::string_view name, std::size_t mode = 95) {
        return load_frequency_set_for_mode(set, personality, personality.modes[mode], name,
                                           R"(C:\QV\POOL)")
            .message;
    }
    // Writes straight into the sandbox, past the checks on names and contents that loading makes,
    // so that bad files can be put there too.
    void store(const std::string& name, std::string_view bytes) const {
        put_file(sandbox.start / "QV/POOL" / (name + ".QFQ"), bytes);
    }

    Sandbox sandbox;
    Personality personality = personality_with_modes({3});
    FrequencySetFile set = frequency_set(1);
};

TEST_F(LoadingASet, AModeThatHasItComesBeforeTheFile) {
    const auto stored = frequency_set(7, 450.0, 14);
    store("SET1", bytes_of(stored));
    store("OTHER", bytes_of(stored));

    // SET1 exists twice, with three channels in the mode and seven in the file. The count of 3
    // shows that the mode's was taken.
    EXPECT_EQ(load("SET1"), "");
    EXPECT_EQ(count_working_channels(set), 3U);
    EXPECT_EQ(load("OTHER"), "");
    // The file is for band 14 and the personality for band 7; the set still arrives unchanged,
    // with its own band.
    EXPECT_EQ(bytes_of(set), bytes_of(stored));
}

TEST_F(LoadingASet, BadNameOrFileLeavesTheWorkingSetAlone) {
    auto stored = frequency_set(7);
    store("AUX", bytes_of(stored));
    store("SHORT", bytes_of(stored).substr(1));
    for (const auto& [name, mhz] :
         {std::pair{"DAMAGED", 1e300}, {"BELOW", 139.0}, {"BETWEEN", 155.0006}}) {
        // 1e300 is far beyond any code, 139.0 lies below the base of 140 MHz, and 155.0006 falls
        // between two codes, at 12000.48 steps.
        stored.working_channels[0].rx_mhz = mhz;
        store(name, bytes_of(stored));
    }
    // Puts the good frequency back, so that the files below have one fault each.
    stored.working_channels[0].rx_mhz = 155.0;
    auto lower = stored;
    lower.working_channels[0].channel_name = "fire";  // the radio would show "&)2%"
    store("LOWER", bytes_of(lower));
    // The fault sits in the transmit frequency of the last channel, so a check of the first
    // channel or of receive frequencies alone would miss it.
    stored.working_channels[6].tx_mhz = 455.1;
    store("ABOVE", bytes_of(stored));

    EXPECT_EQ(load("AUX"), "Invalid file name.");
    for (const char* name : {"MISSING", "SHORT", "DAMAGED", "BELOW", "BETWEEN", "LOWER", "ABOVE"}) {
        EXPECT_EQ(load(name), "Invalid Frequency Set") << name;
    }
    // None of the refused files may leave a trace, so loading must finish its checks before it
    // writes to the working set.
    EXPECT_EQ(bytes_of(set), bytes_of(frequency_set(1)));
}

TEST_F(LoadingASet, PoolMayHold511ChannelsOnceTheOldOnesAreGone) {
    personality = personality_with_channels(500);  // the 16th mode has 20
    store("FITS", bytes_of(frequency_set(31)));
    store("TOOBIG", bytes_of(frequency_set(32)));
    // The mode's own 20 channels count as gone: 480 + 31 = 511 fits, 480 + 32 = 512 does not.
    EXPECT_EQ(load("FITS", 15), "");
    EXPECT_EQ(load("TOOBIG", 15), "Maximum channels allowed exceeded.");
}

TEST(ModeSlots, AllMoveAlsoThoseWithoutASetYet) {
    auto personality = personality_with_modes({2, 3});
    auto& modes = personality.modes;
    modes[1].home_channel = 2;
    modes[2].mode_name = "NEXT";
    modes[94].mode_name = "LAST";

    ASSERT_TRUE(insert_mode(personality, 1));
    // Only the slots move. The second mode's run stays at 3 in the pool, and the new slot has
    // none.
    EXPECT_THAT(first_channels(personality), ElementsAre(1, 0, 3));
    EXPECT_EQ(modes[1].home_channel, 0);
    EXPECT_EQ(modes[2].home_channel, 2);
    EXPECT_EQ(modes[3].mode_name.view(), "NEXT");
    EXPECT_EQ(modes[95].mode_name.view(), "LAST");

    remove_mode(personality, 0);
    // Here the pool moves too: the removed mode's two channels go, and the run that began at 3 now
    // begins at 1. The leading 0 is the slot inserted before.
    EXPECT_THAT(first_channels(personality), ElementsAre(0, 1));
    EXPECT_EQ(personality.pool_channel_count, 3);
    EXPECT_EQ(modes[2].mode_name.view(), "NEXT");
    EXPECT_EQ(modes[94].mode_name.view(), "LAST");
    EXPECT_TRUE(modes[95].mode_name.empty());
}

TEST(ModeSlots, InsertionIsRefusedWhileThe96thIsInUse) {
    auto personality = personality_with_modes({2});
    append_mode_channels(personality, personality.modes[95], frequency_set(1), "LAST");
    const auto before = personality;

    EXPECT_EQ(insert_mode(personality, 0).message, "Maximum modes allowed exceeded.");
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both records of some 20000 bytes on
    // a failure.
    EXPECT_TRUE(bytes_of(personality) == bytes_of(before));

    remove_mode(personality, 95);
    EXPECT_TRUE(insert_mode(personality, 0));
    EXPECT_THAT(first_channels(personality), ElementsAre(0, 1));
}

}  // namespace
}  // namespace model
