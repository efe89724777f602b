#include "app/export_command.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "app/command_context.h"
#include "data/dir_search.h"
#include "data/game_file.h"
#include "report_text/advanced_figures.h"
#include "report_text/csv_writer.h"
#include "report_text/game_facts.h"
#include "report_text/report_columns.h"

namespace {

// The columns: the game, the line, the 16 counters under their own names, the points.
constexpr std::array<std::string_view, 27> columnNames = {
    "team",         "game",          "date",      "opponent",     "location",       "gameType",
    "line",         "lastName",      "firstName", "played",       "quartersPlayed", "threePtAtt",
    "threePtMade",  "twoPtAtt",      "twoPtMade", "freeThrowAtt", "freeThrowMade",  "offRebounds",
    "defRebounds",  "fouls",         "assists",   "steals",       "turnovers",      "blockedShots",
    "chargesTaken", "pointsAgainst", "points"};
// The games table: the game, both teams' points by period, the result and the record.
constexpr std::array<std::string_view, 22> gameColumnNames = {
    "team",       "game",       "date",       "opponent",   "location",   "gameType",
    "teamQ1",     "teamQ2",     "teamQ3",     "teamQ4",     "teamOT",     "teamFinal",
    "opponentQ1", "opponentQ2", "opponentQ3", "opponentQ4", "opponentOT", "opponentFinal",
    "result",     "margin",     "won",        "lost"};
// Then the line's figures in that game.
constexpr std::array<std::string_view, 4> figureColumnNames = {"eFG%", "TS%", "AST/TO", "GmSc"};

// An unlisted type gives an empty text, so the cell stays blank but the row keeps its width.
std::string_view gameTypeName(std::uint16_t type) {
    switch (type) {
        case gtConference:
            return "conference";
        case gtNonconference:
            return "nonconference";
        case gtTournament:
            return "tournament";
        default:
            return "";
    }
}

void gameFields(csvWriter& row, const std::string& teamName, std::size_t number,
                const scheduleItem& game) {
    row.field(teamName);
    row.field(static_cast<unsigned>(number));
    row.field(isoDate(game));
    row.field(game.opponent());
    row.field(game.home() ? "home" : "away");
    row.field(gameTypeName(game.gameType()));
}

// The figures of one game's line: a zero denominator, or a figure the line lacks, leaves
// its cell empty.
void figureFields(csvWriter& row, const advancedFigures& figures) {
    for (const advancedFigure f : {advancedFigure::effectiveFg, advancedFigure::trueShooting,
                                   advancedFigure::assistTurnover, advancedFigure::gameScore}) {
        const std::size_t i = static_cast<std::size_t>(f);
        row.number(figures[i] ? figureText(*figures[i], advancedFigureDecimals[i], "") : "");
    }
}

void playerRow(csvWriter& row, const playerRecord& player) {
    row.field(player.name().lastName());
    row.field(player.name().firstName());
    const playerStats& stats = player.getStatRecord();
    // As the season reports count his games: a quarter or more; a line of zeros was skipped.
    row.field(stats[playerStat::quartersPlayed] != 0 ? 1u : 0u);
    for (const std::uint16_t counter : stats)
        row.field(counter);
    row.field(playerPoints(stats));
    // The game counts for his Game Score as it counts in his season: when he played a quarter.
    figureFields(row, playerFigures(stats, stats[playerStat::quartersPlayed] != 0 ? 1 : 0));
    row.endRow();
}

// The opponent's line: the counters the opponent record keeps, the others left empty.
void opponentRow(csvWriter& row, const opntStats& o) {
    using namespace opntStat;
    row.field("");
    row.field("");
    row.field("");  // played: of players only
    const std::array<std::optional<std::uint16_t>, 16> counters = {
        std::nullopt,   o[threePtAtt],   o[threePtMade],   o[twoPtAtt],
        o[twoPtMade],   o[freeThrowAtt], o[freeThrowMade], o[offRebounds],
        o[defRebounds], o[fouls],        std::nullopt,     std::nullopt,
        o[turnovers],   o[blockedShots], std::nullopt,     std::nullopt};
    for (const std::optional<std::uint16_t>& counter : counters) {
        if (counter) {
            row.field(*counter);
        } else {
            row.field("");
        }
    }
    const playerStats asPlayer = asPlayerCounters(o);
    row.field(playerPoints(asPlayer));
    // The shooting figures; the opponent's assists and so its other figures are not kept.
    advancedFigures figures;
    figures[std::size_t(advancedFigure::effectiveFg)] = effectiveFgPct(asPlayer);
    figures[std::size_t(advancedFigure::trueShooting)] = trueShootingPct(asPlayer);
    figureFields(row, figures);
    row.endRow();
}

void writeRows(csvWriter& row, const teamFile& team, gameFileMgr& games, bool withHeader) {
    if (withHeader) {
        for (const std::string_view name : columnNames)
            row.field(name);
        for (const std::string_view name : figureColumnNames)
            row.field(name);
        row.endRow();
    }
    schedList list;
    games.getDateOpntStrings(list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The game as the list building read it: each file is read once.
        const gameFile* game = games.gameOf(list[i]);
        if (game == nullptr || !game->dataEntered()) continue;  // unreadable: told
        for (const playerRecord& player : game->players()) {
            gameFields(row, team.teamName(), i + 1, game->schedItem());
            row.field("player");
            playerRow(row, player);
        }
        gameFields(row, team.teamName(), i + 1, game->schedItem());
        row.field("opponent");
        opponentRow(row, game->opntRec().getOpntRecord());
    }
}

// One row per game in schedule order: its points by period, result, margin and the won-lost
// record as of it (the won/lost records' rule: the higher final wins, a tie counts neither).
void writeGameRows(csvWriter& row, const teamFile& team, gameFileMgr& games, bool withHeader) {
    if (withHeader) {
        for (const std::string_view name : gameColumnNames)
            row.field(name);
        row.endRow();
    }
    schedList list;
    games.getDateOpntStrings(list);
    unsigned won = 0;
    unsigned lost = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const gameFile* game = games.gameOf(list[i]);
        if (game == nullptr) continue;  // unreadable: told
        const scoreRecord& scores = game->getScores();
        const std::string_view outcome = outcomeOf(scores);
        won += outcome == "W";
        lost += outcome == "L";
        gameFields(row, team.teamName(), i + 1, game->schedItem());
        for (const std::size_t first : {scoreStat::teamQ1, scoreStat::opntQ1}) {
            for (std::size_t at = first; at <= first + scoreStat::teamFinal; at += 2) {
                if (outcome.empty()) {
                    row.field("");  // no score yet
                } else {
                    row.field(scores[at]);
                }
            }
        }
        row.field(outcome);
        const int margin = int{scores[scoreStat::teamFinal]} - int{scores[scoreStat::opntFinal]};
        row.number(outcome.empty() ? std::string() : std::to_string(margin));
        row.field(won);
        row.field(lost);
        row.endRow();
    }
}

