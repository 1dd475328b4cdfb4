// A screen for the tests of the real terminal. It lists the code of each key that it reads, and
// some letters do more:
//
//     b  beep    i  block cursor    c  run a companion    q  quit
#include <cstdlib>
#include <string>

#include "platform/curses_terminal.h"
#include "text/strings.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "ui/soft_keys.h"

namespace {

ui::Window draw_samples() {
    ui::draw_screen_header("Maker", "Probe", "Name", "L0-A");
    ui::draw_soft_key_bar(ui::with_help_and_back());
    ui::Window window{{5, 0, 21, 79}};
    window.draw_frame(ui::BRIGHT_CYAN, ui::BoxStyle::double_line);
    window.print_at({1, 2}, ui::YELLOW, "Y");
    window.print_at({1, 3}, ui::WHITE_ON_RED, "W");
    window.print_at({1, 4}, ui::BLACK_ON_CYAN, "B");
    window.print_at({1, 5}, ui::GREEN, "G");
    window.print_at({2, 2}, ui::HIDDEN, "SECRET");
    window.print_at({3, 2}, ui::GREY, "(\033[2J\a\x9B\x82\f)");
    return window;
}

void run_companion() {
    const ui::SuspendedScreen suspended;
    if (std::system("printf '\\033[H\\033[2JCompanion asks: '; read answer") != 0) std::abort();
}

}  // namespace

int main() {
    const ui::UiScope screen{platform::host_terminal()};
    if (!screen) return EXIT_FAILURE;
    const ui::KeyMapScope keys{{ui::SHIFT_F7, ui::KEY_CUSTOM_OPTIONS}};
    ui::Window window = draw_samples();
    std::string codes;
    while (true) {
        window.print_at({5, 2}, ui::GREY, "Keys:" + codes + ".");
        ui::refresh(window);
        const int key = ui::read_key();
        codes += text::format(" %02X", static_cast<unsigned>(key & 0xFF));
        if (key == 'b') ui::beep_speaker();
        if (key == 'i') ui::set_cursor_shape(platform::CursorShape::block);
        if (key == 'c') run_companion();
        if (key == 'q') return EXIT_SUCCESS;
    }
}
