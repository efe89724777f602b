/*
 * Builds the text-mode application around one season: the menu, the status line and the desktop,
 * plus two views on the bottom line that follow the open team and game. Handling an event first
 * brings the enabled commands in line with the season, then lets the framework act, and a command
 * still left over is looked up in a table of member functions. The season is refreshed just before
 * a command from the table runs. Help commands are taken earlier, in getEvent, where a flag keeps
 * a second help window from opening over the first.
 */
#include "app/stat_app.h"

#include <array>

#include "app/commands.h"
#include "app/desktop_views.h"
#include "app/help_location.h"
#include "entry/help_contexts.h"
#include "reports/file_viewer.h"
#include "tui/ch_dir_dialog.h"
#include "tui/help_file.h"
#include "tui/help_window.h"
#include "tui/menu_view.h"
#include "tui/message_box.h"
#include "tui/status_line.h"

namespace {

// The change-directory dialog's history list.
constexpr uint16_t changeDirHistory = 204;

// The bottom-line views, as distances from the right edge.
constexpr int teamViewLeft = 59;
// The team view ends where the game view begins: on 80 columns the first covers columns 21 to 50
// and the second 51 to 79.
constexpr int teamViewRight = 29;

using commandOperation = void (StatApp::*)(TDeskTop*);

// Pairs a command code with the member function that carries it out; all of them share one
// signature so that runCommand can call any row the same way.
struct commandEntry {
    uint16_t command;
    commandOperation operation;
};

// The size is written out, so a new row needs a higher number too: a surplus row does not compile,
// and a size set too high leaves an entry with command 0 and a null operation.
constexpr std::array<commandEntry, 24> commandTable{{
    {cmSelectTeam, &StatApp::selectTeam},
    {cmEditTeamName, &StatApp::editTeamName},
    {cmAddTeam, &StatApp::addTeam},
    {cmRemoveTeam, &StatApp::removeTeam},
    {cmChangeDir, &StatApp::changeDir},
    {cmSelectGame, &StatApp::selectGame},
    {cmEditGame, &StatApp::editGame},
    {cmAddGame, &StatApp::addGame},
    {cmRemoveGame, &StatApp::removeGame},
    {cmAddPlayer, &StatApp::addPlayer},
    {cmRemovePlayer, &StatApp::removePlayer},
    {cmEditPlayerName, &StatApp::editPlayerName},
    {cmEnterGameScore, &StatApp::enterGameScore},
    {cmEnterOpntStats, &StatApp::enterOpntStats},
    {cmEnterPlayerStats, &StatApp::enterPlayerStats},
    {cmEnterTeamStats, &StatApp::enterTeamStats},
    {cmEnterLiveGame, &StatApp::enterLiveGame},
    {cmPlayerNumbers, &StatApp::playerNumbers},
    {cmPlayByPlayReport, &StatApp::playByPlayReport},
    {cmTeamGameReport, &StatApp::teamGameReport},
    {cmTeamSeasonGmRpt, &StatApp::teamSeasonGmRpt},
    {cmTeamSeasonReport, &StatApp::teamSeasonReport},
    {cmPlayerSeasonReport, &StatApp::playerSeasonReport},
    {cmWebSite, &StatApp::webSite},
}};

// Offered while a team is open.
constexpr std::array<uint16_t, 12> teamCommands{
    cmPlayerNumbers,   cmEditTeamName,     cmSelectGame,         cmAddGame,
    cmRemoveGame,      cmAddPlayer,        cmRemovePlayer,       cmEditPlayerName,
    cmTeamSeasonGmRpt, cmTeamSeasonReport, cmPlayerSeasonReport, cmWebSite};
// Offered while a game is selected.
constexpr std::array<uint16_t, 5> gameCommands{cmEditGame, cmEnterGameScore, cmTeamGameReport,
                                               cmEnterLiveGame, cmPlayByPlayReport};
// Offered once the selected game has a final score.
constexpr std::array<uint16_t, 3> scoredGameCommands{cmEnterOpntStats, cmEnterPlayerStats,
                                                     cmEnterTeamStats};

// Adds the whole group or takes it out, so its state afterwards depends on `enable` alone and not
// on what the set held before.
template <std::size_t N>
void enableIf(TCommandSet& commands, const std::array<uint16_t, N>& codes, bool enable) {
    for (uint16_t code : codes) {
        if (enable) {
            commands += code;
        } else {
            commands -= code;
        }
    }
}

// A score of 0 to 0 stands for none entered yet; one nonzero side is enough, so 0 to 2 counts as
// final.
bool gameHasFinalScore(const gameFile& game) {
    return game.getTeamScore() != 0 || game.getOpntScore() != 0;
}

bool isHelpCommand(uint16_t command) {
    return command == cmHelp || command == cmHelpIndex || command == cmHelpOnHelp;
}

uint16_t messageBoxKind(notifyKind kind) {
    switch (kind) {
        case notifyKind::information:
            return mfInformation;
        case notifyKind::error:
            return mfError;
        case notifyKind::warning:
            return mfWarning;
    }
    // Reached only by a value outside the enumerators, which is then shown as information.
    return mfInformation;
}

}  // namespace

