// The personality: the whole operating data of one control unit and its radio.
//
// A personality file is this record written whole, with no header and no checksum. A value of 0
// means "none" in every frequency, tonegate, tone, identity and channel number. Reserved bytes keep
// whatever the file held.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/bands.h"
#include "model/bits.h"
#include "model/keypad.h"
#include "model/tonegate.h"
#include "text/fixed_text.h"

namespace model {

static_assert(std::endian::native == std::endian::little, "the files are little-endian");

constexpr std::size_t PERSONALITY_FILE_SIZE = 20032;
constexpr std::size_t MAX_MODES = 96;
constexpr std::size_t MAX_CHANNELS = 512;
constexpr std::size_t MAX_CHANNELS_PER_MODE = 32;
constexpr std::size_t MAX_TONEGATES = 14;
constexpr std::size_t SIREN_LIGHTS_ROWS = 10;
constexpr std::size_t LIGHT_OUTPUTS = 9;
constexpr std::size_t CUSTOM_OPTIONS = 16;
constexpr std::size_t RADIO_TEXT_LINES = 8;
constexpr std::size_t RADIO_TEXT_LINE_SIZE = 38;
constexpr std::size_t RADIO_TEXT_CHARS = 35;
constexpr std::size_t MODE_RECORD_SIZE = 32;
constexpr std::size_t POOL_CHANNEL_SIZE = 30;
constexpr std::size_t TONEGATE_ENTRY_SIZE = 12;
constexpr std::size_t SIREN_LIGHTS_ROW_SIZE = 4;

using Name = text::FixedText<10, 8>;

template <std::size_t Size>
using Reserved = std::array<std::uint8_t, Size>;

// ---- Modes ----

enum class SignallingType : std::uint8_t { disabled, z40z49, korvex };
enum class InitiationType : std::uint8_t { hookswitch, ptt, by_switch };
enum class PriorityProgramming : std::uint8_t { fixed, user, selected_channel };

enum ModeFlag { with_tonegate, emergency_enabled, ptt_all };

// From bit 0 up, as every little-endian ABI lays bit-fields out.
struct ModeSelectors {
    SignallingType signalling : 2;
    InitiationType initiation : 2;
    PriorityProgramming p1_programming : 2;
    PriorityProgramming p2_programming : 2;
};

struct ModeRecord {
    Name mode_name;
    std::uint16_t first_channel;  // in the pool, counted from 1
    std::uint8_t channel_count;
    text::FixedText<9> set_name;  // a mode is in use when it has one
    Flags<ModeFlag> mode_flags;
    ModeSelectors mode_selectors;
    std::uint8_t p1_channel;  // these three within the mode, counted from 1
    std::uint8_t p2_channel;
    std::uint8_t home_channel;
    Reserved<1> pad;
    std::uint16_t korvex_id;
    Reserved<2> reserved;

    // The mode's run in the pool, counted from 0. A mode without channels has none, wherever its
    // first_channel points.
    std::size_t run_begin() const { return channel_count == 0 ? 0 : first_channel - 1U; }
    std::size_t run_end() const { return run_begin() + channel_count; }
};
static_assert(sizeof(ModeRecord) == MODE_RECORD_SIZE);

// ---- Channels and tonegates ----

enum ChannelFlag {
    tonegate_override,
    scan_member,
    cct_enabled,
    ste_enabled,
    rx_tonegate_digital,
    tx_tonegate_digital,
    korvex_enabled = 7,
};

struct PoolChannel {
    Name channel_name;
    FrequencyCode tx_code;
    FrequencyCode rx_code;
    std::uint16_t tx_tonegate;
    std::uint16_t rx_tonegate;
    std::uint16_t tone1_hz;
    std::uint16_t tone2_hz;
    Flags<ChannelFlag> channel_flags;
    Reserved<7> reserved;

