// `courtbook report` against the program's File destination, and its no-report cases.
#include "app/report_command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/command_runner.h"
#include "data/file_faults.h"
#include "data/notify.h"
#include "report_text/csv_writer.h"
#include "report_text/option_table.h"
#include "report_text/player_season_writer.h"
#include "report_text/report_choice.h"
#include "reports/player_season_report.h"
#include "reports/season_report_common.h"
#include "reports/team_game_report.h"
#include "reports/team_season_games_report.h"
#include "reports/team_season_players_report.h"
#include "state/season.h"
#include "support/text.h"

namespace fs = std::filesystem;

namespace {

// An option word and its value, changed from the defaults.
using wordValue = std::pair<std::size_t, std::uint16_t>;

// The record starts from its own defaults, takes the File destination, and only then the case's
// changes, so a change may override what is set before it and the last pair for a word wins. The
// destination words must sit at the same places in the four record types this is used with.
template <class Record>
Record withWords(const std::vector<wordValue>& changes) {
    Record record;
    // Bound by reference, so the assignments below land in the record that is returned.
    auto& words = record.words();
    words[destinationWord::screen] = 0;  // the File destination only
    words[destinationWord::printer] = 0;
    words[destinationWord::file] = 1;
    for (const auto& [word, value] : changes)
        words[word] = value;
    return record;
}

// The column words [first, last] all off but `shown`.
std::vector<wordValue> onlyColumns(std::size_t first, std::size_t last,
                                   const std::vector<std::size_t>& shown) {
    // Both ends are included, and each word of the range gets an entry of its own, 0 or 1, so the
    // record's defaults play no part inside it. With totalPoints to rating as the range and
    // totalPoints and turnovers shown, those two get 1 and the others between get 0; words outside
    // the range keep their defaults.
    std::vector<wordValue> words;
    for (std::size_t w = first; w <= last; ++w)
        words.emplace_back(w, std::ranges::find(shown, w) != shown.end() ? 1 : 0);
    return words;
}

// One report made both ways: the options the program holds, the command line's arguments.
struct reportCase {
    // Goes into the failure trace, which is how a failing row of the table is told from the
    // others.
    std::string name;
    // "sample" picks the sample season; any other text gets the fixture season.
    std::string season;  // a folder of seasons: the report fixtures or the sample season
    // Decides which record storeOptions fills, which maker makeInProgram calls, and the KIND word
    // of the command.
    reportKind kind;
    std::vector<wordValue> words;   // the saved options
    std::vector<std::string> args;  // after "report KIND"
    // The saved options the command line reads, when not the same.
    std::vector<wordValue> cliWords = {};
};

// Both seasons lie in the source tree, so tests work on copies of them and never open them in
// place.
const fs::path fixtureSeason = fs::path(COURTBOOK_SOURCE_DIR) / "tests/fixtures/reports/season";
const fs::path sampleSeason = fs::path(COURTBOOK_SOURCE_DIR) / "examples/season";

// The report makers work on the one programSeason() of the process, so the fixture saves what its
// tests change there, gives each test a temporary folder, and puts the settings and the working
// folder back afterwards.
class ReportCommandTest : public testing::Test {
  protected:
    void SetUp() override {
        startDir_ = fs::current_path();
        // mkdtemp writes the folder's name over the X's in place, so the pattern has to be a
        // string of its own that may be changed.
        std::string pattern = (fs::temp_directory_path() / "courtbook-cli-XXXXXX").string();
        // Resolved to a path without links, in case the system's temporary folder is itself
        // reached through one.
        dir_ = fs::canonical(mkdtemp(pattern.data()));
        savedSettings_ = programSeason().settings;
    }
    // The season lets go of its game, games and team before their files are deleted. The working
    // folder goes back first too: openSeason leaves the process inside dir_, and removing that
    // would leave it in a folder that no longer exists.
    void TearDown() override {
        programSeason().game.reset();
        programSeason().games.reset();
        programSeason().team.closeTeamFile();
        programSeason().settings = savedSettings_;
        fs::current_path(startDir_);
        programSeason().teams.markDirty();
        fs::remove_all(dir_);
    }

    // Copies the season into a folder of its own and opens its team as the program does.
    fs::path openSeason(const fs::path& season) {
        // Cleared first because a test may open one season after another, and files left from the
        // last one would mix with the new. The copy takes the files directly in the season's
        // folder, not those of subfolders.
        const fs::path folder = dir_ / "team";
        fs::remove_all(folder);
        fs::copy(season, folder);
        // The team file is opened by its bare name, so the working folder must be the copy at that
        // moment.
        fs::current_path(folder);
        programSeason().team.openTeamFile("TEAM001.CBT");
        programSeason().games =
            std::make_unique<gameFileMgr>(programSeason().team.dir(), "TEAM001.CBT");
        // Left at dir_, one level above the team, so that relative names in a test, such as
        // "team/TEAM001.CBT", start from here.
        fs::current_path(dir_);
        return folder;
    }

