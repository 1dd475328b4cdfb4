/*
 * Fills sandbox directories and checks which names a page of the listing holds, where the first
 * place is 1 and the maximum limits the length of the page.
 */
#include "services/directory_listing.h"

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace services {
namespace {

using namespace support;
using Names = std::vector<std::string>;

TEST(DirectoryListing, GivesAPageOfTheNamesWithTheExtension) {
    const Sandbox sandbox;
    // c.740 has to come back as C, B.LST has another extension, and TOOLONGNAME has eleven
    // characters where a DOS name has at most eight.
    for (const char* name : {"c.740", "A.740", "B.740", "B.LST", "TOOLONGNAME.740"}) {
        put_file(sandbox.start / name, "");
    }
    // A first place of 0 gives the same start as 1, and a place past the last name gives an empty
    // page.
    const std::tuple<int, std::size_t, Names> cases[] = {
        {1, 70, {"A", "B", "C"}}, {0, 2, {"A", "B"}}, {3, 70, {"C"}}, {4, 70, {}}};
    for (const auto& [first, maximum, names] : cases) {
        EXPECT_EQ(list_directory_page({"C:\\", "740"}, first, maximum), names) << first;
    }
    EXPECT_EQ(list_directory_page({"C:\\MISSING", "740"}, 1, 70), Names{});
}

TEST(DirectoryListing, CountsButNeverListsTheDotEntriesAndListsSubdirectoriesOnlyBelowTheRoot) {
    const Sandbox sandbox;
    put_file(sandbox.start / "SUB/A", "");
    put_file(sandbox.start / "SUB/DEEPER/B", "");
    EXPECT_EQ(list_directory_page({"C:\\SUB", ""}, 1, 70), (Names{"A", "DEEPER"}));
    // The dot entries take places 1 and 2 and A takes 3, so a page from 4 starts at DEEPER.
    EXPECT_EQ(list_directory_page({"C:\\SUB", ""}, 4, 70), Names{"DEEPER"});
    EXPECT_EQ(list_directory_page({"C:\\", ""}, 1, 70), Names{});
}

TEST(DirectoryListing, ListsTheDriveNamedAlsoAfterE) {
    Sandbox sandbox;
    put_file(sandbox.start / "HERE.740", "");
    put_file(sandbox.root / "far/THERE.740", "");
    sandbox.configure("G:", sandbox.root / "far");
    EXPECT_EQ(list_directory_page({"G:\\", "740"}, 1, 70), Names{"THERE"});
}

}  // namespace
}  // namespace services
