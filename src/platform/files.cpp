#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "platform/descriptor.h"
#include "platform/fatal_signals.h"
#include "text/paths.h"
#include "text/strings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Follows links also to a file that does not exist yet. Nothing when they go round in a circle.
std::optional<fs::path> follow_links(fs::path path) {
    constexpr int MAX_LINKS = 40;
    for (int links = 0; links < MAX_LINKS; ++links) {
        std::error_code not_a_link;
        const auto target = fs::read_symlink(path, not_a_link);
        if (not_a_link) return path;
        path = path.parent_path() / target;
    }
    return std::nullopt;
}

class FileKind final : public std::error_category {
public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int /*kind*/) const override { return "Not a regular file"; }
};

const FileKind& file_kind() {
    static const FileKind kind;
    return kind;
}

// Only a file on a disk is read whole: a folder, a device or a socket holds no record, and a pipe
// would keep the read waiting for as long as its writer lives.
std::error_code refusal_to_read(const Descriptor& file) {
    struct stat status {};
    if (::fstat(file.number(), &status) != 0) return last_host_error();
    if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(status.st_mode)) return {1, file_kind()};
    return {};
}

// A socket, or a device with nothing behind it, cannot even be opened: only such a file gives
// this reason.
bool is_refused_for_its_kind(std::error_code reason) {
    return reason.category() == file_kind() || reason == std::errc::is_a_directory ||
           reason == std::errc::no_such_device_or_address;
}

// Nothing when the file cannot be read, and then `error` holds the host's reason.
std::optional<std::string> read_up_to(const Path& path, std::size_t limit, std::error_code& error) {
    if (!path.host()) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return std::nullopt;
    }
    // The open must not wait for the other end of a pipe.
    const auto file = Descriptor::open(*path.host(), O_RDONLY | O_NONBLOCK, error);
    if (!file) return std::nullopt;
    error = refusal_to_read(file);
    if (error) return std::nullopt;
    ::fcntl(file.number(), F_SETFL, 0);

    std::string bytes;
    std::array<char, 8192> block{};
    while (bytes.size() < limit) {
        const auto wanted = std::min(block.size(), limit - bytes.size());
        const auto read = file.read_some(std::span{block.data(), wanted});
        if (read.error == std::errc::interrupted) continue;
        if (read.error) {
            error = read.error;
            return std::nullopt;
        }
        if (read.count == 0) break;
        bytes.append(block.data(), read.count);
    }
    return bytes;
}

// A pipe that nobody reads is refused at once, and a device that stops taking bytes is given up
// on, as a printer is.
WriteStatus write_in_place(const fs::path& path, std::string_view bytes) {
    auto file = Descriptor::open(path, O_WRONLY | O_NONBLOCK);
    if (!file) return WriteStatus::cannot_open;
    return file.write_all(bytes) && file.close() ? WriteStatus::done : WriteStatus::disk_full;
}

// A file that has just been made, and that goes should the program end at once; or, when it could
// not be made, the host's reason.
struct NewFile {
    Descriptor file{};
    FileToRemove removal{};
    std::error_code error{};
};

// The suite must be able to write again, and delete, what it has made, whatever the umask takes
// away; the rest of the mode is the umask's. A disk without modes does not need them.
void let_owner_read_and_write(const Descriptor& file) {
    struct stat status {};
    if (::fstat(file.number(), &status) == 0) {
        std::ignore = ::fchmod(file.number(), (status.st_mode & ALLPERMS) | S_IRUSR | S_IWUSR);
    }
}

// Creating the file is what takes the name, so that no other program can take it too. The names
// are tried in turn while they are taken; nothing when the folder refuses, or leads nowhere.
NewFile create_under_new_name(const std::function<std::optional<fs::path>(int attempt)>& path_of) {
    for (int attempt = 0;; ++attempt) {
        const auto path = path_of(attempt);
        if (!path) return {.error = std::make_error_code(std::errc::no_such_file_or_directory)};
        const FatalSignalsHeld held;  // between making the file and entering it
        std::error_code error;
        auto file = Descriptor::open(*path, O_WRONLY | O_CREAT | O_EXCL, error);
        if (file) {
            let_owner_read_and_write(file);
            return {std::move(file), FileToRemove{*path}};
        }
        if (error != std::errc::file_exists) return {.error = error};
    }
}

// A quota that is used up counts as a full disk.
bool means_disk_full(std::error_code error) {
    return error == std::errc::no_space_on_device || error.value() == EDQUOT;
}

