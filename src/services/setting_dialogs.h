// The dialogs that change one setting. Each gives the new value, or nothing when it is left.
#pragma once

#include <optional>
#include <string>

#include "text/verdict.h"

namespace services {

// A port is '1' or '2'.
text::Verdict check_com_port(char port);

std::optional<char> run_com_port_dialog(char port);

// The new directory exists, and is given as an absolute path.
std::optional<std::string> run_change_directory_dialog(std::string directory);

std::optional<std::string> run_change_extension_dialog(std::string extension);

}  // namespace services
