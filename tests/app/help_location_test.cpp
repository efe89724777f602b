/*
 * Checks where the help file is looked for and which copy is used. helpSearchDirs turns the
 * season's start-up directory into an ordered list, and findHelpFile returns the first regular
 * HELP.HLP on it, or an empty path.
 */
#include <filesystem>
#include <fstream>

#include "app/help_location.h"
#include "state/season.h"
#include "support/app_test_support.h"

namespace {

using HelpLocationTest = AppTest;

TEST_F(HelpLocationTest, StartUpDirectoryComesFirstThenTheOthersInOrder) {
    const auto dirs = helpSearchDirs(programSeason().helpDir);
    ASSERT_EQ(dirs.size(), 3u);
    EXPECT_EQ(dirs[0], programSeason().helpDir);
    EXPECT_EQ(dirs[1], std::filesystem::path(COURTBOOK_DATADIR_FOR_TESTS));
    EXPECT_EQ(dirs[2], std::filesystem::canonical("/proc/self/exe").parent_path());
}

TEST_F(HelpLocationTest, TheFirstDirectoryWithTheFileWins) {
    for (const char* d : {"a", "b", "c"})
        std::filesystem::create_directory(dir / d);
    std::ofstream(dir / "b" / "HELP.HLP") << ".topic 1\nHelp\n";
    std::ofstream(dir / "c" / "HELP.HLP") << ".topic 1\nHelp\n";
    // A directory of the right name must be passed over, so b wins although a comes first.
    std::filesystem::create_directory(dir / "a" / "HELP.HLP");  // not a regular file
    EXPECT_EQ(findHelpFile({dir / "a", dir / "b", dir / "c"}), dir / "b" / "HELP.HLP");
    // An empty entry in the list is harmless and simply gives no match.
    EXPECT_EQ(findHelpFile({dir / "a", {}}), std::filesystem::path());
}

TEST_F(HelpLocationTest, AStartUpDirectoryOfAnyLengthWorks) {
    auto deep = dir;
    // Twelve names of 28 characters and their separators add 348 characters to the path.
    for (int i = 0; i < 12; ++i)
        deep /= "a_rather_long_directory_name";
    std::filesystem::create_directories(deep);
    std::ofstream(deep / "HELP.HLP") << ".topic 1\nHelp\n";
    programSeason().helpDir = deep;
    EXPECT_EQ(findHelpFile(helpSearchDirs(programSeason().helpDir)), deep / "HELP.HLP");
}

}  // namespace
