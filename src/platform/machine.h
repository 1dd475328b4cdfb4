// The PC that a program finds itself on: how it comes up, and what it has.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/host_config.h"

namespace platform {

// Argument 0 is the program's own DOS path.
using Arguments = std::vector<std::string>;

// Brings the machine up for the running program. When host.conf cannot be understood, says why on
// standard error and gives nothing.
std::optional<Arguments> start_up(int argc, char** argv);

// Brings up a machine whose drive C: is `start_folder` and whose drive Z: is `suite_folder`.
void boot(const std::filesystem::path& start_folder, const std::filesystem::path& suite_folder,
          HostConfig config);

const HostConfig& host_config();

// One line on standard error. Not for use while the screen is up.
void print_error(const std::string& line);

// Remembers that the host has refused a device, and why.
void note_refused_device(const std::filesystem::path& device, std::error_code reason);

// Names the refused devices on standard error, once the screen has ended.
void report_refused_devices();

}  // namespace platform
