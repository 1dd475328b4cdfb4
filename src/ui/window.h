// A rectangle of cells with a place on the screen. Nothing drawn in it shows until it is refreshed.
#pragma once

#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace ui {

constexpr platform::Attribute HIDDEN = 0x00;
constexpr platform::Attribute GREEN = 0x02;
constexpr platform::Attribute CYAN = 0x03;
constexpr platform::Attribute RED = 0x04;
constexpr platform::Attribute GREY = 0x07;
constexpr platform::Attribute BRIGHT_CYAN = 0x0B;
constexpr platform::Attribute YELLOW = 0x0E;
constexpr platform::Attribute WHITE = 0x0F;
constexpr platform::Attribute BLACK_ON_CYAN = 0x30;
constexpr platform::Attribute WHITE_ON_RED = 0x4F;
constexpr platform::Attribute YELLOW_ON_BROWN = 0x6E;
constexpr platform::Attribute BLACK_ON_GREY = 0x70;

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
    void print_at(platform::Position position, platform::Attribute attribute,
                  std::string_view text);

    void draw_box(Corners box, platform::Attribute attribute, BoxStyle style);
    void draw_frame(platform::Attribute attribute, BoxStyle style);

    void move_cursor(platform::Position position) { cursor_ = position; }
    platform::Position cursor_on_screen() const;

    void copy_into(platform::ScreenImage& image) const;

private:
    std::size_t index_of(int row, int col) const;

    Corners corners_;
    platform::Position cursor_;
    std::vector<platform::Cell> cells_;
};

}  // namespace ui
