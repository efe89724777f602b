/*
 * Checks the season queries of the game manager against six fixture games, and the rating formula
 * against lines worked out by hand. For each season test the fixture folder is copied, a manager
 * is built on it and the schedule's display strings are collected; those strings are the keys by
 * which the queries find their games. The queries return the number of games they found, which can
 * be higher than the number that added anything. The rating test needs no files and covers 16-bit
 * overflow as well as every weight.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/file_faults.h"
#include "data/game_file.h"
#include "data/rating.h"
#include "data_test_support.h"

namespace {

// The fixture season of the Wildcats (TEAM001.CBT), in date order:
// West 12/15/94 (no data), Rebound U 1/2/95 (0-0, one opponent rebound),
// Central 1/10/95 (won 50-40, conference), North 1/20/95 (tie 50-50, nonconference),
// South 2/5/95 (won 60-45, tournament), East 2/10/95 (lost 40-55, conference, LF line ends).
class seasonTest : public dataTest {
  protected:
    // The base set-up must come first, as dir has to be ready before the fixture is copied, and
    // the files must be there before the manager lists them.
    void SetUp() override {
        dataTest::SetUp();
        copyFixture("season");
        games = std::make_unique<gameFileMgr>(dir, "TEAM001.CBT");
        games->getDateOpntStrings(all);
    }
    std::string displayOf(const std::string& opponent) const {
        for (const auto& s : all) {
            // The date fills the first 8 characters, so the opponent starts at index 8. The added
            // space asks for the whole name: West would not match Western. If nothing matches, the
            // result is an empty string.
            if (s.compare(8, opponent.size() + 1, opponent + " ") == 0) return s;
        }
        return {};
    }

    std::unique_ptr<gameFileMgr> games;
    schedList all;
    const playerName adams{"Adams", "Bob"};
};

TEST_F(seasonTest, ScheduleOfTheFixture) {
    ASSERT_EQ(all.size(), 6u);
    // The order is by full date and not by month: 12/15/94 stands before 1/2/95.
    EXPECT_EQ(all[0], scheduleItem(12, 15, 94, "West", true, 1).getDateOpntStr());
    EXPECT_EQ(all[1], scheduleItem(1, 2, 95, "Rebound U", false, 1).getDateOpntStr());
    EXPECT_EQ(all[5], scheduleItem(2, 10, 95, "East", false, 0).getDateOpntStr());
}

TEST_F(seasonTest, ScoreTotalsAndWonLostCountTiesAndUnplayedGamesNeitherWay) {
    scoreRecord scores{};
    wonLostRecord wonLost{};
    // Filled with 7 to show that the query clears its results first; otherwise the first score
    // would be 54 instead of 47.
    scores.fill(7);
    wonLost.fill(7);
    EXPECT_EQ(games->getScrRec(scores, wonLost), 6);
    // Own and opponent scores alternate, and the last pair is the season's total: 50 + 50 + 60 +
    // 40 = 200 against 40 + 50 + 45 + 55 = 190.
    EXPECT_EQ(scores, (scoreRecord{47, 50, 53, 40, 47, 45, 53, 55, 0, 0, 200, 190}));
    // Pairs of won and lost: conference 1-1, nonconference 0-0, tournament 1-0, all games 2-1. The
    // 50-50 tie and the games without a score add to neither side.
    EXPECT_EQ(wonLost, (wonLostRecord{1, 1, 0, 0, 1, 0, 2, 1}));
}

TEST_F(seasonTest, GameTotalsNeedDataEntered) {
    std::string opponent = "unchanged";
    playerStats totals{};
    // West is on the schedule but has no data, so it gives 0 just like an unknown game, and the
    // opponent's name is left alone.
    EXPECT_EQ(games->getGameTotals(displayOf("West"), opponent, totals), 0);
    EXPECT_EQ(opponent, "unchanged");
    EXPECT_EQ(games->getGameTotals("no such game", opponent, totals), 0);

    // A game with data entered counts even though its score is 0-0 and all player totals are zero.
    EXPECT_EQ(games->getGameTotals(displayOf("Rebound U"), opponent, totals), 1);
    EXPECT_EQ(opponent, "Rebound U");
    EXPECT_EQ(totals, playerStats{});

    // Every record counts, the off-roster player's included.
    EXPECT_EQ(games->getGameTotals(displayOf("Central"), opponent, totals), 1);
    EXPECT_EQ(opponent, "Central");
    EXPECT_EQ(totals[playerStat::quartersPlayed], 7);
    EXPECT_EQ(totals[playerStat::defRebounds], 9);
    // The points come from the player records, so they need not match the entered team score of
    // 50.
    EXPECT_EQ(playerPoints(totals), 29);
}

TEST_F(seasonTest, OpponentTotalsCountGamesWithoutData) {
    opntStats totals{};
    EXPECT_EQ(games->getOpntTotals(all, totals), 6);
    EXPECT_EQ(totals, (opntStats{23, 8, 75, 34, 42, 27, 13, 27, 41, 30, 6, 7, 9}));

    schedList some{displayOf("East"), "not a game", displayOf("West")};
    opntStats none{};
    // The unknown string is skipped, while West counts without data: 2 of the 3 entries. Neither
    // East nor West adds any opponent statistics.
    EXPECT_EQ(games->getOpntTotals(some, none), 2);
    EXPECT_EQ(none, opntStats{});
    EXPECT_EQ(games->getNGames(some), 2);
    EXPECT_EQ(games->getNGames(schedList{}), 0);
    EXPECT_EQ(games->getOpntTotals(schedList{}, none), 0);
}

TEST_F(seasonTest, PlayerGameLinesLeaveOutGamesWithoutQuarters) {
    const struct {
        playerName player;
        std::vector<std::string> opponents;
    } cases[] = {
        {{"Adams", "Bob"}, {"Central", "North", "South", "East"}},
        {{"Baker", ""}, {"North", "South"}},  // statistics but 0 quarters at Central
        {{"Carter", "Cy"}, {"Central"}},      // 1 quarter and nothing else
        {{"Dunn", "Al"}, {"Central"}},        // off the roster; no record at North
        {{"Nobody", ""}, {}},
    };
    for (const auto& c : cases) {
        playerGSList rows;
        // Returns the games looked at, not the rows made: 6 even for a player with no row at all.
        EXPECT_EQ(games->getPlGSList(c.player, all, rows), 6);
        std::vector<std::string> opponents;
        for (const auto& row : rows)
            opponents.push_back(row.opponent());
        EXPECT_EQ(opponents, c.opponents) << c.player.fullName();
    }
    playerGSList rows;
    // The rows follow the order of the list passed in, so East comes first although it was played
    // after Central.
    games->getPlGSList(adams, schedList{displayOf("East"), displayOf("Central")}, rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].opponent(), "East");
    EXPECT_EQ(rows[0].getPlStats(), (playerStats{4, 3, 1, 7, 3, 6, 5, 1, 2, 5, 2, 1, 3, 0, 0, 12}));
    playerGSList empty;
    EXPECT_EQ(games->getPlGSList(adams, schedList{}, empty), 0);
    EXPECT_TRUE(empty.empty());
}

TEST_F(seasonTest, SeasonRecordsAddTheGamesEachPlayerPlayed) {
    seasonRecordList records{seasonRecord(adams), seasonRecord(playerName("Baker", "")),
                             seasonRecord(playerName("Dunn", "Al")),
                             seasonRecord(playerName("Nobody", ""))};
    EXPECT_EQ(games->getSnPlStats(all, records), 6);
    // Adams played in Central, North, South and East. The return value above is 6 all the same,
    // because it counts the games asked for.
    EXPECT_EQ(records[0].games(), 4);
    EXPECT_EQ(records[0].getStatRec()[playerStat::quartersPlayed], 15);
    EXPECT_EQ(playerPoints(records[0].getStatRec()), 67);
    EXPECT_EQ(records[1].games(), 2);
    EXPECT_EQ(records[1].getStatRec()[playerStat::quartersPlayed], 6);
    EXPECT_EQ(records[1].getStatRec()[playerStat::offRebounds], 5);  // not Central's 1
    EXPECT_EQ(records[2].games(), 1);
    // A player found in no game keeps an empty record; the list is neither shortened nor
    // reordered.
    EXPECT_EQ(records[3].games(), 0);

    seasonRecordList unchanged{seasonRecord(adams)};
    EXPECT_EQ(games->getSnPlStats(schedList{}, unchanged), 0);
    EXPECT_EQ(unchanged[0].games(), 0);
}

TEST_F(seasonTest, AGameThatCannotBeReadAddsNothingButStillCounts) {
    // Central's file, read when the lists were built, is no file any more.
    const auto central = games->gamePathOf(displayOf("Central"));
    std::filesystem::remove(central);
    // A directory under the same name keeps the path in existence but makes reading it as a game
    // fail.
    std::filesystem::create_directory(central);
    opntStats totals{};
    EXPECT_EQ(games->getOpntTotals(schedList{displayOf("Central"), displayOf("North")}, totals), 2);
    // These are the numbers of North alone, yet the count above is 2: the unreadable game is still
    // one of the games asked for.
    EXPECT_EQ(totals, (opntStats{5, 2, 20, 10, 20, 14, 3, 8, 12, 9, 1, 4, 5}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              message(notifyKind::error, "Unable to access game information.  Check the disk."));
}

TEST_F(seasonTest, QueriesReadWithoutWriting) {
    const std::string central = fileBytes("T001G001.CBG");
    scoreRecord scores{};
    wonLostRecord wonLost{};
    games->getScrRec(scores, wonLost);
    seasonRecordList records{seasonRecord(adams)};
    games->getSnPlStats(all, records);
    EXPECT_EQ(fileBytes("T001G001.CBG"), central);
    // The count covers all files of the folder, so a temporary or extra file left by a query would
    // also show.
    EXPECT_EQ(filesIn(dir).size(), 9u);
}

TEST(calculateRatingTest, WeighsEveryTermIn16Bits) {
    playerStats line{4, 5, 2, 10, 6, 4, 3, 2, 5, 3, 4, 1, 2, 1, 0, 8};  // 21 points
    ratingRecord defaults;
    ratingRecord zero;
    // A new ratingRecord holds the default weights, so zeros must be set explicitly before single
    // weights are tried.
    zero.setRatingRecord(ratingWeights{});
    ratingRecord pointsOnly = zero;
    pointsOnly.perPointWt = 1;
    ratingRecord twenty = zero;
    twenty.perPointWt = 20;
    ratingRecord everything;
    everything.setRatingRecord(
        ratingWeights{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
    playerStats season{};
    season[playerStat::twoPtMade] = 1000;  // 2000 points
    // As many attempts as baskets, so there are no misses and only the points count.
    season[playerStat::twoPtAtt] = 1000;
    playerStats wrapped{};
    wrapped[playerStat::fouls] = 40000;
    ratingRecord foulOnly = zero;
    foulOnly.foulWt = -1;

    const struct {
        playerStats stats;
        ratingRecord weights;
        std::int16_t rating;
    } cases[] = {
        // 21 + 7 rebounds + 4 + 1 + 1 + 0 - 3 - 4 - 1 - 3 - 2 - 8 = 13
        {line, defaults, 13},
        {line, zero, 0},
        {line, pointsOnly, 21},
        {season, twenty, -25536},
        {wrapped, foulOnly, 25536},
        // 2 + 3*2 + 6*3 + 4*4 + 3*5 + 1*6 + 21*7 + 2*8 + 5*9 + 7*10 + 3*11 + 4*12 + 1*13
        // + 2*14 + 1*15 + 0*16 + 8*17
        {line, everything, 614},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calculateRating(c.stats, c.weights), c.rating);
}

}  // namespace
