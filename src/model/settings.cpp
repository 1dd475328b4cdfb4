#include "model/settings.h"

#include "text/strings.h"

namespace model {

using platform::WriteStatus;

namespace {

constexpr BandSplit VORTN_SPLITS[] = {
    {3, 2, " 29 -  42"},   {4, 3, " 35 -  50"},   {6, 6, "136 - 153"},   {7, 7, "150 - 174"},
    {9, 9, "403 - 423"},   {10, 11, "410 - 430"}, {11, 12, "420 - 440"}, {12, 13, "440 - 460"},
    {13, 14, "450 - 470"}, {14, 15, "470 - 488"}, {15, 18, "482 - 500"}, {16, 19, "494 - 512"},
    {18, 20, "806 - 870"}, {19, 20, " "},
};

constexpr BandSplit MIRAL_S_SPLITS[] = {
    {3, 1, "29.7  -  36"},   {4, 4, "  36  -  42"},   {5, 5, "  42  -  50"},
    {7, 6, "136   - 153"},   {8, 8, "150.8 - 174"},   {10, 9, "403   - 423"},
    {11, 14, "450   - 470"}, {12, 16, "470   - 494"}, {13, 19, "494   - 512"},
};

constexpr BandSplit MIRAL_VK_SPLITS[] = {
    {3, 6, "136   - 153"},  {4, 7, "150   - 174"},  {6, 9, "403   - 423"},   {7, 11, "410   - 430"},
    {8, 12, "420   - 440"}, {9, 13, "440   - 460"}, {10, 14, "450   - 470"},
};

void repair(SettingsRecord& settings, char default_pool_drive) {
    if (!settings.file_extension.is_terminated()) {
        settings.file_extension = settings.file_extension.str();
    }
    if (settings.com_port != '2') settings.com_port = '1';
    if (!text::is_letter(settings.pool_drive)) settings.pool_drive = default_pool_drive;
    if (!has_only_known_functions(settings.default_system_keypad)) {
        settings.default_system_keypad = DEFAULT_SYSTEM_KEYPAD;
    }
    if (!has_only_known_functions(settings.default_scan_keypad)) {
        settings.default_scan_keypad = DEFAULT_SCAN_KEYPAD;
    }
}

}  // namespace

std::span<const BandSplit> band_splits(RadioType type) {
    switch (type) {
        case RadioType::vortn: return VORTN_SPLITS;
        case RadioType::miral_s: return MIRAL_S_SPLITS;
        case RadioType::miral_vk: return MIRAL_VK_SPLITS;
    }
    return {};
}

const BandSplit* find_band_split(RadioType type, std::uint8_t band_choice) {
    for (const auto& split : band_splits(type)) {
        if (split.band_choice == band_choice) return &split;
    }
    return nullptr;
}

const RadioTypeBand& current_band(const SettingsRecord& settings) {
    const auto type = static_cast<std::size_t>(settings.setup_flags.radio_type);
    return settings.radio_type_bands[type < RADIO_TYPES.size() ? type : 0];
}

std::string_view select_band_split_text(const SettingsRecord& settings) {
    const auto* split =
        find_band_split(settings.setup_flags.radio_type, current_band(settings).band_choice);
    return split != nullptr ? split->text : VORTN_SPLITS[0].text;
}

SettingsRecord default_settings(char pool_drive) {
    SettingsRecord settings{};
    settings.file_extension = "740";
    settings.com_port = '1';
    settings.pool_drive = pool_drive;
    settings.default_system_keypad = DEFAULT_SYSTEM_KEYPAD;
    settings.default_scan_keypad = DEFAULT_SCAN_KEYPAD;
    for (const RadioType type : RADIO_TYPES) {
        const BandSplit& first = band_splits(type).front();
        settings.radio_type_bands[static_cast<std::size_t>(type)] = {first.band_code,
                                                                     first.band_choice};
    }
    return settings;
}

SettingsRecord read_settings(const std::string& path, char default_pool_drive) {
    auto settings = default_settings(default_pool_drive);
    if (platform::read_record(path, settings) == platform::ReadStatus::done) {
        repair(settings, default_pool_drive);
    }
    return settings;
}

SettingsRecord load_settings(const std::string& path, char default_pool_drive) {
    const auto settings = read_settings(path, default_pool_drive);
    const auto pool = pool_directory(settings);
    if (!platform::file_exists(pool)) {
        platform::make_directory(pool + "\\..");
        platform::make_directory(pool);
    }
    return settings;
}

WriteStatus save_settings(const std::string& path, const SettingsRecord& settings) {
    return platform::replace_file(path, platform::bytes_of(settings));
}

char read_com_port(const std::string& path) {
    return read_settings(path, platform::CURRENT_DRIVE).com_port;
}

WriteStatus ensure_com_port_is_saved(const std::string& path, const SettingsRecord& settings) {
    const auto is_saved = [&] { return read_com_port(path) == settings.com_port; };
    if (is_saved()) return WriteStatus::done;
    if (const auto status = save_settings(path, settings); status != WriteStatus::done)
        return status;
    return is_saved() ? WriteStatus::done : WriteStatus::cannot_open;  // it may be unreadable
}

std::string pool_directory(const SettingsRecord& settings) {
    return settings.pool_drive + std::string{":\\QV\\POOL"};
}

}  // namespace model