StatApp::StatApp(std::unique_ptr<TTerminal> terminal, season& s)
    : TApplication(std::move(terminal), &StatApp::initStatusLine, &StatApp::initMenuBar,
                   &StatApp::initDeskTop),
      season_(s) {
    const TRect r = getExtent();
    teamView = new TTeamView(TRect(r.b.x - teamViewLeft, r.b.y - 1, r.b.x - teamViewRight, r.b.y));
    insert(teamView);
    gameView = new TGameView(TRect(r.b.x - teamViewRight, r.b.y - 1, r.b.x, r.b.y));
    insert(gameView);
    // Gives both views a text before any change has been reported.
    teamView->update("NONE");
    gameView->update("NONE");
    season_.setListener([this](stateChange what) { showChangedState(what); });
}

StatApp::~StatApp() {
    // The season is held by reference and can outlive the application, while its listener captured
    // `this`; clearing it keeps a later change from calling into a destroyed object.
    season_.setListener({});
}

// Reads the name from the season instead of being handed it, so the season must already hold its
// new state when the listener is called. Each kind other than team updates the game view.
void StatApp::showChangedState(stateChange what) const {
    if (what == stateChange::team) {
        if (teamView)
            teamView->update(season_.team.teamExists() ? season_.team.teamName() : "NONE");
    } else if (gameView) {
        gameView->update(season_.game ? season_.game->schedItem().opponent() : "NONE");
    }
}

TStatusLine* StatApp::initStatusLine(TRect r) {
    // Keeps only the bottom row: with b.y at 25, a.y becomes 24. The F10 item has an empty text,
    // so the key works without a label.
    r.a.y = r.b.y - 1;
    return new TStatusLine(r, TStatusDef(0, 0xFFFF) + TStatusItem("", kbF10, cmMenu) +
                                  TStatusItem("~F1~ Help", kbF1, cmHelp) +
                                  TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit));
}

