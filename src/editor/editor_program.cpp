/*
 * Runs the editor from taking over the terminal to saving the settings, which happens once, after
 * the main screen has returned.
 */
#include "editor/editor_program.h"

#include <cstdlib>

#include "editor/main_screen.h"
#include "services/startup_notice.h"
#include "ui/help_viewer.h"
#include "ui/screen.h"

namespace editor {

int run_editor_program(const platform::Arguments& arguments, platform::Terminal& terminal) {
    const ui::UiScope screen{terminal};
    // Without a screen it ends before the settings are loaded, so nothing is saved either.
    if (!screen) return EXIT_FAILURE;

    Editor editor{arguments.front()};
    ui::set_help_directory(text::join_path(editor.program_directory, "HELP"));
    services::show_startup_notice();
    run_main_screen(editor);
    editor.save_settings();
    return EXIT_SUCCESS;
}

}  // namespace editor
