// Shared support of the report tests: golden files and the fixture season.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/game_file.h"
#include "data/team_file.h"
#include "support/text.h"

// The folder of the report fixtures and golden files.
std::filesystem::path reportFixtures();

// The golden file's bytes; empty when it does not exist.
std::string goldenText(std::string_view name);

// Compares `actual` with the golden file `name`.txt byte for byte. With COURTBOOK_UPDATE_GOLDEN
// set, the golden file is written instead (to be checked by hand before it is committed).
// On a mismatch the actual text is left beside the build for diffing.
void expectGolden(std::string_view name, const std::string& actual);

// A fixture season read from a private copy of its folder in a temporary directory: "season"
// is "Eagles", six players and five games (one without data entered); "millennium" is "Owls of
// Y2K", a season across December 1999 and January 2000 whose players' names hold a comma and
// begin with a blank.
struct fixtureSeason {
    explicit fixtureSeason(std::string_view folder = "season");
    ~fixtureSeason();
    fixtureSeason(const fixtureSeason&) = delete;
    fixtureSeason& operator=(const fixtureSeason&) = delete;

    // The display strings of all games, in date order.
    schedList allGames();
    // The display string of the game on `month`/`day`.
    std::string game(int month, int day);
    std::unique_ptr<gameFile> openGame(int month, int day);

    std::filesystem::path dir;
    teamFile team;
    std::unique_ptr<gameFileMgr> games;
};
