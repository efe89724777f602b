// A StatApp with an open team whose games are set up through the data layer, and ways to look
// at the game dialogs and message boxes while they run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "support/app_test_support.h"
#include "support/dialog_support.h"
#include "support/text.h"

class TDialog;

class GameCommandsTest : public DialogTest {
  protected:
    void TearDown() override;

    // Opens the new team "Wildcats" with this roster, and its game list; no game is current.
    void openTeam(std::initializer_list<playerName> roster = {});
    // Adds a game through the data layer and returns its file; no game is current afterwards.
    std::filesystem::path addGameData(int month, int day, int year, std::string_view opponent,
                                      bool home = true, uint16_t gameType = gtConference);
    // Makes the game of this file the current one, as Select Game leaves it.
    void makeCurrent(const std::filesystem::path& path);

    // The names of the team's game files, in ascending order.
    std::vector<std::string> gameFiles() const;
    // The first three lines of a game file: its schedule item.
    std::string scheduleLines(const std::string& name) const;

    // Opens the Game menu and picks the item with this hot letter.
    void gameMenu(char letter);
    // The game view on the bottom line.
    std::string gameViewText() const { return rawText(51, 24, 29); }
    // The texts of the rows of the list of the dialog in front, trailing blanks removed.
    std::vector<std::string> listRows(int firstScreenLine, int rows, int x, int width) const;
};

namespace gametest {

// The display string of a game, as the lists show it.
std::string displayOf(int month, int day, std::string_view opponent, bool home = true);

inline const std::string zeros16 = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
inline const std::string zeros13 = "0 0 0 0 0 0 0 0 0 0 0 0 0";
inline const std::string newScoreLine = "0 0 0 0 0 0 0 0 0 0 0 0";

}  // namespace gametest
