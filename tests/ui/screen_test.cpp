/*
 * Checks the header, the soft key bar and the clipping of windows on an 80 by 25 display. Drawing
 * goes to the display with a refresh, so the tests draw first, refresh, and then read the
 * terminal's cells.
 */
#include "support/screen_fixture.h"
#include "ui/soft_keys.h"

namespace ui {
namespace {

struct Screen : support::ScreenFixture {
    // One row away from the header and the bar: what appears there was waiting for a refresh of
    // any window.
    static void refresh_elsewhere() { refresh(Window{{10, 0, 10, 0}}); }
};

TEST_F(Screen, TheHeaderShowsWithTheNextRefresh) {
    const std::string title(36, 'T');
    draw_screen_header("Maker", title, "Directory", "L0-A");
    // Nothing may be seen before the refresh.
    EXPECT_FALSE(terminal.shows("Directory"));

    refresh_elsewhere();
    EXPECT_EQ(terminal.row(0), "\xDA\xC4Maker" + std::string(72, '\xC4') + "\xBF");
    // The title starts at column 22 and its 36 letters end at column 57, which centres it in the
    // 80 columns.
    EXPECT_EQ(terminal.row(2),
              "\xB3\xB3   Directory        " + title + "             L0-A   \xB3\xB3");
    EXPECT_EQ(terminal.row(3), "\xB3\xC0" + std::string(76, '\xC4') + "\xD9\xB3");
    EXPECT_EQ(attribute_at({4, 0}), 0x02);
    EXPECT_EQ(attribute_at({1, 1}), 0x30);
    EXPECT_EQ(attribute_at({2, 22}), 0x0F);
}

TEST_F(Screen, TheSoftKeyBarKeepsNoLabelOfTheFormBefore) {
    draw_soft_key_bar({{F5, "Change"}});
    // Drawn over a bar with a label at F5; the 48 blanks below show that F3 to F8 have none left.
    draw_soft_key_bar(yes_or_no_keys());
    refresh_elsewhere();
    EXPECT_EQ(terminal.row(22),
              "   F1      F2      F3      F4      F5      F6      F7      F8      F9      F10  ");
    EXPECT_EQ(terminal.row(23), "  Yes      No   " + std::string(48, ' ') + "  Help    Back  ");
    EXPECT_EQ(terminal.row(24).find("Press F9 for field help, Shift F9 for window help"), 15U);
    EXPECT_EQ(attribute_at({22, 33}), 0x30);
    EXPECT_EQ(attribute_at({23, 1}), 0x30);
    // F5 has lost its label, so its place has lost the coloured background too.
    EXPECT_EQ(platform::background_of(terminal.cell({23, 33}).attribute), 0);
}

TEST_F(Screen, AMonochromeDisplayHasOneBackground) {
    Window window{{0, 0, 0, 1}};
    window.print_at({0, 0}, 0x4F, "a");
    window.print_at({0, 1}, 0x02, "b");
    // The window is printed once and refreshed twice, so the colours are converted on the way to
    // the display. 0x4F has a background and becomes 0x70; 0x02 has none and stays.
    for (const auto& [monochrome, expected] : {std::pair{false, 0x4F}, std::pair{true, 0x70}}) {
        terminal.monochrome = monochrome;
        refresh(window);
        EXPECT_EQ(attribute_at({0, 0}), expected);
        EXPECT_EQ(attribute_at({0, 1}), 0x02);
    }
}

TEST_F(Screen, TextIsDrawnAsItStandsAndCutAtTheEdges) {
    // Reaches past the display on the right and at the bottom. Ten columns are left from column
    // 70, enough for the six signs and four of the x.
    Window window{{23, 70, 26, 84}};
    window.print_at({0, 0}, GREY, "%s%n%%" + std::string(500, 'x'));
    // Row 9 is outside the four rows of the window, so this text is dropped.
    window.print_at({9, 0}, GREY, "below");
    refresh(window);
    EXPECT_EQ(terminal.row(23).substr(70), "%s%n%%xxxx");
    // The long text must not run on into the next row.
    EXPECT_EQ(terminal.row(24), std::string(80, ' '));
}

}  // namespace
}  // namespace ui
