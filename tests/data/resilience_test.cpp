// A process killed at any moment while it rewrites the team, game and settings files leaves
// each file whole: its old content or its new one, never torn, never missing.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "data/atomic_file.h"
#include "data/change_journal.h"
#include "data/game_file.h"
#include "data/report_mgr.h"
#include "data/team_file.h"
#include "data_test_support.h"

namespace {

int temporaryFilesIn(const std::filesystem::path& dir) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        count += entry.path().filename().string().rfind("TEMP.", 0) == 0 ? 1 : 0;
    return count;
}

// The three files of a small team, switched between two states by rewriting all of them.
struct rewrittenFiles {
    teamFileMgr teams;
    teamFile team;
    std::unique_ptr<gameFileMgr> games;
    std::unique_ptr<gameFile> game;
    std::unique_ptr<reportMgr> settings;

    void setUp(const std::filesystem::path& dir) {
        // The order matters: addTeam opens the team, the players must be on the roster before
        // addGame takes it, and the settings are written so that all three files exist before
        // their contents are recorded.
        teams.addTeam("Alpha", team);
        for (const char* last : {"Adams", "Baker", "Clark"})
            static_cast<void>(team.addPlayer(playerName(last, "Al")));
        games = std::make_unique<gameFileMgr>(team.dir(), team.fileName());
        games->addGame(scheduleItem(1, 5, 95, "Central", true, gtConference), team.roster(), game);
        settings = std::make_unique<reportMgr>(dir / "CBOPTS.RPT");
        settings->write();
    }

    // Rewrites the team, the game and the settings, in that order. The two team names differ in
    // length, so a file cut short or with an old tail would match neither state.
    void switchTo(int state) {
        static_cast<void>(
            team.setTeamName(state == 0 ? "Alpha" : "Bravo Team With A Longer Name", teams));
        scoreRecord scores{};
        scores.fill(static_cast<uint16_t>(state == 0 ? 1 : 22));
        static_cast<void>(game->setScores(scores));
        ratingRecord weights = settings->getRteRec();
        weights[0] = static_cast<int16_t>(state == 0 ? 1 : -7);
        settings->setRteRec(weights);
    }

    // The tests use these positions: 0 is the team file, 1 the game, 2 the settings.
    std::vector<std::filesystem::path> paths() const {
        return {team.path(), game->path(), settings->settingsPath()};
    }
};

TEST_F(dataTest, FilesStayWholeWhenTheWriterIsKilledAtAnyMoment) {
    rewrittenFiles files;
    files.setUp(dir);
    std::vector<std::string> contents[2];
    // State 1 first, so the files end in state 0 and contents[state][f] holds both versions of
    // file f.
    for (int state : {1, 0}) {
        files.switchTo(state);
        for (const auto& path : files.paths())
            contents[state].push_back(fileBytes(path));
    }

    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> delayMicros(0, 6000);
    constexpr int kills = 300;
    int caughtMidRewrite = 0;  // a temporary file was left behind
    int sawState[2] = {0, 0};
    for (int k = 0; k < kills; ++k) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Start towards the state the files are not in, so each kill can show a change.
            const int now = fileBytes(files.paths()[0]) == contents[1][0] ? 1 : 0;
            // The child never leaves this loop, so it cannot return into the test framework and
            // run the remaining tests a second time.
            for (int state = 1 - now;; state ^= 1)
                files.switchTo(state);
        }
        usleep(static_cast<useconds_t>(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so no rename can still be under way when the files are
        // read. A child that ended by itself would fail the check that follows.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto paths = files.paths();
        for (std::size_t f = 0; f < paths.size(); ++f) {
            const std::string now = fileBytes(paths[f]);
            // Each file is judged on its own: after a kill between two rewrites the team may be in
            // the new state and the game still in the old one.
            ASSERT_TRUE(now == contents[0][f] || now == contents[1][f])
                << "after kill " << k << ", " << paths[f] << " is torn or missing:\n"
                << now;
            if (f == 0) ++sawState[now == contents[1][f] ? 1 : 0];
        }
        if (temporaryFilesIn(dir) > 0) ++caughtMidRewrite;
        // The killed writer's temporary files go; a running program's would stay.
        removeStaleTempFiles(dir);
        ASSERT_EQ(temporaryFilesIn(dir), 0);
    }
    // The kills must really land inside rewrites for this to prove anything.
    EXPECT_GT(caughtMidRewrite, 0);
    std::printf("%d kills: %d mid-rewrite, team file old/new %d/%d\n", kills, caughtMidRewrite,
                sawState[0], sawState[1]);
}

