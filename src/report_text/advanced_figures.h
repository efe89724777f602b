// Advanced figures (eFG%, TS%, AST/TO, Game Score, the four factors), exact from the counts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/records.h"

// An exact quotient of two integers; one with a zero denominator has no value.
struct exactRatio {
    std::int64_t numerator = 0;
    std::int64_t denominator = 0;
    bool operator==(const exactRatio&) const = default;
};

// `ratio` times 10^decimals, rounded once to the nearest integer with halves away from zero;
// none for a zero denominator.
std::optional<std::int64_t> roundedScaled(exactRatio ratio, int decimals);

// `ratio` with exactly `decimals` decimals ("48.3", "-0.4", never "-0.0"), or `missing` when
// its denominator is zero.
std::string figureText(exactRatio ratio, int decimals, std::string_view missing);

// The figures in the order of their columns.
enum class advancedFigure : std::uint8_t {
    effectiveFg,     // eFG%
    trueShooting,    // TS%
    assistTurnover,  // AST/TO
    gameScore,       // GmSc, the mean per game
    turnoverPct,     // TOV%
    offReboundPct,   // ORB%
    freeThrowRate,   // FT/FGA
};
inline constexpr std::size_t advancedFigureCount = 7;

// The column names and decimals of the figures, in their order.
inline constexpr std::array<std::string_view, advancedFigureCount> advancedFigureNames = {
    "eFG%", "TS%", "AST/TO", "GmSc", "TOV%", "ORB%", "FT/FGA"};
inline constexpr std::array<int, advancedFigureCount> advancedFigureDecimals = {1, 1, 2, 1,
                                                                                1, 1, 3};

// The figures of one line; a figure the line does not have (a team has no Game Score) is none.
using advancedFigures = std::array<std::optional<exactRatio>, advancedFigureCount>;

// 100 (FGM + 0.5 3PM) / FGA.
exactRatio effectiveFgPct(const playerStats& counts);
// 100 PTS / (2 (FGA + 0.44 FTA)).
exactRatio trueShootingPct(const playerStats& counts);
// AST / TOV.
exactRatio assistsPerTurnover(const playerStats& counts);
// The mean over `games` games of PTS + 0.4 FGM - 0.7 FGA - 0.4 (FTA - FTM) + 0.7 ORB
// + 0.3 DRB + STL + 0.7 AST + 0.7 BLK - 0.4 PF - TOV, from the counts summed over them (the
// score is linear, so the mean of the games' scores is the score of the sums over the games).
exactRatio gameScorePerGame(const playerStats& counts, std::uint32_t games);
// 100 TOV / (FGA + 0.44 FTA + TOV).
exactRatio turnoverPct(const playerStats& counts);
// 100 ORB / (ORB + the other side's DRB).
exactRatio offReboundPct(const playerStats& side, const playerStats& other);
// FTM / FGA.
exactRatio freeThrowRate(const playerStats& counts);

// A player's figures over his `games` games played: eFG%, TS%, AST/TO and GmSc.
advancedFigures playerFigures(const playerStats& counts, std::uint32_t games);
// A team's or an opponent's figures (the four factors with TS%), `other` being the other side's
// counts: eFG%, TS%, TOV%, ORB% and FT/FGA.
advancedFigures sideFigures(const playerStats& side, const playerStats& other);
