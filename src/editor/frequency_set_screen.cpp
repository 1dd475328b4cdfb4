/*
 * Edits the editor's working frequency set eight channels at a time. The rows of a page are
 * copies: they are loaded from the set, changed by the fields, and stored back before anything
 * that reads or rearranges the whole set, such as paging, inserting or saving. Until then the set
 * keeps the last accepted frequencies and tonegates, and the entry handlers compare against it to
 * find real changes. The two entry points differ in what must succeed before the user may leave: a
 * save dialog, or a check of room and contents.
 */
#include "editor/frequency_set_screen.h"

#include "editor/shared_fields.h"
#include "services/file_dialogs.h"
#include "ui/form_loop.h"
#include "ui/message_box.h"
#include "ui/screen.h"

namespace editor {
namespace {

using model::BAND_800_MHZ;
using model::can_choose_ste;
using model::cct_enabled;
using model::check_frequency;
using model::check_signalling_tone_field;
using model::count_working_channels;
using model::Direction;
using model::FREQUENCY_SET_CHANNELS;
using model::FrequencySetFile;
using model::insert_channel;
using model::is_blank_channel;
using model::is_channel_spacing_too_wide;
using model::is_tone_text;
using model::korvex_enabled;
using model::Range;
using model::remove_channel;
using model::scan_member;
using model::shown_channel_ste;
using model::ste_enabled;
using model::step_class_of;
using model::StoredDouble;
using model::tonegate_override;
using model::TonegateText;
using model::validate_frequency_set;
using model::WorkingChannel;
using services::RecordKind;
using services::run_save_dialog;
using services::run_store_dialog;
using services::SaveLayout;
using services::SaveRequest;
using text::accept;
using text::INVALID_CHARACTER;
using text::refuse;
using text::Verdict;
using ui::beep_speaker;
using ui::both;
using ui::decimal;
using ui::display;
using ui::draw_form;
using ui::F2;
using ui::F3;
using ui::F5;
using ui::field_at;
using ui::Fields;
using ui::Form;
using ui::FormField;
using ui::heading;
using ui::Key;
using ui::KEY_PAGE_DOWN;
using ui::KEY_PAGE_UP;
using ui::KeyMapScope;
using ui::label;
using ui::number;
using ui::OpenForm;
using ui::redraw_form;
using ui::report;
using ui::run_form;
using ui::show_message_box;
using ui::store_field_value;
using ui::toggle;
using ui::WHOLE_WIDTH;
using ui::with_help_and_back;

constexpr std::size_t CHANNELS_PER_PAGE = 8;
constexpr int FIRST_CHANNEL_ROW = 5;
constexpr int RX_FREQUENCY_COL = 24;

// At 800 MHz a mobile hears its repeater 45 MHz above where it talks to it.
constexpr Range REPEATER_INPUTS_MHZ{806.0, 824.0};
// Added to the transmit frequency to propose a receive frequency: 806.0125 MHz gives 851.0125 MHz.
constexpr double REPEATER_SHIFT_MHZ = 45.0;

// The warning never stops a save.
Verdict check_set(const FrequencySetFile& set) {
    auto verdict = validate_frequency_set(set);
    // A refusal is returned as it is, so the spacing is looked at only for a set that is otherwise
    // valid. A notice the validation itself returned survives as long as the spacing is fine.
    if (!verdict || !is_channel_spacing_too_wide(set)) return verdict;
    return text::accept_with_notice("WARNING: Channel spacing too wide -",
                                    "May cause reduced performance.");
}

// The check refers to the editor and looks at the working set when it is called, so the page must
// have been stored by then.
SaveRequest save_request(Editor& editor, const std::string& name) {
    return {.kind = RecordKind::frequency_set,
            .name = name,
            .place = editor.frequency_sets(),
            .record = platform::bytes_of(editor.working_set),
            .check = [&editor] { return report(check_set(editor.working_set)); }};
}

Verdict check_tone1_field(const FormField& field, Key) {
    return check_signalling_tone_field(field.buffer);
}

void apply_ste_rule(WorkingChannel& row) {
    model::apply_ste_rule(row.tx_tonegate_text.view(), row.rx_tonegate_text.view(),
                          row.channel_flags[ste_enabled]);
}

// A row's STE as the radio has it, which its bit does not always say. Where the toggle can be
// flipped, that is the bit.
struct RadioSte {
    // A reference, so copies of this object, such as the one the toggle is given, all act on the
    // same row.
    WorkingChannel& row;

