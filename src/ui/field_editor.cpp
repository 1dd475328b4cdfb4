/*
 * Runs the cursor's stay in one field of a form, from showing its prompt to returning the key that
 * ended it. Each round draws the field, reads a key and hands it to act_on, which either edits the
 * buffer, calls back into the form or tries to leave. Leaving goes through storing and then
 * validating, and a refusal keeps the loop going. The callbacks work on the same form and field as
 * the editor, so after each of them the cursor position and the field's state have to be put
 * right.
 */
#include "ui/field_editor.h"

#include <algorithm>
#include <optional>

#include "ui/help_viewer.h"
#include "ui/message_box.h"
#include "ui/screen.h"

namespace ui {
namespace {

using platform::Attribute;
using platform::CursorShape;
using platform::Position;

// The key with which the field is left; nothing while editing goes on.
using Leaving = std::optional<Key>;

// The buffer is the only record of the text, so whatever a callback does to it simply holds.
class FieldEditor {
public:
    // The field is the one that is current now, held by reference for the whole stay, so no
    // callback may destroy or move it. The form must have a window.
    explicit FieldEditor(Form& form)
        : form_{form}, field_{form.fields[form.current_field_index]}, window_{*form.window} {}

    Key run() {
        // Reads the bit again, so that the words agree with it even if it has changed since the
        // form was filled.
        if (field_.kind == FieldKind::toggle) fill_field_buffer(field_);
        window_.print_at(prompt_position(), RED, field_.prompt_text);
        Leaving leaving;
        while (!leaving) {
            show();
            leaving = act_on(read_field_key());
        }
        // Blanks of the prompt's own length wipe it, so that a shorter prompt of the next field
        // does not leave its tail behind.
        window_.print_at(prompt_position(), HIDDEN, text::padded("", field_.prompt_text.size()));
        draw_field(field_.resting_attribute());
        // The insert mode may have left a block cursor.
        set_cursor_shape(CursorShape::underline);
        return *leaving;
    }

private:
    Position prompt_position() const { return {window_.rows() - 2, 3}; }

    void draw_field(Attribute attribute) {
        // Padding to the full width overwrites characters that were deleted and lets the highlight
        // cover the empty part: "AB" in a field of 4 is drawn with two blanks.
        window_.print_at(field_.position, attribute, text::padded(field_.buffer, field_.width));
    }

    void show() {
        draw_field(field_.highlight_attribute());
        // In a full field the cursor can stand one column past the last character.
        window_.move_cursor({field_.position.row, field_.position.col + static_cast<int>(pos_)});
        set_cursor_shape(inserting_ ? CursorShape::block : CursorShape::underline);
        refresh(window_);
    }

    Key read_field_key() const {
        while (true) {
            const Key key = read_key();
            if (!is_printable(key)) return key;
            const auto character = static_cast<char>(key);
            if (!field_.is_number()) {
                return field_.upper_cases ? static_cast<Key>(text::to_upper(character)) : key;
            }
            if (text::is_digit(character) || character == '.') return key;
            // In a number field an unsuitable character ends here with a beep and the next key is
            // awaited, so edit_text sees only digits and periods there.
            beep_speaker();
        }
    }

    Leaving act_on(Key key) {
        // Editing gets the key first, so LEFT and RIGHT move within the text and leave the field
        // only from its ends.
        if (field_.takes_typing() && edit_text(key)) return std::nullopt;
        if (is_soft_key(key)) return on_soft_key(key);
        if (is_exit_key(key)) return trim_and_leave(key);
        switch (key) {
            case KEY_ENTER:
            case KEY_LEAVE_FIELD:
            case KEY_UP:
            case KEY_DOWN:
            case KEY_HOME:
            case KEY_END: return trim_and_leave(key);
            case KEY_LEFT:
            // Sideways keys skip the trim, so trailing blanks are stored as typed.
            case KEY_RIGHT: return leave(key);
            case KEY_TAB:
            case KEY_BACK_TAB: return on_tab(key);
            case KEY_PAGE_UP:
            case KEY_PAGE_DOWN: return on_page_key(key);
            case KEY_FIELD_HELP:
            case KEY_WINDOW_HELP: show_help(key); return std::nullopt;
            default: return std::nullopt;
        }
    }

    // False for a key that does nothing within the text.
    bool edit_text(Key key) {
        std::string& buffer = field_.buffer;
        if (is_printable(key)) {
            type(static_cast<char>(key));
        } else if (key == KEY_LEFT && pos_ > 0) {
            --pos_;
        } else if (key == KEY_RIGHT && pos_ < buffer.size()) {
            ++pos_;
        } else if (key == KEY_TEXT_START) {
            pos_ = 0;
        } else if (key == KEY_TEXT_END) {
            pos_ = buffer.size();
        } else if (key == KEY_BACKSPACE && pos_ > 0) {
            buffer.erase(--pos_, 1);
        } else if (key == KEY_DELETE) {
            // At the end of the text this erases nothing, which is valid as long as pos_ is not
            // beyond the size.
            buffer.erase(pos_, 1);
        } else if (key == KEY_CLEAR) {
            buffer.clear();
            pos_ = 0;
        } else if (key == KEY_INSERT) {
            inserting_ = !inserting_;
        } else {
            return false;
        }
        return true;
    }

