/*
 * Drives the save, load and delete dialogs with queued keys and compares the files in the sandbox
 * before and after. A refusal leaves the dialog open, so one call can go through several refusals
 * before the key that ends it. Checks queued with then() run between two keys and catch the state
 * in the middle of a dialog.
 */
#include "services/file_dialogs.h"

#include "support/screen_fixture.h"

namespace services {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

class FileDialogs : public ScreenFixture {
protected:
    // Returns the dialog's own result, which is not the same as whether a file was written:
    // leaving with F2 gives true as well.
    bool save(bool passes_check = true) {
        return run_save_dialog({.kind = RecordKind::personality,
                                .name = "CAR",
                                .place = place,
                                .record = "a record of twenty-nine bytes",
                                .check = [=] { return passes_check; },
                                .refresh = [this] { ++refreshes; }},
                               SaveLayout::path_and_name);
    }

    const FilePlace place{"C:\\", "740"};
    const fs::path file = sandbox.start / "CAR.740";
    int refreshes = 0;
};

TEST_F(FileDialogs, SaveWritesNothingOnNoExitOnGivingUpOrAfterAFailedCheck) {
    // One key for each of the three calls: F10 gives false, F2 gives true, and F1 gives false
    // because the check fails.
    terminal.expect("Save Personality").expect_cursor({13, 43}).type("<F10><F2><F1>");
    EXPECT_FALSE(save());
    EXPECT_TRUE(save());
    EXPECT_FALSE(save(false));
    EXPECT_THAT(names_in(sandbox.start), IsEmpty());
}

TEST_F(FileDialogs, SaveOverwritesOnlyAfterYes) {
    put_file(file, "old");
    // The x is neither yes nor no and must leave the question standing; the n goes back to the
    // dialog, where F1 asks again.
    terminal.type("<F1>").expect("File exists. Press 'Y' to overwrite, 'N' to quit.").type("xn");
    terminal.then([&] { EXPECT_EQ(contents_of(file), "old"); }).type("<F1>y");
    EXPECT_TRUE(save());
    EXPECT_EQ(contents_of(file), "a record of twenty-nine bytes");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(FileDialogs, SaveKeepsTheOldFileOnAFullDisk) {
    put_file(file, "old");
    terminal.type("<F1>y").dismiss("Cannot save file - disk full").type("<F10>");
    {
        const FullDisk full;
        save();
    }
    // The overwrite was confirmed, so the old bytes survive only if the new ones are not written
    // straight over them. The listing then shows that no partial file stays behind.
    EXPECT_EQ(contents_of(file), "old");
    EXPECT_THAT(names_in(sandbox.start), ElementsAre("CAR.740"));
}

TEST_F(FileDialogs, SaveStaysOpenUntilThePathIsUsable) {
    fs::create_directory(sandbox.start / "sub");
    terminal.type("<Up><Ctrl-X><F1>").dismiss("Must specify a directory");
    terminal.type("<Up>c:\\none<F1>").dismiss("Could not open file.");
    // CON is a device name and is refused, while FALCON, which merely ends in it, is accepted.
    // Enter moves from the path to the name.
    terminal.type("<Up><Ctrl-X>c:\\sub<Enter><Ctrl-X>con<F1>").dismiss("Invalid file name.");
    terminal.type("<Ctrl-X>falcon<F1>");
    EXPECT_TRUE(save());
    EXPECT_THAT(names_in(sandbox.start / "sub"), ElementsAre("FALCON.740"));
}

TEST_F(FileDialogs, LoadTakesOnlyASoundFileOfTheRightLength) {
    put_file(sandbox.start / "LONG.740", "12345");
    put_file(sandbox.start / "BAD.740", "!234");
    put_file(sandbox.start / "GOOD.740", "1234");
    std::array<char, 4> record{};
    terminal.type("<F1>").dismiss("Must specify file name");
    terminal.type("aux<F1>").dismiss("Invalid file name.");
    terminal.type("none<F1>").dismiss("Could not open file.");
    terminal.type("long<F1>").dismiss("Incorrect file type.");
    // Typing overwrites in place, so without Ctrl-X the shorter name would leave BADG from LONG.
    terminal.type("<Ctrl-X>bad<F1>").dismiss("Incorrect file type.");
    // BAD.740 has the right length and fails only the check on its contents, so its bytes must not
    // have reached record by now.
    terminal.then([&] { EXPECT_EQ(record[0], '\0'); }).type("good<F1>");

    const auto name = run_load_dialog("", place, [&](const platform::Path& path) {
        return platform::read_record(path, record,
                                     [](const auto& bytes) { return bytes[0] != '!'; });
    });
    EXPECT_EQ(name, "GOOD");
    EXPECT_EQ(record[0], '1');
}

TEST_F(FileDialogs, DeleteAsksFirstAndTakesOnlyAWritableFileOfTheSize) {
    put_file(file, "1234");
    put_file(sandbox.start / "BIG.740", "12345");
    put_file(sandbox.start / "KEPT.740", "1234");
    // On a POSIX host the directory's mode, not the file's, decides whether a file can be removed,
    // so the dialog has to look at the file's mode itself.
    fs::permissions(sandbox.start / "KEPT.740", fs::perms::owner_read);
    terminal.type("<F1>").expect("Press 'Y' to Delete, 'N' to quit.").type("n");
    terminal.type("big<F1>y").dismiss("File is not correct type.");
    terminal.type("none<F1>y").dismiss("File not found.");
    terminal.type("kept<F1>y").dismiss("Could not delete file.");
    terminal.type("<Ctrl-X>car<F1>y");
    run_delete_file_dialog("CAR", place, 4, [&] { ++refreshes; });
    EXPECT_THAT(names_in(sandbox.start), ElementsAre("BIG.740", "KEPT.740"));
    // Only the deletion that succeeded refreshes; the no and the three refusals do not.
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace services