    // Stores the case's options in the settings file `settings` through programSeason().settings.
    static void storeOptions(const fs::path& settings, reportKind kind,
                             const std::vector<wordValue>& words) {
        // The settings object is bound to the given file before the options are set. The program's
        // makers read the object and the command reads the same file through --settings, which is
        // how both sides get the same options.
        programSeason().settings = reportMgr(settings);
        // A word's number has a meaning only within its own record type, so the words go into the
        // record of the case's kind and the other kinds are left alone.
        switch (kind) {
            case reportKind::tg:
                programSeason().settings.setGmRpt(withWords<gameReport>(words));
                break;
            case reportKind::ps:
                programSeason().settings.setPSRpt(withWords<PSReport>(words));
                break;
            case reportKind::tsg:
                programSeason().settings.setTSGRpt(withWords<TSGReport>(words));
                break;
            case reportKind::tsp:
                programSeason().settings.setTSRpt(withWords<TSReport>(words));
                break;
            case reportKind::adv:  // keep no options
            case reportKind::pbp:
                break;
        }
    }

    // The games the program's report covers: by the games word, or the numbers marked.
    static schedList programGames(std::uint16_t choice, const std::vector<unsigned>& marked) {
        schedList list;
        // The cases use 0 for all games, 1 for conference, 2 for nonconference and 3 for
        // tournament games, which listGames picks out itself; 4 stands for marked games, which
        // need the numbers.
        if (choice < 4) {
            listGames(nullptr, programSeason(), choice, list);
            return list;
        }
        schedList all;
        programSeason().games->getDateOpntStrings(all);
        // Numbers count from 1 in the order of the season's list: marked {1, 3} takes all[0] and
        // all[2]. The result keeps the list's order however the numbers were typed, a number given
        // twice counts once, and one past the end picks nothing.
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (std::ranges::find(marked, i + 1) != marked.end()) list.push_back(all[i]);
        }
        return list;
    }

    // Makes the case's report through the program's maker with the File destination.
    void makeInProgram(const reportCase& c, const reportArguments& a, const fs::path& file) {
        // Looks in the words saved for the program, not in cliWords. The callers pass 0 as the
        // fallback, so a case that leaves out its games or players word relies on 0 being the
        // record's default. The first pair for a word counts here but the last in withWords, so a
        // case should name a word once.
        const auto word = [&](std::size_t w, std::uint16_t fallback) {
            for (const auto& [at, value] : c.words)
                if (at == w) return value;
            return fallback;
        };
        const std::string name = file.string();
        switch (c.kind) {
            case reportKind::tg: {
                schedList all;
                programSeason().games->getDateOpntStrings(all);
                // Game "1" is all[0]. The number is converted without a check, so a tg case in the
                // table must give a number: a file name such as T001G002.CBG would make std::stoul
                // throw.
                programSeason().game = std::make_unique<gameFile>(
                    programSeason().games->gamePathOf(all[std::stoul(a.game) - 1]));
                programSeason().game->readGame();
                playerRecordList players;
                // 0 takes the game's whole player list and 1 those who played; with 2 the set
                // stays empty here and the loop below fills it from the names.
                const std::uint16_t choice = word(tgWord::players, 0);
                if (choice == 0) players = programSeason().game->getPlayerRecList();
                if (choice == 1) programSeason().game->playersWhoPlayed(players);
                // Runs for each choice, but adds nobody when the command line gave no names.
                for (const playerRecord& record : programSeason().game->getPlayerRecList()) {
                    const bool marked = std::ranges::any_of(a.players.names, [&](auto& name) {
                        // A player without a first name is listed with a blank after the comma,
                        // while the case types "Baker,". Trimming both sides makes the two equal.
                        return trimBlanks(name) == trimBlanks(record.name().fullName());
                    });
                    if (marked) players.insert(record);
                }
                makeTGReport(nullptr, programSeason(), name, players);
                break;
            }
            case reportKind::ps: {
                // The player goes to the maker as parsed, with no roster lookup on this side, so a
                // ps case must spell him exactly as the roster does, down to the last blank of
                // "Baker, ".
                makePSReport(nullptr, programSeason(), name, a.player,
                             programGames(word(psWord::games, 0), a.games.numbers));
                break;
            }
            case reportKind::tsg:
                makeTSGReport(nullptr, programSeason(), name,
                              programGames(word(tsgWord::games, 0), a.games.numbers));
                break;
            case reportKind::tsp: {
                // The roster, less the players not marked, as the marking list gives them.
                std::vector<std::string> players;
                // Starting from the whole roster and striking names out keeps the roster's order,
                // although the case types Brooks before Anderson. Names are compared untrimmed
                // here, so they must match the roster exactly.
                programSeason().team.getPlayerNames(players);
                if (word(tspWord::players, 0) != 0) {
                    std::erase_if(players, [&](const std::string& name) {
                        return std::ranges::find(a.players.names, name) == a.players.names.end();
                    });
                }
                makeTSReport(nullptr, programSeason(), name,
                             programGames(word(tspWord::games, 0), a.games.numbers), players);
                break;
            }
            case reportKind::adv:
            case reportKind::pbp:  // tested with the live game
                // A row of these kinds has to fail, since no report would be made to compare with.
                ADD_FAILURE() << "no case of the program's report makers";
                break;
        }
    }

