// History lists: lines recorded when a dialog closes with OK, chosen again from the popup.
#include <string>
#include <vector>

#include "controls_support.h"
#include "tui/button.h"
#include "tui/history.h"
#include "tui/input_line.h"

namespace {

constexpr uint16_t dirHistory = 7;

class HistoryTest : public ControlsTest {
  protected:
    HistoryTest() { clearHistory(); }
    ~HistoryTest() override { clearHistory(); }

    // An input line with its history icon and a default OK button.
    void build() {
        d = dialog();
        line = new TInputLine(TRect(3, 2, 33, 3), 31);
        d->insert(line);
        icon = new THistory(TRect(33, 2, 36, 3), line, dirHistory);
        d->insert(icon);
        d->insert(new TButton(TRect(3, 5, 13, 7), "~O~K", cmOK, bfDefault));
    }
    // Runs the dialog once with keys; returns its closing command.
    uint16_t once(const std::vector<uint16_t>& k) {
        build();
        keys(k);
        uint16_t r = run(d);
        TView::destroy(d);
        return r;
    }

    TDialog* d = nullptr;
    TInputLine* line = nullptr;
    THistory* icon = nullptr;
};

TEST_F(HistoryTest, OKRecordsTheLineAndCancelDoesNot) {
    EXPECT_EQ(once(textKeys("first") + std::vector<uint16_t>{kbEnter}), cmOK);
    EXPECT_EQ(once(textKeys("second") + std::vector<uint16_t>{kbEnter}), cmOK);
    EXPECT_EQ(once(textKeys("never") + std::vector<uint16_t>{kbEsc}), cmCancel);
    EXPECT_EQ(once(textKeys("first") + std::vector<uint16_t>{kbEnter}), cmOK);  // to the front
    EXPECT_EQ(once({kbEnter}), cmOK);  // an empty line is not recorded
    ASSERT_EQ(historyCount(dirHistory), 2);
    EXPECT_EQ(historyStr(dirHistory, 0), "first");
    EXPECT_EQ(historyStr(dirHistory, 1), "second");
    EXPECT_EQ(historyCount(dirHistory + 1), 0);
}

TEST_F(HistoryTest, KeepsTheMostRecentLines) {
    for (int i = 0; i < historyLimit + 5; ++i)
        historyAdd(dirHistory, "line " + std::to_string(i));
    EXPECT_EQ(historyCount(dirHistory), historyLimit);
    EXPECT_EQ(historyStr(dirHistory, 0), "line " + std::to_string(historyLimit + 4));
    EXPECT_EQ(historyStr(dirHistory, historyLimit), "");
}

TEST_F(HistoryTest, DownOpensTheListAndEnterCopiesTheChoice) {
    historyAdd(dirHistory, "C:\\OLD");
    historyAdd(dirHistory, "C:\\NEW");
    build();
    type("typed");
    key(kbDown);
    checkpoint([&] {
        EXPECT_NE(screen().find("C:\\NEW"), std::string::npos);
        EXPECT_NE(screen().find("C:\\OLD"), std::string::npos);
        EXPECT_EQ(line->data, "typed");
    });
    keys({kbDown, kbEnter});  // the older line
    checkpoint([&] {
        EXPECT_EQ(line->data, "C:\\OLD");
        EXPECT_EQ(line->selEnd - line->selStart, 6);             // selected, so typing replaces it
        EXPECT_EQ(screen().find("C:\\NEW"), std::string::npos);  // the list has closed
    });
    key(kbDown);
    key(kbEsc);  // closes only the list
    checkpoint([&] {
        EXPECT_EQ(line->data, "C:\\OLD");
        EXPECT_EQ(d->endState, 0);
    });
    click(at(icon, {1, 0}));
    key(kbEnter);  // the most recent line
    key(kbEnter);  // and OK
    EXPECT_EQ(run(d), cmOK);
    EXPECT_EQ(line->data, "C:\\NEW");
    TView::destroy(d);
}

TEST_F(HistoryTest, TheIconAndTheListAreDrawnBesideTheLine) {
    historyAdd(dirHistory, "REPORT.TXT");
    build();
    checkpoint([&] {
        EXPECT_EQ(cells(icon, 0, 0, 3), "▐↓▌");
        EXPECT_EQ(attrAt(icon, 1, 0), 0x20);
    });
    key(kbDown);
    checkpoint([&] {
        // The list covers the line: a frame one row above it, the lines from the line's row.
        EXPECT_EQ(cells(line, 0, 0, 12), " REPORT.TXT ");
        EXPECT_EQ(cells(line, -1, -1, 1), "╔");
    });
    run(d);
    TView::destroy(d);
}

}  // namespace
