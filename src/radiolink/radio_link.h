// The radio's programming protocol. The PC always speaks first, in plain bytes without frames,
// checksums or acknowledgements:
//
//     0x55              answered by six characters, of which the first two name the kind of radio
//     "G2"              answered by four hexadecimal digits, of which the last two are the identity
//     "GB" and an image not answered
//     "GA"              answered by the image
//     "G9"              ends the conversation; not answered
#pragma once

#include <cstdint>
#include <span>

#include "radiolink/comm_port.h"

namespace radiolink {

// The one family of radios that the suite programs.
constexpr int LINK_FAMILY = 8;

enum LinkResult { LINK_DONE = 1, LINK_BAD_FAMILY = -1, LINK_NO_CONTACT = -3 };

// Progress and failures are shown in the message box. A radio may still be answering earlier
// commands, so once it has answered the handshake and again once it has given its identity, the PC
// lets the line fall quiet before it goes on.
class RadioLink {
public:
    RadioLink(CommPort& port, int family) : port_{port}, family_{family} {}

    // Each begins a conversation.
    [[nodiscard]] LinkResult write_radio(std::span<const std::uint8_t> image);
    [[nodiscard]] LinkResult read_radio(std::span<std::uint8_t> image);

    // Goes on with the conversation of a write.
    [[nodiscard]] bool verify_radio(std::span<const std::uint8_t> image);

    // True once "G9" has been handed over.
    bool end_conversation();

    // The radio's software version, once a conversation has begun.
    std::uint8_t identity() const { return identity_; }

private:
    LinkResult begin_conversation();
    bool set_line_for_family();
    bool perform_handshake();
    bool let_line_fall_quiet();
    void read_radio_identity();
    std::uint8_t receive_hexadecimal_byte();
    bool send_binary_block(std::span<const std::uint8_t> image);
    LinkResult read_image_ga(std::span<std::uint8_t> image);

    CommPort& port_;
    int family_;
    std::uint8_t identity_ = 0;
    platform::Centiseconds quiet_time_{};  // learned from the handshake
};

}  // namespace radiolink
