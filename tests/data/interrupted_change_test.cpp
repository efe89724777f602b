// One program per team folder, and changes to several files finished after a kill.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/change_journal.h"
#include "data/file_faults.h"
#include "data/game_file.h"
#include "data/team_file.h"
#include "data_test_support.h"

namespace {

// Ends this process at once, the way a killed program ends: nothing it holds is given back
// and no note of a change in progress is deleted.
[[noreturn]] void vanish() {
    // Unlike a return, _exit() runs no destructors, so the journal cannot delete its note and the
    // team cannot close its file.
    _exit(0);
}

// Runs `work`, which ends by vanishing, in a child process.
void runAndVanish(const std::function<void()>& work) {
    // The child gets a copy of the memory. What it writes to disk reaches the parent, but its
    // messages and objects do not.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        work();
        // A failed ASSERT in `work` merely returns from it. Without this line the child would go
        // on as a second test run in the same folder.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal, as by a crash, has not exited, so it fails here.
    ASSERT_TRUE(WIFEXITED(status));
}

class interruptedChangeTest : public dataTest {
  protected:
    // Team "Wildcats" (Adams, Bob and Baker, Al) with two games; no team left open.
    void makeSeason() {
        // The managers, the team and the game are locals, so they are gone on return and the
        // folder is free for a child process or a new team.
        teamFileMgr teams;
        teamFile team;
        ASSERT_EQ(teams.addTeam("Wildcats", team), 0);
        ASSERT_EQ(team.addPlayer(playerName("Adams", "Bob")), writeResult::written);
        ASSERT_EQ(team.addPlayer(playerName("Baker", "Al")), writeResult::written);
        gameFileMgr games(dir, "TEAM001.CBT");
        std::unique_ptr<gameFile> game;
        ASSERT_EQ(games.addGame(scheduleItem(1, 5, 95, "Central", true, 0), team.roster(), game),
                  1);
        ASSERT_EQ(games.addGame(scheduleItem(1, 9, 95, "Eastern", true, 0), team.roster(), game),
                  1);
    }

