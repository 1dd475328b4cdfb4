// The modem lines of the host's serial devices, as the programs last set them.
//
// A pseudo-terminal has no such lines, so what is asked of them is recorded on its way to the host.
// A test program that uses this is linked with -Wl,--wrap=ioctl.
#pragma once

#include <filesystem>

namespace support {

struct ModemLines {
    bool dtr = false;
    bool rts = false;

    bool operator==(const ModemLines&) const = default;
};

// Both off for a device whose lines were never set.
ModemLines modem_lines_of(const std::filesystem::path& device);

}  // namespace support
