#include "model/soundness.h"

#include <gtest/gtest.h>

#include <limits>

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

TEST(Soundness, PersonalityIsDamagedOneStepBeyondEachLimit) {
    struct Case {
        const char* what;
        std::size_t offset;
        std::string at_limit;
        std::string beyond;
    };
    const Case cases[] = {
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
        EXPECT_TRUE(is_editable_personality(patched(sound, offset, at_limit))) << what;
        EXPECT_FALSE(is_sound_personality(patched(sound, offset, beyond))) << what;
        EXPECT_FALSE(is_editable_personality(patched(sound, offset, beyond))) << what;
    }
}

TEST(Soundness, OverlappingRunsAreDamageOnlyForTheEditor) {
    auto personality = personality_with_modes({3, 3});
    EXPECT_TRUE(is_editable_personality(personality));
    personality.modes[1].first_channel = 3;
    EXPECT_FALSE(is_editable_personality(personality));
    EXPECT_TRUE(is_sound_personality(personality));
    EXPECT_TRUE(is_programmable_personality(personality));

    personality.modes[1].channel_count = 0;
    EXPECT_TRUE(is_editable_personality(personality));
    EXPECT_FALSE(is_programmable_personality(personality));  // the runs no longer add up
}

TEST(Soundness, OddPersonalitySurvivesLoadAndSaveByteForByte) {
    // Every byte that no limit applies to is odd, also those behind the ends of the texts.
    Personality odd;
    std::memset(&odd, 0xFF, sizeof odd);
    odd.mode_count = odd.tonegate_count = 1;
    odd.pool_channel_count = 0;
    for (auto& mode : odd.modes) {
        mode.mode_name = "\xE1";
        mode.set_name.clear();
        mode.channel_count = 0;
    }
    for (auto& channel : odd.channel_pool) channel.channel_name.clear();
    for (auto& entry : odd.tonegate_table) entry.tonegate_id.clear();
    for (auto& line : odd.radio_text) line.clear();
    odd.last_programmed.clear();
    odd.band_split_text.clear();
    odd.system_keypad = {};
    odd.scan_keypad = {};

    const Sandbox sandbox;
    for (const auto& personality : {odd, Personality{}}) {
        put_file(sandbox.start / "IN.740", platform::bytes_of(personality));
        auto loaded = new_personality();
        ASSERT_EQ(platform::read_record("IN.740", loaded, is_editable_personality),
                  platform::ReadStatus::done);
        platform::replace_file("OUT.740", platform::bytes_of(loaded));
        EXPECT_TRUE(contents_of(sandbox.start / "OUT.740") == platform::bytes_of(personality));
    }
}

TEST(Soundness, FrequencySetIsDamagedByAnOverlongTextOrAnImpossibleFrequency) {
    constexpr std::size_t LAST_CHANNEL = 0x010 + 54 * 31;
    const auto sound = frequency_set(1);
    const std::pair<std::size_t, std::size_t> texts[] = {
        {0x001, 11}, {LAST_CHANNEL, 8}, {LAST_CHANNEL + 0x1A, 5}, {LAST_CHANNEL + 0x20, 5}};
    for (const auto& [offset, length] : texts) {
        EXPECT_TRUE(is_sound_frequency_set(patched(sound, offset, letters(length)))) << offset;
        EXPECT_FALSE(is_sound_frequency_set(patched(sound, offset, letters(length + 1)))) << offset;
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
