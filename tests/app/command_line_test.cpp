/*
 * Checks parseCommandLine() through two tables, one of argument lists it accepts and one of lists
 * it refuses. An accepted line must leave error empty and pass its row's own check of the parsed
 * fields; a refused line must give exactly the error text in its row. The tests look at the parsed
 * result alone, so they say nothing on whether a named folder or game exists.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/report_mgr.h"

namespace {

commandLine parsed(std::vector<std::string_view> args) {
    return parseCommandLine(args);
}

// One accepted line. check looks at the fields that matter for that line and leaves the others
// untested. The views in args point at string literals, so they stay valid throughout the test.
struct understoodCase {
    std::vector<std::string_view> args;
    std::function<void(const commandLine&)> check;
};

TEST(CommandLine, UnderstoodLinesGiveTheirArguments) {
    // The first row has no arguments at all and must still mean the program; report with its
    // options follows, then check and export.
    const std::vector<understoodCase> cases = {
        {{}, [](const commandLine& l) { EXPECT_EQ(l.command, commandKind::program); }},
        {{"seasons/2026"},
         [](const commandLine& l) {
             // A first word that is neither a command nor an option is taken as the program's dir.
             EXPECT_EQ(l.command, commandKind::program);
             EXPECT_EQ(l.dir, "seasons/2026");
         }},
        {{"--help"}, [](const commandLine& l) { EXPECT_EQ(l.command, commandKind::help); }},
        {{"--version"}, [](const commandLine& l) { EXPECT_EQ(l.command, commandKind::version); }},
        {{"report", "--help"},
         [](const commandLine& l) {
             // Help is accepted without the report kind, which the command otherwise demands.
             EXPECT_EQ(l.command, commandKind::report);
             EXPECT_TRUE(l.commandHelp);
         }},
        {{"report", "tsg"},
         [](const commandLine& l) {
             EXPECT_EQ(l.report.kind, reportKind::tsg);
             EXPECT_FALSE(l.report.games.given);
             EXPECT_EQ(l.report.form, reportForm::text);
             EXPECT_TRUE(l.report.dir.empty() && l.report.out.empty() && l.report.team.empty());
         }},
        {{"report", "tg", "--game", "3", "--dir", "d", "--settings=s.rpt", "--team", "TEAM002.CBT",
          "--out", "r.txt", "--format", "csv", "--players", "played"},
         [](const commandLine& l) {
             EXPECT_EQ(l.report.kind, reportKind::tg);
             // The game stays text, because it may be a number, as here, or a file name, as in the
             // next row. The line also mixes the spellings --name value and --name=value.
             EXPECT_EQ(l.report.game, "3");
             EXPECT_EQ(l.report.dir, "d");
             EXPECT_EQ(l.report.settings, "s.rpt");
             EXPECT_EQ(l.report.team, "TEAM002.CBT");
             EXPECT_EQ(l.report.out, "r.txt");
             EXPECT_EQ(l.report.form, reportForm::csv);
             EXPECT_TRUE(l.report.players.given);
             // word is the place of the value among those the report kind accepts, counted from 0.
             // The tg report takes all, played or names, so played is 1 and names, in the next
             // row, 2.
             EXPECT_EQ(l.report.players.word, 1);
         }},
        {{"report", "tg", "--game=T001G002.CBG", "--players", "Jones, Mike;Smith, "},
         [](const commandLine& l) {
             EXPECT_EQ(l.report.game, "T001G002.CBG");
             EXPECT_EQ(l.report.players.word, 2);
             // Names are split at semicolons, since a comma belongs to the name. The blank that
             // ends the second name must survive, so nothing is trimmed.
             EXPECT_EQ(l.report.players.names,
                       (std::vector<std::string>{"Jones, Mike", "Smith, "}));
         }},
        {{"report", "tsp", "--players", "Jones, Mike", "--games", "tournament"},
         [](const commandLine& l) {
             // The tsp report does not accept played, so names moves from 2 to 1 here.
             EXPECT_EQ(l.report.players.word, 1);
             EXPECT_EQ(l.report.players.names, std::vector<std::string>{"Jones, Mike"});
             // Counted in the order all, conference, nonconference, tournament, numbers:
             // tournament is 3, and the rows below expect 4 for numbers and 2 for nonconference.
             EXPECT_EQ(l.report.games.word, 3);
         }},
        {{"report", "ps", "--player", "Baker, ", "--games", "3,1,12"},
         [](const commandLine& l) {
             EXPECT_EQ(l.report.player, "Baker, ");
             EXPECT_EQ(l.report.games.word, 4);
             // The numbers keep the order in which they were typed and are not sorted.
             EXPECT_EQ(l.report.games.numbers, (std::vector<unsigned>{3, 1, 12}));
         }},
        {{"report", "tsg", "--games", "nonconference"},
         [](const commandLine& l) {
             EXPECT_EQ(l.report.games.word, 2);
             EXPECT_TRUE(l.report.columns.empty()) << "the saved columns";
         }},
        {{"report", "tsp", "--columns=Pts/G,reb,games"},
         [](const commandLine& l) {
             EXPECT_EQ(l.report.columns,
                       (std::vector<std::size_t>{tspWord::pointsPerGame, tspWord::totalRebounds,
                                                 tspWord::gamesPlayed}));
         }},
        {{"check"},
         [](const commandLine& l) {
             // check and export fill folder and take the directory as a plain argument, where
             // report uses --dir.
             EXPECT_EQ(l.command, commandKind::check);
             EXPECT_TRUE(l.folder.dir.empty());
         }},
        {{"check", "old season"},
         [](const commandLine& l) { EXPECT_EQ(l.folder.dir, "old season"); }},
        {{"export", "d", "--out", "season.csv", "--team", "2"},
         [](const commandLine& l) {
             EXPECT_EQ(l.command, commandKind::exportSeason);
             EXPECT_EQ(l.folder.dir, "d");
             // The value is kept as typed. In the last row a lone - comes through unchanged too,
             // and is not mistaken for an option.
             EXPECT_EQ(l.folder.out, "season.csv");
             EXPECT_EQ(l.folder.team, "2");
         }},
        {{"export", "--out=-"}, [](const commandLine& l) { EXPECT_EQ(l.folder.out, "-"); }},
    };
    for (const understoodCase& c : cases) {
        // The joined arguments label a failure; without them it would not show which row it came
        // from.
        std::string line;
        for (const std::string_view arg : c.args)
            line += std::string(arg) + " ";
        SCOPED_TRACE(line);
        const commandLine result = parsed(c.args);
        // EXPECT lets the row go on to its check, so one run shows both the error text and the
        // wrong fields.
        EXPECT_EQ(result.error, "");
        c.check(result);
    }
}

// Each text begins with the program and any command that refused the line, and ends with the help
// to try. Whole strings are compared, so new wording, a new report kind or a new tg or tsg column
// has to be carried over to these rows.
TEST(CommandLine, AUsageErrorIsOneLineNamingTheBadArgument) {
    // Some rows differ in a small point. A final --dir and an empty --out= both lack a value. Game
    // 0 is refused. qtrs is a column of the tg report but not of tsg, so names are checked per
    // kind. 'pts,' and 'Jones, Mike;;' leave an empty item, which is an error and is not skipped.
    // An option given twice is refused even when the value is the same or the spelling differs.
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases = {
        {{"--colour"}, "courtbook: unknown argument '--colour' (try 'courtbook --help')"},
        {{"--help", "--version"},
         "courtbook: unexpected argument '--version' (try 'courtbook --help')"},
        {{"report"},
         "courtbook report: give the report kind: tg, ps, tsg, tsp, adv or pbp (try 'courtbook "
         "report "
         "--help')"},
        {{"report", "season"},
         "courtbook report: unknown report kind 'season'; give tg, ps, tsg, tsp, adv or pbp (try "
         "'courtbook report --help')"},
        {{"report", "--dir", "d", "tsg"},
         "courtbook report: give the report kind (tg, ps, tsg, tsp, adv or pbp) before '--dir' "
         "(try "
         "'courtbook report --help')"},
        {{"report", "tsg", "--fast"},
         "courtbook report: unknown option '--fast' (try 'courtbook report --help')"},
        {{"report", "tsg", "--dir"},
         "courtbook report: option '--dir' needs a value (try 'courtbook report --help')"},
        {{"report", "tsg", "--out="},
         "courtbook report: option '--out' needs a value (try 'courtbook report --help')"},
        {{"report", "tsg", "extra"},
         "courtbook report: unexpected argument 'extra' (try 'courtbook report --help')"},
        {{"report", "tg"},
         "courtbook report: the tg report needs --game N|FILE (try 'courtbook report --help')"},
        {{"report", "ps"},
         "courtbook report: the ps report needs --player NAME (try 'courtbook report --help')"},
        {{"report", "tsg", "--game", "1"},
         "courtbook report: option '--game' is for the tg and pbp report (try 'courtbook report "
         "--help')"},
        {{"report", "tg", "--game", "1", "--games", "all"},
         "courtbook report: option '--games' is for the ps, tsg, tsp and adv report (try "
         "'courtbook report --help')"},
        {{"report", "tsg", "--players", "all"},
         "courtbook report: option '--players' is for the tg, tsp and adv report (try 'courtbook "
         "report --help')"},
        {{"report", "tsg", "--games", "1,x"},
         "courtbook report: unknown games '--games 1,x'; give all, conference, nonconference, "
         "tournament or game numbers (try 'courtbook report --help')"},
        {{"report", "tsg", "--games", "0"},
         "courtbook report: unknown games '--games 0'; give all, conference, nonconference, "
         "tournament or game numbers (try 'courtbook report --help')"},
        {{"report", "tsp", "--players", "played"},
         "courtbook report: unknown players '--players played'; give all or names (try "
         "'courtbook report --help')"},
        {{"report", "tg", "--game", "1", "--players", "Jones, Mike;;"},
         "courtbook report: unknown players '--players Jones, Mike;;'; give all, played or "
         "names (try 'courtbook report --help')"},
        {{"report", "tsg", "--columns", "pts,qtrs"},
         "courtbook report: unknown column 'qtrs' in '--columns pts,qtrs'; the tsg report's "
         "columns are pts, 3pa, 3pm, 3p%, 2pa, 2pm, 2p%, fga, fgm, fg%, fta, ftm, ft%, ast, oreb, "
         "dreb, reb, fouls, stl, to, blk, chg, rating (try 'courtbook report --help')"},
        {{"report", "tg", "--game", "1", "--columns", "pts,"},
         "courtbook report: unknown column '' in '--columns pts,'; the tg report's columns are "
         "qtrs, pts, pts/qtr, 3pa, 3pm, 3p%, 2pa, 2pm, 2p%, fga, fgm, fg%, fta, ftm, ft%, ast, "
         "oreb, dreb, reb, fouls, stl, to, blk, chg, ptsagn, rating (try 'courtbook report "
         "--help')"},
        {{"report", "adv", "--columns", "pts"},
         "courtbook report: option '--columns' is for the tg, ps, tsg and tsp report (try "
         "'courtbook report --help')"},
        {{"report", "tsg", "--columns="},
         "courtbook report: option '--columns' needs a value (try 'courtbook report --help')"},
        {{"report", "tsg", "--format", "html"},
         "courtbook report: unknown format '--format html'; give text or csv (try 'courtbook "
         "report --help')"},
        {{"check", "a", "b"},
         "courtbook check: unexpected argument 'b' (try 'courtbook check --help')"},
        {{"check", "--out", "x"},
         "courtbook check: unknown option '--out' (try 'courtbook check --help')"},
        {{"export", "d"},
         "courtbook export: give the CSV file with --out FILE (or --out - for standard output) "
         "(try 'courtbook export --help')"},
        {{"export", "--out"},
         "courtbook export: option '--out' needs a value (try 'courtbook export --help')"},
        {{"report", "tsg", "--out", "a.txt", "--out", "TEAM001.CBT"},
         "courtbook report: option '--out' is given twice (try 'courtbook report --help')"},
        {{"report", "tsg", "--team=1", "--team", "1"},
         "courtbook report: option '--team' is given twice (try 'courtbook report --help')"},
        {{"export", "--out", "x", "--team", "1", "--team=2"},
         "courtbook export: option '--team' is given twice (try 'courtbook export --help')"},
        {{"site", "--out", "x", "--out", "y"},
         "courtbook site: option '--out' is given twice (try 'courtbook site --help')"},
        {{"export", "--out", "x", "--sort", "y"},
         "courtbook export: unknown option '--sort' (try 'courtbook export --help')"},
    };
    for (const auto& [args, error] : cases) {
        // The expected text differs from row to row, so it serves as the label.
        SCOPED_TRACE(error);
        // The other fields of a refused line are not compared, so these rows promise nothing about
        // them.
        EXPECT_EQ(parsed(args).error, error);
    }
}

}  // namespace
