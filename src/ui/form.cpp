#include "ui/form.h"

#include "ui/message_box.h"
#include "ui/screen.h"

namespace ui {
namespace {

void draw_inactive_frame(Form& form) { form.window->draw_frame(GREEN, BoxStyle::single_line); }

}  // namespace

bool open_form_window(Form& form) {
    if (form.window) {
        show_message_box("OPEN: NULL Pointer ERROR");
        return false;
    }
    Corners on_screen = form.corners;
    ++on_screen.bottom_row;
    form.window.emplace(on_screen);
    draw_inactive_frame(form);
    return true;
}

bool close_form_window(Form& form) {
    if (!form.window) {
        show_message_box("Close: NULL Pointer ERROR");
        return false;
    }
    form.window.reset();
    return true;
}

void fill_form_buffers(Form& form) {
    for (auto& field : form.fields) fill_field_buffer(field);
}

void draw_form(Form& form) {
    for (const auto& field : form.fields) {
        form.window->print_at(field.position, field.resting_attribute(), field.buffer);
    }
    copy_to_screen(*form.window);
}

void clear_form(Form& form) {
    for (auto& field : form.fields) {
        if (field.kind == FieldKind::label) continue;
        field.buffer.clear();
        form.window->print_at(field.position, field.attribute, text::padded("", field.width));
    }
    copy_to_screen(*form.window);
}

void redraw_form(Form& form) {
    clear_form(form);
    fill_form_buffers(form);
    draw_form(form);
}

void activate_form(Form& form) {
    form.window->draw_frame(BRIGHT_CYAN, BoxStyle::double_line);
    draw_soft_key_bar(form.soft_keys);
}

void deactivate_form(Form& form) {
    draw_inactive_frame(form);
    copy_to_screen(*form.window);
}

OpenForm::OpenForm(Form& form) : form_{form}, opened_{open_form_window(form)} {
    if (opened_) redraw_form(form);
}

OpenForm::~OpenForm() {
    if (opened_) close_form_window(form_);
}

}  // namespace ui
