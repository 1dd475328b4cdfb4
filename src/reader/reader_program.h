// Q7READ FILE [/H]: reads the radio into a personality file, or stores its raw image.
#pragma once

#include "platform/machine.h"
#include "platform/terminal.h"

namespace reader {

int run_reader_program(const platform::Arguments& arguments, platform::Terminal& terminal);

}  // namespace reader
