// The header of the editor's screens.
#pragma once

#include <string_view>

#include "services/startup_notice.h"
#include "ui/screen.h"

namespace editor {

// Holds views, not copies: the texts must live as long as the title is current or a TitleScope may
// bring it back.
struct Title {
    std::string_view screen_name;
    std::string_view level_code;
};

class TitleBar {
public:
    void show(Title title) {
        current_ = title;
        ui::draw_screen_header(services::MAKER_LINE, "Q-740 Control Unit Programming (4.0)",
                               title.screen_name, title.level_code);
    }
    Title current() const { return current_; }

private:
    Title current_;
};

// Shows a title, and afterwards the one from before.
class TitleScope {
public:
    // The old title is saved by the initialisers, before show() overwrites it in the body.
    TitleScope(TitleBar& bar, Title title) : bar_{bar}, before_{bar.current()} { bar.show(title); }
    TitleScope(const TitleScope&) = delete;
    TitleScope& operator=(const TitleScope&) = delete;
    // Scopes must end in reverse order of creation, or an outdated title comes back.
    ~TitleScope() { bar_.show(before_); }

private:
    TitleBar& bar_;
    Title before_;
};

}  // namespace editor
