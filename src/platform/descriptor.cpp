#include "platform/descriptor.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

constexpr mode_t NEW_FILE_MODE = 0666;  // before the umask

}  // namespace

Descriptor Descriptor::open(const std::filesystem::path& path, int flags) {
    return Descriptor{::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, NEW_FILE_MODE)};
}

bool Descriptor::wait_for(short events, Time deadline) const {
    pollfd watched{.fd = number_, .events = events, .revents = 0};
    while (true) {
        const auto left = std::max(deadline - now(), Time::duration::zero());
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        const int ready = ::poll(&watched, 1, static_cast<int>(milliseconds));
        if (ready >= 0 || errno != EINTR) return ready > 0;
    }
}

bool Descriptor::write_all(std::string_view bytes) const {
    while (!bytes.empty()) {
        const auto written = ::write(number_, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written == 0 || !may_retry() || !wait_for(POLLOUT, now() + STALL_LIMIT)) return false;
    }
    return true;
}

bool Descriptor::close() {
    return number_ == CLOSED || ::close(std::exchange(number_, CLOSED)) == 0;
}

std::error_code last_host_error() { return {errno, std::generic_category()}; }

bool may_retry() { return errno == EAGAIN || errno == EINTR; }

std::error_code write_refusal(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || ::access(path.c_str(), W_OK) != 0) {
        return last_host_error();
    }
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0) return {};
    return std::make_error_code(std::errc::permission_denied);
}

}  // namespace platform
