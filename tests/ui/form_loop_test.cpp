/*
 * Checks where the cursor goes between the fields of a form, how a form is drawn, and how forms
 * and dialogs end. The movement tests share table(), a layout with gaps and with fields that
 * cannot be entered. Keys and expectations are queued on the terminal before the form runs, and
 * the loop takes them in order.
 */
#include "ui/form_loop.h"

#include "support/screen_fixture.h"

namespace ui {
namespace {

using platform::Position;

using FormLoop = support::ScreenFixture;

// With the window at the screen's corner, a field's position is also the cursor's.
constexpr Corners AT_ORIGIN{0, 0, 15, 60};

// The cursor can stop here but there is no text to walk through, so a single <Left> or <Right>
// already moves to another field.
FormField stop_at(Position position) {
    return item(position, 1, [] { return "x"; });
}

// The columns of row 4 match none in row 3, so <Up> and <Down> have to choose. The display at {3,
// 10}, the hidden field at {7, 3} and the locked one at {8, 40} must be passed over.
Form table() {
    return {
        .corners = AT_ORIGIN,
        .fields = {heading({1, 3}, "Table"), stop_at({2, 3}), stop_at({2, 17}), stop_at({2, 28}),
                   stop_at({3, 3}), display({3, 10}, 1, {}), stop_at({3, 17}), stop_at({3, 28}),
                   stop_at({4, 20}), stop_at({4, 30}), stop_at({5, 5}), stop_at({6, 30}),
                   stop_at({7, 3}).shown_when([] { return false; }), stop_at({8, 2}),
                   stop_at({8, 17}), stop_at({8, 28}),
                   stop_at({8, 40}).editable_when([] { return false; }), label({9, 3}, "Foot")}};
}

TEST_F(FormLoop, KeysMoveBetweenTheEditableFields) {
    struct Case {
        Position from;
        const char* keys;
        Position to;
    };
    // <Up> and <Down> aim for a column and take the nearest field at it or to its left. From {3,
    // 17}, four times <Down> visits {4, 20}, {5, 5} and {6, 30} and ends at {8, 17}, because
    // column 17 is still the aim. A move sideways sets a new aim: <Left><Left> from {4, 20}
    // reaches {3, 17}, and <Up> then gives {2, 17}, not {2, 28}. A start on a heading or on no
    // field at all becomes the first editable field.
    const Case cases[] = {
        {{1, 3}, "", {2, 3}},
        {{99, 99}, "", {2, 3}},
        {{2, 3}, "<Enter><Tab><Shift-Tab><Ctrl-E><Right>", {3, 28}},
        {{3, 17}, "<Left>", {3, 3}},
        {{6, 30}, "<Right>", {8, 2}},
        {{2, 3}, "<Left>", {8, 28}},
        {{8, 28}, "<Right>", {2, 3}},
        {{4, 20}, "<Home>", {2, 3}},
        {{4, 20}, "<End>", {8, 28}},
        {{2, 17}, "<Down>", {3, 17}},
        {{3, 28}, "<Down>", {4, 20}},    // the nearest on the left
        {{3, 3}, "<Down>", {4, 20}},     // none on the left
        {{4, 30}, "<Down>", {6, 30}},    // the very column, one row further
        {{3, 17}, "<Down*4>", {8, 17}},  // the column is remembered on the way
        {{3, 28}, "<Down><Right><Up>", {3, 28}},
        {{3, 28}, "<Down><Left><Left><Up>", {2, 17}},
        {{8, 17}, "<Down>", {2, 17}},
        {{2, 17}, "<Up>", {8, 17}},
        {{4, 20}, "<Up>", {3, 17}},
        {{8, 17}, "<Up>", {5, 5}},  // past a row that has nothing so far left
        {{8, 2}, "<Up>", {6, 30}},  // no row has
    };
    for (const auto& [from, keys, to] : cases) {
        SCOPED_TRACE(testing::Message{} << from.row << ',' << from.col << ' ' << keys);
        Form form = table();
        const OpenForm open{form};
        terminal.type(keys).expect_cursor(to).type("<F10>");
        EXPECT_EQ(run_form(form, field_at(form, from)), KEY_BACK);
    }
}

TEST_F(FormLoop, AFormIsDrawnInItsColoursAndFramedWhileActive) {
    std::string name = "abc";
    // The bottom of the frame is on row 21, one below the last row given in the corners.
    terminal.expect_at({5, 20}, "\xC9\xCD").expect_at({21, 59}, "\xCD\xBC");
    terminal.expect_at({6, 22}, "Head Label abc   shown       marked").expect(" Help    Back ");
    terminal.expect_at({20, 23}, "Type a name.").then([&] {
        // The high digit is the background, the low one the foreground. Column 37 is an empty
        // place in the name's field, so the highlight covers the full width and not just the text.
        const std::pair<Position, int> cells[] = {{{5, 20}, 0x0B}, {{6, 22}, 0x04}, {{6, 27}, 0x02},
                                                  {{6, 37}, 0x60}, {{6, 39}, 0x0E}, {{6, 51}, 0x6E},
                                                  {{20, 23}, 0x04}};
        for (const auto& [at, attribute] : cells) EXPECT_EQ(attribute_at(at), attribute) << at.col;
    });
    // <Enter> moves to the last field, which has no prompt. The old prompt must be wiped and the
    // name lose its highlight.
    terminal.type("<Enter>").expect_at({20, 23}, "            ");
    terminal.then([&] { EXPECT_EQ(attribute_at({6, 33}), 0x0E); }).type("<Esc>");
    open_and_run(
        {.corners = {5, 20, 20, 60},
         .fields = {heading({1, 2}, "Head"), label({1, 7}, "Label"),
                    text_field({1, 13}, 5, name).prompt("Type a name."),
                    display({1, 19}, 5, [] { return "shown and cut"; }),
                    label({1, 25}, "gone").shown_when([] { return false; }),
                    label({1, 31}, "marked").marked_when([] { return true; }), stop_at({2, 2})}});

    // Refreshing some other window brings the last drawing to the display. The form has ended, so
    // its corner is now single and in 0x02.
    refresh(Window{{0, 0, 0, 0}});
    EXPECT_EQ(terminal.cell({5, 20}), (platform::Cell{'\xDA', 0x02}));
}

TEST_F(FormLoop, AFieldKeepsAPromptThatWasWorkedOutForIt) {
    std::string name;
    // The text is worked out here but read only when the form runs, so the field has to keep it
    // until then.
    FormField field = text_field({1, 1}, 8, name).prompt(text::format("Type up to %d letters.", 8));
    terminal.expect("Type up to 8 letters.").type("<Esc>");
    open_and_run({.corners = AT_ORIGIN, .fields = {std::move(field)}});
}

TEST_F(FormLoop, ADialogStaysOpenWhileItsActionFails) {
    std::string name;
    const Form dialog{.corners = AT_ORIGIN, .fields = {text_field({1, 1}, 8, name)}};
    const auto action = [&] { return name == "good"; };

    // The first <F1> fails and leaves the dialog open with its text. "good" is then typed over
    // "bad" from the first column; added behind it, the name would never match.
    terminal.type("bad<F1>").expect("bad").type("good<F1>");
    EXPECT_EQ(run_dialog(dialog, action), KEY_YES);
    // One script for two dialogs: <F2> ends the first and <Esc> the second.
    terminal.type("<F2><Esc><F1>");
    EXPECT_EQ(run_dialog(dialog, action), KEY_NO);
    EXPECT_EQ(run_dialog(dialog, action), KEY_BACK);
    // The <F1> is still unread, and outside the dialog it no longer means yes.
    EXPECT_EQ(read_key(), KEY_SOFT_F1);
}

// Without a field for the cursor, nothing can be typed and nothing is read.
TEST_F(FormLoop, AFormWithNothingToEditIsLeftAtOnce) {
    Form bare{.corners = AT_ORIGIN};
    Form fixed = bare;
    fixed.fields = {heading({1, 3}, "Table"), display({2, 3}, 1, {}),
                    stop_at({3, 3}).shown_when([] { return false; })};
    for (Form* form : {&bare, &fixed}) {
        const OpenForm open{*form};
        // No key is queued, so the loop must return without reading one.
        EXPECT_EQ(run_form(*form), KEY_BACK);
    }

    bool open_for_editing = true;
    Form locking = bare;
    locking.fields = {stop_at({1, 3}).editable_when([&] { return open_for_editing; })};
    // The action locks the only field, so the loop has to look for a place for the cursor again
    // after each soft key.
    locking.soft_keys = {{F1, "", [&] { open_for_editing = false; }}};
    const OpenForm open{locking};
    terminal.type("<F1>");
    EXPECT_EQ(run_form(locking), KEY_BACK);
}

TEST_F(FormLoop, AFormInTheWrongStateIsReported) {
    Form form = table();
    terminal.dismiss("Get: NULL Pointer ERROR").dismiss("Close: NULL Pointer ERROR");
    // A form that is not open gives a result that cannot be mistaken for a way out chosen by the
    // user.
    EXPECT_FALSE(is_exit_key(run_form(form)));
    EXPECT_FALSE(close_form_window(form));

    const OpenForm open{form};
    terminal.dismiss("OPEN: NULL Pointer ERROR");
    // This second object is gone at the end of the statement and must not close the window that
    // belongs to the first.
    EXPECT_FALSE(OpenForm{form});
    EXPECT_TRUE(form.window);
}

}  // namespace
}  // namespace ui
