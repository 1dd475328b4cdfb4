#include "platform/ports.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <linux/major.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>

#include <string>
#include <vector>

#include "platform/descriptor.h"
#include "platform/fatal_signals.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/outlet.h"
#include "platform/serial_line.h"
#include "text/strings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t PRINTER_READY = PRINTER_NOT_BUSY | PRINTER_SELECTED;

std::optional<fs::path> if_present(const fs::path& device) {
    return file_exists(Path::on_host(device)) ? std::optional{device} : std::nullopt;
}

// The kernel makes a ttyS for every address where a UART might be; type 0 means it found none.
bool is_real_serial_port(const std::string& name) {
    if (!if_present("/dev/" + name)) return false;
    if (!name.starts_with("ttyS")) return true;
    const auto type = read_file(Path::on_host("/sys/class/tty/" + name + "/type"));
    return type && text::leading_integer(*type) != 0;
}

std::optional<fs::path> find_serial_port(std::size_t index) {
    constexpr int NUMBERS_TRIED = 32;
    std::vector<std::string> found;
    for (const std::string family : {"ttyUSB", "ttyACM", "ttyS"}) {
        for (int number = 0; number < NUMBERS_TRIED; ++number) {
            const auto name = family + std::to_string(number);
            if (is_real_serial_port(name)) found.push_back("/dev/" + name);
        }
    }
    return index < found.size() ? std::optional<fs::path>{found[index]} : std::nullopt;
}

std::uint8_t ask_printer(const Descriptor& printer) {
    int lines = 0;
    if (::ioctl(printer.number(), LPGETSTATUS, &lines) != 0) return PRINTER_READY;
    struct stat device {};
    const bool is_parallel =
        ::fstat(printer.number(), &device) == 0 && major(device.st_rdev) == LP_MAJOR;
    return printer_status_of(lines, is_parallel ? PrinterCable::parallel : PrinterCable::usb);
}

// The host's habit of turning LF into CR LF is switched off for the time of the printout. The port
// gets its settings back however the printout ends, as the radio's line does.
bool write_to_serial_printer(const Descriptor& port, const termios& settings,
                             std::string_view bytes) {
    const DeviceToRestore rescue{port, settings};
    termios unprocessed = settings;
    unprocessed.c_oflag &= ~tcflag_t{OPOST};
    ::tcsetattr(port.number(), TCSANOW, &unprocessed);
    const bool written = deliver(port, bytes, STALL_LIMIT);
    give_line_back(port, settings, now());
    return written;
}

}  // namespace

std::optional<fs::path> device_of(SerialPort port) {
    const auto device = device_to_open(port);
    return device ? if_present(*device) : std::nullopt;
}

std::optional<fs::path> device_to_open(SerialPort port) {
    const auto index = static_cast<std::size_t>(port);
    const auto& named = host_config().serial_ports[index];
    return named ? named : find_serial_port(index);
}

std::optional<fs::path> device_of(PrinterPort port) {
    const auto index = static_cast<std::size_t>(port);
    if (const auto& named = host_config().printer_ports[index]) return if_present(*named);
    const auto usb = if_present("/dev/usb/lp" + std::to_string(index));
    return usb ? usb : if_present("/dev/lp" + std::to_string(index));
}

std::uint16_t get_com_base(SerialPort port) {
    if (!device_of(port)) return 0;
    return port == SerialPort::com1 ? COM1_BASE : COM2_BASE;
}

// The error line and the busy line are active low.
std::uint8_t printer_status_of(int lines, PrinterCable cable) {
    if ((lines & LP_POUTPA) != 0) return PRINTER_OUT_OF_PAPER | PRINTER_IO_ERROR;
    if ((lines & LP_PERRORP) == 0) return PRINTER_IO_ERROR;
    if ((lines & LP_PSELECD) == 0) return PRINTER_NOT_BUSY;
    const bool is_busy = cable == PrinterCable::parallel && (lines & LP_PBUSY) == 0;
    return is_busy ? PRINTER_SELECTED : PRINTER_READY;
}

std::uint8_t read_printer_status(PrinterPort port) {
    const auto device = device_of(port);
    if (!device) return PRINTER_NOT_PRESENT;
    auto refusal = write_refusal(*device);
    if (!refusal) {
        std::error_code ignored;
        if (!fs::is_character_file(*device, ignored)) return PRINTER_READY;
        const auto printer = Descriptor::open(*device, O_WRONLY | O_NONBLOCK, refusal);
        if (printer) return ask_printer(printer);
    }
    note_refused_device(*device, refusal);
    return PRINTER_IO_ERROR;
}

bool write_to_device(const fs::path& device, std::string_view bytes) {
    std::error_code refusal;
    auto port = Descriptor::open(device, O_WRONLY | O_APPEND | O_NONBLOCK, refusal);
    termios settings{};
    const bool is_serial = port && ::tcgetattr(port.number(), &settings) == 0;
    if (is_serial && ::flock(port.number(), LOCK_EX | LOCK_NB) != 0) refusal = last_host_error();
    if (refusal) {
        note_refused_device(device, refusal);
        return false;
    }
    const bool written = is_serial ? write_to_serial_printer(port, settings, bytes)
                                   : deliver(port, bytes, STALL_LIMIT);
    return written && port.close();
}

}  // namespace platform