// The rows `write` writes of the team, as a text.
std::string rowsOf(void (*write)(csvWriter&, const teamFile&, gameFileMgr&, bool),
                   const teamFile& team, gameFileMgr& games, bool withHeader) {
    std::string out;
    {
        csvWriter row(out);
        write(row, team, games, withHeader);
    }  // the text is whole once its writer has ended
    return out;
}

}  // namespace

std::string exportGameRows(const teamFile& team, gameFileMgr& games, bool withHeader) {
    return rowsOf(writeGameRows, team, games, withHeader);
}

std::string exportRows(const teamFile& team, gameFileMgr& games, bool withHeader) {
    return rowsOf(writeRows, team, games, withHeader);
}

int runExportCommand(const folderArguments& arguments, std::string& out, std::string& err) {
    commandContext context("export", err);
    std::string outPath;  // empty for standard output, "-"
    if (arguments.out != "-") {
        if (const int status = context.outputPath(arguments.out, outPath)) return status;
    }
    if (!context.enter(arguments.dir)) return context.usage("no folder '" + arguments.dir + "'");
    teamFileMgr teams;
    std::vector<std::string> choices;
    if (!arguments.team.empty()) {
        choices.push_back(arguments.team);
    } else {
        for (std::size_t n = 1; n <= teams.nameList().size(); ++n)
            choices.push_back(std::to_string(n));
        if (choices.empty()) choices.emplace_back();  // to be told there are no teams
    }
    // The folder is scanned once: each team's games are taken from one listing.
    std::map<std::string, std::vector<std::string>> gamesOfTeam =
        gameFilesByTeam(std::filesystem::current_path());
    std::string table;
    for (const std::string& choice : choices) {
        teamFile team;
        if (const int status = context.openTeam(choice, team, teams)) return status;
        gameFileMgr games(team.dir(), team.fileName(), gameFileMgr::keeping::asRead,
                          gamesOfTeam[upperCase(team.fileName())]);
        table += arguments.games ? exportGameRows(team, games, table.empty())
                                 : exportRows(team, games, table.empty());
    }
    return context.deliver(table, reportForm::csv, outPath, out,
                           "Unable to write the export to a disk file.  Check the disk.");
}
