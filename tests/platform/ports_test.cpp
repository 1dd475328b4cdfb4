/*
 * Checks what the COM and LPT ports report and print when a device, a plain file or nothing stands
 * behind them. The sandbox configures a path for a port, and the calls under test find and open
 * it. Devices that could not be used are gathered until report_refused_devices names them on
 * stderr, so that record is shared between tests. The serial tests put a pseudo-terminal in place
 * of a printer.
 */
#include "platform/ports.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <tuple>

#include "platform/descriptor.h"
#include "platform/fatal_signals.h"
#include "platform/machine.h"
#include "support/sandbox.h"

namespace platform {
namespace {

using namespace support;

constexpr std::uint8_t READY = 0x90;

std::string refusals() {
    testing::internal::CaptureStderr();
    report_refused_devices();
    return testing::internal::GetCapturedStderr();
}

struct Ports : testing::Test {
    // Drains what earlier tests in this process left to be reported, so that a test compares only
    // its own refusals.
    Ports() { refusals(); }

    Sandbox sandbox;
    const fs::path file = sandbox.root / "printouts.txt";
};

TEST_F(Ports, OnlyAPortWhoseDeviceExistsIsThere) {
    EXPECT_EQ(get_com_base(SerialPort::com1), 0);
    EXPECT_EQ(read_printer_status(PrinterPort::lpt1), PRINTER_NOT_PRESENT);

    // The second ports are configured while the first are still missing: COM2 keeps its own base
    // and does not move up into COM1's place, which still reads 0.
    sandbox.configure("COM2", "/dev/null");
    sandbox.configure("LPT2", "/dev/null");
    EXPECT_EQ(get_com_base(SerialPort::com1), 0);
    EXPECT_EQ(get_com_base(SerialPort::com2), 0x2F8);
    EXPECT_EQ(read_printer_status(PrinterPort::lpt1), PRINTER_NOT_PRESENT);
    EXPECT_EQ(read_printer_status(PrinterPort::lpt2), READY);

    sandbox.configure("COM1", "/dev/null");
    EXPECT_EQ(get_com_base(SerialPort::com1), 0x3F8);
    EXPECT_EQ(refusals(), "");
}

TEST_F(Ports, FileAsAPrinterIsAppendedTo) {
    put_file(file, "first\r\n");
    sandbox.configure("LPT1", file);

    EXPECT_EQ(read_printer_status(PrinterPort::lpt1), READY);
    EXPECT_TRUE(write_to_device(device_of(PrinterPort::lpt1).value(), "second\r\n"));
    EXPECT_EQ(contents_of(file), "first\r\nsecond\r\n");
}

// /dev/full opens normally and fails on writing with no space left, so the false result has to
// come from the write.
TEST_F(Ports, FailedPrintoutIsNoticed) { EXPECT_FALSE(write_to_device("/dev/full", "report")); }

TEST_F(Ports, RefusedPrinterShowsAnErrorAndIsNamedOnce) {
    put_file(file, "");
    fs::permissions(file, fs::perms::owner_read);
    sandbox.configure("LPT1", file);

    EXPECT_EQ(read_printer_status(PrinterPort::lpt1), PRINTER_IO_ERROR);
    EXPECT_EQ(read_printer_status(PrinterPort::lpt1), PRINTER_IO_ERROR);
    EXPECT_EQ(refusals(), file.string() + ": Permission denied\n");
}

TEST(PrinterLines, BecomeTheBiosStatus) {
    using enum PrinterCable;
    // On usb 0x18 is ready although bit 0x80 is clear; on parallel a clear 0x80 means busy.
    // Without its 0x08, the usb value 0x18 becomes an error.
    const std::tuple<int, PrinterCable, int> cases[] = {
        {0xD8, parallel, READY}, {0x58, parallel, 0x10},  // selected, but busy
        {0x18, usb, READY},      {0x30, usb, 0x28},      {0x10, usb, 0x08}, {0x08, usb, 0x80}};
    for (const auto& [lines, cable, status] : cases) {
        EXPECT_EQ(printer_status_of(lines, cable), status) << lines;
    }
}

struct SerialPrinter : Ports {
    void SetUp() override {
        ASSERT_EQ(::unlockpt(printer.number()), 0);
        device = ::ptsname(printer.number());
        port = Descriptor::open(device, O_RDWR);
        ASSERT_TRUE(port);
    }

    std::string printed_up_to_form_feed() const {
        std::string bytes;
        // The sixty seconds start again for each byte; a timeout or a failed read returns what has
        // come so far.
        for (char c = 0; c != '\f' && printer.wait_for(POLLIN, now() + std::chrono::seconds{60}) &&
                         ::read(printer.number(), &c, 1) == 1;) {
            bytes += c;
        }
        return bytes;
    }

    const Descriptor printer{::posix_openpt(O_RDWR | O_NOCTTY)};
    fs::path device;
    Descriptor port;
};

TEST_F(SerialPrinter, GetsTheBytesAsTheyAreAndKeepsItsSettings) {
    // Output processing could turn \n into \r\n, which would arrive as \r\r\n. It must be off for
    // the write and, as the OPOST check shows, on again afterwards.
    ASSERT_TRUE(write_to_device(device, "one\r\ntwo\r\n\f"));
    EXPECT_EQ(printed_up_to_form_feed(), "one\r\ntwo\r\n\f");

    termios settings{};
    ::tcgetattr(port.number(), &settings);
    EXPECT_NE(settings.c_oflag & OPOST, 0U);
}

// The printer takes nothing, and a signal comes while the printout waits for it.
TEST_F(SerialPrinter, GetsItsSettingsBackWhenASignalEndsAStalledPrintout) {
    // The statement runs in a child process, but port refers to the same terminal, so the parent
    // sees the settings the child left. Nobody reads the 1048576 bytes, so the write stalls until
    // the alarm.
    EXPECT_EXIT(
        {
            const WithDefaultSignals defaults;
            catch_fatal_signals();
            ::alarm(1);
            std::ignore = write_to_device(device, std::string(1 << 20, 'x'));
        },
        testing::KilledBySignal(SIGALRM), "");
    termios settings{};
    ::tcgetattr(port.number(), &settings);
    EXPECT_NE(settings.c_oflag & OPOST, 0U);
}

TEST_F(SerialPrinter, IsLeftAloneWhileAnotherProgramHasThePort) {
    // A flock lock belongs to the open file description, so the one held through port conflicts
    // with another open even in this process.
    ASSERT_EQ(::flock(port.number(), LOCK_EX), 0);
    EXPECT_FALSE(write_to_device(device, "report"));
    EXPECT_EQ(refusals(), device.string() + ": in use by another program\n");
}

}  // namespace
}  // namespace platform
