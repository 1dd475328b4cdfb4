#include "platform/programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>

#include "platform/drives.h"
#include "platform/fatal_signals.h"
#include "text/strings.h"

namespace platform {
namespace {

constexpr std::string_view PROGRAM_EXTENSION = ".EXE";

class IgnoredSignal {
public:
    explicit IgnoredSignal(int number) : number_{number} {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(number_, &ignore, &before_);
    }
    IgnoredSignal(const IgnoredSignal&) = delete;
    IgnoredSignal& operator=(const IgnoredSignal&) = delete;
    ~IgnoredSignal() { ::sigaction(number_, &before_, nullptr); }

private:
    int number_;
    struct sigaction before_ {};
};

// The companion gets the usual meaning of Ctrl-C and Ctrl-\, which the editor ignores meanwhile,
// and of the request to end, which it must hear even when the editor was started deaf to it;
// and none of the signals that the editor holds back while it starts it.
class SpawnAttributes {
public:
    explicit SpawnAttributes(const sigset_t& usual_mask) {
        ::posix_spawnattr_init(&attributes_);
        sigset_t defaults{};
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGQUIT);
        sigaddset(&defaults, REQUEST_TO_END);
        ::posix_spawnattr_setsigdefault(&attributes_, &defaults);
        ::posix_spawnattr_setsigmask(&attributes_, &usual_mask);
        ::posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    ~SpawnAttributes() { ::posix_spawnattr_destroy(&attributes_); }

    const posix_spawnattr_t* get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_{};
};

// One whose end cannot be learnt may not have finished either.
ProgramResult wait_for_end(pid_t child) {
    const ProgramResult cut_short{
        .start_error = std::nullopt, .exit_code = 0, .was_cut_short = true};
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return cut_short;
    }
    if (!WIFEXITED(status)) return cut_short;
    return {.start_error = std::nullopt, .exit_code = WEXITSTATUS(status)};
}

}  // namespace

ProgramResult run_program(std::string dos_path, std::vector<std::string> arguments) {
    if (text::to_upper(dos_path).ends_with(PROGRAM_EXTENSION)) {
        dos_path.resize(dos_path.size() - PROGRAM_EXTENSION.size());
    }
    const auto file = host_path(dos_path);
    if (!file) return {.start_error = std::errc::no_such_file_or_directory, .exit_code = 0};

    std::string program = file->string();
    std::vector<char*> argv{program.data()};
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::signal(SIGCHLD, SIG_DFL);  // if our starter left it ignored, there is no exit code to get
    // The terminal is not raw while the companion runs, and a Ctrl-C must not take the unsaved
    // work with it; nor one that comes while the companion is being started.
    const IgnoredSignal interrupt{SIGINT};
    const IgnoredSignal quit{SIGQUIT};
    pid_t child = 0;
    std::optional<CompanionToEnd> companion;
    {
        const FatalSignalsHeld held;  // so that the companion is never without its entry
        const SpawnAttributes attributes{held.usual_mask()};
        const int error =
            ::posix_spawn(&child, argv.front(), nullptr, attributes.get(), argv.data(), environ);
        if (error != 0) return {.start_error = std::errc{error}, .exit_code = 0};
        companion.emplace(child);
    }
    return wait_for_end(child);
}

}  // namespace platform