    // Runs `courtbook report` in-process; returns its exit status.
    static int runCommand(std::vector<std::string> args, std::string& out, std::string& err) {
        // The views point into args, which is taken by value and so stays alive until the command
        // has finished.
        std::vector<std::string_view> views(args.begin(), args.end());
        const commandLine line = parseCommandLine(views);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. After a parse error the command therefore still runs, with whatever was
        // parsed.
        EXPECT_EQ(line.error, "");
        // Cleared so that a test can pass the same two strings to one run after another and see
        // the output of the last.
        out.clear();
        err.clear();
        return runReportCommand(line.report, out, err);
    }

    // Gives the full command line of a case. The same arguments are parsed for the program's side
    // and run for the command's side, so a row states its game, player or marks once.
    static std::vector<std::string> commandArgs(const reportCase& c, const fs::path& folder,
                                                const fs::path& settings) {
        // The kind's enum value is the index, so the names must stand in the order of reportKind;
        // the kinds after these four have no name here.
        constexpr std::array<std::string_view, 4> kinds = {"tg", "ps", "tsg", "tsp"};
        std::vector<std::string> args = {"report",     std::string(kinds[static_cast<int>(c.kind)]),
                                         "--dir",      folder.string(),
                                         "--settings", settings.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        return args;
    }

    // Protected rather than private because each TEST_F body is a class derived from this fixture.
    fs::path dir_;

  private:
    fs::path startDir_;
    reportMgr savedSettings_;
};

// In a row with cliWords the command reads saved options that differ from the program's, so its
// arguments must make up the difference: the saved rating column is 0 where --columns names
// RATING, and the report must still show it. Empty cliWords mean "the same as words", so a row
// that wants the default saved has to write it out, as {tgWord::players, 0} does. The columns
// "to,pts,to" cover a wrong order and a repeated name at once.
const std::vector<reportCase> reportCases = {
    {"tg defaults", "fixture", reportKind::tg, {}, {"--game", "1"}},
    {"tg players who played, a later game",
     "fixture",
     reportKind::tg,
     {{tgWord::players, 1}},
     {"--game", "5"}},
    {"tg marked players",
     "fixture",
     reportKind::tg,
     {{tgWord::players, 2}},
     {"--game", "1", "--players", "Adams, Bob;Baker,"}},
    {"tg heading and columns off",
     "fixture",
     reportKind::tg,
     {{tgWord::teamNames, 0},
      {tgWord::finalScore, 0},
      {tgWord::quarterScores, 0},
      {tgWord::totalPoints, 0},
      {tgWord::threePtPct, 0},
      {tgWord::freeThrowPct, 0},
      {tgWord::rating, 0},
      {tgWord::key, 0}},
     {"--game", "2"}},
    {"tg played given on the command line",
     "sample",
     reportKind::tg,
     {{tgWord::players, 1}},
     {"--game", "7", "--players", "played"},
     {{tgWord::players, 0}}},
    {"tg sample season defaults", "sample", reportKind::tg, {}, {"--game", "20"}},
    {"ps all games", "fixture", reportKind::ps, {}, {"--player", "Adams, Bob"}},
    {"ps conference games, no key",
     "fixture",
     reportKind::ps,
     {{psWord::games, 1}, {psWord::key, 0}},
     {"--player", "Castellanos-Rivera, Alexandra"}},
    {"ps marked games of the player without a first name",
     "fixture",
     reportKind::ps,
     {{psWord::games, 4}},
     {"--player", "Baker, ", "--games", "1,3"}},
    {"ps sample season, totals off",
     "sample",
     reportKind::ps,
     {{psWord::totals, 0}},
     {"--player", "Anderson, Marcus"}},
    {"tsg all games", "fixture", reportKind::tsg, {}, {}},
    {"tsg tournament games by the command line",
     "sample",
     reportKind::tsg,
     {{tsgWord::games, 3}},
     {"--games", "tournament"},
     {{tsgWord::games, 0}}},
    {"tsg marked games, averages only",
     "sample",
     reportKind::tsg,
     {{tsgWord::games, 4}, {tsgWord::teamTotals, 0}, {tsgWord::opponentTotals, 0}},
     {"--games", "2,5,19"}},
    {"tsg nonconference, columns off",
     "fixture",
     reportKind::tsg,
     {{tsgWord::games, 2},
      {tsgWord::totalPoints, 0},
      {tsgWord::threePtPct, 0},
      {tsgWord::rating, 0}},
     {}},
    {"tsp all", "fixture", reportKind::tsp, {}, {}},
    {"tsp marked players of conference games",
     "sample",
     reportKind::tsp,
     {{tspWord::games, 1}, {tspWord::players, 1}},
     {"--players", "Brooks, Tyler;Anderson, Marcus"}},
    {"tsp heading off, per-game columns off",
     "sample",
     reportKind::tsp,
     {{tspWord::teamName, 0},
      {tspWord::title, 0},
      {tspWord::pointsPerGame, 0},
      {tspWord::assistsPerGame, 0},
      {tspWord::reboundsPerGame, 0}},
     {}},
    {"tsp marked games of a season without some",
     "fixture",
     reportKind::tsp,
     {{tspWord::games, 4}},
     {"--games", "2,4"}},
    {"tg columns by the command line",
     "fixture",
     reportKind::tg,
     onlyColumns(tgWord::quarters, tgWord::rating,
                 {tgWord::totalPoints, tgWord::totalRebounds, tgWord::rating}),
     {"--game", "1", "--columns", "pts,reb,RATING"},
     {{tgWord::rating, 0}}},
    {"ps columns by the command line",
     "sample",
     reportKind::ps,
     onlyColumns(psWord::quarters, psWord::rating, {psWord::fieldGoalPct, psWord::assists}),
     {"--player", "Anderson, Marcus", "--columns", "fg%,ast"},
     {{psWord::fieldGoalPct, 0}}},
    {"tsg columns by the command line keep the report's order",
     "fixture",
     reportKind::tsg,
     onlyColumns(tsgWord::totalPoints, tsgWord::rating, {tsgWord::totalPoints, tsgWord::turnovers}),
     {"--columns", "to,pts,to"},
     {{tsgWord::totalPoints, 0}}},
    {"tsp columns and players by the command line",
     "sample",
     reportKind::tsp,
     [] {
         // Built in a function called on the spot, because the row needs the column words and one
         // word more in a single list.
         auto words = onlyColumns(
             tspWord::gamesPlayed, tspWord::rating,
             {tspWord::gamesPlayed, tspWord::pointsPerGame, tspWord::pointsAgainstPerGame});
         // Without this word makeInProgram would keep the whole roster, while the command's
         // --players names one man.
         words.emplace_back(tspWord::players, 1);
         return words;
     }(),
     {"--columns", "games,pts/g,ptsagn/g", "--players", "Brooks, Tyler"},
     {{tspWord::pointsAgainstPerGame, 0}}},
};

// For each row the program makes the text and the CSV file first; then the command makes both
// again, each to a file and to standard output, and the bytes are compared.
TEST_F(ReportCommandTest, ReportsEqualTheFileDestinationByteForByte) {
    for (const reportCase& c : reportCases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each row, so no row sees what an earlier one left in the team's folder.
        const fs::path folder = openSeason(c.season == "sample" ? sampleSeason : fixtureSeason);
        const fs::path settings = dir_ / "CBOPTS.RPT";
        const std::vector<std::string> args = commandArgs(c, folder, settings);
        std::vector<std::string_view> views(args.begin(), args.end());
        // The program's side takes its game, player, names and numbers from the command's own
        // parse.
        const reportArguments parsedArgs = parseCommandLine(views).report;

        storeOptions(settings, c.kind, c.words);
        makeInProgram(c, parsedArgs, dir_ / "program.txt");
        const std::string program = fileBytes(dir_ / "program.txt");
        // Two empty files would compare equal, so the program must have written something before
        // the comparison means anything.
        ASSERT_FALSE(program.empty());
        makeInProgram(c, parsedArgs, dir_ / "program.Csv");  // a CSV file name in any case
        const std::string programCsv = fileBytes(dir_ / "program.Csv");
        ASSERT_TRUE(programCsv.starts_with("Line,Name,")) << programCsv;

        // Must come after both of the program's files are made: it replaces the settings the
        // makers read with those the command is to read.
        storeOptions(settings, c.kind, c.cliWords.empty() ? c.words : c.cliWords);
        std::string out;
        std::string err;
        std::vector<std::string> toFile = args;
        toFile.insert(toFile.end(), {"--out", (dir_ / "command.txt").string()});
        EXPECT_EQ(runCommand(toFile, out, err), exitDone) << err;
        EXPECT_EQ(out, "");
        EXPECT_EQ(fileBytes(dir_ / "command.txt"), program);

        EXPECT_EQ(runCommand(args, out, err), exitDone) << err;
        // The file has CR LF line ends and standard output LF alone, so the CRs are taken out of
        // the expected text before comparing.
        std::string withoutCr = program;
        std::erase(withoutCr, '\r');
        EXPECT_EQ(out, withoutCr) << "standard output: LF line ends";

        std::vector<std::string> asCsv = args;
        asCsv.insert(asCsv.end(), {"--format", "csv", "--out", (dir_ / "command.csv").string()});
        EXPECT_EQ(runCommand(asCsv, out, err), exitDone) << err;
        EXPECT_EQ(fileBytes(dir_ / "command.csv"), programCsv);
        // Drops the last two arguments, --out and its path, and leaves --format csv, so the same
        // CSV now goes to standard output.
        asCsv.resize(asCsv.size() - 2);
        EXPECT_EQ(runCommand(asCsv, out, err), exitDone) << err;
        EXPECT_EQ(out, programCsv) << "CSV keeps its CR LF on standard output";
        // Checked after all four runs: the settings object still holds what was stored before
        // them, and the file must hold the same.
        EXPECT_EQ(fileBytes(settings), programSeason().settings.content()) << "nothing is written";
    }
}

// A command that only reads runs beside a running program and never writes: not even a
// dead program's temporary file goes from the team's or the settings' folder.
TEST_F(ReportCommandTest, AReportChangesNothingInEitherFolder) {
    // Needs the process number of a program that has surely ended. A child that exits at once
    // provides it, and waiting for it matters, since an ended child keeps its number in use until
    // it is waited for.
    const fs::path folder = openSeason(fixtureSeason);
    const pid_t gone = fork();
    // _exit leaves without running the exit handlers or flushing the buffers the child has copied
    // from the test.
    if (gone == 0) _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    // The process number is part of the name: a child numbered 4321 gives TEMP.4321.0.$$$.
    const std::string stale = "TEMP." + std::to_string(gone) + ".0.$$$";
    for (const fs::path& dir : {folder, dir_})
        std::ofstream(dir / stale) << "a dead program's";
    std::ofstream(dir_ / "CBOPTS.RPT") << programSeason().settings.content();

    std::string out;
    std::string err;
    EXPECT_EQ(runCommand({"report", "tsg", "--dir", folder.string(), "--settings",
                          (dir_ / "CBOPTS.RPT").string()},
                         out, err),
              exitDone)
        << err;
    // Shows that the command really made a report, so the files were not spared merely because it
    // stopped early.
    EXPECT_FALSE(out.empty());
    for (const fs::path& dir : {folder, dir_})
        EXPECT_TRUE(fs::exists(dir / stale)) << dir;
}

// Every file and link under `root`, each with its bytes or where it leads.
std::map<std::string, std::string> filesUnder(const fs::path& root) {
    // Folders get no entry of their own, so two results compare equal when the files, their bytes
    // and the links do, even if an empty folder has come or gone.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        // Asked before is_regular_file, which follows links: report.txt would otherwise be noted
        // with the team file's bytes, and a link replaced by a file of the same content would go
        // unnoticed. The iterator does not enter linked folders, so "linked" is one entry too.
        if (entry.is_symlink()) {
            files[name] = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            files[name] = fileBytes(entry.path());
        }
    }
    return files;
}

