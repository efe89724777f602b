/*
 * Finds the modal dialog in front, reads its controls and message, and compares its look with a
 * stored snapshot. The dialog tests script expectDialog and the keys, and the checks run once the
 * application plays them. DialogTest also turns notices into message boxes for the length of a
 * test.
 */
#include "support/dialog_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "data/notify.h"
#include "support/screen_text.h"
#include "support/text.h"
#include "tui/desk_top.h"
#include "tui/dialog.h"
#include "tui/frame.h"
#include "tui/label.h"
#include "tui/program.h"
#include "tui/static_text.h"

TDialog* frontDialog() {
    // There is no desktop while no application exists.
    if (TProgram::deskTop == nullptr) return nullptr;
    auto* dialog = dynamic_cast<TDialog*>(TProgram::deskTop->current);
    return dialog != nullptr && dialog->getState(sfModal) ? dialog : nullptr;
}

std::vector<TView*> controlsOf(const TDialog& dialog) {
    std::vector<TView*> controls;
    for (TView* v : dialog.subviews()) {
        // The frame is left out so that positions count controls only; focusedControl and the
        // expected shapes rely on this.
        if (dynamic_cast<TFrame*>(v) == nullptr) controls.push_back(v);
    }
    return controls;
}

int focusedControl(const TDialog& dialog) {
    const std::vector<TView*> controls = controlsOf(dialog);
    const auto at = std::find(controls.begin(), controls.end(), dialog.current);
    return at == controls.end() ? -1 : static_cast<int>(at - controls.begin());
}

std::string messageText(const TDialog& box) {
    std::string shown;
    for (TView* v : box.subviews()) {
        auto* s = dynamic_cast<TStaticText*>(v);
        // A label is also a static text, so it has to be excluded. If several texts remain, the
        // last one is returned.
        if (s != nullptr && dynamic_cast<TLabel*>(v) == nullptr) shown = s->text;
    }
    shown.erase(std::remove(shown.begin(), shown.end(), centreMark), shown.end());
    return shown;
}

void expectLook(HeadlessTerminal& term, const TDialog& dialog) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Names of parameterised tests contain slashes, which would be taken for directories in the
    // snapshot's path.
    std::replace(name.begin(), name.end(), '/', '_');
    static std::map<std::string, int> looks;
    // Numbers the looks within a test, so its second dialog is compared with the file ending in
    // ".2.txt".
    const int n = ++looks[name];
    const std::filesystem::path source(COURTBOOK_SOURCE_DIR);
    expectSnapshot(
        source / "tests/fixtures/dialogs/looks" / (name + "." + std::to_string(n) + ".txt"),
        viewLook(term, dialog), std::filesystem::path(COURTBOOK_BINARY_DIR) / "tests/looks");
}

void DialogTest::SetUp() {
    AppTest::SetUp();
    setNotifyHandler(notifyByMessageBox);
}

void DialogTest::TearDown() {
    // Removed before the application goes, so that no later notice tries to open a box without it.
    setNotifyHandler({});
    AppTest::TearDown();
}

void DialogTest::expectDialog(const dialogShape& shape) {
    checkpoint([this, shape] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr) << "no dialog open, expected " << shape.title;
        EXPECT_EQ(d->title, shape.title);
        EXPECT_EQ(d->helpCtx, shape.helpCtx) << shape.title;
        EXPECT_EQ(focusedControl(*d), shape.focused) << shape.title;
        expectLook(*term, *d);
    });
}
