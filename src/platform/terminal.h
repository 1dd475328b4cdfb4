// The display, keyboard and speaker of a PC.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLUMNS = 80;

// Bits 0 to 3 are the foreground colour, bits 4 to 6 the background.
using Attribute = std::uint8_t;

constexpr int foreground_of(Attribute attribute) { return attribute & 0x0F; }
constexpr int background_of(Attribute attribute) { return (attribute >> 4) & 0x07; }

struct Cell {
    char character = ' ';  // code page 437
    Attribute attribute = 0x07;

    bool is_hidden() const { return foreground_of(attribute) == background_of(attribute); }
    bool operator==(const Cell&) const = default;
};

struct Position {
    int row = 0;
    int col = 0;

    bool operator==(const Position&) const = default;
};

using ScreenImage = std::array<std::array<Cell, SCREEN_COLUMNS>, SCREEN_ROWS>;

// The keys that have no character. F2 to F10 follow each F1.
enum class ScanCode : std::uint8_t {
    none = 0,
    shift_tab = 15,
    f1 = 59,
    home = 71,
    up = 72,
    page_up = 73,
    left = 75,
    right = 77,
    end = 79,
    down = 80,
    page_down = 81,
    insert = 82,
    del = 83,
    shift_f1 = 84,
    ctrl_f1 = 94,
    ctrl_left = 115,
    ctrl_right = 116,
    ctrl_end = 117,
};

constexpr int FUNCTION_KEYS = 10;

constexpr ScanCode operator+(ScanCode first, int offset) {
    return static_cast<ScanCode>(static_cast<int>(first) + offset);
}

// A character, or 0 and a scan code.
struct Keystroke {
    char character = '\0';
    ScanCode scan_code = ScanCode::none;
};

enum class CursorShape { underline, block };

class Terminal {
public:
    virtual ~Terminal() = default;

    // Takes the terminal over; false when there is none. May follow a stop().
    [[nodiscard]] virtual bool start() = 0;

    // Gives the terminal back as it was found.
    virtual void stop() = 0;

    virtual bool is_monochrome() const = 0;
    virtual void paint(const ScreenImage& image, Position cursor) = 0;
    virtual void set_cursor_shape(CursorShape shape) = 0;
    virtual void beep() = 0;

    // Sleeps until a key is pressed.
    virtual Keystroke read_keystroke() = 0;

    // Forgets the keys that have been pressed and not read yet. May follow a stop().
    virtual void drop_waiting_keys() = 0;
};

}  // namespace platform
