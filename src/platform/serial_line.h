// A serial device of the host, raw and for us alone.
//
// The kernel and USB adapters take seconds of output at once, and do not tell when it has really
// left. So the line keeps count itself, and whoever waits for an answer counts from idle_time().
#pragma once

#include <termios.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/descriptor.h"
#include "platform/fatal_signals.h"
#include "platform/serial_hardware.h"

namespace platform {

// The settings found on the device, made raw and given the format, with neither flow control nor
// a wait for carrier.
termios raw_settings(termios settings, const LineFormat& format);

// As on a close: the last words, if any, follow all that was handed over before them; once the
// queue has emptied and the last byte can have left the wire, the device gets its settings back.
// Output that is stuck is dropped. Safe in a signal handler.
void give_line_back(const Descriptor& device, const termios& settings, Time idle_time,
                    std::string_view last_words = {}, std::chrono::nanoseconds byte_time = {});

class SerialLine {
public:
    // Check is_open(); a refusal by the host has been noted.
    explicit SerialLine(const std::filesystem::path& device);
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;

    // Waits for the last byte to leave, then puts the device's settings back.
    ~SerialLine();

    // False also once the device has vanished.
    bool is_open() const { return static_cast<bool>(device_); }

    void set_format(const LineFormat& format);
    void set_modem_lines(bool dtr, bool rts);

    // Hands a byte to the host, waiting for room until the deadline at most.
    [[nodiscard]] bool send(std::uint8_t byte, Time deadline);

    // Waits until the host's queue is empty. False when it stops falling, or the device goes.
    [[nodiscard]] bool drain();

    // What has arrived; if nothing has, what arrives first before the deadline.
    std::string receive(Time deadline);

    void discard_input();

    // Sent before the device is given back, should the program end at once. Empty for none.
    void set_last_words(std::string_view bytes) const { rescue_.set_last_words(bytes); }

    // When the bytes handed over can have left the wire; never earlier than now.
    Time idle_time() const;

private:
    bool empty_queue() const;
    void give_up();

    Descriptor device_;
    termios found_settings_{};
    DeviceToRestore rescue_;
    std::chrono::nanoseconds byte_time_{};
    Time idle_time_{};
    Time next_read_time_{};
};

}  // namespace platform
