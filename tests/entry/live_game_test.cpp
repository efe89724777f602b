// Enter > Live Game on the headless terminal: a whole game typed play by play leaves the game
// file the entry dialogs make for the same totals, and the reports they make.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "app/report_command.h"
#include "entry/live_view.h"
#include "live/play_log.h"
#include "state/season.h"
#include "stats_test_support.h"
#include "tui/desk_top.h"
#include "tui/program.h"

namespace {

// The expected game and team files stay in the source tree. The tests read or copy them and never
// write there.
const std::filesystem::path fixtureDir =
    std::filesystem::path(COURTBOOK_SOURCE_DIR) / "tests/fixtures/live_game";

// Sorted by last name, with eight different first letters. TheFixtureIsWhatTheEntryDialogsMake
// needs both: it picks a player in the list by his first letter, and it takes his lines from the
// fixture by position.
const playerName players[] = {
    {"Adams", "Al"}, {"Baker", "Bo"},  {"Clark", "Cy"},  {"Davis", "Di"},
    {"Evans", "Ed"}, {"Foster", "Fy"}, {"Green", "Gus"}, {"Hill", "Hal"},
};
// The numbers stay text because "00" and "0" are two different numbers; as integers Baker and
// Clark would share one.
const char* const numbers[] = {"10", "00", "0", "23"};

// How the shorthand names player i: by number where he has one, else by his last name's
// first three letters.
std::string word(int i) {
    if (i < 4) return numbers[i];
    std::string w(players[i].lastName().substr(0, 3));
    // The cast to unsigned char is needed because std::tolower is undefined for a negative char
    // value.
    for (char& c : w)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return w;
}

// One thing the scorer does: types a line, or chooses the play `ups` from the end and
// changes it to `typed` or takes it back.
struct step {
    enum kind { line, change, remove } what = line;
    std::string typed;
    // Presses of the Up key before a change or removal: 1 reaches the last play.
    int ups = 0;
};

// A play in force, with the points it scores, for the score kept here apart from the box.
struct kept {
    std::string typed;
    int period;
    int team, opponent;
};

// The script and the result it should lead to, built side by side. `steps` holds all that is
// typed, including number lines, an undone play and a refused line. `plays` holds what remains in
// force, so its size is the expected length of the play log and its points make up `scores`.
struct scriptedGame {
    std::vector<step> steps;
    std::vector<kept> plays;
    scoreRecord scores{};
};

// A template of a play: roles 0 to 4 stand for the five on the floor.
struct templ {
    int role;  // -1: the opponent
    const char* codes;
    int team, opponent;
};

// The points are written out beside the codes, so the expected score does not depend on the parser
// under test. For example "2 f" is worth 2 points and "1 1x" is worth 1, as a code with x adds
// nothing.
const templ templates[] = {
    {0, "2", 2, 0},     {-1, "2x", 0, 0}, {1, "dr", 0, 0},   {0, "3x", 0, 0},  {-1, "or", 0, 0},
    {-1, "2", 0, 2},    {2, "2x", 0, 0},  {3, "or", 0, 0},   {3, "2 f", 2, 0}, {4, "a", 0, 0},
    {-1, "t", 0, 0},    {1, "s", 0, 0},   {2, "1 1x", 1, 0}, {-1, "f", 0, 0},  {4, "f", 0, 0},
    {-1, "1 1", 0, 2},  {0, "b", 0, 0},   {-1, "3", 0, 3},   {1, "t 3", 3, 0}, {2, "c", 0, 0},
    {-1, "dr b", 0, 0}, {3, "3", 3, 0},   {-1, "3x", 0, 0},  {4, "2 a", 2, 0},
};

// Walks the template table through five periods of 30 plays. `floor` and `bench` track the
// line-up, so that a role names whoever is on the floor at that moment. Nothing is random: the
// fixture files hold the totals of exactly this sequence, so a change to the templates, the
// substitutions or the period counts needs a new fixture.
scriptedGame makeGame() {
    scriptedGame g;
    for (int i = 0; i < 4; ++i)
        g.steps.push_back(
            {step::line, "num " + std::string(players[i].lastName()) + " " + numbers[i]});
    std::vector<int> floor = {0, 1, 2, 3, 4};
    std::vector<int> bench = {5, 6, 7};
    // Counted by index into `players` and not by role, since a foul stays with the player when he
    // goes to the bench.
    int fouls[8] = {};
    // Enters a play in both lists. Lines that must leave no play behind are pushed onto `steps`
    // directly instead.
    auto keep = [&](const std::string& typed, int period, int team, int opponent) {
        g.steps.push_back({step::line, typed});
        g.plays.push_back({typed, period, team, opponent});
    };
    // The line has to be composed before the swap, while floor[role] is still the player going
    // out. The swap leaves him in the bench slot of the one who came in, so he can return later.
    auto substitute = [&](int period, std::size_t role, std::size_t benchAt) {
        const std::string typed = "out " + word(floor[role]) + " in " + word(bench[benchAt]);
        std::swap(floor[role], bench[benchAt]);
        keep(typed, period, 0, 0);
    };
    keep("in " + word(0) + " " + word(1) + " " + word(2) + " " + word(3) + " " + word(4), 1, 0, 0);
    constexpr int periods = 5;  // four quarters and an overtime
    constexpr int perPeriod = 30;
    const int count = static_cast<int>(std::size(templates));
    for (int period = 1; period <= periods; ++period) {
        for (int i = 0; i < perPeriod; ++i) {
            // The offset of 3 per period starts each period at a different template. With 24
            // templates, period 1 begins at entry 3, wraps round to entry 0 after 21 plays and
            // ends at entry 8.
            const templ& t = templates[(i + 3 * period) % count];
            if (t.role < 0) {
                keep(std::string("o ") + t.codes, period, t.team, t.opponent);
            } else {
                const int who = floor[static_cast<std::size_t>(t.role)];
                const bool foul = std::string_view(t.codes).find('f') != std::string_view::npos;
                // The script stops at four fouls for a player. A further foul template is replaced
                // by "o dr", so for one such as "2 f" the two points drop out of the typed line
                // and the expected score alike.
                if (foul && fouls[who] == 4) {
                    keep("o dr", period, 0, 0);
                } else {
                    fouls[who] += foul ? 1 : 0;
                    keep(word(who) + " " + t.codes, period, t.team, t.opponent);
                }
            }
            if (period == 2 && i == 15) substitute(period, 0, 0);
            if (period == 3 && i == 10) {
                // A made three and its undo go to `steps` alone: neither may show in the score or
                // in the log.
                g.steps.push_back({step::line, word(floor[1]) + " 3"});
                g.steps.push_back({step::line, "undo"});
            }
            if (period == 3 && i == 12) g.steps.push_back({step::line, "zz 2"});  // refused
        }
        if (period == 2) {
            // In the middle of the game: the opponent's fifth play from the end becomes a
            // made three, and a turnover of theirs before it is taken back.
            int seen = 0;
            // Counts the opponent's plays back from the latest. The fifth here is the "o 3x" of i
            // 16, 14 Ups from the end, which turns from no points into three.
            for (std::size_t j = g.plays.size(); j-- > 0;) {
                if (g.plays[j].typed.starts_with("o ") && ++seen == 5) {
                    // The last play has index size - 1 and is one Up away, hence size - j.
                    g.steps.push_back({step::change, "o 3", static_cast<int>(g.plays.size() - j)});
                    g.plays[j] = {"o 3", g.plays[j].period, 0, 3};
                    break;
                }
            }
            // Finds the latest "o t", that of i 28, two Ups from the end. The step is pushed
            // before the erase, which shortens `plays` and would make the count one too small.
            for (std::size_t j = g.plays.size(); j-- > 0;) {
                if (g.plays[j].typed == "o t") {
                    g.steps.push_back({step::remove, "", static_cast<int>(g.plays.size() - j)});
                    g.plays.erase(g.plays.begin() + static_cast<std::ptrdiff_t>(j));
                    break;
                }
            }
        }
        keep("end", period, 0, 0);
        if (period < periods) {
            // The two roles are 2 apart modulo 5, so they differ in any period, and so do the
            // bench slots: the two changes never touch the same player. After period 1, roles 1
            // and 3 go out.
            substitute(period + 1, static_cast<std::size_t>(period % 5), 1);
            substitute(period + 1, static_cast<std::size_t>((period + 2) % 5), 2);
        }
    }
    for (const kept& k : g.plays) {
        // A period has a pair of entries, team first, and overtimes share the fifth pair: period 5
        // gives q = 4 and so entries 8 and 9.
        const std::size_t q = static_cast<std::size_t>(std::min(k.period, 5) - 1);
        g.scores[2 * q] = static_cast<std::uint16_t>(g.scores[2 * q] + k.team);
        g.scores[2 * q + 1] = static_cast<std::uint16_t>(g.scores[2 * q + 1] + k.opponent);
        g.scores[scoreStat::teamFinal] =
            static_cast<std::uint16_t>(g.scores[scoreStat::teamFinal] + k.team);
        g.scores[scoreStat::opntFinal] =
            static_cast<std::uint16_t>(g.scores[scoreStat::opntFinal] + k.opponent);
    }
    return g;
}

// Splits at white space, so the blank that ends a score line in the game file gives no extra
// entry.
std::vector<std::string> numbersOf(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string n; in >> n;)
        out.push_back(n);
    return out;
}

