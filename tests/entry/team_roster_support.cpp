#include "team_roster_support.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/desktop_views.h"
#include "data/file_faults.h"
#include "data/notify.h"
#include "entry/num_input_line.h"
#include "entry/sel_list_box.h"
#include "state/globals.h"
#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/frame.h"
#include "tui/input_line.h"
#include "tui/label.h"
#include "tui/scroll_bar.h"
#include "tui/sorted_list_box.h"
#include "tui/static_text.h"

namespace {

std::vector<TView*> controlsOf(const TDialog& dialog) {
    std::vector<TView*> controls;
    for (TView* v : dialog.subviews()) {
        if (dynamic_cast<TFrame*>(v) == nullptr) controls.push_back(v);
    }
    return controls;
}

int indexIn(const std::vector<TView*>& controls, const TView* v) {
    auto at = std::find(controls.begin(), controls.end(), v);
    return at == controls.end() ? -1 : static_cast<int>(at - controls.begin());
}

std::string rectText(const TRect& r) {
    std::ostringstream out;
    out << "(" << r.a.x << "," << r.a.y << "," << r.b.x << "," << r.b.y << ")";
    return out.str();
}

std::string describe(TView* v, const std::vector<TView*>& controls) {
    const std::string at = rectText(v->getBounds());
    if (auto* b = dynamic_cast<TButton*>(v)) {
        return "button " + at + " " + b->title + " " + std::to_string(b->command) +
               ((b->flags & bfDefault) ? " default" : "");
    }
    if (auto* l = dynamic_cast<TLabel*>(v))
        return "label " + at + " " + l->text + " #" + std::to_string(indexIn(controls, l->link));
    if (auto* s = dynamic_cast<TStaticText*>(v)) return "static " + at + " " + s->text;
    if (auto* n = dynamic_cast<TNumInputLine*>(v)) {
        return "number " + at + " " + std::to_string(n->maxLen + 1) + " " +
               std::to_string(n->minimum()) + ".." + std::to_string(n->maximum()) + " \"" +
               n->data + "\"";
    }
    if (auto* i = dynamic_cast<TInputLine*>(v))
        return "input " + at + " " + std::to_string(i->maxLen + 1) + " \"" + i->data + "\"";
    if (auto* s = dynamic_cast<SelListBox*>(v))
        return "marklist " + at + " #" + std::to_string(indexIn(controls, s->vScrollBar));
    if (auto* s = dynamic_cast<TSortedListBox*>(v))
        return "sortedlist " + at + " #" + std::to_string(indexIn(controls, s->vScrollBar));
    if (dynamic_cast<TScrollBar*>(v)) return "scrollbar " + at;
    return "other " + at;
}

std::string rightTrimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

}  // namespace

std::vector<std::string> describeControls(const TDialog& dialog) {
    const std::vector<TView*> controls = controlsOf(dialog);
    std::vector<std::string> lines;
    for (TView* v : controls)
        lines.push_back(describe(v, controls));
    return lines;
}

int focusedControl(const TDialog& dialog) {
    return indexIn(controlsOf(dialog), dialog.current);
}

void DialogTest::SetUp() {
    AppTest::SetUp();
    setNotifyHandler(notifyByMessageBox);
}

void DialogTest::TearDown() {
    setNotifyHandler({});
    AppTest::TearDown();
}

TDialog* DialogTest::frontDialog() {
    auto* d = dynamic_cast<TDialog*>(TProgram::deskTop->current);
    return d != nullptr && d->getState(sfModal) ? d : nullptr;
}

void DialogTest::expectDialog(const dialogShape& shape) {
    checkpoint([this, shape] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr) << "no dialog open, expected " << shape.title;
        EXPECT_EQ(d->title, shape.title);
        EXPECT_EQ(d->getBounds(), shape.bounds) << shape.title;
        EXPECT_EQ(d->helpCtx, shape.helpCtx) << shape.title;
        EXPECT_EQ(describeControls(*d), shape.controls) << shape.title;
        EXPECT_EQ(focusedControl(*d), shape.focused) << shape.title;
        // The desktop begins on screen line 1.
        const int top = shape.bounds.a.y + 1;
        const int width = shape.bounds.b.x - shape.bounds.a.x;
        EXPECT_NE(rawText(shape.bounds.a.x, top, width).find(" " + shape.title + " "),
                  std::string::npos)
            << "title on the frame: " << rawText(shape.bounds.a.x, top, width);
    });
}

void DialogTest::answer(const std::string& title, const std::string& text, uint16_t key) {
    checkpoint([this, title, text] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr) << "no message box open, expected: " << text;
        EXPECT_EQ(d->title, title) << text;
        std::string shown;
        for (TView* v : d->subviews()) {
            if (auto* s = dynamic_cast<TStaticText*>(v)) shown = s->text;
        }
        if (!shown.empty() && shown.front() == centreMark) shown.erase(0, 1);
        EXPECT_EQ(shown, text);
        EXPECT_TRUE(onScreen(" " + title + " ")) << title;
    });
    term->key(key);
}

std::string DialogTest::fileText(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void CommandTest::SetUp() {
    DialogTest::SetUp();
    start();
}

void CommandTest::TearDown() {
    clearFaults();
    DialogTest::TearDown();
}

void CommandTest::expectInputs(const std::vector<std::string>& texts) {
    checkpoint([texts] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr);
        std::vector<std::string> shown;
        for (TView* v : d->subviews()) {
            if (auto* i = dynamic_cast<TInputLine*>(v)) shown.push_back(i->data);
        }
        EXPECT_EQ(shown, texts);
    });
}

void CommandTest::expectFocus(int index) {
    checkpoint([index] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(focusedControl(*d), index) << d->title;
    });
}

std::string CommandTest::makeTeam(
    const std::string& name, std::initializer_list<std::pair<std::string, std::string>> players) {
    EXPECT_EQ(teamFileManager.addTeam(name, currentTeamFile), 0);
    for (const auto& [last, first] : players)
        EXPECT_EQ(currentTeamFile.addPlayer(playerName(last, first)), 1);
    const std::string fileName = currentTeamFile.fileName();
    openTeam(fileName);
    return fileName;
}

void CommandTest::openTeam(const std::string& fileName) {
    currentTeamFile.closeTeamFile();
    currentTeamFile.openTeamFile(fileName);
    currentGFM = std::make_unique<gameFileMgr>(currentTeamFile.dir(), currentTeamFile.fileName());
    currentGameFile.reset();
    teamView->update(currentTeamFile.teamName());
    gameView->update("NONE");
}

void CommandTest::addGame(int day, const std::string& opponent) {
    const scheduleItem item(1, day, 95, opponent, true, gtConference);
    ASSERT_EQ(currentGFM->addGame(item, currentTeamFile.roster(), currentGameFile), 1);
    gameView->update(opponent);
}

void CommandTest::enterStats(const std::string& last, const std::string& first,
                             const playerStats& stats) {
    const playerName name(last, first);
    ASSERT_EQ(currentGameFile->setPlayerRec(name, stats), 0);
    currentTeamFile.setDataEntered(name);
}

std::string CommandTest::teamViewText() {
    app->redraw();
    return rightTrimmed(rawText(21, 24, 30));
}

std::string CommandTest::gameViewText() {
    app->redraw();
    return rightTrimmed(rawText(51, 24, 29));
}
