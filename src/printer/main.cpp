/*
 * Hands the start-up arguments to the report program, or returns EXIT_NO_INPUT without them.
 */
#include "printer/printer_program.h"

int main(int argc, char** argv) {
    const auto arguments = platform::start_up(argc, argv);
    return arguments ? printer::run_printer_program(*arguments) : printer::EXIT_NO_INPUT;
}
