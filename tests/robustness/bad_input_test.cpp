// Damaged files and random keys, from fixed seeds. Nothing may crash, hang or harm a file.
//
// Each walk has a seed of its own, and all its input comes from that seed. A failure names the
// seed and the keys, and BAD_INPUT_SEED=seed with the test's --gtest_filter replays that walk
// alone. The seeds go on counting from one repetition to the next, so --gtest_repeat makes a long
// run of it.
#include <cstdlib>
#include <numeric>
#include <random>

#include "editor/frequency_set_directory.h"
#include "editor/main_screen.h"
#include "model/channel_pool.h"
#include "model/counts.h"
#include "model/soundness.h"
#include "model/validation.h"
#include "platform/files.h"
#include "printer/printer_program.h"
#include "reader/conversion.h"
#include "support/keystrokes.h"
#include "support/samples.h"
#include "support/screen_fixture.h"
#include "writer/band_split.h"
#include "writer/conversion.h"

namespace {

using namespace model;
using namespace support;
using platform::bytes_of;

// Walks that each of the four damaged-file tests makes in one pass: seeds 740 to 989 the first
// time, 990 to 1239 in the next repetition.
constexpr int FILES_PER_RUN = 250;
// Divided by the 250 keys of a walk in RandomKeys, this makes 20 walks a pass.
constexpr int KEYS_PER_RUN = 5000;
// Each test counts on from here in a counter of its own, so the same seed turns up in several
// tests with different input. A replay therefore needs the test's filter beside the seed.
constexpr unsigned FIRST_SEED = 740;

// Seeded anew for each walk.
std::mt19937 generator;

// Gives 0 to limit - 1; the limit is a divisor and must not be 0. The standard fixes the numbers
// that mt19937 gives for a seed, so a walk can be repeated. To add, drop or move a draw changes
// what the later draws of the same walk give.
std::size_t below(std::size_t limit) { return generator() % limit; }

// Half of the hits go to bytes that are not zero, which is where a record keeps what matters.
std::string damaged(std::string_view sound) {
    // The input must not be empty, since the place of a hit is drawn below its size.
    std::string bytes{sound};
    for (auto hits = 1 + below(12); hits > 0; --hits) {
        auto at = below(bytes.size());
        // The search starts at an even offset: 7 becomes 6, and if byte 6 is not zero the hit
        // falls on 6, 7, 8 or 9. If only zeros follow, the search gives npos; the remainder in the
        // next line brings that, and a place past the end, back into range.
        if (below(2) == 0) at = bytes.find_first_not_of('\0', at - at % 2) + below(4);
        // Half of the new values are small, 0 to 33; the others may be any byte.
        bytes[at % bytes.size()] = static_cast<char>(below(2) == 0 ? below(34) : below(256));
    }
    // About one input in 50 changes its length too, to anything from nothing up to one byte short
    // of double. Bytes that are added are zero.
    if (below(50) == 0) bytes.resize(below(2 * bytes.size()));
    return bytes;
}

// The count must not exceed the size of working_channels, or first() reaches past the array.
FrequencySetFile varied_set(std::size_t channels) {
    auto set = frequency_set(channels);
    for (auto& channel : std::span{set.working_channels}.first(channels)) {
        // Drawn apart from the receive text, so a channel can mix the two kinds, such as 023 one
        // way and 67.0 the other.
        channel.tx_tonegate_text = std::array{"", "023", "100.0", "150.0"}[below(4)];
        channel.rx_tonegate_text = std::array{"", "754", "67.0", "209.9"}[below(4)];
        channel.tone1_hz = 1000;
    }
    return set;
}

Personality varied_personality() {
    auto personality = new_personality();
    for (auto modes = 1 + below(14); modes > 0; --modes) {
        // The counter runs down and the names with it: three modes get SET3, SET2 and SET1, in
        // that order, with 1 to 32 channels each.
        auto& mode =
            add_mode(personality, "SET" + std::to_string(modes), varied_set(1 + below(32)));
        mode.mode_selectors.signalling = SignallingType{low_byte(below(3))};
        mode.mode_selectors.initiation = InitiationType::ptt;
        // Set whichever signalling was drawn, so a Korvex mode has an id other than 0.
        mode.korvex_id = 1;
    }
    personality.custom_options[CUSTOM_OPTION_1] = below(2) == 0;
    personality.tonegate_table[3].set_tx({.value = 885});
    count_tonegates(personality);
    return personality;
}

// Keys, and whole entries, so that a walk gets past the checks often enough to go somewhere.
std::string random_script(int keys) {
    // An entry that stands here twice is drawn twice as often. The words few and many are the
    // names of the two sets that RandomKeys puts into the pool.
    static constexpr const char* MOVES[] = {"<Enter>",
                                            "<Enter>",
                                            "<Enter*3>",
                                            "<Tab>",
                                            "<Shift-Tab>",
                                            "<Up>",
                                            "<Down>",
                                            "<Down>",
                                            "<Left>",
                                            "<Right>",
                                            "<Home>",
                                            "<End>",
                                            "<PgUp>",
                                            "<PgDn>",
                                            "<Ins>",
                                            "<Del>",
                                            "<Backspace>",
                                            "<Ctrl-X>",
                                            "<Ctrl-E>",
                                            "<Ctrl-Right>",
                                            "<F1>",
                                            "<F1>",
                                            "<F2>",
                                            "<F3>",
                                            "<F4>",
                                            "<F5>",
                                            "<F6>",
                                            "<F7>",
                                            "<F8>",
                                            "<F9><F10>",
                                            "<F10>",
                                            "<F10>",
                                            "<Shift-F7>",
                                            "<F10><F1>y",
                                            "<F2><F1>",
                                            "<Home><Enter><F1>",
                                            "n",
                                            "y",
                                            "%n",
                                            "1",
                                            "99999",
                                            ".",
                                            " ",
                                            "<Ctrl-X><Enter>",
                                            "<Ctrl-X><Enter>",
                                            "<Ctrl-X>few<Enter>",
                                            "<Ctrl-X>many<Enter>",
                                            "<Ctrl-X>160.1<Enter>",
                                            "<Ctrl-X>023<Enter>",
                                            "<Ctrl-X>dsb<Enter>"};
    std::string script;
    // The count is of keystrokes, not of characters in the script. A move goes in whole, so the
    // last one may take the total a little past the number asked for.
    for (int typed = 0; typed < keys;) {
        const char* move = MOVES[below(std::size(MOVES))];
        script += move;
        typed += static_cast<int>(keystrokes(move).size());
    }
    return script;
}

// The seeds of a test's next walks, or only the one that BAD_INPUT_SEED asks for.
std::vector<unsigned> seeds_of_walks(unsigned& next_seed, int walks) {
    // With the variable set, each test makes this one walk and its counter stays where it was.
    // Text that does not begin with a number makes stoul throw, which fails the test.
    if (const char* asked = std::getenv("BAD_INPUT_SEED")) {
        return {static_cast<unsigned>(std::stoul(asked))};
    }
    std::vector<unsigned> seeds(static_cast<std::size_t>(walks));
    std::iota(seeds.begin(), seeds.end(), next_seed);
    // The counter is a static of the calling test, so it outlives the test object and the next
    // repetition starts behind these seeds.
    next_seed += static_cast<unsigned>(walks);
    return seeds;
}

std::string replay_note(unsigned seed, const std::string& keys = "") {
    const auto note = "BAD_INPUT_SEED=" + std::to_string(seed) + " replays this walk alone.";
    return keys.empty() ? note : note + " Its keys: " + keys;
}

// The fixture is made once for a test, not once for a walk, so the walks share its folder,
// terminal and editor. A walk therefore calls start_walk first, puts its files in place, and only
// then assigns a new editor.
class BadInput : public ScreenFixture {
protected:
    // Nothing is left of the walks before.
    void start_walk(unsigned seed) {
        // Must come before the first draw of the walk, or the input would depend on the walks
        // before it. Only sandbox.start is emptied below; what lies in sandbox.suite stays.
        generator.seed(seed);
        fs::remove_all(sandbox.start);
        fs::create_directories(sandbox.start);
    }

