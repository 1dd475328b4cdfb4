// The one way in which a program tells the technician something.
#pragma once

#include <string_view>

#include "text/verdict.h"

namespace ui {

enum class MessageKind {
    wait_for_key,  // beeps, and waits for any key
    stand_by,      // returns at once
    question,      // beeps; the caller reads the answer
};

// The box leaves the screen image as it found it, and so stays on the display just until the next
// refresh.
void show_message_box(std::string_view line_1, MessageKind kind = MessageKind::wait_for_key,
                      std::string_view line_2 = {});

// Reads over every key but Y and N.
[[nodiscard]] bool ask_yes_or_no(std::string_view question);

// Shows what the verdict has to tell, if anything. True when it accepts.
bool report(const text::Verdict& verdict);

}  // namespace ui
