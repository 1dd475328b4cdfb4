/*
 * Runs the screen on which the modes of a personality are edited, as a loop over two forms that
 * share one ModePage. F4 ends the running form and the loop goes on with the other view at the
 * same field index; another end of the form leads to the save dialog, and the loop stops once that
 * returns true. The other keys act while the form runs. Actions that change mode records from
 * outside the page go through change_records(), and programming and saving first store the page,
 * so that both work on what is on the screen.
 */
#include "editor/personality_screen.h"

#include "editor/frequency_set_directory.h"
#include "editor/frequency_set_screen.h"
#include "editor/mode_views.h"
#include "editor/options_screen.h"
#include "editor/text_screen.h"
#include "model/channel_pool.h"
#include "model/validation.h"
#include "services/companions.h"
#include "ui/form_loop.h"
#include "ui/message_box.h"

namespace editor {
namespace {

using model::append_mode_channels;
using model::check_pool_room;
using model::count_working_channels;
using model::FncFunction;
using model::insert_mode;
using model::load_mode_channels;
using model::ModeRecord;
using model::Personality;
using model::remove_mode;
using model::remove_mode_channels;
using model::validate_personality;
using services::ListRefresh;
using services::program_radio_from_memory;
using services::RecordKind;
using services::run_save_dialog;
using services::SaveLayout;
using text::accept;
using text::refuse;
using text::Verdict;
using ui::F1;
using ui::F2;
using ui::F3;
using ui::F4;
using ui::F5;
using ui::F7;
using ui::F8;
using ui::Form;
using ui::Key;
using ui::KEY_PAGE_UP;
using ui::KEY_SOFT_F4;
using ui::KEY_YES;
using ui::KeyMapScope;
using ui::map_key;
using ui::OpenForm;
using ui::redraw_form;
using ui::report;
using ui::run_form;
using ui::SoftKeys;
using ui::with_help_and_back;

// Ends one view's form, so that the other can run.
constexpr Key KEY_SWITCH_VIEW = KEY_YES;

// The forms and their key actions hold references to `page_` and to this object, and `view_`
// points to one of its own members. An instance must therefore stay where it was made; a copy
// would still point into the first one.
class PersonalityScreen {
public:
    explicit PersonalityScreen(Editor& editor) : editor_{editor} {
        // Both views turn the same page, so the row contents change for the two of them together.
        scan_view_.page_hook = signal_view_.page_hook = [this](Key key) { return turn_page(key); };
    }

    void run(const std::string& name, const ListRefresh& after_save) {
        const KeyMapScope keys;
        const OpenForm open_scan_view{scan_view_};
        const OpenForm open_signal_view{signal_view_};
        show_main_keys();
        // Index 0 is a heading. The loop below leaves it as it is, and run_form() gets it as the
        // start of the first pass.
        std::size_t cursor = 0;
        while (true) {
            redraw();
            // The field in the same place of the other view may be hidden.
            while (cursor > 0 && !view_->fields[cursor].is_editable()) --cursor;
            // The index is read from the old view before `view_` changes. Say the cursor is on
            // P2-Prog, seventh in its row, and signalling is disabled: in the signal view Pttopt
            // and the initiation to its left are hidden, so the search above steps back twice and
            // stops on Home.
            if (run_form(*view_, cursor) == KEY_SWITCH_VIEW) {
                cursor = view_->current_field_index;
                view_ = view_ == &scan_view_ ? &signal_view_ : &scan_view_;
            } else if (offer_to_save(name, after_save)) {
                return;
            }
        }
    }

private:
    // F4 has a label but no action, because show_main_keys() maps it to the key that ends the
    // form. Its label names the view that it leads to.
    SoftKeys main_keys(std::string_view other_view) {
        return with_help_and_back({
            {F1, "Detail", [this] { report(on_detail_key()); }},
            {F2, "Insert", [this] { on_insert_mode_key(); }},
            {F3, "Remove", [this] { on_remove_mode_key(); }},
            {F4, other_view},
            {F5, "Progrm", [this] { report(on_program_key()); }},
            {F7, "Option", [this] { change_records([this] { edit_options(personality_); }); }},
            {F8, " More ", [this] { show_more_keys(); }},
        });
    }

    void show_main_keys() {
        scan_view_.soft_keys = main_keys("Signal");
        signal_view_.soft_keys = main_keys(" Scan ");
        map_key(F4, KEY_SWITCH_VIEW);
    }

    // F4 must be mapped anew with each set of keys. Here it has an action, Text, and would switch
    // views instead if it kept its mapping from show_main_keys().
    void show_more_keys() {
        scan_view_.soft_keys = signal_view_.soft_keys = with_help_and_back({
            {F2, " Freq ", [this] { show_frequency_set_directory(editor_); }},
            {F4, " Text ", [this] { edit_radio_text(personality_); }},
            {F8, " More ", [this] { show_main_keys(); }},
        });
        map_key(F4, KEY_SOFT_F4);
    }