    Tonegate tx() const { return {tx_tonegate, channel_flags[tx_tonegate_digital]}; }
    Tonegate rx() const { return {rx_tonegate, channel_flags[rx_tonegate_digital]}; }
    void set_tx(Tonegate tonegate) {
        tonegate.put(tx_tonegate, channel_flags[tx_tonegate_digital]);
    }
    void set_rx(Tonegate tonegate) {
        tonegate.put(rx_tonegate, channel_flags[rx_tonegate_digital]);
    }
};
static_assert(sizeof(PoolChannel) == POOL_CHANNEL_SIZE);

enum TonegateFlag { tonegate_ste, tonegate_rx_digital, tonegate_tx_digital };

struct TonegateEntry {
    text::FixedText<4> tonegate_id;
    std::uint16_t tonegate_tx;
    std::uint16_t tonegate_rx;
    Flags<TonegateFlag> tonegate_flags;
    Reserved<3> reserved;

    Tonegate tx() const { return {tonegate_tx, tonegate_flags[tonegate_tx_digital]}; }
    Tonegate rx() const { return {tonegate_rx, tonegate_flags[tonegate_rx_digital]}; }
    void set_tx(Tonegate tonegate) {
        tonegate.put(tonegate_tx, tonegate_flags[tonegate_tx_digital]);
    }
    void set_rx(Tonegate tonegate) {
        tonegate.put(tonegate_rx, tonegate_flags[tonegate_rx_digital]);
    }
    bool sends_ste() const {
        return radio_ste(entry_reads_ste_flag(rx()), tonegate_flags[tonegate_ste]);
    }
    // What the table and the report show: what the radio gets, but for an unused entry, whose
    // STE means nothing and keeps the flag that clearing it left.
    bool shows_ste() const {
        const bool is_unused = tonegate_tx == 0 && tonegate_rx == 0;
        return is_unused ? tonegate_flags[tonegate_ste] : sends_ste();
    }
};
static_assert(sizeof(TonegateEntry) == TONEGATE_ENTRY_SIZE);

// ---- Siren and lights ----

enum class SirenFunction : std::uint8_t { lights_only, wail, yelp, manual, hi_lo, air_horn };

enum SirenFlag : std::uint8_t { siren_momentary, siren_cancel };

struct SirenLightsRow {
    SirenFunction siren_function;
    Flags<SirenFlag> outputs_4_9;  // bits 7 to 2 are outputs 4 to 9
    Flags<SirenFlag> outputs_1_3;  // bits 2 to 0 are outputs 1 to 3
    Reserved<1> reserved;

