// Starting another program and waiting for it.
#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

struct ProgramResult {
    std::optional<std::errc> start_error;
    int exit_code;               // of a program that was started and came to its end
    bool was_cut_short = false;  // by a signal: a crash, or someone ended it

    bool succeeded() const { return !start_error && !was_cut_short && exit_code == 0; }
};

// NAME.EXE is the host file NAME. It is started directly, never through a shell. Should this
// program end at once meanwhile, it ends the other first, and waits for it.
ProgramResult run_program(std::string dos_path, std::vector<std::string> arguments);

}  // namespace platform
