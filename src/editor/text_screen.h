// The technician's own lines of text, which are saved and printed but never sent to the radio.
#pragma once

#include "model/personality.h"

namespace editor {

void edit_radio_text(model::Personality& personality);

}  // namespace editor
