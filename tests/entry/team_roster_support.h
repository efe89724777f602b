// StatApp fixtures for the entry commands, and checks of the dialogs and messages they show.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/records.h"
#include "support/app_test_support.h"

class TDialog;

// What a dialog shows: title, bounds on the desktop, help context, its controls in insertion
// order (see describeControls) and the index of the focused one.
struct dialogShape {
    std::string title;
    TRect bounds;
    uint16_t helpCtx;
    std::vector<std::string> controls;
    int focused;
};

// One line per control, in insertion order, the frame left out:
// "button (l,t,r,b) ~O~K 10 default", "label (l,t,r,b) Text #k" (k: the index of the linked
// control), "static (l,t,r,b) text", "number (l,t,r,b) length min..max \"text\"",
// "input (l,t,r,b) 31 \"text\"", "scrollbar (l,t,r,b)", "sortedlist (l,t,r,b) #k",
// "marklist (l,t,r,b) #k" (k: the scroll bar's index).
std::vector<std::string> describeControls(const TDialog& dialog);
// The index (as in describeControls) of the dialog's focused control; -1 if none.
int focusedControl(const TDialog& dialog);

// A StatApp on the headless terminal whose data-layer messages show in message boxes, and
// checks of the dialogs and messages on the screen.
class DialogTest : public AppTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The modal view in front on the desktop (a dialog or a message box), or null.
    static TDialog* frontDialog();
    // Script: a checkpoint that expects the dialog of this shape to be open and on the screen.
    void expectDialog(const dialogShape& shape);
    // Script: a message box with this title ("Error", "Information", "Warning") and exactly
    // this text is open; then `key` answers it.
    void answer(const std::string& title, const std::string& text, uint16_t key = kbEnter);

    // The file's bytes (empty when it does not exist).
    std::string fileText(const std::filesystem::path& path) const;
};

// The application started at once, for the Team and Player commands.
class CommandTest : public DialogTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Script: the open dialog's input lines hold these texts, in insertion order.
    void expectInputs(const std::vector<std::string>& texts);
    // Script: the open dialog's focused control has this index.
    void expectFocus(int index);

    // Creates a team file in the current directory holding these players and makes it the
    // current team with its game list; returns its file name.
    std::string makeTeam(const std::string& name,
                         std::initializer_list<std::pair<std::string, std::string>> players = {});
    // Makes the team file the current team, with its game list and no game.
    void openTeam(const std::string& fileName);
    // Adds a game to the current team (it becomes the current game).
    void addGame(int day, const std::string& opponent);
    // Stores counters for a player in the current game and marks him in the roster.
    void enterStats(const std::string& last, const std::string& first, const playerStats& stats);

    // The team view and game view texts as the bottom line shows them, after a redraw.
    std::string teamViewText();
    std::string gameViewText();
};
