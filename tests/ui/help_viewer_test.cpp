/*
 * Shows help files on a terminal held in memory and checks paging, messages, line breaking and the
 * return to the form underneath. A test queues its keys and expectations, then view() writes the
 * file, adds the closing <F10> and runs the viewer. Nearly all the expected line numbers follow
 * from a page of 13 rows.
 */
#include "ui/help_viewer.h"

#include "support/screen_fixture.h"
#include "ui/form_loop.h"

namespace ui {
namespace {

using platform::Position;

constexpr Position WIDE_TOP{6, 2};
// The first row of text in each size of window; the thirteenth is row 18.
constexpr Position NARROW_TOP{6, 22};
constexpr Position STATUS{20, 2};

struct HelpViewer : support::ScreenFixture {
    // Written under an upper-case name, while the tests ask for it in lower case.
    void put(const std::string& name, std::string_view contents) const {
        support::put_file(sandbox.suite / "HELP" / name, contents);
    }

    void view(std::string_view contents, HelpWindow size = HelpWindow::wide) {
        put("TEXT.HLP", contents);
        // Queued last, so a test must have its own script complete before it calls view().
        terminal.type("<F10>");
        show_help_file("text.hlp", size);
    }
};

std::string numbered_lines(int count, const std::string& line_end = "\n") {
    std::string lines;
    // The last line gets its line end too, so a file of 13 lines must not gain an empty second
    // page.
    for (int line = 1; line <= count; ++line) lines += "line " + std::to_string(line) + line_end;
    return lines;
}

TEST_F(HelpViewer, PagesForwardAndBack) {
    terminal.expect_at(WIDE_TOP, "line 1 ").expect_at({18, 2}, "line 13");
    terminal.expect_at(STATUS, "Active: [F10-Back]        [PgDn]");
    terminal.type("<PgDn>").expect_at(WIDE_TOP, "line 14");
    terminal.expect_at(STATUS, "Active: [F10-Back] [PgUp] [PgDn]");
    terminal.type("<End>").expect_at(WIDE_TOP, "line 40").expect_at({7, 2}, "       ");
    terminal.expect_at(STATUS, "Active: [F10-Back] [PgUp]       ");
    terminal.type("<PgUp>").expect_at(WIDE_TOP, "line 27");
    terminal.type("<Home>").expect_at(WIDE_TOP, "line 1 ");
    view(numbered_lines(40));
    EXPECT_EQ(terminal.beeps, 0);
}

TEST_F(HelpViewer, SaysWhereItCannotGo) {
    const std::pair<const char*, const char*> cases[] = {
        {"<PgUp>", "Cannot page up"},         {"<PgDn>", "Cannot page down"},
        {"<Home>", "Start of help reached."}, {"<End>", "End of help reached."},
        {"<Up>", "Cannot cursor up"},         {"<Down>", "Cannot cursor down"}};
    for (const auto& [key, message] : cases) terminal.type(key).dismiss(message).expect("line 7");
    // The messages have beeped as well, so the count starts again before the two keys that mean
    // nothing.
    terminal.then([&] { terminal.beeps = 0; }).type("x<Enter>");
    view(numbered_lines(13));
    EXPECT_EQ(terminal.beeps, 2);
}

TEST_F(HelpViewer, ALongLineGoesOnInTheNext) {
    // The narrow window holds 37 characters, so 100 letters take 37 + 37 + 26 on three rows. The
    // next line of the file starts on the fourth, row 9, with its percent signs as they stand.
    terminal.expect_at(NARROW_TOP, std::string(37, 'a') + " \xBA");
    terminal.expect_at({8, 22}, std::string(26, 'a') + ' ').expect_at({9, 22}, "100%s%n! ");
    view(std::string(100, 'a') + "\n100%s%n!", HelpWindow::narrow);
}

TEST_F(HelpViewer, AFileOfAnySizeEndsWithItsText) {
    // 130 lines end with a full page that starts at 9 * 13 + 1 = 118; 13001 lines end with a
    // single line after 1000 pages. Neither an empty file nor one without a final line end may be
    // a special case for the keys.
    const std::pair<std::string, const char*> cases[] = {
        {"", "  "},
        {"x", "x "},
        {numbered_lines(13, "\r\n"), "line 1  "},
        {numbered_lines(130, "\r\n"), "line 118  "},
        {numbered_lines(13'001), "line 13001  "}};
    for (const auto& [contents, last_page] : cases) {
        // Enter dismisses the message when there is but one page.
        terminal.type("<End><Enter>").expect_at(WIDE_TOP, last_page);
        // Column 28 is where the status row names [PgDn], so blanks here mean that this is the
        // last page.
        terminal.expect_at({20, 28}, "      ").type("<PgDn>").dismiss("Cannot page down");
        view(contents);
    }
}

TEST_F(HelpViewer, SaysWhenThereIsNothingToShow) {
    put("OTHER.HLP", "");
    // Only a name that ends in lower-case .hlp, or no name, is answered as missing help; other
    // names get the general message.
    const std::pair<const char*, const char*> cases[] = {{"", "Sorry, Help not available."},
                                                         {"gone.hlp", "Sorry, Help not available."},
                                                         {"gone.HLP", "Could not display file."},
                                                         {"GONE.LST", "Could not display file."}};
    for (const auto& [name, message] : cases) {
        terminal.dismiss(message);
        show_help_file(name, HelpWindow::wide);
    }
}

TEST_F(HelpViewer, OpensFromAFieldAndGivesEverythingBack) {
    put("FIELD.HLP", "About the field");
    put("WINDOW.HLP", "About the window");
    std::string first;
    std::string second;
    std::string before;
    // Gives <F10> a meaning in the form that differs from the one in the viewer, where it only
    // closes the help.
    const KeyMapScope keys{{F10, KEY_NO}};

    terminal.type("ab").then([&] { before = terminal.text(); });
    terminal.type("<F9>")
        .expect_at(NARROW_TOP, "About the field")
        .expect_at({23, 65}, "         Back ");
    // <Esc> closes the viewer as <F10> does, and neither may end the form.
    terminal.type("<Esc><Shift-F9>").expect_at(WIDE_TOP, "About the window").type("<F10>");
    // Compares the full text of the screen, so frame, fields and soft key bar must all be back.
    terminal.then([&] { EXPECT_EQ(terminal.text(), before); });
    // The second field has no help of its own, so <F9> shows that of the window. The first <F10>
    // closes the help, the second the form.
    terminal.type("c<Enter><F9>").expect_at(WIDE_TOP, "About the window").type("<F10><F10>");
    EXPECT_EQ(open_and_run({.corners = {8, 10, 14, 50},
                            .window_help_file = "window.hlp",
                            .fields = {text_field({1, 1}, 5, first).help("field.hlp"),
                                       text_field({2, 1}, 5, second)}}),
              KEY_NO);
    // The c went in behind "ab": the cursor and the unstored text both outlasted the viewer.
    EXPECT_EQ(first, "abc");
}

}  // namespace
}  // namespace ui
