// The rating weights dialog: its fields and ranges, and the weights kept and saved through
// the report settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "entry/rating_dialog.h"
#include "state/season.h"
#include "stats_test_support.h"
#include "tui/desk_top.h"
#include "tui/program.h"

namespace {

// The dialog runs inside getRating, which returns when it is closed. Keys, messages and field
// checks therefore have to be queued before the call, and the script must end with a key that
// closes the dialog.
class RatingDialogTest : public StatsEntryTest {
  protected:
    // Runs the dialog on the application's desktop through the queued script.
    uint16_t runGetRating() { return getRating(TProgram::deskTop, programSeason()); }

    std::filesystem::path settingsFile() const { return dir / settingsFileName; }
};

const std::string ratingTitle = "Enter Rating Values";

dialogShape ratingShape() {
    return {ratingTitle, 54, 0};
}

// Two fields are changed before Esc, the second to -9, which its range allows, so it is the cancel
// and not a refused value that discards them. The settings file must not even be created.
TEST_F(RatingDialogTest, ShowsTheHeldWeightsAndChangesNothingOnCancel) {
    start();
    expectDialog(ratingShape());
    term->type("5");
    term->key(kbTab);
    term->type("-9");
    term->key(kbEsc);
    EXPECT_EQ(runGetRating(), cmCancel);
    EXPECT_EQ(programSeason().settings.getRteRec().getRatingRecord(),
              ratingRecord().getRatingRecord());
    EXPECT_FALSE(std::filesystem::exists(settingsFile()));
}

// Fields are counted from 0 in Tab order. The 5 typed in field 1 is refused on OK, and the focus
// comes back there so that -3 replaces it. Shift-Tab then goes back to field 0, and two Tabs lead
// on to field 2, where one Backspace empties the selected field.
TEST_F(RatingDialogTest, APenalisingWeightAboveZeroIsRefusedAndAnEmptyFieldTakenAsZero) {
    start();
    term->key(kbTab);
    term->type("5");  // 3 Point Missed penalises
    term->key(kbAltO);
    expectMessage("Error", "Number must be from -9 to 0.");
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
    EXPECT_EQ(programSeason().settings.getRteRec().getRatingRecord(), expected.getRatingRecord());
    // The settings file was rewritten at once, holding the new weights.
    EXPECT_EQ(fileBytes(settingsFile()), programSeason().settings.content());
    // The first four of the 17 numbers are those set here, the rest the defaults.
    EXPECT_NE(fileBytes(settingsFile()).find("\r\n3 -3 0 0 0 -1 1 0 0 1 -1 1 1 -1 1 1 -1\r\n"),
              std::string::npos);
}

TEST_F(RatingDialogTest, OkWithoutChangesLeavesTheSettingsFileAsItIs) {
    {
        // Writes a settings file with weights other than the defaults. The block ends this
        // writer's life before the season loads the file below.
        reportMgr custom(settingsFile());
        ratingRecord weights;
        weights.threePtMadeWt = 3;
        weights.threePtMissedWt = -2;
        weights.twoPtMadeWt = 2;
        ASSERT_EQ(custom.setRteRec(weights), 0);
    }
    programSeason().settings = reportMgr(settingsFile());
    const std::string before = fileBytes(settingsFile());
    // A rewrite with equal bytes would pass the content check, so the file time is set to the
    // clock's epoch, which a new write would move.
    std::filesystem::last_write_time(settingsFile(), std::filesystem::file_time_type{});
    start();
    expectFields(ratingTitle, {"3", "-2", "2", "-1", "0", "-1", "1", "0", "0", "1", "-1", "1", "1",
                               "-1", "1", "1", "-1"});
    term->key(kbAltO);
    EXPECT_EQ(runGetRating(), cmOK);
    EXPECT_EQ(fileBytes(settingsFile()), before);
    EXPECT_EQ(std::filesystem::last_write_time(settingsFile()), std::filesystem::file_time_type{})
        << "the file was written again with the same bytes";
}

// The 17 weights typed as digits and Enter: the last Enter moves to OK, the next one stores.
TEST_F(RatingDialogTest, WeightsAreTypedWithDigitsAndEnterOnly) {
    // Typing replaces the selected content of a field, so no key is needed to clear the old
    // weight.
    start();
    for (const char* weight : {"2", "-2", "1", "-1", "1", "-1", "1", "1", "1", "0", "-2", "2", "2",
                               "-2", "2", "2", "-2"}) {
        term->type(weight);
        term->key(kbEnter);
    }
    term->key(kbEnter);
    EXPECT_EQ(runGetRating(), cmOK);
    EXPECT_NE(fileBytes(settingsFile()).find("\r\n2 -2 1 -1 1 -1 1 1 1 0 -2 2 2 -2 2 2 -2\r\n"),
              std::string::npos);
}

TEST_F(RatingDialogTest, CancelLeavesTheWeightsInMemoryAndOnDisk) {
    {
        reportMgr custom(settingsFile());
        ratingRecord weights;
        weights.foulWt = -4;
        ASSERT_EQ(custom.setRteRec(weights), 0);
    }
    programSeason().settings = reportMgr(settingsFile());
    const ratingWeights held = programSeason().settings.getRteRec().getRatingRecord();
    const std::string before = fileBytes(settingsFile());
    start();
    // Ten Tabs lead to field 10, which holds foulWt and shows the -4 saved above. The -9 typed
    // over it must reach neither the settings in memory nor the file.
    for (int i = 0; i < 10; ++i)
        term->key(kbTab);
    expectFocusedField(ratingTitle, 10);
    expectFields(ratingTitle, {"0", "-1", "0", "-1", "0", "-1", "1", "0", "0", "1", "-4", "1", "1",
                               "-1", "1", "1", "-1"});
    term->type("-9");
    term->key(kbAltC);
    EXPECT_EQ(runGetRating(), cmCancel);
    EXPECT_EQ(programSeason().settings.getRteRec().getRatingRecord(), held);
    EXPECT_EQ(fileBytes(settingsFile()), before);
}

}  // namespace
