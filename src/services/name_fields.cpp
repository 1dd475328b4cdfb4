#include "services/name_fields.h"

#include <algorithm>

#include "platform/drives.h"
#include "text/paths.h"
#include "ui/message_box.h"

namespace services {
namespace {

using platform::Position;
using text::accept;
using text::refuse;
using text::Verdict;
using ui::ask_yes_or_no;
using ui::FormField;
using ui::Key;
using ui::KEY_YES;
using ui::stay;
using ui::store_field_value;
using ui::text_field;

// What stands before the first backslash is taken for a drive, and not created.
void create_directory_levels(const std::string& path) {
    for (auto end = path.find('\\'); end != std::string::npos;) {
        end = path.find('\\', end + 1);
        if (end != std::string::npos) platform::make_directory(path.substr(0, end));
    }
    platform::make_directory(path);
}

}  // namespace

FormField file_name_field(Position position, std::string& name) {
    return text_field(position, text::MAX_NAME_LENGTH, name).upper_case().trim();
}

Verdict check_file_name_field(const FormField& field, Key key) {
    if (key != KEY_YES) return accept();
    if (field.buffer.empty()) return refuse("Must specify file name");
    return text::check_file_name(field.buffer);
}

Verdict check_extension_field(const FormField& field, Key key) {
    if (key != KEY_YES || std::ranges::all_of(field.buffer, text::is_letter_or_digit)) {
        return accept();
    }
    return refuse("Invalid extension specified.");
}

Verdict check_directory_field(FormField& field, Key key) {
    if (key != KEY_YES) return accept();
    const std::string typed = field.buffer;
    if (auto verdict = text::check_directory_path(typed); !verdict) return verdict;

    // No path field may ever cut a directory short.
    const auto absolute = platform::absolute_path(typed).value_or(typed);
    if (absolute.size() > DIRECTORY_FIELD_WIDTH) {
        return refuse("Directory name invalid, too many chars.");
    }
    if (!platform::change_directory(absolute)) {
        if (!ask_yes_or_no("Dir doesn't exist, Press 'Y' to create, 'N' to continue."))
            return stay();
        create_directory_levels(typed);
        if (!platform::change_directory(absolute)) return refuse("Unable to create directory.");
    }
    field.buffer = absolute;
    store_field_value(field);
    return accept();
}

}  // namespace services
