/*
 * Edits the emergency signalling of a personality: two tones with their lengths and the delay, and
 * the Korvex settings. Most fields write directly into the personality, but the Korvex attack
 * delay is edited in milliseconds in a local variable and converted when the form is done. Each
 * field is checked by itself as it is entered. The lengths are then checked once more on the way
 * out, and a refusal sends the user back to the field concerned.
 */
#include <string>

#include "editor/option_screens.h"
#include "editor/shared_fields.h"
#include "model/defaults.h"
#include "model/validation.h"
#include "model/value_names.h"
#include "text/strings.h"
#include "ui/form_loop.h"
#include "ui/message_box.h"

namespace editor {
namespace {

using model::EMERGENCY_LENGTHS_MS;
using model::EMERGENCY_TONES_HZ;
using model::find_cut_emergency_length;
using model::korvex_attack_delay_ms;
using model::KORVEX_ATTACK_DELAYS_MS;
using model::KORVEX_ATTACK_UNIT_MS;
using model::KORVEX_DELAY_SECONDS;
using model::KORVEX_REPEAT_COUNTS;
using model::low_byte;
using model::Personality;
using model::revert_to_home;
using model::SEND_ON_FIELD_TEXTS;
using model::SHORT_LENGTH_UNIT_MS;
using model::SHORTEST_KORVEX_ATTACK_MS;
using platform::Position;
using ui::both;
using ui::choice;
using ui::field_at;
using ui::FieldValidator;
using ui::Form;
using ui::FormField;
using ui::heading;
using ui::Key;
using ui::label;
using ui::multiple_of;
using ui::number;
using ui::OpenForm;
using ui::report;
using ui::run_form;
using ui::toggle;

// This and the prompts below take their numbers from the same ranges as the validators, so a
// changed range changes both.
const std::string TONE_PROMPT = text::format("Valid tones range from %d - %d.",
                                             EMERGENCY_TONES_HZ.low, EMERGENCY_TONES_HZ.high);
const std::string LENGTH_PROMPT = text::format("Valid lengths range from %d to %d",
                                               EMERGENCY_LENGTHS_MS.low, EMERGENCY_LENGTHS_MS.high);
const std::string DELAY_PROMPT = text::format("Valid delays range from %d to %d",
                                              EMERGENCY_LENGTHS_MS.low, EMERGENCY_LENGTHS_MS.high);
const std::string REPEAT_COUNT_PROMPT =
    text::format("Valid range is %d to %d", KORVEX_REPEAT_COUNTS.low, KORVEX_REPEAT_COUNTS.high);
const std::string DELAY_TIME_PROMPT = text::format(
    "Acceptable values range %d - %d.", KORVEX_DELAY_SECONDS.low, KORVEX_DELAY_SECONDS.high);
const std::string ATTACK_DELAY_PROMPT =
    text::format("Acceptable range is from %d to %d.", KORVEX_ATTACK_DELAYS_MS.low,
                 KORVEX_ATTACK_DELAYS_MS.high);

// Wraps the step check in this screen's wording; the unit appears in both the test and the
// message.
FieldValidator in_steps_of(int unit_ms) {
    return multiple_of(unit_ms, text::format("Invalid, Must be in %d Msecs increments.", unit_ms));
}

// A tone may be left empty, whereas a length below must hold a number within its range.
const auto check_emergency_tone = empty_or_within(EMERGENCY_TONES_HZ);
const auto check_emergency_length =
    both(within(EMERGENCY_LENGTHS_MS), in_steps_of(SHORT_LENGTH_UNIT_MS));
const auto check_repeat_count = empty_or_within(KORVEX_REPEAT_COUNTS);
const auto check_delay_time = empty_or_within(KORVEX_DELAY_SECONDS);

const auto check_attack_delay_steps =
    both(empty_or_within(KORVEX_ATTACK_DELAYS_MS), in_steps_of(KORVEX_ATTACK_UNIT_MS));

// The shortest delay is let through before the step check, which might otherwise refuse it. Any
// other value has to be empty or within the range, and in whole steps.
text::Verdict check_attack_delay(FormField& field, Key key) {
    if (text::leading_integer(field.buffer) == SHORTEST_KORVEX_ATTACK_MS) return text::accept();
    return check_attack_delay_steps(field, key);
}

FormField tone(int row, std::uint16_t& hz) {
    return number({row, 36}, 4, hz).prompt(TONE_PROMPT).validator(check_emergency_tone);
}

// These positions are named because they are used twice: to place the fields, and to find a field
// again when its length is refused.
constexpr Position TONE1_LENGTH{5, 35};
constexpr Position TONE2_LENGTH{7, 35};
constexpr Position TONE_DELAY{8, 35};

// Also serves the tone delay, which shares the range and the step and then replaces only the
// prompt with its own.
FormField length(Position position, std::uint16_t& ms) {
    return number(position, 5, ms).prompt(LENGTH_PROMPT).validator(check_emergency_length);
}

// The values are drawn over the blanks of their labels.
Form emergency_signalling_form(Personality& personality, std::uint16_t& attack_delay_ms) {
    // The fields keep references to both arguments, so the personality and the caller's local
    // delay must live as long as the form.
    return {
        .corners = {5, 15, 20, 65},
        .window_help_file = "signalm.hlp",
        .fields = {
            heading({1, 10}, "Emergency Signalling"),
            label({3, 18}, "Revert to Home:"),
            toggle({3, 36}, personality.option_flags1[revert_to_home], YES_NO).help("signal1.hlp"),

            label({4, 7}, "Z40/Z49:"),
            label({4, 20}, "Emerg tone 1:        Hz"),
            tone(4, personality.emergency_tone1_hz).help("signal2.hlp"),
            label({5, 26}, "Length:        Msecs"),
            length(TONE1_LENGTH, personality.emergency_tone1_ms).help("signal3.hlp"),
            label({6, 20}, "Emerg tone 2:        Hz"),
            tone(6, personality.emergency_tone2_hz).help("signal4.hlp"),
            label({7, 26}, "Length:        Msecs"),
            length(TONE2_LENGTH, personality.emergency_tone2_ms).help("signal5.hlp"),
            label({8, 22}, "Tone Delay:        Msecs"),
            length(TONE_DELAY, personality.emergency_tone_delay_ms)
                .help("signal6.hlp")
                .prompt(DELAY_PROMPT),

            label({10, 7}, "Korvex:"),
            label({10, 21}, "Repeat Count:"),
            number({10, 36}, 3, personality.korvex_repeat_count)
                .help("signal7.hlp")
                .prompt(REPEAT_COUNT_PROMPT)
                .validator(check_repeat_count),
            label({11, 23}, "Delay Time:        Secs"),
            number({11, 36}, 2, personality.korvex_delay_time)
                .help("signal8.hlp")
                .prompt(DELAY_TIME_PROMPT)
                .validator(check_delay_time),
            label({12, 21}, "Attack Delay:        Msecs"),
            number({12, 36}, 4, attack_delay_ms)
                .help("signal9.hlp")
                .prompt(ATTACK_DELAY_PROMPT)
                .validator(check_attack_delay),
            label({13, 26}, "Send On:"),
            choice({13, 36}, 5, personality.korvex_send_on, SEND_ON_FIELD_TEXTS)
                .help("signala.hlp")
                .prompt("Press TAB to toggle, F9 for Help"),
        }};
}

// By EmergencyLength.
constexpr Position LENGTH_FIELDS[] = {TONE1_LENGTH, TONE2_LENGTH, TONE_DELAY};

}  // namespace

void edit_emergency_signalling(Personality& personality) {
    // The personality stores this delay in units, and the field needs a number in milliseconds to
    // edit. The copy has to be made before the form, which refers to it.
    auto attack_delay_ms = korvex_attack_delay_ms(personality);
    auto form = emergency_signalling_form(personality, attack_delay_ms);
    // Opened outside the loop, so that after a refusal the same form is still there with the
    // entries as they were left.
    const OpenForm open{form};
    // The first run starts at field 0, later runs at the field that was refused.
    for (std::size_t start = 0;;) {
        run_form(form, start);
        // Looks at the personality, not at the texts of the form, which works because the length
        // fields have written their values there by now.
        const auto refusal = find_cut_emergency_length(personality);
        if (!refusal) break;
        report(refusal->verdict);
        // The enumerator serves as an index, so LENGTH_FIELDS has to keep the order of
        // EmergencyLength; otherwise the cursor would land on the wrong length.
        start = field_at(form, LENGTH_FIELDS[static_cast<std::size_t>(refusal->length)]);
    }
    // Reached only once no length is refused. The integer division drops any remainder, which the
    // step check rules out for all but the exempted shortest delay.
    personality.korvex_attack_delay = low_byte(attack_delay_ms / KORVEX_ATTACK_UNIT_MS);
}

}  // namespace editor