// The report file of a report or an export is never one of the program's own files, however
// it is named: the command is refused as the File destination refuses it, and nothing changes.
TEST_F(ReportCommandTest, NoReportOrExportReplacesTheProgramsOwnFiles) {
    const fs::path folder = openSeason(fixtureSeason);
    std::ofstream(folder / "HELP.HLP") << "help";
    fs::create_directory_symlink(folder, dir_ / "linked");
    fs::create_symlink(folder / "TEAM001.CBT", dir_ / "report.txt");
    // Taken once the help file and both links exist, so that they count as part of the state to be
    // kept.
    const std::map<std::string, std::string> before = filesUnder(dir_);
    // Relative names start from dir_, where openSeason left the process. The list reaches the
    // files by plain name, in other letter case, through "..", by absolute path, through a linked
    // folder and through a link to the file itself.
    const std::string outs[] = {"team/TEAM001.CBT",          "./team/team001.cbt",
                                "team/../team/T001G001.CBG", (folder / "T001G002.CBG").string(),
                                "linked/TEAM001.CBT",        "report.txt",
                                "team/CBOPTS.RPT",           "team/help.hlp",
                                "team/COURTBOOK.JNL",        "team/TEAM001.CBT.damaged",
                                "team/lastteam.cbl",         "team/TEAM001.CBN",
                                "team/t001g003.cbp"};
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"report", "tsp", "--dir", "team"},
          std::vector<std::string>{"export", "team"}}) {
        for (const std::string& name : outs) {
            SCOPED_TRACE(command[0] + " --out " + name);
            std::vector<std::string> args = command;
            args.insert(args.end(), {"--out", name});
            std::vector<std::string_view> views(args.begin(), args.end());
            const commandLine line = parseCommandLine(views);
            ASSERT_EQ(line.error, "");
            std::string out;
            std::string err;
            // The global function is meant: inside the fixture the bare name is the helper above,
            // which runs reports and nothing else, while this loop also runs export.
            EXPECT_EQ(::runCommand(line, out, err), exitTold);
            // The message repeats the name as it was typed, not the path it leads to.
            EXPECT_EQ(err, "The name \"" + name +
                               "\" is one of the program's own files.  Use a different file "
                               "name.\n");
            EXPECT_EQ(out, "");
            // Compared after each name and not once at the end, so the trace shows which one
            // changed a file.
            EXPECT_EQ(filesUnder(dir_), before);
        }
    }
}

