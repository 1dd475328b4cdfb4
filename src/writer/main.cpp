/*
 * Starts the platform and runs the writer program, or returns 1 without arguments.
 */
#include "platform/curses_terminal.h"
#include "writer/writer_program.h"

int main(int argc, char** argv) {
    const auto arguments = platform::start_up(argc, argv);
    return arguments ? writer::run_writer_program(*arguments, platform::host_terminal()) : 1;
}
