// A form: a framed window of fields, with its soft keys and its help. Every screen is one.
#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "ui/field.h"
#include "ui/soft_keys.h"
#include "ui/window.h"

namespace ui {

using Fields = std::vector<FormField>;

// Called for PgUp and PgDn. True when the page has moved, and the form is to start over at its
// first field.
using PageHook = std::function<bool(Key key)>;

// A form's window reaches one row below its bottom_row, which is where prompts appear.
constexpr Corners WHOLE_WIDTH{5, 0, 20, 79};

struct Form {
    Corners corners;
    std::string window_help_file{};
    SoftKeys soft_keys = with_help_and_back();
    PageHook page_hook{};
    bool cursor_keeps_row = false;  // when a soft key locks or hides the field under it
    Fields fields{};                // in reading order

    std::optional<Window> window{};  // while the form is open
    std::size_t current_field_index = 0;

    void add(Fields more) { std::ranges::move(more, std::back_inserter(fields)); }
    const FormField& current_field() const { return fields[current_field_index]; }
};

// Each gives false, after a message, when the form is in that state already.
bool open_form_window(Form& form);
bool close_form_window(Form& form);

void fill_form_buffers(Form& form);

// These copy the form into the screen image, without repainting.
void draw_form(Form& form);
void clear_form(Form& form);

// Shows the variables as they are now: clears, fills and draws.
void redraw_form(Form& form);

// The active form has the double frame, and its keys on the bar.
void activate_form(Form& form);
void deactivate_form(Form& form);

// Keeps a form open, having filled and drawn it.
class OpenForm {
public:
    explicit OpenForm(Form& form);
    OpenForm(const OpenForm&) = delete;
    OpenForm& operator=(const OpenForm&) = delete;
    ~OpenForm();

    explicit operator bool() const { return opened_; }

private:
    Form& form_;
    bool opened_;
};

}  // namespace ui