    // Reading goes through the tonegates: the toggle shows the STE that results from them and the
    // bit together.
    operator bool() const {
        return shown_channel_ste(row.tx_tonegate_text.view(), row.rx_tonegate_text.view(),
                                 row.channel_flags[ste_enabled]);
    }
    // Writing touches only the bit. A following read can still differ from it where the tonegates
    // decide.
    RadioSte& operator=(bool on) {
        row.channel_flags[ste_enabled] = on;
        return *this;
    }
};

// The fields edit copies of the page's channels. The set itself meanwhile holds each frequency and
// tonegate as it was last accepted, which tells a change from a mere passing of the cursor.
class FrequencySetScreen {
public:
    explicit FrequencySetScreen(Editor& editor) : editor_{editor} {
        for (std::size_t row = 0; row < CHANNELS_PER_PAGE; ++row) form_.add(row_fields(row));
    }

    // Loads the page once and then runs the form until `may_leave` agrees. The page is stored
    // before each question, because saving and checking read the set and not the rows. After a
    // refusal the rows are still as the user left them, and the form simply runs again.
    void run_until(const std::function<bool()>& may_leave) {
        const KeyMapScope keys;
        const OpenForm open{form_};
        load_channel_page();
        do {
            redraw_form(form_);
            run_form(form_);
            store_channel_page();
        } while (!may_leave());
    }

private:
    Form frequency_set_form() {
        return {.corners = WHOLE_WIDTH,
                .window_help_file = "freqsetm.hlp",
                .soft_keys = with_help_and_back({
                    {F2, "Insert", [this] { on_insert_key(); }},
                    {F3, "Remove", [this] { on_remove_key(); }},
                    {F5, "Store ", [this] { on_store_key(); }},
                }),
                .page_hook = [this](Key key) { return turn_page(key); },
                .fields = {
                    heading({1, 27}, "Frequency Set Definition"),
                    display({2, 30}, 12, [this] { return set_.band_split_text.str(); }),
                    label({2, 43}, "Mhz"),
                    label({3, 67}, "Z40/Z49"),
                    label({4, 2}, "Chn Name"),
                    label({4, 15}, "Tx Freq"),
                    label({4, 24}, "Rx Freq"),
                    label({4, 33}, "Tx TG"),
                    label({4, 39}, "Rx TG"),
                    label({4, 45}, "Ste CCT Scn"),
                    label({4, 57}, "TGO"),
                    label({4, 61}, "Q*"),
                    label({4, 65}, "Tone1"),
                    label({4, 72}, "Tone2"),
                }};
    }

