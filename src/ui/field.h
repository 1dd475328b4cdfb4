// The fields that a form is made of. A builder makes one, and the methods of FormField refine it:
//
//     number({8, 29}, 2, personality.vrs_beep_interval)
//         .help("radopt3.hlp")
//         .prompt("Acceptable 1 to 15.")
//         .validator(check_beep_interval)
//
// Positions are inside the form's window. What a field is bound to must outlive it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "text/fixed_text.h"
#include "text/strings.h"
#include "text/verdict.h"
#include "ui/keys.h"
#include "ui/window.h"

namespace ui {

struct FormField;

// Asked, with the key that would leave the field, after the buffer has been stored. A refusal keeps
// the cursor in the field, and the refused value in the variable.
using FieldValidator = std::function<text::Verdict(FormField& field, Key key)>;

// Keeps the cursor in the field without a word.
inline text::Verdict stay() { return text::refuse(""); }

using Condition = std::function<bool()>;
using Choices = std::span<const std::string_view>;

enum class FieldKind {
    label,    // a fixed text
    display,  // a value that the cursor skips
    text,     // takes any printable character
    number,   // takes digits and the period, but is left only without a period
    decimal,  // takes digits and the period
    choice,   // takes the cursor, but no typing
    toggle,   // a bit, which TAB and Shift-TAB flip
};

struct FormField {
    FieldKind kind;
    platform::Position position;
    std::size_t width;
    platform::Attribute attribute = YELLOW;
    std::string buffer{};      // the text on the screen
    std::string found_text{};  // as the variable last filled the buffer

    std::function<std::string()> read_value{};
    std::function<void(const std::string&)> write_value{};
    std::function<void()> step_value{};  // what TAB does to a choice or a toggle
    std::function<void()> after_step{};
    FieldValidator validate{};

    std::string help_file{};
    std::string prompt_text{};
    bool upper_cases = false;
    bool trims = false;
    bool checks_before_key = false;
    Condition show_condition{};
    Condition edit_condition{};
    Condition mark_condition{};

    FormField help(std::string file) &&;
    FormField prompt(std::string_view words) &&;
    FormField color(platform::Attribute color) &&;
    FormField validator(FieldValidator check) &&;
    FormField upper_case() &&;

    // Loses its trailing blanks when it is left, other than sideways.
    FormField trim() &&;

    // Is stored, and must be accepted, before a soft key's handler runs.
    FormField check_before_key() &&;

    // Called each time TAB has stepped a choice; the form is filled anew afterwards.
    FormField on_step(std::function<void()> action) &&;

    // A field that is not shown is drawn black on black. The cursor skips it, as it does one that
    // is not editable. A marked field stands out while the cursor is elsewhere.
    FormField shown_when(Condition condition) &&;
    FormField editable_when(Condition condition) &&;
    FormField marked_when(Condition condition) &&;

    bool is_editable() const;
    bool is_number() const { return kind == FieldKind::number || kind == FieldKind::decimal; }
    bool takes_typing() const { return kind == FieldKind::text || is_number(); }

    // Whether the buffer holds the text that the variable gave it, but for blanks that a trim took.
    bool holds_found_text() const;

    platform::Attribute resting_attribute() const;
    platform::Attribute highlight_attribute() const;
};

// From the variable into the buffer, cut to the field's width, which is then the text found; and
// back.
void fill_field_buffer(FormField& field);
void store_field_value(const FormField& field);

// Its validator, asked only when the buffer holds what the field can hold.
text::Verdict validate_field(FormField& field, Key key);

// The neighbour of a choice in a ring of `count`: the next on TAB, the one before on Shift-TAB.
std::size_t cycle_field_choice(std::size_t index, std::size_t count, Key key);

// ---- Builders ----

FormField label(platform::Position position, std::string_view words);
FormField heading(platform::Position position, std::string_view words);
FormField display(platform::Position position, std::size_t width,
                  std::function<std::string()> read_value);

// A text that the cursor can rest on, such as an item of a list.
FormField item(platform::Position position, std::size_t width,
               std::function<std::string()> read_value);

// Without a `store`, it is left to the field's validator to make something of the typed text.
FormField text_field(platform::Position position, std::size_t width,
                     std::function<std::string()> read_value,
                     std::function<void(const std::string&)> store = {});

FormField text_field(platform::Position position, std::size_t width, std::string& value);

template <std::size_t Size, std::size_t MaxLength>
FormField text_field(platform::Position position, text::FixedText<Size, MaxLength>& value) {
    return text_field(
        position, MaxLength, [&value] { return value.str(); },
        [&value](const std::string& typed) { value.overwrite(typed); });
}

// 0 is shown as an empty field.
std::string number_text(std::int64_t number);

// Stores as many low bits of the typed number as the variable has. A period is refused.
template <class Number>
FormField number(platform::Position position, std::size_t width, Number& value) {
    return {.kind = FieldKind::number,
            .position = position,
            .width = width,
            .read_value = [&value] { return number_text(static_cast<std::int64_t>(value)); },
            .write_value =
                [&value](const std::string& typed) {
                    value = static_cast<Number>(text::leading_integer(typed));
                }};
}

// The field may be too narrow for all the digits, so the text that shows the value last accepted
// stands for that value.
template <class Double>
FormField decimal(platform::Position position, std::size_t width, Double& value,
                  std::function<double()> last_accepted) {
    const auto text_of = [width](double number) {
        return number == 0.0 ? "" : text::format("%f", number).substr(0, width);
    };
    return {
        .kind = FieldKind::decimal,
        .position = position,
        .width = width,
        .read_value = [&value, text_of] { return text_of(value); },
        .write_value =
            [&value, text_of, last_accepted = std::move(last_accepted)](const std::string& typed) {
                const double accepted = last_accepted();
                value = typed == text_of(accepted) ? accepted : text::leading_decimal(typed);
            }};
}

// TAB steps through the names. A value beyond them is shown as the last.
template <class Value>
FormField choice(platform::Position position, std::size_t width, Value& value, Choices names) {
    const auto index = [&value, names] {
        return std::min(static_cast<std::size_t>(value), names.size() - 1);
    };
    auto field = item(position, width, [index, names] { return std::string{names[index()]}; });
    field.step_value = [&value, index, names] {
        value = static_cast<Value>(cycle_field_choice(index(), names.size(), KEY_TAB));
    };
    return field;
}

// `bit` reads and is assigned like a bool. The words are those for set and for clear, equally long,
// with a separator between them: "Yes/No ".
template <class BitReference>
FormField toggle(platform::Position position, BitReference bit, std::string_view words) {
    const std::size_t width = words.size() / 2;
    return {.kind = FieldKind::toggle,
            .position = position,
            .width = width,
            .read_value = [=] { return std::string{words.substr(bit ? 0 : width + 1, width)}; },
            .step_value = [bit]() mutable { bit = !bit; },
            .prompt_text = "Press TAB to toggle, F9 for help"};
}

// As a toggle, but like every choice it is flipped by TAB alone; Shift-TAB moves on.
template <class BitReference>
FormField two_way_choice(platform::Position position, BitReference bit, std::string_view words) {
    auto field = toggle(position, bit, words);
    field.kind = FieldKind::choice;
    return field;
}

// ---- Validators for numbers ----

// An empty field counts as 0.
FieldValidator in_range(int low, int high, std::string refusal);
FieldValidator empty_or_range(int low, int high, std::string refusal);
FieldValidator multiple_of(int step, std::string refusal);

// The second is asked only when the first accepts.
FieldValidator both(FieldValidator first, FieldValidator second);

}  // namespace ui
