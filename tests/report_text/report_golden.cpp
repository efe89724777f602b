/*
 * Compares report texts with stored golden files and supplies the season data the reports are made
 * from. expectGolden either checks a text or, in update mode, stores it. A fixtureSeason copies
 * its folder to a temporary directory, opens the team and its game list there, and deletes the
 * copy at its end, so tests never touch the stored fixtures.
 */
#include "report_golden.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "data/records.h"

namespace fs = std::filesystem;

fs::path reportFixtures() {
    return fs::path(COURTBOOK_SOURCE_DIR) / "tests/fixtures/reports";
}

std::string goldenText(std::string_view name) {
    std::ifstream in(reportFixtures() / (std::string(name) + ".txt"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void expectGolden(std::string_view name, const std::string& actual) {
    const std::string file = std::string(name) + ".txt";
    // An update run stores the text and returns without comparing, so it passes whatever the text
    // is.
    if (std::getenv("COURTBOOK_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(reportFixtures() / file, std::ios::binary) << actual;
        return;
    }
    const std::string expected = goldenText(name);
    if (expected == actual) return;
    const fs::path actualPath = fs::path(COURTBOOK_BINARY_DIR) / "tests/report_text/actual" / file;
    fs::create_directories(actualPath.parent_path());
    std::ofstream(actualPath, std::ios::binary) << actual;
    ADD_FAILURE() << "report differs from golden file " << file << "; actual text in "
                  << actualPath;
}

fixtureSeason::fixtureSeason(std::string_view folder) {
    std::string pattern = (fs::temp_directory_path() / "courtbook-reports-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so it needs a writable string.
    dir = mkdtemp(pattern.data());
    fs::copy(reportFixtures() / folder, dir);
    // The team file is opened by its bare name in the current directory, which is therefore
    // switched for the call and then put back for the rest of the program.
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    team.openTeamFile("TEAM001.CBT");
    fs::current_path(previous);
    games = std::make_unique<gameFileMgr>(dir, "TEAM001.CBT");
}

fixtureSeason::~fixtureSeason() {
    // With an error code remove_all reports failure without throwing, as a destructor must not
    // throw.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

schedList fixtureSeason::allGames() {
    schedList list;
    games->getDateOpntStrings(list);
    return list;
}

std::string fixtureSeason::game(int month, int day) {
    for (const scheduleItem& item : games->getScheduleList()) {
        // The year is not compared; the first game on that month and day is taken.
        if (item.month() == month && item.day() == day) return item.getDateOpntStr();
    }
    ADD_FAILURE() << "no fixture game on " << month << "/" << day;
    return {};
}

std::unique_ptr<gameFile> fixtureSeason::openGame(int month, int day) {
    const std::string wanted = game(month, day);
    for (const gameEntry& entry : games->getDFList()) {
        // The display string links the schedule to the game files: it is looked up by date first
        // and then matched here to find the path.
        if (entry.displayString == wanted) return std::make_unique<gameFile>(entry.path);
    }
    return nullptr;
}