// The + operators work from left to right: an item joins the submenu begun last, and a TSubMenu
// begins the next, so moving a line can move it to another menu. "Alt-X" beside Exit is only text;
// the key itself is bound in the status line.
TMenuBar* StatApp::initMenuBar(TRect r) {
    r.b.y = r.a.y + 1;
    return new TMenuBar(
        r,
        TSubMenu("~T~eam    ", kbAltT) +
            TMenuItem("~S~elect...", cmSelectTeam, kbNoKey, hcMenuSelectTeam, "  ") +
            TMenuItem("~E~dit Name...", cmEditTeamName, kbNoKey, hcMenuEditTeamName, "  ") +
            newLine() + TMenuItem("~A~dd...", cmAddTeam, kbNoKey, hcMenuAddTeam, "  ") +
            TMenuItem("~R~emove...", cmRemoveTeam, kbNoKey, hcMenuRemoveTeam, "  ") + newLine() +
            TMenuItem("~C~hange Dir...", cmChangeDir, kbNoKey, hcMenuChangeDir, "  ") + newLine() +
            TMenuItem("E~x~it", cmQuit, kbNoKey, hcMenuExit, "Alt-X") +
            TSubMenu("~G~ame    ", kbAltG) +
            TMenuItem("~S~elect...", cmSelectGame, kbNoKey, hcMenuSelectGame, "") +
            TMenuItem("~E~dit...", cmEditGame, kbNoKey, hcMenuEditGame, "") + newLine() +
            TMenuItem("~A~dd...", cmAddGame, kbNoKey, hcMenuAddGame, "") +
            TMenuItem("~R~emove...", cmRemoveGame, kbNoKey, hcMenuRemoveGame, "") +
            TSubMenu("~P~layer    ", kbAltP) +
            TMenuItem("~A~dd...", cmAddPlayer, kbNoKey, hcMenuAddPlayer, "") +
            TMenuItem("~R~emove...", cmRemovePlayer, kbNoKey, hcMenuRemovePlayer, "") + newLine() +
            TMenuItem("~E~dit Name...", cmEditPlayerName, kbNoKey, hcMenuEditPlayerName, "") +
            TMenuItem("~N~umbers...", cmPlayerNumbers, kbNoKey, hcMenuNumbers, "") +
            TSubMenu("~E~nter    ", kbAltE) +
            TMenuItem("~G~ame Score...", cmEnterGameScore, kbNoKey, hcMenuGameScore, "") +
            TMenuItem("~O~pponent Stats...", cmEnterOpntStats, kbNoKey, hcMenuOpntStats, "") +
            newLine() +
            TMenuItem("By ~P~layer...", cmEnterPlayerStats, kbNoKey, hcMenuPlayerStats, "") +
            TMenuItem("By ~T~eam...", cmEnterTeamStats, kbNoKey, hcMenuTeamStats, "") + newLine() +
            TMenuItem("~L~ive Game...", cmEnterLiveGame, kbNoKey, hcMenuLiveGame, "") +
            TSubMenu("~R~eport    ", kbAltR) +
            TMenuItem("Team ~G~ame...", cmTeamGameReport, kbNoKey, hcMenuTeamGameReport, "") +
            TMenuItem("Team ~S~eason Games...", cmTeamSeasonGmRpt, kbNoKey, hcMenuTeamSeasonGames,
                      "") +
            TMenuItem("Team ~S~eason Players...", cmTeamSeasonReport, kbNoKey,
                      hcMenuTeamSeasonPlayers, "") +
            newLine() +
            TMenuItem("~P~layer Season...", cmPlayerSeasonReport, kbNoKey, hcMenuPlayerSeason, "") +
            TMenuItem("~W~eb Site...", cmWebSite, kbNoKey, hcWebSite, "") + newLine() +
            TMenuItem("~C~lose Report", cmCloseReport, kbNoKey, hcMenuCloseReport, "") + newLine() +
            TMenuItem("Play ~b~y Play...", cmPlayByPlayReport, kbNoKey, hcMenuPlayByPlay, "") +
            TSubMenu("~H~elp", kbAltH) +
            TMenuItem("~I~ndex...", cmHelpIndex, kbNoKey, hcHelpOnHelp, "") +
            TMenuItem("~H~elp on help", cmHelpOnHelp, kbNoKey, hcHelpOnHelp, ""));
}

TDeskTop* StatApp::initDeskTop(TRect r) {
    return new TDeskTop(r, &TTitleBackground::create);
}

