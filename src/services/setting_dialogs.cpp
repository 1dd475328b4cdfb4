#include "services/setting_dialogs.h"

#include "platform/ports.h"
#include "services/name_fields.h"
#include "text/paths.h"
#include "ui/form_loop.h"
#include "ui/message_box.h"

namespace services {
namespace {

using platform::COM1_BASE;
using platform::COM2_BASE;
using platform::get_com_base;
using platform::SerialPort;
using ui::Corners;
using ui::Form;
using ui::heading;
using ui::KEY_YES;
using ui::label;
using ui::report;
using ui::run_dialog;
using ui::text_field;
using ui::yes_or_no_keys;

constexpr Corners SETTING_DIALOG{9, 20, 17, 60};

Form com_port_form(std::string& port) {
    return {.corners = SETTING_DIALOG,
            .window_help_file = "portwind.hlp",
            .soft_keys = yes_or_no_keys(),
            .fields = {
                heading({1, 8}, "Communications Port Setup"),
                label({3, 14}, "COMM Port"),
                text_field({3, 25}, 1, port).help("chg_port.hlp").prompt("Enter the COMM Port ID"),
                label({5, 6}, "Are you sure?  Yes - Press F1"),
                label({6, 22}, "No - Press F2"),
            }};
}

Form change_directory_form(std::string& directory) {
    return {.corners = SETTING_DIALOG,
            .window_help_file = "dirwnd.hlp",
            .soft_keys = yes_or_no_keys(),
            .fields = {
                heading({1, 12}, "Change Directory"),
                text_field({3, 3}, DIRECTORY_FIELD_WIDTH, directory)
                    .upper_case()
                    .trim()
                    .help("dir.hlp")
                    .prompt("Enter desired directory")
                    .validator(check_directory_field),
                label({5, 5}, "Are you sure?  Yes - Press F1"),
                label({6, 20}, "No  - Press F2"),
            }};
}

Form extension_form(std::string& extension) {
    return {.corners = SETTING_DIALOG,
            .window_help_file = "extwind.hlp",
            .soft_keys = yes_or_no_keys(),
            .fields = {
                heading({1, 12}, "Change Extension"),
                label({3, 4}, "Enter file name extension -"),
                text_field({3, 34}, text::MAX_EXTENSION_LENGTH, extension)
                    .upper_case()
                    .trim()
                    .help("ext.hlp")
                    .prompt("Enter desired extension")
                    .validator(check_extension_field),
                label({5, 4}, "Are you sure?  Yes - Press F1"),
                label({6, 19}, "No  - Press F2"),
            }};
}

}  // namespace

text::Verdict check_com_port(char port) {
    if (port == '1' && get_com_base(SerialPort::com1) == COM1_BASE) return text::accept();
    if (port == '2' && get_com_base(SerialPort::com2) == COM2_BASE) return text::accept();
    return text::refuse("  Invalid port entered");
}

std::optional<char> run_com_port_dialog(char port) {
    std::string typed(1, port);
    const auto check = [&] { return report(check_com_port(typed.empty() ? ' ' : typed.front())); };
    if (run_dialog(com_port_form(typed), check) != KEY_YES) return std::nullopt;
    return typed.front();
}

std::optional<std::string> run_change_directory_dialog(std::string directory) {
    if (run_dialog(change_directory_form(directory)) != KEY_YES) return std::nullopt;
    return directory;
}

std::optional<std::string> run_change_extension_dialog(std::string extension) {
    if (run_dialog(extension_form(extension)) != KEY_YES) return std::nullopt;
    return extension;
}

}  // namespace services
