// The fixture of a test that needs both a screen and files.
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

    Sandbox sandbox;
    MemoryTerminal terminal;
    ui::UiScope screen{terminal};
};

}  // namespace support
