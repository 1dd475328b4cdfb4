// A machine of a test's own: a start folder and a suite folder that are gone when the test ends.
#pragma once

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace support {

namespace fs = std::filesystem;

std::string contents_of(const fs::path& file);

// Makes the folders on the way.
void put_file(const fs::path& file, std::string_view bytes);

// As one word of a shell command.
std::string quoted(const fs::path& path);

// Sorted, with the hidden ones.
std::vector<std::string> names_in(const fs::path& folder);

template <class Record>
Record record_in(const fs::path& file) {
    const auto bytes = contents_of(file);
    if (bytes.size() != sizeof(Record)) throw std::runtime_error{"wrong length: " + file.string()};
    Record record;
    std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

class Sandbox {
public:
    // Boots this process on the two folders. The machine has no ports.
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    // Adds a line to host.conf, and boots again.
    void configure(const std::string& key, const std::string& value);

    // Copies the built programs and their help into the suite folder.
    void install_suite() const;

    // Puts a shell script in a companion's place.
    void install_script(const std::string& program, const std::string& commands) const;

    const fs::path root;
    const fs::path start;  // drive C:; its host path has blanks, periods and lower case
    const fs::path suite;  // drive Z:

private:
    std::string host_conf_;
};

// For its lifetime no file can grow beyond a few bytes, in this process and those it starts, and a
// write beyond that fails instead of ending the process.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit before_{};
    struct sigaction signal_before_ {};
};

// Runs `act` in a child process, with `folder` on a disk of its own that has room for one file
// only, and gives what it returns. Nothing where the host lets no test mount a disk.
std::optional<int> on_disk_for_one_file(const fs::path& folder, const std::function<int()>& act);

// Runs `act` in a child process as a user who owns no file of the sandbox, and gives what it
// returns. Nothing where the host lets no test become another user. Only so does the host's own
// question, whether the user may write a file, answer no to a test that runs as root.
std::optional<int> as_another_user(const std::function<int()>& act);

// For its lifetime the modes of files bind what this thread opens and makes, also when it runs as
// root; a file that it owns and may not write is refused it. Asked whether it may write a file,
// the host still answers as for root: see as_another_user.
class WithoutPrivileges {
public:
    WithoutPrivileges();
    WithoutPrivileges(const WithoutPrivileges&) = delete;
    WithoutPrivileges& operator=(const WithoutPrivileges&) = delete;
    ~WithoutPrivileges();

private:
    __user_cap_header_struct header_{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before_{};
};

// For its lifetime every signal has its default action and none is held back, in this process
// and those it starts, whatever the run of the tests was started with: nohup ignores SIGHUP, and
// a shell may ignore or block others.
class WithDefaultSignals {
public:
    WithDefaultSignals();
    WithDefaultSignals(const WithDefaultSignals&) = delete;
    WithDefaultSignals& operator=(const WithDefaultSignals&) = delete;
    ~WithDefaultSignals();

private:
    std::array<struct sigaction, NSIG> actions_before_{};
    sigset_t mask_before_{};
};

// For its lifetime this process, and those that it starts, make files under this umask.
class WithUmask {
public:
    explicit WithUmask(mode_t mask) : before_{::umask(mask)} {}
    WithUmask(const WithUmask&) = delete;
    WithUmask& operator=(const WithUmask&) = delete;
    ~WithUmask() { ::umask(before_); }

private:
    mode_t before_;
};

// A named pipe that this process holds open for writing and never writes to, so that a read from
// it waits for as long as the pipe lives. A read that does wait is let go after some seconds, and
// the pipe tells.
class SilentPipe {
public:
    explicit SilentPipe(const fs::path& path);
    SilentPipe(const SilentPipe&) = delete;
    SilentPipe& operator=(const SilentPipe&) = delete;
    ~SilentPipe();

    bool was_waited_for() const { return let_go_; }

private:
    static constexpr std::chrono::seconds PATIENCE{10};

    int writer_ = -1;
    std::atomic<bool> let_go_ = false;
    std::jthread watch_;
};

}  // namespace support