// The four reports of the team in `folder`, each as the command line makes it.
std::vector<std::string> reportsOf(const std::filesystem::path& folder) {
    // The arguments are the same for any folder, so two folders compared must both hold team 1,
    // game 1 and Adams, Al. A report that fails is flagged with its error text, and the loop goes
    // on to the next kind.
    std::vector<std::string> reports;
    for (reportKind kind : {reportKind::tg, reportKind::ps, reportKind::tsg, reportKind::tsp}) {
        reportArguments args;
        args.kind = kind;
        args.dir = folder.string();
        args.team = "1";
        args.game = "1";
        args.player = "Adams, Al";
        std::string out, err;
        EXPECT_EQ(runReportCommand(args, out, err), exitDone) << err;
        reports.push_back(out);
    }
    return reports;
}

// Keys, messages and checkpoints are queued as a script, which the program works through when a
// test calls run(). Looking at the screen or a file in mid-game therefore takes a checkpoint,
// while plain expectations belong after run().
class LiveGameTest : public StatsEntryTest {
  protected:
    void openWildcats() {
        openGame({players[0], players[1], players[2], players[3], players[4], players[5],
                  players[6], players[7]});
    }
    void type(const std::string& text) {
        term->type(text);
        term->key(kbEnter);
    }
};

// Checks the typed game in three ways: the score line against the points counted in makeGame, the
// bytes of both files against the fixtures, and the four reports against those made from the
// fixtures.
TEST_F(LiveGameTest, AWholeGameTypedLeavesTheGameFileTheDialogsMake) {
    const scriptedGame game = makeGame();
    // Guards against a script that has shrunk. The present one leaves 164 plays: 150 from the
    // templates, 9 substitutions, 5 ends of period and the opening line-up, less the one removed.
    ASSERT_GE(game.plays.size(), 150u);
    openWildcats();
    enterMenu('L');
    for (const step& s : game.steps) {
        if (s.what == step::line) {
            type(s.typed);
            continue;
        }
        for (int i = 0; i < s.ups; ++i)
            term->key(kbUp);
        if (s.what == step::remove) {
            term->key(kbDel);
        } else {
            term->key(kbEnter);  // the play on the command line, selected: typing replaces it
            type(s.typed);
        }
    }
    // The fifth "end" closes the first overtime, so the view already stands in a second one
    // although no play follows.
    checkpoint([&] {
        EXPECT_TRUE(onScreen("Period OT2"));
        EXPECT_TRUE(onScreen(" Wildcats")) << "the score line";
    });
    term->key(kbEsc);
    run();

    const std::string made = fileBytes(gamePath);
    const std::vector<std::string> lines = splitLines(made);
    ASSERT_GE(lines.size(), 4u);
    std::vector<std::string> scores;
    for (std::uint16_t s : game.scores)
        scores.push_back(std::to_string(s));
    EXPECT_EQ(numbersOf(lines[3]), scores) << "the score the plays make, counted apart";
    // Reading the log back shows that the undone play, the refused line, the removed play and the
    // number lines left no entry.
    const liveGame live(gamePath);
    EXPECT_EQ(live.game().lines.size(), game.plays.size());
    // When the bytes differ, those made are kept in the build folder, where they can be compared
    // with the fixture. The stream is a temporary, so the file is closed before the expectation
    // below runs.
    if (made != fileBytes(fixtureDir / "T001G001.CBG"))
        std::ofstream(std::filesystem::path(COURTBOOK_BINARY_DIR) / "live_game_made.CBG",
                      std::ios::binary)
            << made;
    EXPECT_EQ(made, fileBytes(fixtureDir / "T001G001.CBG"));
    EXPECT_EQ(fileBytes(programSeason().team.path()), fileBytes(fixtureDir / "TEAM001.CBT"));

    // The four reports are those of the game the dialogs made.
    const std::filesystem::path dialogs = dir / "dialogs";
    // The copies get a folder of their own, so the reports run on the fixture data without
    // touching the source tree or the game just played.
    std::filesystem::create_directory(dialogs);
    std::filesystem::copy_file(fixtureDir / "T001G001.CBG", dialogs / "T001G001.CBG");
    std::filesystem::copy_file(fixtureDir / "TEAM001.CBT", dialogs / "TEAM001.CBT");
    EXPECT_EQ(reportsOf(programSeason().team.dir()), reportsOf(dialogs));
}

