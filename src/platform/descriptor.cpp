/*
 * Wraps the host's calls on an open file so that failures come back as values, not exceptions. A
 * single read or write makes one attempt and reports what it moved or why it could not. write_all
 * builds on these, and between attempts sleeps in wait_for, the one place that waits and that runs
 * the action set by set_on_wait.
 */
#include "platform/descriptor.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

namespace platform {
namespace {

constexpr mode_t NEW_FILE_MODE = 0666;  // before the umask

std::atomic<void (*)()> on_wait = nullptr;

}  // namespace

void set_on_wait(void (*action)()) { on_wait = action; }

Descriptor Descriptor::open(const std::filesystem::path& path, int flags, std::error_code& error) {
    Descriptor file{::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, NEW_FILE_MODE)};
    error = file ? std::error_code{} : last_host_error();
    return file;
}

Descriptor Descriptor::open(const std::filesystem::path& path, int flags) {
    std::error_code ignored;
    return open(path, flags, ignored);
}

bool Descriptor::wait_for(short events, Time deadline) const {
    pollfd watched{.fd = number_, .events = events, .revents = 0};
    while (true) {
        if (const auto action = on_wait.load()) action();
        // A deadline already past gives zero, so poll looks once without sleeping; a negative
        // time-out would make it wait for ever.
        const auto left = std::max(deadline - now(), Time::duration::zero());
        // Rounded up, since 0.4 ms cut to 0 would end the wait before its deadline.
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        const int ready = ::poll(&watched, 1, static_cast<int>(milliseconds));
        // Poll reports an error or a hang-up even when no events were asked for, which is what
        // sleep_until relies on when it passes 0.
        if (ready >= 0 || last_host_error() != std::errc::interrupted) return ready > 0;
    }
}

Moved Descriptor::read_some(std::span<char> buffer) const {
    const auto count = ::read(number_, buffer.data(), buffer.size());
    if (count < 0) return {.error = last_host_error()};
    return {.count = static_cast<std::size_t>(count)};
}

Moved Descriptor::write_some(std::string_view bytes) const {
    const auto count = ::write(number_, bytes.data(), bytes.size());
    if (count < 0) return {.error = last_host_error()};
    return {.count = static_cast<std::size_t>(count)};
}

bool Descriptor::write_all(std::string_view bytes) const {
    while (!bytes.empty()) {
        const auto written = write_some(bytes);
        bytes.remove_prefix(written.count);
        if (written.count > 0) continue;
        // The limit starts anew with each attempt, so a slow device may take far longer in all, as
        // long as it keeps taking bytes.
        if (!may_retry(written.error) || !wait_for(POLLOUT, now() + STALL_LIMIT)) return false;
    }
    return true;
}

bool Descriptor::close() {
    // The number is cleared before the call, so that the destructor does not close it a second
    // time, even after a failure.
    return number_ == CLOSED || ::close(std::exchange(number_, CLOSED)) == 0;
}

std::error_code last_host_error() { return {errno, std::generic_category()}; }

bool may_retry(std::error_code error) {
    return error == std::errc::resource_unavailable_try_again ||
           error == std::errc::operation_would_block || error == std::errc::interrupted;
}

std::error_code write_refusal(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || ::access(path.c_str(), W_OK) != 0) {
        return last_host_error();
    }
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0) return {};
    return std::make_error_code(std::errc::permission_denied);
}

}  // namespace platform
