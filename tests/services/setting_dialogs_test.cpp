/*
 * Checks what the port, extension and directory dialogs accept and return. A value comes back in
 * upper case, leaving with F2 gives nullopt, and a refusal keeps the dialog open. Keys for several
 * calls may be queued together, since each call takes only those up to the key that ends it.
 */
#include "services/setting_dialogs.h"

#include "support/screen_fixture.h"

namespace services {
namespace {

using namespace support;
using SettingDialogs = ScreenFixture;

TEST_F(SettingDialogs, PortMustExist) {
    sandbox.configure("COM2", "/dev/null");
    // Only COM2 is configured, so the proposed 1 is refused just like 3 and the empty field.
    for (const char* keys : {"<F1>", "3<F1>", "<Ctrl-X><F1>"}) {
        terminal.type(keys).dismiss("  Invalid port entered");
    }
    terminal.type("2<F1>").type("2<F2>");
    EXPECT_EQ(run_com_port_dialog('1'), '2');
    EXPECT_EQ(run_com_port_dialog('1'), std::nullopt);
}

TEST_F(SettingDialogs, ExtensionIsLettersAndDigitsOrEmpty) {
    terminal.type("a-<F1>").dismiss("Invalid extension specified.").type("ab<F1>");
    terminal.type("<Ctrl-X><F1>");
    // Typing overwrites in place: ab over 740 leaves the 0. The empty extension below is a valid
    // answer and not the same as nullopt.
    EXPECT_EQ(run_change_extension_dialog("740"), "AB0");
    EXPECT_EQ(run_change_extension_dialog("740"), "");
}

TEST_F(SettingDialogs, MissingDirectoryIsCreatedLevelByLevelOnYes) {
    terminal.type("c:\\a\\b<F1>")
        .expect("Dir doesn't exist, Press 'Y' to create, 'N' to continue.");
    terminal.type("n").then([&] { EXPECT_FALSE(fs::exists(sandbox.start / "A")); }).type("<F1>y");
    EXPECT_EQ(run_change_directory_dialog("C:\\"), "C:\\A\\B");
    EXPECT_TRUE(fs::is_directory(sandbox.start / "A/B"));

    terminal.type("q<F1>y").dismiss("Unable to create directory.").type("<F2>");
    EXPECT_EQ(run_change_directory_dialog("C:\\"), std::nullopt);
}

TEST_F(SettingDialogs, RelativeDirectoryComesBackAbsoluteUnlessThatIsTooLong) {
    fs::create_directories(sandbox.start / "north123/station1/engines1/spares/x");
    // The second path is relative to the directory that the first call changed to.
    terminal.type("north123\\station1<F1>").type("engines1\\spares<F1>");
    EXPECT_EQ(run_change_directory_dialog(""), "C:\\NORTH123\\STATION1");
    EXPECT_EQ(run_change_directory_dialog(""), "C:\\NORTH123\\STATION1\\ENGINES1\\SPARES");

    // The directory before had 36 characters and was accepted; with \X it would have 38.
    terminal.type("x<F1>").dismiss("Directory name invalid, too many chars.").type("<F2>");
    EXPECT_EQ(run_change_directory_dialog(""), std::nullopt);
}

}  // namespace
}  // namespace services
