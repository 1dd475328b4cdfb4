/*
 * Gathers the directories, settings and data that the screens share for the whole run, and derives
 * from them where files lie and how the radio is reached.
 */
#include "editor/editor.h"

#include "platform/drives.h"

namespace editor {

// Members are initialised in the order of their declaration in the class, so both directories must
// stay declared before `settings_path` and `settings`, which are computed from them.
Editor::Editor(const std::string& program_path)
    : program_directory{text::get_program_directory(program_path)},
      data_directory{platform::current_directory()},
      settings_path{text::join_path(program_directory, model::SETTINGS_FILE_NAME)},
      settings{model::load_settings(settings_path, data_directory.front())} {}

void Editor::save_settings() const { model::save_settings(settings_path, settings); }

services::FilePlace Editor::personalities() const {
    return {data_directory, settings.file_extension.str()};
}

services::FilePlace Editor::frequency_sets() const {
    return {model::pool_directory(settings), std::string{model::FREQUENCY_SET_EXTENSION}};
}

// The callback refers back to this object, which must therefore outlive the returned value.
services::RadioAccess Editor::radio() const {
    return {program_directory, settings.com_port,
            [this] { return model::ensure_com_port_is_saved(settings_path, settings); }};
}

}  // namespace editor
