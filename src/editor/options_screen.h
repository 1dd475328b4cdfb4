// The control unit's options, and the way to all the other option screens.
#pragma once

#include "model/personality.h"

namespace editor {

void edit_options(model::Personality& personality);

}  // namespace editor
