// Files, read and replaced whole.
#pragma once

#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "platform/drives.h"
#include "platform/fatal_signals.h"

namespace platform {

// Where a file is, or is to be. A plain text is a DOS path.
class Path {
public:
    Path(const std::string& dos_path) : host_{host_path(dos_path)} {}
    Path(const char* dos_path) : host_{host_path(dos_path)} {}

    static Path on_host(std::filesystem::path path);

    // An argument with neither a drive letter nor a backslash is a path of the host.
    static bool is_host_argument(std::string_view argument);
    static Path from_argument(const std::string& argument);

    // Nothing when the path leads nowhere, as on a drive that does not exist.
    const std::optional<std::filesystem::path>& host() const { return host_; }

private:
    Path() = default;
    std::optional<std::filesystem::path> host_;
};

bool file_exists(const Path& path);

// False for a device or a pipe, from which even a read takes something away.
bool is_plain_file(const Path& path);

// Reads no more than `limit` bytes. Nothing when the file cannot be read, and at once for anything
// but a regular file: a pipe, a device, a socket or a folder.
std::optional<std::string> read_file(const Path& path,
                                     std::size_t limit = std::numeric_limits<std::size_t>::max());

// Reads the whole file. Nothing when it cannot be read, and then `error` holds the host's reason.
std::optional<std::string> read_file(const Path& path, std::error_code& error);

enum class ReadStatus { done, cannot_open, wrong_length, damaged };

// A file is known by its exact length; a pipe, a device or a folder has none to be known by.
ReadStatus check_file_length(const Path& path, std::size_t length);

// Changes the record only when the file has its exact length and passes the check.
template <class Record, class Check>
[[nodiscard]] ReadStatus read_record(const Path& path, Record& record, Check is_sound) {
    static_assert(std::is_trivial_v<Record>);
    const auto bytes = read_file(path, sizeof(Record) + 1);
    if (!bytes) return ReadStatus::cannot_open;
    if (bytes->size() != sizeof(Record)) return ReadStatus::wrong_length;
    Record loaded;
    std::memcpy(&loaded, bytes->data(), sizeof(Record));
    if (!is_sound(loaded)) return ReadStatus::damaged;
    record = loaded;
    return ReadStatus::done;
}

template <class Record>
[[nodiscard]] ReadStatus read_record(const Path& path, Record& record) {
    return read_record(path, record, [](const Record&) { return true; });
}

template <class Record>
std::string_view bytes_of(const Record& record) {
    static_assert(std::has_unique_object_representations_v<Record>, "a record has no padding");
    return {reinterpret_cast<const char*>(&record), sizeof(Record)};
}

enum class WriteStatus { done, cannot_open, disk_full };

// Replaces the file whole or not at all. The file keeps its host name and mode, a new one may
// always be written again by its owner, whatever the umask takes away; a symbolic link is followed,
// a read-only file is refused, and a device or a pipe is written in place. No write waits for ever:
// not for a reader of the pipe, nor for a device that stops taking bytes.
WriteStatus replace_file(const Path& path, std::string_view bytes);

[[nodiscard]] bool write_standard_output(std::string_view bytes);

// A read-only file is refused.
bool delete_file(const Path& path);

// An empty file under a name that no other file had, and that no dialog accepts; its owner may
// write it whatever the umask. It is deleted at the end of the scope, and also when the program
// ends at once.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& directory);
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() { remove(); }

    // False when it could not be made.
    explicit operator bool() const { return exists_; }

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }

    void remove();

private:
    std::string name_;
    std::string path_;
    FileToRemove removal_;
    bool exists_ = false;
};

}  // namespace platform
