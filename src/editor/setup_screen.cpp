/*
 * Runs the setup screen, with a default keypad on one side and the band ranges of a radio type on
 * the other. Each pass of run() builds both forms from the present choices and runs the one that
 * has the cursor. The switching keys end that form, run() changes the matching member, and the
 * next pass shows the result. Keypads and band choices are edited in the settings themselves,
 * while the keypad shown and the radio type are written there by store_setup_choices(), on leaving
 * and before the frequency sets open.
 */
#include "editor/setup_screen.h"

#include "editor/band_lists.h"
#include "editor/frequency_set_directory.h"
#include "editor/keypad_screen.h"
#include "ui/form_loop.h"
#include "ui/message_box.h"

namespace editor {
namespace {

using model::check_keypad_duplicates;
using model::current_band;
using model::find_band_split;
using model::KeyFunction;
using model::RADIO_TYPES;
using model::select_band_split_text;
using model::SettingsRecord;
using ui::Corners;
using ui::draw_form;
using ui::F1;
using ui::F2;
using ui::F3;
using ui::F4;
using ui::Key;
using ui::KEY_ALTERNATE;
using ui::KEY_BACK;
using ui::KEY_NO;
using ui::KEY_YES;
using ui::KeyMapScope;
using ui::OpenForm;
using ui::report;
using ui::run_form;
using ui::with_help_and_back;

constexpr Corners LEFT_HALF{5, 0, 20, 38};

// These keys end the form that has the cursor.
constexpr Key KEY_SWITCH_SIDES = KEY_YES;
constexpr Key KEY_OTHER_KEYPAD = KEY_NO;
constexpr Key KEY_NEXT_RADIO_TYPE = KEY_ALTERNATE;

class SetupScreen {
public:
    explicit SetupScreen(Editor& editor) : editor_{editor} {}

    void run() {
        const TitleScope title{editor_.title_bar, {"Setup", "L1-A"}};
        const KeyMapScope keys{
            {F1, KEY_SWITCH_SIDES}, {F3, KEY_OTHER_KEYPAD}, {F4, KEY_NEXT_RADIO_TYPE}};
        while (true) {
            const Key key = run_both_halves();
            // If a keypad is refused, none of the tests below matches KEY_BACK, so the next pass
            // shows what may_leave() has selected.
            if (key == KEY_BACK && may_leave()) break;
            if (key == KEY_SWITCH_SIDES) on_keypad_ = !on_keypad_;
            if (key == KEY_OTHER_KEYPAD) show_keypad(!system_keypad_shown_);
            // The remainder takes the last radio type back to the first.
            if (key == KEY_NEXT_RADIO_TYPE) type_index_ = (type_index_ + 1) % RADIO_TYPES.size();
        }
        store_setup_choices();
    }

private:
    // The forms are locals, made anew in each pass, because another keypad or radio type means
    // other fields. The key action may refer to them, since it can run only while this function
    // does.
    Key run_both_halves() {
        auto keypad =
            system_keypad_shown_
                ? system_keypad_form(settings_.default_system_keypad, LEFT_HALF, "setup1m.hlp")
                : scan_keypad_form(settings_.default_scan_keypad, LEFT_HALF, "setup2.hlp");
        auto& band_choice = settings_.radio_type_bands[type_index_].band_choice;
        auto bands =
            band_ranges_form(RADIO_TYPES[type_index_], band_choice, [this] { return on_keypad_; });
        const auto on_freq_key = [&] {
            // The directory draws over both halves, so both are drawn again, whichever has the
            // cursor.
            show_frequency_sets();
            draw_form(keypad);
            draw_form(bands);
        };
        keypad.soft_keys = bands.soft_keys = with_help_and_back(
            {{F1, "Switch"}, {F2, " Freq ", on_freq_key}, {F3, "Keypad"}, {F4, "Range "}});

        const OpenForm open_keypad{keypad};
        const OpenForm open_bands{bands};
        // The band form starts on the band chosen for this radio type.
        return on_keypad_ ? run_form(keypad) : run_form(bands, band_choice);
    }

    void show_keypad(bool system) {
        system_keypad_shown_ = system;
        (system ? system_keypad_seen_ : scan_keypad_seen_) = true;
    }

    std::span<const KeyFunction> default_keypad(bool system) const {
        if (system) return settings_.default_system_keypad;
        return settings_.default_scan_keypad;
    }

    // Every keypad that has been shown is checked, and one that is refused comes back with the
    // cursor on it.
    bool may_leave() {
        // The keypad on the screen is checked first. If it passes and the other one, seen earlier,
        // holds a duplicate, that one is brought up; a keypad never shown in this run is skipped.
        for (const bool system : {system_keypad_shown_, !system_keypad_shown_}) {
            const bool seen = system ? system_keypad_seen_ : scan_keypad_seen_;
            if (seen && !report(check_keypad_duplicates(default_keypad(system)))) {
                show_keypad(system);
                on_keypad_ = true;
                return false;
            }
        }
        return true;
    }

    void store_setup_choices() {
        settings_.setup_flags.default_unit_system = system_keypad_shown_;
        settings_.setup_flags.radio_type = RADIO_TYPES[type_index_];
        // Goes through all radio types, not just the one shown, since each may have got a new band
        // choice. A choice without a band split keeps its old band code. RADIO_TYPES must have an
        // entry for each element of radio_type_bands, in the same order.
        for (std::size_t type = 0; auto& band : settings_.radio_type_bands) {
            const auto* split = find_band_split(RADIO_TYPES[type++], band.band_choice);
            if (split != nullptr) band.band_code = split->band_code;
        }
        editor_.save_settings();
    }

    // New sets are made in the band of the personality in memory.
    void show_frequency_sets() {
        // Must come first: the band is looked up in the settings, which hold the radio type and
        // band code now chosen only after this call.
        store_setup_choices();
        editor_.personality.band_code = current_band(settings_).band_code;
        editor_.personality.band_split_text = select_band_split_text(settings_);
        show_frequency_set_directory(editor_);
    }

    Editor& editor_;
    SettingsRecord& settings_ = editor_.settings;
    bool on_keypad_ = true;
    bool system_keypad_shown_ = settings_.setup_flags.default_unit_system;
    // The keypad shown at the start counts as seen, the other one not until show_keypad() brings
    // it up.
    bool system_keypad_seen_ = system_keypad_shown_;
    bool scan_keypad_seen_ = !system_keypad_shown_;
    // A stored type beyond the list falls back to the last entry. The value of the type serves as
    // an index, so RADIO_TYPES must be in the order of those values.
    std::size_t type_index_ = std::min(static_cast<std::size_t>(settings_.setup_flags.radio_type),
                                       RADIO_TYPES.size() - 1);
};

}  // namespace

void run_setup_screen(Editor& editor) { SetupScreen{editor}.run(); }

}  // namespace editor
