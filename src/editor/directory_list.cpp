/*
 * Shows a directory a page at a time in slots that are added to someone else's form. The slots
 * hold no names themselves: each looks up its index in the current page whenever it is asked, so a
 * new page needs only a new list and a redraw. The slots and the page hook point back to this
 * object, which therefore has to stay where it is for as long as the form is used.
 */
#include "editor/directory_list.h"

#include "services/directory_listing.h"

namespace editor {

using ui::Form;
using ui::GREEN;
using ui::item;
using ui::Key;
using ui::KEY_PAGE_DOWN;
using ui::KEY_PAGE_UP;
using ui::label;
using ui::redraw_form;

DirectoryList::DirectoryList(Form& form, int rows, const std::string& help_file) : form_{form} {
    constexpr int FIRST_ROW = 4;
    for (int row = FIRST_ROW; row < FIRST_ROW + rows; ++row) {
        for (const int col : {3, 14, 25, 36, 47, 58, 69}) {
            const auto slot = slot_count_++;
            // A slot beyond the end of a short page yields an empty text, which is also what
            // selected_name then returns.
            const auto name = [this, slot] { return slot < names_.size() ? names_[slot] : ""; };
            // The cursor needs the first slot also when the page is empty.
            const auto selectable = [this, slot] { return slot == 0 || slot < names_.size(); };
            form.add({item({row, col}, text::MAX_NAME_LENGTH, name)
                          .color(GREEN)
                          .help(help_file)
                          .editable_when(selectable)});
        }
    }
    form.add({label({15, 3}, "Use the cursor keys to select personality.")});
    form.page_hook = [this](Key key) {
        turn_page(key);
        return false;
    };
}

void DirectoryList::show_first_page(services::FilePlace place) {
    place_ = std::move(place);
    first_entry_ = 1;
    relist();
}

void DirectoryList::relist() {
    names_ = services::list_directory_page(place_, first_entry_, slot_count_);
    redraw_form(form_);
}

// The last name of one page is the first of the next.
void DirectoryList::turn_page(Key key) {
    // With 63 slots the step is 62, so pages begin at entries 1, 63 and 125. Paging up stops at
    // entry 1. Paging down needs a full page, since a short one is already the last.
    const int step = static_cast<int>(slot_count_) - 1;
    if (key == KEY_PAGE_UP) first_entry_ = std::max(first_entry_ - step, 1);
    if (key == KEY_PAGE_DOWN && names_.size() == slot_count_) first_entry_ += step;
    relist();
}

}  // namespace editor
