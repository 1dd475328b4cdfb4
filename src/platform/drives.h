// Drive letters and DOS paths over the host's folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

constexpr char CURRENT_DRIVE = 'C';

// Every drive starts with its root as the current directory.
void mount_drives(const std::map<char, std::filesystem::path>& folders);

// Drive, directories and name in upper case, without "." and "..". Nothing when there is no such
// drive, or the path holds a character that no DOS name can.
std::optional<std::string> absolute_path(std::string_view dos_path);

// Where the path leads on the host, whether or not anything is there yet.
std::optional<std::filesystem::path> host_path(std::string_view dos_path);

std::string current_directory();

// Makes the directory the current one of its drive. The current drive never changes.
bool change_directory(std::string_view dos_path);

// Whatever the umask takes away, the suite can put files into a folder that it has made.
void make_directory(std::string_view dos_path);

struct DirectoryEntry {
    std::string name;
    bool is_directory;
};

// Upper case and sorted; below a drive's root, "." and ".." come first.
std::vector<DirectoryEntry> list_directory(std::string_view dos_path);

// Nothing when there is no such drive.
std::optional<std::uint64_t> free_bytes(char drive);

}  // namespace platform
