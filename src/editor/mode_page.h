// The eight modes that the personality screen shows. Its fields edit this copy, which is stored
// into the personality before anything that needs the records.
#pragma once

#include <array>
#include <functional>

#include "editor/editor.h"
#include "text/verdict.h"

namespace editor {

constexpr std::size_t MODES_PER_PAGE = 8;

struct ModePageRow {
    std::size_t mode_index;
    model::Name mode_name;
    text::FixedText<9> set_name;  // reaches the record only through enter_set_name
    model::Flags<model::ModeFlag> mode_flags;
    model::SignallingType signalling;
    model::InitiationType initiation;
    model::PriorityProgramming p1_programming;
    model::PriorityProgramming p2_programming;
    std::uint8_t p1_channel;
    std::uint8_t p2_channel;
    std::uint8_t home_channel;
    std::uint16_t korvex_id;
};

class ModePage {
public:
    explicit ModePage(Editor& editor);

    std::array<ModePageRow, MODES_PER_PAGE>& rows() { return rows_; }
    const model::Personality& personality() const { return editor_.personality; }
    int bytes_free() const { return bytes_free_; }

    // Also brings the personality's counts, and the bytes free, up to date.
    void store();

    // Stores the page, lets `change` work on the records, and shows what has become of them.
    void change_records(const std::function<void()>& change);

    text::Verdict page_up();
    text::Verdict page_down();

    // Gives the row's mode the channels of the set that the row names, or none for an empty name.
    text::Verdict enter_set_name(const ModePageRow& row);

private:
    void load();

    Editor& editor_;
    std::size_t first_mode_ = 0;
    std::array<ModePageRow, MODES_PER_PAGE> rows_{};
    int bytes_free_ = 0;
};

}  // namespace editor
