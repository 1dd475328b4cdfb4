// The test radio by hand: prints the device to name in host.conf, and runs until it is killed.
#include <unistd.h>

#include <charconv>
#include <iostream>
#include <map>
#include <string_view>

#include "support/test_radio.h"

namespace {

// Takes the whole text or nothing: "250" is read, but "", "25ms", "+5" and "-5" are refused, and
// the duration then keeps its value.
bool read_milliseconds(std::string_view text, std::chrono::milliseconds& duration) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc{} || end != text.data() + text.size() || count < 0) return false;
    duration = std::chrono::milliseconds{count};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using support::Fault;
    // The map is sorted, so the usage message lists the names alphabetically.
    const std::map<std::string_view, Fault> faults{
        {"silent", Fault::silent},
        {"other-kind", Fault::other_kind},
        {"noise", Fault::noise},
        {"answers-twice", Fault::answers_twice},
        {"cut-off", Fault::cut_off},
        {"never-quiet", Fault::never_quiet},
        {"long-identity", Fault::long_identity},
        {"no-identity", Fault::no_identity},
        {"stalls", Fault::stalls},
        {"one-byte-short", Fault::one_byte_short},
        {"one-bit-changed", Fault::one_bit_changed},
        {"unplugged", Fault::unplugged},
        {"unplugged-after-image", Fault::unplugged_after_image}};

    using Duration = std::chrono::milliseconds support::RadioBehaviour::*;
    // Pointers to members let one branch read either option into its own field.
    const std::map<std::string_view, Duration> durations{
        {"--late", &support::RadioBehaviour::late}, {"--jitter", &support::RadioBehaviour::jitter}};

    support::RadioBehaviour behaviour;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Empty after the last argument. No fault has that name and it is not a number, so an
        // option that lacks its value ends in the usage message.
        const std::string_view value = i + 1 < argc ? argv[i + 1] : "";
        if (option == "--paced") {
            behaviour.paced = true;
        } else if (option == "--fault" && faults.contains(value)) {
            behaviour.fault = faults.at(value);
            ++i;
        } else if (durations.contains(option) &&
                   read_milliseconds(value, behaviour.*durations.at(option))) {
            // The condition has already stored the duration; what remains is to step over its
            // value.
            ++i;
        } else {
            std::cerr << "Usage: test-radio [--paced] [--late MS [--jitter MS]] [--fault NAME]\n"
                         "Faults:";
            for (const auto& fault : faults) std::cerr << ' ' << fault.first;
            std::cerr << '\n';
            return 2;
        }
    }
    // Its thread is running from here on, before the device is printed.
    const support::TestRadio radio{behaviour};
    // The flush matters: pause() follows, and a script reading the name through a pipe would
    // otherwise wait for it in vain.
    std::cout << radio.device().string() << std::endl;
    ::pause();
}