const TPalette& StatApp::getPalette() const {
    // Built once, on the first call, because the caller gets a reference that must stay valid.
    // appPalette is the index, so the rows have to keep the order of its values.
    static const std::array<TPalette, 3> palettes{
        TPalette(standardPalette(apColor), {0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E}),
        TPalette(standardPalette(apBlackWhite), {0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x0F, 0x70}),
        TPalette(standardPalette(apMonochrome), {0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x0F, 0x70}),
    };
    return palettes[static_cast<std::size_t>(appPalette)];
}

void StatApp::getEvent(TEvent& event) {
    TApplication::getEvent(event);
    // The test is for the left button alone, so a press of left and right together is dropped as
    // well.
    if (event.what == evMouseDown && event.mouse.buttons != mbLeftButton) {
        event.what = evNothing;
        return;
    }
    if (event.what != evCommand) return;
    // The context is set before showHelp reads it through getHelpCtx; plain cmHelp sets nothing
    // here and shows the topic of the current context.
    if (event.message.command == cmHelpIndex) helpCtx = hcHelpIndex;
    if (event.message.command == cmHelpOnHelp) helpCtx = hcHelpOnHelp;
    // While helpInUse is set the command passes through uncleared, and no further window opens.
    if (isHelpCommand(event.message.command) && !helpInUse) {
        showHelp();
        clearEvent(event);
    }
}

void StatApp::showHelp() {
    // Set before the window runs, so that getEvent sees it during the window's own event loop.
    // There is no early return below, so the flag is also reset when the file or the window could
    // not be opened.
    helpInUse = true;
    const auto helpFile = THelpFile::open(findHelpFile(helpSearchDirs(season_.helpDir)));
    if (!helpFile) {
        messageBox("Could not open help file", mfError | mfOKButton);
    } else if (auto* w = validView(new THelpWindow(helpFile.get(), getHelpCtx()))) {
        // The window holds a bare pointer to the help file, so it is destroyed here while helpFile
        // still owns it.
        execView(w);
        destroy(w);
    }
    helpInUse = false;
}

void StatApp::handleEvent(TEvent& event) {
    // Comes first so that the event is handled against the commands the season offers now, not
    // those of before the last change.
    updateCommands();
    TApplication::handleEvent(event);
    // The base may already have used up the event; only what is still a command goes to the table,
    // and a match is cleared to mark it as handled.
    if (event.what == evCommand && runCommand(event.message.command)) clearEvent(event);
}

void StatApp::updateCommands() {
    // Starts from the set in force, so commands outside the groups below keep their state.
    TCommandSet commands = getCommands();
    enableIf(commands, teamCommands, season_.team.teamExists());
    enableIf(commands, gameCommands, season_.game != nullptr);
    // The null test has to come first, because the score is read through the game pointer.
    enableIf(commands, scoredGameCommands,
             season_.game != nullptr && gameHasFinalScore(*season_.game));
    enableIf(commands, std::array<uint16_t, 1>{cmCloseReport}, reportWindow != nullptr);
    // Handed over only when something differs, as this runs for each event handled.
    if (!(commands == getCommands())) setCommands(commands);
}

bool StatApp::runCommand(uint16_t command) {
    // Kept out of the table because closeReport takes no desktop; it also runs without refreshing
    // the season.
    if (command == cmCloseReport) {
        closeReport();
        return true;
    }
    for (const auto& entry : commandTable) {
        if (entry.command == command) {
            // Done only once a row has matched, so commands that belong to others cost no refresh.
            season_.refresh();
            (this->*entry.operation)(deskTop);
            return true;
        }
    }
    return false;
}

void StatApp::changeDir(TDeskTop* deskTop) {
    auto* d = validView(new TChDirDialog(0, changeDirHistory));
    if (!d) return;
    d->helpCtx = hcChangeDir;
    deskTop->execView(d);
    destroy(d);
    // The dialog's result is not looked at, so the teams are marked dirty after a cancel too.
    season_.teams.markDirty();
}

void notifyByMessageBox(notifyKind kind, const std::string& text) {
    messageBox(text, messageBoxKind(kind) | mfOKButton);
}
