// Asks which personality to print, and where to.
#pragma once

#include <string>

#include "services/file_place.h"

namespace services {

void run_print_dialog(std::string name, const FilePlace& place,
                      const std::string& program_directory);

}  // namespace services
