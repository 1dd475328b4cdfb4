// host.conf: what the BIOS knew about a PC.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

constexpr std::size_t PORT_COUNT = 2;  // of each kind, serial and printer

struct HostConfig {
    // A port that is not named is looked for on the machine.
    std::array<std::optional<std::filesystem::path>, PORT_COUNT> serial_ports{};
    std::array<std::optional<std::filesystem::path>, PORT_COUNT> printer_ports{};
    std::map<char, std::filesystem::path> drives{};
    std::string radio_kind_id = "Q7";
};

struct ConfigError {
    int line;
    std::string reason;
};

// Relative paths count from `folder`.
std::variant<HostConfig, ConfigError> parse_host_config(std::string_view contents,
                                                        const std::filesystem::path& folder);

}  // namespace platform
