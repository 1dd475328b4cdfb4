// The serial port driver: reception by interrupt into a ring, transmission polled.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/serial_hardware.h"
#include "radiolink/receive_ring.h"

namespace radiolink {

// A port that is not open is never touched: nothing can be sent on it, and nothing arrives.
class CommPort {
public:
    explicit CommPort(platform::SerialPort port) : port_{port} {}
    CommPort(const CommPort&) = delete;
    CommPort& operator=(const CommPort&) = delete;
    ~CommPort() { remove_port_driver(); }

    // Each gives false after a message.
    bool open_comm_port();
    bool close_comm_port();

    void set_divisor_and_format(std::uint16_t divisor, std::uint8_t line_control) const;

    // False when the transmitter does not become free in time.
    bool send_byte(std::uint8_t byte) const;
    bool send_string(std::string_view characters) const;

    // False when some of what has been sent is known not to have left.
    bool finish_sending() const;

    // A time-out counts from when all that was sent can have left the wire.
    std::optional<std::uint8_t> receive_byte(platform::Centiseconds timeout);

    // Ends early at a time-out, and at a byte that is not ASCII.
    std::string receive_text(std::size_t maximum, platform::Centiseconds timeout_per_byte);

    void flush_receive_ring();

    // What still ends the conversation should the program end before it does so itself; empty for
    // nothing.
    void set_last_words(std::string_view characters) const;

private:
    bool is_open() const { return base_ != 0; }
    std::uint8_t read(platform::UartRegister uart_register) const;
    void write(platform::UartRegister uart_register, std::uint8_t value) const;

    bool install_port_driver();
    bool remove_port_driver();
    void enable_port_irq() const;
    void reset_uart_interrupts() const;
    void handle_receive_interrupt();
    bool wait_transmitter_empty() const;

    platform::SerialPort port_;
    std::uint16_t base_ = 0;
    platform::InterruptHandler saved_vector_;
    ReceiveRing ring_;
};

}  // namespace radiolink
