// The program's command codes, one per menu item (209 is not used).
#pragma once

#include <cstdint>

constexpr uint16_t cmSelectTeam = 200;
constexpr uint16_t cmEditTeamName = 201;
constexpr uint16_t cmAddTeam = 202;
constexpr uint16_t cmRemoveTeam = 203;
constexpr uint16_t cmChangeDir = 204;
constexpr uint16_t cmSelectGame = 205;
constexpr uint16_t cmEditGame = 206;
constexpr uint16_t cmAddGame = 207;
constexpr uint16_t cmRemoveGame = 208;
constexpr uint16_t cmAddPlayer = 210;
constexpr uint16_t cmRemovePlayer = 211;
constexpr uint16_t cmEditPlayerName = 212;
constexpr uint16_t cmEnterGameScore = 213;
constexpr uint16_t cmEnterOpntStats = 214;
constexpr uint16_t cmEnterPlayerStats = 215;
constexpr uint16_t cmEnterTeamStats = 216;
constexpr uint16_t cmTeamGameReport = 217;
constexpr uint16_t cmTeamSeasonGmRpt = 218;
constexpr uint16_t cmTeamSeasonReport = 219;
constexpr uint16_t cmPlayerSeasonReport = 220;
constexpr uint16_t cmCloseReport = 221;
constexpr uint16_t cmHelpIndex = 222;
constexpr uint16_t cmHelpOnHelp = 223;
// Report > Web Site...
constexpr uint16_t cmWebSite = 224;
// Live entry: Enter > Live Game, Player > Numbers, Report > Play by Play.
constexpr uint16_t cmEnterLiveGame = 240;
constexpr uint16_t cmPlayerNumbers = 241;
constexpr uint16_t cmPlayByPlayReport = 242;
