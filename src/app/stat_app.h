// StatApp: the application with its menus, palettes, help, command enabling and dispatch.
#pragma once

#include <memory>
#include <string>

#include "data/notify.h"
#include "state/season.h"
#include "tui/program.h"

class TMenuBar;
class TStatusLine;

class StatApp : public TApplication {
  public:
    // A null terminal means the real one; every command works on `s`, whose changes the bottom
    // line shows.
    explicit StatApp(std::unique_ptr<TTerminal> terminal = nullptr, season& s = programSeason());
    ~StatApp() override;

    static TStatusLine* initStatusLine(TRect r);
    static TMenuBar* initMenuBar(TRect r);
    static TDeskTop* initDeskTop(TRect r);

    // The standard palette of the current mode followed by the help window's entries 64-71.
    const TPalette& getPalette() const override;
    // Only the left mouse button acts; the help commands open the help window.
    void getEvent(TEvent& event) override;
    // Enables the commands the current state offers, then runs the chosen one.
    void handleEvent(TEvent& event) override;
    // Enables and disables the program's commands from the open team, game and report.
    void updateCommands();

    // Team menu.
    void selectTeam(TDeskTop* deskTop);
    void editTeamName(TDeskTop* deskTop);
    void addTeam(TDeskTop* deskTop);
    void removeTeam(TDeskTop* deskTop);
    void changeDir(TDeskTop* deskTop);
    // Game menu.
    void selectGame(TDeskTop* deskTop);
    void editGame(TDeskTop* deskTop);
    void addGame(TDeskTop* deskTop);
    void removeGame(TDeskTop* deskTop);
    // Player menu.
    void addPlayer(TDeskTop* deskTop);
    void removePlayer(TDeskTop* deskTop);
    void editPlayerName(TDeskTop* deskTop);
    // Enter menu.
    void enterGameScore(TDeskTop* deskTop);
    void enterOpntStats(TDeskTop* deskTop);
    void enterPlayerStats(TDeskTop* deskTop);
    void enterTeamStats(TDeskTop* deskTop);
    void enterLiveGame(TDeskTop* deskTop);
    void playerNumbers(TDeskTop* deskTop);
    void playByPlayReport(TDeskTop* deskTop);
    // Report menu.
    void teamGameReport(TDeskTop* deskTop);
    void teamSeasonGmRpt(TDeskTop* deskTop);
    void teamSeasonReport(TDeskTop* deskTop);
    void playerSeasonReport(TDeskTop* deskTop);
    void webSite(TDeskTop* deskTop);
    void closeReport();

  private:
    // Runs the command's operation; false when the command is not the program's.
    bool runCommand(uint16_t command);
    void showHelp();
    // The bottom line's text for what is open: a name, or "NONE".
    void showChangedState(stateChange what) const;

    season& season_;

    bool helpInUse = false;  // a help window is open
};

// Shows a data-layer message in a message box of its kind with an OK button.
void notifyByMessageBox(notifyKind kind, const std::string& text);
