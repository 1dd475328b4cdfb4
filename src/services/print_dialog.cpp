#include "services/print_dialog.h"

#include "platform/files.h"
#include "services/printout.h"
#include "services/setting_dialogs.h"
#include "ui/form_loop.h"
#include "ui/message_box.h"

namespace services {
namespace {

using platform::Position;
using text::refuse;
using text::Verdict;
using ui::choice;
using ui::field_at;
using ui::Form;
using ui::FormField;
using ui::heading;
using ui::Key;
using ui::label;
using ui::report;
using ui::run_dialog;
using ui::text_field;
using ui::yes_or_no_keys;

enum class Destination { printer, screen, file };

constexpr std::string_view DESTINATION_NAMES[] = {"Printer", "Screen", "File"};
constexpr Position DESTINATION_FIELD{4, 18};
constexpr std::size_t OUTPUT_FILE_WIDTH = 35;

struct PrintChoices {
    std::string name;
    Destination destination = Destination::printer;
    std::string output_file{};
    std::string printer_number = "1";
};

Printer printer_of(const std::string& number) {
    return static_cast<Printer>(text::leading_integer(number));
}

Verdict check_printer_number(const FormField& field, Key) {
    switch (printer_of(field.buffer)) {
        case Printer::lpt1:
        case Printer::lpt2: return text::accept();
        case Printer::com1: return check_com_port('1');
        case Printer::com2: return check_com_port('2');
    }
    return refuse("Invalid Device Number");
}

std::string proposed_output_file(const std::string& name, const std::string& data_directory) {
    const auto bare_name = name + ".LST";
    const auto path = text::join_path(data_directory, bare_name);
    return path.size() <= OUTPUT_FILE_WIDTH ? path : bare_name;
}

Form print_form(PrintChoices& choices, const std::string& data_directory) {
    const auto to_printer = [&] { return choices.destination == Destination::printer; };
    const auto to_file = [&] { return choices.destination == Destination::file; };
    const auto propose_file = [&] {
        choices.output_file = proposed_output_file(choices.name, data_directory);
    };
    return {.corners = {5, 20, 20, 60},
            .window_help_file = "printwn.hlp",
            .soft_keys = yes_or_no_keys(),
            .fields = {
                heading({1, 12}, "Print Personality"),
                label({3, 4}, "Personality:"),
                text_field({3, 18}, text::MAX_NAME_LENGTH, choices.name)
                    .upper_case()
                    .help("printper.hlp")
                    .prompt("Enter the personality to print"),
                label({4, 6}, "Output to:"),
                choice(DESTINATION_FIELD, 7, choices.destination, DESTINATION_NAMES)
                    .help("prntdst.hlp")
                    .prompt("Press TAB to toggle, F9 for help")
                    .on_step(propose_file),
                text_field({6, 3}, OUTPUT_FILE_WIDTH, choices.output_file)
                    .upper_case()
                    .trim()
                    .help("prnfile.hlp")
                    .prompt("Enter name of file to be generated")
                    .shown_when(to_file),
                label({8, 5}, "Printer No:").shown_when(to_printer),
                text_field({8, 18}, 1, choices.printer_number)
                    .help("pr_num.hlp")
                    .prompt("Enter number of printer to use")
                    .validator(check_printer_number)
                    .shown_when(to_printer),
                label({9, 11}, "1 - LPT1     3 - COM1").shown_when(to_printer),
                label({10, 11}, "2 - LPT2     4 - COM2").shown_when(to_printer),
                label({12, 4}, "Are you sure?  Yes - Press F1"),
                label({13, 20}, "No - Press F2"),
            }};
}

Verdict check_personality_file(const std::string& path) {
    if (auto verdict = text::validate_file_name(path); !verdict) return verdict;
    return platform::file_exists(path) ? text::accept() : refuse("File does not exist.");
}

Verdict produce_printout(const PrintJob& job, const PrintChoices& choices,
                         const std::string& data_directory) {
    switch (choices.destination) {
        case Destination::printer: return print_to_printer(job, printer_of(choices.printer_number));
        case Destination::screen: return print_to_screen(job);
        case Destination::file: break;
    }
    return print_to_file(job, choices.output_file, data_directory);
}

}  // namespace

void run_print_dialog(std::string name, const FilePlace& place,
                      const std::string& program_directory) {
    PrintChoices choices{.name = std::move(name)};
    auto form = print_form(choices, place.directory);
    const auto start_index = field_at(form, DESTINATION_FIELD);
    const auto print = [&] {
        const PrintJob job{.program_path = text::join_path(program_directory, "Q7PRINT.EXE"),
                           .personality_path = place.path_of(choices.name)};
        if (!report(check_personality_file(job.personality_path))) return false;
        report(produce_printout(job, choices, place.directory));
        return true;  // the dialog closes, however the printout has gone
    };
    run_dialog(std::move(form), print, start_index);
}

}  // namespace services