// The fixture the live game is held to is what the four entry dialogs make of its totals.
TEST_F(LiveGameTest, TheFixtureIsWhatTheEntryDialogsMake) {
    const std::vector<std::string> fixture = splitLines(fileBytes(fixtureDir / "T001G001.CBG"));
    ASSERT_EQ(fixture.size(), 5u + 4 * std::size(players));
    openWildcats();
    std::vector<std::string> scores = numbersOf(fixture[3]);
    enterMenu('G');
    fill(scores);
    term->key(kbAltO);
    enterMenu('O');
    fill(numbersOf(fixture[4]));
    term->key(kbAltO);
    enterMenu('P');
    for (std::size_t i = 0; i < std::size(players); ++i) {
        const std::string& flags = fixture[5 + 4 * i + 2];
        if (flags != "1 1") continue;  // he did nothing: nothing to enter
        // One letter is enough to find him in the list. After Alt-O the list is in front again, so
        // the loop needs no menu, and the Esc after the loop closes it.
        term->type(std::string(players[i].lastName().substr(0, 1)));
        term->key(kbEnter);
        fill(numbersOf(fixture[5 + 4 * i + 3]));
        term->key(kbAltO);
    }
    term->key(kbEsc);
    expectNothingOpen();
    run();
    EXPECT_EQ(fileBytes(gamePath), fileBytes(fixtureDir / "T001G001.CBG"));
    EXPECT_EQ(fileBytes(programSeason().team.path()), fileBytes(fixtureDir / "TEAM001.CBT"));
}

