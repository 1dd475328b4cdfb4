/*
 * Runs a CommPort on COM2 against a TestRadio and checks it from both sides: the device's line
 * settings, lock and modem lines, and the port registers read with in(). The last test needs no
 * radio and works on a ReceiveRing alone.
 */
#include "radiolink/comm_port.h"

#include <fcntl.h>
#include <sys/file.h>
#include <termios.h>

#include "platform/descriptor.h"
#include "support/modem_lines.h"
#include "support/screen_fixture.h"
#include "support/test_radio.h"

namespace radiolink {
namespace {

using namespace platform;
using namespace support;

// The constructor body runs after the members are built, so COM2 is tied to the radio only once
// port exists, but before a test opens it.
class Driver : public ScreenFixture {
protected:
    Driver() { sandbox.configure("COM2", radio.device()); }

    TestRadio radio;
    // A separate open of the device, because flock conflicts only between different open file
    // descriptions.
    const Descriptor observer = Descriptor::open(radio.device(), O_RDWR);
    CommPort port{SerialPort::com2};
};

TEST_F(Driver, TakesThePortAndItsOwnInterruptAndPutsAllBack) {
    const auto found = radio.line_settings();
    ASSERT_TRUE(port.open_comm_port());
    // Divisor 6 gives 115200 / 6 = 19200 baud.
    port.set_divisor_and_format(6, 0x03);
    const auto used = radio.line_settings();
    EXPECT_EQ(::cfgetospeed(&used), speed_t{B19200});
    EXPECT_EQ(in(0x2FC), 0x0F);
    EXPECT_EQ(modem_lines_of(radio.device()), (ModemLines{.dtr = true, .rts = true}));
    // A clear mask bit enables its interrupt: 0x10 means IRQ 3 is on and IRQ 4 still masked. IRQ 3
    // uses vector 0x08 + 3 = 0x0B.
    EXPECT_EQ(in(0x21) & 0x18, 0x10);
    EXPECT_NE(::flock(observer.number(), LOCK_EX | LOCK_NB), 0);

    ASSERT_TRUE(port.close_comm_port());
    EXPECT_EQ(in(0x21) & 0x18, 0x18);
    EXPECT_FALSE(get_interrupt_vector(0x0B));
    EXPECT_EQ(radio.line_settings().c_cflag, found.c_cflag);
    EXPECT_EQ(radio.line_settings().c_iflag, found.c_iflag);
}

TEST_F(Driver, PortInUseFailsToOpenAndIsNeverTouched) {
    ::flock(observer.number(), LOCK_EX);
    terminal.dismiss("Failed to initialize Comm Port.");
    terminal.expect("ERROR:  Interrupts still active")
        .dismiss("Failed to Restore initialized Comm Port.");
    EXPECT_FALSE(port.open_comm_port());
    EXPECT_FALSE(port.send_string("G2"));
    EXPECT_FALSE(port.receive_byte(Centiseconds{1}));
    EXPECT_FALSE(port.close_comm_port());
    EXPECT_EQ(radio.commands(), "");
}

TEST_F(Driver, TextEndsAtItsMaximumOrAtAByteThatIsNotAscii) {
    radio.set_memory("ABCDEFGH\x80");
    port.open_comm_port();
    port.send_string("GA");
    EXPECT_EQ(port.receive_text(6, Centiseconds{1000}), "ABCDEF");
    EXPECT_EQ(port.receive_text(6, Centiseconds{1000}), "GH");
}

TEST_F(Driver, FlushAlsoDropsWhatHasArrivedButIsNotDeliveredYet) {
    port.open_comm_port();
    port.send_string("U");
    ASSERT_EQ(radio.commands(), "U");
    port.flush_receive_ring();
    port.send_string("G2");
    EXPECT_EQ(port.receive_text(4, Centiseconds{1000}), "072A");
}

TEST(ReceiveRing, WrapsRoundAndDropsWhatFindsItFull) {
    ReceiveRing ring;
    ring.put(1);
    ring.take();
    // The put and take before this move the start by one, so 12288 bytes fill the ring across its
    // end. The 9 marks the last that fits; the 8 must not replace it.
    for (int count = 0; count < 12288; ++count) ring.put(count == 12287 ? 9 : 7);
    ring.put(8);
    for (int count = 0; count < 12287; ++count) ASSERT_EQ(ring.take(), 7);
    EXPECT_EQ(ring.take(), 9);
    EXPECT_EQ(ring.take(), std::nullopt);
}

}  // namespace
}  // namespace radiolink
