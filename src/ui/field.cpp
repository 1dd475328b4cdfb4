/*
 * Supplies the fields of a form: the builders set a kind, a place and the callbacks that tie a
 * field to its variable, and the chained methods add the rest. Text travels from the variable
 * through read_value into the buffer, and back through write_value. Conditions are asked anew at
 * each call, so whether a field is shown, editable or marked follows the current state of the
 * program. The validators read the buffer, not the variable.
 */
#include "ui/field.h"

#include <utility>

namespace ui {
namespace {

using platform::Attribute;
using platform::Position;
using text::accept;
using text::refuse;

// Sets one member and then moves the whole field out, which is what lets the calls be chained on a
// temporary. A named field needs std::move to be refined this way, and is left moved-from unless
// the result is assigned back.
template <class Member, class Value>
FormField with(FormField& field, Member FormField::*member, Value&& value) {
    field.*member = std::forward<Value>(value);
    return std::move(field);
}

// A missing condition counts as true. The test has to come first, because calling an empty
// std::function throws.
bool holds_or_absent(const Condition& condition) { return !condition || condition(); }

}  // namespace

FormField FormField::help(std::string file) && {
    return with(*this, &FormField::help_file, std::move(file));
}
FormField FormField::prompt(std::string_view words) && {
    return with(*this, &FormField::prompt_text, std::string{words});
}
FormField FormField::color(Attribute color) && { return with(*this, &FormField::attribute, color); }
FormField FormField::validator(FieldValidator check) && {
    return with(*this, &FormField::validate, std::move(check));
}
FormField FormField::upper_case() && { return with(*this, &FormField::upper_cases, true); }
FormField FormField::trim() && { return with(*this, &FormField::trims, true); }
FormField FormField::check_before_key() && {
    return with(*this, &FormField::checks_before_key, true);
}
FormField FormField::on_step(std::function<void()> action) && {
    return with(*this, &FormField::after_step, std::move(action));
}
FormField FormField::shown_when(Condition condition) && {
    return with(*this, &FormField::show_condition, std::move(condition));
}
FormField FormField::editable_when(Condition condition) && {
    return with(*this, &FormField::edit_condition, std::move(condition));
}
FormField FormField::marked_when(Condition condition) && {
    return with(*this, &FormField::mark_condition, std::move(condition));
}

bool FormField::is_editable() const {
    return kind != FieldKind::label && kind != FieldKind::display &&
           holds_or_absent(show_condition) && holds_or_absent(edit_condition);
}

bool FormField::holds_found_text() const {
    // With trims set, a found text of "AB  " is matched by both "AB  " and "AB"; without it, both
    // comparisons are the same.
    std::string trimmed = found_text;
    if (trims) text::trim_trailing_blanks(trimmed);
    return buffer == found_text || buffer == trimmed;
}

Attribute FormField::resting_attribute() const {
    // Hiding comes before marking, so a marked field that is not shown stays invisible.
    if (!holds_or_absent(show_condition)) return HIDDEN;
    return mark_condition && mark_condition() ? YELLOW_ON_BROWN : attribute;
}

// Black on the field's own colour, of which a background has only the dark shade.
Attribute FormField::highlight_attribute() const {
    constexpr int DARK_SHADES = 8;
    // The remainder drops the brightness and the shift moves the colour into the background bits,
    // leaving a foreground of 0, which is black. A foreground of 14 becomes 6 and then 0x60.
    return static_cast<Attribute>(platform::foreground_of(attribute) % DARK_SHADES << 4);
}

void fill_field_buffer(FormField& field) {
    // Labels have no read_value and keep the words that their builder put into the buffer.
    if (!field.read_value) return;
    field.buffer = field.read_value().substr(0, field.width);
    // Taken after the cut, so that a value wider than the field does not look edited as soon as it
    // is filled in.
    field.found_text = field.buffer;
}

void store_field_value(const FormField& field) {
    // Choices and toggles have no write_value, since their step_value changes the variable
    // directly.
    if (field.write_value) field.write_value(field.buffer);
}

// A whole number with a period in it would be taken for the digits before the period.
text::Verdict validate_field(FormField& field, Key key) {
    if (field.kind == FieldKind::number && !text::is_whole_number(field.buffer)) {
        return refuse(text::INVALID_CHARACTER);
    }
    // A field without a validator accepts whatever has got this far.
    return field.validate ? field.validate(field, key) : accept();
}

// Needs a count above 0, as it divides by it. With 3 choices, TAB leads from 2 to 0 and Shift-TAB
// from 0 to (0 + 3 - 1) % 3 = 2. Adding the count before subtracting keeps the unsigned index from
// wrapping below zero. Other keys leave the index as it is.
std::size_t cycle_field_choice(std::size_t index, std::size_t count, Key key) {
    if (key == KEY_TAB) return (index + 1) % count;
    return key == KEY_BACK_TAB ? (index + count - 1) % count : index;
}

FormField label(Position position, std::string_view words) {
    return {.kind = FieldKind::label,
            .position = position,
            .width = words.size(),
            .attribute = GREEN,
            .buffer = std::string{words}};
}

FormField heading(Position position, std::string_view words) {
    return label(position, words).color(RED);
}

FormField display(Position position, std::size_t width, std::function<std::string()> read_value) {
    return {.kind = FieldKind::display,
            .position = position,
            .width = width,
            .read_value = std::move(read_value)};
}

FormField item(Position position, std::size_t width, std::function<std::string()> read_value) {
    auto field = display(position, width, std::move(read_value));
    // The kind alone lets the cursor rest here. With no step_value set, TAB leaves the field
    // instead of changing it.
    field.kind = FieldKind::choice;
    return field;
}

FormField text_field(Position position, std::size_t width, std::function<std::string()> read_value,
                     std::function<void(const std::string&)> store) {
    auto field = display(position, width, std::move(read_value));
    field.kind = FieldKind::text;
    field.write_value = std::move(store);
    return field;
}

FormField text_field(Position position, std::size_t width, std::string& value) {
    return text_field(
        position, width, [&value] { return value; },
        [&value](const std::string& typed) { value = typed; });
}

// The empty text is read back as 0 by leading_integer, so showing and storing a zero agree.
std::string number_text(std::int64_t number) { return number == 0 ? "" : std::to_string(number); }

FieldValidator in_range(int low, int high, std::string refusal) {
    // The refusal is copied at each call and not moved out, because the validator is asked again
    // after every new attempt. With a range of 1 to 15 an empty field is refused, since it reads
    // as 0.
    return [low, high, refusal = std::move(refusal)](const FormField& field, Key) {
        const auto number = text::leading_integer(field.buffer);
        return number >= low && number <= high ? accept() : refuse(refusal);
    };
}

FieldValidator empty_or_range(int low, int high, std::string refusal) {
    return [check = in_range(low, high, std::move(refusal))](FormField& field, Key key) {
        // Lets an empty field pass even where 0 lies outside the range.
        return field.buffer.empty() ? accept() : check(field, key);
    };
}

FieldValidator multiple_of(int step, std::string refusal) {
    return [step, refusal = std::move(refusal)](const FormField& field, Key) {
        // The step must not be 0. With a step of 5, 12 leaves 2 and is refused, while 0 and an
        // empty field pass.
        return text::leading_integer(field.buffer) % step == 0 ? accept() : refuse(refusal);
    };
}

FieldValidator both(FieldValidator first, FieldValidator second) {
    return [first = std::move(first), second = std::move(second)](FormField& field, Key key) {
        auto verdict = first(field, key);
        // A refusal by the first is returned unchanged, so its message is the one reported;
        // otherwise the second's verdict counts.
        return verdict ? second(field, key) : verdict;
    };
}

}  // namespace ui
