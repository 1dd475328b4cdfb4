/*
 * Edits three DTMF times, which the personality stores as counts of a fixed unit and the form
 * shows in milliseconds. Defaults are filled in first, then the form reads and writes the
 * personality through converting callbacks.
 */
#include <string>

#include "editor/option_screens.h"
#include "editor/shared_fields.h"
#include "model/defaults.h"
#include "text/strings.h"
#include "ui/form_loop.h"

namespace editor {
namespace {

using model::DTMF_LENGTHS_MS;
using model::DTMF_UNIT_MS;
using model::fill_in_dtmf_defaults;
using model::low_word;
using model::Personality;
using ui::both;
using ui::Fields;
using ui::Form;
using ui::heading;
using ui::label;
using ui::multiple_of;
using ui::number;
using ui::number_text;
using ui::open_and_run;

const std::string LENGTH_PROMPT =
    text::format("Enter tone length (%d - %d msec)", DTMF_LENGTHS_MS.low, DTMF_LENGTHS_MS.high);

// The second check is what keeps the conversion exact: without it, an entry between two steps
// would be cut to the lower one by the division in length_row.
const auto check_dtmf_length =
    both(within(DTMF_LENGTHS_MS),
         multiple_of(DTMF_UNIT_MS, text::format("Must be in %d msec intervals", DTMF_UNIT_MS)));

// The word counts 20 ms; the field shows milliseconds.
Fields length_row(int row, std::string_view caption, std::uint16_t& units, const char* help_file) {
    // The two callbacks set below replace the field's plain number handling. With a unit of 20 ms
    // a stored 15 is shown as 300, and an entered 300 is stored as 300 / 20 = 15.
    auto field = number({row, 25}, 4, units);
    field.read_value = [&units] { return number_text(low_word(DTMF_UNIT_MS * units)); };
    field.write_value = [&units](const std::string& ms) {
        units = low_word(text::leading_integer(ms) / DTMF_UNIT_MS);
    };
    return {
        label({row, 6}, caption),
        std::move(field).help(help_file).prompt(LENGTH_PROMPT).validator(check_dtmf_length),
        label({row, 30}, "msecs"),
    };
}

Form dtmf_options_form(Personality& personality) {
    Form form{.corners = {5, 20, 20, 58},
              .window_help_file = "q7dtmf.hlp",
              .fields = {heading({1, 14}, "Dtmf Options")}};
    form.add(length_row(5, "Attack Delay:", personality.dtmf_attack_delay, "dtmfattk.hlp"));
    form.add(length_row(7, "*, # Tone Length:", personality.dtmf_star_hash_length, "tonelen.hlp"));
    form.add(length_row(9, "0-9 Tone Length:", personality.dtmf_digit_length, "tonespec.hlp"));
    return form;
}

}  // namespace

void edit_dtmf_options(Personality& personality) {
    // Has to come before the form is opened, so that the fields show the values it leaves in the
    // personality.
    fill_in_dtmf_defaults(personality);
    open_and_run(dtmf_options_form(personality));
}

}  // namespace editor