// One refused command: args follow the word "report", and err is the whole expected error output,
// compared exactly.
struct toldCase {
    std::string name;
    std::vector<std::string> args;
    int status;
    std::string err;
};

// Status 1 goes with the messages of the program itself, and status 2 with the lines that begin
// "courtbook report:" and point to --help.
TEST_F(ReportCommandTest, WithoutAReportTheStatusAndTheProgramsMessageOrAUsageLine) {
    // A folder with the fixture team, a team without players or games, and one game without
    // statistics.
    const fs::path folder = openSeason(fixtureSeason);
    const std::vector<toldCase> cases = {
        {"game without data",
         {"tg", "--game", "4"},
         1,
         "There are no stats entered for this game.\n"},
        {"player without data",
         {"ps", "--player", "Evans, Dan"},
         1,
         "There are no stats entered for this player.\n"},
        {"player without data in the games",
         {"ps", "--player", "Adams, Bob", "--games", "4"},
         1,
         "For the games selected, there are no stats entered for this player.\n"},
        {"no such player",
         {"ps", "--player", "Zed, Al"},
         2,
         "courtbook report: no player 'Zed, Al' on the roster (try 'courtbook report --help')\n"},
        {"no such game",
         {"tg", "--game", "9"},
         2,
         "courtbook report: no game 9; the team has 5 games (try 'courtbook report --help')\n"},
        {"no such game file",
         {"tg", "--game", "T001G009.CBG"},
         2,
         "courtbook report: no game file 'T001G009.CBG' of the team (try 'courtbook report "
         "--help')\n"},
        {"no such team",
         {"tsg", "--team", "2"},
         2,
         "courtbook report: no team 2; the folder has 1 teams (try 'courtbook report --help')\n"},
        {"no such team file",
         {"tsg", "--team", "TEAM004.CBT"},
         2,
         "courtbook report: no team file 'TEAM004.CBT' in the folder (try 'courtbook report "
         "--help')\n"},
        {"marked games kept without a list",
         {"tsg"},
         2,
         "courtbook report: the saved options cover selected games; give them with --games "
         "LIST (try 'courtbook report --help')\n"},
        {"no such folder",
         {"tsg", "--dir", (dir_ / "none").string()},
         2,
         "courtbook report: no folder '" + (dir_ / "none").string() +
             "' (try 'courtbook report --help')\n"},
        {"report file not writable",
         {"tsp", "--out", (dir_ / "none/r.txt").string()},
         1,
         "Unable to write report to a disk file.  Check the disk.\n"},
    };
    const fs::path settings = dir_ / "CBOPTS.RPT";
    // Makes the bare tsg case fail for want of --games. The other tsg cases read the same options
    // yet expect the message about the team or the folder, so those are looked for before the
    // missing list is told.
    storeOptions(settings, reportKind::tsg, {{tsgWord::games, 4}});  // marked games saved
    for (const toldCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"report"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // Cases run on the fixture team unless they bring a folder of their own, as "no such
        // folder" does.
        if (std::ranges::find(c.args, "--dir") == c.args.end())
            args.insert(args.end(), {"--dir", folder.string()});
        args.insert(args.end(), {"--settings", settings.string()});
        std::string out;
        std::string err;
        EXPECT_EQ(runCommand(args, out, err), c.status);
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(out, "");
    }
}

