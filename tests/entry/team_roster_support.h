// The StatApp fixture of the Team and Player commands.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/records.h"
#include "support/app_test_support.h"
#include "support/dialog_support.h"
#include "support/text.h"

class TDialog;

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
