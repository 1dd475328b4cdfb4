// The window that greets the technician for half a second.
#pragma once

#include <string_view>

namespace services {

constexpr std::string_view MAKER_LINE = "Mobile Radio Service Tools";

void show_startup_notice();

}  // namespace services
