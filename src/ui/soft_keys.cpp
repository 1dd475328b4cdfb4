#include "ui/soft_keys.h"

#include "text/strings.h"
#include "ui/screen.h"

namespace ui {
namespace {

constexpr Corners BAR{22, 0, 24, 79};

int column_of(int key) { return 1 + 8 * (key - F1); }

}  // namespace

SoftKeys with_help_and_back(SoftKeys keys) {
    keys.push_back({F9, " Help "});
    keys.push_back({F10, " Back "});
    return keys;
}

SoftKeys yes_or_no_keys() { return with_help_and_back({{F1, " Yes  "}, {F2, "  No  "}}); }

void draw_soft_key_bar(const SoftKeys& keys) {
    Window bar{BAR};
    for (int key = F1; key <= F10; ++key) {
        bar.print_at({0, column_of(key)}, BLACK_ON_CYAN, text::format("  F%-3d", key - F1 + 1));
    }
    for (const auto& key : keys) bar.print_at({1, column_of(key.key)}, BLACK_ON_CYAN, key.label);
    bar.print_at({2, 15}, GREY, "Press F9 for field help, Shift F9 for window help");
    copy_to_screen(bar);
}

}  // namespace ui
