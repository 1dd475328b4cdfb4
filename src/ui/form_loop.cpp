#include "ui/form_loop.h"

#include <algorithm>
#include <optional>

#include "ui/field_editor.h"
#include "ui/message_box.h"
#include "ui/screen.h"

namespace ui {
namespace {

using platform::Position;

using Index = std::size_t;

// These two include the field they start from, and wrap round at the form's ends.
Index editable_from(const Fields& fields, Index index) {
    while (!fields[index % fields.size()].is_editable()) ++index;
    return index % fields.size();
}

Index editable_back_from(const Fields& fields, Index index) {
    while (!fields[index].is_editable()) index = (index == 0 ? fields.size() : index) - 1;
    return index;
}

// The last editable field before `end` whose position passes the test.
std::optional<Index> last_before(const Fields& fields, Index end, auto test) {
    for (Index index = end; index-- > 0;) {
        if (fields[index].is_editable() && test(fields[index].position)) return index;
    }
    return std::nullopt;
}

Index field_above(const Fields& fields, Index current, int column) {
    const int row = fields[current].position.row;
    const Index end_of_row_above = last_before(fields, current, [&](Position at) {
                                       return at.row < row;
                                   }).value_or(fields.size() - 1);
    return last_before(fields, end_of_row_above + 1, [&](Position at) { return at.col <= column; })
        .value_or(editable_back_from(fields, end_of_row_above));
}

Index start_of_row_below(const Fields& fields, Index current) {
    const int row = fields[current].position.row;
    for (Index index = current + 1; index < fields.size(); ++index) {
        if (fields[index].is_editable() && fields[index].position.row > row) return index;
    }
    return editable_from(fields, 0);
}

Index field_below(const Fields& fields, Index current, int column) {
    Index candidate = start_of_row_below(fields, current);
    const int row = fields[candidate].position.row;
    for (Index index = candidate; index < fields.size(); ++index) {
        const FormField& field = fields[index];
        // Tested first, so a field in the very column wins even one row further down.
        if (field.is_editable() && field.position.col == column) return index;
        if (field.position.row != row || field.position.col > column) break;
        if (field.is_editable()) candidate = index;
    }
    return candidate;
}

bool has_editable_field(const Fields& fields) {
    return std::ranges::any_of(fields, &FormField::is_editable);
}

Index next_field(const Fields& fields, Index current, Key key, int column) {
    const Index last = fields.size() - 1;
    switch (key) {
        case KEY_UP: return field_above(fields, current, column);
        case KEY_DOWN: return field_below(fields, current, column);
        case KEY_LEFT: return editable_back_from(fields, current == 0 ? last : current - 1);
        case KEY_HOME: return editable_from(fields, 0);
        case KEY_END: return editable_back_from(fields, last);
        default: return editable_from(fields, current + 1);
    }
}

}  // namespace

Key run_form(Form& form, std::size_t start_index) {
    if (!form.window) {
        show_message_box("Get: NULL Pointer ERROR");
        return KEY_NONE;
    }
    activate_form(form);
    const auto leave = [&form](Key key) {
        deactivate_form(form);
        return key;
    };
    // Without a field for the cursor, from the start or since a soft key, it can only be left.
    if (!has_editable_field(form.fields)) return leave(KEY_BACK);
    Index& current = form.current_field_index;
    current = editable_from(form.fields, start_index < form.fields.size() ? start_index : 0);

    // Up and Down keep the column of the last field that another key has reached.
    int column = form.current_field().position.col;
    while (true) {
        const Key key = edit_field(form);
        if (is_exit_key(key)) return leave(key);
        if (!has_editable_field(form.fields)) return leave(KEY_BACK);
        current = next_field(form.fields, current, key, column);
        if (key != KEY_UP && key != KEY_DOWN) column = form.current_field().position.col;
    }
}

Key open_and_run(Form form) {
    const OpenForm open{form};
    return run_form(form);
}

Key run_dialog(Form form, const std::function<bool()>& action, std::size_t start_index) {
    const KeyMapScope keys{{F1, KEY_YES}, {F2, KEY_NO}};
    const OpenForm dialog{form};
    drop_type_ahead();
    while (true) {
        const Key answer = run_form(form, start_index);
        if (answer != KEY_YES || action()) return answer;
    }
}

std::size_t field_at(const Form& form, Position position) {
    const auto field = std::ranges::find(form.fields, position, &FormField::position);
    return static_cast<Index>(field - form.fields.begin());
}

}  // namespace ui
