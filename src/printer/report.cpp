/*
 * Builds the whole report as one string: a header, then each section in a fixed order, with line
 * ends converted once at the very end.
 */
#include "printer/report.h"

#include "model/counts.h"
#include "model/defaults.h"
#include "printer/sections.h"
#include "text/strings.h"

namespace printer {
namespace {

std::string print_report_header(const model::Personality& personality, const std::string& path) {
    return "\n   Personality: " + text::printable(path) +
           text::format("\n\n   Software: %2u        Date: %s\n\n", personality.software_version,
                        printable(personality.last_programmed).c_str());
}

std::string with_dos_line_ends(std::string_view lines) {
    std::string result;
    for (const char c : lines) {
        // Each line feed gains a carriage return, so sections must write a bare "\n"; one that
        // already wrote "\r\n" would end up with two carriage returns.
        if (c == '\n') result += '\r';
        result += c;
    }
    return result;
}

}  // namespace

std::string print_report(model::Personality personality, const std::string& path) {
    // Works on its own copy, so the caller's personality stays unchanged. Defaults go in first, so
    // that the counts and all sections see the completed values.
    model::fill_in_defaults(personality);
    model::work_out_counts(personality);
    auto report = print_report_header(personality, path);
    for (const auto print_section :
         {print_mode_table, print_frequency_sets, print_tonegate_table, print_radio_text,
          print_control_head_options, print_radio_options, print_custom_options, print_fnc_buttons,
          print_siren_lights, print_emergency_signalling, print_deviation, print_keypad_definition,
          print_dtmf_options}) {
        report += print_section(personality);
    }
    return with_dos_line_ends(report);
}

}  // namespace printer
