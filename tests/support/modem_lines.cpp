#include "support/modem_lines.h"

#include <sys/ioctl.h>
#include <sys/stat.h>

#include <cstdarg>
#include <map>

namespace support {
namespace {

// By the device, which the test knows by its path and the program by its descriptor.
std::map<dev_t, ModemLines>& lines_by_device() {
    static std::map<dev_t, ModemLines> lines;
    return lines;
}

void record(int descriptor, unsigned long request, const int& lines) {
    struct stat device {};
    if (::fstat(descriptor, &device) != 0) return;
    ModemLines& recorded = lines_by_device()[device.st_rdev];
    const bool on = request == TIOCMBIS;
    if ((lines & TIOCM_DTR) != 0) recorded.dtr = on;
    if ((lines & TIOCM_RTS) != 0) recorded.rts = on;
}

}  // namespace

ModemLines modem_lines_of(const std::filesystem::path& device) {
    struct stat found {};
    if (::stat(device.c_str(), &found) != 0) return {};
    const auto recorded = lines_by_device().find(found.st_rdev);
    return recorded != lines_by_device().end() ? recorded->second : ModemLines{};
}

}  // namespace support

// The linker names these two.
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" int __real_ioctl(int descriptor, unsigned long request, ...);

extern "C" int __wrap_ioctl(int descriptor, unsigned long request, ...) {
    std::va_list arguments;
    va_start(arguments, request);
    auto* argument = va_arg(arguments, int*);  // each request that the programs make takes one
    va_end(arguments);
    if ((request == TIOCMBIS || request == TIOCMBIC) && argument != nullptr) {
        support::record(descriptor, request, *argument);
    }
    return __real_ioctl(descriptor, request, argument);
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
