/*
 * Drives a PC serial port through its UART registers and the interrupt controller. Opening
 * connects the UART, puts a handler on its interrupt vector and then lets interrupts through;
 * closing undoes this in reverse, starting with the mask. Received bytes pass from the handler
 * through the ring to receive_byte, while sending polls the line status before each byte. A
 * nonzero base_ marks the port as open, and the public methods check it before they touch the
 * hardware.
 */
#include "radiolink/comm_port.h"

#include <algorithm>

#include "model/bits.h"
#include "ui/message_box.h"

namespace radiolink {
namespace {

using model::low_byte;
using enum platform::UartRegister;
using platform::Centiseconds;
using platform::connect_uart;
using platform::CONTROLLER_COMMAND;
using platform::CONTROLLER_MASK;
using platform::discard_undelivered_bytes;
using platform::disconnect_uart;
using platform::drain_transmitter;
using platform::ENABLE_RECEIVED_DATA;
using platform::END_OF_INTERRUPT;
using platform::get_interrupt_vector;
using platform::ID_NOTHING_PENDING;
using platform::ID_RECEIVED_DATA;
using platform::ID_TRANSMITTER_EMPTY;
using platform::in;
using platform::interrupt_line;
using platform::InterruptLine;
using platform::LINE_DIVISOR_LATCH;
using platform::line_idle_time;
using platform::MODEM_DTR;
using platform::MODEM_OUT1;
using platform::MODEM_OUT2;
using platform::MODEM_RTS;
using platform::out;
using platform::set_interrupt_vector;
using platform::STATUS_DATA_READY;
using platform::STATUS_FIFO_ERROR;
using platform::STATUS_HOLDING_EMPTY;
using platform::STATUS_OVERRUN;
using platform::STATUS_TRANSMITTER_EMPTY;
using platform::Time;
using platform::UartRegister;
using platform::wait_for_interrupt;
using platform::wait_for_transmitter;

constexpr int MASK_ATTEMPTS = 5;
constexpr Centiseconds TRANSMIT_TIMEOUT{100};
constexpr std::uint8_t HIGHEST_ASCII = 0x7F;

// True if any one of the given bits is set, not only if they all are.
constexpr bool has(std::uint8_t value, int bits) { return (value & bits) != 0; }

// The controller holds back further interrupts of the same and lower priority until it gets this
// command.
void end_interrupt() { out(CONTROLLER_COMMAND, END_OF_INTERRUPT); }

// Reads the mask back to make sure that the bit has taken, in up to five attempts. The other bits
// are written back as read, so other devices keep their interrupts.
bool mask_interrupt_line(InterruptLine line) {
    for (int attempt = 0; attempt < MASK_ATTEMPTS; ++attempt) {
        out(CONTROLLER_MASK, in(CONTROLLER_MASK) | line.mask_bit);
        if (has(in(CONTROLLER_MASK), line.mask_bit)) return true;
    }
    return false;
}

}  // namespace

bool CommPort::open_comm_port() {
    if (install_port_driver()) return true;
    ui::show_message_box("Failed to initialize Comm Port.");
    return false;
}

// A port that is not open counts as a failure too, so closing twice brings up the message. The
// destructor calls remove_port_driver itself and shows nothing.
bool CommPort::close_comm_port() {
    if (remove_port_driver()) return true;
    ui::show_message_box("Failed to Restore initialized Comm Port.", ui::MessageKind::wait_for_key,
                         "   ERROR:  Interrupts still active     ");
    return false;
}

void CommPort::set_divisor_and_format(std::uint16_t divisor, std::uint8_t line_control) const {
    if (!is_open()) return;
    // While the latch bit is set, the two divisor registers take the place of the data and
    // interrupt-enable registers. The last write must therefore clear it again, so line_control
    // may not contain that bit. A divisor of 12 goes out as 12 and 0.
    write(UART_LINE_CONTROL, LINE_DIVISOR_LATCH);
    write(UART_DIVISOR_LOW, low_byte(divisor));
    write(UART_DIVISOR_HIGH, low_byte(divisor >> 8));
    write(UART_LINE_CONTROL, line_control);
}

// Returns once the byte is in the UART, not once it has left; finish_sending waits for that.
bool CommPort::send_byte(std::uint8_t byte) const {
    if (!is_open() || !wait_transmitter_empty()) return false;
    write(UART_DATA, byte);
    return true;
}

// Stops at the first byte that fails, when those before it have already gone out. An empty string
// gives true, even on a closed port.
bool CommPort::send_string(std::string_view characters) const {
    return std::ranges::all_of(characters, [this](char c) { return send_byte(low_byte(c)); });
}

bool CommPort::finish_sending() const {
    return is_open() && wait_transmitter_empty() && drain_transmitter(port_);
}

// Waits only if the ring is empty; a byte already there is returned at once. Whether the wait
// succeeded is left to the ring, which gives nothing if no byte came.
std::optional<std::uint8_t> CommPort::receive_byte(Centiseconds timeout) {
    if (is_open() && ring_.empty()) wait_for_interrupt(port_, line_idle_time(port_) + timeout);
    return ring_.take();
}

std::string CommPort::receive_text(std::size_t maximum, Centiseconds timeout_per_byte) {
    std::string received;
    while (received.size() < maximum) {
        const auto byte = receive_byte(timeout_per_byte);
        // A byte above 0x7F has already been taken from the ring, so it is lost to later calls.
        if (!byte || *byte > HIGHEST_ASCII) break;
        received += static_cast<char>(*byte);
    }
    return received;
}

// Emptying the ring alone would not do: bytes still on their way to the handler would turn up in
// it afterwards.
void CommPort::flush_receive_ring() {
    ring_.clear();
    if (is_open()) discard_undelivered_bytes(port_);
}

void CommPort::set_last_words(std::string_view characters) const {
    if (is_open()) platform::set_last_words(port_, characters);
}

std::uint8_t CommPort::read(UartRegister uart_register) const { return in(base_ + uart_register); }

void CommPort::write(UartRegister uart_register, std::uint8_t value) const {
    out(base_ + uart_register, value);
}

bool CommPort::install_port_driver() {
    base_ = connect_uart(port_);
    if (is_open()) {
        const auto vector = interrupt_line(port_).vector;
        // The old handler must be saved before it is replaced, and the new one must be in place
        // before the line is unmasked and the UART enabled. The handler holds a pointer to this
        // object, which is why the destructor has to remove it.
        saved_vector_ = get_interrupt_vector(vector);
        set_interrupt_vector(vector, [this] { handle_receive_interrupt(); });
        enable_port_irq();
        reset_uart_interrupts();
    }
    end_interrupt();
    return is_open();
}

bool CommPort::remove_port_driver() {
    const InterruptLine line = interrupt_line(port_);
    // Masking comes first, so that no interrupt arrives while the vector changes hands. If it
    // fails, the port stays open with its handler installed.
    if (!is_open() || !mask_interrupt_line(line)) return false;
    set_interrupt_vector(line.vector, saved_vector_);
    disconnect_uart(port_);
    base_ = 0;
    return true;
}

void CommPort::enable_port_irq() const {
    // On a PC, OUT2 gates the UART's interrupt signal to the controller; without it no byte would
    // be announced.
    write(UART_MODEM_CONTROL, MODEM_DTR | MODEM_RTS | MODEM_OUT1 | MODEM_OUT2);
    out(CONTROLLER_MASK, low_byte(in(CONTROLLER_MASK) & ~interrupt_line(port_).mask_bit));
}

// Reading these registers is what clears their pending conditions.
void CommPort::reset_uart_interrupts() const {
    // The sources stay off while old conditions are cleared. Afterwards only received data is
    // enabled, since sending is polled.
    write(UART_INTERRUPT_ENABLE, 0);
    for (const auto pending : {UART_DATA, UART_LINE_STATUS, UART_MODEM_STATUS, UART_INTERRUPT_ID}) {
        read(pending);
    }
    write(UART_INTERRUPT_ENABLE, ENABLE_RECEIVED_DATA);
}

// Takes one byte at most.
void CommPort::handle_receive_interrupt() {
    while (true) {
        // The cause has to be read before the line status, because reading the status can clear
        // the condition that the cause reports.
        const auto cause = read(UART_INTERRUPT_ID);
        const auto status = read(UART_LINE_STATUS);
        if (!has(status, STATUS_DATA_READY | STATUS_OVERRUN | STATUS_HOLDING_EMPTY)) break;
        if (has(status, STATUS_OVERRUN)) read(UART_LINE_STATUS);
        if (has(cause, ID_RECEIVED_DATA)) ring_.put(read(UART_DATA));
        // A cause with none of these bits leads to another round, with both registers read afresh.
        if (has(cause, ID_RECEIVED_DATA | ID_TRANSMITTER_EMPTY | ID_NOTHING_PENDING)) break;
    }
    end_interrupt();
}

bool CommPort::wait_transmitter_empty() const {
    constexpr int EMPTY = STATUS_HOLDING_EMPTY | STATUS_TRANSMITTER_EMPTY;
    // Fixed once, so repeated waits in the loop cannot extend it: 100 centiseconds after the line
    // is due to be idle.
    const Time deadline = line_idle_time(port_) + TRANSMIT_TIMEOUT;
    // Comparing with EMPTY demands that both empty bits are set and the FIFO error bit is clear.
    while ((read(UART_LINE_STATUS) & (EMPTY | STATUS_FIFO_ERROR)) != EMPTY) {
        if (!wait_for_transmitter(port_, deadline)) return false;
    }
    return true;
}

}  // namespace radiolink
