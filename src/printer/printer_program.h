// Q7PRINT PERSONALITY [OUTPUT]: writes a personality's report. It speaks only through its exit
// code.
#pragma once

#include "platform/machine.h"

namespace printer {

constexpr int EXIT_PRINTED = 0;
constexpr int EXIT_BAD_LENGTH = 4;  // also for a damaged file
constexpr int EXIT_NO_INPUT = 5;
constexpr int EXIT_NO_OUTPUT = 6;  // also for a write that failed, and for a personality

int run_printer_program(const platform::Arguments& arguments);

}  // namespace printer
