// The picture of a keypad, on which each button is given its function.
#pragma once

#include <string>

#include "model/personality.h"
#include "ui/form.h"

namespace editor {

ui::Form system_keypad_form(model::SystemKeypad& keypad, ui::Corners corners,
                            std::string help_file);
ui::Form scan_keypad_form(model::ScanKeypad& keypad, ui::Corners corners, std::string help_file);

// The keypad of the personality's unit type, until no function stands on two buttons.
void edit_keypads(model::Personality& personality);

}  // namespace editor
