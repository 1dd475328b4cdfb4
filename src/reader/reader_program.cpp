/*
 * Runs one transfer from the radio to a file: it reads the request, opens the screen, settles the
 * output name, fetches the image and stores it raw or converted. A raw image is saved before the
 * conversation with the radio is ended, a personality after it. The transfer is counted only when
 * the read, the save and the end of the conversation have all succeeded. The exit code is the same
 * in every case, so it does not tell success from failure.
 */
#include "reader/reader_program.h"

#include "platform/files.h"
#include "radiolink/radio_link.h"
#include "radiolink/transfer.h"
#include "reader/conversion.h"
#include "text/paths.h"
#include "ui/message_box.h"
#include "ui/screen.h"

namespace reader {
namespace {

using image::RadioImage;
using platform::Arguments;
using platform::bytes_of;
using platform::file_exists;
using platform::Path;
using platform::replace_file;
using platform::Terminal;
using platform::WriteStatus;
using radiolink::CommPort;
using radiolink::count_transfer_as_done;
using radiolink::LINK_DONE;
using radiolink::LINK_FAMILY;
using radiolink::RadioLink;
using radiolink::read_transfer_request;
using radiolink::TRANSFER_EXIT_CODE;
using radiolink::TransferRequest;
using ui::show_message_box;

// Only asks and checks. The file is not touched until there is something to replace it with.
bool prepare_output_file(const std::string& path) {
    if (file_exists(Path::from_argument(path)) &&
        !ui::ask_yes_or_no("File exists. Press 'Y' to overwrite, 'N' to quit.")) {
        return false;
    }
    // A file the user has agreed to overwrite still has to pass this name check, unless the path
    // is a host argument.
    if (Path::is_host_argument(path) || !text::is_invalid_file_name(path)) return true;
    show_message_box("Invalid File Name");
    return false;
}

// True once the file holds the bytes.
bool save_file(const std::string& path, std::string_view bytes) {
    const auto status = replace_file(Path::from_argument(path), bytes);
    if (status == WriteStatus::cannot_open) show_message_box("Could not open file");
    if (status == WriteStatus::disk_full) show_message_box("Could not save file - disk full");
    return status == WriteStatus::done;
}

bool save_personality_file(const std::string& path, const RadioImage& image,
                           std::uint8_t software_version) {
    show_message_box("Converting Data", ui::MessageKind::stand_by);
    auto personality = convert_image_to_personality(image);
    if (!personality) {
        show_message_box("Radio data is not valid.");
        return false;
    }
    // The version comes from the link's identity and not from the image, so it is filled in after
    // the conversion.
    personality->software_version = software_version;
    return save_file(path, bytes_of(*personality));
}

void read_radio_into_file(const TransferRequest& request) {
    CommPort port{request.port};
    port.open_comm_port();
    RadioLink link{port, LINK_FAMILY};
    RadioImage image{};
    const bool was_read = link.read_radio(image) == LINK_DONE;
    // The chain stops at the first false, so a failed read leaves the output file alone.
    bool is_saved = was_read && request.raw_image_mode && save_file(request.path, bytes_of(image));
    // Done after a failed read as well, and ahead of the conversion, whose message boxes may wait
    // for the user.
    const bool has_ended = link.end_conversation();
    if (was_read && !request.raw_image_mode) {
        is_saved = save_personality_file(request.path, image, link.identity());
    }
    // A file that was saved is kept even when the conversation did not end properly, but the
    // transfer is then not counted.
    if (has_ended && is_saved) count_transfer_as_done();
    port.close_comm_port();
}

}  // namespace

int run_reader_program(const Arguments& arguments, Terminal& terminal) {
    if (const auto request = read_transfer_request(arguments)) {
        const ui::UiScope screen{terminal, ui::TypeAhead::is_dropped};
        if (screen && prepare_output_file(request->path)) read_radio_into_file(*request);
    }
    return TRANSFER_EXIT_CODE;
}

}  // namespace reader
