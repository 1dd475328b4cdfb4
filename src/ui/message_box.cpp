#include "ui/message_box.h"

#include <algorithm>

#include "ui/keys.h"
#include "ui/screen.h"

namespace ui {
namespace {

using platform::Position;

constexpr Position ORIGIN{10, 10};
constexpr int COLUMNS = 61;

struct Prompt {
    int col;
    std::string_view text;
};

Prompt prompt_of(MessageKind kind) {
    switch (kind) {
        case MessageKind::stand_by: return {22, "Please Stand By."};
        case MessageKind::question: return {22, "Please enter choice."};
        case MessageKind::wait_for_key: break;
    }
    return {17, "Press enter to continue."};
}

}  // namespace

void show_message_box(std::string_view line_1, MessageKind kind, std::string_view line_2) {
    const SavedScreen saved;
    const int rows = line_2.empty() ? 7 : 8;
    Window box{{ORIGIN.row, ORIGIN.col, ORIGIN.row + rows - 1, ORIGIN.col + COLUMNS - 1}};

    const int col = std::max(COLUMNS / 2 - static_cast<int>(line_1.size()) / 2, 1);
    box.print_at({2, col}, YELLOW, line_1);
    box.print_at({3, col}, YELLOW, line_2);
    box.draw_frame(WHITE_ON_RED, BoxStyle::single_line);  // over the end of a line that is too long
    const Prompt prompt = prompt_of(kind);
    box.print_at({rows - 3, prompt.col}, YELLOW, prompt.text);

    if (kind != MessageKind::stand_by) {
        drop_type_ahead();
        beep_speaker();
    }
    refresh(box);
    if (kind == MessageKind::wait_for_key) read_key();
}

bool ask_yes_or_no(std::string_view question) {
    show_message_box(question, MessageKind::question);
    while (true) {
        const int key = read_key();
        if (key == 'Y' || key == 'y') return true;
        if (key == 'N' || key == 'n') return false;
    }
}

bool report(const text::Verdict& verdict) {
    if (!verdict.message.empty()) {
        show_message_box(verdict.message, MessageKind::wait_for_key, verdict.detail);
    }
    return verdict.accepted;
}

}  // namespace ui
