// The second half of the report: options, signalling and the keypad.
#include "model/defaults.h"
#include "model/number_ranges.h"
#include "model/value_names.h"
#include "printer/sections.h"
#include "text/strings.h"

namespace printer {
namespace {

using model::ALERT_TONE_TEXTS;
using model::auto_volume_enabled;
using model::backlight_disable;
using model::backlight_save;
using model::CUSTOM_OPTIONS;
using model::delete_key_temp;
using model::display_test_mode;
using model::DTMF_UNIT_MS;
using model::dual_control;
using model::emergency_lengths;
using model::FNC_FUNCTION_REPORT_TEXTS;
using model::FncFunction;
using model::horn_ring_positive;
using model::ignition_required;
using model::KEY_FUNCTION_NAMES;
using model::KeyFunction;
using model::keypad_of;
using model::keypad_select;
using model::korvex_attack_delay_ms;
using model::LIGHT_OUTPUTS;
using model::low_word;
using model::minimum_volume;
using model::off_hook_scan;
using model::Personality;
using model::radio_download;
using model::revert_to_home;
using model::scan_hang_time;
using model::SEND_ON_TEXTS;
using model::SendOn;
using model::siren_cancel;
using model::SIREN_FUNCTIONS;
using model::SIREN_LIGHTS_ROW_NAMES;
using model::SIREN_LIGHTS_ROWS;
using model::siren_momentary;
using model::SirenLightsRow;
using model::speaker_remember;
using model::squelch_fixed;
using model::unit_type_system;
using model::vrs_forced_scan;
using model::wrap_ramps;
using text::format;

const char* enabled(bool on) { return on ? "Enabled" : "Disabled"; }

// The brackets make label + value a std::string first; two plain character pointers could not be
// added. The result starts with its line end and leaves the line open, so calls can simply be
// appended.
std::string line(const char* label, const std::string& value) {
    return "\n      " + (label + value);
}

std::string fnc_function_name(FncFunction function) {
    return name_of(function, FNC_FUNCTION_REPORT_TEXTS);
}

// By SirenFunction, as the report's column lays them out.
constexpr std::string_view SIREN_FUNCTION_TEXTS[] = {
    "  Light only", "  Wail      ", "  Yelp      ", "  Manual    ", "  Hilo      ", "  Air Horn  "};
// Stops the build when the range of siren functions and this list differ in length. A function
// without a text would come out of name_of() as an empty string and pull the rest of its row to
// the left.
static_assert(std::size(SIREN_FUNCTION_TEXTS) == SIREN_FUNCTIONS.high + 1);

// Lays out one row under the headings of print_siren_lights(), so widths here and there must
// change together. Six spaces, a name padded to 5, a text of 12 and one space fill 24 columns;
// each output then takes two, which puts the mark for output 1 in column 26, under the heading's
// "1". A name longer than 5 characters would shift the row.
std::string siren_lights_line(const char* name, const SirenLightsRow& row) {
    auto out =
        format("\n      %-5s%s ", name, name_of(row.siren_function, SIREN_FUNCTION_TEXTS).c_str());
    // Outputs are numbered from 1, as in the heading, and not from 0.
    for (std::size_t output = 1; output <= LIGHT_OUTPUTS; ++output) {
        out += row.output(output) ? " *" : "  ";
    }
    // The cancel and momentary flags are kept in the same field as the light outputs 4 to 9, so
    // they are read from there by their own bit names.
    return out + format("  %-3s      %s", yes_no(row.outputs_4_9[siren_cancel]),
                        yes_no(row.outputs_4_9[siren_momentary]));
}

// The keypads as they look on the control head. The buttons come in reading order.
constexpr std::string_view BUTTON = "[ ]";

// Has 23 buttons, which print_keypad_definition() fills from left to right and top to bottom. Pwr,
// Fnc, Vol and Chn are fixed text. Adding, removing or moving a "[ ]" changes which key lands
// where, so the picture has to stay in step with the keys that keypad_of() gives for a System
// unit.
constexpr std::string_view SYSTEM_KEYPAD_PICTURE =
    "\n   ** Deluxe Keypad Definition **\n"
    "\n      Pwr                 [ ] [ ] [ ]\n"
    "\n      Fnc                 [ ] [ ] [ ]\n"
    "\n      [ ] [ ] [ ] [ ] [ ] [ ] [ ] [ ]\n"
    "\n              Vol Chn [ ]\n"
    "\n      [ ] [ ] [ ] [ ] [ ] [ ] [ ] [ ]\n";

// The same scheme with 13 buttons, for a Scan unit. The wider gaps are plain spaces and take no
// key.
constexpr std::string_view SCAN_KEYPAD_PICTURE =
    "\n   ** Basic Keypad Definition **\n"
    "\n      Pwr                 [ ]     [ ]\n"
    "\n      Fnc                 [ ]\n"
    "\n              [ ] [ ]     [ ]     [ ]\n"
    "\n              Vol Chn\n"
    "\n      [ ] [ ] [ ] [ ]     [ ]     [ ]\n";

}  // namespace

std::string print_control_head_options(const Personality& personality) {
    const auto flags1 = personality.option_flags1;
    const auto flags2 = personality.option_flags2;
    const auto flags3 = personality.option_flags3;
    std::string out = "\n   ** Control Head Options **\n";
    out += line("Unit Type............", flags2[unit_type_system] ? "System" : "Scan");
    // Only a System unit gets this line, so the section is one line shorter for a Scan unit.
    if (flags2[unit_type_system]) {
        out += line("Keypad Select........", enabled(flags2[keypad_select]));
    }
    // A stored tone beyond the list leaves the label with nothing after it, because name_of() then
    // returns an empty string.
    out += line("Alert Tone...........", name_of(personality.alert_tone, ALERT_TONE_TEXTS));
    out += line("Off Hook.............", flags2[off_hook_scan] ? "Scan" : "No Scan");
    out += line("Backlight Disable....", on_off(flags1[backlight_disable]));
    out += line("Backlight Save.......", yes_no(flags1[backlight_save]));
    out +=
        line("Siren Auto Volume....", enabled(personality.siren_auto_volume[auto_volume_enabled]));
    // Tells only whether a minimum is set, not how high it is.
    out += line("Minimum Volume.......", flags1[minimum_volume] ? "Set" : "Off");
    out += line("Display Timeout......", std::to_string(personality.display_timeout));
    out += line("Delete Key...........", flags2[delete_key_temp] ? "Temp" : "Store");
    out += line("Wrap Ramps...........", yes_no(flags2[wrap_ramps]));
    out += line("Display Test Mode....", enabled(flags2[display_test_mode]));
    out += line("Scan Hang Time.......", on_off(flags2[scan_hang_time]));
    out += line("CCT..................", std::to_string(personality.cct_minutes));
    out += line("Horn Ring ...........", flags3[horn_ring_positive] ? "Positive" : "Negative");
    return out + "\n\n";
}

std::string print_radio_options(const Personality& personality) {
    const auto flags1 = personality.option_flags1;
    const auto flags3 = personality.option_flags3;
    std::string out = "\n   ** Radio Options **\n";
    out += line("Radio Download........", enabled(flags1[radio_download]));
    out += line("Ignition A+ Required..", yes_no(flags3[ignition_required]));
    out += line("VRS Beep Interval.....", format("%2d", personality.vrs_beep_interval));
    out += line("VRS Forced Scan.......", yes_no(flags3[vrs_forced_scan]));
    out += line("Dual Control..........", yes_no(flags1[dual_control]));
    out += "\n    Squelch Option..........";
    // The level is shown only when the squelch is fixed, on a line of its own: level 7 prints
    // "Fixed" and below it "Squelch Level..........7". For a variable squelch the stored level is
    // left out, even if it is not zero.
    out += flags3[squelch_fixed]
               ? format("Fixed\n     Squelch Level..........%-3d", personality.squelch_level)
               : "Variable";
    out += line("Speaker Posn..........", flags3[speaker_remember] ? "Remember" : "Internal");
    return out + "\n\n";
}

// Lists only the options that are on. The lines are collected first, so that with none on the
// whole section is left out, heading included.
std::string print_custom_options(const Personality& personality) {
    std::string lines;
    for (std::size_t option = 0; option < CUSTOM_OPTIONS; ++option) {
        if (!personality.custom_options[option]) continue;
        // Numbered from 1 with two digits: index 0 prints as "Custom 01".
        lines += format("\n      Custom %02zu........Enabled", option + 1);
    }
    return lines.empty() ? "" : "\n   ** Custom Options **\n" + lines + "\n\n";
}

std::string print_fnc_buttons(const Personality& personality) {
    std::string out = "\n   ** FNC Button **\n";
    // Both labels are 12 characters wide, the shorter one padded in front, so the two names start
    // in the same column.
    out += line("  Primary:  ", fnc_function_name(personality.fnc_primary));
    out += line("Secondary:  ", fnc_function_name(personality.fnc_secondary));
    return out + "\n\n";
}

std::string print_siren_lights(const Personality& personality) {
    std::string out = "\n   ** Siren/Lights **\n";
    out += "\n      Funct  Siren       1 2 3 4 5 6 7 8 9  Cancel  Momentary";
    // 55 is the width of the heading above, from the F of "Funct" to the end of "Momentary".
    out += "\n      " + std::string(55, '_');
    for (std::size_t row = 0; row < SIREN_LIGHTS_ROWS; ++row) {
        out += siren_lights_line(SIREN_LIGHTS_ROW_NAMES[row], personality.siren_lights[row]);
    }
    return out + "\n\n";
}

std::string print_emergency_signalling(const Personality& personality) {
    // The tone lengths and the delay are printed as emergency_lengths() works them out, in
    // milliseconds, rather than from fields of the personality read here.
    const auto lengths = emergency_lengths(personality);
    // A stored value above SendOn::both is shown as both. Without the limit, name_of() would find
    // no text for it and the line would end after its label.
    const auto send_on = std::min(personality.korvex_send_on, SendOn::both);
    std::string out = "\n   ** Emergency Signalling **\n";
    out += line("Revert to Home........", yes_no(personality.option_flags1[revert_to_home]));
    // An empty value turns the line into a subheading; the indented labels below belong to it, up
    // to "Korvex:".
    out += line("Z40/Z49:", "");
    out += line("   Emergency Tone 1...", format("%-5u Hz", personality.emergency_tone1_hz));
    out += line("             Length...", format("%-5d Msecs", lengths.tone1_ms));
    out += line("   Emergency Tone 2...", format("%-5u", personality.emergency_tone2_hz));
    out += line("             Length...", format("%-5d Msecs", lengths.tone2_ms));
    out += line("   Tone Delay.........", format("%-3d", lengths.delay_ms));
    out += line("Korvex:", "");
    out += line("   Repeat Count........", format("%-3d", personality.korvex_repeat_count));
    out += line("   Delay Time..........", format("%-2d Secs", personality.korvex_delay_time));
    out +=
        line("   Attack Delay........", format("%-5u Msecs", korvex_attack_delay_ms(personality)));
    out += line("      Send On..........", name_of(send_on, SEND_ON_TEXTS));
    return out + "\n\n";
}

std::string print_deviation(const Personality& personality) {
    std::string out = "\n   ** DTMF, Korvex, Z40/Z49 Deviation **\n";
    out += line("Mic PTT Deviation Setting........", format("%-2d", personality.mic_ptt_deviation));
    out += line("VRS PTT Deviation Setting........", format("%-2d", personality.vrs_ptt_deviation));
    return out + "\n\n";
}

std::string print_keypad_definition(const Personality& personality) {
    std::string out{personality.option_flags2[unit_type_system] ? SYSTEM_KEYPAD_PICTURE
                                                                : SCAN_KEYPAD_PICTURE};
    for (const KeyFunction function : keypad_of(personality)) {
        // Replaces the first "[ ]" still left. A filled button no longer matches, so the next key
        // goes to the next one: on the Scan picture, keys one and two land beside Pwr and key
        // three beside Fnc. This holds while no name contains "[ ]" itself. There must not be more
        // keys than buttons, as find() would then give npos and replace() would throw; with fewer,
        // the last buttons stay as "[ ]". Names three characters wide keep the columns in line.
        out.replace(out.find(BUTTON), BUTTON.size(), KEY_FUNCTION_NAMES[function]);
    }
    return out + "\n\n";
}

std::string print_dtmf_options(const Personality& personality) {
    // The three times are stored as counts of DTMF_UNIT_MS, so they share this conversion to
    // milliseconds. The padding to five places keeps "Msecs" in one column.
    const auto in_ms = [](int units) {
        return format("%-5u Msecs", low_word(DTMF_UNIT_MS * units));
    };
    std::string out = "\n   ** DTMF  Options **\n";
    out += line("   Attack time..........", in_ms(personality.dtmf_attack_delay));
    out += line("   *, # Tone Length.....", in_ms(personality.dtmf_star_hash_length));
    out += line("   0-9 Tone Length......", in_ms(personality.dtmf_digit_length));
    return out + "\n\n";
}

}  // namespace printer
