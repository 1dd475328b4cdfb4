/*
 * Runs a form of two fields on a terminal held in memory and checks what editing does to the bound
 * variables, the display, the cursor and the keys that reach a validator. A test first queues
 * keystrokes and expectations on the terminal; run() then opens the form, and the form loop works
 * through that script in order. What has to be seen halfway is queued with then(), while checks
 * after run() see the final state. Each script ends with <F10>, which leaves the form.
 */
#include <gmock/gmock.h>

#include "support/screen_fixture.h"
#include "ui/form_loop.h"

namespace ui {
namespace {

using platform::CursorShape;
using platform::Position;
using testing::ElementsAre;

constexpr Position FIRST{1, 2};
// One row below FIRST in the same column, so <Down> from the field under test lands here.
constexpr Position SECOND{2, 2};

struct FieldEditor : support::ScreenFixture {
    // Runs the form with this field, and another below it.
    Key run(FormField field) {
        // Only the fields are replaced, so soft keys or a page hook that a test has put in the
        // form stay in force, and a test may call this once per case.
        form.fields = {std::move(field), text_field(SECOND, 8, other)};
        // run_form needs an open window, so this object has to live until the loop has returned.
        const OpenForm open{form};
        return run_form(form);
    }

    // A validator that notes each key, and refuses the text "bad".
    FieldValidator refuse_bad() {
        // Compares the text being edited, not the stored variable, and only as a whole: "badge"
        // passes. The lambda holds the fixture's address to reach checked_keys.
        return [this](const FormField& field, Key key) {
            checked_keys.push_back(key);
            return field.buffer == "bad" ? text::refuse("Not that.") : text::accept();
        };
    }

