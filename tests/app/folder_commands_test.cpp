// `courtbook check` and `courtbook export` on copies of the report fixtures' season.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/check_command.h"
#include "app/export_command.h"
#include "data/damaged_files.h"
#include "data/file_faults.h"
#include "data/game_file.h"
#include "data/team_file.h"
#include "support/text.h"

namespace fs = std::filesystem;

namespace {

// This folder is only copied from. Tests damage and rewrite the copy, so the source tree keeps its
// sample season.
const fs::path fixtureSeason = fs::path(COURTBOOK_SOURCE_DIR) / "tests/fixtures/reports/season";

// Every file of the folder and its bytes (what is no regular file, by its name).
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    // A map sorts by name, so two snapshots compare equal whatever order the directory is listed
    // in. A symbolic link to nothing also counts as no regular file, and its bytes are not asked
    // for.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir))
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? fileBytes(entry.path()) : "(no regular file)";
    return files;
}

// A strict RFC 4180 reader: fields separated by commas, rows ended by CR LF, quoted fields
// with doubled quotation marks. Fails the test on anything else.
std::vector<std::vector<std::string>> parseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    std::size_t i = 0;
    // Each pass reads one field and the separator after it. For example, a,"b""c" and CR LF gives
    // one row of two fields, a and b"c, and leaves row empty for the next line.
    while (i < text.size()) {
        if (text[i] == '"') {
            ++i;
            while (true) {
                if (i >= text.size()) {
                    ADD_FAILURE() << "unterminated quoted field";
                    return rows;
                }
                // The doubled mark must be tested before the single one. Otherwise the first mark
                // of "" would close the field, and the text after it would be reported as a
                // missing comma.
                if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    i += 2;
                } else if (text[i] == '"') {
                    ++i;
                    break;
                } else {
                    field += text[i++];
                }
            }
        } else {
            // The two expectations only record a failure and do not stop the loop, so i still
            // advances and the reader ends on bad input as well.
            while (i < text.size() && text[i] != ',' && text[i] != '\r') {
                EXPECT_NE(text[i], '"') << "a quotation mark in an unquoted field";
                EXPECT_NE(text[i], '\n') << "a bare line feed";
                field += text[i++];
            }
        }
        row.push_back(field);
        field.clear();
        // A field that ends exactly at the end of the text has i equal to the size. compare()
        // accepts that position and finds no CR LF there, so the missing row end is reported
        // instead of read past.
        if (i < text.size() && text[i] == ',') {
            ++i;
        } else if (text.compare(i, 2, "\r\n") == 0) {
            rows.push_back(row);
            row.clear();
            i += 2;
        } else {
            ADD_FAILURE() << "a field not followed by a comma or CR LF at byte " << i;
            return rows;
        }
    }
    // Each CR LF empties row, so something is left here only when the text stops right after a
    // comma.
    EXPECT_TRUE(row.empty()) << "the last row has no CR LF";
    return rows;
}

