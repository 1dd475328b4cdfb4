/*
 * Builds the form in which each row's siren function, light outputs and two flags are edited, then
 * runs it until the user leaves. The fields work on the personality's own rows, and nothing is
 * copied back afterwards, so the personality has to outlive the run.
 */
#include "editor/option_screens.h"
#include "editor/shared_fields.h"
#include "ui/form_loop.h"

namespace editor {
namespace {

using model::LIGHT_OUTPUTS;
using model::Personality;
using model::siren_cancel;
using model::SIREN_FUNCTIONS;
using model::SIREN_LIGHTS_ROW_NAMES;
using model::SIREN_LIGHTS_ROWS;
using model::siren_momentary;
using model::SirenLightsRow;
using ui::Fields;
using ui::Form;
using ui::heading;
using ui::label;
using ui::number;
using ui::open_and_run;
using ui::toggle;

// An empty field stores 0, the Ds of the prompt, so clearing the number is a valid choice.
const auto check_siren_type = empty_or_within(SIREN_FUNCTIONS);

Fields row_fields(int line, const char* name, SirenLightsRow& row) {
    Fields fields{
        label({line, 4}, name),
        number({line, 12}, 1, row.siren_function)
            .help("siren1.hlp")
            .prompt("0-Ds, 1-Wl, 2-Yp, 3-Mn, 4-Hl, 5-Ar")
            .validator(check_siren_type),
    };
    for (std::size_t output = 1; output <= LIGHT_OUTPUTS; ++output) {
        // Keeps the toggles under the digits of the heading: output 1 lands in column 16, output 9
        // in column 32.
        const int col = 14 + 2 * static_cast<int>(output);
        fields.push_back(toggle({line, col}, row.output(output), "*/ ").help("siren2.hlp"));
    }
    // Edited as the personality holds it; the image wants this flag inverted, which
    // encode_siren_pair does.
    fields.push_back(toggle({line, 35}, row.outputs_4_9[siren_cancel], YES_NO).help("siren3.hlp"));
    fields.push_back(
        toggle({line, 39}, row.outputs_4_9[siren_momentary], YES_NO).help("siren4.hlp"));
    return fields;
}

Form siren_lights_form(Personality& personality) {
    Form form{.corners = {5, 18, 20, 62},
              .window_help_file = "sirenm.hlp",
              .fields = {
                  heading({1, 14}, "Siren/Lights"),
                  label({3, 4}, "Funct  Srn  1 2 3 4 5 6 7 8 9  Can Mom"),
              }};
    // Names and rows share one index, so both arrays must keep the same order.
    for (std::size_t row = 0; row < SIREN_LIGHTS_ROWS; ++row) {
        form.add(row_fields(4 + static_cast<int>(row), SIREN_LIGHTS_ROW_NAMES[row],
                            personality.siren_lights[row]));
    }
    return form;
}

}  // namespace

void edit_siren_lights(Personality& personality) { open_and_run(siren_lights_form(personality)); }

}  // namespace editor
