// The rating weights dialog: its fields and ranges, and the weights kept and saved through
// the report settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "entry/rating_dialog.h"
#include "state/globals.h"
#include "stats_test_support.h"
#include "tui/desk_top.h"
#include "tui/program.h"

namespace {

class RatingDialogTest : public StatsEntryTest {
  protected:
    // Runs the dialog on the application's desktop through the queued script.
    uint16_t runGetRating() { return getRating(TProgram::deskTop); }

    std::filesystem::path settingsFile() const { return dir / settingsFileName; }
};

const std::string ratingTitle = "Enter Rating Values";

std::string rect(int l, int t, int r, int b) {
    return "(" + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," +
           std::to_string(b) + ")";
}

// One weight's line: label and its left edge, whether it penalises, its default.
struct weightLine {
    const char* label;
    int labelLeft;
    bool penalising;
    const char* text;
};

const weightLine defaultLines[] = {
    {"3 Point Made:", 9, false, "0"},
    {"3 Point Missed:", 7, true, "-1"},
    {"2 Point Made:", 9, false, "0"},
    {"2 Point Missed:", 7, true, "-1"},
    {"Free Throw Made:", 6, false, "0"},
    {"Free Throw Missed:", 4, true, "-1"},
    {"Per Point Scored:", 5, false, "1"},
    {"Offensive Rebounds:", 3, false, "0"},
    {"Defensive Rebounds:", 3, false, "0"},
    {"Per Rebound:", 10, false, "1"},
    {"Fouls:", 16, true, "-1"},
    {"Assists:", 14, false, "1"},
    {"Steals:", 15, false, "1"},
    {"Turnovers:", 12, true, "-1"},
    {"Blocked Shots:", 8, false, "1"},
    {"Charges Taken:", 8, false, "1"},
    {"Points Against:", 7, true, "-1"},
};

dialogShape ratingShape() {
    std::vector<std::string> controls;
    int y = 2;
    for (const weightLine& w : defaultLines) {
        const int field = static_cast<int>(controls.size());
        controls.push_back("number " + rect(24, y, 29, y + 1) +
                           (w.penalising ? " 3 -9..0 \"" : " 2 0..9 \"") + w.text + "\"");
        controls.push_back("label " + rect(w.labelLeft, y, 23, y + 1) + " " + w.label + " #" +
                           std::to_string(field));
        ++y;
    }
    controls.push_back("button " + rect(30, 7, 40, 9) + " ~O~K 10");
    controls.push_back("button " + rect(30, 12, 40, 14) + " ~C~ancel 11");
    return {ratingTitle, TRect(18, 1, 62, 22), 54, controls, 0};
}

TEST_F(RatingDialogTest, ShowsTheHeldWeightsAndChangesNothingOnCancel) {
    start();
    expectDialog(ratingShape());
    term->type("5");
    term->key(kbTab);
    term->type("-9");
    term->key(kbEsc);
    EXPECT_EQ(runGetRating(), cmCancel);
    EXPECT_EQ(rptMgr.getRteRec().getRatingRecord(), ratingRecord().getRatingRecord());
    EXPECT_FALSE(std::filesystem::exists(settingsFile()));
}

TEST_F(RatingDialogTest, APenalisingWeightAboveZeroIsRefusedAndAnEmptyFieldTakenAsZero) {
    start();
    term->key(kbTab);
    term->type("5");  // 3 Point Missed penalises
    term->key(kbAltO);
    answer("Error", "Number must be from -9 to 0.");
    expectFocusedField(ratingTitle, 1);
    term->type("-3");
    term->key(kbShiftTab);
    term->type("3");
    term->key(kbTab);
    term->key(kbTab);
    term->key(kbBack);  // 2 Point Made emptied
    term->key(kbTab);
    term->key(kbBack);  // 2 Point Missed emptied
    term->key(kbAltO);
    EXPECT_EQ(runGetRating(), cmOK);

    ratingRecord expected;
    expected.threePtMadeWt = 3;
    expected.threePtMissedWt = -3;
    expected.twoPtMadeWt = 0;
    expected.twoPtMissedWt = 0;
    EXPECT_EQ(rptMgr.getRteRec().getRatingRecord(), expected.getRatingRecord());
    // The settings file was rewritten at once, holding the new weights.
    EXPECT_EQ(fileText(settingsFile()), rptMgr.content());
    EXPECT_NE(fileText(settingsFile()).find("\r\n3 -3 0 0 0 -1 1 0 0 1 -1 1 1 -1 1 1 -1\r\n"),
              std::string::npos);
}

TEST_F(RatingDialogTest, OkWithoutChangesRewritesTheSettingsFileWithTheSameValues) {
    {
        reportMgr custom(settingsFile());
        ratingRecord weights;
        weights.threePtMadeWt = 3;
        weights.threePtMissedWt = -2;
        weights.twoPtMadeWt = 2;
        ASSERT_EQ(custom.setRteRec(weights), 0);
    }
    rptMgr = reportMgr(settingsFile());
    const std::string before = fileText(settingsFile());
    std::filesystem::last_write_time(settingsFile(), std::filesystem::file_time_type{});
    start();
    expectFields(ratingTitle, {"3", "-2", "2", "-1", "0", "-1", "1", "0", "0", "1", "-1", "1", "1",
                               "-1", "1", "1", "-1"});
    term->key(kbAltO);
    EXPECT_EQ(runGetRating(), cmOK);
    EXPECT_EQ(fileText(settingsFile()), before);
    EXPECT_NE(std::filesystem::last_write_time(settingsFile()), std::filesystem::file_time_type{})
        << "the file was written again";
}

// The 17 weights typed as digits and Enter: the last Enter moves to OK, the next one stores.
TEST_F(RatingDialogTest, WeightsAreTypedWithDigitsAndEnterOnly) {
    start();
    for (const char* weight : {"2", "-2", "1", "-1", "1", "-1", "1", "1", "1", "0", "-2", "2", "2",
                               "-2", "2", "2", "-2"}) {
        term->type(weight);
        term->key(kbEnter);
    }
    term->key(kbEnter);
    EXPECT_EQ(runGetRating(), cmOK);
    EXPECT_NE(fileText(settingsFile()).find("\r\n2 -2 1 -1 1 -1 1 1 1 0 -2 2 2 -2 2 2 -2\r\n"),
              std::string::npos);
}

TEST_F(RatingDialogTest, CancelLeavesTheWeightsInMemoryAndOnDisk) {
    {
        reportMgr custom(settingsFile());
        ratingRecord weights;
        weights.foulWt = -4;
        ASSERT_EQ(custom.setRteRec(weights), 0);
    }
    rptMgr = reportMgr(settingsFile());
    const ratingWeights held = rptMgr.getRteRec().getRatingRecord();
    const std::string before = fileText(settingsFile());
    start();
    for (int i = 0; i < 10; ++i)
        term->key(kbTab);
    expectFocusedField(ratingTitle, 10);
    expectFields(ratingTitle, {"0", "-1", "0", "-1", "0", "-1", "1", "0", "0", "1", "-4", "1", "1",
                               "-1", "1", "1", "-1"});
    term->type("-9");
    term->key(kbAltC);
    EXPECT_EQ(runGetRating(), cmCancel);
    EXPECT_EQ(rptMgr.getRteRec().getRatingRecord(), held);
    EXPECT_EQ(fileText(settingsFile()), before);
}

}  // namespace
