// A StatApp with a small season (three games, four players) for the season report commands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_file.h"
#include "report_ui_support.h"

class TDialog;

class SeasonReportTest : public ReportUiTest {
  protected:
    void SetUp() override;

    // Opens "Eagles": Brown, Tom without statistics; Jones, Mike and Smith, Al with
    // statistics; Young, Zed marked as having statistics but without a quarter played. Games
    // in date order: Hawks (conference), Lions (nonconference), Montréal (conference).
    void makeSeason();
    // The same team without games.
    void makeTeamWithoutGames();
    // "Eagles" with an empty roster and one game, against the Hawks.
    void makeTeamWithoutPlayers();

    // Report menu items, picked by their keys.
    void pickPlayerSeason();
    void pickTeamSeasonGames();
    void pickTeamSeasonPlayers();
    // Marks the items of a marking list (whose OK button has the focus) and presses OK.
    void mark(const std::vector<int>& items);
    // Moves the focus of a list picker (whose OK button has it) to item `index` and presses OK.
    void choose(int index);
    // Presses OK in an options dialog after `tabs` Tab keys took the focus on from its
    // destination cluster.
    void acceptReportOptions(int tabs = 0);
    // Presses OK in the rating weights dialog, whose first field has the focus.
    void acceptRating();
    // In an options dialog whose destination cluster has the focus (on Screen): toggles the
    // named destinations and leaves the focus there.
    void toggleDestinations(bool screen, bool printer, bool file);
    // From an options dialog's destination cluster: Tab to the games cluster and choose the
    // one `downs` below the stored one; the focus stays there.
    void chooseGames(int downs);

    // The dialog on the desktop with this title, or null.
    static TDialog* dialogTitled(const std::string& title);

    // The season's display strings in date order, and those of one game type.
    static schedList allGames();
    static schedList gamesOfType(uint16_t type);

    // True when the report window's interior holds `report`'s first lines and the screen
    // shows them.
    bool windowShows(const std::string& title, const std::string& report) const;
    // The reports the writers make from the stored options and weights.
    static std::string expectedPS(const std::string& player, const schedList& games);
    static std::string expectedTSG(const schedList& games);
    static std::string expectedTS(const schedList& games, const std::vector<std::string>& players);
    // A report as the file copy stores it.
    static std::string asFile(const std::string& report);
    bool settingsFileExists() const;
    // The report settings file's lines.
    std::vector<std::string> settingsLines() const;
    // With `message` on the screen before the options dialog `optionsTitle`: Enter ends the
    // command with nothing stored or made.
    void expectToldBeforeOptions(const std::string& message, const std::string& optionsTitle);
    // With the options dialog `optionsTitle` open: its help context, its look (snapshot) and
    // the focus on its destination cluster, subview `destinations`; Esc then stores nothing and
    // makes no report.
    void expectOptionsDialogCancelled(const std::string& optionsTitle, uint16_t helpCtx,
                                      size_t destinations);
    // Nothing printed, no report window, no file but the data and settings files, no
    // temporary file left.
    bool noReportMade() const;
};