// One round of the commands that add files or change several: Add Team and Remove Team,
// Add Game and Remove Game, and a player added to the roster and every game, then removed.
void addAndChange(const std::filesystem::path& dir, teamFile& team, int round) {
    teamFileMgr teams;
    teamFile added;
    teams.addTeam("Team " + std::to_string(round), added);
    if (added.teamExists()) {
        // Copied before closing, because closeTeamFile empties the name.
        const std::string fileName = added.fileName();
        added.closeTeamFile();
        // The journal entry is made before the first removal and lives to the end of the block. A
        // kill between the two removals therefore leaves a note from which the next run can
        // finish.
        const changeJournal change(dir, pendingChange::removeTeam(fileName));
        gameFileMgr(dir, fileName).removeGames();
        removeFile(dir / fileName);
    }
    gameFileMgr games(dir, team.fileName());
    std::unique_ptr<gameFile> game;
    // Keeps the day between 1 and 28: round 27 gives 28, round 28 gives 1 again.
    games.addGame(scheduleItem(2, 1 + round % 28, 96, "Rival", false, 1), team.roster(), game);
    if (game) removeFile(game->path());
    const playerName player("Zed", std::to_string(round));
    {
        // The braces end this entry once roster and games agree again, before the one for the
        // removal is made.
        const changeJournal change(dir, pendingChange::addPlayer(team.fileName(), player));
        static_cast<void>(team.addPlayer(player));
        static_cast<void>(games.addPlayer(player, nullptr));
    }
    const changeJournal change(dir,
                               pendingChange::removePlayer(team.fileName(), player.fullName()));
    static_cast<void>(games.removePlayer(player.fullName(), nullptr));
    static_cast<void>(team.removePlayer(player.fullName()));
}

// Sets, so that the roster and a game's records compare by who is in them, whatever their order.
std::set<std::string> namesOf(const playerList& roster) {
    std::set<std::string> names;
    for (const auto& entry : roster)
        names.insert(entry.fullName());
    return names;
}

std::set<std::string> namesOf(const playerRecordList& records) {
    std::set<std::string> names;
    for (const auto& record : records)
        names.insert(record.name().fullName());
    return names;
}

