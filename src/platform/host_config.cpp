#include "platform/host_config.h"

#include <sstream>

#include "text/paths.h"
#include "text/strings.h"
#include "text/verdict.h"

namespace platform {
namespace {

using text::accept;
using text::refuse;
using text::Verdict;

std::string_view trimmed(std::string_view line) {
    constexpr std::string_view BLANKS = " \t\r";
    const auto first = line.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(BLANKS) - first + 1);
}

Verdict apply_line(HostConfig& config, std::string_view line, const std::filesystem::path& folder) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return refuse("expected KEY = value");
    const auto key = text::to_upper(trimmed(line.substr(0, equals)));
    const auto value = trimmed(line.substr(equals + 1));
    if (value.empty()) return refuse("the value is missing");

    if (key == "COM1" || key == "COM2") {
        config.serial_ports[key.ends_with('2') ? 1 : 0] = folder / value;
    } else if (key == "LPT1" || key == "LPT2") {
        config.printer_ports[key.ends_with('2') ? 1 : 0] = folder / value;
    } else if (key == "C:" || key == "Z:") {
        return refuse("drives C: and Z: cannot be set");
    } else if (key.size() == 2 && text::has_drive_letter(key)) {
        config.drives[key.front()] = folder / value;
    } else if (key == "RADIO_KIND_ID") {
        if (value.size() != 2) return refuse("RADIO_KIND_ID takes two characters");
        config.radio_kind_id = value;
    } else {
        return refuse("unknown key");
    }
    return accept();
}

}  // namespace

std::variant<HostConfig, ConfigError> parse_host_config(std::string_view contents,
                                                        const std::filesystem::path& folder) {
    HostConfig config;
    std::istringstream lines{std::string{contents}};
    int number = 0;
    for (std::string raw_line; std::getline(lines, raw_line);) {
        ++number;
        const auto line = trimmed(raw_line);
        if (line.empty() || line.starts_with('#')) continue;
        if (const auto verdict = apply_line(config, line, folder); !verdict) {
            return ConfigError{.line = number, .reason = verdict.message};
        }
    }
    return config;
}

}  // namespace platform
