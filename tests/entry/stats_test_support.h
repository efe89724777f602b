// A StatApp with an open team and a current game, and ways to look at the entry dialogs and
// message boxes while they run.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/records.h"
#include "data/report_mgr.h"
#include "team_roster_support.h"

// The lines of a text, line ends taken off.
std::vector<std::string> splitLines(const std::string& text);

class StatsEntryTest : public DialogTest {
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
    // Script: the dialog in front is the one of this title, its number fields showing these
    // texts in insertion order.
    void expectFields(const std::string& title, const std::vector<std::string>& texts);
    // Script: the dialog in front is the one of this title and its focused control is the
    // number field of this index (in insertion order among the number fields), text selected.
    void expectFocusedField(const std::string& title, int field);
    // Script: no dialog or message box is open any more.
    void expectNothingOpen();

    // The lines of the current game's file, line ends taken off.
    std::vector<std::string> gameLines() const;
    // The counters line of the player's record in the current game's file ("" if none).
    std::string statsLineOf(const std::string& last, const std::string& first) const;

    std::filesystem::path gamePath;
    reportMgr savedSettings;  // the program's own, restored after the test
};
