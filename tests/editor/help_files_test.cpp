#include <gtest/gtest.h>

#include <set>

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

TEST(HelpFiles, AreExactlyThoseThatTheFormsName) {
    const auto files = names_in(fs::path{SUITE_FOLDER} / "HELP");
    EXPECT_EQ(std::set(files.begin(), files.end()), names_in_the_forms());
    EXPECT_EQ(files.size(), 141U);
}

}  // namespace
