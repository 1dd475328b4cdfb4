#include "services/file_dialogs.h"

#include "services/name_fields.h"
#include "ui/form_loop.h"
#include "ui/message_box.h"

namespace services {
namespace {

using platform::Position;
using platform::ReadStatus;
using platform::WriteStatus;
using text::accept;
using text::refuse;
using text::Verdict;
using ui::ask_yes_or_no;
using ui::field_at;
using ui::Fields;
using ui::Form;
using ui::heading;
using ui::Key;
using ui::KEY_BACK;
using ui::KEY_YES;
using ui::label;
using ui::report;
using ui::run_dialog;
using ui::show_message_box;
using ui::stay;
using ui::text_field;
using ui::YELLOW_ON_BROWN;
using ui::yes_or_no_keys;

constexpr std::size_t PATH_FIELD_WIDTH = 42;
constexpr Position NAME_UNDER_PATH{6, 28};

std::string title(const std::string& verb, RecordKind kind) {
    return kind == RecordKind::personality ? "  " + verb + " Personality"
                                           : " " + verb + " Frequency Set";
}

Form save_path_form(SaveRequest& request) {
    return {.corners = {7, 15, 19, 65},
            .window_help_file = "savewind.hlp",
            .soft_keys = yes_or_no_keys(),
            .fields = {
                heading({1, 15}, title("Save", request.kind)),
                text_field({4, 4}, PATH_FIELD_WIDTH, request.place.directory)
                    .color(YELLOW_ON_BROWN)
                    .upper_case()
                    .trim()
                    .help("save.hlp")
                    .prompt("Enter the path for the file"),
                label({6, 16}, "File Name:"),
                file_name_field(NAME_UNDER_PATH, request.name)
                    .help("save2.hlp")
                    .prompt("Enter the name of the file"),
                label({8, 14}, "Exit with save:  Press F1"),
                label({9, 11}, "Exit without save:  Press F2"),
                label({10, 21}, "No Exit:  Press F10"),
            }};
}

Form name_form(SaveRequest& request, const char* verb, const char* name_help, Fields answers) {
    Form form{.corners = {8, 20, 17, 60},
              .window_help_file = "savewnd2.hlp",
              .soft_keys = yes_or_no_keys(),
              .fields = {
                  heading({1, 9}, title(verb, request.kind)),
                  label({3, 13}, "Name:"),
                  file_name_field({3, 20}, request.name).help(name_help).prompt("Enter file name"),
              }};
    form.add(std::move(answers));
    return form;
}

Form save_name_form(SaveRequest& request) {
    return name_form(request, "Save", "save3.hlp",
                     {
                         label({5, 9}, "Exit with save:  Press F1"),
                         label({6, 6}, "Exit without save:  Press F2"),
                         label({7, 16}, "No Exit:  Press F10"),
                     });
}

Form store_name_form(SaveRequest& request) {
    return name_form(request, "Store", "save2.hlp",
                     {
                         label({5, 8}, "Return with save:  Press F1"),
                         label({6, 5}, "Return without save:  Press F2"),
                     });
}

Form load_file_form(std::string& name) {
    return {.corners = {10, 20, 17, 60},
            .window_help_file = "editfile.hlp",
            .soft_keys = yes_or_no_keys(),
            .fields = {
                heading({1, 12}, "Change/edit file"),
                label({3, 7}, "File to be edited:"),
                file_name_field({3, 26}, name).help("edfile.hlp").validator(check_file_name_field),
                label({5, 6}, "Are you sure?  Yes - Press F1"),
                label({6, 21}, "No  - Press F2"),
            }};
}

Form delete_file_form(std::string& name) {
    return {
        .corners = {9, 20, 17, 60},
        .window_help_file = "del_wind.hlp",
        .soft_keys = yes_or_no_keys(),
        .fields = {
            heading({1, 13}, "Delete File"),
            label({3, 5}, "Delete the file"),
            file_name_field({3, 23}, name).help("del_file.hlp").validator(check_file_name_field),
            label({5, 3}, "Are you sure?   Yes - Press F1"),
            label({6, 19}, "No  - Press F2"),
        }};
}

Verdict write_record(const SaveRequest& request) {
    FilePlace place = request.place;
    text::trim_trailing_blanks(place.directory);
    if (auto verdict = text::check_directory_given(place.directory); !verdict) return verdict;
    const auto path = place.path_of(request.name);
    if (auto verdict = text::validate_file_name(path); !verdict) return verdict;
    if (platform::file_exists(path) &&
        !ask_yes_or_no("File exists. Press 'Y' to overwrite, 'N' to quit.")) {
        return stay();
    }
    const auto status = platform::replace_file(path, request.record);
    if (status == WriteStatus::cannot_open) return refuse("Could not open file.");
    if (status == WriteStatus::disk_full) return refuse("Cannot save file - disk full");
    request.refresh();
    return accept();
}

// A record that fails its check closes the dialog, so that it can be corrected.
bool run_saving_form(Form form, const SaveRequest& request, std::size_t start_index = 0) {
    bool passed_check = true;
    const auto save = [&] {
        passed_check = request.check();
        return !passed_check || report(write_record(request));
    };
    return run_dialog(std::move(form), save, start_index) != KEY_BACK && passed_check;
}

Verdict delete_record(const std::string& path, std::size_t size) {
    if (!ask_yes_or_no("Press 'Y' to Delete, 'N' to quit.")) return stay();
    const auto status = platform::check_file_length(path, size);
    if (status == ReadStatus::cannot_open) return refuse("File not found.");
    if (status != ReadStatus::done) return refuse("File is not correct type.");
    return platform::delete_file(path) ? accept() : refuse("Could not delete file.");
}

}  // namespace

bool run_save_dialog(SaveRequest request, SaveLayout layout) {
    if (layout == SaveLayout::name_only) return run_saving_form(save_name_form(request), request);
    request.place.directory = text::padded(request.place.directory, PATH_FIELD_WIDTH);
    auto form = save_path_form(request);
    const auto name_index = field_at(form, NAME_UNDER_PATH);
    return run_saving_form(std::move(form), request, name_index);
}

void run_store_dialog(SaveRequest request) { run_saving_form(store_name_form(request), request); }

std::optional<std::string> run_load_dialog(std::string name, const FilePlace& place,
                                           const RecordLoader& load) {
    const Key answer = run_dialog(load_file_form(name), [&] {
        const auto status = load(place.path_of(name));
        if (status == ReadStatus::done) return true;
        show_message_box(status == ReadStatus::cannot_open ? "Could not open file."
                                                           : "Incorrect file type.");
        return false;
    });
    return answer == KEY_YES ? std::optional{name} : std::nullopt;
}

void run_delete_file_dialog(std::string name, const FilePlace& place, std::size_t size,
                            const ListRefresh& refresh) {
    const auto remove = [&] { return report(delete_record(place.path_of(name), size)); };
    if (run_dialog(delete_file_form(name), remove) == KEY_YES) refresh();
}

}  // namespace services
