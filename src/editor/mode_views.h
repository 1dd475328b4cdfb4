// The two views of a page of modes. They have equally many fields, row for row, so that the cursor
// can keep its place from one to the other.
#pragma once

#include <functional>

#include "editor/mode_page.h"
#include "ui/form.h"

namespace editor {

constexpr int FIRST_MODE_ROW = 5;
constexpr int SET_NAME_COL = 17;

// `redraw` shows the page anew; it is called after an entry that may have changed the bytes free.
ui::Form personality_scan_form(ModePage& page, const std::function<void()>& redraw);
ui::Form personality_signal_form(ModePage& page, const std::function<void()>& redraw);

}  // namespace editor