    Fields row_fields(std::size_t index) {
        // The fields keep references into `rows_`, which never moves, so turning a page changes
        // what they refer to without building new fields. The row number shown is likewise worked
        // out from `first_channel_` when it is drawn.
        WorkingChannel& row = rows_[index];
        auto& flags = row.channel_flags;
        const int line = FIRST_CHANNEL_ROW + static_cast<int>(index);
        return {
            display({line, 3}, 2,
                    [this, index] { return std::to_string(first_channel_ + index + 1); }),
            name_field({line, 6}, row.channel_name)
                .help("frqsetf1.hlp")
                .prompt("Enter the displayable name for this channel."),
            decimal({line, 15}, 8, row.tx_mhz,
                    [this, index] { return last_accepted(index).tx_mhz; })
                .check_before_key()
                .help("frqsetf2.hlp")
                .prompt("Enter the transmit frequency for this channel.")
                .validator(std::bind_front(&FrequencySetScreen::on_tx_frequency_entered, this)),
            decimal({line, RX_FREQUENCY_COL}, 8, row.rx_mhz,
                    [this, index] { return last_accepted(index).rx_mhz; })
                .check_before_key()
                .help("frqsetf3.hlp")
                .prompt("Enter the receive frequency for this channel.")
                .validator(std::bind_front(&FrequencySetScreen::on_rx_frequency_entered, this)),
            tonegate_field(
                {line, 33}, row.tx_tonegate_text,
                [this, index] { return last_accepted(index).tx_tonegate_text.str(); },
                [this] { on_tx_tonegate_entered(); })
                .help("frqsetf4.hlp")
                .prompt("Enter the desired tx tonegate code for this channel."),
            tonegate_field(
                {line, 39}, row.rx_tonegate_text,
                [this, index] { return last_accepted(index).rx_tonegate_text.str(); },
                [this] { on_rx_tonegate_entered(); })
                .help("frqsetf5.hlp")
                .prompt("Enter the desired rx tonegate code for this channel."),
            toggle({line, 45}, RadioSte{row}, ON_OFF).help("frqsetf6.hlp").editable_when([&row] {
                // Looks at the row's present tonegates, so the toggle opens or closes as they
                // change.
                return can_choose_ste(row.tx_tonegate_text.view(), row.rx_tonegate_text.view());
            }),
            toggle({line, 49}, flags[cct_enabled], ON_OFF).help("frqsetf7.hlp"),
            toggle({line, 53}, flags[scan_member], YES_NO).help("frqsetf8.hlp"),
            toggle({line, 57}, flags[tonegate_override], YES_NO).help("frqsetf9.hlp"),
            toggle({line, 61}, flags[korvex_enabled], YES_NO).help("frqsetfa.hlp"),
            number({line, 65}, 5, row.tone1_hz)
                .check_before_key()
                .help("frqstf10.hlp")
                .prompt("Enter Z40/Z49 tone. Range 250 Hz to 3000 Hz.")
                .validator(check_tone1_field),
            number({line, 72}, 5, row.tone2_hz)
                .check_before_key()
                .help("frqstf11.hlp")
                .prompt("Enter the second of the Z49 signalling sequence.")
                .validator(both(check_tone1_field,
                                [&row](const FormField& field, Key) {
                                    // The row is captured by reference, so this sees tone 1 as it
                                    // stands now, with 0 meaning that there is none. An empty tone
                                    // 2 is fine either way.
                                    if (field.buffer.empty() || row.tone1_hz != 0) return accept();
                                    return refuse("Tone 2 is not valid without a tone 1.");
                                })),
        };
    }

    // ---- The page ----

    std::span<WorkingChannel> page() {
        // A view into the set, not a copy. `first_channel_` moves in steps of eight, so
        // FREQUENCY_SET_CHANNELS must be a multiple of eight for the last page to fit.
        return std::span{set_.working_channels}.subspan(first_channel_, CHANNELS_PER_PAGE);
    }

    // A cursor on screen row 7 is in row 2 of the page. This relies on the cursor standing in a
    // channel row, where all editable fields of this form are.
    std::size_t cursor_index() const {
        return static_cast<std::size_t>(form_.current_field().position.row - FIRST_CHANNEL_ROW);
    }
    WorkingChannel& cursor_row() { return rows_[cursor_index()]; }
    // Until the page is stored, the set holds what its frequencies and tonegates last accepted.
    WorkingChannel& last_accepted(std::size_t index) { return page()[index]; }
    WorkingChannel& last_accepted() { return last_accepted(cursor_index()); }

    // A row that is only shown keeps its bits, as they came from a radio or a file. But a blank
    // row is where a new channel is made, and that has no tonegate yet.
    void load_channel_page() {
        // Replaces whatever the rows held, so unsaved edits must have been stored first; turn_page
        // and change_set see to that.
        std::ranges::copy(page(), rows_.begin());
        for (auto& row : rows_) {
            if (is_blank_channel(row)) apply_ste_rule(row);
        }
        redraw_form(form_);
    }

    // This also makes everything in the rows the last accepted value, since the set holds both.
    void store_channel_page() { std::ranges::copy(rows_, page().begin()); }

