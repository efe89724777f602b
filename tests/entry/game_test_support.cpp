#include "entry/game_test_support.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "data/file_faults.h"
#include "data/notify.h"
#include "entry/date_input_line.h"
#include "entry/sel_list_box.h"
#include "state/globals.h"
#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/desk_top.h"
#include "tui/dialog.h"
#include "tui/frame.h"
#include "tui/input_line.h"
#include "tui/label.h"
#include "tui/list_box.h"
#include "tui/scroll_bar.h"
#include "tui/static_text.h"

using namespace gametest;

namespace {

std::string boundsText(const TRect& r) {
    std::ostringstream out;
    out << "(" << r.a.x << "," << r.a.y << ")-(" << r.b.x << "," << r.b.y << ")";
    return out.str();
}

std::string clusterItems(const TCluster& cluster) {
    std::string items;
    for (const THotKeyText& s : cluster.strings)
        items += (items.empty() ? "" : "|") + s.plain() + "/" + s.hotChar();
    return items;
}

// Position among the dialog's controls (its frame left out), or -1.
int controlIndex(const TDialog& dialog, const TView* control) {
    int index = 0;
    for (TView* v : dialog.subviews()) {
        if (dynamic_cast<TFrame*>(v)) continue;
        if (v == control) return index;
        ++index;
    }
    return -1;
}

std::string describeControl(const TDialog& dialog, TView* v) {
    const std::string where = boundsText(v->getBounds());
    if (auto* d = dynamic_cast<TDateInputLine*>(v))
        return "date " + where + " holds " + std::to_string(d->maxLen);
    if (auto* i = dynamic_cast<TInputLine*>(v))
        return "input " + where + " holds " + std::to_string(i->maxLen);
    if (auto* l = dynamic_cast<TLabel*>(v)) {
        return "label " + where + " \"" + l->text + "\" names " +
               std::to_string(controlIndex(dialog, l->link));
    }
    if (auto* r = dynamic_cast<TRadioButtons*>(v)) return "radio " + where + " " + clusterItems(*r);
    if (auto* b = dynamic_cast<TButton*>(v)) {
        return "button " + where + " " + b->title + " " + std::to_string(b->command) +
               (b->flags & bfDefault ? " default" : "");
    }
    if (dynamic_cast<TScrollBar*>(v)) return "scrollbar " + where;
    if (auto* s = dynamic_cast<SelListBox*>(v))
        return "marking list " + where + " columns " + std::to_string(s->numCols);
    if (auto* s = dynamic_cast<TListBox*>(v))
        return "list " + where + " columns " + std::to_string(s->numCols);
    return "other " + where;
}

std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

}  // namespace

void GameCommandsTest::SetUp() {
    AppTest::SetUp();
    setNotifyHandler(notifyByMessageBox);
}

void GameCommandsTest::TearDown() {
    setNotifyHandler({});
    clearFaults();
    AppTest::TearDown();
}

void GameCommandsTest::openTeam(std::initializer_list<playerName> roster) {
    ASSERT_EQ(teamFileManager.addTeam("Wildcats", currentTeamFile), 0);
    for (const playerName& p : roster)
        ASSERT_EQ(currentTeamFile.addPlayer(p), 1);
    currentGFM = std::make_unique<gameFileMgr>(currentTeamFile.dir(), currentTeamFile.fileName());
}

std::filesystem::path GameCommandsTest::addGameData(int month, int day, int year,
                                                    std::string_view opponent, bool home,
                                                    uint16_t gameType) {
    const scheduleItem item(month, day, year, opponent, home, gameType);
    EXPECT_EQ(currentGFM->addGame(item, currentTeamFile.roster(), currentGameFile), 1);
    std::filesystem::path path = currentGameFile ? currentGameFile->path() : "";
    currentGameFile.reset();
    return path;
}

void GameCommandsTest::makeCurrent(const std::filesystem::path& path) {
    currentGameFile = std::make_unique<gameFile>(path);
}

std::vector<std::string> GameCommandsTest::gameFiles() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().extension() == ".CBG") names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string GameCommandsTest::fileText(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string GameCommandsTest::scheduleLines(const std::string& name) const {
    const std::string text = fileText(name);
    std::size_t end = 0;
    for (int line = 0; line < 3; ++line) {
        end = text.find('\n', end);
        if (end == std::string::npos) return text;
        ++end;
    }
    return text.substr(0, end);
}

TDialog* gametest::frontDialog() {
    if (!TProgram::deskTop || !TProgram::deskTop->current) return nullptr;
    auto* dialog = dynamic_cast<TDialog*>(TProgram::deskTop->current);
    return dialog && dialog->getState(sfModal) ? dialog : nullptr;
}

std::vector<std::string> gametest::describe(const TDialog& dialog) {
    std::vector<std::string> lines;
    for (TView* v : dialog.subviews()) {
        if (!dynamic_cast<TFrame*>(v)) lines.push_back(describeControl(dialog, v));
    }
    return lines;
}

int gametest::focusedControl(const TDialog& dialog) {
    return controlIndex(dialog, dialog.current);
}

void GameCommandsTest::expectMessage(const std::string& title, const std::string& text,
                                     uint16_t closeKey) {
    checkpoint([this, title, text] {
        TDialog* box = frontDialog();
        ASSERT_NE(box, nullptr) << "no message box for: " << text;
        std::string shown;
        for (TView* v : box->subviews()) {
            auto* s = dynamic_cast<TStaticText*>(v);
            if (s && !dynamic_cast<TLabel*>(v)) shown = s->text;
        }
        shown.erase(std::remove(shown.begin(), shown.end(), centreMark), shown.end());
        messages.push_back(box->title + ": " + shown);
        EXPECT_EQ(box->title, title);
        EXPECT_EQ(shown, text);
        EXPECT_TRUE(onScreen(title));
        EXPECT_TRUE(onScreen(text.substr(0, 20))) << text;
    });
    term->key(closeKey);
}

void GameCommandsTest::expectMessage(const std::string& title, const std::string& text) {
    expectMessage(title, text, kbEnter);
}

void GameCommandsTest::gameMenu(char letter) {
    term->keys({kbAltG, static_cast<uint16_t>(letter)});
}

std::vector<std::string> GameCommandsTest::listRows(int firstScreenLine, int rows, int x,
                                                    int width) const {
    std::vector<std::string> out;
    for (int y = firstScreenLine; y < firstScreenLine + rows; ++y)
        out.push_back(rtrim(rawText(x, y, width)));
    return out;
}

std::string gametest::displayOf(int month, int day, std::string_view opponent, bool home) {
    return scheduleItem(month, day, 95, opponent, home, gtConference).getDateOpntStr();
}

std::string gametest::crlf(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}
