// Shared support of the report tests: golden files and the fixture season.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/game_file.h"
#include "data/team_file.h"

// The folder of the report fixtures and golden files.
std::filesystem::path reportFixtures();

// The golden file's bytes; empty when it does not exist.
std::string goldenText(std::string_view name);

// Compares `actual` with the golden file `name`.txt byte for byte. With COURTBOOK_UPDATE_GOLDEN
// set, the golden file is written instead (to be checked by hand before it is committed).
// On a mismatch the actual text is left beside the build for diffing.
void expectGolden(std::string_view name, const std::string& actual);

// The fixture season "Eagles": six players, five games (one without data entered), read from
// a private copy in a temporary directory.
struct fixtureSeason {
    fixtureSeason();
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

// Joins the lines, each ended by CR LF.
std::string joinCrlf(std::initializer_list<std::string_view> lines);
