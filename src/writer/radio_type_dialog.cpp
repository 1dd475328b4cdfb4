/*
 * Shows a form for choosing the radio type and hands each answer to the caller's check. The form
 * works on a variable of select_radio_type, which the check then reads.
 */
#include "writer/radio_type_dialog.h"

#include "ui/form_loop.h"
#include "ui/message_box.h"

namespace writer {
namespace {

using model::RadioType;
using ui::choice;
using ui::Form;
using ui::heading;
using ui::Key;
using ui::KEY_YES;
using ui::label;
using ui::report;
using ui::run_dialog;
using ui::yes_or_no_keys;

// Padded to 8 characters, the width given to the choice field below.
constexpr std::string_view RADIO_TYPE_NAMES[] = {"VORTN   ", "MIRAL S ", "MIRAL VK"};

// The form is tied to the caller's variable, which must outlive it.
Form radio_type_form(RadioType& type) {
    return {
        .corners = {7, 20, 18, 60},
        .soft_keys = yes_or_no_keys(),
        .fields = {
            heading({1, 15}, "Radio Type"),
            label({4, 6}, "Select radio to be used with"),
            label({5, 8}, "Control Head:"),
            choice({5, 24}, 8, type, RADIO_TYPE_NAMES).prompt("Press TAB to toggle, F9 for Help"),
            label({7, 6}, "Are you sure?  Yes - Press F1"),
            label({8, 22}, "No - Press F2"),
        }};
}

}  // namespace

std::optional<RadioType> select_radio_type(const std::function<text::Verdict(RadioType)>& check) {
    auto type = RadioType::vortn;
    const Key answer = run_dialog(radio_type_form(type), [&] { return report(check(type)); });
    // With any other key the type chosen so far is dropped.
    return answer == KEY_YES ? std::optional{type} : std::nullopt;
}

}  // namespace writer
