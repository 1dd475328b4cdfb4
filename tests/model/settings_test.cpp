/*
 * Pins down how a 50-byte settings file is read, repaired and written back, and checks the band
 * split texts offered for each radio type. The settings tests plant a file in the sandbox, load it
 * through the fixture, then compare the record's bytes or save it again and compare the file.
 * Loading also creates the pool directory, so several tests look for that on disk.
 */
#include "model/settings.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/samples.h"
#include "support/sandbox.h"

namespace model {
namespace {

using namespace support;
using platform::bytes_of;
using testing::ElementsAre;

// clang-format off
const std::string DEFAULTS{
    '7', '4', '0', 0, '1', 0, 'C', 0,
    1, 2, 0, 3, 4, 5, 21, 27, 17, 19, 24, 6, 7, 8, 23, 22, 26, 18, 20, 25, 28, 9, 10,
    24, 28, 23, 17, 19, 25, 26, 22, 21, 18, 20, 27, 3,
    2, 3, 1, 3, 6, 3};
// clang-format on

struct Settings : testing::Test {
    // 'C' serves as the current drive, which takes over when the file supplies no usable one.
    SettingsRecord load() const { return load_settings(path, 'C'); }

    Sandbox sandbox;
    // The same file under two names: the code under test opens this one, while the tests plant and
    // read it through the host path below, built from the sandbox declared before it.
    const std::string path = R"(Z:\Q740.OVR)";
    const fs::path file = sandbox.suite / "Q740.OVR";
};

TEST_F(Settings, MissingFileOrOneOfAnotherLengthGivesTheDefaults) {
    EXPECT_EQ(bytes_of(load()), DEFAULTS);
    EXPECT_TRUE(fs::is_directory(sandbox.start / "QV/POOL"));
    // DEFAULTS has 8 + 23 + 13 + 6 = 50 bytes, so these lengths miss by one on either side.
    for (const std::size_t length : {49U, 51U}) {
        put_file(file, std::string(length, '\2'));
        save_settings(path, load());
        EXPECT_EQ(contents_of(file), DEFAULTS) << length;
    }
}

TEST_F(Settings, FileNamesThePoolDriveAndIsSavedAsItWas) {
    fs::create_directories(sandbox.root / "depot");
    sandbox.configure("D:", sandbox.root / "depot");
    // The 'x' and 'y' behind the extension's terminator and the 0x45 must also survive the round
    // trip.
    const auto bytes = std::string{DEFAULTS}.replace(0, 8, {'P', 0, 'x', 'y', '2', 9, 'D', 0x45});
    put_file(file, bytes);

    const auto settings = load();
    EXPECT_EQ(settings.file_extension.view(), "P");
    EXPECT_EQ(settings.com_port, '2');
    EXPECT_TRUE(+settings.setup_flags.default_unit_system);
    EXPECT_EQ(select_band_split_text(settings), "136   - 153");
    EXPECT_EQ(pool_directory(settings), R"(D:\QV\POOL)");
    EXPECT_TRUE(fs::is_directory(sandbox.root / "depot/QV/POOL"));
    EXPECT_FALSE(fs::exists(sandbox.start / "QV"));

    // With the old file gone, the bytes compared below can come only from the save.
    fs::remove(file);
    save_settings(path, settings);
    EXPECT_EQ(contents_of(file), bytes);
}

TEST_F(Settings, OnlyTheDamagedFieldsGiveWay) {
    auto sound = std::string{DEFAULTS}.replace(0, 3, "ABC");
    sound[4] = '2';
    for (const auto& [damaged_key, other_key] : {std::pair{30U, 43U}, {43U, 30U}}) {
        auto expected = sound;
        expected[other_key] = 29;
        auto damaged = expected;
        damaged[3] = 'D';
        damaged[damaged_key] = 30;
        // 16 differs from the default but gives way too, as one bad key resets its whole block:
        // with key 30 damaged, bytes 29 and 30 return as 9 and 10, while byte 43 keeps its 29.
        damaged[damaged_key - 1] = 16;
        put_file(file, damaged);
        EXPECT_EQ(bytes_of(load()), expected) << damaged_key;
    }
}

TEST_F(Settings, APortThatIsNeitherOfTheTwoIsCom1) {
    auto third_port = std::string{DEFAULTS};
    third_port[4] = '3';
    put_file(file, third_port);
    EXPECT_EQ(load().com_port, '1');
}

TEST_F(Settings, APoolDriveThatIsNoLetterIsTheCurrentDrive) {
    for (const char drive : {'\0', ' ', '1', ':', '\x8E'}) {
        auto bytes = std::string{DEFAULTS};
        bytes[6] = drive;
        put_file(file, bytes);
        save_settings(path, load());
        EXPECT_EQ(contents_of(file), DEFAULTS) << +drive;
    }
    EXPECT_TRUE(fs::is_directory(sandbox.start / "QV/POOL"));
}

TEST_F(Settings, FailedSaveLeavesTheOldFileWhole) {
    put_file(file, DEFAULTS);
    {
        const FullDisk full;
        // Drive 'D' makes this record differ from the file, so a write that got through would
        // show.
        save_settings(path, default_settings('D'));
    }
    EXPECT_EQ(contents_of(file), DEFAULTS);
    // No partly written file may stay behind either.
    EXPECT_THAT(names_in(sandbox.suite), ElementsAre("Q740.OVR", "host.conf"));
}

TEST(BandSplits, EachTextIsTheRangeOfItsBandLaidOutAsTheRestOfItsList) {
    for (const auto type : RADIO_TYPES) {
        // The first item sets the length and hyphen position for its list, so it must not be the
        // blank one.
        const auto layout = band_splits(type).front().text;
        for (const auto& split : band_splits(type)) {
            if (split.text == " ") continue;  // an item that cannot be chosen
            EXPECT_EQ(without_blanks(split.text), range_text(split.band_code));
            EXPECT_EQ(split.text.size(), layout.size()) << split.text;
            EXPECT_EQ(split.text.find('-'), layout.find('-')) << split.text;
        }
    }
}

}  // namespace
}  // namespace model
