// What the file system can do to a rewrite: fail any call, cut a write short, hit the size
// limit, hold a planted link at a temporary name or a FIFO at a data file's name.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "data/atomic_file.h"
#include "data/file_faults.h"
#include "data/game_file.h"
#include "data/report_mgr.h"
#include "data/team_file.h"
#include "data_test_support.h"

namespace {

// Two different texts, so that a test can tell a failure while writing the new contents from one
// while putting them in place.
const rewriteMessages messages2{"write failed", "replace failed"};

class fileSystemFaultTest : public dataTest {
  protected:
    // Each test fails at once instead of hanging when an open blocks.
    void SetUp() override {
        dataTest::SetUp();
        // After 20 seconds SIGALRM ends the whole test program, not just the test that hangs.
        alarm(20);
    }
    void TearDown() override {
        // The alarm is cancelled first, so that it cannot go off in a later test that does not
        // expect it.
        alarm(0);
        dataTest::TearDown();
    }
    bool noTemporaryFiles() const {
        for (const auto& name : filesIn(dir)) {
            // With position 0, rfind can match only at the start of the name, so this is a test
            // for the prefix.
            if (name.rfind("TEMP.", 0) == 0) return false;
        }
        return true;
    }
};

TEST_F(fileSystemFaultTest, EachFailedCallOfARewriteLeavesTheOldFile) {
    struct faultCase {
        const char* what;
        fileOp op;
        int error;
        const char* message;
    };
    // The cases follow the steps of a rewrite: make a temporary file, write, sync, close, rename.
    // Only the last one has the second message, because by then the new contents are complete.
    const faultCase cases[] = {
        {"temporary file cannot be made", fileOp::create, EACCES, "write failed"},
        {"disk full on write", fileOp::write, ENOSPC, "write failed"},
        {"I/O error on write", fileOp::write, EIO, "write failed"},
        {"sync fails", fileOp::sync, EIO, "write failed"},
        {"close fails (quota)", fileOp::close, EDQUOT, "write failed"},
        {"rename fails", fileOp::rename, EIO, "replace failed"},
    };
    for (const faultCase& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        writeBytes("DATA", "old bytes");
        // The fault is armed after the old file is written, so that it strikes the rewrite and not
        // the preparation.
        failNext(c.op, c.error);
        // In these tests a rewrite gives 0 when it is done and 2 when it failed.
        EXPECT_EQ(rewriteFile(dir / "DATA", std::string(100000, 'n'), messages2), 2);
        EXPECT_EQ(fileBytes("DATA"), "old bytes");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], message(notifyKind::error, c.message));
        EXPECT_TRUE(noTemporaryFiles());
    }
}

TEST_F(fileSystemFaultTest, AShortWriteIsFollowedByTheRest) {
    writeBytes("DATA", "old bytes");
    // The first write takes only "new", 3 of the 11 bytes; the other 8 must follow in a further
    // write, or the file would be cut short without an error.
    shortenNextWrite(3);
    EXPECT_EQ(rewriteFile(dir / "DATA", "new content", messages2), 0);
    EXPECT_EQ(fileBytes("DATA"), "new content");
    // The fault is used up by one write, so it is armed again for createFile.
    shortenNextWrite(3);
    EXPECT_TRUE(createFile(dir / "NEW", "new content"));
    EXPECT_EQ(fileBytes("NEW"), "new content");
}

TEST_F(fileSystemFaultTest, ANewFileNeverReplacesOneThatAppearedMeanwhile) {
    writeBytes("NEW", "someone else's");
    EXPECT_FALSE(createFile(dir / "NEW", "mine"));
    EXPECT_EQ(fileBytes("NEW"), "someone else's");
    // A new file gets its name through link, which fails when the name exists, where rename would
    // replace the file. When that step fails, neither the new name nor a temporary file may
    // remain.
    failNext(fileOp::link);
    EXPECT_FALSE(createFile(dir / "OTHER", "mine"));
    EXPECT_FALSE(std::filesystem::exists("OTHER"));
    EXPECT_TRUE(noTemporaryFiles());
}

