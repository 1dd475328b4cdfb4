// Has the printer program make a report, and brings it to where it is wanted.
#pragma once

#include <cstdint>
#include <string>

#include "text/verdict.h"

namespace services {

// As the print dialog numbers them.
enum class Printer { lpt1 = 1, lpt2, com1, com2 };

struct PrintJob {
    std::string program_path;
    std::string personality_path;
};

text::Verdict print_to_printer(const PrintJob& job, Printer printer);
text::Verdict print_to_screen(const PrintJob& job);

// A bare name lies in the data directory.
text::Verdict print_to_file(const PrintJob& job, const std::string& output_file,
                            const std::string& data_directory);

// Puts a BIOS printer status into words.
text::Verdict check_printer_status(std::uint8_t status);

}  // namespace services