// The id of a process that has ended.
pid_t deadProcess() {
    // The child leaves with _exit so that it neither flushes the parent's buffered output a second
    // time nor runs its exit handlers. The wait matters too: until it is reaped, an ended child
    // still holds its process id and can look alive to a signal test.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// Gives each test its own writable copy of the sample season in dir_, and puts the working
// directory back afterwards. Tests may therefore change into the folder and leave it to TearDown
// to get out.
class FolderCommandsTest : public testing::Test {
  protected:
    void SetUp() override {
        start_ = fs::current_path();
        // mkdtemp writes the chosen name over the X characters, so the pattern has to be a
        // modifiable string. canonical() then resolves symbolic links in the temporary path.
        std::string pattern = (fs::temp_directory_path() / "courtbook-folder-XXXXXX").string();
        dir_ = fs::canonical(mkdtemp(pattern.data()));
        fs::copy(fixtureSeason, dir_);
        forgetDamagedFiles();
    }
    void TearDown() override {
        // Leave the folder before deleting it. Some tests end inside it, and the next SetUp could
        // not read a working directory that no longer exists.
        fs::current_path(start_);
        fs::remove_all(dir_);
        forgetDamagedFiles();
    }

    // Runs a data-layer change in the folder, as the program would make it.
    void inFolder(const std::function<void()>& change) {
        // The changes open team files by bare name, such as TEAM001.CBT, so they need the folder
        // as working directory. A failed ASSERT inside the change returns from the lambda only, so
        // the old directory is still restored.
        fs::current_path(dir_);
        change();
        fs::current_path(start_);
        forgetDamagedFiles();
    }

    int check(std::string& out, std::string& err) {
        // Both strings are emptied first, so what a test compares comes from this run alone, even
        // when it calls check several times with the same strings.
        out.clear();
        err.clear();
        return runCheckCommand({.dir = dir_.string(), .team = "", .out = ""}, out, err);
    }

    fs::path dir_;

  private:
    fs::path start_;
};

// One way to spoil a fresh copy of the season and the whole output expected for it. The name is
// more than a label: an empty expected text means no problems only when the name starts with
// "clean"; otherwise the loop below checks for one damage line, and a name starting with "team"
// selects the team file for it.
struct checkCase {
    std::string name;
    std::function<void(const fs::path&)> spoil;
    std::string expected;
};

TEST_F(FolderCommandsTest, CheckListsEachProblemOnALineAndWritesNothing) {
    const std::vector<checkCase> cases = {
        {"clean", [](const fs::path&) {}, ""},
        {"clean, with the last team's note",
         [](const fs::path& dir) {
             std::ofstream(dir / "LASTTEAM.CBL", std::ios::binary) << "TEAM001.CBT\r\n";
         },
         ""},
        {"game file cut short",
         [](const fs::path& dir) {
             // The text is read before the stream is opened, because opening a file for output
             // empties it. The two steps cannot be merged or swapped.
             const std::string text = fileBytes(dir / "T001G002.CBG");
             std::ofstream(dir / "T001G002.CBG", std::ios::binary) << text.substr(0, 40);
         },
         // The damage only: the players missing after the cut follow from it.
         "T001G002.CBG: The file T001G002.CBG is damaged: it could be read only up to line 4.  "
         "What was read is used; before the file is next changed, its original is kept as "
         "T001G002.CBG.damaged.\n"},
        {"game file with a bad number in a player's line",
         [](const fs::path& dir) {
             std::string text = fileBytes(dir / "T001G002.CBG");
             // The searched text is 14 bytes long: Baker and its line end are 7, the empty first
             // name's line end 2, and "1 1" with its line end 5. Offset 14 is thus the first
             // character of the following line, and swapping one character keeps the file's length
             // and line count.
             text.replace(text.find("Baker\r\n\r\n1 1\r\n") + 14, 1, "x");
             std::ofstream(dir / "T001G002.CBG", std::ios::binary) << text;
         },
         ""},  // filled in below from what the reader tells
        {"team file with a word that is no number",
         [](const fs::path& dir) {
             std::string text = fileBytes(dir / "TEAM001.CBT");
             // The replacement is as long as what it replaces, so only the one word is wrong and
             // the lines after it keep their places.
             text.replace(text.find("1 0"), 3, "1 x");
             std::ofstream(dir / "TEAM001.CBT", std::ios::binary) << text;
         },
         ""},  // filled in below from what the reader tells
        {"NUL bytes in a player's name",
         [](const fs::path& dir) {
             std::string text = fileBytes(dir / "TEAM001.CBT");
             // The length 8 is given because a string built from the literal alone would stop at
             // the first NUL and hold just "Ba". With the NUL bytes left out the name reads Baker
             // again, so no game is reported as out of step with the roster.
             text.replace(text.find("Baker"), 5, std::string("Ba\0\0\0ker", 8));
             std::ofstream(dir / "TEAM001.CBT", std::ios::binary) << text;
         },
         "TEAM001.CBT: The file TEAM001.CBT is damaged: line 5 holds NUL bytes, which were left "
         "out.  What was read is used; before the file is next changed, its original is kept as "
         "TEAM001.CBT.damaged.\n"},
        {"data file names on what is no regular file",
         [](const fs::path& dir) {
             // A directory and a link to nothing both have to be reported. The expected lines are
             // in byte order of the names, which puts the lower-case t001g009.cbg after the
             // upper-case ones; it also shows that lower-case names count as data files.
             fs::create_directory(dir / "TEAM002.CBT");
             fs::create_symlink("nowhere", dir / "t001g009.cbg");
             fs::create_directory(dir / "CBOPTS.RPT");
         },
         "CBOPTS.RPT: not a regular file, so the program cannot read it\n"
         "TEAM002.CBT: not a regular file, so the program cannot read it\n"
         "t001g009.cbg: not a regular file, so the program cannot read it\n"},
        {"a change cut short and a dead program's temporary file",
         [](const fs::path& dir) {
             std::ofstream(dir / "COURTBOOK.JNL") << "remove team\r\nTEAM001.CBT\r\n";
             // The process id in the name belongs to a program that has certainly ended, which
             // makes the file a leftover and not one still being written. The id differs on each
             // run, so the loop below puts <dead> in its place before comparing.
             std::ofstream(dir / ("TEMP." + std::to_string(deadProcess()) + ".0.$$$")) << "half";
         },
         "COURTBOOK.JNL: a change cut short is noted here; the program finishes it (or sets the "
         "note aside when it cannot be trusted) when it next opens a team of this folder\n"
         "TEMP.<dead>.0.$$$: a temporary file of a program that ended while writing; the program "
         "deletes it when it next opens a team of this folder\n"},
        {"two team files of one team name",
         [](const fs::path& dir) {
             // Of files sharing a name, the first in file order is the one that opens, and the
             // later one is reported. Byte A4 is ñ in the DOS code page, while the expected output
             // has it in UTF-8, so this also holds the conversion.
             std::ofstream(dir / "TEAM002.CBT", std::ios::binary) << "Eagles\r\n";
             std::ofstream(dir / "TEAM003.CBT", std::ios::binary) << "Se\xA4oras\r\n";
             std::ofstream(dir / "TEAM004.CBT", std::ios::binary) << "Se\xA4oras\r\n";
         },
         "TEAM002.CBT: the team name \"Eagles\" is also that of TEAM001.CBT, which Select Team "
         "opens for it; give that team another name (Team > Edit Name) to reach this one\n"
         "TEAM004.CBT: the team name \"Señoras\" is also that of TEAM003.CBT, which Select Team "
         "opens for it; give that team another name (Team > Edit Name) to reach this one\n"},
        {"game file of no team",
         [](const fs::path& dir) { fs::copy_file(dir / "T001G001.CBG", dir / "T004G001.CBG"); },
         "T004G001.CBG: a game file of no team: there is no team file TEAM004.CBT\n"},
    };
    for (const checkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is rebuilt for each case, so the damage of one case cannot show up in the
        // next.
        fs::remove_all(dir_);
        fs::copy(fixtureSeason, dir_);
        c.spoil(dir_);
        // Taken after the spoiling and before the check, so the comparison at the end of the loop
        // shows only what the check itself did. A kept .damaged copy, a finished journal or a
        // deleted temporary file would all fail it.
        const auto before = snapshot(dir_);
        std::string out;
        std::string err;
        int status = check(out, err);
        EXPECT_EQ(err, "");
        // Replaces what stands between "TEMP." and the next dot. In TEMP.4321.0.$$$ the id starts
        // at offset 5 and the dot is at 9, so 9 - 0 - 5 = 4 characters are exchanged.
        if (const std::size_t at = out.find("TEMP."); at != std::string::npos)
            out.replace(at + 5, out.find('.', at + 5) - at - 5, "<dead>");
        if (c.expected.empty() && !c.name.starts_with("clean")) {
            // One line, the damage's (a roster or a game read in part says no more).
            const std::string file = c.name.starts_with("team") ? "TEAM001.CBT" : "T001G002.CBG";
            EXPECT_EQ(status, 1);
            EXPECT_TRUE(out.starts_with(file + ": The file " + file +
                                        " is damaged: it could be read only up to line "))
                << out;
            EXPECT_EQ(std::ranges::count(out, '\n'), 1) << out;
        } else {
            EXPECT_EQ(out, c.expected);
            EXPECT_EQ(status, c.expected.empty() ? 0 : 1);
        }
        EXPECT_EQ(snapshot(dir_), before) << "check writes nothing";
    }
}

TEST_F(FolderCommandsTest, CheckFindsGamesOutOfStepWithTheRoster) {
    inFolder([] {
        teamFile team;
        team.openTeamFile("TEAM001.CBT");
        ASSERT_EQ(team.addPlayer(playerName("Gray", "Ann")),
                  writeResult::written);  // the games are not told
        // Hill is added to game 3 alone and Gray to the roster alone, so the two files disagree in
        // both directions.
        gameFile game(fs::current_path() / "T001G003.CBG");
        game.readGame();
        ASSERT_EQ(game.addPlayer(playerName("Hill", "Ben")), writeResult::written);
    });
    std::string out;
    std::string err;
    EXPECT_EQ(check(out, err), 1);
    std::string expected;
    // Six lines are expected: Gray is missing from all five games, and game 3 has Hill besides.
    // Within a game the missing roster players come before the extra ones.
    for (int n = 1; n <= 5; ++n) {
        const std::string file = "T001G00" + std::to_string(n) + ".CBG";
        expected += file + ": the roster's player \"Gray, Ann\" has no line in this game\n";
        if (n == 3)
            expected += file + ": the player \"Hill, Ben\" of this game is not on the roster\n";
    }
    EXPECT_EQ(out, expected);
}

// Check and export of a folder of several teams open each game file once, and each team file
// once for the list of teams and once to read it.
TEST_F(FolderCommandsTest, CheckAndExportOpenEachFileOnce) {
    constexpr std::size_t teams = 3;
    constexpr std::size_t gamesEach = 5;
    for (std::size_t t = 2; t <= teams; ++t) {
        std::string bytes = fileBytes(dir_ / "TEAM001.CBT");
        // The first line of a team file is the team's name. Each copy gets a name of its own, as a
        // shared one would be listed as a problem and the check would not return 0.
        bytes.replace(0, bytes.find('\r'), "Team " + std::to_string(t));
        std::ofstream(dir_ / ("TEAM00" + std::to_string(t) + ".CBT"), std::ios::binary) << bytes;
        for (std::size_t g = 1; g <= gamesEach; ++g) {
            const std::string game = "00" + std::to_string(g) + ".CBG";
            fs::copy_file(dir_ / ("T001G" + game), dir_ / ("T00" + std::to_string(t) + "G" + game));
        }
    }
    std::string out;
    std::string err;
    // Counting starts afresh here, after the test's own copying, and again before the export. With
    // 3 teams of 5 games the check may open 3 + 15 = 18 files and the export 6 + 15 = 21, since it
    // opens each team file twice.
    clearFaults();
    EXPECT_EQ(check(out, err), 0) << out;
    EXPECT_EQ(callsMade(fileOp::open), teams + teams * gamesEach);
    clearFaults();
    EXPECT_EQ(runExportCommand({.dir = dir_.string(), .team = "", .out = "-"}, out, err), 0) << err;
    EXPECT_EQ(callsMade(fileOp::open), 2 * teams + teams * gamesEach);
}

// Status 2 keeps a command that could not start apart from 0, nothing found, and 1, problems
// listed. The message goes to err.
TEST_F(FolderCommandsTest, CheckOfNoFolderIsAUsageError) {
    std::string out;
    std::string err;
    EXPECT_EQ(runCheckCommand({.dir = (dir_ / "none").string(), .team = "", .out = ""}, out, err),
              2);
    EXPECT_EQ(err, "courtbook check: no folder '" + (dir_ / "none").string() +
                       "' (try 'courtbook check --help')\n");
}

TEST_F(FolderCommandsTest, ExportReadBackGivesEveryLineOfEveryGameWithData) {
    // An opponent name that needs quoting.
    inFolder([] {
        gameFile game(fs::current_path() / "T001G001.CBG");
        game.readGame();
        scheduleItem item = game.schedItem();
        // The name holds both a comma and quotation marks, so the export has to write it as
        // "Hawks, ""North""" for the reader above to get it back.
        item.setOpponent("Hawks, \"North\"");
        ASSERT_EQ(game.setSchedItem(item), writeResult::written);
    });
    std::string out;
    std::string err;
    ASSERT_EQ(
        runExportCommand({.dir = dir_.string(), .team = "", .out = (dir_ / "season.csv").string()},
                         out, err),
        0)
        << err;
    const std::vector<std::vector<std::string>> rows = parseCsv(fileBytes(dir_ / "season.csv"));
    fs::remove(dir_ / "season.csv");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0][0], "team");
    EXPECT_EQ(rows[0][9], "played");
    EXPECT_EQ(rows[0][10], "quartersPlayed");
    EXPECT_EQ(rows[0][26], "points");

    // What each row must hold, from the game files themselves.
    fs::current_path(dir_);
    // The team file is opened by bare name, which is why the working directory was changed just
    // before.
    teamFile team;
    team.openTeamFile("TEAM001.CBT");
    gameFileMgr games(dir_, "TEAM001.CBT");
    schedList list;
    games.getDateOpntStrings(list);
    // Row 0 is the header. The index runs on through all games and is advanced once per row
    // expected, so a missing or surplus row shifts what follows or fails the final count.
    std::size_t at = 1;
    for (std::size_t g = 0; g < list.size(); ++g) {
        gameFile game(games.gamePathOf(list[g]));
        game.readGame();
        // Games without data have no rows, but they still take a number: the game column is the
        // place in the whole schedule, so it may skip values.
        if (!game.dataEntered()) continue;
        const scheduleItem& item = game.schedItem();
        // Checks the columns that player and opponent rows share. The date is not compared here
        // but once, for the first row, at the end of the test.
        const auto expectGame = [&](const std::vector<std::string>& row, const char* line) {
            ASSERT_EQ(row.size(), 31u);  // and the figures, held by cli_advanced_figures
            EXPECT_EQ(row[0], "Eagles");
            EXPECT_EQ(row[1], std::to_string(g + 1));
            EXPECT_EQ(row[3], item.opponent());
            EXPECT_EQ(row[4], item.home() ? "home" : "away");
            EXPECT_EQ(row[6], line);
        };
        for (const playerRecord& player : game.getPlayerRecList()) {
            ASSERT_LT(at, rows.size());
            const std::vector<std::string>& row = rows[at++];
            SCOPED_TRACE(row[7] + "," + row[8] + " in game " + row[1]);
            expectGame(row, "player");
            EXPECT_EQ(row[7], player.name().lastName());
            EXPECT_EQ(row[8], player.name().firstName());
            // Played as the season reports count a game: a quarter or more.
            EXPECT_EQ(row[9], player.getStatRecord()[playerStat::quartersPlayed] != 0 ? "1" : "0");
            // The sixteen figures stand in columns 10 to 25 in the record's own order, and the
            // points follow in 26. A change to that order changes the file's columns as well.
            for (std::size_t k = 0; k < 16; ++k)
                EXPECT_EQ(row[10 + k], std::to_string(player.getStatRecord()[k]));
            EXPECT_EQ(row[26], std::to_string(playerPoints(player.getStatRecord())));
        }
        ASSERT_LT(at, rows.size());
        // Exactly one opponent row closes each game, after its last player. It uses the same
        // columns as a player's, with those that do not apply left empty.
        const std::vector<std::string>& opponent = rows[at++];
        expectGame(opponent, "opponent");
        const opntStats& o = game.opntRec().getOpntRecord();
        EXPECT_EQ(opponent[7], "");
        EXPECT_EQ(opponent[9], "") << "played is of players";
        EXPECT_EQ(opponent[10], "") << "the opponent's quarters are not kept";
        EXPECT_EQ(opponent[11], std::to_string(o[opntStat::threePtAtt]));
        EXPECT_EQ(opponent[22], std::to_string(o[opntStat::turnovers]));
        // Points are worked out from the shots made: 3 threes, 20 twos and 11 free throws give 9 +
        // 40 + 11 = 60.
        EXPECT_EQ(opponent[26],
                  std::to_string(3 * o[opntStat::threePtMade] + 2 * o[opntStat::twoPtMade] +
                                 o[opntStat::freeThrowMade]));
    }
    EXPECT_EQ(at, rows.size());
    EXPECT_EQ(rows[1][2], "1994-11-20");
    EXPECT_EQ(rows[1][3], "Hawks, \"North\"");
    EXPECT_EQ(rows[2][7], "Baker");
    EXPECT_EQ(rows[2][8], "") << "an empty first name";
}