// Asked when the game has a box score but no plays are kept yet.
const std::string startFromBox =
    "This game's box score was entered by the dialogs.  Its plays will start from that box "
    "score.  Go on?";
// Asked when plays are kept but the game file no longer holds the box they make.
const std::string corrected =
    "The box score of this game was changed by the entry dialogs after its plays were kept.  "
    "Start again from the plays and lose those changes?";

// Binary mode keeps CR LF line ends as given; a text stream would change them on Windows.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string logOf(const std::filesystem::path& gamePath) {
    return fileBytes(playLogPath(gamePath));
}

// Esc at the first question must leave no log, or the second opening would not ask again. Once
// confirmed, the log begins with a start line that carries the old box, and play numbers begin at
// 1 after it. The box already has 10-8 in the 1st quarter, so the new basket goes to the 2nd and
// the final rises from 10 to 12.
TEST_F(LiveGameTest, ABoxEnteredByTheDialogsStartsThePlaysOnceConfirmed) {
    openGame({players[0], players[1]}, {10, 8, 0, 0, 0, 0, 0, 0, 0, 0, 10, 8});
    enterMenu('L');
    expectMessage("Confirm", startFromBox, kbEsc);
    enterMenu('L');
    expectMessage("Confirm", startFromBox);
    type("ada 2");
    term->key(kbEsc);
    expectNothingOpen();
    run();
    EXPECT_EQ(logOf(gamePath), crlf({"start\t10 8 0 0 0 0 0 0 0 0 10 8\t0 0 0 0 0 0 0 0 0 0 0 0 0",
                                     "1\tus\tAdams\tAl\t2"}));
    EXPECT_EQ(gameLines()[3], "10 8 2 0 0 0 0 0 0 0 12 8 ") << "the plays go on in the 2nd";
}

