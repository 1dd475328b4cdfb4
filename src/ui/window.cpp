#include "ui/window.h"

#include <algorithm>
#include <string>

namespace ui {
namespace {

using platform::Attribute;
using platform::Position;

struct BoxCharacters {
    char top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

constexpr BoxCharacters SINGLE_LINE{'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3'};
constexpr BoxCharacters DOUBLE_LINE{'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA'};

}  // namespace

Window::Window(Corners on_screen) : corners_{on_screen}, cells_(index_of(rows(), 0)) {}

void Window::print_at(Position position, Attribute attribute, std::string_view text) {
    if (position.row < 0 || position.row >= rows() || position.col < 0) return;
    for (cursor_ = position; !text.empty() && cursor_.col < columns(); ++cursor_.col) {
        cells_[index_of(cursor_.row, cursor_.col)] = {text.front(), attribute};
        text.remove_prefix(1);
    }
}

void Window::draw_box(Corners box, Attribute attribute, BoxStyle style) {
    const auto& lines = style == BoxStyle::double_line ? DOUBLE_LINE : SINGLE_LINE;
    const std::string edge(static_cast<std::size_t>(box.right_col - box.left_col - 1),
                           lines.horizontal);
    print_at({box.top_row, box.left_col}, attribute, lines.top_left + edge + lines.top_right);
    for (int row = box.top_row + 1; row < box.bottom_row; ++row) {
        print_at({row, box.left_col}, attribute, {&lines.vertical, 1});
        print_at({row, box.right_col}, attribute, {&lines.vertical, 1});
    }
    print_at({box.bottom_row, box.left_col}, attribute,
             lines.bottom_left + edge + lines.bottom_right);
}

void Window::draw_frame(Attribute attribute, BoxStyle style) {
    draw_box({0, 0, rows() - 1, columns() - 1}, attribute, style);
}

Position Window::cursor_on_screen() const {
    return {corners_.top_row + cursor_.row, corners_.left_col + cursor_.col};
}

void Window::copy_into(platform::ScreenImage& image) const {
    const int visible_rows = std::min(rows(), platform::SCREEN_ROWS - corners_.top_row);
    const int visible_columns = std::min(columns(), platform::SCREEN_COLUMNS - corners_.left_col);
    for (int row = 0; row < visible_rows; ++row) {
        auto& line = *(image.begin() + corners_.top_row + row);
        std::copy_n(&cells_[index_of(row, 0)], visible_columns, line.begin() + corners_.left_col);
    }
}

std::size_t Window::index_of(int row, int col) const {
    const int index = row * columns() + col;
    return static_cast<std::size_t>(index);
}

}  // namespace ui
