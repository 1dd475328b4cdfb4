#include "platform/drives.h"

#include <dirent.h>

#include <algorithm>
#include <memory>

#include "text/paths.h"
#include "text/strings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

struct Drive {
    fs::path folder;
    Names current_directory;
};

struct Location {
    char drive;
    Names names;  // from the root down, in upper case
};

std::map<char, Drive> drives;

bool descend(Names& names, std::string name) {
    constexpr std::string_view FORBIDDEN{":*?\0", 4};
    if (name == "..") {
        if (!names.empty()) names.pop_back();
        return true;
    }
    while (name.ends_with('.')) name.pop_back();
    if (name.find_first_of(FORBIDDEN) != std::string::npos) return false;
    if (!name.empty()) names.push_back(std::move(name));
    return true;
}

std::optional<Location> locate(std::string_view path) {
    if (path.empty()) return std::nullopt;
    Location location{.drive = CURRENT_DRIVE, .names = {}};
    if (text::has_drive_letter(path)) {
        location.drive = text::to_upper(path.front());
        path.remove_prefix(2);
    }
    if (!drives.contains(location.drive)) return std::nullopt;
    if (!path.starts_with('\\') && !path.starts_with('/')) {
        location.names = drives.at(location.drive).current_directory;
    }
    while (!path.empty()) {
        const auto name = path.substr(0, path.find_first_of("\\/"));
        if (!descend(location.names, text::to_upper(name))) return std::nullopt;
        path.remove_prefix(std::min(name.size() + 1, path.size()));
    }
    return location;
}

bool is_folder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// The entries as the host spells them. No file is looked at whose kind the folder itself tells,
// which keeps a listing of thousands quick.
std::vector<DirectoryEntry> read_folder(const fs::path& folder) {
    std::vector<DirectoryEntry> entries;
    const std::unique_ptr<DIR, int (*)(DIR*)> stream{::opendir(folder.c_str()), ::closedir};
    if (!stream) return entries;
    while (const dirent* entry = ::readdir(stream.get())) {
        entries.push_back(
            {entry->d_name, entry->d_type != DT_REG && is_folder(folder / entry->d_name)});
    }
    return entries;
}

// Of the spellings in the folder, the one that sorts first, which favours upper case.
std::string host_spelling(const fs::path& folder, const std::string& upper_name) {
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(folder / upper_name, ignored))) return upper_name;
    std::optional<std::string> best;
    for (const auto& entry : read_folder(folder)) {
        if (text::to_upper(entry.name) != upper_name) continue;
        if (!best || entry.name < *best) best = entry.name;
    }
    return best.value_or(upper_name);
}

fs::path on_host(const Location& location) {
    auto path = drives.at(location.drive).folder;
    for (const auto& name : location.names) path /= host_spelling(path, name);
    return path;
}

std::string spelled_out(const Location& location) {
    std::string path{location.drive, ':', '\\'};
    for (const auto& name : location.names) path = text::join_path(path, name);
    return path;
}

}  // namespace

void mount_drives(const std::map<char, fs::path>& folders) {
    drives.clear();
    for (const auto& [letter, folder] : folders) drives[letter].folder = folder;
}

std::optional<std::string> absolute_path(std::string_view dos_path) {
    const auto location = locate(dos_path);
    return location ? std::optional{spelled_out(*location)} : std::nullopt;
}

std::optional<fs::path> host_path(std::string_view dos_path) {
    const auto location = locate(dos_path);
    return location ? std::optional{on_host(*location)} : std::nullopt;
}

std::string current_directory() {
    return spelled_out({CURRENT_DRIVE, drives.at(CURRENT_DRIVE).current_directory});
}

bool change_directory(std::string_view dos_path) {
    const auto location = locate(dos_path);
    if (!location || !is_folder(on_host(*location))) return false;
    drives.at(location->drive).current_directory = location->names;
    return true;
}

void make_directory(std::string_view dos_path) {
    const auto location = locate(dos_path);
    if (!location || location->names.empty()) return;
    const auto folder = on_host(*location);
    std::error_code ignored;
    if (fs::create_directory(folder, ignored)) {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    }
}

std::vector<DirectoryEntry> list_directory(std::string_view dos_path) {
    const auto location = locate(dos_path);
    if (!location || !is_folder(on_host(*location))) return {};
    auto entries = read_folder(on_host(*location));
    std::erase_if(entries, [](const auto& entry) { return !text::is_short_name(entry.name); });
    // Of several spellings the one that sorts first is kept, as it is the one that paths lead to.
    std::ranges::sort(entries, {}, &DirectoryEntry::name);
    for (auto& entry : entries) entry.name = text::to_upper(entry.name);
    std::ranges::stable_sort(entries, {}, &DirectoryEntry::name);
    const auto same_name = [](const auto& a, const auto& b) { return a.name == b.name; };
    entries.erase(std::unique(entries.begin(), entries.end(), same_name), entries.end());
    if (!location->names.empty()) entries.insert(entries.begin(), {{".", true}, {"..", true}});
    return entries;
}

std::optional<std::uint64_t> free_bytes(char drive) {
    if (!drives.contains(drive)) return std::nullopt;
    std::error_code error;
    const auto space = fs::space(drives.at(drive).folder, error);
    return error ? std::nullopt : std::optional{space.available};
}

}  // namespace platform
