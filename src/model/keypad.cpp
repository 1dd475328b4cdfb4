#include "model/keypad.h"

#include <algorithm>

namespace model {

bool has_only_known_functions(std::span<const KeyFunction> keypad) {
    return std::ranges::max(keypad) < KEY_FUNCTION_NAMES.size();
}

text::Verdict check_keypad_duplicates(std::span<const KeyFunction> keypad) {
    for (const KeyFunction function : keypad) {
        if (function != DISABLED_KEY && std::ranges::count(keypad, function) > 1) {
            return text::refuse("Error: Two buttons have been assigned the same function.");
        }
    }
    return text::accept();
}

}  // namespace model