    // The furthest one can go is the page of the first free channel.
    bool turn_page(Key key) {
        // Stored even if the page then cannot turn, and before the channels are counted, so that
        // one just typed in already counts.
        store_channel_page();
        const auto next = first_channel_ + CHANNELS_PER_PAGE;
        if (key == KEY_PAGE_UP && first_channel_ > 0) {
            first_channel_ -= CHANNELS_PER_PAGE;
        } else if (key == KEY_PAGE_DOWN && next < FREQUENCY_SET_CHANNELS &&
                   next <= count_working_channels(set_)) {
            // With 8 channels in use the second page opens, because channel 9 is the first free
            // one; with 7 it stays closed, as 8 <= 7 fails. The other condition keeps the page
            // within the set.
            first_channel_ = next;
        } else {
            beep_speaker();
            show_message_box(key == KEY_PAGE_UP ? "Cannot page up." : "Cannot page down.");
            return false;
        }
        load_channel_page();
        return true;
    }

    // Counts from 0 over the whole set: row 2 of the second page is 8 + 2 = 10, shown to the user
    // as channel 11.
    std::size_t cursor_channel() const { return first_channel_ + cursor_index(); }

    // Storing first keeps the edits of this page from being lost, and loading afterwards shows
    // where the channels have moved. The change itself works on the set alone and must not touch
    // the rows.
    void change_set(const std::function<void()>& change) {
        store_channel_page();
        change();
        load_channel_page();
    }

    void on_insert_key() {
        // A refused insertion is reported, and the page is loaded again all the same.
        change_set([this] { report(insert_channel(set_, cursor_channel())); });
    }

    void on_remove_key() {
        change_set([this] { remove_channel(set_, cursor_channel()); });
    }

    void on_store_key() {
        // The dialog takes its record from the set, so the edits have to be there first. The rows
        // need no reload afterwards, only a redraw over the dialog.
        store_channel_page();
        run_store_dialog(save_request(editor_, ""));
        redraw_form(form_);
    }

    // ---- Frequencies ----

    Verdict enter_frequency(const FormField& field, Key key, Direction direction, double mhz,
                            StoredDouble& accepted_mhz) const {
        // The characters are checked even if the number is unchanged, since text that is no number
        // may still have left the old value behind.
        if (!text::is_decimal_number(field.buffer)) return refuse(INVALID_CHARACTER);
        // An unchanged frequency is not checked again, so the cursor can pass over one that came
        // from a file or a radio even if it would be refused as a new entry. An empty field needs
        // no check.
        if (!field.buffer.empty() && mhz != accepted_mhz) {
            auto verdict = check_frequency(mhz, set_.band_code, step_class_of(set_.band_code),
                                           direction, limits_for(key));
            // Leaves `accepted_mhz` alone, so the refused frequency still counts as a change and
            // is checked again at the next key.
            if (!verdict) return verdict;
        }
        accepted_mhz = mhz;
        return accept();
    }

    Verdict on_tx_frequency_entered(const FormField& field, Key key) {
        // The field has already written its number into the row, while the set still holds the
        // former one.
        const double mhz = cursor_row().tx_mhz;
        // Has to be worked out before enter_frequency, which on success overwrites the accepted
        // value and so removes the difference.
        const bool is_new = !field.buffer.empty() && mhz != last_accepted().tx_mhz;
        auto verdict =
            enter_frequency(field, key, Direction::transmit, mhz, last_accepted().tx_mhz);
        if (verdict && is_new) propose_rx_frequency(field, mhz);
        return verdict;
    }

    Verdict on_rx_frequency_entered(const FormField& field, Key key) {
        return enter_frequency(field, key, Direction::receive, cursor_row().rx_mhz,
                               last_accepted().rx_mhz);
    }

    // The proposal is not checked until the cursor leaves its field.
    void propose_rx_frequency(const FormField& tx_field, double tx_mhz) {
        auto& rx_field = form_.fields[field_at(form_, {tx_field.position.row, RX_FREQUENCY_COL})];
        // A receive frequency that is already there is never replaced, whether it was typed or
        // proposed earlier.
        if (!rx_field.buffer.empty()) return;
        const bool via_repeater =
            set_.band_code == BAND_800_MHZ && REPEATER_INPUTS_MHZ.contains(tx_mhz);
        // Via a repeater the sum is written with four decimals, so 810.5 becomes "855.5000". In
        // all other cases the transmit text is taken over just as it was typed.
        rx_field.buffer =
            via_repeater ? text::format("%3.4f", tx_mhz + REPEATER_SHIFT_MHZ) : tx_field.buffer;
        // Carries the text on into the row. The accepted value in the set is deliberately left
        // behind, so the proposal counts as new when the cursor leaves its field.
        store_field_value(rx_field);
        draw_form(form_);
    }