// The next contents of a file, beside it under a name that no listing shows.
class Draft {
public:
    explicit Draft(const fs::path& target) : target_{target}, folder_{target.parent_path()} {
        if (folder_.empty()) folder_ = ".";
        auto draft = create_under_new_name([this](int attempt) {
            path_ = folder_ / text::format(".q740-draft-%d-%d", ::getpid(), attempt);
            return std::optional{path_};
        });
        file_ = std::move(draft.file);
        removal_ = std::move(draft.removal);
        refusal_ = draft.error;
        exists_ = static_cast<bool>(file_);
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft() {
        if (exists_) ::unlink(path_.c_str());
    }

    WriteStatus replace_target(std::string_view bytes) {
        if (!file_) {
            return means_disk_full(refusal_) ? WriteStatus::disk_full : WriteStatus::cannot_open;
        }
        take_owner_and_mode_of_target();
        if (!file_.write_all(bytes) || ::fsync(file_.number()) != 0 || !file_.close()) {
            return WriteStatus::disk_full;
        }
        if (::rename(path_.c_str(), target_.c_str()) != 0) return WriteStatus::cannot_open;
        exists_ = false;
        removal_.forget();
        if (const auto folder = Descriptor::open(folder_, O_RDONLY)) ::fsync(folder.number());
        return WriteStatus::done;
    }

private:
    // As far as the host allows: not every user may give a file away, not every disk has modes.
    void take_owner_and_mode_of_target() const {
        struct stat status {};
        if (::stat(target_.c_str(), &status) != 0) return;
        if (::fchown(file_.number(), status.st_uid, status.st_gid) != 0) {
            std::ignore = ::fchown(file_.number(), ::geteuid(), status.st_gid);
        }
        ::fchmod(file_.number(), status.st_mode & ALLPERMS);
    }

    fs::path target_;
    fs::path folder_;
    fs::path path_;
    Descriptor file_;
    FileToRemove removal_;
    std::error_code refusal_;  // why the draft could not be made
    bool exists_ = false;
};

}  // namespace

Path Path::on_host(fs::path path) {
    Path result;
    result.host_ = std::move(path);
    return result;
}

bool Path::is_host_argument(std::string_view argument) { return text::is_bare_name(argument); }

Path Path::from_argument(const std::string& argument) {
    return is_host_argument(argument) ? on_host(argument) : Path{argument};
}

bool file_exists(const Path& path) {
    std::error_code ignored;
    return path.host() && fs::exists(*path.host(), ignored);
}

bool is_plain_file(const Path& path) {
    std::error_code ignored;
    return path.host() && fs::is_regular_file(*path.host(), ignored);
}

std::optional<std::string> read_file(const Path& path, std::size_t limit) {
    std::error_code ignored;
    return read_up_to(path, limit, ignored);
}

std::optional<std::string> read_file(const Path& path, std::error_code& error) {
    return read_up_to(path, std::numeric_limits<std::size_t>::max(), error);
}

ReadStatus check_file_length(const Path& path, std::size_t length) {
    std::error_code refusal;
    const auto bytes = read_up_to(path, length + 1, refusal);
    if (!bytes) {
        return is_refused_for_its_kind(refusal) ? ReadStatus::wrong_length
                                                : ReadStatus::cannot_open;
    }
    return bytes->size() == length ? ReadStatus::done : ReadStatus::wrong_length;
}

WriteStatus replace_file(const Path& path, std::string_view bytes) {
    if (!path.host()) return WriteStatus::cannot_open;
    if (file_exists(path)) {
        if (!is_writable(*path.host())) return WriteStatus::cannot_open;
        if (!is_plain_file(path)) return write_in_place(*path.host(), bytes);
    }
    const auto target = follow_links(*path.host());
    return target ? Draft{*target}.replace_target(bytes) : WriteStatus::cannot_open;
}

bool write_standard_output(std::string_view bytes) {
    Descriptor output{::dup(STDOUT_FILENO)};
    return output && output.write_all(bytes) && output.close();
}

bool delete_file(const Path& path) {
    return path.host() && is_writable(*path.host()) && ::unlink(path.host()->c_str()) == 0;
}

TemporaryFile::TemporaryFile(const std::string& directory) {
    auto created = create_under_new_name([&](int attempt) {
        name_ = text::format("~%07d", ::getpid() + attempt);
        path_ = text::join_path(directory, name_);
        return host_path(path_);
    });
    exists_ = static_cast<bool>(created.file);
    removal_ = std::move(created.removal);
}

void TemporaryFile::remove() {
    if (std::exchange(exists_, false)) delete_file(path_);
    removal_.forget();
}

}  // namespace platform
