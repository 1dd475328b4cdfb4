// A rectangle of cells with a place on the screen. Nothing drawn in it shows until it is refreshed.
#pragma once

#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace ui {

using platform::Attribute;
using platform::Position;

constexpr Attribute HIDDEN = 0x00;
constexpr Attribute GREEN = 0x02;
constexpr Attribute CYAN = 0x03;
constexpr Attribute RED = 0x04;
constexpr Attribute GREY = 0x07;
constexpr Attribute BRIGHT_CYAN = 0x0B;
constexpr Attribute YELLOW = 0x0E;
constexpr Attribute WHITE = 0x0F;
constexpr Attribute BLACK_ON_CYAN = 0x30;
constexpr Attribute WHITE_ON_RED = 0x4F;
constexpr Attribute YELLOW_ON_BROWN = 0x6E;
constexpr Attribute BLACK_ON_GREY = 0x70;

// All four edges belong to the rectangle.
struct Corners {
    int top_row;
    int left_col;
    int bottom_row;
    int right_col;
};

enum class BoxStyle { single_line, double_line };

class Window {
public:
    explicit Window(Corners on_screen);

    int rows() const { return corners_.bottom_row - corners_.top_row + 1; }
    int columns() const { return corners_.right_col - corners_.left_col + 1; }

    // The text is drawn as it stands, and cut at the window's edge.
    void print_at(Position position, Attribute attribute, std::string_view text);

    void draw_box(Corners box, Attribute attribute, BoxStyle style);
    void draw_frame(Attribute attribute, BoxStyle style);

    void move_cursor(Position position) { cursor_ = position; }
    Position cursor_on_screen() const;

    void copy_into(platform::ScreenImage& image) const;

private:
    std::size_t index_of(int row, int col) const;

    Corners corners_;
    Position cursor_;
    std::vector<platform::Cell> cells_;
};

}  // namespace ui
