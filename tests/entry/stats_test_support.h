// A StatApp with an open team and a current game, and ways to look at the entry dialogs and
// message boxes while they run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/app_test_support.h"
#include "data/records.h"
#include "data/report_mgr.h"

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

// One line per control, the frame left out: "static (l,t,r,b) text",
// "number (l,t,r,b) length min..max \"text\"", "label (l,t,r,b) text #k" (k: the index of the
// linked control), "button (l,t,r,b) ~O~K 10" with " default" for the default button.
std::vector<std::string> describeControls(const TDialog& dialog);

class StatsEntryTest : public AppTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the team "Wildcats" with these players and a game against Central with these
    // scores as the current game, then builds the application.
    void openGame(std::initializer_list<playerName> roster, const scoreRecord& scores = {});

    // Script: opens the Enter menu and picks the item with this hot letter.
    void enterMenu(char letter);
    // Script: types each text into a field, Tab after each.
    void fill(const std::vector<std::string>& texts);
    // Script: the dialog in front has this shape and its title is on the screen.
    void expectDialog(const dialogShape& shape);
    // Script: the dialog in front is the one of this title, its number fields showing these
    // texts in insertion order.
    void expectFields(const std::string& title, const std::vector<std::string>& texts);
    // Script: the dialog in front is the one of this title and its focused control is the
    // number field of this index (in insertion order among the number fields), text selected.
    void expectFocusedField(const std::string& title, int field);
    // Script: a message box of this title ("Error", "Warning", "Information") shows exactly
    // this text; Enter closes it.
    void answer(const std::string& title, const std::string& text);
    // Script: no dialog or message box is open any more.
    void expectNothingOpen();

    // The modal view in front on the desktop (a dialog or a message box), or null.
    static TDialog* frontDialog();

    std::string fileText(const std::filesystem::path& path) const;
    // The lines of the current game's file, line ends taken off.
    std::vector<std::string> gameLines() const;
    // The counters line of the player's record in the current game's file ("" if none).
    std::string statsLineOf(const std::string& last, const std::string& first) const;

    std::filesystem::path gamePath;
    reportMgr savedSettings;  // the program's own, restored after the test
};
