/*
 * Puts up the dialogs that confirm a radio transfer, then runs the writer or the reader as a
 * program of its own. Each transfer goes through start, which has the port saved, passes the
 * companion a single file path and turns the outcome into a verdict for the user. Programming from
 * memory first writes the record to a temporary file, while programming from a file passes that
 * file's own path. The editor's screen is suspended for as long as the companion runs.
 */
#include "services/companions.h"

#include <utility>

#include "services/name_fields.h"
#include "ui/form_loop.h"
#include "ui/message_box.h"
#include "ui/screen.h"

namespace services {
namespace {

using platform::WriteStatus;
using text::refuse;
using text::Verdict;
using ui::F1;
using ui::F2;
using ui::Fields;
using ui::Form;
using ui::heading;
using ui::HIDDEN;
using ui::item;
using ui::KEY_YES;
using ui::label;
using ui::report;
using ui::run_dialog;
using ui::SuspendedScreen;
using ui::with_help_and_back;
using ui::YELLOW;
using ui::yes_or_no_keys;

// The file name is looked up in the program directory; the failure text opens the message when the
// program cannot be started.
struct Companion {
    std::string_view file_name;
    const char* failure;
};

constexpr Companion WRITER{"Q7WRITE.EXE", "Cannot execute write"};
constexpr Companion READER{"Q7READ.EXE", "Cannot execute read"};

constexpr const char* PORT_NOT_SAVED = "The port setting could not be saved.";
constexpr const char* CUT_SHORT = "The radio transfer did not finish.";

constexpr std::pair<std::errc, const char*> SPAWN_ERROR_TEXTS[] = {
    {std::errc::no_such_file_or_directory, "No such file or directory."},
    {std::errc::argument_list_too_long, "Not enough environment space."},
    {std::errc::executable_format_error, "Invalid executable file."},
    {std::errc::bad_file_descriptor, "File access denied."},
    {std::errc::permission_denied, "File access denied."},
    {std::errc::not_enough_memory, "Not enough memory."},
    {std::errc::file_exists, "File exists."},
    {std::errc::invalid_argument, "Invalid argument."},
    {std::errc::too_many_files_open, "Too many open files."},
    {std::errc::no_space_on_device, "Disk Full."},
};

// With a known error the message becomes, for instance, "Cannot execute write, Not enough
// memory."; an error that the table lacks leaves the message as it was.
std::string append_spawn_error_text(const std::string& message, std::errc error) {
    for (const auto& [known_error, reason] : SPAWN_ERROR_TEXTS) {
        if (error == known_error) return message + ", " + reason;
    }
    return message;
}

// The companion would look for the radio on another port than the one confirmed.
Verdict refuse_unsaved_port(Companion companion, WriteStatus status) {
    // Any status but a full disk is reported as a denied access, so a settings file that cannot be
    // opened gives "Cannot execute read, File access denied." above the note on the port.
    const auto error = status == WriteStatus::disk_full ? std::errc::no_space_on_device
                                                        : std::errc::permission_denied;
    return refuse(append_spawn_error_text(companion.failure, error), PORT_NOT_SAVED);
}

// Accepted when it could be started, however it has ended. It reports on its own screen, unless
// a signal has ended it before it could.
Verdict start(Companion companion, const RadioAccess& radio, const std::string& path) {
    // Has to come before the start, as the companion reads its port from the settings file.
    if (const auto status = radio.save_com_port(); status != WriteStatus::done) {
        return refuse_unsaved_port(companion, status);
    }
    const auto result =
        run_companion(text::join_path(radio.program_directory, companion.file_name), {path});
    if (result.start_error) {
        return refuse(append_spawn_error_text(companion.failure, *result.start_error));
    }
    return result.was_cut_short ? text::accept_with_notice(CUT_SHORT) : text::accept();
}

// Under the given fields comes the reminder to connect the radio.
Form radio_form(const char* help_file, Fields fields, int reminder_row, char com_port) {
    Form form{.corners = {7, 20, 18, 60},
              .window_help_file = help_file,
              .soft_keys = yes_or_no_keys(),
              .fields = std::move(fields)};
    // The reminder takes three rows, so a reminder_row of 8 fills rows 8 to 10. The port is drawn
    // over the gap in the second of them: "to" ends in column 3 and "and" begins in column 10, so
    // "COM1" in columns 5 to 8 keeps a blank on either side.
    form.add({
        label({reminder_row, 2}, "Please be sure the radio is connected"),
        label({reminder_row + 1, 2}, "to      and that the radio is turned"),
        label({reminder_row + 1, 5}, std::string{"COM"} + com_port).color(YELLOW),
        label({reminder_row + 2, 2}, "on before pressing F1 'Yes'."),
    });
    return form;
}

// The field edits the caller's string in place, so the string must outlive the form.
Form read_radio_form(std::string& name, char com_port) {
    Fields fields{
        heading({1, 10}, "Read Radio into File"),
        label({3, 8}, "Enter Filename:"),
        file_name_field({3, 25}, name).help("read.hlp").validator(check_file_name_field),
        label({5, 6}, "Are you sure?  Yes - Press F1"),
        label({6, 21}, "No  - Press F2"),
    };
    return radio_form("readwind.hlp", std::move(fields), 8, com_port);
}

Form program_file_form(std::string& name, char com_port) {
    Fields fields{
        heading({1, 12}, "Program Radio"),
        label({3, 4}, "Selected Filename:"),
        file_name_field({3, 24}, name).help("write.hlp").validator(check_file_name_field),
        label({5, 4}, "Are you sure?  Yes - Press F1"),
        label({6, 19}, "No  - Press F2"),
    };
    auto form = radio_form("writewin.hlp", std::move(fields), 8, com_port);
    // Replaces the soft keys that radio_form has set; the other two forms keep those.
    form.soft_keys = with_help_and_back({{F1, "  Yes "}, {F2, "  No  "}});
    return form;
}

Form program_memory_form(char com_port) {
    Fields fields{
        heading({1, 12}, "Program Radio"),
        label({4, 4}, "Are you sure?  Yes - Press F1"),
        item({4, 33}, 1, {}).color(HIDDEN),  // nothing to edit: just a place for the cursor
        label({5, 19}, "No  - Press F2"),
    };
    return radio_form("progper.hlp", std::move(fields), 7, com_port);
}

// The writer stamps its date into the copy, so the personality's own file stays as it is.
Verdict start_writer_with_temp_file(std::string_view record, const RadioAccess& radio) {
    // The copy must exist until the writer has read it. It does, because start returns only after
    // the writer has ended.
    const platform::TemporaryFile copy{radio.program_directory};
    // A copy that cannot be created and one that cannot be written give the same message.
    if (!copy || platform::replace_file(copy.path(), record) != WriteStatus::done) {
        return refuse("Cannot execute write - disk full");
    }
    return start(WRITER, radio, copy.path());
}

}  // namespace

platform::ProgramResult run_companion(const std::string& program_path,
                                      std::vector<std::string> arguments) {
    // Destroyed only after run_program has returned, so the editor's screen does not come back
    // while the other program still uses the terminal.
    const SuspendedScreen suspended;
    return platform::run_program(program_path, std::move(arguments));
}

void program_radio_from_memory(std::string_view record, const RadioAccess& radio) {
    // Any key but Yes leaves without saving the port or writing a copy.
    if (run_dialog(program_memory_form(radio.com_port)) != KEY_YES) return;
    report(start_writer_with_temp_file(record, radio));
}

void program_radio_from_file(const std::string& name, const FilePlace& place,
                             const RadioAccess& radio) {
    while (true) {
        // Each round begins with the name that was passed in, so a name edited before a refused
        // start is not carried over.
        auto confirmed = name;
        if (run_dialog(program_file_form(confirmed, radio.com_port)) != KEY_YES) return;
        // A refused start brings the dialog back. A writer that did start ends the loop, even if
        // its transfer was cut short.
        if (report(start(WRITER, radio, place.path_of(confirmed)))) return;
    }
}

void run_read_radio_dialog(const FilePlace& place, const RadioAccess& radio) {
    std::string name;
    // The callback reads the name that the form's field has edited, and hands the outcome of the
    // report back to the dialog.
    run_dialog(read_radio_form(name, radio.com_port), [&] {
        // A period anywhere in the name is refused: UNIT1 passes, UNIT1.DAT does not.
        if (text::contains(name, '.'))
            return report(refuse("File Name may not contain an extension"));
        return report(start(READER, radio, place.path_of(name)));
    });
}

}  // namespace services
