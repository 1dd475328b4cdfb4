// Shows a plain-text file page by page, in a window over the screen.
#pragma once

#include <string>

namespace ui {

enum class HelpWindow { narrow, wide };

void set_help_directory(std::string directory);
const std::string& help_directory();

// The file lies in the help directory.
void show_help_file(const std::string& name, HelpWindow size);

}  // namespace ui
