// Each dialog opens where the user acts first: typed letters go into the name, Down moves in
// the list, and Enter takes what was typed or chosen.
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "entry/game_commands.h"
#include "entry/roster_commands.h"
#include "entry/team_commands.h"
#include "reports/report_output.h"
#include "state/season.h"
#include "team_roster_support.h"
#include "tui/dialog.h"
#include "tui/program.h"

namespace {

using FirstFocusTest = CommandTest;

// Names come as "Last, First", so a player without a first name reads "Adams, " with the blank
// kept.
std::vector<std::string> rosterNames() {
    std::vector<std::string> names;
    programSeason().team.getPlayerNames(names);
    return names;
}

// With no game selected this gives "none", so a failed selection shows up as a mismatch instead of
// a null access.
std::string currentOpponent() {
    return std::string(programSeason().game ? programSeason().game->schedItem().opponent()
                                            : "none");
}

std::vector<std::string> opponents() {
    std::vector<std::string> names;
    for (const scheduleItem& item : programSeason().games->getScheduleList())
        names.emplace_back(item.opponent());
    return names;
}

// One dialog and the script that drives it. The loop runs setUp if there is one, queues the title
// check, the typed text and the keys, then runs the command and compares outcome with expected.
struct firstFocusCase {
    // The title the open dialog must have, also used to label failures.
    const char* dialog;
    std::function<void()> setUp;
    std::vector<uint16_t> keys;  // after the typed text
    std::string typed;           // typed first
    std::function<void()> command;
    std::function<std::string()> outcome;
    std::string expected;
};

TEST_F(FirstFocusTest, TypedOrChosenAtOnceAndTakenByEnter) {
    const auto lions = [this] { makeTeam("Lions"); };
    // Bears, the first team listed, is left open, so a result of "Lions" can come only from Down
    // having moved in the list.
    const auto twoTeams = [this] {
        makeTeam("Bears");
        makeTeam("Lions");
        openTeam("TEAM001.CBT");
    };
    const auto twoPlayers = [this] { makeTeam("Lions", {{"Adams", "Bob"}, {"Baker", "Al"}}); };
    // Central comes first in the list, so one Down reaches Dover. Select Game must then give
    // Dover, and Remove Game must leave Central.
    const auto twoGames = [this] {
        makeTeam("Lions");
        addGame(5, "Central");
        addGame(9, "Dover");
    };
    // The lambdas in the table hold these by reference: commands fill them and outcomes read them,
    // so they must live as long as the loop.
    std::string fileName;
    std::vector<std::string> markedNames;
    schedList markedGames;
    const auto markPlayers = [&] { getPlNames(TProgram::deskTop, programSeason(), markedNames); };
    // Anything but exactly one marked name gives "not one", so marking none or both players fails
    // the comparison.
    const auto theMarkedPlayer = [&] {
        return markedNames.size() == 1 ? markedNames[0] : "not one";
    };
    // The keys tell the dialogs apart: Ins marks an entry in the report lists, a second Enter
    // confirms a removal, and Esc closes Add Player, which comes up again after each player added.
    const firstFocusCase cases[] = {
        {"Add Team",
         nullptr,
         {kbEnter},
         "Hawks",
         [] { addTeam(TProgram::deskTop, programSeason()); },
         [] { return programSeason().team.teamName(); },
         "Hawks"},
        {"Edit Team Name",
         lions,
         {kbEnter},
         "Tigers",
         [] { editTeamName(TProgram::deskTop, programSeason()); },
         [] { return programSeason().team.teamName(); },
         "Tigers"},
        {"Select Team",
         twoTeams,
         {kbDown, kbEnter},
         "",
         [] { selectTeam(TProgram::deskTop, programSeason()); },
         [] { return programSeason().team.teamName(); },
         "Lions"},
        {"Remove Team",
         twoTeams,
         {kbDown, kbEnter, kbEnter},
         "",
         [] { removeTeam(TProgram::deskTop, programSeason()); },
         [] {
             // Checks the count before taking the first name: if nothing was removed, names[0]
             // would still be "Bears" and the case would pass wrongly.
             const std::vector<std::string>& names = programSeason().teams.nameList();
             return names.size() == 1 ? names[0] : "two teams";
         },
         "Bears"},
        {"Add Player to Roster",
         lions,
         {kbEnter, kbEsc},
         "Adams",
         [] { addPlayer(TProgram::deskTop, programSeason()); },
         [] { return rosterNames().at(0); },
         "Adams, "},
        {"Remove Player from Roster",
         twoPlayers,
         {kbDown, kbEnter, kbEnter},
         "",
         [] { removePlayer(TProgram::deskTop, programSeason()); },
         [] { return rosterNames().at(0); },
         "Adams, Bob"},
        {"Select Players for Report",
         twoPlayers,
         {kbDown, kbIns, kbEnter},
         "",
         markPlayers,
         theMarkedPlayer,
         "Baker, Al"},
        {"Select Game",
         twoGames,
         {kbDown, kbEnter},
         "",
         [] { selectGame(TProgram::deskTop, programSeason()); },
         currentOpponent,
         "Dover"},
        {"Remove Game",
         twoGames,
         {kbDown, kbEnter, kbEnter},
         "",
         [] { removeGame(TProgram::deskTop, programSeason()); },
         [] { return opponents().size() == 1 ? opponents()[0] : "not one"; },
         "Central"},
        {"Select Games for Report",
         twoGames,
         {kbDown, kbIns, kbEnter},
         "",
         [&] {
             // The list goes in holding every game and comes back with the marked ones. The
             // outcome skips the 8 characters in front of the opponent and takes the next 5,
             // "Dover".
             programSeason().games->getDateOpntStrings(markedGames);
             getGames(TProgram::deskTop, markedGames);
         },
         [&] { return markedGames.size() == 1 ? markedGames[0].substr(8, 5) : "not one"; },
         "Dover"},
        // Letters typed into a list stay there: c and o press neither Cancel nor OK.
        {"Select Game",
         twoGames,
         {kbDown, kbEnter},
         "co",
         [] { selectGame(TProgram::deskTop, programSeason()); },
         currentOpponent,
         "Dover"},
        {"Select Players for Report",
         twoPlayers,
         {kbDown, kbIns, kbEnter},
         "oc9",
         markPlayers,
         theMarkedPlayer,
         "Baker, Al"},
        {"Report File Name",
         nullptr,
         {kbEnter},
         "season.txt",
         [&] { getFileName(TProgram::deskTop, fileName); },
         [&] { return fileName; },
         "season.txt"},
    };
    for (const firstFocusCase& c : cases) {
        SCOPED_TRACE(c.dialog);
        if (c.setUp) c.setUp();
        // Queued before the text, so the title is checked before any key reaches the dialog.
        // ASSERT_NE leaves only this lambda, which is enough to keep a null dialog from being
        // used.
        checkpoint([&c] {
            ASSERT_NE(frontDialog(), nullptr);
            EXPECT_EQ(frontDialog()->title, c.dialog);
        });
        term->type(c.typed);
        for (uint16_t key : c.keys)
            term->key(key);
        // The command works through the whole queued script before it returns, so anything queued
        // after this call would come too late for it.
        c.command();
        EXPECT_EQ(c.outcome(), c.expected);
        // Keys left over mean that the dialog closed early, for example because a typed letter
        // pressed a button.
        EXPECT_EQ(term->scriptLeft(), 0u);
        // Gives the next case a new fixture, with no team, file or key carried over. After the
        // last case, SetUp leaves one for the test framework's own TearDown.
        TearDown();
        SetUp();
    }
}

// A name or date refused by the command's own check comes back selected: the text typed next
// replaces it.
struct retypeCase {
    // Labels the case in failures; unlike firstFocusCase::dialog it is not compared with a title.
    const char* what;
    std::vector<uint16_t> keys;  // the refused entry: a text, then keys
    std::string refused;
    std::string message;
    std::string retyped;
    // Completes the entry and closes the dialog. Both game cases also go back with Shift-Tab to
    // fill in the opponent, as typing starts in the date.
    std::vector<uint16_t> finish;  // after the retyped text
    std::function<void()> command;
    std::function<std::string()> outcome;
    std::string expected;
};

TEST_F(FirstFocusTest, AfterARefusedNameOrDateTheTypedTextReplacesIt) {
    std::string fileName;
    // The case without a last name expects "Cole, Bob": the first name survives the refusal and
    // the new text goes into the last name. The leading :: in ::addGame picks the command, because
    // the fixture has an addGame of its own that would hide it.
    const retypeCase cases[] = {
        {"a player already on the roster",
         {kbEnter},
         "Adams",
         "This player is already a member of the roster.",
         "Cole",
         {kbEnter, kbEsc},
         [] { addPlayer(TProgram::deskTop, programSeason()); },
         [] { return rosterNames().at(1); },
         "Cole, "},
        {"a player without a last name",
         {kbShiftTab, 'B', 'o', 'b', kbEnter},
         "",
         "A player cannot be added without a last name.",
         "Cole",
         {kbEnter, kbEsc},
         [] { addPlayer(TProgram::deskTop, programSeason()); },
         [] { return rosterNames().at(1); },
         "Cole, Bob"},
        {"a date that is no date",
         {kbAltO},
         "13/45/95",
         "Invalid date.  Please reenter.",
         "2/6/95",
         {kbShiftTab, 'D', 'o', 'v', 'e', 'r', kbAltO, kbEsc},
         [] { ::addGame(TProgram::deskTop, programSeason()); },
         [] {
             // The date shows whether the refused text was replaced: had "2/6/95" been added to
             // "13/45/95", the result could not be "2/6/95".
             return programSeason().game ? programSeason().game->schedItem().getDateStr() : "none";
         },
         "2/6/95"},
        {"a game without an opponent",
         {kbAltO},
         "1/5/95",
         "A game cannot be added without an opponent name.",
         "3/7/95",
         {kbShiftTab, 'E', 'l', 'k', 's', kbAltO, kbEsc},
         [] { ::addGame(TProgram::deskTop, programSeason()); },
         [] {
             return programSeason().game ? programSeason().game->schedItem().getDateStr() : "none";
         },
         "3/7/95"},
        {"a report file name not to be replaced",
         {kbEnter},
         "TAKEN.TXT",
         "The file name \"TAKEN.TXT\" already exists.  Replace?",
         "new.txt",
         {kbEnter},
         [&] { getFileName(TProgram::deskTop, fileName); },
         [&] { return fileName; },
         "new.txt"},
    };
    for (const retypeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Adams is the duplicate that the first case runs into, and the reason why added players
        // are looked up at index 1.
        makeTeam("Lions", {{"Adams", ""}});
        // The unnamed stream closes at the end of the statement, so TAKEN.TXT exists before
        // getFileName looks for it.
        std::ofstream(dir / "TAKEN.TXT") << "kept";
        term->type(c.refused);
        for (uint16_t key : c.keys)
            term->key(key);
        // Only the message with "Replace?" is a question: it is titled Warning and answered No
        // with Alt-N. The others are errors, closed with Enter.
        expectMessage(c.message.find("Replace?") != std::string::npos ? "Warning" : "Error",
                      c.message,
                      c.message.find("Replace?") != std::string::npos ? kbAltN : kbEnter);
        // No key that clears or selects comes first, so the outcome is right only if the refused
        // text came back selected.
        term->type(c.retyped);
        for (uint16_t key : c.finish)
            term->key(key);
        c.command();
        EXPECT_EQ(c.outcome(), c.expected);
        EXPECT_EQ(term->scriptLeft(), 0u);
        TearDown();
        SetUp();
    }
}

}  // namespace
