/*
 * Builds the two forms that show a page of modes, one with the scan columns and one with the
 * signalling columns. view() lays out the headings they share, then makes a RowFields for each row
 * of the page and adds its first three fields and the columns picked by a member function pointer.
 * The fields are bound by reference to the rows of the ModePage, so page and rows must outlive the
 * form. The entries for mode name, set name and Korvex ID end by calling `redraw`, which brings
 * the bytes free up to date.
 */
#include "editor/mode_views.h"

#include <string>

#include "editor/shared_fields.h"
#include "model/validation.h"
#include "model/value_names.h"
#include "text/strings.h"

namespace editor {
namespace {

using model::ChannelRole;
using model::check_channel_reference;
using model::emergency_enabled;
using model::INITIATION_TEXTS;
using model::InitiationType;
using model::KORVEX_IDS;
using model::PriorityProgramming;
using model::PROGRAMMING_TEXTS;
using model::ptt_all;
using model::SIGNALLING_TEXTS;
using model::SignallingType;
using model::with_tonegate;
using ui::choice;
using ui::display;
using ui::Fields;
using ui::Form;
using ui::FormField;
using ui::heading;
using ui::HIDDEN;
using ui::Key;
using ui::KEY_SOFT_F3;
using ui::label;
using ui::number;
using ui::text_field;
using ui::toggle;
using ui::WHOLE_WIDTH;

constexpr std::string_view PRESS_TAB = "Press TAB to toggle, F9 for help.";
// The limits come from KORVEX_IDS, which the field's validator uses too, so prompt and check can't
// drift apart.
const std::string KORVEX_ID_PROMPT = text::format(
    "Enter the Korvex ID.  Valid ID(s) range from %d to %d.", KORVEX_IDS.low, KORVEX_IDS.high);

// Makes the fields of one row.
struct RowFields {
    // The lambdas below bind to the page and the row behind these references and take a copy of
    // `redraw`. They must not capture `this`, because a RowFields is a local of the loop in view()
    // and is gone before the form runs.
    ModePage& page;
    ModePageRow& row;
    int line;
    std::function<void()> redraw;

    // then() adds the action behind the validator that the field has at the time of the call, so a
    // field must get its validator before it is passed in, as the Korvex ID does. The page is
    // stored before the redraw so that the count drawn includes the new entry.
    FormField showing_bytes_free(FormField field) const {
        return then(std::move(field), [&page = page, redraw = redraw](Key) {
            page.store();
            redraw();
        });
    }

    FormField set_name() const {
        const auto enter = [&page = page, &row = row, redraw = redraw](const FormField&, Key key) {
            // No set is loaded for a mode that is about to be removed.
            if (key == KEY_SOFT_F3) return text::accept();
            // A refusal goes back to the form as it is, and the page is drawn anew only when the
            // set has been taken.
            auto verdict = page.enter_set_name(row);
            if (verdict) redraw();
            return verdict;
        };
        return text_field({line, SET_NAME_COL}, row.set_name)
            .upper_case()
            .trim()
            .check_before_key()
            .help("r_persf2.hlp")
            .prompt("Enter the name of a predefined frequency set.")
            .validator(enter);
    }

    // Both views show this field, fourth in its row in each. The page is stored as the choice is
    // stepped, without waiting for the cursor to leave the field.
    FormField signal() const {
        return choice({line, 28}, 6, row.signalling, SIGNALLING_TEXTS)
            .help("r_persf3.hlp")
            .on_step([&page = page] { page.store(); });
    }

    // The check binds to the row's own number and reads mode_index when it runs, not when the form
    // is built. After a page has been turned, the same field therefore checks against the mode
    // that its row shows now.
    FormField channel(int col, std::uint8_t& channel_number, ChannelRole role) const {
        const auto check = [&page = page, &row = row, &channel_number, role](const FormField&,
                                                                             Key) {
            return check_channel_reference(page.personality(), row.mode_index, role,
                                           channel_number);
        };
        return number({line, col}, 2, channel_number).check_before_key().validator(check);
    }

    // mode_index counts from 0 and is shown from 1, so index 9 appears as 10.
    Fields first_columns() const {
        return {
            display({line, 3}, 2, [&row = row] { return std::to_string(row.mode_index + 1); }),
            showing_bytes_free(name_field({line, 7}, row.mode_name)
                                   .help("r_persf1.hlp")
                                   .prompt("Enter mode name for display on the control unit.")),
            set_name(),
        };
    }

