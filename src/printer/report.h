// The plain-text report of a personality.
#pragma once

#include <string>

#include "model/personality.h"

namespace printer {

// With CR LF at the line ends. The path is only shown.
std::string print_report(model::Personality personality, const std::string& path);

}  // namespace printer
