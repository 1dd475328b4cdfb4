// The test radio by hand: prints the device to name in host.conf, and runs until it is killed.
#include <unistd.h>

#include <iostream>
#include <map>
#include <string_view>

#include "support/test_radio.h"

int main(int argc, char** argv) {
    using support::Fault;
    const std::map<std::string_view, Fault> faults{{"silent", Fault::silent},
                                                   {"other-kind", Fault::other_kind},
                                                   {"noise", Fault::noise},
                                                   {"late", Fault::late},
                                                   {"never-quiet", Fault::never_quiet},
                                                   {"long-identity", Fault::long_identity},
                                                   {"one-byte-short", Fault::one_byte_short},
                                                   {"one-bit-changed", Fault::one_bit_changed},
                                                   {"unplugged", Fault::unplugged}};

    support::RadioBehaviour behaviour;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--paced") {
            behaviour.paced = true;
        } else if (option == "--fault" && i + 1 < argc && faults.contains(argv[i + 1])) {
            behaviour.fault = faults.at(argv[++i]);
        } else {
            std::cerr << "Usage: test-radio [--paced] [--fault NAME]\nFaults:";
            for (const auto& fault : faults) std::cerr << ' ' << fault.first;
            std::cerr << '\n';
            return 2;
        }
    }
    const support::TestRadio radio{behaviour};
    std::cout << radio.device().string() << std::endl;
    ::pause();
}
