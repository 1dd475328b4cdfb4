// The real terminal.
#pragma once

#include "platform/terminal.h"

namespace platform {

// The terminal on standard input and output. When it cannot be started it says why on standard
// error.
Terminal& host_terminal();

}  // namespace platform
