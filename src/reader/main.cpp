/*
 * Starts the platform and runs the reader; a failed start-up returns 1.
 */
#include "platform/curses_terminal.h"
#include "reader/reader_program.h"

int main(int argc, char** argv) {
    const auto arguments = platform::start_up(argc, argv);
    return arguments ? reader::run_reader_program(*arguments, platform::host_terminal()) : 1;
}
