#include "writer/writer_program.h"

#include "model/defaults.h"
#include "model/soundness.h"
#include "model/validation.h"
#include "platform/files.h"
#include "radiolink/radio_link.h"
#include "radiolink/transfer.h"
#include "text/strings.h"
#include "ui/message_box.h"
#include "ui/screen.h"
#include "writer/band_split.h"
#include "writer/conversion.h"
#include "writer/radio_type_dialog.h"

namespace writer {
namespace {

using image::RadioImage;
using model::fill_in_dtmf_defaults;
using model::find_cut_emergency_length;
using model::Personality;
using model::RadioType;
using model::size_exceeded;
using model::take_in_personality;
using platform::Arguments;
using platform::bytes_of;
using platform::Centiseconds;
using platform::Date;
using platform::file_exists;
using platform::Path;
using platform::read_record;
using platform::ReadStatus;
using platform::replace_file;
using platform::SerialPort;
using platform::Terminal;
using platform::today;
using platform::wait_centiseconds;
using platform::WriteStatus;
using radiolink::CommPort;
using radiolink::count_transfer_as_done;
using radiolink::LINK_DONE;
using radiolink::LINK_FAMILY;
using radiolink::RadioLink;
using radiolink::read_transfer_request;
using radiolink::TRANSFER_EXIT_CODE;
using text::accept;
using text::refuse;
using text::Verdict;
using ui::MessageKind;
using ui::report;
using ui::show_message_box;

constexpr const char* TOO_LARGE = "Personality size is too large.";
constexpr const char* WRONG_TYPE = "Incorrect file type.";

// For a notice that would otherwise be gone within a millisecond.
constexpr Centiseconds TIME_TO_READ{100};

// A file that cannot be read, or has another length, leaves the personality zero. Every radio type
// refuses its band code, so nothing can be sent from it. The editor has checked a personality
// before it saves or programs one; a file of another tool goes to the radio as it holds it, as long
// as it fitted the radio when it was last checked, and the image can hold it.
Verdict load_personality_file(const Path& path, Personality& as_loaded, Personality& personality) {
    const auto status = read_record(path, as_loaded);
    if (status != ReadStatus::done) return accept();
    personality = as_loaded;
    if (!take_in_personality(personality)) return refuse(WRONG_TYPE);
    if (personality.option_flags3[size_exceeded]) return refuse(TOO_LARGE);
    // From a file of an older version, which took such lengths.
    if (const auto cut = find_cut_emergency_length(personality)) return cut->verdict;
    return accept();
}

// A file that has been saved since it was loaded is left alone.
bool rewrite_personality_file(const Path& path, const Personality& as_loaded) {
    Personality personality{};
    if (read_record(path, personality) != ReadStatus::done ||
        bytes_of(personality) != bytes_of(as_loaded)) {
        return false;
    }
    const Date date = today();
    personality.last_programmed =
        text::format("%02d/%02d/%02d", date.month, date.day, date.year % 100);
    fill_in_dtmf_defaults(personality);
    return replace_file(path, bytes_of(personality)) == WriteStatus::done;
}

void stamp_personality_file(const Path& path, const Personality& as_loaded) {
    if (rewrite_personality_file(path, as_loaded)) return;
    show_message_box("Could not update last date programmed.", MessageKind::stand_by);
    wait_centiseconds(TIME_TO_READ);
}

// True when the radio has given the image back.
bool write_and_verify(CommPort& port, const RadioImage& image,
                      const std::function<void()>& after_write) {
    RadioLink link{port, LINK_FAMILY};
    bool verified = false;
    if (link.write_radio(image) == LINK_DONE) {
        after_write();
        show_message_box("Verifying the write.", MessageKind::stand_by);
        verified = link.verify_radio(image);
        if (verified) {
            show_message_box("Write verified.", MessageKind::stand_by);
        } else {
            show_message_box("Error in verify.");
        }
    }
    if (link.end_conversation() && verified) count_transfer_as_done();
    return verified;
}

void with_open_port(SerialPort serial_port, const std::function<bool(CommPort&)>& program_radio) {
    CommPort port{serial_port};
    port.open_comm_port();
    const bool verified = program_radio(port);
    port.close_comm_port();
    if (verified) wait_centiseconds(TIME_TO_READ);
}

void write_personality(const Path& path, SerialPort serial_port) {
    Personality as_loaded{};
    Personality personality{};
    if (!report(load_personality_file(path, as_loaded, personality))) return;
    with_open_port(serial_port, [&](CommPort& port) {
        Personality fitted{};  // serves the image alone: its band may be another
        const auto radio_type = select_radio_type([&](RadioType type) {
            fitted = personality;
            return fit_to_radio(fitted, type);
        });
        if (!radio_type) return false;

        show_message_box("Converting control unit data", MessageKind::stand_by);
        const auto image = convert_personality_to_image(fitted, *radio_type);
        if (!image) return report(refuse(TOO_LARGE));
        return write_and_verify(port, *image, [&] { stamp_personality_file(path, as_loaded); });
    });
}

void write_raw_image(const Path& path, SerialPort serial_port) {
    RadioImage image{};
    if (read_record(path, image) != ReadStatus::done) return show_message_box(WRONG_TYPE);
    with_open_port(serial_port, [&](CommPort& port) {
        if (!select_radio_type([](RadioType) { return accept(); })) return false;
        show_message_box("Writing hex file to radio.", MessageKind::stand_by);
        return write_and_verify(port, image, [] {});
    });
}

}  // namespace

int run_writer_program(const Arguments& arguments, Terminal& terminal) {
    const auto request = read_transfer_request(arguments);
    if (!request) return TRANSFER_EXIT_CODE;
    const ui::UiScope screen{terminal, ui::TypeAhead::is_dropped};
    if (!screen) return TRANSFER_EXIT_CODE;

    const auto path = Path::from_argument(request->path);
    if (!file_exists(path)) {
        show_message_box("File does not exist.");
    } else if (request->raw_image_mode) {
        write_raw_image(path, request->port);
    } else {
        write_personality(path, request->port);
    }
    return TRANSFER_EXIT_CODE;
}

}  // namespace writer
