// A radio for tests: it speaks the programming protocol on a pseudo-terminal, in a thread of its
// own.
#pragma once

#include <termios.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace support {

enum class Fault {
    none,
    silent,
    other_kind,
    noise,
    answers_twice,  // answers the first probe a second time, a moment later
    cut_off,        // deaf to two probes; its first answer breaks off in noise, its second is whole
    never_quiet,    // deaf to the first probe, then answers over and over until sent anything else
    long_identity,  // two characters too many, a moment after the identity
    no_identity,    // answers the handshake, and then the identity command not at all
    stalls,         // takes nothing more once it has given its identity
    one_byte_short,
    one_bit_changed,
    unplugged,
    unplugged_after_image,  // as soon as it has taken the last byte of an image
};

struct RadioBehaviour {
    Fault fault = Fault::none;
    bool paced = false;  // at a true 9600 baud, in both directions
    std::uint8_t identity = 42;
    std::chrono::milliseconds late{};    // how long it takes to answer a probe
    std::chrono::milliseconds jitter{};  // at most this much more or less, at random
};

class TestRadio {
public:
    // Its memory is erased: all ones.
    explicit TestRadio(RadioBehaviour behaviour = {});
    ~TestRadio();

    // What host.conf names as the port.
    std::filesystem::path device() const;

    // As the port is set just now.
    termios line_settings() const;
    bool line_settings_are_as_found() const;

    std::string memory() const;
    void set_memory(std::string image);

    // All that has been sent to it so far: "U G2 GB GA G9" for a write with its verification.
    std::string commands() const;

    // Waits until it has been sent a command beyond those that commands() gave as `so_far`; false
    // when none comes within seconds.
    bool wait_for_a_command_after(const std::string& so_far) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace support
