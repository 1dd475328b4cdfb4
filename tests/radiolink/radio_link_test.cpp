#include "radiolink/radio_link.h"

#include <numeric>

#include "support/samples.h"
#include "support/screen_fixture.h"
#include "support/test_radio.h"

namespace radiolink {
namespace {

using platform::Centiseconds;

using namespace support;

class Exchanges : public ScreenFixture {
protected:
    // An open link to a test radio on COM1.
    struct Connection {
        explicit Connection(Sandbox& sandbox) {
            sandbox.configure("COM1", radio.device());
            port.open_comm_port();
        }

        TestRadio radio;
        CommPort port{platform::SerialPort::com1};
        RadioLink link{port, LINK_FAMILY};
    };

    LinkResult read_from(const TestRadio& radio, int family = LINK_FAMILY) {
        sandbox.configure("COM1", radio.device());
        CommPort port{platform::SerialPort::com1};
        port.open_comm_port();
        RadioLink link{port, family};
        const auto result = link.read_radio(image);
        identity = link.identity();
        line = radio.line_settings();
        line_control = platform::in(0x3FB);
        return result;
    }

    std::array<std::uint8_t, 8192> image{};
    int identity = 0;
    termios line{};
    int line_control = 0;
};

TEST_F(Exchanges, RunOnARawLineOf9600BaudWithoutFlowControlOrCarrier) {
    ASSERT_EQ(read_from(TestRadio{}), LINK_DONE);
    EXPECT_EQ(::cfgetospeed(&line), speed_t{B9600});
    EXPECT_EQ(::cfgetispeed(&line), speed_t{B9600});
    EXPECT_EQ(line.c_cflag & (CSTOPB | CRTSCTS | CLOCAL), tcflag_t{CLOCAL});
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF | ICRNL | ISTRIP), 0U);
    EXPECT_EQ(line.c_oflag & OPOST, 0U);
    EXPECT_EQ(line.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0U);
    // A pseudo-terminal has eight bits and no parity whatever it is told, so the UART is asked.
    EXPECT_EQ(line_control, 0x03);
}

TEST_F(Exchanges, VerificationFindsAWrongBitAnywhere) {
    Connection connection{sandbox};
    auto& [radio, port, link] = connection;
    std::iota(image.begin(), image.end(), 0);
    ASSERT_EQ(link.write_radio(image), LINK_DONE);
    EXPECT_TRUE(link.verify_radio(image));
    for (const std::size_t place : {0U, 1U, 4097U, 8191U}) {
        auto changed = image;
        changed[place] ^= 0x80;
        radio.set_memory(std::string{platform::bytes_of(changed)});
        EXPECT_FALSE(link.verify_radio(image)) << place;
    }
}

// Here the last character of an answer to a probe is still waiting when the image is asked for.
TEST_F(Exchanges, WhatCameBeforeAnImageIsNotTakenForIt) {
    Connection connection{sandbox};
    auto& [radio, port, link] = connection;
    std::iota(image.begin(), image.end(), 1);
    ASSERT_EQ(link.write_radio(image), LINK_DONE);
    ASSERT_TRUE(port.send_byte('U'));
    ASSERT_EQ(port.receive_text(5, Centiseconds{100}), "Q7010");
    EXPECT_TRUE(link.verify_radio(image));
}

TEST_F(Exchanges, HandshakeGivesUpAfterTwelveProbesOrAtOnceOnAnotherKind) {
    const std::pair<Fault, const char*> cases[] = {{Fault::silent, "U U U U U U U U U U U U"},
                                                   {Fault::noise, "U U U U U U U U U U U U"},
                                                   {Fault::other_kind, "U"}};
    for (const auto& [fault, commands] : cases) {
        const TestRadio radio{{.fault = fault}};
        terminal.dismiss("Error - Check Connections. Recycle power on radio.");
        EXPECT_EQ(read_from(radio), LINK_NO_CONTACT);
        EXPECT_EQ(radio.commands(), commands);
    }
}

TEST_F(Exchanges, TheKindOfRadioIsASettingAndTheIdentityIsHexadecimal) {
    sandbox.configure("RADIO_KIND_ID", "XX");
    EXPECT_EQ(read_from(TestRadio{{.fault = Fault::other_kind, .identity = 0xF9}}), LINK_DONE);
    EXPECT_EQ(identity, 249);
}

// Each character that does not come counts as -1, so "0" less 49: 16 x -49 - 49 is 191 modulo 256.
TEST_F(Exchanges, AnIdentityThatDoesNotComeIsMadeOfFourTimeOuts) {
    EXPECT_EQ(read_from(TestRadio{{.fault = Fault::no_identity}}), LINK_DONE);
    EXPECT_EQ(identity, 191);
}

TEST_F(Exchanges, AnUnknownFamilyIsRefusedBeforeAnythingIsSent) {
    const TestRadio radio;
    for (const int family : {0, 21, 26}) EXPECT_EQ(read_from(radio, family), LINK_BAD_FAMILY);
    EXPECT_EQ(radio.commands(), "");
}

// What a radio has still to say to an earlier command is taken neither for its identity nor for
// its image: radios that answer every probe late, one probe twice, or the identity with too much.
TEST_F(Exchanges, EachAnswerIsTakenForTheCommandThatItAnswers) {
    using std::chrono::milliseconds;
    const RadioBehaviour cases[] = {{.late = milliseconds{100}},
                                    {.late = milliseconds{150}},
                                    {.late = milliseconds{150}, .jitter = milliseconds{5}},
                                    {.late = milliseconds{400}, .jitter = milliseconds{5}},
                                    {.late = milliseconds{1000}, .jitter = milliseconds{5}},
                                    {.fault = Fault::answers_twice},
                                    {.fault = Fault::long_identity},
                                    {.fault = Fault::cut_off}};
    std::string memory(8192, '\0');
    std::iota(memory.begin(), memory.end(), '\0');
    for (const auto& behaviour : cases) {
        SCOPED_TRACE(testing::Message() << "late " << behaviour.late.count() << " ms, jitter "
                                        << behaviour.jitter.count() << " ms, fault "
                                        << static_cast<int>(behaviour.fault));
        TestRadio radio{behaviour};
        radio.set_memory(memory);
        EXPECT_EQ(read_from(radio), LINK_DONE);
        EXPECT_EQ(identity, 42);
        EXPECT_TRUE(same_bytes(platform::bytes_of(image), memory));
    }
}

// The radio does not acknowledge an image, so one that it cannot have taken whole fails the write
// there and then: a radio that stops taking bytes, and one that is gone as soon as it has the last.
TEST_F(Exchanges, AWriteThatCannotHaveArrivedFailsItself) {
    for (const auto fault : {Fault::stalls, Fault::unplugged_after_image}) {
        const TestRadio radio{{.fault = fault}};
        sandbox.configure("COM1", radio.device());
        CommPort port{platform::SerialPort::com1};
        port.open_comm_port();
        terminal.dismiss("Error - Check Connections. Recycle power on radio.");
        EXPECT_EQ(RadioLink(port, LINK_FAMILY).write_radio(image), LINK_NO_CONTACT)
            << static_cast<int>(fault);
    }
}

}  // namespace
}  // namespace radiolink