    // At the screen's corner, so that a field's position is also its place on the screen.
    Form form{.corners = {0, 0, 8, 60}};
    std::string value;
    std::string other;
    // In the order in which the validator was asked. It grows through a whole test, so a test that
    // loops over cases clears it first.
    std::vector<Key> checked_keys;
};

// Acts as a reference to one bool: reading and assigning both go through the pointer, so the bool
// must outlive it. Assignment is const because it changes the bool and not the pointer. It shows
// that a toggle can be bound to something other than a plain bool.
struct Bit {
    explicit operator bool() const { return *value; }
    void operator=(bool set) const { *value = set; }
    bool* value;
};

TEST_F(FieldEditor, EditsAText) {
    struct Case {
        const char* before;
        const char* keys;
        const char* after;
        // Counted from the field's first column, once all keys are done.
        int cursor;
    };
    // The field is five wide and starts by typing over. "1234567" therefore replaces abc, stops at
    // 12345 and leaves the cursor behind the last column. With <Right><Ins>XYZ, X and Y go in
    // behind the a, which makes aXYbc; the field is then full and Z is dropped. A stored text that
    // is too long is cut to abcdefg's first five letters even if no key is pressed.
    const Case cases[] = {
        {"abc", "X", "Xbc", 1},
        {"abc", "1234567", "12345", 5},
        {"abc", "<Right><Ins>XYZ", "aXYbc", 3},
        {"abc", "<Ins><Ins>X", "Xbc", 1},
        {"abc", "<Ins><Ctrl-Right>+-!", "abc+-", 5},
        {"abc", "<Right*2><Backspace>", "ac", 1},
        {"abc", "<Ctrl-Right><Backspace*4>", "", 0},
        {"abc", "<Backspace><Del>", "bc", 0},
        {"abc", "<Ctrl-Right><Del><Left>", "abc", 2},
        {"abc", "<Right*3><Ctrl-Left>X", "Xbc", 1},
        {"abc", "<Right><Ctrl-X>Z", "Z", 1},
        {"abc", "<Right><F3><PgDn><Ctrl-Z>", "abc", 1},
        {"abcdefg", "", "abcde", 0},
        {"%S%N", "<Ins>%", "%%S%N", 1},
        {"", "%n%s", "%n%s", 4},
    };
    for (const auto& [before, keys, after, cursor] : cases) {
        SCOPED_TRACE(keys);
        value = before;
        // Two columns more than the field has, so a character drawn past its end would show.
        terminal.type(keys).expect_at(FIRST, text::padded(after, 7));
        terminal.expect_cursor({FIRST.row, FIRST.col + cursor}).type("<F10>");
        run(text_field(FIRST, 5, value));
        EXPECT_EQ(value, after);
    }
    // Counted over all the cases: a character that does not fit and a key without a meaning here
    // are ignored in silence.
    EXPECT_EQ(terminal.beeps, 0);
}

TEST_F(FieldEditor, InsertModeHasTheBlockCursorAndEndsWithTheField) {
    const auto expect_shape = [this](CursorShape shape) {
        // The shape has to be looked at between two keys, while the form runs, so the check is
        // queued. It runs after this lambda has returned, hence the copy of shape.
        terminal.then([=, this] { EXPECT_EQ(terminal.cursor_shape, shape); });
    };
    other = "abc";
    terminal.type("<Ins>");
    expect_shape(CursorShape::block);
    // The first field is empty, so <Right> leaves it at once. X then replaces the a of the second
    // field; had insert mode carried over, the result would be Xabc.
    terminal.type("<Right>X");
    expect_shape(CursorShape::underline);
    // Insert mode is on again when the form ends, and the underline cursor still has to come back.
    terminal.type("<Ins><F10>");
    run(text_field(FIRST, 5, value));
    EXPECT_EQ(other, "Xbc");
    EXPECT_EQ(terminal.cursor_shape, CursorShape::underline);
}

TEST_F(FieldEditor, UpperCasesAndTrimsButNotWhenLeftSideways) {
    // Each key leaves the field after "a1" and two blanks; the empty one stands for <F10> alone.
    // Upper case applies on every one of these ways out, but the blanks survive <Right> and <Tab>.
    const std::pair<std::string, const char*> cases[] = {{"<Enter>", "A1"},   {"<Up>", "A1"},
                                                         {"<End>", "A1"},     {"", "A1"},
                                                         {"<Right>", "A1  "}, {"<Tab>", "A1  "}};
    for (const auto& [key, stored] : cases) {
        value.clear();
        terminal.type("a1  " + key + "<F10>");
        run(text_field(FIRST, 5, value).upper_case().trim());
        EXPECT_EQ(value, stored) << key;
    }
}

TEST_F(FieldEditor, ANumberTakesDigitsAndThePeriod) {
    // In the first case the a, the blank, the plus and the minus are refused with a beep each,
    // which leaves 12. 300 fits the field but not the byte, which keeps 300 - 256 = 44. An emptied
    // field stores 0.
    const std::tuple<const char*, int, int> cases[] = {
        {"a +-12", 12, 4}, {"300", 44, 0}, {"7<Backspace>", 0, 0}};
    for (const auto& [keys, stored, beeps] : cases) {
        std::uint8_t byte = 0;
        terminal.beeps = 0;
        // A value of 0 is shown as an empty field, not as a digit.
        terminal.expect_at(FIRST, "    ").type(keys).type("<F10>");
        run(number(FIRST, 4, byte).upper_case());
        EXPECT_EQ(byte, stored) << keys;
        EXPECT_EQ(terminal.beeps, beeps) << keys;
    }
}

// Else "2.048" would be taken for 2.
TEST_F(FieldEditor, AWholeNumberWithAPeriodIsRefusedBeforeItsValidatorIsAsked) {
    for (const char* typed : {"2.048", "2.", ".5", "35..475"}) {
        std::uint16_t number_value = 7;
        checked_keys.clear();
        terminal.type(typed).type("<Enter>").dismiss("Invalid character entered in field.");
        // The refusal keeps the cursor in the field, so the text can be cleared and typed anew.
        terminal.expect_cursor(FIRST).type("<Ctrl-X>2048<F10>");
        run(number(FIRST, 7, number_value).validator(refuse_bad()));
        EXPECT_EQ(number_value, 2048) << typed;
        // Only the final <F10> got as far as the validator; the <Enter> before it was stopped by
        // the check for a period.
        EXPECT_THAT(checked_keys, ElementsAre(KEY_BACK)) << typed;
    }
    double mhz = 0.0;
    terminal.type("2.048<F10>");
    run(decimal(FIRST, 8, mhz, [] { return 0.0; }));
    EXPECT_EQ(mhz, 2.048);
}

TEST_F(FieldEditor, AFrequencyKeepsTheDigitsThatAreNotShownUntilItIsEdited) {
    // Eight columns show 150.0312 of 150.03125. Passing through the field, even by walking off its
    // right end, must not store that shorter text. Typing 1 over the third digit does store what
    // is shown, 151.0312, and the last 5 is lost. A cleared field stores 0.
    const std::pair<const char*, double> cases[] = {
        {"<Enter><Up><Right*9>", 150.03125}, {"<Right*2>1", 151.0312}, {"<Ctrl-X>", 0.0}};
    for (const auto& [keys, stored] : cases) {
        double mhz = 150.03125;
        terminal.expect_at(FIRST, "150.0312 ").type(keys).type("<F10>");
        run(decimal(FIRST, 8, mhz, [] { return 150.03125; }));
        EXPECT_EQ(mhz, stored) << keys;
    }
}

TEST_F(FieldEditor, ARefusalHoldsTheCursorAndLeavesTheValueStored) {
    terminal.type("bad<Enter>").dismiss("Not that.").expect_cursor(FIRST);
    // The refused text is already in the variable: a refusal holds the cursor but does not undo
    // the storing.
    terminal.then([&] { EXPECT_EQ(value, "bad"); }).type("<F10>").dismiss("Not that.");
    // After a refusal the cursor is on the first column, so m replaces the b and makes "mad".
    terminal.type("m<Down>").expect_cursor(SECOND).type("<F10>");
    run(text_field(FIRST, 5, value).validator(refuse_bad()));
    EXPECT_EQ(value, "mad");
    // The last <F10> is pressed in the other field and does not ask this validator again.
    EXPECT_THAT(checked_keys, ElementsAre(KEY_ENTER, KEY_BACK, KEY_DOWN));
}

TEST(NumberValidators, RefuseWithTheFirstReason) {
    const auto check = both(empty_or_range(10, 50, "range"), multiple_of(5, "step"));
    // 9 and 51 break both rules and get the reason of the first, the range. 0 is a multiple of 5
    // but out of range, 12 is in range but off the step, and an empty text passes both.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},       {"10", ""},      {"50", ""},    {"0", "range"},
        {"9", "range"}, {"51", "range"}, {"12", "step"}};
    for (const auto& [typed, reason] : cases) {
        // The validators read the field's text, so a label is enough to carry it and no form has
        // to run.
        auto field = label({}, typed);
        EXPECT_EQ(check(field, KEY_ENTER).message, reason) << typed;
    }
}

TEST_F(FieldEditor, BothTabsFlipAToggle) {
    bool set = false;
    terminal.expect_at(FIRST, "No ").expect_at({8, 3}, "Press TAB to toggle, F9 for help");
    // One flip forward and one back; x and <Del> change nothing, so it still reads No.
    terminal.type("<Tab>")
        .expect_at(FIRST, "Yes")
        .type("<Shift-Tab>x<Del>")
        .expect_at(FIRST, "No ");
    // The 32 blanks are as long as the prompt, so no letter of it may remain once the cursor has
    // left the toggle.
    terminal.type("<Tab><Right>").expect_at({8, 3}, std::string(32, ' ')).type("<F10>");
    run(toggle(FIRST, Bit{&set}, "Yes/No "));
    EXPECT_TRUE(set);
}

TEST_F(FieldEditor, TabStepsAChoiceRoundAndShiftTabMovesOn) {
    constexpr std::string_view NAMES[] = {"Printer", "Screen", "File"};
    std::uint8_t chosen = 1;
    int steps = 0;
    // From Screen (1) to File (2), then round to Printer (0). Each name is padded to seven
    // columns, which wipes the longer name before it.
    terminal.type("<Tab>").expect_at(FIRST, "File   ").type("<Tab>x").expect_at(FIRST, "Printer");
    terminal.type("<Shift-Tab>").expect_cursor(SECOND).type("<F10>");
    run(choice(FIRST, 7, chosen, NAMES).on_step([&] { ++steps; }));
    EXPECT_EQ(chosen, 0);
    // Neither x nor <Shift-Tab> counts as a step.
    EXPECT_EQ(steps, 2);
    // In the form <Shift-Tab> leaves the field, so the step backwards is asked for directly: from
    // 0 of 3 it goes round to 2.
    EXPECT_EQ(cycle_field_choice(0, 3, KEY_BACK_TAB), 2U);
}

TEST_F(FieldEditor, ASoftKeyRunsAnotherFormAndEditingGoesOn) {
    std::string inner;
    form.soft_keys = {
        {F4, "Setup ", [&] {
             open_and_run({.corners = {10, 0, 12, 20}, .fields = {text_field({1, 1}, 5, inner)}});
         }}};
    // While the inner form runs, the outer one has a single frame and its soft key label is gone.
    terminal.type("bad <F4>").expect_at({0, 0}, "\xDA").expect_at({23, 25}, "      ");
    // This soft key neither stored the text nor asked the validator, which would have refused
    // "bad".
    terminal.then([&] { EXPECT_EQ(value, ""); }).type("in<F10>");
    terminal.expect_at({0, 0}, "\xC9").expect_at({23, 25}, "Setup ").expect_cursor(FIRST);
    // The s replaces the b, and the ! comes directly behind the d although a blank had been typed
    // there.
    terminal.type("s<Ctrl-Right>!<F10>");
    run(text_field(FIRST, 5, value).trim().validator(refuse_bad()));
    EXPECT_EQ(inner, "in");
    EXPECT_EQ(value, "sad!");
}

TEST_F(FieldEditor, ACheckedFieldMustBeAcceptedBeforeASoftKeyRuns) {
    std::vector<std::string> seen;
    form.soft_keys = {{F1, "", [&] { seen.push_back(value); }}};
    // <Left> puts the cursor on the d, yet "ge" is added behind it: after a check for a soft key,
    // typing goes on at the end of the text.
    terminal.type("bad<Left><F1>").dismiss("Not that.").type("ge<F1><F10>");
    run(text_field(FIRST, 5, value).check_before_key().validator(refuse_bad()));
    // The refused press did not run the action, and at the accepted one the text was already
    // stored.
    EXPECT_THAT(seen, ElementsAre("badge"));
    EXPECT_THAT(checked_keys, ElementsAre(KEY_SOFT_F1, KEY_SOFT_F1, KEY_BACK));
}

TEST_F(FieldEditor, TypingGoesOnFromTheTextThatAValidatorLeft) {
    form.soft_keys = {{F1, "", [] {}}};
    // "longer" and XY together fill the eight columns exactly; the empty text shows that nothing
    // of abc comes back.
    for (const std::string left : {"", "longer"}) {
        terminal.type("<Ctrl-X>abc<F1>XY<F10>");
        run(text_field(FIRST, 8, value)
                .check_before_key()
                .validator([&](FormField& field, Key key) {
                    // The <F10> that ends the form is accepted, or the loop could not be left.
                    if (key != KEY_SOFT_F1) return text::accept();
                    field.buffer = left;
                    return stay();
                }));
        EXPECT_EQ(value, left + "XY");
    }
}

TEST_F(FieldEditor, APageKeyStoresChecksAndStartsOverWhenThePageMoves) {
    std::vector<std::string> seen;
    // Returns whether the page moved. On false the cursor stays in its field, on true it goes back
    // to the first one.
    form.page_hook = [&](Key key) {
        seen.push_back(value);
        if (key == KEY_PAGE_UP) return false;
        value = "next";
        // The field holds a text of its own, so it must take up the new value before <F10> stores
        // it again.
        redraw_form(form);
        return true;
    };
    terminal.type("bad<PgDn>").dismiss("Not that.").type("one <PgUp>").expect_cursor(FIRST);
    terminal.type("<Down>x<PgUp>").expect_cursor(SECOND).type("<PgDn>").expect_cursor(FIRST);
    terminal.expect_at(FIRST, "next").type("<F10>");
    run(text_field(FIRST, 5, value).trim().validator(refuse_bad()));
    // The refused <PgDn> never reached the hook. The blank behind "one" was trimmed before the
    // first call.
    EXPECT_THAT(seen, ElementsAre("one", "one", "one"));
    EXPECT_EQ(value, "next");
    EXPECT_EQ(other, "x");
}

TEST_F(FieldEditor, TheCursorLeavesAFieldThatASoftKeyLocksAndNothingIsStored) {
    bool open = true;
    value = "old";
    form.soft_keys = {{F1, "", [&] { open = false; }}};
    // The typed text is dropped and the stored one drawn again; the validator is not asked about a
    // field that can no longer be edited.
    terminal.type("typed<F1>").expect_cursor(SECOND).expect_at(FIRST, "old  ").type("x<F10>");
    run(text_field(FIRST, 5, value).editable_when([&] { return open; }).validator(refuse_bad()));
    EXPECT_EQ(value, "old");
    EXPECT_THAT(checked_keys, ElementsAre());
}

TEST_F(FieldEditor, TheCursorLeavesAFieldThatAPageHookHides) {
    bool shown = true;
    form.page_hook = [&](Key) {
        value = "hook";
        // An assignment: it hides the field and also reports that the page did not move.
        return shown = false;
    };
    terminal.type("typed<PgDn>").expect_cursor(SECOND).expect_at(FIRST, "     ").type("x<F10>");
    run(text_field(FIRST, 5, value).shown_when([&] { return shown; }));
    // The page key stored "typed" before the hook ran, and nothing is stored over the hook's value
    // afterwards.
    EXPECT_EQ(value, "hook");
}

}  // namespace
}  // namespace ui