    // Takes the names from the roster in memory, whereas the other namesIn() reads a game file
    // anew.
    static std::vector<std::string> namesIn(const teamFile& team) {
        std::vector<std::string> names;
        for (const auto& entry : team.roster())
            names.push_back(entry.fullName());
        return names;
    }
    // The name is built with two fixed zeros, so the number must be from 1 to 9.
    std::vector<std::string> namesIn(int gameNumber) const {
        std::vector<std::string> names;
        gameFile game(dir / ("T001G00" + std::to_string(gameNumber) + ".CBG"));
        for (const auto& record : game.getPlayerRecList())
            names.push_back(record.name().fullName());
        return names;
    }
};

TEST_F(interruptedChangeTest, ASecondProgramIsRefusedTheFolderUntilTheFirstEnds) {
    makeSeason();
    // The child reports over this pipe once it has tried to open the team. The parent's read()
    // waits for that, so its own attempts cannot come too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        teamFile team;
        const bool opened = team.openTeamFile("TEAM001.CBT");
        (void)!write(ready[1], opened ? "y" : "n", 1);
        // Staying alive with the team open is what keeps the lock. The parent ends this wait with
        // SIGKILL.
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');

    teamFile team;
    // A refused open leaves the team object without a team, as the next line checks.
    EXPECT_FALSE(team.openTeamFile("TEAM001.CBT"));
    EXPECT_FALSE(team.teamExists());
    teamFileMgr teams;
    // The result 2 tells this refusal from the 0 of a team added.
    EXPECT_EQ(teams.addTeam("Tigers", team), 2);
    // A change needs the lock as well: without it no note is written and ok() is false, which the
    // caller must look at before changing files.
    const changeJournal change(dir, pendingChange::removeTeam("TEAM001.CBT"));
    EXPECT_FALSE(change.ok());
    // Opening, adding and the journal have each shown one message.
    ASSERT_EQ(messages.size(), 3u);
    for (const auto& [kind, text] : messages) {
        EXPECT_EQ(kind, notifyKind::error);
        EXPECT_NE(text.find("is in use by another copy of the program"), std::string::npos);
    }
    // None of the refused attempts has left a note or a new team in the folder.
    EXPECT_EQ(filesIn(dir),
              (std::vector<std::string>{"T001G001.CBG", "T001G002.CBG", "TEAM001.CBT"}));

    // Reading only needs no lock: a command that only reads works beside the program.
    messages.clear();
    teamFile reader;
    EXPECT_TRUE(reader.readTeamFile("TEAM001.CBT"));
    EXPECT_EQ(reader.teamName(), "Wildcats");
    EXPECT_TRUE(messages.empty());

    // The system gives the lock back when the first program is killed.
    kill(first, SIGKILL);
    // kill() just sends the signal. Waiting for the child's end makes sure that its lock is gone
    // before the next open.
    waitpid(first, nullptr, 0);
    EXPECT_TRUE(team.openTeamFile("TEAM001.CBT"));
    close(ready[0]);
    close(ready[1]);
}

TEST_F(interruptedChangeTest, TeamsOfOneFolderShareTheLockWithinOneProgram) {
    makeSeason();
    teamFile first;
    teamFile second;
    EXPECT_TRUE(first.openTeamFile("TEAM001.CBT"));
    // `first` is still open here, so a lock that allowed a single holder within the process would
    // refuse this second team.
    EXPECT_TRUE(second.openTeamFile("TEAM001.CBT"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(interruptedChangeTest, TheNextProgramFinishesAChangeCutShort) {
    // One change stopped halfway, with the names expected in the roster and in both games once it
    // is finished. `told` is a part of the message and not the whole of it.
    struct cutShort {
        const char* what;
        std::function<void()> partly;  // what the killed program got done
        std::vector<std::string> roster;
        std::vector<std::string> inEveryGame;
        const char* told;
    };
    const playerName cole("Cole", "Cy");
    const playerName adams("Adams", "Bob");
    const playerName adamson("Adamson", "Bob");
    const cutShort cases[] = {
        {"roster change into every game",
         [&] {
             // The roster and game 1 are done and game 2 is not. Finishing repeats the whole
             // change, so it must add Cole to game 2 without listing him twice where he already
             // is.
             teamFile team;
             team.openTeamFile("TEAM001.CBT");
             // The note is on disk from here on, before the first file changes. It is made after
             // the open, because opening a team finishes a note that it finds.
             const changeJournal change(dir, pendingChange::addPlayer("TEAM001.CBT", cole));
             ASSERT_EQ(team.addPlayer(cole), writeResult::written);
             ASSERT_EQ(gameFile(dir / "T001G001.CBG").addPlayer(cole), writeResult::written);
             vanish();
         },
         {"Adams, Bob", "Baker, Al", "Cole, Cy"},
         {"Adams, Bob", "Baker, Al", "Cole, Cy"},
         "Cole, Cy was added to the roster and every game."},
        {"edit player name",
         [&] {
             teamFile team;
             team.openTeamFile("TEAM001.CBT");
             const changeJournal change(dir,
                                        pendingChange::editPlayer("TEAM001.CBT", adams, adamson));
             // Game 2 alone has the new name, while the roster and game 1 have the old one.
             // Finishing must therefore cope with a later game done before an earlier one.
             ASSERT_EQ(gameFile(dir / "T001G002.CBG").editPlayer(adams, adamson),
                       writeResult::written);
             vanish();
         },
         {"Adamson, Bob", "Baker, Al"},
         {"Adamson, Bob", "Baker, Al"},
         "Adams, Bob was renamed Adamson, Bob in the roster and every game."},
        {"remove player",
         [&] {
             teamFile team;
             team.openTeamFile("TEAM001.CBT");
             const changeJournal change(dir,
                                        pendingChange::removePlayer("TEAM001.CBT", "Baker, Al"));
             // Game 1 is done, while the roster and game 2 still list Baker. He has no statistics,
             // so his record is to disappear from the games altogether.
             ASSERT_EQ(gameFile(dir / "T001G001.CBG").removePlayer("Baker, Al"),
                       writeResult::written);
             vanish();
         },
         {"Adams, Bob"},
         {"Adams, Bob"},
         "Baker, Al was removed from the roster and every game."},
    };
    for (const cutShort& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty folder gives the new season team number 1 again, the number that the cases
        // name.
        for (const auto& name : filesIn(dir))
            std::filesystem::remove(dir / name);
        makeSeason();
        messages.clear();
        runAndVanish(c.partly);
        // Shows that the child got as far as vanishing: had it left `work` early, the journal's
        // destructor would have deleted the note.
        ASSERT_TRUE(std::filesystem::exists(dir / journalFileName));

        teamFile team;
        // The open finishes the change before it returns, so the roster in this very object is
        // already the new one.
        ASSERT_TRUE(team.openTeamFile("TEAM001.CBT"));
        EXPECT_EQ(namesIn(team), c.roster);
        EXPECT_EQ(namesIn(1), c.inEveryGame);
        EXPECT_EQ(namesIn(2), c.inEveryGame);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].first, notifyKind::information);
        EXPECT_NE(messages[0].second.find(c.told), std::string::npos) << messages[0].second;
        // The note goes once the work is done, or the next open would carry the change out again.
        EXPECT_FALSE(std::filesystem::exists(dir / journalFileName));
    }
}

TEST_F(interruptedChangeTest, ARemoveTeamCutShortIsFinishedBeforeTheNextTeamIsAdded) {
    makeSeason();
    // The live game's files of the team: its play logs and jersey numbers go with it, or the
    // next team given number 1 would find another team's plays beside its first game.
    for (const char* name : {"T001G001.CBP", "T001G002.CBP", "TEAM001.CBN"})
        writeBytes(dir / name, "x");
    // The child deletes one game of two, so the team file, game 2 and the files of the live game
    // are left for the next program.
    runAndVanish([&] {
        const changeJournal change(dir, pendingChange::removeTeam("TEAM001.CBT"));
        std::filesystem::remove(dir / "T001G001.CBG");
        vanish();
    });
    teamFileMgr teams;
    teamFile team;
    // addTeam() has to finish the removal before it looks for a free number. Otherwise TEAM001.CBT
    // would still be in use.
    ASSERT_EQ(teams.addTeam("Tigers", team), 0);
    // The new team takes number 1, and no game of the removed team is left to be its own.
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{"TEAM001.CBT"});
    EXPECT_EQ(team.teamName(), "Tigers");
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages[0].second.find("the team of TEAM001.CBT and its games were removed"),
              std::string::npos);
}