// The dialog warns that 9 in the 1st quarter does not match the final of 2 but stores it all the
// same, so the game file and the plays disagree. Esc at the question keeps the 9; Yes makes the
// box again from the plays and brings back the 2.
TEST_F(LiveGameTest, AGameCorrectedByTheDialogsIsNotOverwrittenUnasked) {
    openGame({players[0], players[1]});
    enterMenu('L');  // nothing entered: it opens at once
    type("ada 2");
    type("o 3");
    term->key(kbEsc);
    enterMenu('G');
    term->type("9");
    term->key(kbAltO);
    expectMessage("Warning", "The team quarter scores entered do not add up to the final score.");
    enterMenu('L');
    expectMessage("Warning", corrected, kbEsc);
    checkpoint([&] { EXPECT_EQ(gameLines()[3], "9 3 0 0 0 0 0 0 0 0 2 3 "); });
    enterMenu('L');
    expectMessage("Warning", corrected);  // Yes
    checkpoint([&] { EXPECT_EQ(gameLines()[3], "2 3 0 0 0 0 0 0 0 0 2 3 "); });
    term->key(kbEsc);
    run();
}

// The game file is made again from the log, never the log from the game file. The cut second line
// is dropped with a warning, and its number 2 goes to the next play typed, whose one point makes
// the score 3-0.
TEST_F(LiveGameTest, ResumesFromTheLogLosingOnlyACutLastLineAndCatchingTheGameFileUp) {
    openGame({players[0], players[1]});
    // Killed after the first play was kept but before the game file was rewritten, and then
    // cut off while the second was written.
    writeBytes(playLogPath(gamePath), crlf({"1\tus\tAdams\tAl\t2"}) + "2\tthem\t");
    enterMenu('L');
    expectMessage("Warning", "The last line of T001G001.CBP was cut short.  That play is lost.");
    checkpoint([&] {
        EXPECT_TRUE(onScreen("   1 1st    2-0   Adams, Al"));
        EXPECT_EQ(gameLines()[3], "2 0 0 0 0 0 0 0 0 0 2 0 ") << "caught up without a question";
    });
    type("bak 1");
    term->key(kbEsc);
    run();
    EXPECT_EQ(logOf(gamePath), crlf({"1\tus\tAdams\tAl\t2", "2\tus\tBaker\tBo\t1"}));
    EXPECT_EQ(gameLines()[3], "3 0 0 0 0 0 0 0 0 0 3 0 ");
}

