/*
 * Shows the control unit's options in one form and opens the other option screens from its
 * function keys. The fields are bound directly to the personality's flags and numbers, so there is
 * no working copy to write back. Most fields also note their position in `start` when they are
 * left, and open the custom options if Shift-F7 was the key. That key ends the form as well, and
 * edit_options() then runs the same form again from the noted position; another key that ends the
 * form ends the screen.
 */
#include "editor/options_screen.h"

#include <string>

#include "editor/keypad_screen.h"
#include "editor/option_screens.h"
#include "editor/shared_fields.h"
#include "model/value_names.h"
#include "text/strings.h"
#include "ui/form_loop.h"

namespace editor {
namespace {

using model::ALERT_TONE_TEXTS;
using model::AlertTone;
using model::auto_volume_enabled;
using model::backlight_disable;
using model::backlight_save;
using model::CCT_MINUTES;
using model::delete_key_temp;
using model::display_test_mode;
using model::DISPLAY_TIMEOUT_SECONDS;
using model::horn_ring_positive;
using model::keypad_select;
using model::minimum_volume;
using model::off_hook_scan;
using model::Personality;
using model::scan_hang_time;
using model::speaker_remember;
using model::squelch_fixed;
using model::SQUELCH_LEVELS;
using model::unit_type_system;
using model::wrap_ramps;
using platform::Position;
using ui::choice;
using ui::F1;
using ui::F2;
using ui::F3;
using ui::F4;
using ui::F5;
using ui::F6;
using ui::F7;
using ui::F8;
using ui::field_at;
using ui::Form;
using ui::FormField;
using ui::heading;
using ui::Key;
using ui::KEY_CUSTOM_OPTIONS;
using ui::KeyMapScope;
using ui::label;
using ui::number;
using ui::OpenForm;
using ui::run_form;
using ui::SHIFT_F7;
using ui::SoftKeys;
using ui::toggle;
using ui::two_way_choice;
using ui::WHOLE_WIDTH;
using ui::with_help_and_back;

// This prompt and the next take their numbers from the ranges that the validators below use, so a
// changed limit shows up in both.
const std::string DISPLAY_TIMEOUT_PROMPT =
    text::format("Enter the display timeout. Range is %d to %d secs.", DISPLAY_TIMEOUT_SECONDS.low,
                 DISPLAY_TIMEOUT_SECONDS.high);
const std::string CCT_PROMPT =
    text::format("Enter in minutes.  Range %d or %d.", CCT_MINUTES.low, CCT_MINUTES.high);

// An empty timeout is accepted, unlike the two values checked below, which must hold a number
// within their range.
const auto check_display_timeout = empty_or_within(DISPLAY_TIMEOUT_SECONDS);
// A channel with CCT On always times out, and a fixed squelch has a level.
const auto check_cct_minutes = within(CCT_MINUTES);
// The level is asked for only while the squelch is fixed, so this check concerns a field that is
// hidden for a variable squelch.
const auto check_squelch_level = within(SQUELCH_LEVELS);

SoftKeys options_keys(Personality& personality) {
    // Makes a key action from an edit function. The function is copied into the action and the
    // personality is held by reference, so the personality must outlive the form that gets these
    // keys. A function can be used here if it can be called with nothing but a Personality.
    const auto opening = [&](auto edit) { return [&personality, edit] { edit(personality); }; };
    return with_help_and_back({
        {F1, "Siren ", opening(edit_siren_lights)},
        {F2, "  TG  ", opening(edit_tonegate_table)},
        {F3, " Fnc  ", opening(edit_fnc_buttons)},
        {F4, "Signal", opening(edit_emergency_signalling)},
        {F5, "Radio ", opening(edit_radio_options)},
        {F6, " Key  ", opening(edit_keypads)},
        {F7, " DTMF ", opening(edit_dtmf_options)},
        {F8, " Dev  ", opening(edit_deviation)},
    });
}

// Shift-F7 ends the form, which then starts again at `start`. A field that is `remembered` moves
// `start` to itself when it is left, and opens the custom options when it is left by that key.
Form options_form(Personality& personality, Position& start) {
    // then() joins the action to the validator that the field has at that moment, so the number
    // fields get their validator inside the call to remembered(). Help, prompt and visibility
    // don't touch the validation and can be added to the result.
    const auto remembered = [&](FormField field) {
        // The position is copied out before the field is moved into then(); afterwards `field` can
        // no longer be relied on.
        const Position position = field.position;
        return then(std::move(field), [&personality, &start, position](Key key) {
            // `start` is set before the custom options open, so it already names this field when
            // their screen closes and the form is run again.
            start = position;
            if (key == KEY_CUSTOM_OPTIONS) edit_custom_options(personality);
        });
    };
    // These are references, so the toggles below change the personality itself. Copies would die
    // with this function and take the entries with them.
    auto& flags1 = personality.option_flags1;
    auto& flags2 = personality.option_flags2;
    auto& flags3 = personality.option_flags3;
    // The flag is read through the reference at each call, so the fields that depend on it follow
    // a change at once. The declared result makes it a plain bool, whatever type the index
    // operator gives.
    const auto is_system_unit = [&flags2]() -> bool { return flags2[unit_type_system]; };
    const auto is_squelch_fixed = [&flags3]() -> bool { return flags3[squelch_fixed]; };

    // Two parts of the form depend on other fields. The keypad selection and its label are shown
    // for a system unit only, and the squelch level and its label for a fixed squelch only. A
    // label has to carry the same condition as its field, or it would be left standing alone.
    return {
        .corners = WHOLE_WIDTH,
        .window_help_file = "optionm.hlp",
        .soft_keys = options_keys(personality),
        .fields = {
            heading({1, 28}, "Control Unit Options"),

            label({3, 7}, "Unit Type:"),
            remembered(two_way_choice({3, 18}, flags2[unit_type_system], "System/Scan  "))
                .help("option1.hlp"),
            label({3, 31}, "Keypad Sel:").shown_when(is_system_unit),
            remembered(toggle({3, 43}, flags2[keypad_select], ENA_DIS))
                .help("option2.hlp")
                .shown_when(is_system_unit),
            label({3, 57}, "Alert Tone:"),
            remembered(choice({3, 69}, 4, personality.alert_tone, ALERT_TONE_TEXTS))
                .help("option3.hlp")
                .prompt("Press TAB to toggle, F9 for help"),

            label({5, 8}, "Off Hook:"),
            remembered(toggle({5, 18}, flags2[off_hook_scan], "Scan /NoScn")).help("option4.hlp"),
            label({5, 31}, "B-lite Dis:"),
            remembered(two_way_choice({5, 43}, flags1[backlight_disable], ON_OFF))
                .help("option5.hlp")
                .prompt("Prees TAB to toggle, F9 for help"),
            label({5, 57}, "B-Lite Sav:"),
            remembered(toggle({5, 69}, flags1[backlight_save], YES_NO)).help("option6.hlp"),

            label({7, 2}, "Siren Auto Vol:"),
            toggle({7, 18}, personality.siren_auto_volume[auto_volume_enabled], "Enabled /Disabled")
                .help("sirnauto.hlp"),
            label({7, 31}, "Min Volume:"),
            remembered(toggle({7, 43}, flags1[minimum_volume], "Set/Off")).help("option8.hlp"),
            label({7, 57}, "DS Timeout:"),
            remembered(
                number({7, 69}, 1, personality.display_timeout).validator(check_display_timeout))
                .help("option9.hlp")
                .prompt(DISPLAY_TIMEOUT_PROMPT),

            label({9, 7}, "Delete Ky:"),
            remembered(toggle({9, 18}, flags2[delete_key_temp], "Temp /Store"))
                .help("option10.hlp"),
            label({9, 31}, "Wrap Ramps:"),
            remembered(toggle({9, 43}, flags2[wrap_ramps], YES_NO)).help("option11.hlp"),
            label({9, 57}, "DS Test Md:"),
            remembered(toggle({9, 69}, flags2[display_test_mode], ENA_DIS)).help("option12.hlp"),

            label({11, 7}, "Scan Hang:"),
            remembered(toggle({11, 18}, flags2[scan_hang_time], ON_OFF)).help("option14.hlp"),
            label({11, 38}, "CCT:"),
            remembered(number({11, 43}, 1, personality.cct_minutes).validator(check_cct_minutes))
                .help("option15.hlp")
                .prompt(CCT_PROMPT),
            label({11, 58}, "Horn Ring:"),
            remembered(toggle({11, 69}, flags3[horn_ring_positive], "Pos/Neg"))
                .help("hornring.hlp"),

            label({13, 5}, "Squelch Opt:"),
            remembered(two_way_choice({13, 18}, flags3[squelch_fixed], "Fixed   /Variable"))
                .help("sqlchopt.hlp")
                .prompt("Press TAB to toggle, F9 for Help"),
            label({13, 28}, "Squelch Level:").shown_when(is_squelch_fixed),
            number({13, 43}, 2, personality.squelch_level)
                .help("sqlchval.hlp")
                .prompt("Enter the desired squelch value")
                .validator(check_squelch_level)
                .shown_when(is_squelch_fixed),
            label({13, 51}, "Speaker Position:"),
            toggle({13, 69}, flags3[speaker_remember], "Remember/Internal").help("spkrpos.hlp"),
        }};
}

}  // namespace

// The alert tone is put right before the form is built, since its field picks from a list of
// names. A value above AlertTone::all becomes none, and this changes the personality even if
// nothing is then edited; named values stay as they are.
void edit_options(Personality& personality) {
    // A radio can hold a fourth value, which has no name.
    if (personality.alert_tone > AlertTone::all) personality.alert_tone = AlertTone::none;

    const KeyMapScope keys{{SHIFT_F7, KEY_CUSTOM_OPTIONS}};
    // Declared before the form, whose actions keep a reference to it, and outside the loop, so
    // that it lasts from one run to the next.
    Position start;
    auto form = options_form(personality, start);
    // Stays open across all passes of the loop, so a return from the custom options runs the same
    // form and does not open a new one.
    const OpenForm open{form};
    // The body is empty because the work is done by then: the field's action opened the custom
    // options before run_form() returned. field_at() looks up `start` afresh in each pass, which
    // is how the cursor returns to the field it left.
    while (run_form(form, field_at(form, start)) == KEY_CUSTOM_OPTIONS) {
    }
}

}  // namespace editor
