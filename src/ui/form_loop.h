// Running a form: moving the cursor from field to field until a key ends it.
#pragma once

#include "ui/form.h"

namespace ui {

// Gives the exit key. The form must be open. The cursor starts on the first editable field from
// `start_index` on; once no field is editable, the form gives KEY_BACK.
Key run_form(Form& form, std::size_t start_index = 0);

// Opens the form, runs it once and closes it.
Key open_and_run(Form form);

// Opens a form in which F1 is KEY_YES and F2 is KEY_NO, and gives the answer. On F1 the action is
// tried, and for as long as it fails the dialog stays open with its texts as typed.
Key run_dialog(
    Form form, const std::function<bool()>& action = [] { return true; },
    std::size_t start_index = 0);

// The index of the field at that position, to start a form there.
std::size_t field_at(const Form& form, platform::Position position);

}  // namespace ui
