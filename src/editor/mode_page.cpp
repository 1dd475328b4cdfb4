#include "editor/mode_page.h"

#include "model/channel_pool.h"
#include "model/counts.h"

namespace editor {
namespace {

using model::append_mode_channels;
using model::compute_bytes_free;
using model::count_modes;
using model::count_pool_channels;
using model::FrequencySetFile;
using model::load_frequency_set_for_mode;
using model::MAX_MODES;
using model::ModeRecord;
using model::ModeSelectors;
using model::Personality;
using model::remove_mode_channels;
using text::accept;
using text::refuse;
using text::Verdict;

// A selector has two bits but three values; the fourth becomes the first.
template <class Selector>
Selector known(Selector value) {
    return value == Selector{3} ? Selector{} : value;
}

}  // namespace

ModePage::ModePage(Editor& editor) : editor_{editor} { load(); }

void ModePage::load() {
    for (std::size_t index = first_mode_; auto& row : rows_) {
        const ModeRecord& mode = editor_.personality.modes[index];
        row = {.mode_index = index++,
               .mode_name = mode.mode_name,
               .set_name = mode.set_name,
               .mode_flags = mode.mode_flags,
               .signalling = known(mode.mode_selectors.signalling),
               .initiation = known(mode.mode_selectors.initiation),
               .p1_programming = known(mode.mode_selectors.p1_programming),
               .p2_programming = known(mode.mode_selectors.p2_programming),
               .p1_channel = mode.p1_channel,
               .p2_channel = mode.p2_channel,
               .home_channel = mode.home_channel,
               .korvex_id = mode.korvex_id};
    }
    bytes_free_ = compute_bytes_free(editor_.personality);
}

void ModePage::store() {
    for (const auto& row : rows_) {
        ModeRecord& mode = editor_.personality.modes[row.mode_index];
        mode.mode_name = row.mode_name;  // every byte, the zeros behind a shortened name too
        mode.mode_flags = row.mode_flags;
        mode.mode_selectors =
            ModeSelectors{row.signalling, row.initiation, row.p1_programming, row.p2_programming};
        mode.p1_channel = row.p1_channel;
        mode.p2_channel = row.p2_channel;
        mode.home_channel = row.home_channel;
        mode.korvex_id = row.korvex_id;
    }
    count_modes(editor_.personality);
    count_pool_channels(editor_.personality);
    bytes_free_ = compute_bytes_free(editor_.personality);
}

void ModePage::change_records(const std::function<void()>& change) {
    store();
    change();
    load();
}

Verdict ModePage::page_up() {
    if (first_mode_ == 0) return refuse("Cannot page up.");
    change_records([this] { first_mode_ -= MODES_PER_PAGE; });
    return accept();
}

// The furthest one can go is the page of the first free slot.
Verdict ModePage::page_down() {
    store();
    const auto next = first_mode_ + MODES_PER_PAGE;
    if (next == MAX_MODES || next > editor_.personality.mode_count) {
        return refuse("Cannot page down.");
    }
    change_records([&] { first_mode_ = next; });
    return accept();
}

Verdict ModePage::enter_set_name(const ModePageRow& row) {
    Personality& personality = editor_.personality;
    FrequencySetFile& set = editor_.working_set;
    ModeRecord& mode = personality.modes[row.mode_index];
    const auto name = row.set_name.str();
    if (name == mode.set_name.view()) return accept();

    if (!name.empty()) {
        auto verdict = load_frequency_set_for_mode(set, personality, mode, name,
                                                   editor_.frequency_sets().directory);
        if (!verdict) return verdict;
        if (set.band_code != personality.band_code) {
            return refuse("Frequency set invalid - split is " + set.band_split_text.str() + ".");
        }
    }
    change_records([&] {
        remove_mode_channels(personality, mode);
        if (!name.empty()) append_mode_channels(personality, mode, set, name);
    });
    return accept();
}

}  // namespace editor
