// Q7WRITE FILE [/H]: programs the radio from a personality file, or from a raw image, and verifies
// it.
#pragma once

#include "platform/machine.h"
#include "platform/terminal.h"

namespace writer {

int run_writer_program(const platform::Arguments& arguments, platform::Terminal& terminal);

}  // namespace writer
