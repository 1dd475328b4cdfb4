/*
 * Edits the two PTT deviation settings of a personality in a small form whose fields write
 * directly into it. The prompt and the check are built from the same range, so what the user is
 * told and what is accepted cannot drift apart.
 */
#include <string>

#include "editor/option_screens.h"
#include "editor/shared_fields.h"
#include "text/strings.h"
#include "ui/form_loop.h"

namespace editor {
namespace {

using model::Personality;
using model::PTT_DEVIATIONS;
using ui::Form;
using ui::FormField;
using ui::heading;
using ui::label;
using ui::number;
using ui::open_and_run;

// Built once at program start, since the range never changes.
const std::string DEVIATION_PROMPT =
    text::format("Enter deviation setting (%d - %d)", PTT_DEVIATIONS.low, PTT_DEVIATIONS.high);

const auto check_deviation = within(PTT_DEVIATIONS);

// Both settings share this field, two characters wide. It keeps a reference to the setting, so the
// personality must outlive the form.
FormField deviation(int row, std::uint8_t& setting) {
    return number({row, 32}, 2, setting).prompt(DEVIATION_PROMPT).validator(check_deviation);
}

Form deviation_form(Personality& personality) {
    return {.corners = {5, 20, 20, 58},
            .window_help_file = "devwin.hlp",
            .fields = {
                heading({1, 4}, "DTMF, Korvex, Z40/Z49 Deviation"),
                label({5, 5}, "Mic PTT Deviation Setting:"),
                deviation(5, personality.mic_ptt_deviation).help("ptt-dev.hlp"),
                label({7, 5}, "VRS PTT Deviation Setting:"),
                deviation(7, personality.vrs_ptt_deviation).help("vrs-dev.hlp"),
            }};
}

}  // namespace

void edit_deviation(Personality& personality) { open_and_run(deviation_form(personality)); }

}  // namespace editor
