// The list of the frequency sets in the pool directory.
#pragma once

#include "editor/editor.h"

namespace editor {

// A new set takes its band from the personality in memory.
void show_frequency_set_directory(Editor& editor);

}  // namespace editor