    void redraw() { redraw_form(*view_); }

    // The page makes the change, so that its rows and the records stay in step, and the screen is
    // drawn afterwards even if the change did nothing.
    void change_records(const std::function<void()>& change) {
        page_.change_records(change);
        redraw();
    }

    // The cursor must be in a row of modes, which holds because no field above or below them takes
    // input. On screen row 7 it is in rows()[7 - 5], the third row of the page, and mode_index
    // then gives the place in the whole personality, which differs from 2 on a later page.
    std::size_t cursor_mode() {
        const int row = view_->current_field().position.row - FIRST_MODE_ROW;
        return page_.rows()[static_cast<std::size_t>(row)].mode_index;
    }

    // The result tells the form whether the page was turned; a refusal is reported and nothing is
    // redrawn.
    bool turn_page(Key key) {
        if (!report(key == KEY_PAGE_UP ? page_.page_up() : page_.page_down())) return false;
        redraw();
        return true;
    }

    Verdict on_detail_key() {
        if (view_->current_field().position.col != SET_NAME_COL) {
            return refuse("Must be on a frequency set field");
        }
        ModeRecord& mode = personality_.modes[cursor_mode()];
        if (mode.set_name.empty()) return refuse("Must enter a frequency set name.");

        // A radio can hold one channel more than the editor would add, so a set always fits as long
        // as it has not grown.
        const auto check_room = [&](std::size_t channels) {
            // For a mode with 10 channels, a set of 10 or fewer is accepted outright, while 11 has
            // to pass check_pool_room().
            return channels <= mode.channel_count ? accept()
                                                  : check_pool_room(personality_, mode, channels);
        };
        change_records([&] {
            // The name is copied before the mode's channels are removed, as append_mode_channels()
            // needs it afterwards.
            const auto name = mode.set_name.str();
            load_mode_channels(editor_.working_set, personality_, mode);
            edit_frequency_set_in_place(editor_, check_room);
            // A set that was left empty does not replace anything: the mode keeps its old
            // channels. This leaves the lambda only, so the redraw still follows.
            if (count_working_channels(editor_.working_set) == 0) return;
            // The old channels go first, so that the new ones don't need room beside them in the
            // pool.
            remove_mode_channels(personality_, mode);
            append_mode_channels(personality_, mode, editor_.working_set, name);
        });
        return accept();
    }

    void on_insert_mode_key() {
        // A refused insertion is reported from inside the change, and the page is redrawn in
        // either case.
        change_records([this] { report(insert_mode(personality_, cursor_mode())); });
    }

    void on_remove_mode_key() {
        change_records([this] { remove_mode(personality_, cursor_mode()); });
    }

    Verdict on_program_key() {
        // Storing comes first, because the checks and the transfer below read the personality and
        // not the fields. Exactly 0 bytes free is still accepted; -1 is refused.
        page_.store();
        if (auto verdict = validate(); !verdict) return verdict;
        if (page_.bytes_free() < 0) return refuse("Can not write personality, size too large.");
        program_radio_from_memory(platform::bytes_of(personality_), editor_.radio());
        return accept();
    }

    Verdict validate() { return validate_personality(personality_, page_.bytes_free()); }

    // Returns what the save dialog returns, and false keeps the screen running. The dialog gets
    // the same validation as programming does, as a check that reports its own refusal.
    bool offer_to_save(const std::string& name, const ListRefresh& after_save) {
        page_.store();
        return run_save_dialog({.kind = RecordKind::personality,
                                .name = name,
                                .place = editor_.personalities(),
                                .record = platform::bytes_of(personality_),
                                .check = [this] { return report(validate()); },
                                .refresh = after_save},
                               SaveLayout::path_and_name);
    }

    // The order of these members matters, as they are initialised from top to bottom: the page
    // needs the editor, and both forms are built from the page's rows.
    Editor& editor_;
    Personality& personality_ = editor_.personality;
    ModePage page_{editor_};
    Form scan_view_ = personality_scan_form(page_, [this] { redraw(); });
    Form signal_view_ = personality_signal_form(page_, [this] { redraw(); });
    Form* view_ = &scan_view_;
};

}  // namespace

// The editor offers no other primary FNC function than Siren, and gives it to every personality
// that it opens, whatever the file or the radio held.
void edit_personality(Editor& editor, const std::string& name, const ListRefresh& after_save) {
    editor.personality.fnc_primary = FncFunction::siren;
    PersonalityScreen{editor}.run(name, after_save);
}

}  // namespace editor