TEST_F(ReportCommandTest, EmptyFoldersAndTeamsAreToldAsTheProgramTellsThem) {
    const fs::path empty = dir_ / "empty";
    fs::create_directories(empty);
    // A team file of one line, so the team has no players and no games. The folder "empty" beside
    // it has no team at all.
    std::ofstream(dir_ / "TEAM001.CBT", std::ios::binary) << "Empty\r\n";
    const std::vector<toldCase> cases = {
        {"no teams",
         {"tsg", "--dir", empty.string()},
         1,
         "There are no teams in this directory.  Change directories or add a new team.\n"},
        {"no games for tsg",
         {"tsg", "--dir", dir_.string()},
         1,
         "There are no games entered for this team.\n"},
        {"no games for tsp",
         {"tsp", "--dir", dir_.string()},
         1,
         "There are no games entered for this team.\n"},
        {"no games to select",
         {"tg", "--game", "1", "--dir", dir_.string()},
         1,
         "There are no games entered for this team.  Games must be added before they can be "
         "selected.\n"},
        {"no players",
         {"ps", "--player", "Adams, Bob", "--dir", dir_.string()},
         1,
         "There are no players entered for this team.\n"},
    };
    for (const toldCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"report"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // A settings file that does not exist is no error: the expected messages are about the
        // teams, games and players, and the file must still be missing afterwards.
        args.insert(args.end(), {"--settings", (dir_ / "missing.RPT").string()});
        std::string out;
        std::string err;
        EXPECT_EQ(runCommand(args, out, err), c.status);
        EXPECT_EQ(err, c.err);
        EXPECT_FALSE(fs::exists(dir_ / "missing.RPT")) << "nothing is written";
    }
}

