// The control unit's two keypads and the functions that their buttons can have.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "text/verdict.h"

namespace model {

// An index into KEY_FUNCTION_NAMES.
using KeyFunction = std::uint8_t;

constexpr std::array<std::string_view, 30> KEY_FUNCTION_NAMES{
    "WAI", "YLP", "RST", "SL1", "SL2", "SL3", "SL4", "SL5", "SL6", "SL7",
    "SL8", "QV*", "KZ ", "VRS", "EQ*", "PA ", "DSB", "VLU", "VLD", "CHU",
    "CHD", "MOD", "HOM", "SCN", "ADD", "DEL", "SQL", "TG ", "SPR", "VLX"};

// The first function whose name begins with the text.
constexpr std::optional<KeyFunction> find_keypad_function(std::string_view beginning) {
    for (std::size_t function = 0; function < KEY_FUNCTION_NAMES.size(); ++function) {
        if (KEY_FUNCTION_NAMES[function].starts_with(beginning)) {
            return static_cast<KeyFunction>(function);
        }
    }
    return std::nullopt;
}

consteval KeyFunction key_function(std::string_view name) {
    return find_keypad_function(name).value();
}

consteval auto key_functions(auto... names) {
    return std::array<KeyFunction, sizeof...(names)>{key_function(names)...};
}

constexpr KeyFunction KORVEX_ID_KEY = key_function("QV*");
constexpr KeyFunction DISABLED_KEY = key_function("DSB");

constexpr std::size_t SYSTEM_KEYPAD_KEYS = 23;
constexpr std::size_t SCAN_KEYPAD_KEYS = 13;

// The buttons are numbered in reading order; the rows are those of the defaults below.
using SystemKeypad = std::array<KeyFunction, SYSTEM_KEYPAD_KEYS>;
using ScanKeypad = std::array<KeyFunction, SCAN_KEYPAD_KEYS>;

constexpr SystemKeypad DEFAULT_SYSTEM_KEYPAD =
    key_functions("YLP", "RST", "WAI",                                    // power row
                  "SL1", "SL2", "SL3",                                    // FNC row
                  "MOD", "TG", "VLU", "CHU", "ADD", "SL4", "SL5", "SL6",  // first row
                  "SCN",                                                  // beside the controls
                  "HOM", "SQL", "VLD", "CHD", "DEL", "SPR", "SL7", "SL8");

constexpr ScanKeypad DEFAULT_SCAN_KEYPAD = key_functions("ADD", "SPR",                // power row
                                                         "SCN",                       // FNC row
                                                         "VLU", "CHU", "DEL", "SQL",  // first row
                                                         "HOM", "MOD", "VLD", "CHD", "TG", "SL1");

bool has_only_known_functions(std::span<const KeyFunction> keypad);

// No function but "DSB" may stand on two buttons.
text::Verdict check_keypad_duplicates(std::span<const KeyFunction> keypad);

}  // namespace model
