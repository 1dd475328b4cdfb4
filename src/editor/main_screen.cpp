#include "editor/main_screen.h"

#include "editor/directory_list.h"
#include "editor/personality_screen.h"
#include "editor/setup_screen.h"
#include "model/defaults.h"
#include "model/soundness.h"
#include "services/companions.h"
#include "services/file_dialogs.h"
#include "services/print_dialog.h"
#include "services/setting_dialogs.h"
#include "ui/form_loop.h"

namespace editor {
namespace {

using model::init_new_personality;
using model::PERSONALITY_FILE_SIZE;
using model::read_workable_personality;
using model::upgrade_personality;
using services::ListRefresh;
using services::program_radio_from_file;
using services::run_change_directory_dialog;
using services::run_change_extension_dialog;
using services::run_com_port_dialog;
using services::run_delete_file_dialog;
using services::run_load_dialog;
using services::run_print_dialog;
using services::run_read_radio_dialog;
using ui::display;
using ui::F1;
using ui::F10;
using ui::F2;
using ui::F3;
using ui::F4;
using ui::F5;
using ui::F6;
using ui::F7;
using ui::F9;
using ui::Form;
using ui::heading;
using ui::KEY_BACK;
using ui::KEY_SOFT_F10;
using ui::KeyMapScope;
using ui::map_key;
using ui::OpenForm;
using ui::run_form;
using ui::WHOLE_WIDTH;

Form main_directory_form(const Editor& editor) {
    return {.corners = WHOLE_WIDTH,
            .fields = {
                heading({1, 25}, "Current Personalities -"),
                display({1, 49}, 3, [&] { return editor.settings.file_extension.str(); }),
                display({2, 25}, 27, [&] { return editor.data_directory; }),
            }};
}

class MainScreen {
public:
    explicit MainScreen(Editor& editor) : editor_{editor} {}

    void run() {
        const KeyMapScope keys;
        const OpenForm open{form_};
        show_main_keys();
        list_.show_first_page(editor_.personalities());
        run_form(form_);
    }

private:
    void show_main_keys() {
        editor_.title_bar.show({"Directory", "L0-A"});
        form_.window_help_file = "curperm.hlp";
        form_.soft_keys = {
            {F1, "Setup ", [this] { run_setup_screen(editor_); }},
            {F2, "Change", [this] { on_change_personality_key(); }},
            {F3, "Utilty", [this] { show_utility_keys(); }},
            {F4, " New  ", [this] { on_new_personality_key(); }},
            {F5, "Progrm", [this] { on_program_radio_key(); }},
            {F6, " Read ", [this] { on_read_radio_key(); }},
            {F9, " Help "},
            {F10, " Exit "},
        };
        map_key(F10, KEY_BACK);
    }

    void show_utility_keys() {
        editor_.title_bar.show({"Utility", "L1-C"});
        form_.window_help_file = "utility.hlp";
        form_.soft_keys = {
            {F1, " Port ", [this] { on_port_key(); }},
            {F3, " Dir  ", [this] { on_change_directory_key(); }},
            {F5, "Delete", [this] { on_delete_personality_key(); }},
            {F6, "Print ", [this] { on_print_key(); }},
            {F7, " Ext  ", [this] { on_extension_key(); }},
            {F9, " Help "},
            {F10, " Back ", [this] { show_main_keys(); }},
        };
        map_key(F10, KEY_SOFT_F10);  // so that F10 and Esc do not end the program from here
    }

    ListRefresh list_refresh() {
        return [this] { list_.relist(); };
    }

    void on_change_personality_key() {
        const TitleScope title{editor_.title_bar, {"Edit", "L1-B"}};
        const auto name = run_load_dialog(
            list_.selected_name(), editor_.personalities(), [this](const platform::Path& path) {
                return read_workable_personality(path, editor_.personality);
            });
        if (!name) return;
        upgrade_personality(editor_.personality);
        edit_personality(editor_, *name, list_refresh());
    }

    void on_new_personality_key() {
        const TitleScope title{editor_.title_bar, {"New", "L1-B"}};
        init_new_personality(editor_.personality, editor_.settings);
        edit_personality(editor_, "", list_refresh());
    }

    void on_program_radio_key() {
        const TitleScope title{editor_.title_bar, {"Directory", "L1-E"}};
        program_radio_from_file(list_.selected_name(), editor_.personalities(), editor_.radio());
    }

    void on_read_radio_key() {
        const TitleScope title{editor_.title_bar, {"Directory", "L1-F"}};
        run_read_radio_dialog(editor_.personalities(), editor_.radio());
        list_.relist();
    }

    void on_port_key() {
        const TitleScope title{editor_.title_bar, {"Port", "L1-D"}};
        if (const auto port = run_com_port_dialog(editor_.settings.com_port)) {
            editor_.settings.com_port = *port;
            editor_.save_settings();
        }
    }

    void on_change_directory_key() {
        const TitleScope title{editor_.title_bar, {"Change Dir", "L1-E"}};
        if (const auto directory = run_change_directory_dialog(editor_.data_directory)) {
            editor_.data_directory = *directory;
            list_.show_first_page(editor_.personalities());
        }
    }

    void on_delete_personality_key() {
        const TitleScope title{editor_.title_bar, {"Delete", "L1-F"}};
        run_delete_file_dialog(list_.selected_name(), editor_.personalities(),
                               PERSONALITY_FILE_SIZE, list_refresh());
    }

    void on_print_key() {
        const TitleScope title{editor_.title_bar, {"Print", "L2-F"}};
        run_print_dialog(list_.selected_name(), editor_.personalities(), editor_.program_directory);
    }

    void on_extension_key() {
        const TitleScope title{editor_.title_bar, {"Extension", "L1-H"}};
        if (const auto extension = run_change_extension_dialog(editor_.personalities().extension)) {
            editor_.settings.file_extension = *extension;
            editor_.save_settings();
            list_.show_first_page(editor_.personalities());
        }
    }

    Editor& editor_;
    Form form_ = main_directory_form(editor_);
    DirectoryList list_{form_, 10, "curpers.hlp"};
};

}  // namespace

void run_main_screen(Editor& editor) { MainScreen{editor}.run(); }

}  // namespace editor