// Runs `work` in a child process whose files may grow to `limit` bytes at most, with SIGXFSZ
// ignored as the program ignores it; true when `work` returned true.
bool underFileSizeLimit(rlim_t limit, const std::function<bool()>& work) {
    // A lowered limit cannot simply be raised again, so it is set in a child and ends with it. The
    // child works on a copy of the memory: what it does to objects and messages is lost to the
    // parent, and only the files and the exit status remain.
    const pid_t child = fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(2);
        // _exit and not exit, so that the child does not run the exit handlers or flush the output
        // buffers it inherited from the test program.
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has not exited by itself, so it counts as a failure too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(fileSystemFaultTest, ARewriteOverTheFileSizeLimitFailsAndTheProgramGoesOn) {
    teamFileMgr teams;
    teamFile team;
    ASSERT_EQ(teams.addTeam("Wildcats", team), 0);
    ASSERT_EQ(team.addPlayer(playerName("Adams", "Bob")), writeResult::written);
    gameFileMgr games(dir, team.fileName());
    std::unique_ptr<gameFile> game;
    ASSERT_EQ(games.addGame(scheduleItem(1, 5, 95, "Central", true, 0), team.roster(), game), 1);
    reportMgr settings(dir / "CBOPTS.RPT");
    ASSERT_EQ(settings.write(), 0);
    const std::string teamBefore = fileBytes(team.path());
    const std::string gameBefore = fileBytes(game->path());
    const std::string settingsBefore = fileBytes(settings.settingsPath());
    // With three characters in the line of numbers, the file has 10 + 7 + 5 + 5 = 27 bytes. Baker,
    // Al would add 7 + 4 + 5 = 16 and bring it to 43, over the limit of 40.
    ASSERT_LT(teamBefore.size(), 40u);  // with one more player it is over the limit

    EXPECT_TRUE(underFileSizeLimit(40, [&] {
        messages.clear();
        ratingRecord weights;
        weights.stealWt = 5;
        // The three rewrites run in this order, and the messages are checked by position below. If
        // one does not fail as expected, the && skips the rest.
        const bool failed = team.addPlayer(playerName("Baker", "Al")) == writeResult::failed &&
                            game->setScores(scoreRecord{50, 40}) == writeResult::failed &&
                            settings.setRteRec(weights) == 2;
        const bool told =
            messages.size() == 3 &&
            messages[0].second == "Unable to update team information.  Check the disk." &&
            messages[1].second == "Error updating game information.  Check the disk." &&
            messages[2].second == "Unable to update report information.  Check the disk.";
        // The program goes on: what fits is still written.
        const bool goesOn = rewriteFile(dir / "SMALL", "fits", messages2) == 0;
        return failed && told && goesOn;
    }));
    // Read in the parent from the disk, since its own objects never saw the child's changes.
    EXPECT_EQ(fileBytes(team.path()), teamBefore);
    EXPECT_EQ(fileBytes(game->path()), gameBefore);
    EXPECT_EQ(fileBytes(settings.settingsPath()), settingsBefore);
    EXPECT_EQ(fileBytes("SMALL"), "fits");
    EXPECT_TRUE(noTemporaryFiles());
}

TEST_F(fileSystemFaultTest, APlantedLinkAtATemporaryNameIsNeverFollowed) {
    writeBytes("VICTIM", "not yours");
    writeBytes("DATA", "old bytes");
    // Links at all but the last name: the write takes the last one.
    for (int n = 0; n + 1 < temporaryNameCount; ++n)
        std::filesystem::create_symlink(dir / "VICTIM", temporaryName(dir, n));
    EXPECT_EQ(rewriteFile(dir / "DATA", "new bytes", messages2), 0);
    EXPECT_TRUE(createFile(dir / "NEW", "new file"));
    EXPECT_EQ(fileBytes("DATA"), "new bytes");
    EXPECT_EQ(fileBytes("NEW"), "new file");
    // A write that followed one of the links would have ended up in this file.
    EXPECT_EQ(fileBytes("VICTIM"), "not yours");

    // A link at every name: nothing is written, through a link or anywhere else.
    std::filesystem::create_symlink(dir / "VICTIM", temporaryName(dir, temporaryNameCount - 1));
    EXPECT_EQ(rewriteFile(dir / "DATA", "newer bytes", messages2), 2);
    EXPECT_FALSE(createFile(dir / "NEWER", "new file"));
    EXPECT_EQ(fileBytes("DATA"), "new bytes");
    EXPECT_EQ(fileBytes("VICTIM"), "not yours");
    EXPECT_FALSE(std::filesystem::exists("NEWER"));
    // The links were there before the writes, so cleaning up after a failure must not remove them.
    for (int n = 0; n < temporaryNameCount; ++n)
        EXPECT_TRUE(std::filesystem::is_symlink(temporaryName(dir, n)));
}

// Opening a FIFO for reading normally waits until someone opens it for writing, which nobody does
// here. A blocked open would run into the alarm set in SetUp.
TEST_F(fileSystemFaultTest, AFifoWhereAFileIsExpectedNeverBlocks) {
    for (const char* name : {"TEAM001.CBT", "T001G001.CBG", "CBOPTS.RPT"})
        ASSERT_EQ(::mkfifo((dir / name).c_str(), 0600), 0);

    teamFileMgr teams;
    EXPECT_TRUE(teams.nameFileList().empty()) << "a FIFO is no team file";
    teamFile team;
    EXPECT_FALSE(team.openTeamFile("TEAM001.CBT"));
    gameFile game(dir / "T001G001.CBG");
    // The game could not be read, so the object still wants a reload and refuses to store scores
    // over what it has not seen.
    EXPECT_TRUE(game.needsReload());
    EXPECT_EQ(game.setScores(scoreRecord{}), writeResult::failed);
    reportMgr settings(dir / "CBOPTS.RPT");
    EXPECT_EQ(settings.write(), 2);
    // The whole list is compared, so number and order count: one message for the team, two for the
    // game and two for the settings. Looking through the directory for teams adds none.
    EXPECT_EQ(messages,
              (std::vector<message>{
                  {notifyKind::error,
                   "The name TEAM001.CBT is not a regular file, so it cannot be opened as a "
                   "team."},
                  {notifyKind::error, "Unable to access game information.  Check the disk."},
                  {notifyKind::error, "Unable to access game information.  Check the disk."},
                  {notifyKind::error,
                   "The name CBOPTS.RPT is not a regular file, so the report settings are "
                   "neither read from it nor saved in it."},
                  {notifyKind::error, "Unable to update report information.  Check the disk."},
              }));
    // Nothing took the FIFOs' places.
    for (const char* name : {"TEAM001.CBT", "T001G001.CBG", "CBOPTS.RPT"})
        EXPECT_TRUE(std::filesystem::is_fifo(dir / name));
}

}  // namespace
