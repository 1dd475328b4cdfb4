#include "editor/keypad_screen.h"

#include <vector>

#include "ui/form_loop.h"
#include "ui/message_box.h"

namespace editor {
namespace {

using model::check_keypad_duplicates;
using model::find_keypad_function;
using model::KEY_FUNCTION_NAMES;
using model::KeyFunction;
using model::keypad_of;
using model::low_byte;
using model::Personality;
using model::ScanKeypad;
using model::SystemKeypad;
using model::unit_type_system;
using platform::Position;
using ui::Corners;
using ui::cycle_field_choice;
using ui::Fields;
using ui::fill_field_buffer;
using ui::Form;
using ui::FormField;
using ui::heading;
using ui::Key;
using ui::KEY_BACK;
using ui::KEY_BACK_TAB;
using ui::KEY_TAB;
using ui::label;
using ui::OpenForm;
using ui::report;
using ui::run_form;
using ui::stay;
using ui::text_field;

struct KeypadRow {
    int row;
    std::string_view caption;
    int caption_col;
    std::vector<int> button_cols;
};

// TAB and Shift-TAB step through the functions; the beginning of a name can also be typed.
FormField button(Position position, KeyFunction& function, const char* unknown_name) {
    const auto enter = [&function, unknown_name](FormField& field, Key key) {
        if (key == KEY_TAB || key == KEY_BACK_TAB) {
            function = low_byte(cycle_field_choice(function, KEY_FUNCTION_NAMES.size(), key));
            fill_field_buffer(field);
            return stay();
        }
        if (field.buffer.size() < 2) return text::refuse("Must enter at least 2 characters.");
        const auto typed = find_keypad_function(field.buffer);
        if (!typed) return text::refuse(unknown_name);
        function = *typed;
        fill_field_buffer(field);
        return text::accept();
    };
    return text_field(position, 3,
                      [&function] { return std::string{KEY_FUNCTION_NAMES[function]}; })
        .upper_case()
        .trim()
        .check_before_key()
        .help("setup1f.hlp")
        .prompt("Press TAB to toggle, F9 for help.")
        .validator(enter);
}

Fields keypad_fields(FormField title, const std::vector<KeypadRow>& rows,
                     std::span<KeyFunction> keypad, const char* unknown_name) {
    Fields fields{std::move(title)};
    auto function = keypad.begin();
    for (const auto& [row, caption, caption_col, button_cols] : rows) {
        if (!caption.empty()) fields.push_back(label({row, caption_col}, caption));
        for (const int col : button_cols) {
            fields.push_back(button({row, col}, *function++, unknown_name));
        }
    }
    return fields;
}

}  // namespace

Form system_keypad_form(SystemKeypad& keypad, Corners corners, std::string help_file) {
    const std::vector<KeypadRow> rows{
        {4, "Pwr", 4, {24, 28, 32}},
        {6, "Fnc", 4, {24, 28, 32}},
        {8, "", 0, {4, 8, 12, 16, 20, 24, 28, 32}},
        {10, "Vol Chn", 12, {20}},
        {12, "", 0, {4, 8, 12, 16, 20, 24, 28, 32}},
    };
    return {.corners = corners,
            .window_help_file = std::move(help_file),
            .fields = keypad_fields(heading({1, 7}, "System Keypad Definition"), rows, keypad,
                                    "Invalid  deluxe keypad option.")};
}

Form scan_keypad_form(ScanKeypad& keypad, Corners corners, std::string help_file) {
    const std::vector<KeypadRow> rows{
        {4, "Pwr", 4, {24, 32}},
        {6, "Fnc", 4, {24}},
        {8, "", 0, {12, 16, 24, 32}},
        {10, "Vol Chn", 12, {}},
        {12, "", 0, {4, 8, 12, 16, 24, 32}},
    };
    return {.corners = corners,
            .window_help_file = std::move(help_file),
            .fields = keypad_fields(heading({1, 8}, "Scan Keypad Definition"), rows, keypad,
                                    "Invalid  basic keypad option.")};
}

void edit_keypads(Personality& personality) {
    constexpr Corners MIDDLE{5, 20, 20, 60};
    auto form = personality.option_flags2[unit_type_system]
                    ? system_keypad_form(personality.system_keypad, MIDDLE, "setup1m2.hlp")
                    : scan_keypad_form(personality.scan_keypad, MIDDLE, "setup2m2.hlp");
    const OpenForm open{form};
    while (true) {
        const bool leaving = run_form(form) == KEY_BACK;
        if (leaving && report(check_keypad_duplicates(keypad_of(personality)))) return;
    }
}

}  // namespace editor
