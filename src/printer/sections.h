// The sections of the report. A line begins with its line end, and is left open.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/personality.h"
#include "text/strings.h"

namespace printer {

std::string print_mode_table(const model::Personality& personality);
std::string print_frequency_sets(const model::Personality& personality);
std::string print_tonegate_table(const model::Personality& personality);
std::string print_radio_text(const model::Personality& personality);

std::string print_control_head_options(const model::Personality& personality);
std::string print_radio_options(const model::Personality& personality);
std::string print_custom_options(const model::Personality& personality);
std::string print_fnc_buttons(const model::Personality& personality);
std::string print_siren_lights(const model::Personality& personality);
std::string print_emergency_signalling(const model::Personality& personality);
std::string print_deviation(const model::Personality& personality);
std::string print_keypad_definition(const model::Personality& personality);
std::string print_dtmf_options(const model::Personality& personality);

// A value beyond the list has no name.
std::string name_of(auto value, std::span<const std::string_view> names) {
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? std::string{names[index]} : "";
}

// A text of the file, which may hold bytes that would steer the printer or the terminal.
std::string printable(const auto& file_text) { return text::printable(file_text.view()); }

inline const char* yes_no(bool on) { return on ? "Yes" : "No"; }
inline const char* on_off(bool on) { return on ? "On" : "Off"; }

}  // namespace printer
