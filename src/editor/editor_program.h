// Q740: the editor.
#pragma once

#include "platform/machine.h"
#include "platform/terminal.h"

namespace editor {

int run_editor_program(const platform::Arguments& arguments, platform::Terminal& terminal);

}  // namespace editor