// A report command opens each file it reads once: a season report the settings, the team file
// (listed and opened from one read) and each game, and the Team Game report no more (the game
// chosen is the one the list building read).
TEST_F(ReportCommandTest, EachFileIsOpenedOnce) {
    const fs::path folder = openSeason(fixtureSeason);
    const fs::path settings = dir_ / "CBOPTS.RPT";
    storeOptions(settings, reportKind::tg, {});
    // Runs one command and gives the number of files it opened. The count is cleared right before
    // the run, since preparing the season and the settings opens files as well.
    const auto opensOf = [&](std::vector<std::string> args) {
        args.insert(args.end(), {"--dir", folder.string(), "--settings", settings.string()});
        std::string out;
        std::string err;
        clearFaults();
        EXPECT_EQ(runCommand(args, out, err), exitDone) << err;
        return callsMade(fileOp::open);
    };
    // The season report's count is the measure for both Team Game runs, one choosing its game by
    // number and one by file name.
    const std::size_t season = opensOf({"report", "tsg"});
    EXPECT_EQ(opensOf({"report", "tg", "--game", "3"}), season);
    EXPECT_EQ(opensOf({"report", "tg", "--game", "T001G002.CBG"}), season);
    // The 2 are the settings and the team file; the fixture's five games make it 7.
    EXPECT_EQ(season, 2 + programSeason().games->getDFList().size());
}

TEST_F(ReportCommandTest, PlayersWhoPlayedNoneIsTold) {
    const fs::path folder = openSeason(fixtureSeason);
    const fs::path settings = dir_ / "CBOPTS.RPT";
    storeOptions(settings, reportKind::tg, {});
    // A game with its score but no player's statistics.
    schedList all;
    programSeason().games->getDateOpntStrings(all);
    gameFile game(programSeason().games->gamePathOf(all[0]));
    game.readGame();
    // Each player's record is overwritten with empty statistics. A failed write ends the test
    // here, since the data left over would let the report below succeed.
    for (const playerRecord& player : game.getPlayerRecList())
        ASSERT_NE(game.setPlayerRec(player.name(), playerStats{}), writeResult::failed);
    std::string out;
    std::string err;
    EXPECT_EQ(runCommand({"report", "tg", "--game", "1", "--players", "played", "--dir",
                          folder.string(), "--settings", settings.string()},
                         out, err),
              exitTold);
    // The game itself still has its score, so this is a different message from the one for a game
    // without stats.
    EXPECT_EQ(err, "No player data is entered for this game.\n");
}

