// The Play by Play report byte for byte: text and CSV, a change told, the score by period.
#include <gtest/gtest.h>

#include "report_text/play_by_play_writer.h"
#include "support/text.h"

namespace {

// Parses and replays a short log, so the tests run through the parser and the replay as well as
// the writer. Entry 7 deletes entry 6, so Clark's play must leave no trace. The four "end" entries
// close the regular periods, which puts Baker's basket in overtime.
pbpReportData smallGame(bool corrected) {
    const char* const lines[] = {
        "1\tsub\tin\tAdams\tAl\tBaker\tBo\tout",
        "2\tus\tAdams\tAl\t3 f",
        "3\tthem\t2",
        "4\tend",
        "5\tsub\tin\tClark\tCy\tout\tAdams\tAl",
        "6\tus\tClark\tCy\t2x or",
        "7\tdel\t6",
        "8\tthem\t1 1x",
        "9\tend",
        "10\tend",
        "11\tend",
        "12\tus\tBaker\tBo\t2",
    };
    playLogRead log;
    log.exists = true;
    // The parse result is dereferenced unchecked, so each line must be one that parseEntryLine
    // accepts.
    for (const char* line : lines)
        log.entries.push_back(*parseEntryLine(line));
    // The replay reads the entries, so it has to come before the log is moved into the report
    // data.
    replayedGame game = replay(nullptr, log.entries);
    return {"Wildcats", scheduleItem(1, 5, 95, "Central", true, gtConference),
            gamePlays{std::move(log), std::move(game)}, corrected};
}

// Numbers 6 and 7, the deleted play and its deletion, are missing, and the later plays keep their
// numbers. An "end" row still belongs to the period it closes. The running score ends at 5-3, as
// the period rows add up: 3 + 2 = 5 and 2 + 1 = 3.
TEST(playByPlay, listsThePlaysInForceWithTheRunningScoreAndTheScoreByPeriod) {
    EXPECT_EQ(pbpReportText(smallGame(false)),
              crlf({
                  "Play by Play",
                  "Wildcats vs. Central, January 5, 1995, home",
                  "",
                  "Play Per    Score  Who                   What",
                  "   1 1st      0-0                        In: Adams, Al; Baker, Bo.",
                  "   2 1st      3-0  Adams, Al             3-pt made, foul",
                  "   3 1st      3-2  Central               2-pt made",
                  "   4 1st      3-2                        End of 1st",
                  "   5 2nd      3-2                        In: Clark, Cy.  Out: Adams, Al.",
                  "   8 2nd      3-3  Central               free throw made, free throw missed",
                  "   9 2nd      3-3                        End of 2nd",
                  "  10 3rd      3-3                        End of 3rd",
                  "  11 4th      3-3                        End of 4th",
                  "  12 OT       5-3  Baker, Bo             2-pt made",
                  "",
                  "Score by period                    1st   2nd   3rd   4th    OT Final",
                  "Wildcats                             3     0     0     0     2     5",
                  "Central                              2     1     0     0     0     3",
              }));
}

// The note stands between the heading and the empty line; the plays after it are left unchecked
// here.
TEST(playByPlay, saysWhenTheBoxWasCorrectedAfterThePlays) {
    const std::string text = pbpReportText(smallGame(true));
    EXPECT_TRUE(
        text.starts_with(crlf({"Play by Play", "Wildcats vs. Central, January 5, 1995, home",
                               "The box score was corrected in the entry dialogs after "
                               "these plays were kept.",
                               ""})));
}

TEST(playByPlay, csvHasThePlaysThenTheScoreByPeriod) {
    const std::string csv = pbpReportCsv(smallGame(false));
    EXPECT_TRUE(csv.starts_with(
        crlf({"Play,Period,Team,Opponent,Who,What", "1,1st,0,0,,\"In: Adams, Al; Baker, Bo.\""})))
        << csv;
    EXPECT_NE(csv.find(crlf({"2,1st,3,0,\"Adams, Al\",\"3-pt made, foul\""})), std::string::npos)
        << csv;
    // The empty first string asks for a line end right before the period table, so the table must
    // start on a row of its own.
    EXPECT_TRUE(csv.ends_with(crlf({"", "Score by period,1st,2nd,3rd,4th,OT,Final",
                                    "Wildcats,3,0,0,0,2,5", "Central,2,1,0,0,0,3"})))
        << csv;
}

}  // namespace
