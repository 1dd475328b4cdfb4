#include "services/startup_notice.h"

#include "platform/clock.h"
#include "ui/form.h"
#include "ui/screen.h"

namespace services {

using ui::Form;
using ui::GREY;
using ui::label;
using ui::OpenForm;
using ui::refresh;
using ui::WHOLE_WIDTH;

void show_startup_notice() {
    Form form{.corners = WHOLE_WIDTH,
              .fields = {
                  label({5, 30}, "Q-740 Suite, 2026").color(GREY),
                  label({7, 38}, "from").color(GREY),
                  label({9, 21}, MAKER_LINE).color(GREY),
              }};
    const OpenForm notice{form};
    refresh(*form.window);
    platform::wait_centiseconds(platform::Centiseconds{50});
}

}  // namespace services
