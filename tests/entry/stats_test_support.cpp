#include "stats_test_support.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/globals.h"
#include "data/notify.h"
#include "entry/num_input_line.h"
#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/frame.h"
#include "tui/label.h"
#include "tui/static_text.h"

namespace {

std::vector<TView*> controlsOf(const TDialog& dialog) {
    std::vector<TView*> controls;
    for (TView* v : dialog.subviews()) {
        if (dynamic_cast<TFrame*>(v) == nullptr) controls.push_back(v);
    }
    return controls;
}

std::vector<TNumInputLine*> numberFields(const TDialog& dialog) {
    std::vector<TNumInputLine*> fields;
    for (TView* v : dialog.subviews()) {
        if (auto* f = dynamic_cast<TNumInputLine*>(v)) fields.push_back(f);
    }
    return fields;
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
    return "other " + at;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::vector<std::string> describeControls(const TDialog& dialog) {
    const std::vector<TView*> controls = controlsOf(dialog);
    std::vector<std::string> lines;
    for (TView* v : controls)
        lines.push_back(describe(v, controls));
    return lines;
}

void StatsEntryTest::SetUp() {
    AppTest::SetUp();
    savedSettings = rptMgr;
    rptMgr = reportMgr(dir / settingsFileName);
    setNotifyHandler(notifyByMessageBox);
}

void StatsEntryTest::TearDown() {
    if (term) {
        EXPECT_EQ(term->scriptLeft(), 0u) << "the script was not played to its end";
    }
    setNotifyHandler({});
    rptMgr = savedSettings;
    AppTest::TearDown();
    term = nullptr;
}

void StatsEntryTest::openGame(std::initializer_list<playerName> roster, const scoreRecord& scores) {
    ASSERT_EQ(teamFileManager.addTeam("Wildcats", currentTeamFile), 0);
    for (const playerName& player : roster)
        ASSERT_EQ(currentTeamFile.addPlayer(player), 1);
    currentGFM = std::make_unique<gameFileMgr>(currentTeamFile.dir(), currentTeamFile.fileName());
    const scheduleItem item(1, 5, 95, "Central", true, gtConference);
    ASSERT_EQ(currentGFM->addGame(item, currentTeamFile.roster(), currentGameFile), 1);
    if (scores != scoreRecord{}) {
        ASSERT_EQ(currentGameFile->setScores(scores), 0);
    }
    gamePath = currentGameFile->path();
    start();
}

void StatsEntryTest::enterMenu(char letter) {
    term->key(kbAltE);
    term->type(std::string(1, letter));
}

void StatsEntryTest::fill(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        term->type(text);
        term->key(kbTab);
    }
}

TDialog* StatsEntryTest::frontDialog() {
    auto* d = dynamic_cast<TDialog*>(TProgram::deskTop->current);
    return d != nullptr && d->getState(sfModal) ? d : nullptr;
}

void StatsEntryTest::expectDialog(const dialogShape& shape) {
    checkpoint([this, shape] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr) << "no dialog open, expected " << shape.title;
        EXPECT_EQ(d->title, shape.title);
        EXPECT_EQ(d->getBounds(), shape.bounds) << shape.title;
        EXPECT_EQ(d->helpCtx, shape.helpCtx) << shape.title;
        EXPECT_EQ(describeControls(*d), shape.controls) << shape.title;
        EXPECT_EQ(indexIn(controlsOf(*d), d->current), shape.focused) << shape.title;
        // The desktop begins on screen line 1.
        const int width = shape.bounds.b.x - shape.bounds.a.x;
        EXPECT_NE(
            rawText(shape.bounds.a.x, shape.bounds.a.y + 1, width).find(" " + shape.title + " "),
            std::string::npos)
            << "title on the frame";
    });
}

void StatsEntryTest::expectFields(const std::string& title, const std::vector<std::string>& texts) {
    checkpoint([title, texts] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr) << "no dialog open, expected " << title;
        EXPECT_EQ(d->title, title);
        std::vector<std::string> shown;
        for (TNumInputLine* f : numberFields(*d))
            shown.push_back(f->data);
        EXPECT_EQ(shown, texts) << title;
    });
}

void StatsEntryTest::expectFocusedField(const std::string& title, int field) {
    checkpoint([title, field] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr) << "no dialog open, expected " << title;
        EXPECT_EQ(d->title, title);
        const std::vector<TNumInputLine*> fields = numberFields(*d);
        const auto at = std::find(fields.begin(), fields.end(), d->current);
        EXPECT_EQ(at - fields.begin(), field) << title;
        ASSERT_NE(at, fields.end());
        // Its text is selected, so the next keys replace it.
        EXPECT_EQ((*at)->selStart, 0);
        EXPECT_EQ((*at)->selEnd, static_cast<int>((*at)->data.size()));
    });
}

void StatsEntryTest::answer(const std::string& title, const std::string& text) {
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
    term->key(kbEnter);
}

void StatsEntryTest::expectNothingOpen() {
    checkpoint([] {
        TDialog* d = frontDialog();
        EXPECT_EQ(d, nullptr) << "still open: " << d->title;
    });
}

std::string StatsEntryTest::fileText(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::string> StatsEntryTest::gameLines() const {
    return splitLines(fileText(gamePath));
}

std::string StatsEntryTest::statsLineOf(const std::string& last, const std::string& first) const {
    const std::vector<std::string> lines = gameLines();
    for (std::size_t i = 5; i + 3 < lines.size(); i += 4) {
        if (lines[i] == last && lines[i + 1] == first) return lines[i + 3];
    }
    return "";
}
