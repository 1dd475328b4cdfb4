// The dialogs that move a record between memory and a file. They know nothing of what it holds.
// After a failure a dialog stays open, and neither the record nor any file has changed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "services/file_place.h"

namespace services {

// False, after a message of its own, when the record may not be saved.
using SaveCheck = std::function<bool()>;

// Called when a file has been written or deleted.
using ListRefresh = std::function<void()>;

enum class RecordKind { personality, frequency_set };
enum class SaveLayout { name_only, path_and_name };

struct SaveRequest {
    RecordKind kind;
    std::string name;  // a proposal
    FilePlace place;
    std::string_view record;  // its bytes, where it lives: the check may still change them
    SaveCheck check;
    ListRefresh refresh = [] {};
};

// For an editor that is being left. True when it may be: saved, or given up. False when editing is
// to go on.
[[nodiscard]] bool run_save_dialog(SaveRequest request, SaveLayout layout);

// For an editor that stays open.
void run_store_dialog(SaveRequest request);

// Reads a file into the caller's record, if it is one of its kind and undamaged.
using RecordLoader = std::function<platform::ReadStatus(const platform::Path&)>;

// Gives the name of the file that was loaded.
std::optional<std::string> run_load_dialog(std::string name, const FilePlace& place,
                                           const RecordLoader& load);

// Deletes only a file of that size.
void run_delete_file_dialog(std::string name, const FilePlace& place, std::size_t size,
                            const ListRefresh& refresh);

}  // namespace services