    Bit output(std::size_t number) { return output_of(*this, number); }
    bool output(std::size_t number) const { return output_of(*this, number); }

private:
    template <class Row>
    static auto output_of(Row& row, std::size_t number) -> decltype(row.outputs_1_3[{}]) {
        if (number <= 3) return row.outputs_1_3[static_cast<SirenFlag>(3 - number)];
        return row.outputs_4_9[static_cast<SirenFlag>(11 - number)];
    }
};
static_assert(sizeof(SirenLightsRow) == SIREN_LIGHTS_ROW_SIZE);

constexpr std::array<const char*, SIREN_LIGHTS_ROWS> SIREN_LIGHTS_ROW_NAMES{
    "Wail", "Yelp", "S/L 1", "S/L 2", "S/L 3", "S/L 4", "S/L 5", "S/L 6", "S/L 7", "S/L 8"};

// ---- Options ----

enum class AlertTone : std::uint8_t { none, ramp, all };
enum class FncFunction : std::uint8_t { disabled, siren, dtmf, status };
enum class SendOn : std::uint8_t { key, unkey, both };

enum OptionFlag1 {
    revert_to_home = 1,
    radio_download,
    dual_control,
    minimum_volume,
    large_mode_present,
    backlight_save,
    backlight_disable,
};

enum OptionFlag2 {
    keypad_select,
    unit_type_system,
    wrap_ramps,
    delete_key_temp,
    scan_hang_time,
    off_hook_scan,
    radio_held_bit,  // comes from the radio and goes back to it; never shown
    display_test_mode,
};

enum OptionFlag3 {
    vrs_forced_scan,
    size_exceeded = 2,
    ignition_required,
    horn_ring_positive,
    lengths_in_ms,  // clear in an old file, whose emergency lengths are the legacy bytes
    squelch_fixed,
    speaker_remember,
};

enum SirenVolumeFlag { auto_volume_enabled };

// The one custom option that the radio knows: receive tones travel in a table of their own.
constexpr std::size_t CUSTOM_OPTION_1 = 0;

// ---- The whole ----

struct Personality {
    BandCode band_code;  // gives every frequency code of the pool its meaning
    Reserved<1> pad1;
    std::array<ModeRecord, MAX_MODES> modes;
    std::array<PoolChannel, MAX_CHANNELS> channel_pool;
    std::uint8_t mode_count;
    Reserved<1> pad2;
    std::uint16_t pool_channel_count;
    std::uint8_t tonegate_count;
    AlertTone alert_tone;
    FncFunction fnc_primary;
    FncFunction fnc_secondary;
    FncFunction fnc_tertiary;
    Flags<OptionFlag1> option_flags1;
    Flags<OptionFlag2> option_flags2;
    Flags<OptionFlag3> option_flags3;
    std::uint8_t cct_minutes;
    std::uint8_t display_timeout;  // seconds
    std::array<TonegateEntry, MAX_TONEGATES> tonegate_table;
    std::array<SirenLightsRow, SIREN_LIGHTS_ROWS> siren_lights;
    std::uint16_t emergency_tone1_hz;
    std::uint8_t legacy_tone1_length;  // the legacy bytes count 20 ms
    Reserved<1> pad3;
    std::uint16_t emergency_tone2_hz;
    std::uint8_t legacy_tone2_length;
    std::uint8_t legacy_tone_delay;
    std::uint8_t korvex_repeat_count;
    std::uint8_t korvex_delay_time;    // seconds
    std::uint8_t korvex_attack_delay;  // counts 100 ms; 0 stands for 50 ms
    std::uint8_t vrs_beep_interval;    // seconds
    SystemKeypad system_keypad;
    ScanKeypad scan_keypad;
    std::array<text::FixedText<RADIO_TEXT_LINE_SIZE, RADIO_TEXT_CHARS>, RADIO_TEXT_LINES>
        radio_text;
    std::uint8_t software_version;
    text::FixedText<9> last_programmed;  // MM/DD/YY
    BandSplitText band_split_text;
    Bitmap<CUSTOM_OPTIONS / 8> custom_options;  // option n is bit n - 1
    Reserved<1> pad4;
    std::uint16_t dtmf_attack_delay;  // the DTMF words count 20 ms
    std::uint16_t dtmf_star_hash_length;
    std::uint16_t dtmf_digit_length;
    std::uint8_t mic_ptt_deviation;
    std::uint8_t vrs_ptt_deviation;
    SendOn korvex_send_on;
    Reserved<1> pad5;
    std::uint16_t emergency_tone1_ms;
    std::uint16_t emergency_tone2_ms;
    std::uint16_t emergency_tone_delay_ms;
    std::uint8_t squelch_level;
    Flags<SirenVolumeFlag> siren_auto_volume;
    Reserved<978> reserved_tail;
};
static_assert(sizeof(Personality) == PERSONALITY_FILE_SIZE);
static_assert(offsetof(Personality, channel_pool) == 0x0C02);
static_assert(offsetof(Personality, mode_count) == 0x4802);
static_assert(offsetof(Personality, tonegate_table) == 0x4810);
static_assert(offsetof(Personality, system_keypad) == 0x48EC);
static_assert(offsetof(Personality, software_version) == 0x4A40);
static_assert(offsetof(Personality, reserved_tail) == 0x4A6E);

// The parts in use, of a personality or of a const one.

auto modes_of(auto& personality) {
    return std::span{personality.modes}.first(personality.mode_count);
}

auto pool_of(auto& personality) {
    return std::span{personality.channel_pool}.first(personality.pool_channel_count);
}

auto channels_of(auto& personality, const ModeRecord& mode) {
    return std::span{personality.channel_pool}.subspan(mode.run_begin(), mode.channel_count);
}

auto tonegates_of(auto& personality) {
    return std::span{personality.tonegate_table}.first(personality.tonegate_count);
}

// The keypad that the unit type uses.
auto keypad_of(auto& personality) {
    return personality.option_flags2[unit_type_system]
               ? std::span{personality.system_keypad}.first(SYSTEM_KEYPAD_KEYS)
               : std::span{personality.scan_keypad}.first(SCAN_KEYPAD_KEYS);
}

}  // namespace model
