// What the editor holds for its whole run. Every screen is handed this, or the part that it edits.
#pragma once

#include <string>

#include "editor/title_bar.h"
#include "model/frequency_set.h"
#include "model/personality.h"
#include "model/settings.h"
#include "services/companions.h"
#include "services/file_place.h"

namespace editor {

struct Editor {
    explicit Editor(const std::string& program_path);

    // Silent also when it fails.
    void save_settings() const;

    services::FilePlace personalities() const;
    services::FilePlace frequency_sets() const;
    services::RadioAccess radio() const;

    std::string program_directory;
    std::string data_directory;
    std::string settings_path;
    model::SettingsRecord settings;
    model::Personality personality{};
    model::FrequencySetFile working_set{};
    TitleBar title_bar;
};

}  // namespace editor
