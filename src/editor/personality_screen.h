// The screen on which a personality's modes are built.
#pragma once

#include <string>

#include "editor/editor.h"
#include "services/file_dialogs.h"

namespace editor {

// Edits the personality in memory until it has been saved or given up. The save dialog proposes the
// name.
void edit_personality(Editor& editor, const std::string& name,
                      const services::ListRefresh& after_save);

}  // namespace editor
