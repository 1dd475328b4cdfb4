// The fixture of a test with a screen in memory, on a machine of its own.
#pragma once

#include <gmock/gmock.h>

#include "support/memory_terminal.h"
#include "support/sandbox.h"
#include "ui/help_viewer.h"
#include "ui/screen.h"

namespace support {

class ScreenFixture : public testing::Test {
protected:
    ScreenFixture() { ui::set_help_directory("Z:\\HELP"); }

    int attribute_at(platform::Position position) const {
        return terminal.cell(position).attribute;
    }

    Sandbox sandbox;
    MemoryTerminal terminal;
    ui::UiScope screen{terminal};
};

}  // namespace support