// A player is named on the command line as the lists show him: UTF-8, any letter case, or
// without his accents; a name two roster names fit equally well is refused with both.
TEST_F(ReportCommandTest, PlayersAreFoundAsTheListsShowThem) {
    // Copied without openSeason, because here the command alone reads the team and the program's
    // season is not needed.
    const fs::path folder = dir_ / "accents";
    fs::copy(fixtureSeason, folder);
    // Diaz becomes Díaz (í is byte A1 in the files).
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        std::string bytes = fileBytes(file.path());
        // Surname and first name stand on lines of their own, so matching both changes no other
        // Diaz. Each search starts at the front again and ends because a replaced name no longer
        // matches. Four bytes replace four, which keeps the file's length. The literal is split
        // after \xA1 because the "a" that follows would be read as another hex digit.
        for (std::size_t at; (at = bytes.find("Diaz\r\nCarl")) != std::string::npos;)
            bytes.replace(at, 4,
                          "D\xA1"
                          "az");
        std::ofstream(file.path(), std::ios::binary) << bytes;
    }
    const fs::path settings = dir_ / "CBOPTS.RPT";
    storeOptions(settings, reportKind::ps, {});
    // Checks the status and returns the text that belongs to it: the report after success,
    // otherwise the error.
    const auto report = [&](std::vector<std::string> args, int status) {
        args.insert(args.begin(), "report");
        args.insert(args.end(), {"--dir", folder.string(), "--settings", settings.string()});
        std::string out;
        std::string err;
        EXPECT_EQ(runCommand(args, out, err), status) << err;
        return status == exitDone ? out : err;
    };
    // The name is typed here as the file's own bytes, and the result is the standard the other
    // spellings are held to.
    const std::string ps = report({"ps", "--player",
                                   "D\xA1"
                                   "az, Carl"},
                                  exitDone);
    EXPECT_NE(ps.find("Díaz, Carl"), std::string::npos);  // shown in UTF-8
    // The last spelling has no blank after the comma and must be refused: blanks around a name are
    // ignored, but one inside it counts. The error quotes it with its closing blank.
    for (const std::string typed : {"Díaz, Carl", "díaz, carl", "DIAZ, CARL", "diaz,carl "}) {
        SCOPED_TRACE(typed);
        if (typed == "diaz,carl ") {
            EXPECT_EQ(report({"ps", "--player", typed}, exitUsage),
                      "courtbook report: no player 'diaz,carl ' on the roster (try 'courtbook "
                      "report --help')\n");
        } else {
            EXPECT_EQ(report({"ps", "--player", typed}, exitDone), ps);
        }
    }
    // Each name of a list is looked up by itself, so one command may mix a name in lower case with
    // one in UTF-8.
    EXPECT_EQ(report({"tsp", "--players", "adams, bob;Díaz, Carl"}, exitDone),
              report({"tsp", "--players",
                      "Adams, Bob;D\xA1"
                      "az, Carl"},
                     exitDone));
    EXPECT_EQ(report({"tg", "--game", "1", "--players", "ADAMS, BOB;diaz, carl"}, exitDone),
              report({"tg", "--game", "1", "--players",
                      "Adams, Bob;D\xA1"
                      "az, Carl"},
                     exitDone));
}

}  // namespace

// Every column name of a report's table shows one column of the report, each its own: one
// cell more than the report's row heads in the CSV header, and all of them together one cell
// per name.
TEST_F(ReportCommandTest, EachColumnNameShowsItsOwnColumn) {
    const fs::path folder = openSeason(fixtureSeason);
    const fs::path settings = dir_ / "none.rpt";  // missing: the defaults
    // Makes the report as CSV with the given columns and returns the cells of its header line.
    const auto headerCells = [&](const optionTable& table, const std::string& columns) {
        std::vector<std::string> args = {"report",     std::string(table.name),
                                         "--dir",      folder.string(),
                                         "--settings", settings.string(),
                                         "--format",   "csv",
                                         "--columns",  columns};
        // Tables are told apart by address, which works because the argument is a reference to the
        // table itself. A Team Game report needs a game and a Player Season report a player; the
        // other two run without more.
        if (&table == &tgOptionTable) args.insert(args.end(), {"--game", "1"});
        if (&table == &psOptionTable) args.insert(args.end(), {"--player", "Adams, Bob"});
        std::string out;
        std::string err;
        EXPECT_EQ(runCommand(args, out, err), exitDone) << err;
        std::vector<std::string> cells;
        // CSV lines end in CR LF, so the header reaches up to the first CR.
        std::string header = out.substr(0, out.find('\r'));
        // Splits at each comma without regard to quotes, which suits headers that have no comma
        // inside a cell. "A,B" gives "A" from 0 and "B" from 2; after the last cell no comma is
        // found, substr stops at the end of the text, and at becomes npos, which ends the loop.
        for (std::size_t at = 0; at != std::string::npos;) {
            const std::size_t comma = header.find(',', at);
            cells.push_back(header.substr(at, comma - at));
            at = comma == std::string::npos ? comma : comma + 1;
        }
        return cells;
    };
    for (const optionTable* table : optionTables()) {
        SCOPED_TRACE(std::string(table->name));
        std::set<std::string> shown;
        std::size_t heads = 0;
        std::string all;
        for (const std::string_view name : columnNames(*table)) {
            SCOPED_TRACE(std::string(name));
            const std::vector<std::string> cells = headerCells(*table, std::string(name));
            ASSERT_GE(cells.size(), 3u);
            // The first column tells how many cells head a row: its header less the one column
            // asked for. As there are at least 3 cells, heads is then 2 or more, and 0 can mean
            // "not known yet".
            if (heads == 0) heads = cells.size() - 1;
            EXPECT_EQ(cells.size(), heads + 1);
            // The column asked for is the last cell. A second name that leads to the same column
            // fails here, because the set already has its heading.
            EXPECT_TRUE(shown.insert(cells.back()).second) << cells.back() << " twice";
            all += (all.empty() ? "" : ",") + std::string(name);
        }
        // With all names in one list the header must have the row heads once and one cell for each
        // different column: 2 heads and 10 columns would make 12.
        EXPECT_EQ(headerCells(*table, all).size(), heads + shown.size());
    }
}
