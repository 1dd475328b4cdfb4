#include "services/printout.h"

#include <functional>

#include "platform/files.h"
#include "platform/ports.h"
#include "services/companions.h"
#include "text/paths.h"
#include "ui/help_viewer.h"
#include "ui/message_box.h"
#include "ui/screen.h"

namespace services {
namespace {

using platform::absolute_path;
using platform::device_of;
using platform::file_exists;
using platform::free_bytes;
using platform::make_directory;
using platform::PRINTER_IO_ERROR;
using platform::PRINTER_NOT_BUSY;
using platform::PRINTER_NOT_PRESENT;
using platform::PRINTER_OUT_OF_PAPER;
using platform::PRINTER_SELECTED;
using platform::PRINTER_TIMED_OUT;
using platform::PrinterPort;
using platform::ProgramResult;
using platform::read_file;
using platform::read_printer_status;
using platform::SerialPort;
using platform::TemporaryFile;
using platform::write_to_device;
using text::accept;
using text::refuse;
using text::Verdict;

constexpr std::uint64_t MIN_FREE_BYTES = 10000;
constexpr const char* PRINT_PROBLEM = "Problem with Print";

// The help directory's drive decides, wherever the printout goes.
Verdict check_free_space() {
    const auto bytes = free_bytes(ui::help_directory().front());
    if (!bytes) return refuse("Invalid Drive Specification");
    return *bytes < MIN_FREE_BYTES ? refuse("Insufficient Space on Specified Drive.") : accept();
}

void show_printing_notice() {
    ui::show_message_box("Printout being generated", ui::MessageKind::stand_by);
}

ProgramResult generate(const PrintJob& job, const std::string& output_path) {
    show_printing_notice();
    return run_companion(job.program_path, {job.personality_path, output_path});
}

// `use` gets a file in the help directory, which is deleted afterwards.
Verdict with_temporary_printout(const PrintJob& job,
                                const std::function<Verdict(const TemporaryFile&)>& use) {
    make_directory(ui::help_directory());
    if (auto verdict = check_free_space(); !verdict) return verdict;
    TemporaryFile printout{ui::help_directory()};
    if (!printout) return refuse(PRINT_PROBLEM);

    const auto result = generate(job, printout.path());
    if (result.start_error) {
        printout.remove();
        ui::show_message_box(PRINT_PROBLEM);  // and `use` goes on to say what it misses
    } else if (!result.succeeded()) {
        return refuse(PRINT_PROBLEM);  // what it has left may be a part of the report
    }
    return use(printout);
}

bool is_serial(Printer printer) { return printer == Printer::com1 || printer == Printer::com2; }

PrinterPort printer_port(Printer printer) {
    return printer == Printer::lpt1 ? PrinterPort::lpt1 : PrinterPort::lpt2;
}

SerialPort serial_port(Printer printer) {
    return printer == Printer::com1 ? SerialPort::com1 : SerialPort::com2;
}

Verdict check_printer_ready(Printer printer) {
    if (is_serial(printer)) return accept();
    return check_printer_status(read_printer_status(printer_port(printer)));
}

Verdict copy_file_to_device(const std::string& path, Printer printer) {
    if (auto verdict = check_printer_ready(printer); !verdict) return verdict;
    const auto printout = read_file(path);
    if (!printout) return refuse("Could not open temporary file.");
    const auto device =
        is_serial(printer) ? device_of(serial_port(printer)) : device_of(printer_port(printer));
    show_printing_notice();  // a slow printer takes minutes
    const bool sent = device && write_to_device(*device, *printout);
    ui::drop_waiting_keys();
    return sent ? accept() : refuse("Could not open port.");
}

}  // namespace

Verdict print_to_printer(const PrintJob& job, Printer printer) {
    if (auto verdict = check_printer_ready(printer); !verdict) return verdict;
    return with_temporary_printout(job, [&](const TemporaryFile& printout) {
        return copy_file_to_device(printout.path(), printer);
    });
}

Verdict print_to_screen(const PrintJob& job) {
    return with_temporary_printout(job, [](const TemporaryFile& printout) {
        ui::show_help_file(printout.name(), ui::HelpWindow::wide);
        return accept();
    });
}

Verdict print_to_file(const PrintJob& job, const std::string& output_file,
                      const std::string& data_directory) {
    if (auto verdict = text::validate_file_name(output_file); !verdict) return verdict;
    if (auto verdict = check_free_space(); !verdict) return verdict;
    // The printer program does not share our current directories.
    const auto path = text::is_bare_name(output_file)
                          ? text::join_path(data_directory, output_file)
                          : absolute_path(output_file).value_or(output_file);
    if (file_exists(path) && !ui::ask_yes_or_no("The file already exists!...Overwrite?! (Y/N)")) {
        return accept();
    }
    return generate(job, path).succeeded() ? accept() : refuse(PRINT_PROBLEM);
}

Verdict check_printer_status(std::uint8_t status) {
    const auto has = [status](std::uint8_t bit) { return (status & bit) != 0; };
    if (has(PRINTER_NOT_BUSY) && has(PRINTER_SELECTED)) return accept();
    if (has(PRINTER_SELECTED) && !has(PRINTER_IO_ERROR)) return refuse("Printer not on line.");
    if (has(PRINTER_OUT_OF_PAPER)) return refuse("Out of paper.");
    if (has(PRINTER_TIMED_OUT)) return refuse("Printer timed out.");
    if (has(PRINTER_SELECTED)) return refuse("Printer busy.");
    if (status == PRINTER_NOT_PRESENT) return refuse("Device not present.");
    if (has(PRINTER_IO_ERROR)) return refuse("Printer off line.");
    return refuse("Printer error - printer not on line.");
}

}  // namespace services
