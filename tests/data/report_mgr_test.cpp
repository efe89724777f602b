/*
 * Exercises the settings file CBOPTS.RPT through reportMgr: bytes go to disk, a manager is built
 * and takes them in, a setter or write() puts the words back, and the result is compared with a
 * fixture or a second manager. A file has to be in place before its manager is built, because that
 * is when it is read. Armed faults make chosen disk steps fail, and the collected messages show
 * what the user would be told.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "data/file_faults.h"
#include "data/report_mgr.h"
#include "data_test_support.h"

namespace {

const std::string updateReportMessage = "Unable to update report information.  Check the disk.";

// The numbers of one line of the file.
std::vector<long> numbersOfLine(const std::string& text, int line) {
    std::istringstream in(text);
    std::string row;
    for (int i = 0; i <= line; ++i)
        std::getline(in, row);
    std::istringstream numbers(row);
    std::vector<long> result;
    // Stops at the first thing that is not a number or at the row's end; a carriage return is
    // skipped as white space. As long, 65535 stays 65535 instead of turning into -1, which the
    // checks on the second line depend on.
    for (long n; numbers >> n;)
        result.push_back(n);
    return result;
}

class reportMgrTest : public dataTest {
  protected:
    static std::string fixtureBytes(const std::string& name) {
        return bytesOfFixture(std::filesystem::path("settings") / name);
    }
};

TEST_F(reportMgrTest, MissingFileGivesTheDefaultsSilently) {
    reportMgr mgr;
    EXPECT_EQ(mgr.settingsPath(), dir / "CBOPTS.RPT");
    // Building a manager without a file must not create one; the first write does that.
    EXPECT_FALSE(std::filesystem::exists("CBOPTS.RPT"));
    EXPECT_TRUE(messages.empty());
    const auto gm = mgr.getGmRpt().words();
    EXPECT_EQ(gm[0], 0);
    EXPECT_EQ(gm[1], 1);
    EXPECT_EQ(gm[2], 0);
    EXPECT_EQ(gm[3], 0);
    EXPECT_EQ(gm[41], 1);
    EXPECT_EQ(mgr.getTSRpt().word(tspWord::players), 0);
    EXPECT_EQ(mgr.getTSRpt().word(tspWord::teamName), 1);
    EXPECT_EQ(mgr.getPSRpt().word(psWord::games), 0);
    EXPECT_EQ(mgr.getTSGRpt().word(tsgWord::key), 1);
    EXPECT_EQ(mgr.getRteRec().getRatingRecord(),
              (ratingWeights{0, -1, 0, -1, 0, -1, 1, 0, 0, 1, -1, 1, 1, -1, 1, 1, -1}));
    EXPECT_EQ(mgr.carriedWords(),
              (carriedWordArray{0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 0}));
}

TEST_F(reportMgrTest, FileWrittenFromDefaultsRepeatsItsWords) {
    reportMgr mgr;
    EXPECT_EQ(mgr.write(), 0);
    const std::string text = fileBytes("CBOPTS.RPT");
    EXPECT_EQ(text, fixtureBytes("defaults.RPT"));
    const std::vector<std::size_t> counts{42, 82, 83, 73, 17};
    for (int line = 0; line < 5; ++line) {
        EXPECT_EQ(numbersOfLine(text, line).size(), counts[line]) << line;
    }
    // The second line ends with the first six rating weights again, as unsigned 16-bit numbers:
    // the default -1 is written as 65536 - 1 = 65535.
    std::vector<long> line2 = numbersOfLine(text, 1);
    EXPECT_EQ(std::vector<long>(line2.end() - 6, line2.end()),
              (std::vector<long>{0, 65535, 0, 65535, 0, 65535}));
}

TEST_F(reportMgrTest, SignedWeightsRoundTripAndRepeatUnsigned) {
    writeBytes("CBOPTS.RPT", fixtureBytes("custom.RPT"));
    reportMgr mgr;
    const auto weights = mgr.getRteRec().getRatingRecord();
    EXPECT_EQ(std::vector<int>(weights.begin(), weights.begin() + 6),
              (std::vector<int>{3, -2, 2, -1, 1, -1}));
    EXPECT_EQ(mgr.getRteRec().threePtMissedWt, -2);
    EXPECT_EQ(mgr.getGmRpt().word(tgWord::screen), 1);
    EXPECT_EQ(mgr.getGmRpt().word(tgWord::key), 7);
    EXPECT_EQ(mgr.getTSRpt().word(tspWord::key), 2);
    EXPECT_EQ(mgr.carriedWords()[0], 100);
    EXPECT_EQ(mgr.carriedWords()[19], 119);

    // Nothing was changed since the load, so the file must come back byte for byte; the weight -2
    // is repeated on the second line as 65536 - 2 = 65534.
    EXPECT_EQ(mgr.write(), 0);
    const std::string text = fileBytes("CBOPTS.RPT");
    EXPECT_EQ(text, fixtureBytes("custom.RPT"));
    std::vector<long> line2 = numbersOfLine(text, 1);
    EXPECT_EQ(std::vector<long>(line2.end() - 6, line2.end()),
              (std::vector<long>{3, 65534, 2, 65535, 1, 65535}));
}

TEST_F(reportMgrTest, ReadingStopsAtTheFirstFaultAndKeepsTheDefaultsFromThere) {
    // 5 words of gmRpt, then something that is not a number.
    writeBytes("CBOPTS.RPT", "1 1 1 1 0 x 0 0\r\n");
    reportMgr mgr;
    EXPECT_EQ(mgr.getGmRpt().word(tgWord::screen), 1);
    EXPECT_EQ(mgr.getGmRpt().word(tgWord::players), 1);
    EXPECT_EQ(mgr.getGmRpt().word(tgWord::teamNames), 0);
    EXPECT_EQ(mgr.getGmRpt().word(tgWord::date), 1);
    EXPECT_EQ(mgr.getTSGRpt().word(tsgWord::screen), 0);
    EXPECT_EQ(mgr.getRteRec().perPointWt, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, notifyKind::warning);
    EXPECT_NE(messages[0].second.find("CBOPTS.RPT is damaged"), std::string::npos);
    EXPECT_NE(messages[0].second.find("up to line 1."), std::string::npos);

    // Numbers apart by any white space; a value out of range stops like a non-number.
    writeBytes("CBOPTS.RPT", "1\n\n 0\t1 70000 0");
    // 70000 does not fit in 16 bits and ends the reading at the fourth word: 1, 0 and 1 are kept,
    // and players stays at its default 0.
    reportMgr wide;
    EXPECT_EQ(wide.getGmRpt().word(tgWord::screen), 1);
    EXPECT_EQ(wide.getGmRpt().word(tgWord::printer), 0);
    EXPECT_EQ(wide.getGmRpt().word(tgWord::file), 1);
    EXPECT_EQ(wide.getGmRpt().word(tgWord::players), 0);
}

TEST_F(reportMgrTest, EverySetRewritesAllFiveLines) {
    writeBytes("CBOPTS.RPT", fixtureBytes("custom.RPT"));
    reportMgr mgr;
    gameReport gm;
    auto words = gm.words();
    words[tgWord::screen] = 1;
    words[tgWord::printer] = 0;
    gm.words() = words;
    EXPECT_EQ(mgr.setGmRpt(gm), 0);
    std::string expected = fixtureBytes("custom.RPT");
    const std::string text = fileBytes("CBOPTS.RPT");
    EXPECT_EQ(numbersOfLine(text, 0)[1], 0);
    // From the first line feed on, the text must equal the fixture: setting one record leaves the
    // words of the other four lines alone.
    EXPECT_EQ(text.substr(text.find('\n')), expected.substr(expected.find('\n')));

    ratingRecord weights;
    weights.pointsAgainstWt = -5;
    EXPECT_EQ(mgr.setRteRec(weights), 0);
    // A fresh manager sees just what reached the disk. The printer word set earlier and the
    // fixture's team key must have survived the writing of the weights.
    reportMgr reloaded;
    EXPECT_EQ(reloaded.getRteRec().pointsAgainstWt, -5);
    EXPECT_EQ(reloaded.getGmRpt().word(tgWord::printer), 0);
    EXPECT_EQ(reloaded.getTSRpt().word(tspWord::key), 2);

    TSReport ts;
    PSReport ps;
    TSGReport tsg;
    EXPECT_EQ(mgr.setTSRpt(ts), 0);
    EXPECT_EQ(mgr.setPSRpt(ps), 0);
    EXPECT_EQ(mgr.setTSGRpt(tsg), 0);
    EXPECT_EQ(reportMgr().getTSRpt().word(tspWord::key), 1);
}

// Confirming the rating weights or an options dialog with nothing changed stores the same
// words: the file keeps its bytes and nothing is created, written or synced. A change, or a
// file gone or unlike what would be written, is written as before.
TEST_F(reportMgrTest, SameBytesAreNotWrittenAgain) {
    writeBytes("CBOPTS.RPT", fixtureBytes("custom.RPT"));
    reportMgr mgr;
    auto writes = [] {
        return callsMade(fileOp::create) + callsMade(fileOp::write) + callsMade(fileOp::sync);
    };
    EXPECT_EQ(mgr.write(), 0);  // the loaded words, written as they were read
    // Also sets the call counts back to zero, so the counts below cover the setters alone.
    clearFaults();
    EXPECT_EQ(mgr.setRteRec(mgr.getRteRec()), 0);
    EXPECT_EQ(mgr.setGmRpt(mgr.getGmRpt()), 0);
    EXPECT_EQ(mgr.setPSRpt(mgr.getPSRpt()), 0);
    EXPECT_EQ(mgr.setTSGRpt(mgr.getTSGRpt()), 0);
    EXPECT_EQ(mgr.setTSRpt(mgr.getTSRpt()), 0);
    EXPECT_EQ(writes(), 0u);
    EXPECT_TRUE(messages.empty());

    ratingRecord weights = mgr.getRteRec();
    weights.stealWt = static_cast<std::int16_t>(weights.stealWt + 1);
    EXPECT_EQ(mgr.setRteRec(weights), 0);
    EXPECT_EQ(callsMade(fileOp::create), 1u);
    EXPECT_EQ(reportMgr().getRteRec().stealWt, weights.stealWt);

    // The words in memory are the same in both rounds, so a manager that compared with memory
    // would skip the write. An empty string stands for a removed file, the fixture for a file with
    // other words; both must be written anew.
    for (const std::string& onDisk : {std::string(), fixtureBytes("custom.RPT")}) {
        if (onDisk.empty()) {
            std::filesystem::remove("CBOPTS.RPT");
        } else {
            writeBytes("CBOPTS.RPT", onDisk);
        }
        clearFaults();
        EXPECT_EQ(mgr.setRteRec(weights), 0);
        EXPECT_EQ(callsMade(fileOp::create), 1u);
        EXPECT_EQ(fileBytes("CBOPTS.RPT"), mgr.content());
    }
}

TEST_F(reportMgrTest, SettingsStayInTheStartDirectory) {
    reportMgr mgr;
    std::filesystem::create_directories("teams/elsewhere");
    // The path was settled when the manager was built, so changing the directory afterwards must
    // not move the file.
    std::filesystem::current_path("teams/elsewhere");
    EXPECT_EQ(mgr.setPSRpt(PSReport()), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "CBOPTS.RPT"));
    EXPECT_TRUE(filesIn(".").empty());
}

TEST_F(reportMgrTest, AnyPathLength) {
    std::filesystem::path deep = dir;
    for (int i = 0; i < 4; ++i)
        deep /= std::string(60, static_cast<char>('a' + i));
    std::filesystem::create_directories(deep);
    std::filesystem::current_path(deep);
    reportMgr mgr;
    EXPECT_EQ(mgr.settingsPath(), deep / "CBOPTS.RPT");
    EXPECT_EQ(mgr.write(), 0);
    EXPECT_EQ(fileBytes(deep / "CBOPTS.RPT"), fixtureBytes("defaults.RPT"));
}

TEST_F(reportMgrTest, FailedWriteKeepsTheOldFileAndTheNewWordsInMemory) {
    writeBytes("CBOPTS.RPT", fixtureBytes("custom.RPT"));
    reportMgr mgr;
    // The steps of a rewrite in order; whichever one fails, the old file stays and no temporary
    // file is left beside it.
    for (fileOp op : {fileOp::create, fileOp::write, fileOp::sync, fileOp::rename}) {
        messages.clear();
        failNext(op);
        ratingRecord weights;
        // A different weight in each round, so a value left from the round before cannot pass the
        // check on memory.
        weights.stealWt = static_cast<std::int16_t>(static_cast<int>(op) + 10);
        EXPECT_EQ(mgr.setRteRec(weights), 2);
        EXPECT_EQ(fileBytes("CBOPTS.RPT"), fixtureBytes("custom.RPT"));
        EXPECT_EQ(filesIn(dir), std::vector<std::string>{"CBOPTS.RPT"});
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], message(notifyKind::error, updateReportMessage));
        // Memory keeps the new weights although the write failed. As setters compare with the
        // disk, setting the same weights again tries the write anew.
        EXPECT_EQ(mgr.getRteRec().stealWt, weights.stealWt);
    }
}

TEST(ratingRecordTest, IndexesFollowTheNamedOrder) {
    ratingRecord rec;
    rec.setRatingRecord(ratingWeights{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
    EXPECT_EQ(rec.threePtMadeWt, 1);
    EXPECT_EQ(rec.perPointWt, 7);
    EXPECT_EQ(rec.foulWt, 11);
    EXPECT_EQ(rec.pointsAgainstWt, 17);
    // Index 9 is the tenth weight, which held 10 above; writing through the index must reach the
    // named member.
    rec[9] = -9;
    EXPECT_EQ(rec.perReboundWt, -9);
    EXPECT_EQ(rec.size(), 17u);
}

}  // namespace