    Fields scan_columns() const {
        // The inner lambda keeps a reference to the row's member, so a channel field appears or
        // vanishes with the present value of the choice to its left.
        const auto is_fixed = [](const PriorityProgramming& programming) {
            return [&programming] { return programming == PriorityProgramming::fixed; };
        };
        return {
            signal().prompt(PRESS_TAB),
            choice({line, 37}, 6, row.p1_programming, PROGRAMMING_TEXTS)
                .help("r_persf4.hlp")
                .prompt(PRESS_TAB),
            channel(47, row.p1_channel, ChannelRole::p1)
                .help("r_persf5.hlp")
                .prompt("Enter the desired priority 1 channel.")
                .shown_when(is_fixed(row.p1_programming)),
            choice({line, 52}, 6, row.p2_programming, PROGRAMMING_TEXTS)
                .help("r_persf6.hlp")
                .prompt(PRESS_TAB),
            channel(62, row.p2_channel, ChannelRole::p2)
                .help("r_persf7.hlp")
                .prompt("Enter the desired priority 2 channel.")
                .shown_when(is_fixed(row.p2_programming)),
            // W/TG comes from the radio and goes back to it, but is never offered.
            toggle({line, 67}, row.mode_flags[with_tonegate], YES_NO)
                .help("r_persf8.hlp")
                .shown_when(never),
        };
    }

    // Gives six fields, as scan_columns() does, and has to keep doing so. With signalling disabled
    // only Signal and Home remain; with korvex and initiation by ptt all six are shown; with
    // korvex and another initiation just Pttopt is hidden.
    Fields signal_columns() const {
        const auto signals = [&row = row] { return row.signalling != SignallingType::disabled; };
        const auto signals_by_ptt = [&row = row, signals] {
            return signals() && row.initiation == InitiationType::ptt;
        };
        const auto is_korvex = [&row = row] { return row.signalling == SignallingType::korvex; };
        return {
            signal(),
            channel(38, row.home_channel, ChannelRole::home)
                .help("r_per11.hlp")
                .prompt("Enter the channel to use as the home channel."),
            choice({line, 43}, 6, row.initiation, INITIATION_TEXTS)
                .help("r_per12.hlp")
                .shown_when(signals),
            toggle({line, 53}, row.mode_flags[ptt_all], "ALL /HKSW")
                .help("r_per13.hlp")
                .shown_when(signals_by_ptt),
            toggle({line, 60}, row.mode_flags[emergency_enabled], YES_NO)
                .help("r_per14.hlp")
                .shown_when(signals),
            showing_bytes_free(number({line, 67}, 5, row.korvex_id)
                                   .check_before_key()
                                   .help("r_per15.hlp")
                                   .prompt(KORVEX_ID_PROMPT)
                                   .validator(empty_or_within(KORVEX_IDS))
                                   .shown_when(is_korvex)),
        };
    }
};

// Six fields are set here and each caller passes four headings, so the first row starts at index
// 10 and every row takes 3 + 6 = 9 fields. The set name of the second row is thus 10 + 9 + 2 = 21
// in both views. PersonalityScreen carries this index from one view to the other, so a field added
// to one needs a counterpart in the other.
Form view(ModePage& page, const std::function<void()>& redraw, Fields last_headings,
          Fields (RowFields::*last_columns)() const) {
    Form form{.corners = WHOLE_WIDTH,
              .window_help_file = "radpersm.hlp",
              .cursor_keeps_row = true,  // or a second F3 would remove another mode
              .fields = {
                  heading({1, 26}, "Control Unit Personality"),
                  display({2, 28}, 12, [&] { return page.personality().band_split_text.str(); }),
                  label({2, 44}, "Mhz"),
                  label({4, 2}, "Mode Name"),
                  label({4, 17}, "Freq Set"),
                  label({4, 28}, "Signal"),
              }};
    form.add(std::move(last_headings));
    // The rows follow each other without gaps from FIRST_MODE_ROW down.
    // PersonalityScreen::cursor_mode() turns a screen row back into a row of the page by
    // subtracting that constant.
    for (int line = FIRST_MODE_ROW; auto& row : page.rows()) {
        const RowFields fields{page, row, line++, redraw};
        form.add(fields.first_columns());
        form.add((fields.*last_columns)());
    }
    // The count is fetched whenever the display is drawn. It can fall below zero, which
    // PersonalityScreen refuses when the radio is to be programmed.
    form.add({
        label({15, 61}, "Bytes Free:"),
        display({15, 73}, 6, [&] { return std::to_string(page.bytes_free()); }),
    });
    return form;
}

}  // namespace

Form personality_scan_form(ModePage& page, const std::function<void()>& redraw) {
    // The W/TG heading belongs to a toggle that is never shown. It is kept, in the HIDDEN colour,
    // so that both views have four headings.
    Fields headings{
        label({4, 37}, "P1-Prog"),
        label({4, 47}, "P1   P2-Prog"),
        label({4, 62}, "P2"),
        label({4, 67}, "W/TG").color(HIDDEN),
    };
    return view(page, redraw, std::move(headings), &RowFields::scan_columns);
}

Form personality_signal_form(ModePage& page, const std::function<void()>& redraw) {
    Fields headings{
        label({4, 37}, "Home"),
        label({4, 43}, "Initate"),
        label({4, 52}, "Pttopt"),
        label({4, 60}, "Emerg  Korvex"),
    };
    return view(page, redraw, std::move(headings), &RowFields::signal_columns);
}

}  // namespace editor
