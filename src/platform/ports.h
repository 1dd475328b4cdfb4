// Which serial and printer ports the machine has, and printing on them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

enum class SerialPort : std::uint8_t { com1, com2 };
enum class PrinterPort : std::uint8_t { lpt1, lpt2 };

// The host's device behind a port; nothing when there is no such port.
std::optional<std::filesystem::path> device_of(SerialPort port);
std::optional<std::filesystem::path> device_of(PrinterPort port);

// The device that a program is to open for talking on the port: the one that host.conf names also
// when it does not exist, so that the host can say why it cannot be opened.
std::optional<std::filesystem::path> device_to_open(SerialPort port);

constexpr std::uint16_t COM1_BASE = 0x3F8;
constexpr std::uint16_t COM2_BASE = 0x2F8;

// The port's word in the BIOS table: its standard base address, or 0 when there is no such port.
std::uint16_t get_com_base(SerialPort port);

// The bits of the BIOS printer status.
constexpr std::uint8_t PRINTER_NOT_BUSY = 0x80;
constexpr std::uint8_t PRINTER_OUT_OF_PAPER = 0x20;
constexpr std::uint8_t PRINTER_SELECTED = 0x10;
constexpr std::uint8_t PRINTER_IO_ERROR = 0x08;
constexpr std::uint8_t PRINTER_TIMED_OUT = 0x01;

// The whole status of a port that does not exist.
constexpr std::uint8_t PRINTER_NOT_PRESENT = 0x02;

std::uint8_t read_printer_status(PrinterPort port);

// From the status lines as the host reports them. A USB printer has no busy line.
enum class PrinterCable { parallel, usb };
std::uint8_t printer_status_of(int lines, PrinterCable cable);

// Sends the bytes as they are, a serial port at whatever speed it has; a file is appended to.
// True once they have left the host; false when the device fails, or stalls for 30 seconds.
[[nodiscard]] bool write_to_device(const std::filesystem::path& device, std::string_view bytes);

}  // namespace platform
