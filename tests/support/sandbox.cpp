/*
 * Gives a test folders of its own and changes what the host grants it: disk room, signals, user
 * and privileges. Sandbox keeps the text of host.conf and boots the platform anew with each
 * configure, first of all in its constructor. FullDisk, WithDefaultSignals and WithoutPrivileges
 * save the state of the process, change it and put it back when they go. on_disk_for_one_file and
 * as_another_user cannot undo their change, so they make it in a forked child, whose end
 * result_of_child turns into a value, nothing or an exception.
 */
#include "support/sandbox.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>

#include "platform/machine.h"

namespace support {
namespace {

// The blank shows up a script that does not quote its paths.
fs::path make_temporary_folder() {
    std::string pattern = fs::temp_directory_path() / "q740 XXXXXX";
    // mkdtemp writes the name it has chosen over the X's, so the pattern is the real path
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error{"no temporary folder"};
    return pattern;
}

// An exit status keeps 8 bits, so an `act` has the values 0 to 255 for its answers, without this
// one.
constexpr int CANNOT_DO_IT = 125;

// Waits for a child that gives CANNOT_DO_IT when the host does not let it do what it was made for.
std::optional<int> result_of_child(pid_t child) {
    int status = 0;
    // A failed fork arrives here as -1, and a child killed by a signal has no exit status to give.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        throw std::runtime_error{"the child did not end by itself"};
    }
    if (WEXITSTATUS(status) == CANNOT_DO_IT) return std::nullopt;
    return WEXITSTATUS(status);
}

// Root may have a mount namespace of its own; anyone else first needs a user namespace, in which
// the same user is root.
bool enter_mount_namespace() {
    if (::unshare(CLONE_NEWNS) == 0) return true;
    // Read before the unshare: in a new user namespace that has no map yet, both would read as the
    // overflow id.
    const auto user = std::to_string(::geteuid());
    const auto group = std::to_string(::getegid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // Without privileges the kernel takes a gid_map only once setgroups is denied. For user 1000
    // the map is "1000 1000 1": the id inside, the id outside and a range of one.
    put_file("/proc/self/setgroups", "deny");
    put_file("/proc/self/uid_map", user + " " + user + " 1");
    put_file("/proc/self/gid_map", group + " " + group + " 1");
    return true;
}

}  // namespace

std::string contents_of(const fs::path& file) {
    std::ifstream input{file, std::ios::binary};
    if (!input) throw std::runtime_error{"no such file: " + file.string()};
    std::ostringstream bytes;
    // An empty file sets the failbit of `bytes` and nothing more, so the result is an empty
    // string.
    bytes << input.rdbuf();
    return bytes.str();
}

void put_file(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream{file, std::ios::binary} << bytes;
}

std::string quoted(const fs::path& path) {
    std::string word = "'";
    // A single-quoted word has no escapes, so a quote ends the word, adds an escaped quote and
    // opens it again: it's becomes 'it'\''s'.
    for (const char c : path.string()) word += c == '\'' ? R"('\'')" : std::string{c};
    return word + "'";
}

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{folder})
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

Sandbox::Sandbox()
    : root{make_temporary_folder()}, start{root / "my fleet v1.2"}, suite{root / "suite"} {
    // The suite folder needs no such line: put_file makes it when configure first writes
    // host.conf.
    fs::create_directories(start);
    // Every port is named, so that no test ever touches real hardware.
    for (const char* port : {"COM1", "COM2", "LPT1", "LPT2"})
        configure(port, root / "no such port");
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

// std::get throws when the text does not parse to a HostConfig; the new line is then already in
// host_conf_ and in the file.
void Sandbox::configure(const std::string& key, const std::string& value) {
    host_conf_ += key + " = " + value + "\n";
    put_file(suite / "host.conf", host_conf_);
    platform::boot(start, suite,
                   std::get<platform::HostConfig>(platform::parse_host_config(host_conf_, suite)));
}

void Sandbox::install_suite() const {
    for (const char* name : {"Q740", "Q7WRITE", "Q7READ", "Q7PRINT", "HELP"}) {
        // Throws when the file is already there, so this comes before an install_script that
        // replaces one of the programs.
        fs::copy(fs::path{SUITE_FOLDER} / name, suite / name);
    }
}

void Sandbox::install_script(const std::string& program, const std::string& commands) const {
    put_file(suite / program, "#!/bin/sh\n" + commands + "\n");
    fs::permissions(suite / program, fs::perms::owner_all);
}

FullDisk::FullDisk() {
    struct sigaction ignore {};
    // With the signal ignored, the write fails with EFBIG. Both this and the limit pass through
    // exec to the programs started.
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &signal_before_);
    ::getrlimit(RLIMIT_FSIZE, &before_);
    // The hard limit stays as it was, since a process without privileges could not raise it again.
    const rlimit tiny{.rlim_cur = 16, .rlim_max = before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &tiny);
}

