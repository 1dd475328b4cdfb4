/*
 * Shows the radio options in a small window whose fields are bound directly to the personality.
 * Nothing has to be copied back when the window closes.
 */
#include <string>

#include "editor/option_screens.h"
#include "editor/shared_fields.h"
#include "text/strings.h"
#include "ui/form_loop.h"

namespace editor {
namespace {

using model::BEEP_INTERVAL_SECONDS;
using model::dual_control;
using model::ignition_required;
using model::Personality;
using model::radio_download;
using model::vrs_forced_scan;
using ui::Form;
using ui::heading;
using ui::label;
using ui::number;
using ui::open_and_run;
using ui::toggle;

// Prompt and validator share one range, so the limits shown are the limits applied.
const std::string BEEP_INTERVAL_PROMPT =
    text::format("Acceptable %d to %d.", BEEP_INTERVAL_SECONDS.low, BEEP_INTERVAL_SECONDS.high);

// The interval may also be left empty, which the prompt doesn't mention.
const auto check_beep_interval = empty_or_within(BEEP_INTERVAL_SECONDS);

Form radio_options_form(Personality& personality) {
    // The options are spread over two groups of flags. Both are taken by reference, because the
    // toggles outlive this function and must write to the personality.
    auto& flags1 = personality.option_flags1;
    auto& flags3 = personality.option_flags3;
    return {.corners = {5, 20, 20, 60},
            .window_help_file = "radoptm.hlp",
            .fields = {
                heading({1, 14}, "Radio Options"),
                label({4, 12}, "Radio Download:"),
                toggle({4, 29}, flags1[radio_download], ENA_DIS).help("radopt1.hlp"),
                label({6, 11}, "IGN A+ Required:"),
                toggle({6, 29}, flags3[ignition_required], YES_NO).help("ign-a.hlp"),
                label({8, 9}, "VRS Beep Interval:"),
                number({8, 29}, 2, personality.vrs_beep_interval)
                    .help("radopt3.hlp")
                    .prompt(BEEP_INTERVAL_PROMPT)
                    .validator(check_beep_interval),
                label({10, 11}, "VRS Forced Scan:"),
                toggle({10, 29}, flags3[vrs_forced_scan], YES_NO).help("radopt4.hlp"),
                label({12, 14}, "Dual Control:"),
                toggle({12, 29}, flags1[dual_control], YES_NO).help("radopt5.hlp"),
            }};
}

}  // namespace

// The form is a temporary that lasts until open_and_run() returns, so its references need only a
// personality that outlives this call.
void edit_radio_options(Personality& personality) { open_and_run(radio_options_form(personality)); }

}  // namespace editor
