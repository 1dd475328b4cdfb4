// The text screen.
//
// Windows are copied into one image of the whole screen, and the display is painted from that image
// only by a refresh. What is merely copied shows with the next refresh of any window.
#pragma once

#include <string_view>

#include "platform/terminal.h"
#include "ui/window.h"

namespace ui {

// Whether a key that was pressed before a message, a question or a dialog came up may answer it.
enum class TypeAhead { answers, is_dropped };

// The screen is up from start_ui to stop_ui. False when there is no terminal.
[[nodiscard]] bool start_ui(platform::Terminal& terminal, TypeAhead type_ahead);
void stop_ui();

class UiScope {
public:
    explicit UiScope(platform::Terminal& terminal, TypeAhead type_ahead = TypeAhead::answers)
        : started_{start_ui(terminal, type_ahead)} {}
    UiScope(const UiScope&) = delete;
    UiScope& operator=(const UiScope&) = delete;
    ~UiScope() {
        if (started_) stop_ui();
    }

    explicit operator bool() const { return started_; }

private:
    bool started_;
};

// Gives the terminal back for the time of another program, then repaints the whole screen. The keys
// that the other program leaves unread were not meant for this one, and are dropped.
class SuspendedScreen {
public:
    SuspendedScreen();
    SuspendedScreen(const SuspendedScreen&) = delete;
    SuspendedScreen& operator=(const SuspendedScreen&) = delete;
    ~SuspendedScreen();
};

// Puts the screen image back as it was, without repainting.
class SavedScreen {
public:
    SavedScreen();
    SavedScreen(const SavedScreen&) = delete;
    SavedScreen& operator=(const SavedScreen&) = delete;
    ~SavedScreen();

private:
    platform::ScreenImage image_;
};

void copy_to_screen(const Window& window);
void refresh(const Window& window);

void draw_screen_header(std::string_view maker_line, std::string_view title,
                        std::string_view screen_name, std::string_view level_code);

void set_cursor_shape(platform::CursorShape shape);
void beep_speaker();
platform::Keystroke read_keystroke();
void drop_waiting_keys();

// Before a program asks something: drops the waiting keys where they may not answer it.
void drop_type_ahead();

}  // namespace ui
