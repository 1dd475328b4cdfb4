#include "ui/screen.h"

#include "platform/machine.h"

namespace ui {
namespace {

using platform::Position;

constexpr Corners HEADER{0, 0, 4, 79};

struct Screen {
    platform::Terminal* terminal = nullptr;
    TypeAhead type_ahead = TypeAhead::answers;
    platform::ScreenImage image{};
    Position cursor;
} screen;

// A monochrome display has one background only.
platform::ScreenImage in_monochrome(platform::ScreenImage image) {
    for (auto& row : image) {
        for (auto& cell : row) {
            if (platform::background_of(cell.attribute) != 0) cell.attribute = BLACK_ON_GREY;
        }
    }
    return image;
}

void repaint() {
    screen.terminal->paint(
        screen.terminal->is_monochrome() ? in_monochrome(screen.image) : screen.image,
        screen.cursor);
}

int length_of(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

bool start_ui(platform::Terminal& terminal, TypeAhead type_ahead) {
    screen = {.terminal = &terminal, .type_ahead = type_ahead, .image = {}, .cursor = {}};
    return terminal.start();
}

void stop_ui() {
    screen.terminal->paint({}, {});
    screen.terminal->stop();
    screen.terminal = nullptr;
    platform::report_refused_devices();
}

SuspendedScreen::SuspendedScreen() { screen.terminal->stop(); }

SuspendedScreen::~SuspendedScreen() {
    drop_waiting_keys();
    if (screen.terminal->start()) repaint();
}

SavedScreen::SavedScreen() : image_{screen.image} {}
SavedScreen::~SavedScreen() { screen.image = image_; }

void copy_to_screen(const Window& window) { window.copy_into(screen.image); }

void refresh(const Window& window) {
    copy_to_screen(window);
    screen.cursor = window.cursor_on_screen();
    repaint();
}

void draw_screen_header(std::string_view maker_line, std::string_view title,
                        std::string_view screen_name, std::string_view level_code) {
    Window header{HEADER};
    header.draw_frame(GREEN, BoxStyle::single_line);
    header.draw_box({1, 1, 3, 78}, BLACK_ON_CYAN, BoxStyle::single_line);
    header.print_at({2, 40 - length_of(title) / 2}, WHITE, title);
    header.print_at({0, 2}, WHITE, maker_line);
    header.print_at({2, 5}, WHITE, screen_name);
    header.print_at({2, 75 - length_of(level_code)}, WHITE, level_code);
    copy_to_screen(header);
}

void set_cursor_shape(platform::CursorShape shape) { screen.terminal->set_cursor_shape(shape); }
void beep_speaker() { screen.terminal->beep(); }
platform::Keystroke read_keystroke() { return screen.terminal->read_keystroke(); }
void drop_waiting_keys() { screen.terminal->drop_waiting_keys(); }

void drop_type_ahead() {
    if (screen.type_ahead == TypeAhead::is_dropped) drop_waiting_keys();
}

}  // namespace ui
