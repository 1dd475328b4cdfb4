// As much of a PC's serial hardware as the driver uses: two 8250 UARTs, the 8259 interrupt
// controller and the interrupt vectors, over the host's serial devices.
//
// There is one thread. Interrupts are delivered while the program waits in wait_for_interrupt().
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/clock.h"
#include "platform/ports.h"

namespace platform {

// ---- The 8250: registers, from the port's base address ----

enum UartRegister : std::uint8_t {
    UART_DATA = 0,
    UART_INTERRUPT_ENABLE = 1,
    UART_INTERRUPT_ID = 2,
    UART_LINE_CONTROL = 3,
    UART_MODEM_CONTROL = 4,
    UART_LINE_STATUS = 5,
    UART_MODEM_STATUS = 6,
    UART_DIVISOR_LOW = UART_DATA,  // these two while LINE_DIVISOR_LATCH is set
    UART_DIVISOR_HIGH = UART_INTERRUPT_ENABLE,
};

constexpr std::uint8_t ENABLE_RECEIVED_DATA = 0x01;

constexpr std::uint8_t ID_NOTHING_PENDING = 0x01;
constexpr std::uint8_t ID_TRANSMITTER_EMPTY = 0x02;
constexpr std::uint8_t ID_RECEIVED_DATA = 0x04;

constexpr std::uint8_t LINE_WORD_LENGTH = 0x03;  // data bits less five
constexpr std::uint8_t LINE_TWO_STOP_BITS = 0x04;
constexpr std::uint8_t LINE_PARITY = 0x08;
constexpr std::uint8_t LINE_EVEN_PARITY = 0x10;
constexpr std::uint8_t LINE_DIVISOR_LATCH = 0x80;

enum class Parity { none, odd, even };

struct LineFormat {
    int baud = 9600;
    int data_bits = 8;
    Parity parity = Parity::none;
    int stop_bits = 1;

    bool operator==(const LineFormat&) const = default;
};

// What the line control register and the divisor latch set the line to.
LineFormat line_format(std::uint8_t line_control, int divisor);

constexpr std::uint8_t MODEM_DTR = 0x01;
constexpr std::uint8_t MODEM_RTS = 0x02;
constexpr std::uint8_t MODEM_OUT1 = 0x04;
constexpr std::uint8_t MODEM_OUT2 = 0x08;  // lets the UART's interrupt reach the controller

constexpr std::uint8_t STATUS_DATA_READY = 0x01;
constexpr std::uint8_t STATUS_OVERRUN = 0x02;
constexpr std::uint8_t STATUS_HOLDING_EMPTY = 0x20;
constexpr std::uint8_t STATUS_TRANSMITTER_EMPTY = 0x40;
constexpr std::uint8_t STATUS_FIFO_ERROR = 0x80;

// ---- The 8259 ----

constexpr std::uint16_t CONTROLLER_COMMAND = 0x20;
constexpr std::uint16_t CONTROLLER_MASK = 0x21;
constexpr std::uint8_t END_OF_INTERRUPT = 0x20;

struct InterruptLine {
    std::uint8_t vector;
    std::uint8_t mask_bit;
};

constexpr InterruptLine interrupt_line(SerialPort port) {
    return port == SerialPort::com1 ? InterruptLine{0x0C, 0x10} : InterruptLine{0x0B, 0x08};
}

// ---- The processor ----

std::uint8_t in(int io_port);
void out(int io_port, std::uint8_t value);

using InterruptHandler = std::function<void()>;

InterruptHandler get_interrupt_vector(std::uint8_t vector);
void set_interrupt_vector(std::uint8_t vector, InterruptHandler handler);

// ---- What a real UART does not need ----

// Takes the host's device for this program. Gives the port's base address, or 0 when there is no
// such port or the host refuses it.
std::uint16_t connect_uart(SerialPort port);

// Gives the device back, once the last byte has left.
void disconnect_uart(SerialPort port);

// When the bytes written so far can have left the wire. Every time-out counts from here.
Time line_idle_time(SerialPort port);

// Sleeps until the handler has been raised for each byte that came. False at the deadline.
bool wait_for_interrupt(SerialPort port, Time deadline);

// Sleeps until the transmitter is empty. False at the deadline, or when the device is gone.
bool wait_for_transmitter(SerialPort port, Time deadline);

// Sleeps until the host has passed on what it has taken, as far as it tells. False when it cannot.
bool drain_transmitter(SerialPort port);

// Drops the bytes that have arrived and have not raised the handler yet.
void discard_undelivered_bytes(SerialPort port);

// Bytes that still go out, before the device is given back, should the program end at once; empty
// for none.
void set_last_words(SerialPort port, std::string_view bytes);

}  // namespace platform
