// Where the files of one kind lie.
#pragma once

#include <string>
#include <string_view>

#include "text/paths.h"

namespace services {

struct FilePlace {
    std::string directory;
    std::string extension;

    std::string path_of(std::string_view name) const {
        return text::build_path(directory, name, extension);
    }
};

}  // namespace services
