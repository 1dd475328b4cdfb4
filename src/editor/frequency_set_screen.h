// The screen on which the channels of the working frequency set are edited, eight at a time.
#pragma once

#include <functional>
#include <string>

#include "editor/editor.h"
#include "text/verdict.h"

namespace editor {

// Until the set has been saved or given up. The save dialog proposes the name.
void edit_frequency_set_file(Editor& editor, const std::string& name);

// Until the set is valid, and the caller has room for that many channels. A set that comes without
// a channel, as it can from a radio, may also go without.
void edit_frequency_set_in_place(Editor& editor,
                                 const std::function<text::Verdict(std::size_t)>& check_room);

}  // namespace editor
