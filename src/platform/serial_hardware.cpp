#include "platform/serial_hardware.h"

#include <array>
#include <map>
#include <optional>
#include <utility>

#include "platform/host_config.h"
#include "platform/serial_line.h"

namespace platform {
namespace {

constexpr int UART_REGISTERS = 8;
constexpr int BAUD_AT_DIVISOR_ONE = 115200;
constexpr std::uint8_t NOTHING_ON_THE_BUS = 0xFF;

struct Uart {
    std::optional<SerialLine> line;
    std::optional<std::uint8_t> received;
    std::optional<std::uint8_t> holding;  // a byte that the host has not taken yet
    std::uint8_t divisor_low = 0;
    std::uint8_t divisor_high = 0;
    std::uint8_t interrupt_enable = 0;
    std::uint8_t line_control = 0;
    std::uint8_t modem_control = 0;

    bool latches_divisor() const { return (line_control & LINE_DIVISOR_LATCH) != 0; }
    bool wants_interrupt() const {
        return received && (interrupt_enable & ENABLE_RECEIVED_DATA) != 0;
    }

    bool transmit(Time deadline) {
        if (holding && line->send(*holding, deadline)) holding.reset();
        return !holding;
    }

    void apply_format() {
        const int divisor = divisor_high << 8 | divisor_low;
        if (latches_divisor() || divisor == 0) return;
        line->set_format(line_format(line_control, divisor));
    }

    std::uint8_t line_status() const {
        std::uint8_t status = received ? STATUS_DATA_READY : 0;
        if (!holding && line->is_open()) status |= STATUS_HOLDING_EMPTY | STATUS_TRANSMITTER_EMPTY;
        return status;
    }

    std::uint8_t read(int uart_register) {
        switch (uart_register) {
            case UART_DATA:
                return latches_divisor() ? divisor_low : std::exchange(received, {}).value_or(0);
            case UART_INTERRUPT_ENABLE: return latches_divisor() ? divisor_high : interrupt_enable;
            case UART_INTERRUPT_ID:
                return wants_interrupt() ? ID_RECEIVED_DATA : ID_NOTHING_PENDING;
            case UART_LINE_CONTROL: return line_control;
            case UART_MODEM_CONTROL: return modem_control;
            case UART_LINE_STATUS: return line_status();
            default: return 0;
        }
    }

    void write(int uart_register, std::uint8_t value) {
        if (uart_register == UART_DATA && latches_divisor()) {
            divisor_low = value;
        } else if (uart_register == UART_DATA) {
            holding = value;
            transmit(now());
        } else if (uart_register == UART_INTERRUPT_ENABLE) {
            (latches_divisor() ? divisor_high : interrupt_enable) = value;
        } else if (uart_register == UART_LINE_CONTROL) {
            line_control = value;
            apply_format();
        } else if (uart_register == UART_MODEM_CONTROL) {
            modem_control = value;
            line->set_modem_lines((value & MODEM_DTR) != 0, (value & MODEM_RTS) != 0);
        }
    }
};

struct InterruptController {
    std::uint8_t mask = 0xFF;
    bool in_service = false;
    std::map<std::uint8_t, InterruptHandler> vectors;
};

std::array<Uart, PORT_COUNT> uarts;
InterruptController controller;

Uart& uart_of(SerialPort port) { return uarts[static_cast<std::size_t>(port)]; }

Uart* uart_at(int io_port) {
    const int base = io_port - io_port % UART_REGISTERS;
    if (base != COM1_BASE && base != COM2_BASE) return nullptr;
    Uart& uart = uart_of(base == COM1_BASE ? SerialPort::com1 : SerialPort::com2);
    return uart.line ? &uart : nullptr;
}

void raise_interrupt(SerialPort port) {
    const Uart& uart = uart_of(port);
    const InterruptLine line = interrupt_line(port);
    if (!uart.wants_interrupt() || (uart.modem_control & MODEM_OUT2) == 0) return;
    if (controller.in_service || (controller.mask & line.mask_bit) != 0) return;
    if (const auto& handler = controller.vectors[line.vector]) {
        controller.in_service = true;
        handler();
    }
}

}  // namespace

LineFormat line_format(std::uint8_t line_control, int divisor) {
    const auto parity = (line_control & LINE_EVEN_PARITY) != 0 ? Parity::even : Parity::odd;
    return {.baud = BAUD_AT_DIVISOR_ONE / divisor,
            .data_bits = 5 + (line_control & LINE_WORD_LENGTH),
            .parity = (line_control & LINE_PARITY) != 0 ? parity : Parity::none,
            .stop_bits = (line_control & LINE_TWO_STOP_BITS) != 0 ? 2 : 1};
}

std::uint8_t in(int io_port) {
    if (io_port == CONTROLLER_MASK) return controller.mask;
    Uart* uart = uart_at(io_port);
    return uart != nullptr ? uart->read(io_port % UART_REGISTERS) : NOTHING_ON_THE_BUS;
}

void out(int io_port, std::uint8_t value) {
    if (io_port == CONTROLLER_MASK) controller.mask = value;
    if (io_port == CONTROLLER_COMMAND && value == END_OF_INTERRUPT) controller.in_service = false;
    if (Uart* uart = uart_at(io_port)) uart->write(io_port % UART_REGISTERS, value);
}

InterruptHandler get_interrupt_vector(std::uint8_t vector) { return controller.vectors[vector]; }

void set_interrupt_vector(std::uint8_t vector, InterruptHandler handler) {
    controller.vectors[vector] = std::move(handler);
}

std::uint16_t connect_uart(SerialPort port) {
    const auto device = device_to_open(port);
    if (device && uart_of(port).line.emplace(*device).is_open()) return get_com_base(port);
    disconnect_uart(port);
    return 0;
}

void disconnect_uart(SerialPort port) {
    uart_of(port).line.reset();
    uart_of(port).holding.reset();
}

Time line_idle_time(SerialPort port) {
    const auto& line = uart_of(port).line;
    return line ? line->idle_time() : now();
}

bool wait_for_interrupt(SerialPort port, Time deadline) {
    Uart& uart = uart_of(port);
    if (!uart.line) return false;
    uart.transmit(deadline);
    const auto bytes = uart.line->receive(deadline);
    for (const char byte : bytes) {
        uart.received = static_cast<std::uint8_t>(byte);
        raise_interrupt(port);
    }
    return !bytes.empty();
}

bool wait_for_transmitter(SerialPort port, Time deadline) {
    Uart& uart = uart_of(port);
    return uart.line && uart.line->is_open() && uart.transmit(deadline);
}

bool drain_transmitter(SerialPort port) {
    auto& line = uart_of(port).line;
    return line && line->drain();
}

void discard_undelivered_bytes(SerialPort port) {
    Uart& uart = uart_of(port);
    uart.received.reset();
    if (uart.line) uart.line->discard_input();
}

void set_last_words(SerialPort port, std::string_view bytes) {
    if (const auto& line = uart_of(port).line) line->set_last_words(bytes);
}

}  // namespace platform
