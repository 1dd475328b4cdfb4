#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "support/sandbox.h"

namespace {

using namespace support;

// Every form names its help files as literals.
std::set<std::string> names_in_the_forms() {
    constexpr std::string_view ENDING = ".hlp\"";
    std::set<std::string> names;
    for (const char* folder : {"src/editor", "src/services"}) {
        for (const auto& file : fs::directory_iterator{fs::path{PROJECT_FOLDER} / folder}) {
            const auto source = contents_of(file);
            for (auto at = source.find(ENDING); at != std::string::npos;
                 at = source.find(ENDING, at + 1)) {
                const auto begin = source.rfind('"', at) + 1;
                names.insert(source.substr(begin, at - begin) + ".hlp");
            }
        }
    }
    return names;
}

// Shift-F9 shows a screen's or a dialog's help in the wide window; F9 shows a field's in the narrow
// one. Some of these names reach their forms through a builder, so they are listed here.
const std::set<std::string> WINDOW_HELP_FILES = {
    "curfrqm.hlp",  "curperm.hlp",  "del_wind.hlp", "devwin.hlp",   "dirwnd.hlp",   "editfile.hlp",
    "extwind.hlp",  "fncm.hlp",     "freqsetm.hlp", "optionm.hlp",  "portwind.hlp", "printwn.hlp",
    "progper.hlp",  "q7dtmf.hlp",   "radoptm.hlp",  "radpersm.hlp", "rangem.hlp",   "readwind.hlp",
    "savewind.hlp", "savewnd2.hlp", "setup1m.hlp",  "setup1m2.hlp", "setup2.hlp",   "setup2m2.hlp",
    "signalm.hlp",  "sirenm.hlp",   "text.hlp",     "tonegatm.hlp", "utility.hlp",  "writewin.hlp"};

// The viewer's line holds 76 characters in the wide window and 37 in the narrow one. A longer line
// goes on in the next one, and a line that fills it exactly is followed by an empty one.
constexpr std::size_t WIDE_LINE = 76;
constexpr std::size_t NARROW_LINE = 37;

TEST(HelpFiles, HaveNoLineThatTheViewerBreaks) {
    const auto folder = fs::path{SUITE_FOLDER} / "HELP";
    for (const auto& name : names_in(folder)) {
        const auto width = WINDOW_HELP_FILES.contains(name) ? WIDE_LINE : NARROW_LINE;
        std::istringstream lines{contents_of(folder / name)};
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            EXPECT_LT(line.size(), width) << name << ", line " << number << ": " << line;
        }
    }
}

TEST(HelpFiles, AreExactlyThoseThatTheFormsName) {
    const auto files = names_in(fs::path{SUITE_FOLDER} / "HELP");
    EXPECT_EQ(std::set(files.begin(), files.end()), names_in_the_forms());
    EXPECT_EQ(files.size(), 141U);
}

}  // namespace
