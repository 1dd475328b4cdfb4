/*
 * Provides the validators and field makers that several screens share. The validators wrap a range
 * or a character check with its refusal text, and then() appends an action to the validation a
 * field already has.
 */
#include "editor/shared_fields.h"

#include "model/radio_characters.h"

namespace editor {

using model::check_tonegate_field;
using model::is_displayable;
using model::Limits;
using model::Name;
using model::NumberRange;
using model::TonegateText;
using platform::Position;
using ui::both;
using ui::empty_or_range;
using ui::FieldValidator;
using ui::FormField;
using ui::in_range;
using ui::Key;
using ui::KEY_LEAVE_FIELD;
using ui::store_field_value;
using ui::text_field;

Limits limits_for(Key key) { return key == KEY_LEAVE_FIELD ? Limits::widened : Limits::normal; }

FieldValidator within(const NumberRange& range) {
    return in_range(range.low, range.high, range.refusal());
}

FieldValidator empty_or_within(const NumberRange& range) {
    return empty_or_range(range.low, range.high, range.refusal());
}

FieldValidator displayable(std::string refusal) {
    // Text that the field held from the start is accepted even if it can't be displayed, so an odd
    // name from a file or radio doesn't hold the cursor.
    return [refusal = std::move(refusal)](const FormField& field, Key) {
        return field.holds_found_text() || is_displayable(field.buffer) ? text::accept()
                                                                        : text::refuse(refusal);
    };
}

FormField name_field(Position position, Name& name) {
    return text_field(position, name)
        .upper_case()
        .trim()
        .check_before_key()
        .validator(displayable("Invalid  name."));
}

FormField tonegate_field(Position position, TonegateText& tonegate,
                         std::function<std::string()> last_accepted,
                         std::function<void()> on_accepted) {
    const auto check = [last_accepted = std::move(last_accepted),
                        on_accepted = std::move(on_accepted)](FormField& field, Key key) {
        // The text accepted last is not checked again. The field is stored before on_accepted()
        // runs, so that the callback finds the new value, and it is stored after a refusal too.
        auto verdict = field.buffer == last_accepted()
                           ? text::accept()
                           : check_tonegate_field(field.buffer, limits_for(key));
        store_field_value(field);  // the check may have changed the text
        if (verdict) on_accepted();
        return verdict;
    };
    return text_field(position, tonegate).upper_case().trim().check_before_key().validator(check);
}

// With an empty rx, a tx changed from "A" to "B" is copied and the result is true. An unchanged tx
// is not, so an rx that was cleared on purpose stays empty.
bool copy_new_tx_into_empty_rx(const TonegateText& tx, const TonegateText& accepted_tx,
                               TonegateText& rx) {
    if (!rx.empty() || tx.view() == accepted_tx.view()) return false;
    rx = tx.view();
    return true;
}

FormField then(FormField field, std::function<void(Key)> action) {
    const auto act = [action = std::move(action)](const FormField&, Key key) {
        action(key);
        return text::accept();
    };
    // The action always accepts, so it can't turn an entry down.
    field.validate = field.validate ? both(field.validate, act) : FieldValidator{act};
    return field;
}

}  // namespace editor