    void type(char character) {
        std::string& buffer = field_.buffer;
        // Overwriting needs no free room, but inserting and appending do. In a field of 4 holding
        // "ABCD" with the cursor on B, typing X gives "AXCD"; in insert mode the full field drops
        // the key.
        if (!inserting_ && pos_ < buffer.size()) {
            buffer[pos_++] = character;
        } else if (buffer.size() < field_.width) {
            buffer.insert(pos_++, 1, character);
        }
    }

    Leaving on_tab(Key key) {
        // A toggle flips on both keys, while a choice steps on TAB alone. Where there is nothing
        // to step, the key leaves the field.
        const bool steps = field_.kind == FieldKind::toggle || key == KEY_TAB;
        if (!steps || !field_.step_value) return leave(key);
        field_.step_value();
        // The step has changed the variable and not the buffer, so the text must be fetched again
        // to be shown.
        fill_field_buffer(field_);
        if (field_.after_step) {
            field_.after_step();
            redraw_form(form_);
        }
        draw_form(form_);  // other fields may have come or gone
        return std::nullopt;
    }

    void show_help(Key key) {
        deactivate_form(form_);
        // A field without a help file of its own falls back on the help of the window.
        if (key == KEY_FIELD_HELP && !field_.help_file.empty()) {
            show_help_file(field_.help_file, HelpWindow::narrow);
        } else {
            show_help_file(form_.window_help_file, HelpWindow::wide);
        }
        activate_form(form_);
    }

    // A copy, because a handler may give the form other keys.
    SoftKeyHandler handler_of(Key key) const {
        for (const auto& soft_key : form_.soft_keys) {
            // Soft keys are listed by their F-key but arrive in a separate range, so the distances
            // from the start of each range are compared.
            if (soft_key.key - F1 == key - KEY_SOFT_F1) return soft_key.handler;
        }
        return {};
    }

    Leaving on_soft_key(Key key) {
        const SoftKeyHandler handler = handler_of(key);
        if (!handler) return std::nullopt;
        trim();
        if (field_.checks_before_key && !store_and_validate(key)) {
            // The trim or the validator may have shortened the text, so the cursor goes to its end
            // and not to a position that might no longer exist.
            pos_ = field_.buffer.size();
            return std::nullopt;
        }
        deactivate_form(form_);
        handler();
        activate_form(form_);
        // The handler may have changed the buffer, and 0 is a valid position in whatever text it
        // left.
        pos_ = 0;
        return move_on_if_locked();
    }

    Leaving on_page_key(Key key) {
        if (!form_.page_hook) return std::nullopt;
        trim();
        pos_ = 0;
        // The field is stored and accepted before the hook runs, so the hook finds the variable up
        // to date; after a refusal it is not called. If either says no, the cursor stays, unless
        // the field has been locked meanwhile.
        if (!store_and_validate(key) || !form_.page_hook(key)) return move_on_if_locked();
        activate_form(form_);
        return KEY_HOME;
    }

    // A callback may have locked or hidden the field under the cursor. Nothing is stored then, so
    // what was typed must not stay on show.
    Leaving move_on_if_locked() {
        if (field_.is_editable()) return std::nullopt;
        fill_field_buffer(field_);
        // LEFT is returned only when the cursor is to keep its row and nothing editable follows
        // there.
        return form_.cursor_keeps_row && !has_editable_field_to_the_right() ? KEY_LEFT : KEY_RIGHT;
    }

    bool has_editable_field_to_the_right() const {
        return std::ranges::any_of(form_.fields, [&](const FormField& other) {
            return other.position.row == field_.position.row &&
                   other.position.col > field_.position.col && other.is_editable();
        });
    }

    // A text left as it came keeps its blanks: a name of blanks alone is one that the radio shows,
    // where an empty one is given a stand-in.
    void trim() {
        // Only an edited text is trimmed; found_text is what the last fill put into the buffer.
        if (field_.trims && field_.buffer != field_.found_text) {
            text::trim_trailing_blanks(field_.buffer);
        }
    }

    Leaving trim_and_leave(Key key) {
        trim();
        return leave(key);
    }

    Leaving leave(Key key) {
        // Reset before the validator runs, since that may shorten the buffer. After a refusal the
        // cursor therefore stands at the start of the text.
        pos_ = 0;
        return store_and_validate(key) ? Leaving{key} : std::nullopt;
    }

    bool store_and_validate(Key key) {
        // Stored first, so a validator that looks at the variable already sees the new value.
        store_field_value(field_);
        return report(validate_field(field_, key));
    }

    Form& form_;
    FormField& field_;
    Window& window_;
    // Stays between 0 and the buffer's size; erase and insert would throw beyond it.
    std::size_t pos_ = 0;
    // Starts false for each field, because edit_field makes a new editor at every call.
    bool inserting_ = false;
};

}  // namespace

Key edit_field(Form& form) { return FieldEditor{form}.run(); }

}  // namespace ui
