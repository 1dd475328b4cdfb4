#include "radiolink/radio_link.h"

#include <algorithm>
#include <vector>

#include "model/bits.h"
#include "platform/machine.h"
#include "ui/message_box.h"

namespace radiolink {
namespace {

using platform::Centiseconds;
using ui::MessageKind;
using ui::show_message_box;

constexpr std::uint16_t LINK_BAUD_DIVISOR = 12;   // 9600 baud
constexpr std::uint8_t LINK_LINE_CONTROL = 0x03;  // 8 data bits, no parity, 1 stop bit
constexpr Centiseconds LINK_CHAR_TIMEOUT{60};

constexpr std::uint8_t HANDSHAKE_PROBE = 0x55;
constexpr std::size_t HANDSHAKE_REPLY_LENGTH = 6;
constexpr int HANDSHAKE_ROUNDS = 4;
constexpr int HANDSHAKE_TRIES = 3;
constexpr Centiseconds HANDSHAKE_CHAR_TIMEOUT{10};

// The line is quiet once the radio has said nothing for as long as it takes to answer, and for the
// longest pause that it may make within an answer besides.
constexpr Centiseconds LONGEST_PAUSE = HANDSHAKE_CHAR_TIMEOUT;

// The most that a radio has still to say beyond that: an answer for each of the other probes, a try
// apart, with half a try more for each.
constexpr Centiseconds LONGEST_SURPLUS =
    HANDSHAKE_ROUNDS * HANDSHAKE_TRIES * HANDSHAKE_CHAR_TIMEOUT * 3 / 2;

constexpr std::string_view CMD_IDENTIFY = "G2";
constexpr std::string_view CMD_WRITE_IMAGE = "GB";
constexpr std::string_view CMD_READ_IMAGE = "GA";
constexpr std::string_view CMD_END_SESSION = "G9";

LinkResult report_no_contact() {
    show_message_box("Error - Check Connections. Recycle power on radio.");
    return LINK_NO_CONTACT;
}

// The identity never refuses a radio, so any character has some value, and a missing one too.
int hexadecimal_value(std::optional<std::uint8_t> character) {
    const int value = (character ? static_cast<std::int8_t>(*character) : -1) - '0';
    return value > 9 ? value - ('A' - '9' - 1) : value;
}

}  // namespace

LinkResult RadioLink::write_radio(std::span<const std::uint8_t> image) {
    if (const auto result = begin_conversation(); result != LINK_DONE) return result;
    show_message_box("Writing radio personality.", MessageKind::stand_by);
    return send_binary_block(image) ? LINK_DONE : report_no_contact();
}

LinkResult RadioLink::read_radio(std::span<std::uint8_t> image) {
    if (const auto result = begin_conversation(); result != LINK_DONE) return result;
    show_message_box("Reading radio personality.", MessageKind::stand_by);
    return read_image_ga(image);
}

bool RadioLink::verify_radio(std::span<const std::uint8_t> image) {
    std::vector<std::uint8_t> read_back(image.size());
    return read_image_ga(read_back) == LINK_DONE && std::ranges::equal(image, read_back);
}

bool RadioLink::end_conversation() {
    const bool is_sent = port_.send_string(CMD_END_SESSION);
    port_.set_last_words({});
    return is_sent;
}

LinkResult RadioLink::begin_conversation() {
    if (!set_line_for_family()) return LINK_BAD_FAMILY;
    port_.set_last_words(CMD_END_SESSION);  // whatever cuts the program short from here on
    show_message_box("Beginning radio handshake sequence.", MessageKind::stand_by);
    if (!perform_handshake() || !let_line_fall_quiet()) return report_no_contact();
    read_radio_identity();
    return let_line_fall_quiet() ? LINK_DONE : report_no_contact();
}

bool RadioLink::set_line_for_family() {
    if (family_ < 1 || family_ > 25 || family_ == 21) return false;
    port_.set_divisor_and_format(LINK_BAUD_DIVISOR, LINK_LINE_CONTROL);
    return true;
}

bool RadioLink::perform_handshake() {
    std::optional<platform::Time> first_probe;
    for (int round = 0; round < HANDSHAKE_ROUNDS; ++round) {
        port_.flush_receive_ring();
        for (int attempt = 0; attempt < HANDSHAKE_TRIES; ++attempt) {
            if (!port_.send_byte(HANDSHAKE_PROBE)) continue;
            if (!first_probe) first_probe = platform::now();
            const auto reply = port_.receive_text(HANDSHAKE_REPLY_LENGTH, HANDSHAKE_CHAR_TIMEOUT);
            if (reply.size() < HANDSHAKE_REPLY_LENGTH) continue;
            if (!reply.starts_with(platform::host_config().radio_kind_id)) return false;
            // The reply may be to the first probe, and the radio as slow as that with every answer.
            const auto answer_time =
                std::chrono::ceil<Centiseconds>(platform::now() - *first_probe);
            quiet_time_ = answer_time + LONGEST_PAUSE;
            return true;
        }
    }
    return false;
}

// Takes what the radio has still to say to earlier commands. False when it does not stop in time.
bool RadioLink::let_line_fall_quiet() {
    const platform::Time limit = platform::now() + quiet_time_ + LONGEST_SURPLUS;
    while (port_.receive_byte(quiet_time_)) {
        if (platform::now() > limit) return false;
    }
    return true;
}

void RadioLink::read_radio_identity() {
    port_.send_string(CMD_IDENTIFY);
    receive_hexadecimal_byte();
    identity_ = receive_hexadecimal_byte();
}

std::uint8_t RadioLink::receive_hexadecimal_byte() {
    const int high = hexadecimal_value(port_.receive_byte(LINK_CHAR_TIMEOUT));
    const int low = hexadecimal_value(port_.receive_byte(LINK_CHAR_TIMEOUT));
    return model::low_byte(16 * high + low);
}

bool RadioLink::send_binary_block(std::span<const std::uint8_t> image) {
    return port_.send_string(CMD_WRITE_IMAGE) &&
           std::ranges::all_of(image,
                               [this](std::uint8_t byte) { return port_.send_byte(byte); }) &&
           port_.finish_sending();
}

LinkResult RadioLink::read_image_ga(std::span<std::uint8_t> image) {
    port_.flush_receive_ring();
    port_.send_string(CMD_READ_IMAGE);
    for (auto& byte : image) {
        const auto received = port_.receive_byte(LINK_CHAR_TIMEOUT);
        if (!received) {
            show_message_box("Read failed. Check Connection.");
            return LINK_NO_CONTACT;
        }
        byte = *received;
    }
    return LINK_DONE;
}

}  // namespace radiolink