// The limit is lifted first: with the signal back before it, a write in between could end the
// process.
FullDisk::~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    ::sigaction(SIGXFSZ, &signal_before_, nullptr);
}

WithDefaultSignals::WithDefaultSignals() {
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    // Signal numbers start at 1, so element 0 is unused. SIGKILL and SIGSTOP refuse the change,
    // here and in the destructor, and that does no harm.
    for (int number = 1; number < NSIG; ++number) {
        ::sigaction(number, &default_action, &actions_before_[static_cast<std::size_t>(number)]);
    }
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, &mask_before_);
}

WithDefaultSignals::~WithDefaultSignals() {
    ::sigprocmask(SIG_SETMASK, &mask_before_, nullptr);
    for (int number = 1; number < NSIG; ++number) {
        ::sigaction(number, &actions_before_[static_cast<std::size_t>(number)], nullptr);
    }
}

std::optional<int> on_disk_for_one_file(const fs::path& folder, const std::function<int()>& act) {
    fs::create_directories(folder);
    // Of the two inodes of the disk its root folder takes one, which leaves one for a file. The
    // mount vanishes with the child's namespace.
    const pid_t child = ::fork();
    if (child == 0) {
        // Private first, so that the disk is never seen outside the child.
        const bool mounted =
            enter_mount_namespace() &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k,nr_inodes=2") == 0;
        // _Exit runs no destructors or exit handlers, so the child neither removes the parent's
        // sandbox nor flushes its buffers a second time.
        std::_Exit(mounted ? act() : CANNOT_DO_IT);
    }
    return result_of_child(child);
}

std::optional<int> as_another_user(const std::function<int()>& act) {
    constexpr uid_t NOBODY = 65534;
    const pid_t child = ::fork();
    if (child == 0) {
        // The user changes last, because the groups can no longer be changed once root is given
        // up.
        const bool changed =
            ::setgroups(0, nullptr) == 0 && ::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0;
        std::_Exit(changed ? act() : CANNOT_DO_IT);
    }
    return result_of_child(child);
}

WithoutPrivileges::WithoutPrivileges() {
    ::syscall(SYS_capget, &header_, before_.data());
    auto none = before_;
    // The permitted set is kept, and from it the destructor can raise the effective one again.
    for (auto& capabilities : none) capabilities.effective = 0;
    if (::syscall(SYS_capset, &header_, none.data()) != 0) {
        throw std::runtime_error{"privileges cannot be given up"};
    }
}

WithoutPrivileges::~WithoutPrivileges() { ::syscall(SYS_capset, &header_, before_.data()); }

// Not handed on to the programs that a test starts, or they would keep the pipe open themselves.
SilentPipe::SilentPipe(const fs::path& path) {
    // O_RDWR opens a pipe at once on Linux, where O_WRONLY would wait for a reader.
    if (::mkfifo(path.c_str(), 0600) != 0 ||
        (writer_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC)) < 0) {
        throw std::system_error{errno, std::generic_category(), path.string()};
    }
    watch_ = std::jthread{[this](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock{mutex};
        // Nobody notifies and the predicate stays false, so a stop request or the end of PATIENCE
        // ends the wait.
        std::condition_variable_any{}.wait_for(lock, stop, PATIENCE, [] { return false; });
        if (stop.stop_requested()) return;
        // Set before the close, so that a reader woken by the end of the file already finds it
        // true.
        let_go_ = true;
        ::close(writer_);
    }};
}

SilentPipe::~SilentPipe() {
    watch_.request_stop();
    // Joined before let_go_ is read, so that the thread and the destructor cannot both close the
    // descriptor.
    watch_.join();
    if (!let_go_) ::close(writer_);
}

}  // namespace support
