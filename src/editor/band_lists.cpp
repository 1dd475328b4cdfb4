/*
 * Builds the form that lists the band splits of one radio type and records the chosen one in the
 * caller's variable. A table per type gives the captions and the screen positions, while the texts
 * and codes come from the model's own list of splits. The two are joined purely by order, so they
 * have to be kept in step. The form's callbacks hold a reference to the caller's `band_choice`,
 * which must outlive the form.
 */
#include "editor/band_lists.h"

#include <vector>

namespace editor {
namespace {

using model::band_splits;
using model::BandSplit;
using model::RadioType;
using platform::Position;
using ui::Condition;
using ui::Form;
using ui::FormField;
using ui::heading;
using ui::is_exit_key;
using ui::item;
using ui::Key;
using ui::KEY_SOFT_F2;
using ui::KEY_TAB;
using ui::label;

struct BandGroup {
    FormField caption;
    std::vector<Position> items;
};

struct BandListLayout {
    std::string_view name;
    const char* help_file;
    std::size_t item_width;
    std::vector<BandGroup> groups;
};

// The last type leaves the switch by `break` and takes the return below it, so the function
// returns a layout on every path.
BandListLayout layout_of(RadioType type) {
    switch (type) {
        case RadioType::vortn:
            return {
                "VORTN",
                "vtn_frq.hlp",
                10,
                {
                    {label({5, 4}, "LB"), {{5, 10}, {5, 22}}},
                    {label({6, 4}, "HB"), {{6, 10}, {6, 22}}},
                    {label({8, 4}, "UHF"),
                     {{8, 10}, {8, 22}, {9, 10}, {9, 22}, {10, 10}, {10, 22}, {11, 10}, {11, 22}}},
                    {label({13, 4}, "800"), {{13, 10}}},
                }};
        case RadioType::miral_s:
            return {"MIRAL S",
                    "nmirl.hlp",
                    11,
                    {
                        {label({5, 10}, "LB  -"), {{5, 18}, {6, 18}, {7, 18}}},
                        {label({8, 10}, "HB  -"), {{8, 18}, {9, 18}}},
                        {label({10, 10}, "UHF -"), {{10, 18}, {11, 18}, {12, 18}, {13, 18}}},
                    }};
        case RadioType::miral_vk: break;
    }
    return {"MIRAL Vk",
            "wmirl.hlp",
            11,
            {
                {label({5, 10}, "HB  -"), {{5, 18}, {6, 18}}},
                {label({8, 10}, "UHF -"), {{8, 18}, {9, 18}, {10, 18}, {11, 18}, {12, 18}}},
            }};
}

}  // namespace

Form band_ranges_form(RadioType type, std::uint8_t& band_choice, const Condition& mark_the_choice) {
    const BandListLayout layout = layout_of(type);
    Form form{.corners = {5, 39, 20, 79},
              .window_help_file = "rangem.hlp",
              .fields = {heading({1, 11}, "Frequency Ranges"), label({2, 15}, layout.name)}};
    // One iterator runs on through all groups, so the nth position gets the nth split whatever
    // group it is in. VORTN has 2 + 2 + 8 + 1 = 13 positions, MIRAL S 9 and MIRAL Vk 7; a position
    // more than there are splits would read past the end of the list.
    auto next_split = band_splits(type).begin();
    for (const auto& group : layout.groups) {
        form.add({group.caption});
        for (const Position position : group.items) {
            const BandSplit split = *next_split++;
            // The split is captured by value, because the loop variable is gone when a key
            // arrives. Cursor keys are accepted too, but leave the choice alone.
            const auto record = [&band_choice, split](const FormField&, Key key) {
                if (key == KEY_TAB || key == KEY_SOFT_F2 || is_exit_key(key)) {
                    band_choice = split.band_choice;
                }
                return text::accept();
            };
            // Evaluated anew at each call, so the mark follows the choice, and the caller can
            // suppress it through its own condition while the choice is kept.
            const auto is_marked = [&band_choice, split, mark_the_choice] {
                return band_choice == split.band_choice && mark_the_choice();
            };
            form.add({item(position, layout.item_width, [split] { return std::string{split.text}; })
                          .check_before_key()
                          .help(layout.help_file)
                          .prompt("Select the frequency band split.")
                          .validator(record)
                          .marked_when(is_marked)});
        }
    }
    return form;
}

}  // namespace editor
