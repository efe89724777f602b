// A process killed at any moment while it rewrites the team, game and settings files leaves
// each file whole: its old content or its new one, never torn, never missing.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "data/atomic_file.h"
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
        teams.addTeam("Alpha", team);
        for (const char* last : {"Adams", "Baker", "Clark"})
            team.addPlayer(playerName(last, "Al"));
        games = std::make_unique<gameFileMgr>(team.dir(), team.fileName());
        games->addGame(scheduleItem(1, 5, 95, "Central", true, gtConference), team.roster(), game);
        settings = std::make_unique<reportMgr>(dir / "CBOPTS.RPT");
        settings->write();
    }

    void switchTo(int state) {
        team.setTeamName(state == 0 ? "Alpha" : "Bravo Team With A Longer Name", teams);
        scoreRecord scores{};
        scores.fill(static_cast<uint16_t>(state == 0 ? 1 : 22));
        game->setScores(scores);
        ratingRecord weights = settings->getRteRec();
        weights[0] = static_cast<int16_t>(state == 0 ? 1 : -7);
        settings->setRteRec(weights);
    }

    std::vector<std::filesystem::path> paths() const {
        return {team.path(), game->path(), settings->settingsPath()};
    }
};

TEST_F(dataTest, FilesStayWholeWhenTheWriterIsKilledAtAnyMoment) {
    rewrittenFiles files;
    files.setUp(dir);
    std::vector<std::string> contents[2];
    for (int state : {1, 0}) {
        files.switchTo(state);
        for (const auto& path : files.paths())
            contents[state].push_back(bytesOf(path));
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
            const int now = bytesOf(files.paths()[0]) == contents[1][0] ? 1 : 0;
            for (int state = 1 - now;; state ^= 1)
                files.switchTo(state);
        }
        usleep(static_cast<useconds_t>(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto paths = files.paths();
        for (std::size_t f = 0; f < paths.size(); ++f) {
            const std::string now = bytesOf(paths[f]);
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

}  // namespace
