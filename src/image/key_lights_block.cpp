/*
 * Translates keypad functions and siren rows between the personality and the radio's block. One
 * table gives the function of each key code, and the map for the opposite direction is derived
 * from it at compile time. A siren row becomes two bytes: the function as a single bit above
 * outputs 1 to 3, then the other flags with cancel inverted.
 */
#include "image/key_lights_block.h"

#include <utility>

#include "model/number_ranges.h"

namespace image {
namespace {

using model::BitField;
using model::Flags;
using model::KEY_FUNCTION_NAMES;
using model::key_functions;
using model::KeyFunction;
using model::low_byte;
using model::Personality;
using model::SCAN_KEYPAD_KEYS;
using model::siren_cancel;
using model::SIREN_FUNCTIONS;
using model::SirenFlag;
using model::SirenFunction;
using model::SirenLightsRow;
using model::SYSTEM_KEYPAD_KEYS;
using model::unit_type_system;

// Takes each of the places 0 to 22 once; a repeated place would make two buttons share one key
// code.
constexpr std::array<std::size_t, SYSTEM_KEYPAD_KEYS> SYSTEM_KEY_LAYOUT{
    11, 12, 13,                     // power row
    14, 15, 16,                     // FNC row
    0,  2,  4,  6, 8,  17, 18, 19,  // first row
    9,                              // beside the controls
    1,  3,  5,  7, 10, 20, 21, 22,  // second row
};

constexpr std::array<std::size_t, SCAN_KEYPAD_KEYS> SCAN_KEY_LAYOUT{
    8, 23,                // power row
    9,                    // FNC row
    4, 6,  10, 3,         // first row
    1, 0,  5,  7, 2, 24,  // second row
};

// The function of each key code.
constexpr auto RADIO_KEY_TABLE =
    key_functions("DSB", "DSB", "DSB", "MOD", "HOM", "TG", "SQL", "VLU", "VLD", "CHU",   // 0
                  "CHD", "ADD", "SCN", "DEL", "YLP", "RST", "WAI", "SL1", "SL2", "SL3",  // 10
                  "SL4", "SL5", "SL6", "SPR", "SPR", "VRS", "HOM", "QV*", "EQ*", "PA",   // 20
                  "KZ", "SL7", "SL8", "VLX");                                            // 30

// A radio may hold these second codes of a function, but is never given them.
constexpr std::array<std::size_t, 4> CODES_NEVER_SENT{1, 2, 4, 24};

// The key code of each function.
constexpr auto KEY_CODE_MAP = [] {
    std::array<std::uint8_t, KEY_FUNCTION_NAMES.size()> codes{};
    for (std::size_t code = 0; code < RADIO_KEY_TABLE.size(); ++code) {
        // A later code overwrites an earlier one, so without this skip DSB would be sent as 2
        // instead of 0, and SPR as 24 instead of 23.
        if (std::ranges::count(CODES_NEVER_SENT, code) > 0) continue;
        codes[RADIO_KEY_TABLE[code]] = low_byte(code);
    }
    return codes;
}();

constexpr BitField PAIR_OUTPUTS_1_3{0, 3};
constexpr BitField PAIR_FUNCTION{3, 5};

// One bit for each function, from the top down; none for lights only.
int siren_bit(SirenFunction function) {
    const int number = static_cast<int>(function);
    // Function 1 gives 0x80 and function 5 gives 0x08, the lowest bit above the three outputs.
    return number >= 1 && number <= 8 ? 0x80 >> (number - 1) : 0;
}

SirenFunction decode_siren_bit(std::uint8_t byte) {
    for (int number = SIREN_FUNCTIONS.low + 1; number <= SIREN_FUNCTIONS.high; ++number) {
        const auto function = static_cast<SirenFunction>(number);
        // Compares the function bits alone, so the outputs do not matter: 0x45 matches function 2,
        // whose bit is 0x40. A byte with two function bits set, such as 0xC0, matches none and
        // becomes lights only.
        if (PAIR_FUNCTION.of(byte) == PAIR_FUNCTION.of(siren_bit(function))) return function;
    }
    return SirenFunction::lights_only;
}

Flags<SirenFlag> with_cancel_inverted(Flags<SirenFlag> flags) {
    // Inverting twice restores the flag, so encoding and decoding share this function. It works on
    // a copy, and the caller's row keeps its value.
    flags[siren_cancel] = !flags[siren_cancel];
    return flags;
}

}  // namespace

std::span<const std::size_t> key_layout(const Personality& personality) {
    if (personality.option_flags2[unit_type_system]) return SYSTEM_KEY_LAYOUT;
    return SCAN_KEY_LAYOUT;
}

std::uint8_t encode_key_function(KeyFunction function) { return KEY_CODE_MAP[function]; }

std::optional<KeyFunction> decode_key_function(std::uint8_t code) {
    // The table ends at code 33. Decoding and encoding again may change a code: 4 and 26 both mean
    // HOM, which is sent as 26.
    if (code >= RADIO_KEY_TABLE.size()) return std::nullopt;
    return RADIO_KEY_TABLE[code];
}

SirenPair encode_siren_pair(const SirenLightsRow& row) {
    return {
        low_byte(siren_bit(row.siren_function) | PAIR_OUTPUTS_1_3.holding(row.outputs_1_3.bits)),
        with_cancel_inverted(row.outputs_4_9)};
}

SirenLightsRow decode_siren_pair(SirenPair pair) {
    return {.siren_function = decode_siren_bit(pair.function_and_outputs_1_3),
            .outputs_4_9 = with_cancel_inverted(pair.outputs_4_9),
            .outputs_1_3 = {low_byte(PAIR_OUTPUTS_1_3.of(pair.function_and_outputs_1_3))},
            .reserved = {}};
}

}  // namespace image
