#include "platform/machine.h"

#include <cstdio>
#include <map>

#include "platform/drives.h"
#include "platform/fatal_signals.h"
#include "platform/files.h"
#include "text/strings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

HostConfig current_config;
std::map<fs::path, std::string> refused_devices;

std::optional<HostConfig> read_host_config(const fs::path& suite_folder) {
    const auto file = suite_folder / "host.conf";
    std::error_code reason;
    const auto contents = read_file(Path::on_host(file), reason);
    if (!contents) {
        if (reason == std::errc::no_such_file_or_directory) return HostConfig{};
        // Going on without it could program whatever hangs on another port.
        print_error(file.string() + ": " + reason.message());
        return std::nullopt;
    }
    const auto parsed = parse_host_config(*contents, suite_folder);
    if (const auto* error = std::get_if<ConfigError>(&parsed)) {
        print_error(text::format("%s:%d: %s", file.c_str(), error->line, error->reason.c_str()));
        return std::nullopt;
    }
    return std::get<HostConfig>(parsed);
}

}  // namespace

std::optional<Arguments> start_up(int argc, char** argv) {
    catch_fatal_signals();

    std::error_code ignored;
    const auto program = fs::read_symlink("/proc/self/exe", ignored);
    auto config = read_host_config(program.parent_path());
    if (!config) return std::nullopt;
    boot(".", program.parent_path(), std::move(*config));

    Arguments arguments{"Z:\\" + text::to_upper(program.filename().string()) + ".EXE"};
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return arguments;
}

void boot(const fs::path& start_folder, const fs::path& suite_folder, HostConfig config) {
    auto folders = config.drives;
    folders[CURRENT_DRIVE] = start_folder;
    folders['Z'] = suite_folder;
    mount_drives(folders);
    current_config = std::move(config);
}

const HostConfig& host_config() { return current_config; }

void print_error(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

void note_refused_device(const fs::path& device, std::error_code reason) {
    const bool in_use =
        reason == std::errc::operation_would_block || reason == std::errc::device_or_resource_busy;
    refused_devices[device] = in_use ? "in use by another program" : reason.message();
}

void report_refused_devices() {
    for (const auto& [device, reason] : refused_devices) {
        print_error(device.string() + ": " + reason);
    }
    refused_devices.clear();
}

}  // namespace platform
