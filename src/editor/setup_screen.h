// The keypads, the radio type and the band splits that new personalities get.
#pragma once

#include "editor/editor.h"

namespace editor {

void run_setup_screen(Editor& editor);

}  // namespace editor