// The refusals appear in the view itself, so no key is needed to dismiss them. Of the seven lines
// typed, the log holds the five accepted ones.
TEST_F(LiveGameTest, RefusalsAndTheirMessagesLeaveTheLineToRetype) {
    std::filesystem::copy_file(std::filesystem::path(COURTBOOK_BINARY_DIR) / "src/app/HELP.HLP",
                               dir / "HELP.HLP");
    openGame({players[0], players[1]});
    enterMenu('L');
    for (int i = 0; i < 5; ++i)
        type("ada f");
    type("ada f");
    checkpoint([&] {
        EXPECT_TRUE(onScreen("The maximum number of fouls is 5."));
        EXPECT_TRUE(onScreen(">  ada f"));
    });
    type("q 2");  // typing replaces the refused line
    checkpoint([&] { EXPECT_TRUE(onScreen("No player is named \"q\".")); });
    term->key(kbF1);
    checkpoint([&] {
        EXPECT_EQ(helpWindows(), 1);
        EXPECT_TRUE(onScreen("The live commands"));
    });
    // The first Esc closes the help window, the second the live view.
    term->key(kbEsc);
    term->key(kbEsc);
    run();
    EXPECT_EQ(readPlayLog(playLogPath(gamePath)).entries.size(), 5u);
}

