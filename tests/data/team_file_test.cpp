/*
 * Runs team files through teamFileMgr, which numbers, creates and lists them, and teamFile, which
 * holds one open team and rewrites its file when the roster or the name changes. The tests compare
 * the bytes on disk, the roster in memory and the messages shown, above all to prove that they
 * agree when a write fails. The manager keeps its lists until they are marked stale, so markDirty
 * has to follow a file written behind its back. A fault armed with failNext hits the next matching
 * disk step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/file_faults.h"
#include "data/game_file.h"
#include "data/team_file.h"
#include "data_test_support.h"

namespace {

// The name line, then three lines for each player: last name, first name and two flags, on the
// roster and data entered. Baker has no first name, which leaves an empty line.
const std::string wildcatsFile = crlf({"Wildcats", "Adams", "Bob", "1 1", "Baker", "", "1 0"});
const std::string updateTeamMessage = "Unable to update team information.  Check the disk.";
// Shown when the rename fails, after the new content was already written; the steps before it give
// the other message.
const std::string replaceTeamMessage = "Error updating team information.  Check the disk.";

class teamFileTest : public dataTest {
  protected:
    // Creates the Wildcats team through the manager and opens it in `team`.
    void addWildcats() {
        ASSERT_EQ(teams.addTeam("Wildcats", team), 0);
        // Baker goes in before Adams, so the files and lists below also show that the roster is
        // kept in name order.
        ASSERT_EQ(team.addPlayer(playerName("Baker", "")), writeResult::written);
        ASSERT_EQ(team.addPlayer(playerName("Adams", "Bob")), writeResult::written);
        ASSERT_NE(team.setDataEntered(playerName("Adams", "Bob")), writeResult::failed);
    }
    std::vector<std::string> rosterNames() const {
        std::vector<std::string> names;
        for (const auto& entry : team.roster())
            names.push_back(entry.fullName());
        return names;
    }

    teamFileMgr teams;
    teamFile team;
};

TEST_F(teamFileTest, WildcatsExampleIsWrittenAndReadBackExactly) {
    addWildcats();
    EXPECT_EQ(fileBytes("TEAM001.CBT"), wildcatsFile);
    EXPECT_TRUE(messages.empty());

    teamFile reopened;
    reopened.openTeamFile("TEAM001.CBT");
    EXPECT_EQ(reopened.teamName(), "Wildcats");
    EXPECT_EQ(reopened.fileName(), "TEAM001.CBT");
    EXPECT_EQ(reopened.dir(), dir);
    ASSERT_EQ(reopened.roster().size(), 2u);
    EXPECT_EQ(reopened.roster()[0].dataEntered(), 1);
    // The full name keeps the comma and space when the first name is empty; removePlayer and
    // getDataEntered are given exactly this text.
    EXPECT_EQ(reopened.roster()[1].fullName(), "Baker, ");
    EXPECT_EQ(reopened.writeTeamFile(), writeResult::written);
    EXPECT_EQ(fileBytes("TEAM001.CBT"), wildcatsFile);
}

TEST_F(teamFileTest, ReaderTakesLineFeedsAndOverlongLines) {
    // 40 letters are cut to 30. The numbers after the two flags are skipped, or the next player's
    // lines would be read out of step.
    writeBytes("TEAM001.CBT", std::string(40, 'T') + "\nAdams\nBob\n1 1 7 8\nBaker\n\n1 0");
    team.openTeamFile("TEAM001.CBT");
    EXPECT_EQ(team.teamName(), std::string(30, 'T'));
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Adams, Bob", "Baker, "}));
}

TEST_F(teamFileTest, NewTeamFileHoldsTheNameLineOnlyAndBecomesTheOpenTeam) {
    // Asking now fills the lists while the directory is empty; the last check passes because
    // addTeam marks them stale.
    EXPECT_TRUE(teams.nameFileList().empty());
    EXPECT_TRUE(teams.nameList().empty());
    team.openTeamFile("TEAM009.CBT");  // no such file: the message, still no team
    EXPECT_FALSE(team.teamExists());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], message(notifyKind::error, updateTeamMessage));

    EXPECT_EQ(teams.addTeam(std::string(35, 'N'), team), 0);
    EXPECT_EQ(fileBytes("TEAM001.CBT"), std::string(30, 'N') + "\r\n");
    EXPECT_TRUE(team.teamExists());
    EXPECT_EQ(team.fileName(), "TEAM001.CBT");
    EXPECT_TRUE(teams.dirty());
    EXPECT_EQ(teams.nameList(), std::vector<std::string>{std::string(30, 'N')});
}

TEST_F(teamFileTest, NewTeamTakesTheLowestFreeNumberInAnyLetterCase) {
    writeBytes("TEAM001.CBT", "One\r\n");
    writeBytes("TEAM003.CBT", "Three\r\n");
    EXPECT_EQ(teams.addTeam("Two", team), 0);
    EXPECT_EQ(fileBytes("TEAM002.CBT"), "Two\r\n");
    // In lower case, yet number 4 counts as taken: with 1 to 3 in use as well, the next team gets
    // 5.
    writeBytes("team004.cbt", "Four\r\n");
    EXPECT_EQ(teams.addTeam("Five", team), 0);
    EXPECT_EQ(fileBytes("TEAM005.CBT"), "Five\r\n");
    EXPECT_EQ(team.fileName(), "TEAM005.CBT");
}

TEST_F(teamFileTest, AllNumbersTakenGivesTheMaximumMessage) {
    for (int n = 1; n <= 999; ++n) {
        // Pads to three digits: 7 gives TEAM007.CBT.
        std::string digits = std::to_string(n);
        writeBytes("TEAM" + std::string(3 - digits.size(), '0') + digits + ".CBT", "T\r\n");
    }
    team.openTeamFile("TEAM001.CBT");
    EXPECT_EQ(teams.addTeam("Full", team), 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], message(notifyKind::information,
                                   "This directory contains the maximum number of teams.  Change "
                                   "directories to add a new team."));
    // A team that could not be added leaves the open one in place.
    EXPECT_EQ(team.fileName(), "TEAM001.CBT");
}

TEST_F(teamFileTest, NewTeamThatCannotBeWrittenLeavesNothing) {
    writeBytes("TEAM001.CBT", "One\r\n");
    team.openTeamFile("TEAM001.CBT");
    for (fileOp op : {fileOp::create, fileOp::write, fileOp::sync}) {
        messages.clear();
        failNext(op);
        EXPECT_EQ(teams.addTeam("Two", team), 2);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], message(notifyKind::error, "Unable to add team.  Check the disk."));
        // TEAM002.CBT must be gone, or the failed attempt would use up number 2 and show as a
        // team.
        EXPECT_EQ(filesIn(dir), std::vector<std::string>{"TEAM001.CBT"});
        EXPECT_EQ(team.teamName(), "One");
    }
}

TEST_F(teamFileTest, ListsNameEachTeamOnceAndKeepFilesInNameOrder) {
    writeBytes("TEAM003.CBT", "Lions\r\n");
    writeBytes("TEAM001.CBT", "Lions\r\nJones\r\n\r\n1 0\r\n");
    writeBytes("team002.cbt", "LIONS\n");
    // This and the next two must stay out of the lists: a number of one digit, another extension,
    // and a directory.
    writeBytes("TEAM1.CBT", "Short\r\n");
    writeBytes("TEAM004.TXT", "Other\r\n");
    std::filesystem::create_directory("TEAM005.CBT");
    teams.markDirty();
    // Equal names are listed once, but letter case counts, so LIONS and Lions are two.
    EXPECT_EQ(teams.nameList(), (std::vector<std::string>{"LIONS", "Lions"}));
    const auto& files = teams.nameFileList();
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].fileName, "TEAM001.CBT");
    EXPECT_EQ(files[1].fileName, "TEAM003.CBT");
    // Files sort by character code, which puts capitals before small letters, so number 2 comes
    // after number 3 here.
    EXPECT_EQ(files[2].fileName, "team002.cbt");
    // Two files hold this name; the first in name order is the one returned.
    EXPECT_EQ(teams.fileNameOf("Lions"), "TEAM001.CBT");
    EXPECT_EQ(teams.fileNameOf("Tigers"), "");
}

TEST_F(teamFileTest, ListsAreRebuiltOnlyWhenMarkedStale) {
    writeBytes("TEAM001.CBT", "One\r\n");
    teams.markDirty();
    EXPECT_EQ(teams.nameList().size(), 1u);
    writeBytes("TEAM002.CBT", "Two\r\n");
    EXPECT_EQ(teams.nameList().size(), 1u);
    teams.markDirty();
    EXPECT_EQ(teams.nameList().size(), 2u);
}

TEST_F(teamFileTest, RosterHoldsTwentyFivePlayersCountingOffRosterEntries) {
    addWildcats();
    ASSERT_EQ(team.removePlayer("Adams, Bob"),
              writeResult::written);  // has statistics: stays, off the roster
    // Adds Player10 to Player32, 23 names beside Adams and Baker. Adams is off the roster but
    // still takes one of the 25 places.
    for (int i = 0; team.roster().size() < maxRosterSize; ++i) {
        ASSERT_EQ(team.addPlayer(playerName("Player" + std::to_string(10 + i), "")),
                  writeResult::written);
    }
    messages.clear();
    const std::string before = fileBytes("TEAM001.CBT");
    EXPECT_EQ(team.addPlayer(playerName("Late", "Comer")), writeResult::failed);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], message(notifyKind::error,
                                   "A player cannot be added.  This team already has the "
                                   "maximum number of players."));
    EXPECT_EQ(team.roster().size(), maxRosterSize);
    EXPECT_EQ(fileBytes("TEAM001.CBT"), before);

    std::vector<std::string> names;
    team.getPlayerNames(names);
    EXPECT_EQ(names.size(), maxRosterSize);
    EXPECT_EQ(names.front(), "Adams, Bob");
}

TEST_F(teamFileTest, DuplicateNamesStayOneEntry) {
    addWildcats();
    // The entry already there stays: its data flag is still 1, where a new entry would have 0.
    EXPECT_EQ(team.addPlayer(playerName("Adams", "Bob")), writeResult::written);
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Adams, Bob", "Baker, "}));
    EXPECT_EQ(team.roster()[0].dataEntered(), 1);
    EXPECT_EQ(fileBytes("TEAM001.CBT"), wildcatsFile);
}

TEST_F(teamFileTest, EditAndRemoveKeepTheEntriesFlags) {
    addWildcats();
    // The old entry's flags move to the new name: Abbot, Rob has data entered at once.
    EXPECT_EQ(team.editPlayerName(playerName("Adams", "Bob"), playerName("Abbot", "Rob")),
              writeResult::written);
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Abbot, Rob", "Baker, "}));
    EXPECT_EQ(team.getDataEntered(playerName("Abbot", "Rob")), 1);
    EXPECT_EQ(team.editPlayerName(playerName("Nobody", ""), playerName("Somebody", "")),
              writeResult::unchanged);
    EXPECT_EQ(rosterNames().size(), 2u);

    // Abbot has statistics, so the entry stays with its first flag 0; Baker has none and is taken
    // out altogether.
    EXPECT_EQ(team.removePlayer("Abbot, Rob"), writeResult::written);
    EXPECT_EQ(team.removePlayer("Baker, "), writeResult::written);
    EXPECT_EQ(team.removePlayer("Nobody, "), writeResult::unchanged);
    ASSERT_EQ(team.roster().size(), 1u);
    EXPECT_EQ(team.roster()[0].active(), 0);
    EXPECT_EQ(fileBytes("TEAM001.CBT"), crlf({"Wildcats", "Abbot", "Rob", "0 1"}));

    EXPECT_EQ(team.editPlayerName(playerName("Abbot", "Rob"), playerName("Adams", "Bob")),
              writeResult::written);
    EXPECT_EQ(team.roster()[0].active(), 0);
    EXPECT_EQ(team.roster()[0].dataEntered(), 1);
}

TEST_F(teamFileTest, DataEnteredLookups) {
    addWildcats();
    EXPECT_EQ(team.getDataEntered(playerName("Adams", "Bob")), 1);
    EXPECT_EQ(team.getDataEntered(playerName("Baker", "")), 0);
    EXPECT_EQ(team.getDataEntered(playerName("Nobody", "")), 0);
    EXPECT_EQ(team.getDataEntered("Baker, "), 0);
    // For an unknown player the two overloads differ: asked with a playerName the answer is 0,
    // asked with the full name as text it is 1.
    EXPECT_EQ(team.getDataEntered("Nobody, "), 1);
}

TEST_F(teamFileTest, RenameThatCannotBeWrittenKeepsTheOldNameEverywhere) {
    addWildcats();
    // Builds the lists, so that the stale mark checked below can only come from the failed rename.
    teams.nameList();
    failNext(fileOp::write);
    EXPECT_EQ(team.setTeamName("Tigers", teams), writeResult::failed);
    EXPECT_EQ(team.teamName(), "Wildcats");
    EXPECT_EQ(fileBytes("TEAM001.CBT"), wildcatsFile);
    EXPECT_TRUE(teams.dirty());
    // The armed fault was used up by the first try, so this one succeeds.
    EXPECT_EQ(team.setTeamName("Tigers", teams), writeResult::written);
    EXPECT_EQ(teams.nameList(), std::vector<std::string>{"Tigers"});
}

TEST_F(teamFileTest, EveryFailingRewriteStepLeavesTheOldFileAndShowsItsMessage) {
    addWildcats();
    const struct {
        fileOp op;
        std::string text;
    } steps[] = {{fileOp::create, updateTeamMessage},
                 {fileOp::write, updateTeamMessage},
                 {fileOp::sync, updateTeamMessage},
                 {fileOp::rename, replaceTeamMessage}};
    for (const auto& step : steps) {
        messages.clear();
        failNext(step.op);
        EXPECT_EQ(team.addPlayer(playerName("Carter", "Cy")), writeResult::failed);
        EXPECT_EQ(fileBytes("TEAM001.CBT"), wildcatsFile);
        EXPECT_EQ(filesIn(dir), std::vector<std::string>{"TEAM001.CBT"});
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], message(notifyKind::error, step.text));
        // Carter is taken out of memory again, so each round starts from the same two players.
        EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Adams, Bob", "Baker, "}));
    }
    // A failed write of a name already present takes nothing out.
    failNext(fileOp::rename);
    EXPECT_EQ(team.addPlayer(playerName("Adams", "Bob")), writeResult::failed);
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Adams, Bob", "Baker, "}));
}

// A roster change whose file cannot be written leaves the roster in memory as the file holds
// it, so that the next write does not carry a change the user was told failed.
TEST_F(teamFileTest, RosterChangesThatCannotBeWrittenLeaveTheRosterAsTheFileHoldsIt) {
    addWildcats();
    const std::string before = fileBytes("TEAM001.CBT");
    // Armed again before each of the three changes, since a fault hits one call.
    failNext(fileOp::write);
    EXPECT_EQ(team.removePlayer("Baker, "), writeResult::failed);
    failNext(fileOp::write);
    EXPECT_EQ(team.editPlayerName(playerName("Adams", "Bob"), playerName("Abbot", "Rob")),
              writeResult::failed);
    failNext(fileOp::write);
    EXPECT_EQ(team.setDataEntered(playerName("Baker", "")), writeResult::failed);
    EXPECT_EQ(messages.size(), 3u);
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Adams, Bob", "Baker, "}));
    EXPECT_EQ(team.getDataEntered(playerName("Baker", "")), 0);
    EXPECT_EQ(fileBytes("TEAM001.CBT"), before);
    // This write carries whatever is in memory; equal bytes prove that the three failed changes
    // were undone there.
    EXPECT_EQ(team.writeTeamFile(), writeResult::written);
    EXPECT_EQ(fileBytes("TEAM001.CBT"), before);
    // Marking a player marked already, or renaming the team to its name, writes nothing.
    clearFaults();
    EXPECT_EQ(team.setDataEntered(playerName("Adams", "Bob")), writeResult::unchanged);
    EXPECT_EQ(team.setTeamName("Wildcats", teams), writeResult::unchanged);
    // No create call at all: unchanged values end before a temporary file is made.
    EXPECT_EQ(callsMade(fileOp::create), 0u);
}

TEST_F(teamFileTest, RewriteStaysInTheTeamsDirectoryOfAnyLength) {
    std::filesystem::path deep = dir;
    // Six names of 40 characters with their separators add 246 to the path; the file name brings
    // it past 250.
    for (int i = 0; i < 6; ++i)
        deep /= std::string(40, static_cast<char>('a' + i));
    std::filesystem::create_directories(deep);
    std::filesystem::current_path(deep);
    teamFileMgr deepTeams;
    ASSERT_EQ(deepTeams.addTeam("Deep", team), 0);
    EXPECT_EQ(team.dir(), deep);
    EXPECT_GT(team.path().string().size(), 250u);

    // Now the current directory is not the team's. The rewrite has to go by the stored directory,
    // for its temporary file too, since a rename works within one file system.
    std::filesystem::current_path(dir);
    EXPECT_EQ(team.addPlayer(playerName("Far", "Away")), writeResult::written);
    EXPECT_EQ(fileBytes(deep / "TEAM001.CBT"), crlf({"Deep", "Far", "Away", "1 0"}));
    EXPECT_EQ(filesIn(dir).size(), 1u);  // only the "a..." directory: no temporary file here
    EXPECT_EQ(filesIn(deep), std::vector<std::string>{"TEAM001.CBT"});

    gameFileMgr games(team.dir(), team.fileName());
    std::unique_ptr<gameFile> current;
    ASSERT_EQ(games.addGame(scheduleItem(1, 5, 95, "Central", true, 0), team.roster(), current), 1);
    // Twelve different numbers: the opponent's score read back from disk is the last of them, 12.
    EXPECT_EQ(current->setScores(scoreRecord{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
              writeResult::written);
    EXPECT_EQ(gameFile(deep / "T001G001.CBG").getOpntScore(), 12);
    EXPECT_EQ(games.getDFList().size(), 1u);
    EXPECT_EQ(filesIn(dir).size(), 1u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(teamFileTest, CloseForgetsTheTeamWithoutWriting) {
    addWildcats();
    // After this the object has no file name, so a caller that still needs the name has to copy it
    // first.
    team.closeTeamFile();
    EXPECT_FALSE(team.teamExists());
    EXPECT_TRUE(team.roster().empty());
    EXPECT_EQ(team.fileName(), "");
    EXPECT_EQ(fileBytes("TEAM001.CBT"), wildcatsFile);
}

}  // namespace
