#include <algorithm>

#include "editor/option_screens.h"
#include "editor/shared_fields.h"
#include "model/counts.h"
#include "ui/form_loop.h"

namespace editor {
namespace {

using model::apply_ste_rule;
using model::can_choose_ste;
using model::count_tonegates;
using model::Flags;
using model::pack_entry_tonegates;
using model::Personality;
using model::tonegate_ste;
using model::TonegateEntry;
using model::TonegateFlag;
using model::TonegateText;
using model::unpack_tonegate;
using ui::Fields;
using ui::Form;
using ui::heading;
using ui::label;
using ui::OpenForm;
using ui::redraw_form;
using ui::run_form;
using ui::text_field;
using ui::toggle;

// Leaving the field trims the blanks that pad an id from a radio, which show as nothing.
std::string_view without_trailing_blanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The id and the tonegates of one entry as they are shown and typed. The entry takes them back
// only when they have been changed: looking at the table sends what was sent before.
class TonegateRow {
public:
    explicit TonegateRow(TonegateEntry& entry) : entry_{entry}, id_{entry.tonegate_id} {
        tx_ = unpack_tonegate(entry.tx());
        rx_ = unpack_tonegate(entry.rx());
        accepted_tx_ = tx_;
        accepted_rx_ = rx_;
        // The screen shows what the radio gets: on beside an Rx that is flagged digital, also
        // without a code, as some files hold an empty one.
        ste_[tonegate_ste] = entry.shows_ste();
        found_ste_ = ste_[tonegate_ste];
    }

    // Two entries stand side by side on a line.
    Fields fields(int index, Form& form) {
        const int line = 6 + index / 2;
        const int shift = index % 2 * 21;
        const auto on_rx_entered = [this, &form] {
            accept_texts();
            redraw_form(form);
        };
        const auto on_tx_entered = [this, on_rx_entered] {
            copy_new_tx_into_empty_rx(tx_, accepted_tx_, rx_);
            on_rx_entered();
        };
        return {
            label({line, 4 + shift}, text::format("%2d", index + 1)),
            text_field({line, 7 + shift}, id_)
                .upper_case()
                .trim()
                .help("tonegat1.hlp")
                .prompt("Enter the name of this tonegate.")
                .validator(displayable("Invalid  ID.")),
            tonegate_field(
                {line, 11 + shift}, tx_, [this] { return accepted_tx_.str(); }, on_tx_entered)
                .help("tonegat2.hlp")
                .prompt("Enter the desired tx tonegate code."),
            tonegate_field(
                {line, 17 + shift}, rx_, [this] { return accepted_rx_.str(); }, on_rx_entered)
                .help("tonegat3.hlp")
                .prompt("Enter the desired rx tonegate code."),
            toggle({line, 23 + shift}, ste_[tonegate_ste], "Y/N")
                .help("tonegat4.hlp")
                .editable_when([this] { return can_choose_ste(tx_.view(), rx_.view()); }),
        };
    }

    bool is_as_found() const { return has_id_as_found() && has_tonegates_as_found(); }

    void store() const {
        if (!has_id_as_found()) entry_.tonegate_id = id_;
        if (has_tonegates_as_found()) return;
        const auto [tx, rx] = pack_entry_tonegates(tx_.view(), rx_.view());
        entry_.set_tx(tx);
        entry_.set_rx(rx);
        entry_.tonegate_flags[tonegate_ste] = ste_[tonegate_ste];
    }

private:
    bool has_id_as_found() const {
        return without_trailing_blanks(id_.view()) ==
               without_trailing_blanks(entry_.tonegate_id.view());
    }

    bool has_tonegates_as_found() const {
        return tx_.view() == unpack_tonegate(entry_.tx()) &&
               rx_.view() == unpack_tonegate(entry_.rx()) && ste_[tonegate_ste] == found_ste_;
    }

    // The STE rule acts when the tonegates change, not when the cursor only passes them.
    void accept_texts() {
        if (tx_.view() == accepted_tx_.view() && rx_.view() == accepted_rx_.view()) return;
        accepted_tx_ = tx_;
        accepted_rx_ = rx_;
        apply_ste_rule(tx_.view(), rx_.view(), ste_[tonegate_ste]);
    }

    TonegateEntry& entry_;
    decltype(TonegateEntry::tonegate_id) id_;
    TonegateText tx_{};
    TonegateText rx_{};
    TonegateText accepted_tx_{};
    TonegateText accepted_rx_{};
    Flags<TonegateFlag> ste_{};  // its STE bit as shown
    bool found_ste_ = false;
};

Form tonegate_table_form() {
    return {.corners = {5, 15, 20, 64},
            .window_help_file = "tonegatm.hlp",
            .fields = {
                heading({1, 15}, "Tonegate Table"),
                label({3, 23}, "S                    S"),
                label({4, 11}, "Tx    Rx    T        Tx    Rx    T"),
                label({5, 4}, "TG ID  TG    TG    E TG ID  TG    TG    E"),
            }};
}

}  // namespace

void edit_tonegate_table(Personality& personality) {
    std::vector<TonegateRow> rows(personality.tonegate_table.begin(),
                                  personality.tonegate_table.end());
    auto form = tonegate_table_form();
    for (int index = 0; auto& row : rows) form.add(row.fields(index++, form));

    const OpenForm open{form};
    run_form(form);
    // Only a change counts the entries again: a file or a radio may hold a count beyond the last
    // entry with a tone, and the entries up to it are sent.
    if (std::ranges::all_of(rows, &TonegateRow::is_as_found)) return;
    for (const auto& row : rows) row.store();
    count_tonegates(personality);
}

}  // namespace editor
