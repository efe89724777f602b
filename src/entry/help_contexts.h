// The program's help contexts, each the number of a topic in HELP.HLP.
#pragma once

#include <cstdint>

// The help window's own topic, and the Help menu's items.
inline constexpr uint16_t hcHelpOnHelp = 1;
// The index of all topics (Help > Index).
inline constexpr uint16_t hcHelpIndex = 57;

// The menu items, in menu order.
inline constexpr uint16_t hcMenuSelectTeam = 11;
inline constexpr uint16_t hcMenuEditTeamName = 13;
inline constexpr uint16_t hcMenuAddTeam = 15;
inline constexpr uint16_t hcMenuRemoveTeam = 17;
inline constexpr uint16_t hcMenuChangeDir = 19;
inline constexpr uint16_t hcMenuExit = 21;
inline constexpr uint16_t hcMenuSelectGame = 22;
inline constexpr uint16_t hcMenuEditGame = 24;
inline constexpr uint16_t hcMenuAddGame = 26;
inline constexpr uint16_t hcMenuRemoveGame = 28;
inline constexpr uint16_t hcMenuAddPlayer = 30;
inline constexpr uint16_t hcMenuRemovePlayer = 32;
inline constexpr uint16_t hcMenuEditPlayerName = 34;
inline constexpr uint16_t hcMenuGameScore = 36;
inline constexpr uint16_t hcMenuOpntStats = 38;
inline constexpr uint16_t hcMenuPlayerStats = 40;
inline constexpr uint16_t hcMenuTeamStats = 42;
inline constexpr uint16_t hcMenuTeamGameReport = 44;
inline constexpr uint16_t hcMenuTeamSeasonGames = 46;
inline constexpr uint16_t hcMenuTeamSeasonPlayers = 48;
inline constexpr uint16_t hcMenuPlayerSeason = 50;
inline constexpr uint16_t hcMenuCloseReport = 52;
// Report > Web Site... and its folder dialog.
inline constexpr uint16_t hcWebSite = 58;

// The dialogs.
inline constexpr uint16_t hcSelectTeam = 12;
inline constexpr uint16_t hcEditTeamName = 14;
inline constexpr uint16_t hcAddTeam = 16;
inline constexpr uint16_t hcRemoveTeam = 18;
inline constexpr uint16_t hcChangeDir = 20;
inline constexpr uint16_t hcSelectGame = 23;
inline constexpr uint16_t hcEditGame = 25;
// Add Game and Edit Game share one dialog builder, so this number and hcEditGame are what give
// each its own topic.
inline constexpr uint16_t hcAddGame = 27;
inline constexpr uint16_t hcRemoveGame = 29;
inline constexpr uint16_t hcAddPlayer = 31;
inline constexpr uint16_t hcRemovePlayer = 33;
inline constexpr uint16_t hcEditPlayerName = 35;
inline constexpr uint16_t hcEnterGameScore = 37;
inline constexpr uint16_t hcEnterOpntStats = 39;
inline constexpr uint16_t hcEnterPlayerStats = 41;
inline constexpr uint16_t hcEnterTeamStats = 43;
inline constexpr uint16_t hcGameReportOptions = 45;
inline constexpr uint16_t hcTeamSeasonGamesOptions = 47;
inline constexpr uint16_t hcTeamSeasonPlayersOptions = 49;
inline constexpr uint16_t hcPlayerSeasonReport = 51;
inline constexpr uint16_t hcReportFileName = 53;
inline constexpr uint16_t hcEnterRating = 54;
// One letter away from hcSelectGame (23), and the compiler accepts either: this one is for marking
// several games for a report, the other for choosing a single current game.
inline constexpr uint16_t hcSelectGames = 55;
inline constexpr uint16_t hcSelectPlayers = 56;

// Live entry: the menu items, the live view (its commands), Player > Numbers, Play by Play.
inline constexpr uint16_t hcMenuLiveGame = 60;
inline constexpr uint16_t hcLiveGame = 61;
inline constexpr uint16_t hcMenuNumbers = 62;
inline constexpr uint16_t hcNumbers = 63;
inline constexpr uint16_t hcMenuPlayByPlay = 64;
inline constexpr uint16_t hcPlayByPlayOptions = 65;
