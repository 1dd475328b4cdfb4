// The right half of the Setup screen: the band splits of one radio type.
#pragma once

#include "model/settings.h"
#include "ui/form.h"

namespace editor {

// An item's field index is its band_choice. Moving the cursor chooses nothing; TAB, F2 and every
// key that ends the form record the item in `band_choice`.
ui::Form band_ranges_form(model::RadioType type, std::uint8_t& band_choice,
                          const ui::Condition& mark_the_choice);

}  // namespace editor
