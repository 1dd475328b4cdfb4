/*
 * Puts up message boxes and checks their text, place, colours and beeps, and how long they stay on
 * the display. A box is drawn straight away and is not a lasting window: the next refresh brings
 * back what it covered.
 */
#include "ui/message_box.h"

#include "support/screen_fixture.h"

namespace ui {
namespace {

using MessageBox = support::ScreenFixture;

TEST_F(MessageBox, EachKindHasItsPromptBeepAndWait) {
    struct Case {
        MessageKind kind;
        std::string prompt;
        std::size_t col;
        int beeps;
        const char* keys;
    };
    // Only wait_for_key reads a key, and x serves as well as Enter. The other two kinds return at
    // once with the box still up, and stand_by makes no sound.
    const Case cases[] = {{MessageKind::wait_for_key, "Press enter to continue.", 27, 1, "x"},
                          {MessageKind::stand_by, "Please Stand By.", 32, 0, ""},
                          {MessageKind::question, "Please enter choice.", 32, 1, ""}};
    for (const auto& [kind, prompt, col, beeps, keys] : cases) {
        terminal.beeps = 0;
        terminal.type(keys);
        show_message_box("Hello", kind);
        EXPECT_EQ(terminal.row(12).find("Hello"), 38U);
        EXPECT_EQ(terminal.row(14).find(prompt), col);
        EXPECT_EQ(terminal.row(16).substr(10, 61), "\xC0" + std::string(59, '\xC4') + "\xD9");
        EXPECT_EQ(attribute_at({10, 10}), 0x4F);
        EXPECT_EQ(attribute_at({12, 38}), 0x0E);
        EXPECT_EQ(terminal.beeps, beeps) << prompt;
    }
}

TEST_F(MessageBox, ASecondLineStartsUnderTheFirst) {
    // 40 letters are centred at column (80 - 40) / 2 = 20. The second line takes over that column
    // instead of being centred, and it moves the prompt and the bottom of the frame down by one
    // row.
    show_message_box(std::string(40, 'a'), MessageKind::stand_by, "%s%n");
    EXPECT_EQ(terminal.row(12).find('a'), 20U);
    EXPECT_EQ(terminal.row(13).find("%s%n"), 20U);
    EXPECT_EQ(terminal.row(15).find("Please Stand By."), 32U);
    EXPECT_EQ(terminal.row(17).find('\xC0'), 10U);
}

TEST_F(MessageBox, ALongLineIsCutAtTheFrame) {
    show_message_box("%n" + std::string(300, 'a'), MessageKind::stand_by, std::string(300, 'b'));
    // There are 59 columns between the sides, here 2 + 57. The blanks at both ends show that
    // nothing was drawn outside the frame.
    EXPECT_EQ(terminal.row(12).substr(9, 63), " \xB3%n" + std::string(57, 'a') + "\xB3 ");
    EXPECT_EQ(terminal.row(13).substr(9, 63), " \xB3" + std::string(59, 'b') + "\xB3 ");
}

TEST_F(MessageBox, StaysOnTheDisplayUntilTheNextRefreshOfAnyWindow) {
    Window beneath{{12, 30, 12, 49}};
    beneath.print_at({0, 0}, GREY, "beneath");
    refresh(beneath);

    show_message_box("Working", MessageKind::stand_by, "on two lines");
    // Drawing the header does not refresh anything, so the box has to stay.
    draw_screen_header("", "Title", "", "");
    EXPECT_TRUE(terminal.shows("Working"));
    EXPECT_FALSE(terminal.shows("beneath"));

    show_message_box("Lower box", MessageKind::stand_by);
    // Row 17 held the bottom of the taller box. The new one ends on row 16, so the old one must be
    // gone before it is drawn.
    EXPECT_EQ(terminal.row(17), std::string(80, ' '));

    // The window lies on another row, yet its refresh restores everything the box had covered.
    refresh(Window{{24, 0, 24, 0}});
    EXPECT_FALSE(terminal.shows("Please Stand By."));
    EXPECT_TRUE(terminal.shows("beneath"));
}

TEST_F(MessageBox, AQuestionStaysUpUntilYOrN) {
    for (const auto& [key, answer] :
         {std::pair{"y", true}, {"Y", true}, {"n", false}, {"N", false}}) {
        // The four keys before the answer are no answer, and the question must still be up after
        // them.
        terminal.type("x<Enter><Esc><F1>").expect("Overwrite?").type(key);
        EXPECT_EQ(ask_yes_or_no("Overwrite?"), answer) << key;
    }
}

}  // namespace
}  // namespace ui
