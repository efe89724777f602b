// Looking at the dialogs and message boxes while they run: the one in front, its controls, its
// look against the snapshots of the test; and the fixture of the tests that run dialogs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/app_test_support.h"

class HeadlessTerminal;
class TDialog;
class TView;

// The modal dialog or message box in front on the desktop, or null.
TDialog* frontDialog();
// The dialog's controls in insertion order, its frame left out.
std::vector<TView*> controlsOf(const TDialog& dialog);
// The index (among controlsOf) of the dialog's focused control, or -1.
int focusedControl(const TDialog& dialog);
// The text a message box shows, without its centring mark.
std::string messageText(const TDialog& box);
// Compares the dialog's look (text and colours, see viewLook) with the snapshot
// tests/fixtures/dialogs/looks/<suite>.<test>.<n>.txt of the n-th look the running test takes.
void expectLook(HeadlessTerminal& term, const TDialog& dialog);

// What a dialog is: its title, help context and the index of its focused control (among
// controlsOf); how it looks (frame, controls, texts, colours) is the test's snapshot.
struct dialogShape {
    std::string title;
    uint16_t helpCtx;
    int focused;
};

// A StatApp on the headless terminal whose data-layer messages show in message boxes, and
// checks of the dialogs and messages on the screen.
class DialogTest : public AppTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Script: a checkpoint that expects the dialog of this shape to be open and on the screen.
    void expectDialog(const dialogShape& shape);
};
