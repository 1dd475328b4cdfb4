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
using model::low_byte;
using model::Personality;
using model::revert_to_home;
using model::SEND_ON_FIELD_TEXTS;
using model::SHORT_LENGTH_UNIT_MS;
using model::SHORTEST_KORVEX_ATTACK_MS;
using ui::both;
using ui::choice;
using ui::empty_or_range;
using ui::field_at;
using ui::Form;
using ui::FormField;
using ui::heading;
using ui::Key;
using ui::label;
using ui::multiple_of;
using ui::number;
using ui::OpenForm;
using ui::Position;
using ui::report;
using ui::run_form;
using ui::toggle;

const auto check_emergency_tone = empty_or_within(EMERGENCY_TONES_HZ);
const auto check_emergency_length =
    both(within(EMERGENCY_LENGTHS_MS),
         multiple_of(SHORT_LENGTH_UNIT_MS, "Invalid, Must be in 20 Msecs increments."));
const auto check_repeat_count = empty_or_range(1, 255, "Invalid, Valid range is 1 - 255.");
const auto check_delay_time = empty_or_within(KORVEX_DELAY_SECONDS);

text::Verdict check_attack_delay(FormField& field, Key key) {
    if (text::leading_integer(field.buffer) == SHORTEST_KORVEX_ATTACK_MS) return text::accept();
    return both(empty_or_within(KORVEX_ATTACK_DELAYS_MS),
                multiple_of(KORVEX_ATTACK_UNIT_MS, "Invalid, Must be in 100 Msecs increments."))(
        field, key);
}

FormField tone(int row, std::uint16_t& hz) {
    return number({row, 36}, 4, hz)
        .prompt("Valid tones range from 250 - 3000.")
        .validator(check_emergency_tone);
}

constexpr Position TONE1_LENGTH{5, 35};
constexpr Position TONE2_LENGTH{7, 35};
constexpr Position TONE_DELAY{8, 35};

FormField length(Position position, std::uint16_t& ms) {
    return number(position, 5, ms)
        .prompt("Valid lengths range from 0 to 10200")
        .validator(check_emergency_length);
}

// The values are drawn over the blanks of their labels.
Form emergency_signalling_form(Personality& personality, std::uint16_t& attack_delay_ms) {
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
                .prompt("Valid delays range from 0 to 10200"),

            label({10, 7}, "Korvex:"),
            label({10, 21}, "Repeat Count:"),
            number({10, 36}, 3, personality.korvex_repeat_count)
                .help("signal7.hlp")
                .prompt("Valid range is 1 to 255")
                .validator(check_repeat_count),
            label({11, 23}, "Delay Time:        Secs"),
            number({11, 36}, 2, personality.korvex_delay_time)
                .help("signal8.hlp")
                .prompt("Acceptable values range 1 - 60.")
                .validator(check_delay_time),
            label({12, 21}, "Attack Delay:        Msecs"),
            number({12, 36}, 4, attack_delay_ms)
                .help("signal9.hlp")
                .prompt("Acceptable range is from 50 to 5000.")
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
    auto attack_delay_ms = korvex_attack_delay_ms(personality);
    auto form = emergency_signalling_form(personality, attack_delay_ms);
    const OpenForm open{form};
    for (std::size_t start = 0;;) {
        run_form(form, start);
        const auto refusal = find_cut_emergency_length(personality);
        if (!refusal) break;
        report(refusal->verdict);
        start = field_at(form, LENGTH_FIELDS[static_cast<std::size_t>(refusal->length)]);
    }
    personality.korvex_attack_delay = low_byte(attack_delay_ms / KORVEX_ATTACK_UNIT_MS);
}

}  // namespace editor
