/*
 * Checks the parser of the host configuration, which returns either a filled HostConfig or a
 * ConfigError with the line and the reason. The second argument is the directory from which
 * relative paths are taken.
 */
#include "platform/host_config.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Keys match in any case and blanks around the value go, as does the carriage return. Within a
// value, blanks, # and = are kept, so # starts a comment only at the head of a line. The last line
// needs no line end.
TEST(HostConf, ValueRunsToTheEndOfItsLine) {
    const auto config =
        std::get<HostConfig>(parse_host_config("# COM1 = /dev/ttyS0\r\n"
                                               "\r\n"
                                               "  com2\t=  /dev/ttyUSB0  \r\n"
                                               "LPT1=printouts.txt\n"
                                               "D: = /srv/my fleet #2=old\n"
                                               "RADIO_KIND_ID = x9",
                                               "/suite"));

    EXPECT_EQ(config.serial_ports[0], std::nullopt);
    EXPECT_EQ(config.serial_ports[1], "/dev/ttyUSB0");
    EXPECT_EQ(config.printer_ports[0], "/suite/printouts.txt");
    EXPECT_EQ(config.printer_ports[1], std::nullopt);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(config.drives, (decltype(config.drives){{'D', "/srv/my fleet #2=old"}}));
    EXPECT_EQ(config.radio_kind_id, "x9");
}

TEST(HostConf, LineThatIsNotUnderstoodIsNamedWithItsReason) {
    const std::pair<std::string, const char*> cases[] = {
        {"COM1 /dev/ttyS0", "expected KEY = value"},
        {"COM1 =  ", "the value is missing"},
        {"COM3 = /dev/ttyS2", "unknown key"},
        {"1: = /srv", "unknown key"},
        {"= /srv", "unknown key"},
        {"c: = /srv", "drives C: and Z: cannot be set"},
        {"Z: = /srv", "drives C: and Z: cannot be set"},
        {"RADIO_KIND_ID = Q", "RADIO_KIND_ID takes two characters"},
        {"RADIO_KIND_ID = Q74", "RADIO_KIND_ID takes two characters"},
    };
    for (const auto& [line, reason] : cases) {
        // The tested line comes fourth, after a comment, an empty line and a valid drive, so
        // skipped lines must be counted too.
        const auto parsed = parse_host_config("# drives\n\nA: = /srv\n" + line + "\n", "/suite");
        const auto* error = std::get_if<ConfigError>(&parsed);
        ASSERT_NE(error, nullptr) << line;
        EXPECT_EQ(error->line, 4) << line;
        EXPECT_EQ(error->reason, reason) << line;
    }
}

}  // namespace
}  // namespace platform
