// The bar of function keys at the foot of the screen.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "ui/keys.h"

namespace ui {

// The form goes on after its handler. A key that ends a form does so through the key map.
using SoftKeyHandler = std::function<void()>;

// A key without a handler does what the key map says, or nothing.
struct SoftKey {
    FunctionKey key;
    std::string_view label;  // six characters
    SoftKeyHandler handler{};
};

using SoftKeys = std::vector<SoftKey>;

// The given keys, with " Help " on F9 and " Back " on F10.
SoftKeys with_help_and_back(SoftKeys keys = {});

// The keys of a dialog that asks "Are you sure?".
SoftKeys yes_or_no_keys();

// Copies the bar into the screen image, without repainting.
void draw_soft_key_bar(const SoftKeys& keys);

}  // namespace ui
