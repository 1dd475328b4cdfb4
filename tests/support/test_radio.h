// A radio for tests: it speaks the programming protocol on a pseudo-terminal, in a thread of its
// own.
#pragma once

#include <termios.h>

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
    late,           // answers the first probe only when the second has come, and then that too
    never_quiet,    // as late, and goes on answering until it is sent something else
    long_identity,  // two characters too many
    one_byte_short,
    one_bit_changed,
    unplugged,
};

struct RadioBehaviour {
    Fault fault = Fault::none;
    bool paced = false;  // at a true 9600 baud, in both directions
    std::uint8_t identity = 42;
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

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace support
