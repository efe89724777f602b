// The advanced figures against hand-computed cases; the report's golden files are made by
// report_writers_test.
#include "report_text/advanced_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_golden.h"
#include "report_text/advanced_writer.h"

namespace {

using namespace playerStat;

// Counters from (index, value) pairs, the rest 0.
playerStats counts(std::initializer_list<std::pair<playerStat::index, std::uint16_t>> values) {
    // The braces set each counter to 0 first, so a case lists only the counters its formula needs.
    playerStats c{};
    for (const auto& [at, value] : values)
        c[at] = value;
    return c;
}

// The ratio is kept as numerator and denominator, so nothing is rounded before figureText makes
// the text.
struct figureCase {
    std::string what;
    exactRatio ratio;
    int decimals;
    std::string text;  // with "-" for a zero denominator
};

// Rounding goes by the size of the value, and the sign is put on afterwards: -1.25 gives -1.3, and
// -0.04 gives 0.0 without a minus. The full game score line adds up as 12 points + 0.4 x 5 made -
// 0.7 x 12 tried - 0.4 x 1 missed free throw, then the rebounds, steal, assists, block, foul and
// turnovers, to 10.8.
TEST(AdvancedFigures, RoundOnceWithHalvesAwayFromZero) {
    // The figures' own formulas, each computed by hand; halves that a round-half-even or a
    // binary floating-point rounding would send the other way.
    const std::vector<figureCase> cases = {
        {"eFG% of a two of 16: 6.25", effectiveFgPct(counts({{twoPtAtt, 16}, {twoPtMade, 1}})), 1,
         "6.3"},
        {"eFG% of a three of 8: 100 x 1.5 / 8 = 18.75",
         effectiveFgPct(counts({{threePtAtt, 8}, {threePtMade, 1}})), 1, "18.8"},
        {"eFG% of no attempt", effectiveFgPct(counts({{freeThrowAtt, 4}, {freeThrowMade, 4}})), 1,
         "-"},
        {"eFG% over 100: all threes made",
         effectiveFgPct(counts({{threePtAtt, 3}, {threePtMade, 3}})), 1, "150.0"},
        {"TS% of free throws only: 10000 / 176 = 56.818",
         trueShootingPct(counts({{freeThrowAtt, 2}, {freeThrowMade, 1}})), 1, "56.8"},
        {"TS% of 0.7 / 0.3 split: 100 x 5 / (2 x (4 + 0.44 x 2)) = 51.229",
         trueShootingPct(
             counts({{twoPtAtt, 4}, {twoPtMade, 2}, {freeThrowAtt, 2}, {freeThrowMade, 1}})),
         1, "51.2"},
        {"TS% of nothing tried", trueShootingPct(counts({{assists, 3}})), 1, "-"},
        {"AST/TO 1 / 8 = 0.125", assistsPerTurnover(counts({{assists, 1}, {turnovers, 8}})), 2,
         "0.13"},
        {"AST/TO without a turnover", assistsPerTurnover(counts({{assists, 7}})), 2, "-"},
        {"AST/TO 0 / 3", assistsPerTurnover(counts({{turnovers, 3}})), 2, "0.00"},
        {"GmSc of three missed twos and a foul over 2 games: -2.5 / 2 = -1.25",
         gameScorePerGame(counts({{twoPtAtt, 3}, {fouls, 1}}), 2), 1, "-1.3"},
        {"GmSc -0.04 a game shows no minus sign", gameScorePerGame(counts({{fouls, 1}}), 10), 1,
         "0.0"},
        {"GmSc -0.05 a game is a half: -0.1", gameScorePerGame(counts({{fouls, 1}}), 8), 1, "-0.1"},
        {"GmSc of a full line: 12 + 2 - 8.4 - 0.4 + 1.4 + 2.4 + 1 + 3.5 + 0.7 - 0.4 - 3",
         gameScorePerGame(counts({{threePtAtt, 4},
                                  {threePtMade, 1},
                                  {twoPtAtt, 8},
                                  {twoPtMade, 4},
                                  {freeThrowAtt, 2},
                                  {freeThrowMade, 1},
                                  {offRebounds, 2},
                                  {defRebounds, 8},
                                  {fouls, 1},
                                  {assists, 5},
                                  {steals, 1},
                                  {turnovers, 3},
                                  {blockedShots, 1}}),
                          1),
         1, "10.8"},
        {"GmSc of no game", gameScorePerGame(counts({{assists, 2}}), 0), 1, "-"},
        {"TOV% 100 x 1 / (7 + 0.44 x 0 + 1) = 12.5",
         turnoverPct(counts({{twoPtAtt, 7}, {turnovers, 1}})), 1, "12.5"},
        {"TOV% 100 x 1 / (15 + 1) = 6.25", turnoverPct(counts({{twoPtAtt, 15}, {turnovers, 1}})), 1,
         "6.3"},
        {"TOV% of nothing", turnoverPct(counts({})), 1, "-"},
        {"ORB% 100 x 1 / (1 + 15)",
         offReboundPct(counts({{offRebounds, 1}}), counts({{defRebounds, 15}})), 1, "6.3"},
        {"ORB% counts only the other side's DRB",
         offReboundPct(counts({{offRebounds, 0}, {defRebounds, 9}}), counts({{offRebounds, 9}})), 1,
         "-"},
        {"FT/FGA 1 / 16 = 0.0625", freeThrowRate(counts({{twoPtAtt, 16}, {freeThrowMade, 1}})), 3,
         "0.063"},
        {"FT/FGA without a field goal try", freeThrowRate(counts({{freeThrowMade, 5}})), 3, "-"},
        {"a negative denominator keeps the sign right", {5, -8}, 2, "-0.63"},
    };
    // Each case runs twice, because the text for a zero denominator is the caller's choice: the
    // dash becomes an empty text, and every other result must stay the same.
    for (const figureCase& c : cases) {
        EXPECT_EQ(figureText(c.ratio, c.decimals, "-"), c.text) << c.what;
        EXPECT_EQ(figureText(c.ratio, c.decimals, ""), c.text == "-" ? "" : c.text) << c.what;
    }
}

TEST(AdvancedFigures, LargestSeasonDividesWithoutOverflow) {
    playerStats most;
    // 65535 is the most a 16-bit counter holds. Points are then 6 x 65535, from a three, a two and
    // a free throw each made that often. Scaled by 10000, as in the 10000 / 176 case, that is
    // 3,932,100,000, more than a signed 32-bit integer holds.
    most.fill(65535);
    // The 65535 cancels out: 100 x 6 / (2 x (2 + 0.44 x 1)) = 122.95, shown as 123.0.
    EXPECT_EQ(figureText(trueShootingPct(most), 1, "-"), "123.0");
    // Per game the counters are all 1: 6 + 0.8 - 1.4 + 0.7 + 0.3 + 1 + 0.7 + 0.7 - 0.4 - 1 = 7.4.
    // No free throw is missed, so that term is 0.
    EXPECT_EQ(figureText(gameScorePerGame(most, 65535), 1, "-"), "7.4");
    EXPECT_EQ(figureText(freeThrowRate(most), 3, "-"), "0.500");
}

TEST(AdvancedFigures, PlayersHaveTheirFourAndSidesTheFourFactors) {
    // There are no turnovers here, yet the player's assists per turnover must be present. A figure
    // with a zero denominator still has a value; an empty one means that the figure is not kept
    // for that kind of row.
    const playerStats c = counts({{twoPtAtt, 2}, {offRebounds, 1}});
    const advancedFigures player = playerFigures(c, 1);
    // The same counters serve as both sides, since only the presence of each figure is checked.
    const advancedFigures side = sideFigures(c, c);
    for (std::size_t i = 0; i < advancedFigureCount; ++i) {
        // Relies on the order of the figures: the player's come first and end with the game score.
        // A figure added among them changes what this expects.
        const bool playerHas = i <= std::size_t(advancedFigure::gameScore);
        const bool sideHas = i != std::size_t(advancedFigure::assistTurnover) &&
                             i != std::size_t(advancedFigure::gameScore);
        EXPECT_EQ(player[i].has_value(), playerHas) << advancedFigureNames[i];
        EXPECT_EQ(side[i].has_value(), sideHas) << advancedFigureNames[i];
    }
}

TEST(AdvancedReport, NoPlayersLeavesTheTeamAndOpponentRows) {
    fixtureSeason s;
    // The team has no players and no games, so every ratio has a zero denominator.
    const tspReportData data = gatherTSPData(s.team, *s.games, {}, {}, {});
    const std::string csv = advReportCsv(data);
    // After the name and two zeros come seven empty fields, one for each figure. The file leaves
    // such a figure blank where a dash could stand, and each row still has the header's 11
    // columns.
    EXPECT_EQ(csv,
              "Line,Name,G,PTS,eFG%,TS%,AST/TO,GmSc,TOV%,ORB%,FT/FGA\r\n"
              "team,Eagles,0,0,,,,,,,\r\n"
              "opponent,Opponent,0,0,,,,,,,\r\n");
}

}  // namespace
