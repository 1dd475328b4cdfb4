/*
 * Turns the command line of a transfer program into a request with file, mode and port, and sets
 * the exit code that a late signal is to give.
 */
#include "radiolink/transfer.h"

#include "model/settings.h"
#include "platform/fatal_signals.h"
#include "text/paths.h"
#include "text/strings.h"

namespace radiolink {
namespace {

using platform::end_as_done_on_signal;

// The port chosen in the editor; COM1 without a usable settings file.
platform::SerialPort read_chosen_port(const std::string& program_directory) {
    const auto path = text::join_path(program_directory, model::SETTINGS_FILE_NAME);
    // Anything but '2' means COM1.
    return model::read_com_port(path) == '2' ? platform::SerialPort::com2
                                             : platform::SerialPort::com1;
}

}  // namespace

std::optional<TransferRequest> read_transfer_request(const platform::Arguments& arguments) {
    const auto& program = arguments.front();
    if (arguments.size() < 2) {
        // Without a backslash, rfind gives npos, and adding 1 wraps to 0, so the whole name is
        // used. "C:\BIN\PROG.EXE" gives "PROG".
        const auto name = text::copy_up_to_delimiter(program.substr(program.rfind('\\') + 1), '.');
        platform::print_error("Usage: " + name + " FILE [/H]");
        return std::nullopt;
    }
    // The switch is matched in either case; another third argument is ignored without a message.
    return TransferRequest{
        .path = arguments[1],
        .raw_image_mode = arguments.size() > 2 && text::to_upper(arguments[2]) == "/H",
        .port = read_chosen_port(text::get_program_directory(program))};
}

void count_transfer_as_done() { end_as_done_on_signal(TRANSFER_EXIT_CODE); }

}  // namespace radiolink
