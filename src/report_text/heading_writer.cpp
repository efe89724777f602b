/*
 * Writes the heading lines of reports: titles, won/lost records and quarter scores.
 * writeSeasonHeading puts them together for both season reports, reading option words to decide
 * which lines appear. It finds a word by adding an offset, named after the Team Season Games
 * report's words, to the index of the caller's first heading word. That works only while both
 * reports keep their heading words in the same order, which the static assertions partly check at
 * compile time.
 */
#include "report_text/heading_writer.h"

#include <algorithm>
#include <array>

#include "data/report_mgr.h"
#include "report_text/report_format.h"

namespace {

constexpr std::size_t scoreLabelWidth = 25;
// These widths line the counts up under the fixed header text of writeScoreHeader: the 25 label
// columns plus 5 end in column 30, where "1st" ends, and the last count ends in column 71 under
// "Final".
constexpr std::array<std::size_t, 8> scoreWidths = {5, 5, 7, 5, 5, 5, 7, 7};

std::uint16_t sum16(std::uint16_t a, std::uint16_t b) {
    // The addition itself is done in int; the cast brings it back to 16 bits, so a sum above 65535
    // wraps.
    return static_cast<std::uint16_t>(a + b);
}

// Both season reports keep their heading words in one order from the team name line on; the
// Team Season Games report's names give the offsets.
constexpr std::size_t offsetOf(tsgWord::index word) {
    return word - tsgWord::firstHeading;
}
static_assert(std::size_t{tspWord::lastHeading} - tspWord::firstHeading ==
                  offsetOf(tsgWord::lastHeading) &&
              std::size_t{tspWord::title} - tspWord::firstHeading == offsetOf(tsgWord::title));
// writeSeasonHeading reads the games word by its tsgWord index for either report, so the two
// indexes must be equal.
static_assert(std::size_t{tspWord::games} == tsgWord::games);

// One line of the season record block: its option word offset, indent and label.
struct seasonRecordLine {
    // Counted from the caller's first heading word, not from the start of the option words.
    std::size_t wordOffset;
    std::string_view label;
    std::size_t won;
    std::size_t lost;
};

// The labels end in column 42: indent 32 or 29 and a label of 10 or 13 characters.
constexpr std::size_t seasonRecordLabelWidth = 42;
constexpr std::array<seasonRecordLine, 4> seasonRecordLines = {{
    {offsetOf(tsgWord::conferenceRecord), "Conference", wonLostStat::confWon,
     wonLostStat::confLost},
    {offsetOf(tsgWord::nonconferenceRecord), "Nonconference", wonLostStat::nonconfWon,
     wonLostStat::nonconfLost},
    {offsetOf(tsgWord::tournamentRecord), "Tournament", wonLostStat::trmtWon,
     wonLostStat::trmtLost},
    {offsetOf(tsgWord::totalRecord), " Season Total", wonLostStat::allWon, wonLostStat::allLost},
}};

}  // namespace

std::string gamesTitle(std::string_view prefix, std::uint16_t gameWord) {
    static constexpr std::array<std::string_view, 5> selections = {
        "  All", "  Conference", "  Nonconference", "  Tournament", "  Selected"};
    std::string title(prefix);
    // Values past the table are clamped to its last entry, so 4 and 9 both read "Selected".
    title += selections[std::min<std::size_t>(gameWord, selections.size() - 1)];
    title += " Games";
    return title;
}

void writeRecordLine(std::string& out, std::string_view label, std::size_t labelWidth,
                     std::uint16_t won, std::size_t wonWidth, std::uint16_t lost,
                     std::size_t lostWidth) {
    textAppender line(out);
    line.right(label, labelWidth);
    line.number(won, wonWidth);
    line.number(lost, lostWidth);
    line.endLine();
}

void writeScoreHeader(std::string& out) {
    writeLine(out, "    Quarter/Half Scores:   1st  2nd  1st H  3rd  4th   OT  2nd H  Final");
}

void writeScoreLine(std::string& out, std::string_view label, const scoreRecord& scores,
                    scoreSide side) {
    // The opponent's counter directly follows the team's for each period, so adding 1 to a team
    // index reaches the other side.
    const std::size_t s = side == scoreSide::team ? 0 : 1;
    const std::uint16_t q1 = scores[scoreStat::teamQ1 + s];
    const std::uint16_t q2 = scores[scoreStat::teamQ2 + s];
    const std::uint16_t q3 = scores[scoreStat::teamQ3 + s];
    const std::uint16_t q4 = scores[scoreStat::teamQ4 + s];
    const std::uint16_t ot = scores[scoreStat::teamOT + s];
    // The halves are worked out here and overtime counts in the second: quarters of 12, 15, 10 and
    // 14 with 5 in overtime give 27 and 29. The final is the stored one, not a sum of the
    // quarters.
    const std::array<std::uint16_t, 8> values = {q1,
                                                 q2,
                                                 sum16(q1, q2),
                                                 q3,
                                                 q4,
                                                 ot,
                                                 sum16(sum16(q3, q4), ot),
                                                 scores[scoreStat::teamFinal + s]};
    textAppender line(out);
    line.right(cutText(label, scoreLabelWidth), scoreLabelWidth);
    for (std::size_t i = 0; i < values.size(); ++i)
        line.number(values[i], scoreWidths[i]);
    line.endLine();
}

void writeSeasonHeading(std::string& out, std::span<const std::uint16_t> words,
                        std::size_t firstWord, const seasonHeading& heading) {
    // Takes a tsgWord name but looks in the caller's own words, shifted to where its heading
    // starts.
    const auto chosen = [&](tsgWord::index word) { return words[firstWord + offsetOf(word)] != 0; };
    endLine(out);
    if (chosen(tsgWord::teamName)) writeCentred(out, heading.teamName);
    if (chosen(tsgWord::title)) {
        endLine(out);
        writeCentred(out, gamesTitle("Team Season Report:", words[tsgWord::games]));
    }
    // The caption is written only when at least one record line follows, so it never stands alone.
    const bool anyRecord = std::any_of(
        seasonRecordLines.begin(), seasonRecordLines.end(),
        [&](const seasonRecordLine& line) { return words[firstWord + line.wordOffset] != 0; });
    if (anyRecord) {
        endLine(out);
        // An indent of 35 ends "Record:" in column 42, where the labels end; W and L then fall in
        // columns 46 and 49, matching the count widths 4 and 3 below.
        writeIndented(out, 35, "Record:   W  L");
        for (const seasonRecordLine& line : seasonRecordLines) {
            if (words[firstWord + line.wordOffset] == 0) continue;
            writeRecordLine(out, line.label, seasonRecordLabelWidth, heading.wonLost[line.won], 4,
                            heading.wonLost[line.lost], 3);
        }
    }
    const bool team = chosen(tsgWord::teamQuarterScores);
    const bool opponent = chosen(tsgWord::opponentQuarterScores);
    // The score header is shared by the two lines, so either one brings it in, once.
    if (team || opponent) {
        endLine(out);
        writeScoreHeader(out);
        if (team) writeScoreLine(out, "Team Season", heading.scoreTotals, scoreSide::team);
        if (opponent) {
            writeScoreLine(out, "Opponents Season", heading.scoreTotals, scoreSide::opponent);
        }
    }
}
