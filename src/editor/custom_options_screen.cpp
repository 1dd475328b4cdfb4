/*
 * Edits the on/off custom options of a personality in a grid of four rows by four columns, writing
 * straight into the personality. When the form closes, the options are looked at once more and a
 * notice may follow.
 */
#include "editor/option_screens.h"
#include "editor/shared_fields.h"
#include "ui/form_loop.h"
#include "ui/message_box.h"

namespace editor {
namespace {

using model::CUSTOM_OPTIONS;
using model::Personality;
using ui::Form;
using ui::heading;
using ui::label;
using ui::MessageKind;
using ui::open_and_run;
using ui::show_message_box;
using ui::toggle;

// Indexed by option number less one, so the order of the names is what ties a help text to its
// option.
constexpr std::array<const char*, CUSTOM_OPTIONS> HELP_FILES{
    "custom.hlp",   "custom1.hlp",  "custom2.hlp",  "custom3.hlp", "custom4.hlp",  "custom5.hlp",
    "custom6.hlp",  "custom7.hlp",  "custom8.hlp",  "custom9.hlp", "custom10.hlp", "custom11.hlp",
    "custom12.hlp", "custom13.hlp", "custom14.hlp", "custom15.hlp"};

Form custom_options_form(Personality& personality) {
    Form form{.corners = {5, 10, 20, 69}, .fields = {heading({1, 23}, "Custom Options")}};
    // Counts row by row: the field in row 6, column 17 is index 5 and is captioned "Opt 6:". The
    // grid has 16 places, which has to equal CUSTOM_OPTIONS.
    std::size_t option = 0;
    for (const int row : {4, 6, 8, 10}) {
        for (const int col : {3, 17, 31, 45}) {
            form.add({
                label({row, col}, text::format("Opt %zu:", option + 1)),
                toggle({row, col + 8}, personality.custom_options[option], YES_NO)
                    .help(HELP_FILES[option]),
            });
            ++option;
        }
    }
    return form;
}

}  // namespace

void edit_custom_options(Personality& personality) {
    open_and_run(custom_options_form(personality));
    // Read after the form has closed, so it sees the final choice. An option outside this first
    // byte does not bring up the notice.
    const auto options_1_to_8 = personality.custom_options.bytes.front();
    if (options_1_to_8.bits == 0) return;
    show_message_box("Notice:  Q740 does not perform fast tg decode for digital",
                     MessageKind::wait_for_key, "tonegates, radio decodes all digital tonegates.");
}

}  // namespace editor
