/*
 * Shows two read-only facts about the radio above the editable text lines, which the form changes
 * in the personality itself.
 */
#include "editor/text_screen.h"

#include "ui/form_loop.h"

namespace editor {

using ui::display;
using ui::Form;
using ui::heading;
using ui::label;
using ui::number_text;
using ui::open_and_run;
using ui::text_field;

void edit_radio_text(model::Personality& personality) {
    Form form{.corners = {5, 20, 20, 58},
              .window_help_file = "text.hlp",
              .fields = {
                  heading({1, 14}, "Text Window"),
                  label({3, 7}, "Software Version:"),
                  display({3, 25}, 2, [&] { return number_text(personality.software_version); }),
                  label({4, 8}, "Last Programmed:"),
                  display({4, 25}, 8, [&] { return personality.last_programmed.str(); }),
              }};
    for (int row = 6; auto& line : personality.radio_text) {
        form.add({text_field({row++, 2}, line)
                      .help("text1.hlp")
                      .prompt("These fields are user defined.")});
    }
    // The display lambdas refer to the personality, so the form must not outlive this call.
    open_and_run(std::move(form));
}

}  // namespace editor
