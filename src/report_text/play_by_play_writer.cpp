/*
 * Turns the plays kept for one game into a report, either as fixed-width text or as CSV.
 * gatherPbpData reads the plays and bundles them with the team name, the schedule item and whether
 * the box was corrected; the two report functions only read that bundle, so one gathering serves
 * both. Each form lists the plays first and then the score by period, taking its names and scores
 * from the same helpers.
 */
#include "report_text/play_by_play_writer.h"

#include <array>

#include "report_text/csv_writer.h"

namespace {

constexpr std::size_t whoWidth = 20;
// In the order sideScores fills its array, so head k stands over score k.
constexpr std::array<const char*, 6> scoreHeads = {"1st", "2nd", "3rd", "4th", "OT", "Final"};

const std::string correctedNote =
    "The box score was corrected in the entry dialogs after these plays were kept.";

// Text longer than the width is kept whole: a long name pushes the rest of its line to the right
// rather than losing letters.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Plays of neither side give an empty name, which leaves the Who column blank.
std::string whoOf(const pbpReportData& data, const playLine& line) {
    switch (line.thePlay.kind) {
        case playKind::ours:
            return line.thePlay.player.fullName();
        case playKind::theirs:
            return std::string(data.game.opponent());
        default:
            return {};
    }
}

std::string scoreText(const playLine& line) {
    return std::to_string(line.teamScore) + "-" + std::to_string(line.opntScore);
}

// The score by period of one side (0 us, 1 the opponent): the four quarters, OT, final.
std::array<std::uint16_t, 6> sideScores(const scoreRecord& scores, std::size_t side) {
    // The record holds us and the opponent in turn for each period, so the opponent's OT score (i
    // = 4, side = 1) is element 9.
    std::array<std::uint16_t, 6> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = scores[2 * i + side];
    return out;
}

void line(std::string& out, const std::string& text) {
    out += text;
    out += "\r\n";
}

// Writes the CSV form into `out`; the text is whole once the writer has gone.
void writeCsv(std::string& out, const pbpReportData& data) {
    csvWriter csv(out);
    for (const char* head : {"Play", "Period", "Team", "Opponent", "Who", "What"})
        csv.field(head);
    csv.endRow();
    for (const playLine& l : data.plays.game.lines) {
        csv.field(l.number);
        csv.field(periodName(l.period));
        csv.field(l.teamScore);
        csv.field(l.opntScore);
        csv.field(whoOf(data, l));
        csv.field(playText(l));
        csv.endRow();
    }
    // A row without fields sets the two tables apart.
    csv.endRow();
    csv.field("Score by period");
    for (const char* head : scoreHeads)
        csv.field(head);
    csv.endRow();
    const scoreRecord& scores = data.plays.game.state.box().scores;
    for (std::size_t side = 0; side < 2; ++side) {
        csv.field(side == 0 ? data.teamName : std::string(data.game.opponent()));
        for (std::uint16_t points : sideScores(scores, side))
            csv.field(points);
        csv.endRow();
    }
}

}  // namespace

std::optional<pbpReportData> gatherPbpData(const std::string& teamName, const gameFile& game) {
    std::optional<gamePlays> plays = readGamePlays(game.path());
    // Must come before standingOf, which needs plays to compare with the game.
    if (!plays) return std::nullopt;
    // Worked out before the return, which moves the plays away.
    const bool corrected = standingOf(*plays, game) == boxStanding::corrected;
    return pbpReportData{teamName, game.schedItem(), std::move(*plays), corrected};
}

std::string pbpReportText(const pbpReportData& data) {
    std::string out;
    const std::string where = data.game.home() ? "home" : "away";
    line(out, "Play by Play");
    line(out, data.teamName + " vs. " + std::string(data.game.opponent()) + ", " +
                  data.game.getLDateStr() + ", " + where);
    if (data.corrected) line(out, correctedNote);
    if (data.plays.log.lastLineCut) line(out, "The last play kept was cut short and is lost.");
    line(out, "");
    // The spacing follows the widths used for the plays below: 4 for the number, a space, 4 for
    // the period, 8 for the score and 2 spaces, so Who starts after 19 characters.
    line(out, "Play Per    Score  " + padded("Who", whoWidth) + "  What");
    for (const playLine& l : data.plays.game.lines) {
        line(out, rightAligned(std::to_string(l.number), 4) + " " +
                      padded(periodName(l.period), 4) + rightAligned(scoreText(l), 8) + "  " +
                      padded(whoOf(data, l), whoWidth) + "  " + playText(l));
    }
    line(out, "");
    std::string heads = padded("Score by period", 32);
    for (const char* head : scoreHeads)
        heads += rightAligned(head, 6);
    line(out, heads);
    const scoreRecord& scores = data.plays.game.state.box().scores;
    for (std::size_t side = 0; side < 2; ++side) {
        std::string row = padded(side == 0 ? data.teamName : std::string(data.game.opponent()), 32);
        for (std::uint16_t points : sideScores(scores, side))
            row += rightAligned(std::to_string(points), 6);
        line(out, row);
    }
    return out;
}

std::string pbpReportCsv(const pbpReportData& data) {
    std::string out;
    // The CSV writer lives inside writeCsv, so it has gone and the text is whole before the
    // return.
    writeCsv(out, data);
    return out;
}
