// The names of a directory's files, a page at a time.
#pragma once

#include <string>
#include <vector>

#include "services/file_place.h"

namespace services {

// The names without their extension, from the entry of that number on. Entries count from 1, and
// with an empty extension "." and ".." count too, though they are never listed.
std::vector<std::string> list_directory_page(const FilePlace& place, int first_entry,
                                             std::size_t maximum);

}  // namespace services
