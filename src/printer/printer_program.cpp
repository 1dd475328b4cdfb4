/*
 * Reads and checks the personality named by the first argument, turns it into a report and writes
 * that to the second argument, or to standard output without one. Each way to fail ends in an exit
 * code, and nothing is written unless the input was read in full and found sound.
 */
#include "printer/printer_program.h"

#include "model/soundness.h"
#include "platform/files.h"
#include "printer/report.h"

namespace printer {

using platform::Arguments;
using platform::is_plain_file;
using platform::Path;
using platform::read_record;
using platform::ReadStatus;
using platform::replace_file;
using platform::write_standard_output;
using platform::WriteStatus;

namespace {

// To the shell, "Q7PRINT *.740" names the second personality as the output.
bool write_report(const Path& output, std::string_view report) {
    // Read only to find out what the output file holds now: a sound personality there is refused
    // before replace_file() can overwrite it.
    model::Personality found{};
    const bool is_personality =
        is_plain_file(output) &&
        read_record(output, found, model::is_sound_personality) == ReadStatus::done;
    return !is_personality && replace_file(output, report) == WriteStatus::done;
}

}  // namespace

int run_printer_program(const Arguments& arguments) {
    if (arguments.size() < 2) return EXIT_NO_INPUT;
    const auto& path = arguments[1];

    model::Personality personality{};
    const auto status =
        read_record(Path::from_argument(path), personality, model::is_sound_personality);
    if (status == ReadStatus::cannot_open) return EXIT_NO_INPUT;
    // Every failure other than not opening the file shares this code.
    if (status != ReadStatus::done) return EXIT_BAD_LENGTH;

    const auto report = print_report(personality, path);
    const bool written = arguments.size() > 2
                             ? write_report(Path::from_argument(arguments[2]), report)
                             : write_standard_output(report);
    return written ? EXIT_PRINTED : EXIT_NO_OUTPUT;
}

}  // namespace printer