// Baker gets 7 first, so the same number is refused for Adams and the field waits for another. The
// plays then name both by number alone: the three of 00 shows in the second and third statistics
// of Adams, the two of 7 in the fourth and fifth of Baker.
TEST_F(LiveGameTest, NumbersAreGivenInTheDialogAndNameThePlayers) {
    openGame({players[0], players[1]});
    term->key(kbAltP);
    term->type("N");
    term->type("B");
    term->key(kbEnter);
    term->type("7");
    term->key(kbEnter);
    term->type("A");
    term->key(kbEnter);
    term->type("7");
    term->key(kbEnter);
    expectMessage("Error", "Number 7 is worn by Baker, Bo already.");
    term->type("00");
    term->key(kbEnter);
    term->key(kbEsc);
    enterMenu('L');
    type("00 3");
    type("7 2");
    term->key(kbEsc);
    run();
    EXPECT_EQ(fileBytes(dir / "TEAM001.CBN"), crlf({"Baker", "Bo", "7", "Adams", "Al", "00"}));
    EXPECT_EQ(statsLineOf("Adams", "Al"), "1 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(statsLineOf("Baker", "Bo"), "1 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0");
}

// Without plays the menu item gives a message in place of its dialog. The line-up counts as play
// 1, so the three is play 2 and the opponent's basket is play 3, at 3-2.
TEST_F(LiveGameTest, PlayByPlayGoesToTheScreenAndFromTheCommandLine) {
    openGame({players[0], players[1]});
    term->key(kbAltR);
    term->type("b");
    expectMessage("Information",
                  "There are no plays kept for this game.  Plays are kept by Enter, Live Game.");
    enterMenu('L');
    type("in ada bak");
    type("ada 3");
    type("o 2");
    term->key(kbEsc);
    term->key(kbAltR);
    term->type("b");
    term->key(kbEnter);  // OK: to the screen
    checkpoint([&] {
        EXPECT_TRUE(onScreen("   2 1st      3-0  Adams, Al             3-pt made"));
        EXPECT_TRUE(
            onScreen("Central                              2     0     0     0     0     2"));
    });
    run();

    reportArguments args;
    args.kind = reportKind::pbp;
    args.dir = dir.string();
    args.game = "1";
    std::string out, err;
    ASSERT_EQ(runReportCommand(args, out, err), exitDone) << err;
    EXPECT_TRUE(out.starts_with("Play by Play\nWildcats vs. Central, January 5, 1995, home\n"))
        << out;
    EXPECT_NE(out.find("   3 1st      3-2  Central               2-pt made\n"), std::string::npos);
    args.form = reportForm::csv;
    out.clear();
    ASSERT_EQ(runReportCommand(args, out, err), exitDone) << err;
    EXPECT_TRUE(out.starts_with("Play,Period,Team,Opponent,Who,What\r\n")) << out;
}

// The File destination: the text with CR LF line ends, or the CSV rows for a .csv name, the
// same bytes the command line makes; the destinations chosen are offered again.
TEST_F(LiveGameTest, PlayByPlayGoesToAFileInTheFormItsNameAsksFor) {
    openGame({players[0], players[1]});
    enterMenu('L');
    type("in ada bak");
    type("ada 3");
    type("o 2");
    term->key(kbEsc);
    reportArguments args;
    args.kind = reportKind::pbp;
    args.dir = dir.string();
    args.game = "1";
    // The order matters: the text pass moves the destination from Screen to File, and the CSV pass
    // relies on finding it still so.
    for (const reportForm form : {reportForm::text, reportForm::csv}) {
        const std::string name = form == reportForm::csv ? "plays.csv" : "plays.txt";
        term->key(kbAltR);
        term->type("b");
        if (form == reportForm::text) {
            term->type(" ");  // Screen off
            term->keys({kbDown, kbDown});
            term->type(" ");  // File on
        }
        term->key(kbEnter);
        term->type(name);
        term->key(kbEnter);
        run();
        args.form = form;
        std::string out, err;
        ASSERT_EQ(runReportCommand(args, out, err), exitDone) << err;
        // The command line's text ends its lines with a bare LF, the program's file with CR LF.
        // The CSV form has CR LF in both and is compared as it is.
        if (form == reportForm::text) out = crlf(splitLines(out));
        EXPECT_EQ(fileBytes(dir / name), out) << name;
    }
    EXPECT_NE(fileBytes(dir / "plays.csv").find("\r\n3,1st,3,2,Central,2-pt made\r\n"),
              std::string::npos);
}

// The rename has to reach the kept plays and the number as well as the roster. "4 3" finds Able by
// the number given to Adams, the old play is logged under the new name, and one statistics line
// holds both baskets.
TEST_F(LiveGameTest, ARenamedPlayerKeepsHisPlaysAndHisNumber) {
    openGame({players[0], players[1]});
    enterMenu('L');
    type("num ada 4");
    type("ada 2");
    term->key(kbEsc);
    term->key(kbAltP);
    term->type("E");
    term->type("A");
    term->key(kbEnter);
    term->type("Able");
    term->key(kbEnter);
    enterMenu('L');  // no question: the plays still make the game's box
    checkpoint([&] { EXPECT_TRUE(onScreen("   1 1st    2-0   Able, Al")); });
    type("4 3");
    term->key(kbEsc);
    run();
    EXPECT_EQ(logOf(gamePath), crlf({"1\tus\tAble\tAl\t2", "2\tus\tAble\tAl\t3"}));
    EXPECT_EQ(statsLineOf("Able", "Al"), "1 1 1 1 1 0 0 0 0 0 0 0 0 0 0 0");
}

// Game numbers are given again: the plays of a removed game must not come back with a new one.
TEST_F(LiveGameTest, ARemovedGameTakesItsPlaysWith) {
    openGame({players[0], players[1]});
    enterMenu('L');
    type("ada 2");
    term->key(kbEsc);
    term->key(kbAltG);
    term->type("R");
    term->key(kbEnter);
    expectMessage("Warning",
                  "All statistics for the game \"Jan 5 Central HOME\" will be removed.  Continue?");
    run();
    EXPECT_FALSE(std::filesystem::exists(gamePath));
    EXPECT_FALSE(std::filesystem::exists(playLogPath(gamePath)));
}

}  // namespace
