// A screen that is up, on a terminal in memory.
#pragma once

#include <gtest/gtest.h>

#include "support/memory_terminal.h"
#include "ui/screen.h"

struct ScreenFixture : testing::Test {
    int attribute_at(ui::Position position) const { return terminal.cell(position).attribute; }

    support::MemoryTerminal terminal;
    const ui::UiScope screen{terminal};
};
