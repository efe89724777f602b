/*
 * Drives the commands that add, remove, rename, pick and mark players on a headless terminal, and
 * checks what they leave behind. A test builds a team and its games, queues keys, expected
 * messages and checkpoints, and then calls the command, which runs its dialogs on that queue until
 * it returns. The script must therefore close the dialogs it opens; one left waiting shows up in
 * the exitRequested() checks. Results are compared in three places that have to agree: the team
 * file, the game files read afresh, and the season's roster and current game in memory.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "entry/roster_commands.h"
#include "entry/sel_list_box.h"
#include "state/season.h"
#include "team_roster_support.h"
#include "tui/dialog.h"

namespace {

using RosterCommandTest = CommandTest;

// Expected under two titles: as an Error when the team file refuses a player already typed in, and
// as an Information when the command finds the roster full before it opens a dialog.
const std::string rosterFull =
    "A player cannot be added.  This team already has the maximum number of players.";
const std::string noPlayers = "There are no players entered for this team.";
const std::string alreadyMember = "This player is already a member of the roster.";

// Shared by getPlNames and getPlayers, which are expected to show the same marking dialog.
const dialogShape markingShape{"Select Players for Report", 56, 3};

// From the last name, where the player name dialog starts, to the first name.
void toFirstName(HeadlessTerminal& term) {
    term.keys({kbTab, kbTab, kbTab});
}

// Keeps the order of the records, so comparing the result also checks their sorting. A player
// without a first name reads "Baker, ", with the comma and the blank kept.
std::vector<std::string> namesOf(const playerRecordList& records) {
    std::vector<std::string> names;
    for (const auto& r : records)
        names.push_back(r.name().fullName());
    return names;
}

std::vector<std::string> rosterNames() {
    std::vector<std::string> names;
    for (const auto& p : programSeason().team.roster())
        names.push_back(p.fullName());
    return names;
}

// The player records of a game file, read afresh.
playerRecordList recordsIn(const std::filesystem::path& path) {
    // A new gameFile is made so that the records come from the disk and not from the game the
    // season holds in memory. They are returned by value because the gameFile ends with this
    // function.
    gameFile game(path);
    return game.getPlayerRecList();
}

playerStats someStats() {
    // The braces set the statistics to zero, so the record is defined in full and can be compared
    // whole after a rename or a pick.
    playerStats s{};
    s[playerStat::quartersPlayed] = 4;
    s[playerStat::twoPtAtt] = 9;
    s[playerStat::twoPtMade] = 5;
    return s;
}

// Each dialog is checked and then left with Esc, so the roster must be the same at the end.
// Renaming takes two dialogs with one title, the list and then the name fields; the Esc in the
// second ends the whole command.
TEST_F(RosterCommandTest, DialogsShowTheirControlsInOrder) {
    makeTeam("Lions", {{"Adams", "Bob"}, {"Baker", ""}});
    addGame(5, "Central");

    expectDialog({"Add Player to Roster", 31, 0});
    term->key(kbEsc);
    addPlayer(TProgram::deskTop, programSeason());

    expectDialog({"Remove Player from Roster", 33, 3});
    term->key(kbEsc);
    removePlayer(TProgram::deskTop, programSeason());

    expectDialog({"Edit Player Name", 35, 3});
    term->key(kbEnter);  // the first name of the list
    expectDialog({"Edit Player Name", 35, 0});
    term->key(kbEsc);
    editPlayerName(TProgram::deskTop, programSeason());

    // The two pickers fill different kinds of list, so each is wrapped to a plain call that
    // returns the closing command, and one loop can test both.
    const std::function<uint16_t()> markingPickers[] = {
        [] {
            std::vector<std::string> names;
            return getPlNames(TProgram::deskTop, programSeason(), names);
        },
        [] {
            playerRecordList records;
            return getPlayers(TProgram::deskTop, programSeason(), records);
        },
    };
    for (const auto& picker : markingPickers) {
        expectDialog(markingShape);
        term->key(kbEsc);
        EXPECT_EQ(picker(), cmCancel);
    }
    EXPECT_FALSE(app->exitRequested());
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Adams, Bob", "Baker, "}));
}

// The pickers are wide enough for a display name of 32 characters (last name 20, first 10).
TEST_F(RosterCommandTest, PickersShowTheLongestDisplayNameWhole) {
    // The first name is the longest case: 20 characters, the comma and blank, and 10 more make 32,
    // which must stand whole beside the scroll bar.
    makeTeam("Lions", {{"Abernathy-Wellington", "Christophe"}, {"Baker", ""}});
    // Reads the screen rows from `top` up to but not including `bottom`, 54 cells each from column
    // 13. The rows asked for fit the dialogs' heights: 5 to 17 gives the 12 lines of the removal
    // list, 3 to 19 the 16 lines of the marking list.
    const auto dialogText = [this](int top, int bottom) {
        std::vector<std::string> shown;
        for (int y = top; y < bottom; ++y)
            shown.push_back(term->text(13, y, 54));
        return shown;
    };
    checkpoint([&] {
        const std::vector<std::string> expected = {
            "╔═[■]════════ Remove Player from Roster ═════════════╗",
            "║                                                    ║",
            "║    Select player:                                  ║",
            "║    Abernathy-Wellington, Christophe▲               ║",
            "║    Baker,                          ■       OK   ▄  ║",
            "║                                    ▒     ▀▀▀▀▀▀▀▀  ║",
            "║                                    ▒               ║",
            "║                                    ▒     Cancel ▄  ║",
            "║                                    ▒     ▀▀▀▀▀▀▀▀  ║",
            "║                                    ▼               ║",
            "║                                                    ║",
            "╚════════════════════════════════════════════════════╝",
        };
        EXPECT_EQ(dialogText(5, 17), expected);
    });
    term->key(kbEsc);
    removePlayer(TProgram::deskTop, programSeason());
    checkpoint([&] {
        const std::vector<std::string> expected = {
            "╔═[■]════════ Select Players for Report ═════════════╗",
            "║                                                    ║",
            "║    Select players:                                 ║",
            "║    Abernathy-Wellington, Christophe▲               ║",
            "║    Baker,                          ■               ║",
            "║                                    ▒               ║",
            "║                                    ▒       OK   ▄  ║",
            "║                                    ▒     ▀▀▀▀▀▀▀▀  ║",
            "║                                    ▒               ║",
            "║                                    ▒     Cancel ▄  ║",
            "║                                    ▒     ▀▀▀▀▀▀▀▀  ║",
            "║                                    ▒               ║",
            "║                                    ▒               ║",
            "║                                    ▼               ║",
            "║                                                    ║",
            "╚════════════════════════════════════════════════════╝",
        };
        EXPECT_EQ(dialogText(3, 19), expected);
    });
    term->key(kbEsc);
    std::vector<std::string> names;
    EXPECT_EQ(getPlNames(TProgram::deskTop, programSeason(), names), cmCancel);
}

// The dialog comes back empty after a player is added, so the script types the next name straight
// away. After a refusal it comes back with its text, and what is typed then replaces the last
// name. Names are compared with regard to case, so "JONES" and "Jones" are two players, with the
// capitals sorted first.
TEST_F(RosterCommandTest, AddPlayersOneAfterAnotherUntilCancel) {
    makeTeam("Lions");
    addGame(5, "Central");
    addGame(9, "East");

    term->type("Jones");
    term->key(kbEnter);
    expectDialog({"Add Player to Roster", 31, 0});
    term->type("Jones");
    toFirstName(*term);
    term->type("Mike");
    term->key(kbEnter);
    term->type("JONES");
    term->key(kbEnter);
    // No last name: refused, the first name kept, the focus on the last name.
    toFirstName(*term);
    term->type("Bob");
    term->key(kbEnter);
    expectMessage("Error", "A player cannot be added without a last name.");
    expectInputs({"", "Bob"});
    expectFocus(0);
    // A last name of blanks only counts as none.
    term->type("   ");
    term->key(kbEnter);
    expectMessage("Error", "A player cannot be added without a last name.");
    expectInputs({"   ", "Bob"});
    expectFocus(0);
    term->type("Adams");
    term->key(kbEnter);
    // The same last and first name again: refused, both kept.
    term->type("Jones");
    term->key(kbEnter);
    expectMessage("Error", alreadyMember);
    expectInputs({"Jones", ""});
    expectFocus(0);
    term->key(kbEsc);
    addPlayer(TProgram::deskTop, programSeason());

    EXPECT_FALSE(app->exitRequested());
    // The roster is written sorted, not in the order typed. The second number in a player's last
    // line stays 0 here; it is 1 in the tests where statistics were entered for him.
    EXPECT_EQ(fileBytes(dir / "TEAM001.CBT"),
              "Lions\r\n"
              "Adams\r\nBob\r\n1 0\r\n"
              "JONES\r\n\r\n1 0\r\n"
              "Jones\r\n\r\n1 0\r\n"
              "Jones\r\nMike\r\n1 0\r\n");
    const std::vector<std::string> added{"Adams, Bob", "JONES, ", "Jones, ", "Jones, Mike"};
    // A new player must be in both games already scheduled, marked as not having played.
    for (const char* game : {"T001G001.CBG", "T001G002.CBG"}) {
        const playerRecordList records = recordsIn(dir / game);
        EXPECT_EQ(namesOf(records), added) << game;
        for (const auto& r : records)
            EXPECT_FALSE(r.played()) << game << " " << r.name().fullName();
    }
    EXPECT_EQ(namesOf(programSeason().game->players()), added) << "the current game holds them";
    EXPECT_FALSE(programSeason().game->needsReload());
}

TEST_F(RosterCommandTest, TheTwentyFifthPlayerIsTheLast) {
    makeTeam("Lions");
    // The first 24 players go in through the team itself; the dialog is needed just for the last
    // free place and the one beyond it.
    for (int i = 1; i <= 24; ++i)
        ASSERT_EQ(programSeason().team.addPlayer(playerName("Player" + std::to_string(i), "")),
                  writeResult::written);

    term->type("Last");
    term->key(kbEnter);
    term->type("More");
    term->key(kbEnter);
    expectMessage("Error", rosterFull);  // from the team file: the command ends
    addPlayer(TProgram::deskTop, programSeason());
    EXPECT_FALSE(app->exitRequested()) << "no dialog after the full roster";
    EXPECT_EQ(programSeason().team.roster().size(), 25u);
    EXPECT_NE(programSeason().team.roster().find(playerName("Last", "")), nullptr);
    EXPECT_EQ(programSeason().team.roster().find(playerName("More", "")), nullptr);

    // Called again on the full roster, the command gives its message at once, so the script holds
    // no keys for a dialog.
    expectMessage("Information", rosterFull);  // before any dialog
    addPlayer(TProgram::deskTop, programSeason());
    EXPECT_FALSE(app->exitRequested()) << "no dialog after the full roster";
}

// The player is saved in the team file and in the first game before the second game fails, and
// nothing is rolled back. That is why the warning asks for him to be removed and added again.
TEST_F(RosterCommandTest, APlayerOnlyPartlyAddedIsReported) {
    makeTeam("Lions");
    addGame(5, "Central");
    addGame(9, "East");
    // Makes sure both games are listed before one of their files is deleted, as the failure
    // depends on the season still expecting it.
    ASSERT_EQ(programSeason().games->getDFList().size(), 2u);
    std::filesystem::remove(dir / "T001G002.CBG");  // gone behind the program's back

    term->type("Late");
    term->key(kbEnter);
    // The current game, changed through itself, finds its file gone when it looks for changes.
    expectMessage("Error", "Unable to access game information.  Check the disk.");
    expectMessage("Warning",
                  "This player was only partially added!  Fix the source of the error, remove the "
                  "player, and add the player again.");
    addPlayer(TProgram::deskTop, programSeason());

    EXPECT_FALSE(app->exitRequested()) << "the command ends";
    EXPECT_EQ(rosterNames(), std::vector<std::string>{"Late, "});
    EXPECT_EQ(namesOf(recordsIn(dir / "T001G001.CBG")), std::vector<std::string>{"Late, "});
}

// The statistics of Adams are entered in the first game, before the second is added. His removal
// must be refused although the second game has none for him, and a refusal must leave the team
// file byte for byte as it was.
TEST_F(RosterCommandTest, RemovePlayerDeletesOnlyAPlayerWithoutStatistics) {
    struct removalCase {
        const char* what;
        // The first letters of the name, which move the list to that player.
        const char* typed;  // in the list
        std::string message;
        std::string title;
        // The key that closes the message: Enter confirms a removal, Esc declines it.
        uint16_t answerKey;
        std::vector<std::string> rosterAfter;
    };
    const std::vector<std::string> both{"Adams, Bob", "Baker, "};
    const removalCase cases[] = {
        {"without statistics",
         "Ba",
         "Confirm removal of \"Baker, \" from the team roster.",
         "Warning",
         kbEnter,
         {"Adams, Bob"}},
        {"not confirmed", "Ba", "Confirm removal of \"Baker, \" from the team roster.", "Warning",
         kbEsc, both},
        {"with statistics", "Ad",
         "Stats were entered for \"Adams, Bob.\"  This player cannot be removed.", "Information",
         kbEnter, both},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        makeTeam("Lions", {{"Adams", "Bob"}, {"Baker", ""}});
        addGame(5, "Central");
        enterStats("Adams", "Bob", someStats());
        addGame(9, "East");
        const std::string teamBefore = fileBytes(dir / "TEAM001.CBT");

        term->type(c.typed);
        term->key(kbEnter);
        expectMessage(c.title, c.message, c.answerKey);
        removePlayer(TProgram::deskTop, programSeason());

        EXPECT_FALSE(app->exitRequested());
        EXPECT_EQ(rosterNames(), c.rosterAfter);
        for (const char* game : {"T001G001.CBG", "T001G002.CBG"})
            EXPECT_EQ(namesOf(recordsIn(dir / game)), c.rosterAfter) << game;
        if (c.rosterAfter.size() == 1) {
            EXPECT_EQ(fileBytes(dir / "TEAM001.CBT"), "Lions\r\nAdams\r\nBob\r\n1 1\r\n");
        } else {
            EXPECT_EQ(fileBytes(dir / "TEAM001.CBT"), teamBefore);
        }
        // A case may change the team on disk and in memory, so the test's surroundings are taken
        // down and built again for the next one.
        TearDown();
        SetUp();
    }
}

TEST_F(RosterCommandTest, RemoveAndEditNameWithoutPlayersSaySo) {
    makeTeam("Lions");
    // Both commands have the same signature, so one loop can call them through a function pointer.
    for (auto command : {removePlayer, editPlayerName}) {
        expectMessage("Information", noPlayers);
        command(TProgram::deskTop, programSeason());
        EXPECT_FALSE(app->exitRequested()) << "no dialog after the message";
    }
}

// Enter on the unchanged name is refused, because the player's own entry already has it. End then
// drops the selection and puts the cursor after the name, so "on" makes Adams into Adamson, while
// Bobby replaces the first name whole. The new name must reach the team file, both game files and
// the current game, with the statistics still attached.
TEST_F(RosterCommandTest, EditPlayerNameRenamesTheRosterEntryAndEveryGameRecord) {
    makeTeam("Lions", {{"Adams", "Bob"}, {"Baker", ""}});
    addGame(5, "Central");
    enterStats("Adams", "Bob", someStats());
    addGame(9, "East");

    term->type("Ad");
    term->key(kbEnter);
    expectInputs({"Adams", "Bob"});
    term->key(kbEnter);  // unchanged: the name is on the roster
    expectMessage("Error", alreadyMember);
    expectInputs({"Adams", "Bob"});
    expectFocus(0);
    term->key(kbEnd);
    term->type("on");
    toFirstName(*term);
    term->type("Bobby");
    term->key(kbEnter);
    editPlayerName(TProgram::deskTop, programSeason());

    EXPECT_FALSE(app->exitRequested());
    EXPECT_EQ(fileBytes(dir / "TEAM001.CBT"),
              "Lions\r\nAdamson\r\nBobby\r\n1 1\r\nBaker\r\n\r\n1 0\r\n");
    const std::vector<std::string> renamed{"Adamson, Bobby", "Baker, "};
    for (const char* game : {"T001G001.CBG", "T001G002.CBG"})
        EXPECT_EQ(namesOf(recordsIn(dir / game)), renamed) << game;
    const playerRecordList first = recordsIn(dir / "T001G001.CBG");
    EXPECT_EQ(first[0].getStatRecord(), someStats()) << "the statistics keep the new name";
    EXPECT_EQ(namesOf(programSeason().game->players()), renamed) << "the current game holds it";
    EXPECT_FALSE(programSeason().game->needsReload());
}

// For example "Smith, Jr" and "Al" are shown as "Smith, Jr, Al", which split at the first comma
// would give "Smith" and "Jr, Al". The second case has a blank at the front of the first name,
// which must not be trimmed away.
TEST_F(RosterCommandTest, EditPlayerNameFindsANameThatDoesNotSplitBack) {
    // Display names that do not split back at their first comma into the names they came
    // from: the player is still found and renamed everywhere.
    const std::pair<std::string, std::string> cases[] = {
        {"Smith, Jr", "Al"},
        {"Smith", " Al"},
    };
    for (const auto& [last, first] : cases) {
        SCOPED_TRACE(last + "|" + first);
        makeTeam("Lions", {{last, first}});
        addGame(5, "Central");

        term->key(kbEnter);
        expectInputs({last, first});
        term->type("Smyth");  // replaces the selected last name
        toFirstName(*term);
        term->type("Al");
        term->key(kbEnter);
        editPlayerName(TProgram::deskTop, programSeason());

        EXPECT_EQ(rosterNames(), std::vector<std::string>{"Smyth, Al"});
        EXPECT_EQ(namesOf(recordsIn(dir / "T001G001.CBG")), std::vector<std::string>{"Smyth, Al"});
        TearDown();
        SetUp();
    }
}

// The names are passed in directly, so no team is needed. On Cancel the caller's string must keep
// its old value, which "untouched" shows.
TEST_F(RosterCommandTest, GetPlayerHandsBackTheFocusedName) {
    const std::vector<std::string> names{"Adams, Bob", "Baker, ", "Carter, Cy"};
    struct pickCase {
        std::vector<uint16_t> keys;
        uint16_t result;
        std::string name;
    };
    const pickCase cases[] = {
        {{kbDown, kbEnter}, cmOK, "Baker, "},
        {{kbDown, kbEsc}, cmCancel, "untouched"},
        {{kbEnter}, cmOK, "Adams, Bob"},
    };
    for (const auto& c : cases) {
        for (uint16_t k : c.keys)
            term->key(k);
        std::string name = "untouched";
        EXPECT_EQ(getPlayer(TProgram::deskTop, names, "Enter Stats by Player", 41, name), c.result);
        EXPECT_EQ(name, c.name);
    }
    EXPECT_FALSE(app->exitRequested());
}

// Ins turns a mark on or off, Del clears it, and a click works like Ins. None of the keys moves
// the focus, which is why the script presses Down between the names.
TEST_F(RosterCommandTest, GetPlNamesKeepsTheNamesMarkedWithInsDelAndTheMouse) {
    makeTeam(
        "Lions",
        {{"Adams", "Al"}, {"Baker", "Bo"}, {"Carter", "Cy"}, {"Drake", "Di"}, {"Evans", "Ed"}});
    // The list's first item is on screen line 6, its text from column 18.
    const auto itemAt = [](int i) { return TPoint{19, 6 + i}; };

    term->key(kbIns);  // Adams marked
    term->key(kbDown);
    term->keys({kbIns, kbIns});  // Baker marked and unmarked
    term->key(kbDown);
    term->keys({kbIns, kbDel});  // Carter marked and cleared
    term->key(kbDown);
    term->key(kbSpace);  // Drake: no mark
    term->key(kbDel);    // Del only clears
    checkpoint([&] {
        // The list is taken by its place among the dialog's controls. If their order changes, the
        // cast gives null and the assertion ends this checkpoint before the pointer is used.
        auto* list = dynamic_cast<SelListBox*>(frontDialog()->subviews()[4]);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getSelData(), (std::vector<uint16_t>{1, 0, 0, 0, 0}));
        // The focus has moved on to Drake by now, so neither line is drawn in the colour of the
        // focused item. The check that the two colours differ keeps this pair from passing when
        // marks are not drawn at all.
        EXPECT_EQ(term->attr(19, 6), list->mapColor(4)) << "Adams drawn marked";
        EXPECT_EQ(term->attr(19, 7), list->mapColor(1)) << "Baker drawn plain";
        EXPECT_NE(list->mapColor(4), list->mapColor(1));
        EXPECT_EQ(rawText(18, 10, 9), "Evans, Ed");
    });
    term->click(itemAt(4));  // Evans marked
    term->setStepMs(50);     // close enough for double clicks
    // The two clicks cancel each other out: Adams goes from marked to plain and back, and Carter
    // below from plain to marked and back.
    term->click(itemAt(0));
    term->click(itemAt(0));  // a double click on a marked name leaves it marked
    term->click(itemAt(2));
    term->click(itemAt(2));  // ...and on an unmarked one, unmarked
    term->key(kbEnter);
    std::vector<std::string> names;
    EXPECT_EQ(getPlNames(TProgram::deskTop, programSeason(), names), cmOK);
    EXPECT_EQ(names, (std::vector<std::string>{"Adams, Al", "Evans, Ed"}));

    term->keys({kbIns, kbEsc});
    // Emptied first, so that the five names found afterwards come from the cancelled call. A
    // caller must look at the result before using the names, as after a cancel they are the whole
    // roster.
    names.clear();
    EXPECT_EQ(getPlNames(TProgram::deskTop, programSeason(), names), cmCancel);
    EXPECT_EQ(names.size(), 5u) << "cancelled: the names stay as filled";
    EXPECT_FALSE(app->exitRequested());
}

// The result is cmOK with an empty list, the same as when OK is pressed with nothing marked, so a
// caller has to check for an empty list too.
TEST_F(RosterCommandTest, GetPlNamesWithoutPlayersSaysSoAndGivesNoNames) {
    makeTeam("Lions");
    expectMessage("Information", noPlayers);
    std::vector<std::string> names;
    EXPECT_EQ(getPlNames(TProgram::deskTop, programSeason(), names), cmOK);
    EXPECT_TRUE(names.empty());
    EXPECT_FALSE(app->exitRequested()) << "no dialog after the message";
}

// Adams and Carter are marked by skipping over Baker. The records must come in list order and
// carry the statistics of the current game, which differ between the two so that a mix-up would
// show.
TEST_F(RosterCommandTest, GetPlayersGivesTheCurrentGamesRecordsOfTheMarkedPlayers) {
    makeTeam("Lions", {{"Adams", "Bob"}, {"Baker", ""}, {"Carter", "Cy"}});
    addGame(5, "Central");
    enterStats("Adams", "Bob", someStats());
    playerStats carter{};
    carter[playerStat::fouls] = 3;
    enterStats("Carter", "Cy", carter);

    term->keys({kbIns, kbDown, kbDown, kbIns, kbEnter});
    playerRecordList records;
    EXPECT_EQ(getPlayers(TProgram::deskTop, programSeason(), records), cmOK);
    ASSERT_EQ(namesOf(records), (std::vector<std::string>{"Adams, Bob", "Carter, Cy"}));
    EXPECT_EQ(records[0].getStatRecord(), someStats());
    EXPECT_EQ(records[1].getStatRecord(), carter);
}

// Unlike getPlNames, this picker gives no message for a team without players. It opens its dialog
// with "<empty>" in the list, and Enter returns cmOK with no records.
TEST_F(RosterCommandTest, GetPlayersWithoutPlayersShowsAnEmptyList) {
    makeTeam("Lions");
    addGame(5, "Central");
    expectDialog(markingShape);
    checkpoint([&] { EXPECT_EQ(rawText(18, 6, 7), "<empty>"); });
    term->key(kbEnter);
    playerRecordList records;
    EXPECT_EQ(getPlayers(TProgram::deskTop, programSeason(), records), cmOK);
    EXPECT_TRUE(records.empty());
}

}  // namespace
