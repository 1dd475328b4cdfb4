// The settings that the editor keeps between runs. The settings file is this record written whole.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/bands.h"
#include "model/keypad.h"
#include "platform/files.h"
#include "text/fixed_text.h"

namespace model {

constexpr std::size_t SETTINGS_FILE_SIZE = 50;
constexpr std::string_view SETTINGS_FILE_NAME = "Q740.OVR";

enum class RadioType : std::uint8_t { vortn, miral_s, miral_vk };

constexpr std::array RADIO_TYPES{RadioType::vortn, RadioType::miral_s, RadioType::miral_vk};

struct SetupFlags {
    bool default_unit_system : 1;
    RadioType radio_type : 2;
    std::uint8_t reserved : 5;
};

struct RadioTypeBand {
    BandCode band_code;
    std::uint8_t band_choice;
};

struct SettingsRecord {
    text::FixedText<4> file_extension;
    char com_port;  // '1' or '2'
    std::uint8_t reserved;
    char pool_drive;
    SetupFlags setup_flags;
    SystemKeypad default_system_keypad;
    ScanKeypad default_scan_keypad;
    std::array<RadioTypeBand, RADIO_TYPES.size()> radio_type_bands;
};
static_assert(sizeof(SettingsRecord) == SETTINGS_FILE_SIZE);

// One item of a radio type's list of band splits.
struct BandSplit {
    std::uint8_t band_choice;  // what the settings know the item by
    BandCode band_code;
    std::string_view text;
};

std::span<const BandSplit> band_splits(RadioType type);

// Null when the type's list has no such item.
const BandSplit* find_band_split(RadioType type, std::uint8_t band_choice);

// The band, and its text, of the radio type last chosen.
const RadioTypeBand& current_band(const SettingsRecord& settings);
std::string_view select_band_split_text(const SettingsRecord& settings);

SettingsRecord default_settings(char pool_drive);

// The defaults, when the file is missing or of another length.
SettingsRecord read_settings(const std::string& path, char default_pool_drive);

// As read_settings, and creates the pool directory when it is missing.
SettingsRecord load_settings(const std::string& path, char default_pool_drive);

// After a failure the file is as it was.
platform::WriteStatus save_settings(const std::string& path, const SettingsRecord& settings);

// The port on which the writer and the reader will look for the radio.
char read_com_port(const std::string& path);

// Saves the settings unless the file gives their port already.
[[nodiscard]] platform::WriteStatus ensure_com_port_is_saved(const std::string& path,
                                                             const SettingsRecord& settings);

// Where the frequency sets live.
std::string pool_directory(const SettingsRecord& settings);

}  // namespace model
