// The dialogs' fields for file names, extensions and directories. They are checked on F1 only, so
// that a dialog can always be left.
#pragma once

#include <string>

#include "ui/field.h"

namespace services {

constexpr std::size_t DIRECTORY_FIELD_WIDTH = 36;

// Eight characters in upper case, not yet checked.
ui::FormField file_name_field(platform::Position position, std::string& name);

text::Verdict check_file_name_field(const ui::FormField& field, ui::Key key);
text::Verdict check_extension_field(const ui::FormField& field, ui::Key key);

// Offers to create a directory that is missing. One that is accepted has become the current
// directory of its drive, and stands in the field's variable as an absolute path.
text::Verdict check_directory_field(ui::FormField& field, ui::Key key);

}  // namespace services
