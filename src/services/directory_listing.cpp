/*
 * Lists one page of a directory: the entries with the wanted extension, from a given number on and
 * up to a maximum, with their extensions cut off.
 */
#include "services/directory_listing.h"

#include "platform/drives.h"
#include "text/strings.h"

namespace services {
namespace {

std::string_view extension_of(std::string_view file_name) {
    const auto period = file_name.rfind('.');
    return period == std::string_view::npos ? "" : file_name.substr(period + 1);
}

}  // namespace

std::vector<std::string> list_directory_page(const FilePlace& place, int first_entry,
                                             std::size_t maximum) {
    // A drive's root is searched by file control block, which finds no subdirectories.
    const bool files_only = place.directory.ends_with(":\\");
    const auto extension = text::to_upper(place.extension);

    std::vector<std::string> names;
    int entry_number = 0;
    for (const auto& entry : platform::list_directory(place.directory)) {
        if (names.size() == maximum) break;
        if (extension_of(entry.name) != extension || (files_only && entry.is_directory)) continue;
        // Entries are numbered from 1, and those that begin with a period use up a number without
        // being listed. With an empty extension, "." and ".." match too and are counted this way.
        if (++entry_number >= first_entry && !entry.name.starts_with('.')) {
            names.push_back(text::copy_up_to_delimiter(entry.name, '.'));
        }
    }
    return names;
}

}  // namespace services