TEST_F(interruptedChangeTest, ReadingOnlyLeavesAChangeCutShortToTheNextProgram) {
    makeSeason();
    runAndVanish([&] {
        const changeJournal change(dir, pendingChange::removeTeam("TEAM001.CBT"));
        std::filesystem::remove(dir / "T001G001.CBG");
        vanish();
    });
    teamFile reader;
    // Finishing a change writes to the folder and needs the lock. Reading takes no lock, so it
    // leaves the note and the remaining game as they are.
    EXPECT_TRUE(reader.readTeamFile("TEAM001.CBT"));
    EXPECT_TRUE(std::filesystem::exists(dir / journalFileName));
    EXPECT_TRUE(std::filesystem::exists(dir / "T001G002.CBG"));
}

TEST_F(interruptedChangeTest, ANoteNamingAnythingButATeamFileOfItsFolderIsSetAsideUnused) {
    // The team folder is `dir`/team; beside it lie a victim file and another folder's team.
    struct planted {
        const char* what;
        std::function<void(const std::filesystem::path& journal)> plant;
        const char* why;
    };
    const std::filesystem::path top = dir;
    const std::string victim = (top / "victim.txt").string();
    const auto note = [](std::string text) {
        // The text is captured by value because the returned function runs later, in the loop,
        // when the argument is gone.
        return [text](const std::filesystem::path& journal) { writeBytes(journal, text); };
    };
    const planted cases[] = {
        {"relative with ..", note("remove team\r\n../victim.txt\r\n"),
         "it names \"../victim.txt\", which is not a team file of this folder"},
        {"absolute", note("remove team\r\n" + victim + "\r\n"), "which is not a team file"},
        {"another folder's team", note("add player\r\n../other/TEAM001.CBT\r\nCole\r\nCy\r\n"),
         "it names \"../other/TEAM001.CBT\""},
        {"a folder within", note("remove team\r\n./TEAM001.CBT\r\n"), "which is not a team file"},
        {"a wildcard", note("remove team\r\nTEAM00?.CBT\r\n"), "which is not a team file"},
        {"a team file that is a link",
         [&](const std::filesystem::path& journal) {
             // The link's name has the form of a team file, so the name alone would pass; the type
             // of the entry is what has to stop it. The target is relative to the team folder,
             // where the link lies.
             std::filesystem::create_symlink("../other/TEAM001.CBT", "TEAM002.CBT");
             writeBytes(journal, "add player\r\nTEAM002.CBT\r\nCole\r\nCy\r\n");
         },
         "it names \"TEAM002.CBT\", which is not a regular file"},
        {"a note that is a link",
         [&](const std::filesystem::path& journal) {
             // The text is a complete note for an existing team. Followed through the link, it
             // would remove that team.
             writeBytes(top / "planted", "remove team\r\nTEAM001.CBT\r\n");
             std::filesystem::create_symlink(top / "planted", journal);
         },
         "it is a link"},
        {"a folder",
         [](const std::filesystem::path& journal) { std::filesystem::create_directory(journal); },
         "it is not a regular file"},
        {"a FIFO", [](const std::filesystem::path& journal) { mkfifo(journal.c_str(), 0600); },
         "it is not a regular file"},
        {"cut short", note("add player\r\nTEAM001.CBT\r\nCole\r\n"),
         "it is not a note this program wrote"},
        {"no change at all", note("format disk\r\nTEAM001.CBT\r\n"),
         "it is not a note this program wrote"},
    };
    for (const planted& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left the process inside top/team, so it steps out before the folders
        // are deleted and made again.
        std::filesystem::current_path(top);
        for (const auto& name : filesIn(top))
            std::filesystem::remove_all(top / name);
        std::filesystem::create_directories(top / "team");
        std::filesystem::create_directories(top / "other");
        writeBytes(top / "victim.txt", "keep me\r\n");
        std::filesystem::current_path(top / "team");
        makeSeason();
        // The copy is a complete team file, so a note that was obeyed could really change it, and
        // the comparison of its bytes would tell.
        std::filesystem::copy_file("TEAM001.CBT", top / "other/TEAM001.CBT");
        const std::string otherTeam = fileBytes(top / "other/TEAM001.CBT");
        // Taken before the note is planted, so the note must be gone from its own name for the two
        // lists to match.
        const std::vector<std::string> before = filesIn(".");
        c.plant(journalFileName);
        messages.clear();

        {
            teamFile team;
            // A note that cannot be used does not keep the user from the team: the open succeeds
            // with the roster unchanged.
            ASSERT_TRUE(team.openTeamFile("TEAM001.CBT"));
            EXPECT_EQ(namesIn(team), (std::vector<std::string>{"Adams, Bob", "Baker, Al"}));
        }
        EXPECT_EQ(fileBytes(top / "victim.txt"), "keep me\r\n");
        EXPECT_EQ(fileBytes(top / "other/TEAM001.CBT"), otherTeam);
        std::vector<std::string> after = filesIn(".");
        // The note set aside and the link TEAM002.CBT are expected extras. Erasing a name that is
        // not in the list does nothing, so the same lines serve every case.
        std::erase(after, std::string(journalFileName) + ".damaged");
        std::erase(after, "TEAM002.CBT");
        EXPECT_EQ(after, before);
        // symlink_status() looks at the entry itself. The note may be a link, and exists() would
        // answer for the file it points to.
        EXPECT_NE(std::filesystem::symlink_status(std::string(journalFileName) + ".damaged").type(),
                  std::filesystem::file_type::not_found);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].first, notifyKind::warning);
        EXPECT_NE(messages[0].second.find(c.why), std::string::npos) << messages[0].second;
        EXPECT_NE(messages[0].second.find("it is kept as COURTBOOK.JNL.damaged."),
                  std::string::npos)
            << messages[0].second;

        // Told once: the next program finds nothing to finish.
        messages.clear();
        // Another open stands for the next program. It would warn again if the note had stayed
        // under its own name.
        teamFile again;
        ASSERT_TRUE(again.openTeamFile("TEAM001.CBT"));
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(interruptedChangeTest, AFolderUnderTheNoteNameIsSetAsideOrNamed) {
    makeSeason();
    teamFile team;
    ASSERT_TRUE(team.openTeamFile("TEAM001.CBT"));
    // The folder appears after the team was opened, so the journal has to deal with it when it
    // writes its own note.
    std::filesystem::create_directory(journalFileName);
    {
        // With the folder moved aside the name is free, the note can be written and the change may
        // go on. The block then ends the journal, which deletes its note and frees the name for
        // the second folder.
        const changeJournal change(dir, pendingChange::removePlayer("TEAM001.CBT", "Baker, Al"));
        EXPECT_TRUE(change.ok());
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].second.find("it is kept as COURTBOOK.JNL.damaged"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(std::string(journalFileName) + ".damaged"));

    // A folder that cannot be moved aside is named, not a bare disk failure.
    messages.clear();
    std::filesystem::create_directory(journalFileName);
    // Moving the folder aside goes through a link, so a refusal here leaves it in the way of the
    // note.
    failNext(fileOp::link, EACCES);
    const changeJournal change(dir, pendingChange::removePlayer("TEAM001.CBT", "Baker, Al"));
    // Without a note a change cut short could not be finished, so the journal refuses and the
    // caller must not begin.
    EXPECT_FALSE(change.ok());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], message(notifyKind::error,
                                   "Unable to update team information.  COURTBOOK.JNL in the "
                                   "team's folder is not a regular file: move it away."));
}

}  // namespace
