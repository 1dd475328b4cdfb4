/*
 * Drives one host serial device in raw mode under an exclusive lock, and estimates when sent bytes
 * have left the wire. set_format() works out the time one byte takes; send() adds that to
 * idle_time_ for each byte, and receive() clears the estimate once an answer arrives. The byte
 * time and the sending estimate are also passed to rescue_, which holds the device and the
 * settings found on it. A write or read error that cannot be retried ends in give_up(), after
 * which is_open() is false and the loops here stop.
 */
#include "platform/serial_line.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/machine.h"
#include "platform/outlet.h"

namespace platform {
namespace {

constexpr std::pair<int, speed_t> SPEEDS[] = {
    {300, B300},   {600, B600},     {1200, B1200},   {2400, B2400},   {4800, B4800},
    {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}};

constexpr tcflag_t WORD_SIZES[] = {CS5, CS6, CS7, CS8};

// A device that goes this soon after the last byte cannot have sent it.
constexpr std::chrono::milliseconds SHORTEST_DRAIN{50};

// An adapter takes a few hundred bytes off the queue at a time, well within this.
constexpr std::chrono::seconds DRAIN_PATIENCE{2};

// The first byte of an answer is taken at once. Waking for each of the rest would cost too much.
constexpr int BYTES_GATHERED = 8;

}  // namespace

termios raw_settings(termios settings, const LineFormat& format) {
    ::cfmakeraw(&settings);
    settings.c_iflag &= ~tcflag_t{IXON | IXOFF | IXANY | INPCK};
    // CSIZE is a field of several bits, so it has to be cleared before a word size is OR-ed in, or
    // the old size would mix with the new one.
    settings.c_cflag &= ~tcflag_t{CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS};
    // The format must have 5 to 8 data bits, as nothing checks the index: 8 picks WORD_SIZES[3],
    // which is CS8.
    settings.c_cflag |= CLOCAL | CREAD | WORD_SIZES[format.data_bits - 5];
    if (format.parity != Parity::none) settings.c_cflag |= PARENB;
    if (format.parity == Parity::odd) settings.c_cflag |= PARODD;
    if (format.stop_bits == 2) settings.c_cflag |= CSTOPB;
    // A baud rate missing from SPEEDS leaves the speed that was in the settings.
    for (const auto& [baud, speed] : SPEEDS) {
        if (baud == format.baud) ::cfsetspeed(&settings, speed);
    }
    return settings;
}

void give_line_back(const Descriptor& device, const termios& settings, Time idle_time,
                    std::string_view last_words, std::chrono::nanoseconds byte_time) {
    // Taken before deliver(), which may itself wait while bytes are going out. The last words
    // cannot start before the earlier bytes have left, nor before now.
    const Time words_begin = std::max(idle_time, now());
    if (deliver(device, last_words, DRAIN_PATIENCE)) {
        device.sleep_until(words_begin + static_cast<int>(last_words.size()) * byte_time);
    } else {
        ::tcflush(device.number(), TCOFLUSH);  // output that is stuck would hold up the close
    }
    ::tcsetattr(device.number(), TCSANOW, &settings);
}

SerialLine::SerialLine(const std::filesystem::path& device) {
    std::error_code refusal;
    device_ = Descriptor::open(device, O_RDWR | O_NONBLOCK, refusal);
    // The order matters: settings are read only once the lock is held, and neither call is made
    // when the open failed. The host's error is fetched right after the failing call.
    if (!refusal && (::flock(device_.number(), LOCK_EX | LOCK_NB) != 0 ||
                     ::tcgetattr(device_.number(), &found_settings_) != 0)) {
        refusal = last_host_error();
    }
    if (refusal) {
        note_refused_device(device, refusal);
        device_.close();
        return;
    }
    // Set up before set_format() makes the first change to the device, and because set_format()
    // hands the byte time on to rescue_.
    rescue_ = DeviceToRestore{device_, found_settings_};
    set_format({});
}

SerialLine::~SerialLine() {
    if (is_open()) give_line_back(device_, found_settings_, idle_time());
}

void SerialLine::set_format(const LineFormat& format) {
    const int parity_bits = format.parity == Parity::none ? 0 : 1;
    const int bits = 1 + format.data_bits + parity_bits + format.stop_bits;
    // One start bit plus data, parity and stop bits: 8N1 makes 10 bits, so at 9600 baud a byte
    // takes 1,041,666 ns. Whole seconds divided by the baud rate would give 0, hence nanoseconds
    // first.
    byte_time_ = std::chrono::nanoseconds{std::chrono::seconds{bits}} / format.baud;
    rescue_.set_byte_time(byte_time_);

    // Built from the settings found at the start, so nothing lingers from an earlier format.
    const termios settings = raw_settings(found_settings_, format);
    ::tcsetattr(device_.number(), TCSANOW, &settings);
}

// A pseudo-terminal has no such lines, which is no error.
void SerialLine::set_modem_lines(bool dtr, bool rts) {
    for (const auto& [line, on] : {std::pair{TIOCM_DTR, dtr}, std::pair{TIOCM_RTS, rts}}) {
        ::ioctl(device_.number(), on ? TIOCMBIS : TIOCMBIC, &line);
    }
}

bool SerialLine::send(std::uint8_t byte, Time deadline) {
    // The write comes before the deadline check, so a byte is tried once even when the deadline
    // has passed.
    while (is_open()) {
        const auto sent = device_.write_some({reinterpret_cast<const char*>(&byte), 1});
        if (sent.count == 1) {
            // Bytes sent back to back queue up behind each other; after a pause idle_time() gives
            // now, and counting starts afresh.
            idle_time_ = idle_time() + byte_time_;
            rescue_.set_idle_time(idle_time_);
            next_read_time_ = {};
            return true;
        }
        if (!may_retry(sent.error)) {
            give_up();
        } else if (now() >= deadline || !device_.wait_for(POLLOUT, deadline)) {
            break;
        }
    }
    return false;
}

bool SerialLine::drain() {
    return is_open() && device_.sleep_until(now() + SHORTEST_DRAIN) && empty_queue();
}

std::string SerialLine::receive(Time deadline) {
    // After a read, this lets about eight more bytes gather (8.3 ms at 9600 baud, 8N1), but not
    // beyond the deadline.
    device_.sleep_until(std::min(next_read_time_, deadline));
    std::array<char, 4096> bytes;
    while (is_open() && device_.wait_for(POLLIN, deadline)) {
        const auto received = device_.read_some(bytes);
        if (received.count > 0) {
            idle_time_ = {};  // an answer shows that the line has caught up
            next_read_time_ = now() + BYTES_GATHERED * byte_time_;
            return {bytes.data(), received.count};
        }
        if (!may_retry(received.error)) give_up();  // also at the end: the device has gone
    }
    // Empty means the deadline passed or the device went; is_open() tells which.
    return {};
}

void SerialLine::discard_input() { ::tcflush(device_.number(), TCIFLUSH); }

Time SerialLine::idle_time() const { return std::max(idle_time_, now()); }

bool SerialLine::empty_queue() const { return deliver(device_, "", DRAIN_PATIENCE); }

void SerialLine::give_up() {
    // Forgotten before the close, since the system may give the descriptor's number to another
    // file afterwards.
    rescue_.forget();
    device_.close();
    idle_time_ = {};
}

}  // namespace platform
