#include "ui/help_viewer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "text/paths.h"
#include "ui/form.h"
#include "ui/message_box.h"
#include "ui/screen.h"

namespace ui {
namespace {

constexpr Corners NARROW{5, 20, 20, 60};
constexpr int PAGE_LINES = 13;
constexpr int TEXT_COL = 2;
constexpr int STATUS_ROW = 15;

std::string current_help_directory;

std::string with_plain_line_ends(std::string_view contents) {
    std::string plain;
    for (; !contents.empty(); contents.remove_prefix(1)) {
        if (!contents.starts_with("\r\n")) plain += contents.front();
    }
    return plain;
}

// Takes one screen line off the text. What is too long for it goes on in the next.
std::string_view take_line(std::string_view& rest, std::size_t width) {
    const auto line = rest.substr(0, std::min(rest.substr(0, width).find('\n'), width));
    const std::size_t with_line_end = line.size() < width ? line.size() + 1 : width;
    rest.remove_prefix(std::min(with_line_end, rest.size()));
    return line;
}

class HelpPager {
public:
    HelpPager(Form& form, std::string_view contents)
        : form_{form}, width_{static_cast<std::size_t>(form.window->columns() - 2 * TEXT_COL)} {
        do {
            pages_.push_back(contents);
            for (int line = 0; line < PAGE_LINES; ++line) take_line(contents, width_);
        } while (!contents.empty());
    }

    void run() {
        while (true) {
            draw_help_page();
            const Key key = read_key();
            if (key == KEY_BACK) return;
            act_on(key);
        }
    }

private:
    std::size_t last_page() const { return pages_.size() - 1; }

    void draw_help_page() {
        Window& window = *form_.window;
        auto rest = pages_[page_];
        for (int row = 1; row <= PAGE_LINES; ++row) {
            window.print_at({row, TEXT_COL}, YELLOW, text::padded(take_line(rest, width_), width_));
        }
        window.print_at({STATUS_ROW, TEXT_COL}, CYAN,
                        text::format("Active: [F10-Back] %6s %6s", page_ > 0 ? "[PgUp]" : "",
                                     page_ < last_page() ? "[PgDn]" : ""));
        refresh(window);
    }

    void act_on(Key key) {
        switch (key) {
            case KEY_PAGE_DOWN:
                return turn_to(std::min(page_ + 1, last_page()), "Cannot page down");
            case KEY_PAGE_UP: return turn_to(page_ > 0 ? page_ - 1 : 0, "Cannot page up");
            case KEY_HOME: return turn_to(0, "Start of help reached.");
            case KEY_END: return turn_to(last_page(), "End of help reached.");
            case KEY_UP: return show_help_message("Cannot cursor up");
            case KEY_DOWN: return show_help_message("Cannot cursor down");
            default: return beep_speaker();
        }
    }

    void turn_to(std::size_t page, std::string_view when_there_already) {
        if (std::exchange(page_, page) == page) show_help_message(when_there_already);
    }

    void show_help_message(std::string_view message) {
        beep_speaker();
        deactivate_form(form_);
        show_message_box(message);
        activate_form(form_);
    }

    Form& form_;
    std::size_t width_;
    std::vector<std::string_view> pages_;  // the text from the start of each
    std::size_t page_ = 0;
};

}  // namespace

void set_help_directory(std::string directory) { current_help_directory = std::move(directory); }
const std::string& help_directory() { return current_help_directory; }

void show_help_file(const std::string& name, HelpWindow size) {
    const auto contents = platform::read_file(text::join_path(help_directory(), name));
    if (!contents) {
        const bool is_help = name.empty() || name.ends_with("hlp");
        show_message_box(is_help ? "Sorry, Help not available." : "Could not display file.");
        return;
    }
    const SavedScreen saved;
    const KeyMapScope keys;  // F10 and Esc close the help, whatever they mean outside it
    Form help_form{.corners = size == HelpWindow::narrow ? NARROW : WHOLE_WIDTH,
                   .soft_keys = {{F10, " Back "}}};
    const OpenForm open{help_form};
    activate_form(help_form);
    const auto plain = with_plain_line_ends(*contents);
    HelpPager{help_form, plain}.run();
}

}  // namespace ui
