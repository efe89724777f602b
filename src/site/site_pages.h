// The pages of the web site: the season's index, a page per game and per player, the one
// stylesheet and the optional sorting script.
#pragma once

#include <string>
#include <string_view>

#include "site/html_text.h"
#include "site/site_season.h"

std::string indexPage(const siteSeason& season);
// `totals`: the game's figures (gameTotals).
std::string gamePage(const siteSeason& season, const siteGame& game, const tspReportData& totals);
// `index`: the player's place in season.players.
std::string playerPage(const siteSeason& season, std::size_t index);

inline constexpr std::string_view styleSheetName = "site.css";
inline constexpr std::string_view sortScriptName = "sort.js";
std::string_view styleSheet();
std::string_view sortScript();
