// The editor does not talk to the radio itself: after a confirmation it starts the writer or the
// reader and waits. They find the port in the settings file, and report on their own screens.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/programs.h"
#include "services/file_place.h"

namespace services {

// The program has the terminal while it runs.
platform::ProgramResult run_companion(const std::string& program_path,
                                      std::vector<std::string> arguments);

// What it takes to reach the radio.
struct RadioAccess {
    std::string program_directory;
    char com_port;  // as the confirmation names it

    // Sees to it that the settings file names the same. If it cannot, nothing is started.
    std::function<platform::WriteStatus()> save_com_port;
};

void program_radio_from_memory(std::string_view record, const RadioAccess& radio);
void program_radio_from_file(const std::string& name, const FilePlace& place,
                             const RadioAccess& radio);
void run_read_radio_dialog(const FilePlace& place, const RadioAccess& radio);

}  // namespace services
