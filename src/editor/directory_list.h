// A paged list of file names, seven to a row.
#pragma once

#include <string>
#include <vector>

#include "services/file_place.h"
#include "ui/form.h"

namespace editor {

class DirectoryList {
public:
    // Adds its slots, and the hint below them, to the form, and becomes its page hook.
    DirectoryList(ui::Form& form, int rows, const std::string& help_file);
    DirectoryList(const DirectoryList&) = delete;
    DirectoryList& operator=(const DirectoryList&) = delete;

    // These two draw the form, which must be open.
    void show_first_page(services::FilePlace place);
    void relist();

    // Empty on a page without names.
    std::string selected_name() const { return form_.current_field().buffer; }

private:
    void turn_page(ui::Key key);

    ui::Form& form_;
    std::size_t slot_count_ = 0;
    services::FilePlace place_;
    int first_entry_ = 1;
    std::vector<std::string> names_;
};

}  // namespace editor
