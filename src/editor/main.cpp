#include "editor/editor_program.h"
#include "platform/curses_terminal.h"

int main(int argc, char** argv) {
    const auto arguments = platform::start_up(argc, argv);
    return arguments ? editor::run_editor_program(*arguments, platform::host_terminal()) : 1;
}