    // Opens the screen again and again, until the keys have run out.
    void walk(const std::string& script, void (*run_screen)(editor::Editor&)) {
        // The whole script is queued at once, and OutOfKeys is the way out of the loop below. A
        // different exception goes through and fails the test. A screen that returned again and
        // again without taking a key would hang here.
        terminal.type(script);
        try {
            while (true) run_screen(editor);
        } catch (const OutOfKeys&) {
        }
    }

    editor::Editor editor{"Z:\\Q740.EXE"};
    const fs::path car = sandbox.start / "CAR.740";
    const fs::path pool = sandbox.start / "QV/POOL";
};

// One damaged file goes to the printer program, to the writer's conversion and to the editor. Each
// may refuse it, but none may change it.
TEST_F(BadInput, DamagedPersonalities) {
    static unsigned next_seed = FIRST_SEED;
    const std::string keys = "<F2><F1><Enter><F1><F10><F3><F2><F7><F2><F10><F10>";
    for (const auto seed : seeds_of_walks(next_seed, FILES_PER_RUN)) {
        SCOPED_TRACE(replay_note(seed, keys));
        start_walk(seed);
        const auto bytes = damaged(bytes_of(varied_personality()));
        put_file(car, bytes);
        editor = editor::Editor{"Z:\\Q740.EXE"};

        const int exit_code = printer::run_printer_program({"", "C:\\CAR.740", "/dev/null"});
        // Damage may be reported or printed over, but an exit code other than these two fails the
        // walk.
        ASSERT_THAT(exit_code, testing::AnyOf(printer::EXIT_PRINTED, printer::EXIT_BAD_LENGTH));

        Personality personality{};
        // Drawn before the file is read, so the walk uses the same number of draws whether the
        // file is accepted or not.
        const auto type = RADIO_TYPES[below(RADIO_TYPES.size())];
        if (read_workable_personality(platform::Path{"CAR.740"}, personality) ==
                platform::ReadStatus::done &&
            writer::check_band_split(personality, type)) {
            const auto image = writer::convert_personality_to_image(personality, type);
            // The writer may decline with an empty result, but an image that it does make must be
            // one that the reader accepts.
            ASSERT_TRUE(!image || reader::convert_image_to_personality(*image));
        }

        walk(keys, editor::run_main_screen);
        ASSERT_TRUE(is_workable_personality(editor.personality));
        // The script ends without a save, so the file must still be the damaged one, byte for
        // byte.
        ASSERT_TRUE(contents_of(car) == bytes);
    }
}

TEST_F(BadInput, DamagedFrequencySets) {
    static unsigned next_seed = FIRST_SEED;
    const std::string keys = "<F2><F1><Enter*5><PgDn><F10>";
    for (const auto seed : seeds_of_walks(next_seed, FILES_PER_RUN)) {
        SCOPED_TRACE(replay_note(seed, keys));
        start_walk(seed);
        put_file(pool / "SET.QFQ", damaged(bytes_of(varied_set(1 + below(32)))));
        editor = editor::Editor{"Z:\\Q740.EXE"};
        auto personality = new_personality();
        // A reference into the editor, so the last check of the walk sees what the directory
        // screen has left in the working set, not a copy from before.
        auto& set = editor.working_set;
        if (load_frequency_set_for_mode(set, personality, personality.modes[0], "SET",
                                        "C:\\QV\\POOL")) {
            add_mode(personality, "SET", set);
            // A set that the loader accepts must not spoil a sound personality when it becomes a
            // mode of it.
            ASSERT_TRUE(is_workable_personality(personality));
        }
        walk(keys, editor::show_frequency_set_directory);
        ASSERT_TRUE(is_sound_frequency_set(set));
    }
}

TEST_F(BadInput, DamagedSettings) {
    static unsigned next_seed = FIRST_SEED;
    const std::string keys = "<F4><F10><F2><F1><F3><F1><F4>";
    for (const auto seed : seeds_of_walks(next_seed, FILES_PER_RUN)) {
        SCOPED_TRACE(replay_note(seed, keys));
        start_walk(seed);
        put_file(sandbox.suite / "Q740.OVR", damaged(bytes_of(default_settings('C'))));
        editor = editor::Editor{"Z:\\Q740.EXE"};
        walk(keys, editor::run_main_screen);
        ASSERT_TRUE(is_workable_personality(editor.personality));
        // A walk may leave the folder empty or with QV in it, but a file saved there, under
        // whatever name, fails the test.
        ASSERT_THAT(names_in(sandbox.start), testing::IsSubsetOf({"QV"}));
    }
}

TEST_F(BadInput, DamagedRadioImages) {
    static unsigned next_seed = FIRST_SEED;
    for (const auto seed : seeds_of_walks(next_seed, FILES_PER_RUN)) {
        SCOPED_TRACE(replay_note(seed));
        // No files are used here, so seeding is enough and the folder is left alone.
        generator.seed(seed);
        auto sent = varied_personality();
        const auto sound = writer::convert_personality_to_image(sent, RadioType::vortn);
        image::RadioImage image{};
        // If the writer declines, the zeroed image is damaged instead. The copy stops at the size
        // of the image: a longer input is cut, and a shorter one leaves zeros behind it.
        damaged(bytes_of(sound.value_or(image)))
            .copy(reinterpret_cast<char*>(image.data()), image.size());
        // Half of the images also get one directory byte replaced, as chance alone would seldom
        // hit those 32 bytes.
        if (below(2) == 0) image[image::IMAGE_DIRECTORY_OFFSET + below(32)] = low_byte(below(256));

        const auto read = reader::convert_image_to_personality(image);
        ASSERT_TRUE(!read || is_workable_personality(*read));
    }
}

TEST_F(BadInput, RandomKeys) {
    constexpr int KEYS_PER_WALK = 250;
    static unsigned next_seed = FIRST_SEED;
    for (const auto seed : seeds_of_walks(next_seed, KEYS_PER_RUN / KEYS_PER_WALK)) {
        start_walk(seed);
        put_file(pool / "FEW.QFQ", bytes_of(varied_set(3)));
        put_file(pool / "MANY.QFQ", bytes_of(varied_set(32)));
        // Kept for the check at the end of the walk, which has to tell a file that was saved from
        // the one put there.
        const auto before_the_walk = varied_personality();
        put_file(car, bytes_of(before_the_walk));
        sandbox.configure("LPT1", "/dev/null");
        editor = editor::Editor{"Z:\\Q740.EXE"};
        editor.settings = default_settings('C');

        terminal.on_paint = [&] {
            // The check runs while the cursor stands at this one place, so it sees the personality
            // just before it can be saved, even if the save is then given up.
            if (terminal.cursor != platform::Position{13, 43}) return;  // the save dialog's name
            EXPECT_TRUE(is_workable_personality(editor.personality));
        };
        // Three walks in four start with these two keys; the others begin with random ones at
        // once.
        const auto keys = (below(4) == 0 ? "" : "<F2><F1>") + random_script(KEYS_PER_WALK);
        // Stands below the draw because the note has to contain the keys.
        SCOPED_TRACE(replay_note(seed, keys));
        walk(keys, editor::run_main_screen);

        for (const auto& file : fs::recursive_directory_iterator{sandbox.start}) {
            if (file.is_directory()) continue;
            // The size alone tells the two kinds of file apart; a file of a different length is
            // read as a personality.
            if (file.file_size() == FREQUENCY_SET_FILE_SIZE) {
                ASSERT_TRUE(is_sound_frequency_set(record_in<FrequencySetFile>(file)));
            } else {
                const auto saved = record_in<Personality>(file);
                ASSERT_TRUE(is_workable_personality(saved));
                // This file was put together by varied_personality, not saved by the editor, so it
                // has to be workable but need not pass the editor's full validation.
                if (contents_of(file) == bytes_of(before_the_walk)) continue;
                // The editor takes it in again as it was saved, and would save and program it.
                auto taken_in = saved;
                ASSERT_TRUE(take_in_personality(taken_in));
                ASSERT_TRUE(validate_personality(taken_in, compute_bytes_free(taken_in)));
                // take_in_personality works on the copy by reference. The comparison shows that
                // it, and the validation after it, had nothing to alter.
                ASSERT_TRUE(same_record(taken_in, saved));
            }
        }
    }
}

}  // namespace
