// The plain-text report of a personality.
#pragma once

#include <string>

#include "model/personality.h"

namespace printer {

// With CR LF at the line ends. The path is only shown. The counts are the ones that every program
// works out, so that the report shows what the editor shows and the radio gets.
std::string print_report(model::Personality personality, const std::string& path);

}  // namespace printer