// The games table: one row per game in schedule order, its points by period, its result and
// margin, and the won-lost record as of it; a game without a score has no points, result or
// margin and leaves the record as it was, as does a tie.
TEST_F(FolderCommandsTest, ExportGamesGivesEachGamesScoreResultAndRecord) {
    inFolder([] {
        gameFile game(fs::current_path() / "T001G003.CBG");
        game.readGame();
        // Both finals become 50. The sample season needs this game changed so that the set of
        // results at the end of the test can include a tie.
        ASSERT_EQ(game.setScores({10, 12, 10, 8, 10, 10, 10, 10, 10, 10, 50, 50}),
                  writeResult::written);  // a tie
    });
    std::string out;
    std::string err;
    // The arguments go through the real command line parser, so the test also holds that --games
    // reaches the export. Only the folder is filled in afterwards, and --out - sends the table to
    // the string out.
    const commandLine line = [] {
        const std::vector<std::string_view> args = {"export", "--games", "--out", "-"};
        return parseCommandLine(args);
    }();
    ASSERT_EQ(line.error, "");
    ASSERT_TRUE(line.folder.games);
    folderArguments arguments = line.folder;
    arguments.dir = dir_.string();
    ASSERT_EQ(runExportCommand(arguments, out, err), 0) << err;
    const std::vector<std::vector<std::string>> rows = parseCsv(out);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (std::vector<std::string>{
                           "team",       "game",       "date",          "opponent",   "location",
                           "gameType",   "teamQ1",     "teamQ2",        "teamQ3",     "teamQ4",
                           "teamOT",     "teamFinal",  "opponentQ1",    "opponentQ2", "opponentQ3",
                           "opponentQ4", "opponentOT", "opponentFinal", "result",     "margin",
                           "won",        "lost"}));
    // The expected rows, from the game files in schedule order.
    fs::current_path(dir_);
    gameFileMgr games(dir_, "TEAM001.CBT");
    schedList list;
    games.getDateOpntStrings(list);
    // Unlike the player table, this one has a row for every game in the schedule, with or without
    // a score. Game g is therefore always in row g + 1, below the header.
    ASSERT_EQ(rows.size(), list.size() + 1);
    int won = 0;
    int lost = 0;
    std::set<std::string> results;
    for (std::size_t g = 0; g < list.size(); ++g) {
        gameFile game(games.gamePathOf(list[g]));
        const std::vector<std::string>& row = rows[g + 1];
        SCOPED_TRACE(list[g]);
        ASSERT_EQ(row.size(), 22u);
        EXPECT_EQ(row[1], std::to_string(g + 1));
        EXPECT_EQ(row[3], game.schedItem().opponent());
        const scoreRecord& s = game.getScores();
        const int team = s[scoreStat::teamFinal];
        const int opponent = s[scoreStat::opntFinal];
        // A game counts as scored when either final is not zero, so 0 to 0 is taken as not yet
        // entered and not as a tie.
        const bool scored = team != 0 || opponent != 0;
        // Each comparison adds 1 or 0, and a tie or an unscored game adds nothing to either count.
        // The sums are updated before the row is compared because its record includes the game
        // itself: after a first game of 61 to 55 the row says 1 won, 0 lost and margin 6.
        won += team > opponent;
        lost += team < opponent;
        // An unscored game gives empty fields, whereas a period without points in a scored game
        // gives 0.
        const auto points = [&](std::size_t at) {
            return scored ? std::to_string(s[at]) : std::string();
        };
        EXPECT_EQ(row[6], points(scoreStat::teamQ1));
        EXPECT_EQ(row[10], points(scoreStat::teamOT));
        EXPECT_EQ(row[11], points(scoreStat::teamFinal));
        EXPECT_EQ(row[12], points(scoreStat::opntQ1));
        EXPECT_EQ(row[17], points(scoreStat::opntFinal));
        EXPECT_EQ(row[18], !scored ? "" : team > opponent ? "W" : team < opponent ? "L" : "T");
        EXPECT_EQ(row[19], scored ? std::to_string(team - opponent) : "");
        EXPECT_EQ(row[20], std::to_string(won));
        EXPECT_EQ(row[21], std::to_string(lost));
        results.insert(row[18]);
    }
    // Guards the test itself: if the season lost one of the four kinds of game, the loop would
    // still pass without having tried that case.
    EXPECT_EQ(results, (std::set<std::string>{"", "L", "T", "W"})) << "every kind of game";
}

}  // namespace
