// The one-line editor in which a form's current field is edited.
#pragma once

#include "ui/form.h"

namespace ui {

// Edits the form's current field until it is left, and gives the key that left it. Help, soft keys
// and page keys are served meanwhile.
Key edit_field(Form& form);

}  // namespace ui
