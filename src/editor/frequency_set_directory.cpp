/*
 * Lists the frequency sets of the pool directory and lets the user change, create or delete one. A
 * set passes through the editor's single working set: changing loads a file into it, creating
 * clears it, and both then hand over to the frequency set screen. The list is read again after
 * each of these, because files may have come or gone.
 */
#include "editor/frequency_set_directory.h"

#include "editor/directory_list.h"
#include "editor/frequency_set_screen.h"
#include "model/soundness.h"
#include "services/file_dialogs.h"
#include "ui/form_loop.h"

namespace editor {
namespace {

using model::clear_working_frequency_set;
using model::FREQUENCY_SET_FILE_SIZE;
using model::is_sound_frequency_set;
using services::run_delete_file_dialog;
using services::run_load_dialog;
using ui::display;
using ui::F2;
using ui::F4;
using ui::F5;
using ui::Form;
using ui::heading;
using ui::KeyMapScope;
using ui::OpenForm;
using ui::run_form;
using ui::WHOLE_WIDTH;
using ui::with_help_and_back;

class FrequencySetDirectory {
public:
    explicit FrequencySetDirectory(Editor& editor) : editor_{editor} {}

    void run() {
        const KeyMapScope keys;
        const TitleScope title{editor_.title_bar, {"Frequency", "L1-B"}};
        const OpenForm open{form_};
        // Drawing needs an open form, so the list is filled only after `open` has been made. The
        // scopes above are undone in reverse order when run() ends.
        list_.show_first_page(editor_.frequency_sets());
        run_form(form_);
    }

private:
    Form frequency_set_directory_form() {
        return {.corners = WHOLE_WIDTH,
                .window_help_file = "curfrqm.hlp",
                .soft_keys = with_help_and_back({
                    {F2, "Change", [this] { on_change_frequency_set_key(); }},
                    {F4, " New  ", [this] { on_new_frequency_set_key(); }},
                    {F5, "Delete", [this] { on_delete_frequency_set_key(); }},
                }),
                .fields = {
                    heading({1, 25}, "Currently Defined Frequency Sets"),
                    display({2, 27}, 27, [this] { return editor_.frequency_sets().directory; }),
                }};
    }

    void on_change_frequency_set_key() {
        editor_.title_bar.show({"Edit", "L1-B"});
        const auto name = run_load_dialog(
            list_.selected_name(), editor_.frequency_sets(), [this](const platform::Path& path) {
                // The record goes straight into the working set, whose former contents are given
                // up by a load. The soundness check is passed along, so the read itself can turn
                // down a damaged record.
                return platform::read_record(path, editor_.working_set, is_sound_frequency_set);
            });
        // Without a name there is nothing to edit, and only the title is put back.
        if (name) edit(*name);
        editor_.title_bar.show({"Directory", "L1-B"});
    }

    void on_new_frequency_set_key() {
        editor_.title_bar.show({"New", "L1-B"});
        // Must come before edit(), or the new set would start with the channels of whichever set
        // was last in hand.
        clear_working_frequency_set(editor_.working_set, editor_.personality);
        // The empty name marks a set that has no file yet.
        edit("");
        editor_.title_bar.show({"Directory", "L1-B"});
    }

    void on_delete_frequency_set_key() {
        // The size is the one a frequency set file has. The callback reads the directory again, so
        // a deleted name disappears from the page.
        run_delete_file_dialog(list_.selected_name(), editor_.frequency_sets(),
                               FREQUENCY_SET_FILE_SIZE, [this] { list_.relist(); });
    }

    void edit(const std::string& name) {
        // Does not return until the user has left the frequency set screen, so the list below it
        // picks up a file that was saved there.
        edit_frequency_set_file(editor_, name);
        list_.relist();
    }

    Editor& editor_;
    // Has to be declared before `list_`, whose constructor adds its slots to this form. With 9
    // rows of seven names a page has 63 slots.
    Form form_ = frequency_set_directory_form();
    DirectoryList list_{form_, 9, "curfrq.hlp"};
};

}  // namespace

void show_frequency_set_directory(Editor& editor) { FrequencySetDirectory{editor}.run(); }

}  // namespace editor