TEST_F(dataTest, AddsAndRosterChangesKilledAtAnyMomentLeaveAWholeSeason) {
    {
        // A block of its own, so no open team from the setup is carried into the forked children.
        teamFileMgr teams;
        teamFile team;
        ASSERT_EQ(teams.addTeam("Alpha", team), 0);
        for (const char* last : {"Adams", "Baker", "Clark"})
            ASSERT_EQ(team.addPlayer(playerName(last, "Al")), writeResult::written);
        gameFileMgr games(dir, team.fileName());
        std::unique_ptr<gameFile> game;
        // Three games beside the team file: one roster change has to rewrite four files, which
        // gives the kills room to land between them.
        for (int day : {5, 9, 12})
            games.addGame(scheduleItem(1, day, 95, "Central", true, 0), team.roster(), game);
    }
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delayMicros(0, 40000);
    constexpr int kills = 200;
    int finishedByTheNextRun = 0;
    for (int k = 0; k < kills; ++k) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            teamFile team;
            // _exit skips the exit handlers and buffers copied from the parent, and the normal end
            // makes the WIFSIGNALED check fail in the parent.
            if (!team.openTeamFile("TEAM001.CBT")) _exit(1);
            for (int round = 0;; ++round)
                addAndChange(dir, team, round);
        }
        usleep(static_cast<useconds_t>(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer could not start";

        // The next run: it finishes what was cut short, and then the season is whole.
        messages.clear();
        teamFile team;
        ASSERT_TRUE(team.openTeamFile("TEAM001.CBT"));
        finishedByTheNextRun += messages.empty() ? 0 : 1;
        const std::set<std::string> roster = namesOf(team.roster());
        gameFileMgr games(dir, "TEAM001.CBT");
        for (const auto& entry : games.getDFList()) {
            gameFile game(entry.path);
            // A change finished by half would show here: a player on the roster but missing from a
            // game, or the other way round.
            EXPECT_EQ(namesOf(game.getPlayerRecList()), roster)
                << "after kill " << k << ", " << entry.path << " is out of step with the roster";
        }
        teamFileMgr teams;  // lives through the loop over its list
        // A team file without a name line is listed under its file name, so equal names give away
        // a file whose creation was cut short.
        for (const auto& entry : teams.nameFileList())
            EXPECT_NE(entry.teamName, entry.fileName)
                << "after kill " << k << ", an empty team file";
        for (const auto& [kind, text] : messages)
            ASSERT_EQ(kind, notifyKind::information) << "after kill " << k << ": " << text;
        // The EXPECT checks above let the loop go on; this ends it at the first bad kill, before
        // later rounds change the files.
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_GT(finishedByTheNextRun, 0) << "no kill landed inside a change of several files";
    std::printf("%d kills: %d changes finished by the next run\n", kills, finishedByTheNextRun);
}

// Child processes, killed when the test ends however it ends.
struct childProcesses {
    std::vector<pid_t> pids;
    // A failed ASSERT returns from the test early; the destructor still runs, ends the endless
    // loops of the children and reaps them.
    ~childProcesses() {
        for (pid_t pid : pids) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

TEST_F(dataTest, TwoProgramsOnOneFolderNeverMixTheirFiles) {
    // Both states of each file, as the first program makes them.
    rewrittenFiles files;
    files.setUp(dir);
    std::set<std::string> valid[3];
    for (int state : {1, 0}) {
        files.switchTo(state);
        const auto paths = files.paths();
        for (std::size_t f = 0; f < paths.size(); ++f)
            valid[f].insert(fileBytes(paths[f]));
    }
    // Taken while the team is open, since closing it clears the file name.
    const auto paths = files.paths();
    // The second program's settings, with weights of its own.
    reportMgr second = *files.settings;
    ratingRecord weights = second.getRteRec();
    weights[1] = 99;
    second.setRteRec(weights);
    valid[2].insert(fileBytes(paths[2]));
    files.switchTo(0);
    const std::string teamFileName = files.team.fileName();
    files.team.closeTeamFile();  // neither program inherits this one's lock

    int pipes[2];
    ASSERT_EQ(pipe(pipes), 0);
    childProcesses children;
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        // Sent after the opening, and the parent waits for it before the second fork, so the team
        // is surely in use when the second program tries it.
        const char opened = files.team.openTeamFile(teamFileName) ? 'y' : 'n';
        (void)!write(pipes[1], &opened, 1);
        for (int state = 1;; state ^= 1)
            files.switchTo(state);
    }
    children.pids.push_back(first);
    char answer = 0;
    ASSERT_EQ(read(pipes[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    const pid_t secondProgram = fork();
    ASSERT_GE(secondProgram, 0);
    if (secondProgram == 0) {
        teamFile team;
        const char refused = team.openTeamFile(teamFileName) ? 'n' : 'y';
        (void)!write(pipes[1], &refused, 1);
        reportMgr settings(paths[2]);
        // The same weights each time: the setter writes when the first program's content is on
        // disk and skips the write otherwise.
        for (;;)
            settings.setRteRec(weights);
    }
    children.pids.push_back(secondProgram);
    ASSERT_EQ(read(pipes[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y') << "the second program opened a team of a folder in use";

    int looks = 0;
    for (auto start = std::chrono::steady_clock::now();
         std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1500); ++looks) {
        for (std::size_t f = 0; f < paths.size(); ++f) {
            // Read without a lock while both programs write; replacing the file by a rename lets a
            // reader get one whole version.
            const std::string now = fileBytes(paths[f]);
            ASSERT_EQ(valid[f].count(now), 1u) << paths[f] << " holds another content:\n" << now;
        }
    }
    close(pipes[0]);
    close(pipes[1]);
    std::printf("%d looks at the files of two programs\n", looks);
}

}  // namespace
