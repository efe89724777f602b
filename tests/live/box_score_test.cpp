// The box score made from plays: counters, points by period, quarters played, refusals.
#include <gtest/gtest.h>

#include "live/box_score.h"
#include "live/shorthand.h"

namespace {

// Six players, one more than the floor holds, so that a test can try to send in a sixth. The last
// names differ, which statsOf relies on.
const std::vector<rosterPlayer> roster = {
    {playerName("Able", "A"), "1"},  {playerName("Baker", "B"), "2"},
    {playerName("Cole", "C"), "3"},  {playerName("Dunn", "D"), "4"},
    {playerName("Ellis", "E"), "5"}, {playerName("Frank", "F"), "6"},
};

// A line that does not read as a play fails the test here with its message, but the function still
// returns, since a function with a result cannot use ASSERT.
play typed(const std::string& text) {
    const shorthandLine line = readShorthand(text, roster);
    EXPECT_EQ(line.what, shorthandLine::kind::play) << text << ": " << line.message;
    return line.thePlay;
}

// Applies each line, which must be kept.
void playAll(boxBuilder& box, const std::vector<std::string>& lines) {
    // A refused line ends this helper only; the calling test goes on with the plays kept so far.
    for (const std::string& line : lines)
        ASSERT_EQ(box.apply(typed(line)), "") << line;
}

// Finds the player by last name alone. A player without a line in the box gives all zeros, so a
// zero result does not tell whether he is in it.
playerStats statsOf(const boxBuilder& box, const std::string& last) {
    for (const boxLine& line : box.box().players) {
        if (line.name.lastName() == last) return line.stats;
    }
    return {};
}

TEST(boxScore, countsEveryCodeAndAddsMadeShotsToAttempts) {
    boxBuilder box;
    // Each kind of shot is made once and missed once, giving two attempts and one made. Able is
    // never sent in, yet he gets a quarter played: a play of his own is enough.
    playAll(box, {"1 2 2x 3 3x 1 1x or dr a s t b f c", "o 2 2x 3 3x 1 1x or dr t b f"});
    const playerStats s = statsOf(box, "Able");
    //                      qp 3a 3m 2a 2m fa fm or dr f a s t b c pa
    const playerStats want{1, 2, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    EXPECT_EQ(s, want);
    // The last two counters stay 0 because no code in the line adds to them.
    const opntStats wantOpponent{2, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 0, 0};
    EXPECT_EQ(box.box().opponent, wantOpponent);
    EXPECT_EQ(box.teamPoints(), 6);
    EXPECT_EQ(box.opntPoints(), 6);
}

TEST(boxScore, pointsGoToTheirPeriodAndOvertimesAddUp) {
    boxBuilder box;
    // We score 2 and 3 in the first two periods. Three overtimes follow the 4th and share one pair
    // of scores: 2 + 1 + 0 = 3 for us and 0 + 2 + 3 = 5 for them. The finals are 2 + 3 + 3 = 8 and
    // 3 + 1 + 5 = 9. Six ends leave period 7 under way.
    playAll(box, {"1 2", "o 3", "end", "1 3", "end", "end", "o 1", "end", "1 2", "end", "1 1",
                  "o 2", "end", "o 3"});
    //                        1st   2nd   3rd   4th   OT    final
    const scoreRecord want{2, 3, 3, 0, 0, 0, 0, 1, 3, 5, 8, 9};
    EXPECT_EQ(box.box().scores, want);
    EXPECT_EQ(box.period(), 7);
}

TEST(boxScore, quartersCountFromAPeriodsFirstPlayToItsEnd) {
    boxBuilder box;
    playAll(box,
            {
                "in 1 2 3 4 5",
                "1 2",  // 1st under way: the five on the floor have it
                "end",
                "out 5 in 6",  // after the end, before the 2nd's first play: belongs to the 2nd
                "o 2",         // 2nd under way: 1 to 4 and 6, not 5
                "out 6 in 5",  // 5 comes on in the 2nd: he has it too
                "end",
                "end",  // the 3rd without a play: counted from its end
                "out 1 in 6",
                "end",         // 4th: 6 instead of 1
                "in 1 out 2",  // overtime counts no quarter
                "1 2",
            });
    // Able has the 1st to the 3rd and sits out the 4th; his return in overtime adds nothing. Ellis
    // has all four, the 2nd by coming on late. Frank has the 2nd and the 4th.
    EXPECT_EQ(statsOf(box, "Able")[playerStat::quartersPlayed], 3);
    EXPECT_EQ(statsOf(box, "Baker")[playerStat::quartersPlayed], 4);
    EXPECT_EQ(statsOf(box, "Ellis")[playerStat::quartersPlayed], 4);
    EXPECT_EQ(statsOf(box, "Frank")[playerStat::quartersPlayed], 2);
}

TEST(boxScore, refusesWhatBreaksARecordAndKeepsTheBoxAsItWas) {
    boxBuilder box;
    playAll(box, {"in 1 2 3 4 5", "1 f", "1 f", "1 f", "1 f", "1 f"});
    const boxScore before = box.box();
    // The 2 alone would be allowed; the sixth foul refuses the whole line, so a line is applied in
    // full or not at all.
    EXPECT_EQ(box.apply(typed("1 2 f")), "The maximum number of fouls is 5.");
    EXPECT_EQ(box.box().scores, before.scores);  // the 2 of the refused line is not kept
    EXPECT_EQ(statsOf(box, "Able")[playerStat::twoPtAtt], 0);

    // Baker's two-point attempts reach 99, the most a counter takes, and the hundredth is refused.
    for (int i = 0; i < 99; ++i)
        ASSERT_EQ(box.apply(typed("2 2x")), "");
    EXPECT_EQ(box.apply(typed("2 2x")), "Number must be from 0 to 99.");
    // The opponent's fouls are a team count, so the limit of five does not apply, only the 99.
    for (int i = 0; i < 99; ++i)
        ASSERT_EQ(box.apply(typed("o f")), "");
    EXPECT_EQ(box.apply(typed("o f")), "Number must be from 0 to 99.");

    // The five sent in at the start are still on the floor, as no refused line has changed it.
    EXPECT_EQ(box.apply(typed("in 1")), "Able, A is on the floor already.");
    EXPECT_EQ(box.apply(typed("out 6")), "Frank, F is not on the floor.");
    EXPECT_EQ(box.apply(typed("in 6")),
              "No more than five players can be on the floor.  Take a player out first.");
    EXPECT_FALSE(box.isOnFloor(playerName("Frank", "F")));
}

TEST(boxScore, refusesAPeriodScoreOrFinalOverItsLimit) {
    boxBuilder box;
    // 33 threes make 99 points in the 1st, so a single free throw is one too many.
    for (int i = 0; i < 33; ++i)
        ASSERT_EQ(box.apply(typed("3 3")), "");
    EXPECT_EQ(box.apply(typed("3 1")), "Number must be from 0 to 99.");  // 100 in the 1st
    EXPECT_EQ(box.box().scores[scoreStat::teamQ1], 99);
    ASSERT_EQ(box.apply(typed("end")), "");
    // The same free throw is kept in the 2nd, which brings the final to 100: the limit of 99 holds
    // for one period and not for the final.
    EXPECT_EQ(box.apply(typed("3 1")), "");
}

TEST(boxScore, continuesAfterTheStartingBoxsLastScoredPeriod) {
    startingBox start;
    // Scores stand in pairs, ours first: 10 to 12, 8 to 9, then the finals 18 to 21. The 2nd is
    // the last with points, so play goes on in the 3rd.
    start.scores = {10, 12, 8, 9, 0, 0, 0, 0, 0, 0, 18, 21};
    playerRecord record(playerName("Able", "A"));
    playerStats stats{};
    stats[playerStat::quartersPlayed] = 2;
    stats[playerStat::twoPtAtt] = 5;
    stats[playerStat::fouls] = 5;
    record.setStatRecord(stats);
    start.players.push_back(record);
    boxBuilder box(&start);
    EXPECT_EQ(box.period(), 3);
    playAll(box, {"in 1", "1 2x", "o 2"});
    EXPECT_EQ(box.box().scores[scoreStat::opntQ3], 2);
    // The new plays add to the starting figures: 21 + 2 points against us, 5 + 1 attempts, 2 + 1
    // quarters. The five fouls carried over leave no room for another.
    EXPECT_EQ(box.box().scores[scoreStat::opntFinal], 23);
    EXPECT_EQ(statsOf(box, "Able")[playerStat::twoPtAtt], 6);
    EXPECT_EQ(statsOf(box, "Able")[playerStat::quartersPlayed], 3);
    EXPECT_EQ(box.apply(typed("1 f")), "The maximum number of fouls is 5.");
}

TEST(boxScore, replayKeepsThePlaysInForce) {
    std::vector<logEntry> entries;
    auto add = [&](const std::string& text) {
        logEntry e;
        // Numbers count from 1; removals and changes name their target by this number, not by its
        // place in the list.
        e.number = static_cast<std::uint32_t>(entries.size() + 1);
        e.thePlay = typed(text);
        entries.push_back(e);
    };
    add("1 2");
    add("2 3");
    add("o 2");
    logEntry removal;
    removal.number = 4;
    removal.what = logEntry::kind::remove;
    removal.target = 2;
    entries.push_back(removal);
    logEntry change;
    change.number = 5;
    change.what = logEntry::kind::change;
    change.target = 1;
    change.thePlay = typed("3 3");
    entries.push_back(change);
    const replayedGame game = replay(nullptr, entries);
    ASSERT_EQ(game.lines.size(), 2u);
    EXPECT_EQ(game.lines[0].number, 1u);
    EXPECT_EQ(game.lines[0].teamScore, 3);
    EXPECT_EQ(game.lines[1].opntScore, 2);
    EXPECT_EQ(statsOf(game.state, "Baker"), playerStats{});
}

}  // namespace
