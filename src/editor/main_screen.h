// The list of personalities, with its main keys and its Utility keys. Every other screen opens from
// here.
#pragma once

#include "editor/editor.h"

namespace editor {

// Returns when the technician leaves the program.
void run_main_screen(Editor& editor);

}  // namespace editor
