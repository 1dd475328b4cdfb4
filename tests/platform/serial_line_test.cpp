#include "platform/serial_line.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>

#include <tuple>

#include "platform/machine.h"
#include "support/sandbox.h"

namespace platform {
namespace {

using enum Parity;

// Line control: the word length less five in bits 0 and 1, two stop bits in bit 2, parity in bit 3
// and even parity in bit 4. The divisor divides 115200 baud.
TEST(LineFormat, FollowsTheLineControlAndTheDivisor) {
    const std::tuple<std::uint8_t, int, LineFormat> cases[] = {
        {0x03, 12, {9600, 8, none, 1}},  {0x02, 24, {4800, 7, none, 1}},
        {0x0B, 12, {9600, 8, odd, 1}},   {0x1A, 6, {19200, 7, even, 1}},
        {0x07, 1, {115200, 8, none, 2}}, {0x00, 384, {300, 5, none, 1}}};
    for (const auto& [line_control, divisor, format] : cases) {
        EXPECT_TRUE(line_format(line_control, divisor) == format) << int{line_control};
    }
}

// A pseudo-terminal keeps neither the word length nor the parity that it is given, so they are
// shown here. The device was left by a modem: seven bits, odd parity, two stops, hardware flow.
TEST(RawSettings, GiveTheDeviceTheFormatWhateverItHadBefore) {
    termios found{};
    found.c_cflag = CS7 | PARENB | PARODD | CSTOPB | CRTSCTS | CREAD;
    ::cfsetspeed(&found, B1200);
    const tcflag_t format_bits = CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS | CLOCAL | CREAD;
    const std::tuple<LineFormat, speed_t, tcflag_t> cases[] = {
        {{9600, 8, none, 1}, B9600, CS8},
        {{4800, 7, even, 1}, B4800, CS7 | PARENB},
        {{19200, 5, odd, 2}, B19200, CS5 | PARENB | PARODD | CSTOPB}};
    for (const auto& [format, speed, bits] : cases) {
        const termios line = raw_settings(found, format);
        EXPECT_EQ(line.c_cflag & format_bits, bits | CLOCAL | CREAD) << format.baud;
        EXPECT_EQ(::cfgetospeed(&line), speed);
        EXPECT_EQ(::cfgetispeed(&line), speed);
    }
}

// Each is refused by another call, and named with that call's reason: a terminal that another
// program has locked, and a plain file, which can be locked but has no terminal settings.
TEST(SerialLine, RefusedDeviceIsNamedWithTheReasonOfTheCallThatRefusedIt) {
    const support::Sandbox sandbox;
    const Descriptor terminal{::posix_openpt(O_RDWR | O_NOCTTY)};
    ASSERT_EQ(::unlockpt(terminal.number()), 0);
    const std::filesystem::path locked = ::ptsname(terminal.number());
    const auto other_program = Descriptor::open(locked, O_RDWR);
    ASSERT_EQ(::flock(other_program.number(), LOCK_EX), 0);
    const auto plain = sandbox.root / "plain";
    support::put_file(plain, "");

    const std::pair<std::filesystem::path, std::string> cases[] = {
        {locked, "in use by another program"}, {plain, "Inappropriate ioctl for device"}};
    for (const auto& [device, reason] : cases) {
        EXPECT_FALSE(SerialLine{device}.is_open()) << device;
        testing::internal::CaptureStderr();
        report_refused_devices();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), device.string() + ": " + reason + "\n");
    }
}

}  // namespace
}  // namespace platform