    // ---- Tonegates ----

    void on_tx_tonegate_entered() {
        WorkingChannel& row = cursor_row();
        auto& accepted = last_accepted().tx_tonegate_text;
        // Needs the former transmit tonegate to tell whether the entry is new, so it has to run
        // before accept_tonegate replaces it.
        if (copy_new_tx_into_empty_rx(row.tx_tonegate_text, accepted, row.rx_tonegate_text)) {
            switch_ste_on_for_first_tone(row.tx_tonegate_text, accepted);
            // Marks the copied tonegate as accepted, so that passing the receive field later is
            // not taken for a change.
            last_accepted().rx_tonegate_text = row.rx_tonegate_text;
        }
        // Comes last, so that the STE rule sees both tonegates and the bit as just set.
        accept_tonegate(row.tx_tonegate_text, accepted);
    }

    void on_rx_tonegate_entered() {
        WorkingChannel& row = cursor_row();
        auto& accepted = last_accepted().rx_tonegate_text;
        // With a transmit tonegate present, a new receive tone does not switch STE on by itself.
        if (row.tx_tonegate_text.empty())
            switch_ste_on_for_first_tone(row.rx_tonegate_text, accepted);
        accept_tonegate(row.rx_tonegate_text, accepted);
    }

    void switch_ste_on_for_first_tone(const TonegateText& entered, const TonegateText& before) {
        // Acts only on the step from no tone to a tone. Replacing one tone by another leaves the
        // user's own choice of STE alone.
        if (is_tone_text(entered.view()) && !is_tone_text(before.view())) {
            cursor_row().channel_flags[ste_enabled] = true;
        }
    }

    // The STE rule acts when the tonegates change, not when the cursor only passes them.
    void accept_tonegate(const TonegateText& entered, TonegateText& accepted) {
        if (entered.view() != accepted.view()) {
            // The set is updated before the rule runs, but the rule itself works on the row, where
            // the new text already stands.
            accepted = entered;
            apply_ste_rule(cursor_row());
        }
        // Drawn in any case, as the handlers above may have filled the receive tonegate or changed
        // the STE bit.
        redraw_form(form_);
    }

    Editor& editor_;
    // Initialised from `editor_`, which must therefore stay declared before it.
    FrequencySetFile& set_ = editor_.working_set;
    std::size_t first_channel_ = 0;
    // The form's fields refer to these elements, so they must live as long as the form and may not
    // be moved elsewhere.
    std::array<WorkingChannel, CHANNELS_PER_PAGE> rows_{};
    Form form_ = frequency_set_form();
};

}  // namespace

// The user leaves only when the save dialog returns true; otherwise the form runs on with the same
// entries. The request is built anew each time, from the set as just stored.
void edit_frequency_set_file(Editor& editor, const std::string& name) {
    FrequencySetScreen{editor}.run_until(
        [&] { return run_save_dialog(save_request(editor, name), SaveLayout::name_only); });
}

void edit_frequency_set_in_place(Editor& editor,
                                 const std::function<Verdict(std::size_t)>& check_room) {
    const FrequencySetFile& set = editor.working_set;
    // Noted before the screen runs, because afterwards a set that was emptied could not be told
    // from one that was never filled.
    const bool came_empty = count_working_channels(set) == 0;
    FrequencySetScreen{editor}.run_until([&] {
        const auto channels = count_working_channels(set);
        // A set that came empty and stayed so may be left without a check. One whose channels were
        // all removed still has to pass both. Room comes first, and if that is refused, the
        // contents are not checked, so the user sees one message at a time.
        return (came_empty && channels == 0) ||
               (report(check_room(channels)) && report(check_set(set)));
    });
}

}  // namespace editor
