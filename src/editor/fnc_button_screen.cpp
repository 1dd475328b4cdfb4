/*
 * Shows the functions of the FNC button and lets the user change the secondary one. The primary is
 * visible but locked, and the tertiary is part of the form but never shown. The fields work
 * directly on the personality, so a value that is not touched stays as it was.
 */
#include "editor/option_screens.h"
#include "editor/shared_fields.h"
#include "model/value_names.h"
#include "ui/form_loop.h"

namespace editor {
namespace {

using model::FNC_FUNCTION_FIELD_TEXTS;
using model::FncFunction;
using model::Personality;
using platform::Position;
using ui::choice;
using ui::Form;
using ui::heading;
using ui::label;
using ui::open_and_run;

// Only the secondary function can be chosen, Disable or DTMF. What a radio holds is shown as it
// is, and sent so, until TAB leaves it.
Form fnc_button_form(Personality& personality) {
    // Gives the three functions the same width, texts and prompt; help and access are added to
    // each where it is used.
    const auto function = [](Position position, FncFunction& value) {
        return choice(position, 7, value, FNC_FUNCTION_FIELD_TEXTS)
            .prompt("Press TAB to toggle, F9 for help.");
    };
    // Holds a reference to the secondary function, so it changes the value that the field shows.
    const auto offer_disable_and_dtmf = [&secondary = personality.fnc_secondary] {
        // A step that lands on siren is carried on to DTMF, and one that lands on status to
        // disabled. At most one of the two lines acts in a call, since neither result is a value
        // that the other looks for.
        if (secondary == FncFunction::siren) secondary = FncFunction::dtmf;
        if (secondary == FncFunction::status) secondary = FncFunction::disabled;
    };
    return {.corners = {5, 20, 20, 60},
            .window_help_file = "fncm.hlp",
            .fields = {
                heading({1, 15}, "FNC Button"),
                label({4, 13}, "Primary:"),
                function({4, 22}, personality.fnc_primary).help("fnc1.hlp").editable_when(never),
                label({7, 11}, "Secondary:"),
                function({7, 22}, personality.fnc_secondary)
                    .help("fnc2.hlp")
                    .on_step(offer_disable_and_dtmf),
                label({10, 12}, "Tertiary:").shown_when(never),
                function({10, 22}, personality.fnc_tertiary).help("fnc3.hlp").shown_when(never),
            }};
}

}  // namespace

void edit_fnc_buttons(Personality& personality) { open_and_run(fnc_button_form(personality)); }

}  // namespace editor
