#include "entry/roster_commands.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "data/damaged_files.h"
#include "data/fixed_text.h"
#include "data/report_messages.h"
#include "entry/help_contexts.h"
#include "entry/sel_list_box.h"
#include "live/jersey_numbers.h"
#include "live/play_log.h"
#include "state/season.h"
#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/input_line.h"
#include "tui/label.h"
#include "tui/message_box.h"
#include "tui/program.h"
#include "tui/scroll_bar.h"
#include "tui/sorted_list_box.h"

namespace {

// The player name dialog's transfer record: the last-name text, then the first-name text.
struct playerNameRec {
    std::array<char, lastNameWidth + 1> last{};
    std::array<char, firstNameWidth + 1> first{};
};
static_assert(sizeof(playerNameRec) == lastNameWidth + 1 + firstNameWidth + 1);

template <std::size_t N>
void copyText(std::string_view text, std::array<char, N>& field) {
    const std::string cut = fixedText(text, N - 1);
    std::copy(cut.begin(), cut.end(), field.begin());
}

template <std::size_t N>
std::string textOf(const std::array<char, N>& field) {
    return std::string(field.begin(), std::find(field.begin(), field.end(), '\0'));
}

// A renamed player keeps his jersey number, and his plays are his under the new name.
void carryLiveData(const teamFile& team, const playerName& oldName, const playerName& newName) {
    if (!renamePlayerInLogs(team.dir(), team.fileName(), oldName, newName))
        messageBox("Unable to rename the player in the plays kept.  Check the disk.",
                   mfError | mfOKButton);
    jerseyNumbers numbers;
    numbers.read(team.path());
    const std::string number = numbers.numberOf(oldName);
    if (number.empty()) return;
    numbers.set(oldName, "");
    numbers.set(newName, number);
    numbers.write(team.path());
}

struct playerNameDialog {
    TDialog* dialog;
    TInputLine* lastNameLine;  // the dialog's first control
};

// The dialog of Add Player and Edit Player Name: the first name is shown above the last
// name, but the last name comes first in the focus order.
playerNameDialog makePlayerNameDialog(std::string_view title, uint16_t helpCtx) {
    auto* dialog = new TDialog(TRect(18, 4, 62, 13), title);
    auto* lastNameLine = new TInputLine(TRect(18, 4, 41, 5), lastNameWidth + 1);
    dialog->insert(lastNameLine);
    dialog->insert(new TLabel(TRect(4, 4, 16, 5), "Last Name:", lastNameLine));
    dialog->insert(new TButton(TRect(8, 6, 18, 8), "~O~K", cmOK, bfDefault));
    dialog->insert(new TButton(TRect(24, 6, 34, 8), "~C~ancel", cmCancel, bfNormal));
    auto* firstNameLine = new TInputLine(TRect(18, 2, 31, 3), firstNameWidth + 1);
    dialog->insert(firstNameLine);
    dialog->insert(new TLabel(TRect(4, 2, 16, 3), "First Name:", firstNameLine));
    dialog->helpCtx = helpCtx;
    return {TProgram::application->validView(dialog), lastNameLine};
}

// Runs the player name dialog until it is cancelled or holds a last name and a name that
// no roster entry has; a refused entry is reported and the dialog runs again with the
// typed names kept and the focus on the last name.
std::optional<playerName> askNewPlayerName(TDeskTop* deskTop, season& s,
                                           const playerNameDialog& d) {
    while (deskTop->execView(d.dialog) != cmCancel) {
        playerNameRec rec;
        d.dialog->getData(&rec);
        const playerName name(textOf(rec.last), textOf(rec.first));
        if (blankText(name.lastName())) {
            messageBox("A player cannot be added without a last name.", mfError | mfOKButton);
        } else if (s.team.roster().find(name) != nullptr) {
            messageBox("This player is already a member of the roster.", mfError | mfOKButton);
        } else {
            return name;
        }
        d.lastNameLine->selectWhole();
    }
    return std::nullopt;
}

// Adds the player to the roster, then to every game; false (the reason shown) when either
// failed, which ends the command.
bool addToRosterAndGames(season& s, const playerName& name) {
    switch (s.addPlayer(name)) {
        case rosterResult::done:
            return true;
        case rosterResult::partly:
            messageBox(
                "This player was only partially added!  Fix the source of the error, remove the "
                "player, and add the player again.",
                mfWarning | mfOKButton);
            return false;
        case rosterResult::failed:
            break;
    }
    return false;
}

std::vector<std::string> rosterNames(const teamFile& team) {
    std::vector<std::string> names;
    team.getPlayerNames(names);
    return names;
}

// Runs "Select Players for Report" over `names`; unless it is cancelled, `marks` receives
// one word per name, 1 = marked. Returns the closing command, or cmError.
uint16_t markPlayers(TDeskTop* deskTop, const std::vector<std::string>& names,
                     std::vector<uint16_t>& marks) {
    // Wide enough for a display name of 32 characters.
    auto* dialog = new TDialog(TRect(13, 2, 67, 18), "Select Players for Report");
    dialog->insert(new TButton(TRect(41, 6, 51, 8), "~O~K", cmOK, bfDefault));
    dialog->insert(new TButton(TRect(41, 9, 51, 11), "~C~ancel", cmCancel, bfNormal));
    auto* scrollBar = new TScrollBar(TRect(37, 3, 38, 14));
    dialog->insert(scrollBar);
    auto* list = new SelListBox(
        TRect(4, 3, 37, 14), 1, scrollBar,
        static_cast<uint16_t>(std::min<std::size_t>(names.size(), SelListBox::maxItems)));
    list->newList(&names);
    dialog->insert(list);
    dialog->insert(new TLabel(TRect(4, 2, 30, 3), "Select players:", list));
    dialog->helpCtx = hcSelectPlayers;
    if (!TProgram::application->validView(dialog)) return cmError;
    list->select();  // the arrows and Ins mark players at once

    const uint16_t result = deskTop->execView(dialog);
    if (result != cmCancel) marks = list->getSelData();
    TView::destroy(dialog);
    return result;
}

bool isMarked(const std::vector<uint16_t>& marks, std::size_t i) {
    return i < marks.size() && marks[i] == 1;
}

}  // namespace

void addPlayer(TDeskTop* deskTop, season& s) {
    if (s.team.roster().size() >= maxRosterSize) {
        messageBox(
            "A player cannot be added.  This team already has the maximum number of players.",
            mfInformation | mfOKButton);
        return;
    }
    if (!confirmTeamRewrite(s.team)) return;
    for (;;) {
        const playerNameDialog d = makePlayerNameDialog("Add Player to Roster", hcAddPlayer);
        if (!d.dialog) return;
        const std::optional<playerName> name = askNewPlayerName(deskTop, s, d);
        TView::destroy(d.dialog);
        if (!name || !addToRosterAndGames(s, *name)) return;
    }
}

void removePlayer(TDeskTop* deskTop, season& s) {
    const std::vector<std::string> names = rosterNames(s.team);
    if (names.empty()) {
        tellNoPlayers();
        return;
    }
    if (!confirmTeamRewrite(s.team)) return;
    std::string chosen;
    if (getPlayer(deskTop, names, "Remove Player from Roster", hcRemovePlayer, chosen) != cmOK)
        return;
    if (s.team.getDataEntered(chosen) == 1) {
        messageBox("Stats were entered for \"" + chosen + ".\"  This player cannot be removed.",
                   mfInformation | mfOKButton);
        return;
    }
    if (messageBox("Confirm removal of \"" + chosen + "\" from the team roster.",
                   mfWarning | mfOKCancel) != cmOK)
        return;
    // A file that could not take the change has said so.
    [[maybe_unused]] const rosterResult removed = s.removePlayer(chosen);
}

void editPlayerName(TDeskTop* deskTop, season& s) {
    if (!s.team.roster().empty() && !confirmTeamRewrite(s.team)) return;
    const std::optional<playerName> oldName =
        chooseRosterPlayer(deskTop, s, "Edit Player Name", hcEditPlayerName);
    if (!oldName) return;

    const playerNameDialog d = makePlayerNameDialog("Edit Player Name", hcEditPlayerName);
    if (!d.dialog) return;
    playerNameRec rec;
    copyText(oldName->lastName(), rec.last);
    copyText(oldName->firstName(), rec.first);
    d.dialog->setData(&rec);
    if (const std::optional<playerName> newName = askNewPlayerName(deskTop, s, d)) {
        // A file that could not take the change has said so; the plays and the number follow
        // a name that some file holds.
        if (s.renamePlayer(*oldName, *newName) != rosterResult::failed)
            carryLiveData(s.team, *oldName, *newName);
    }
    TView::destroy(d.dialog);
}

uint16_t getPlayer(TDeskTop* deskTop, const std::vector<std::string>& names,
                   const std::string& title, uint16_t helpCtx, std::string& name) {
    // Wide enough for a display name of 32 characters.
    auto* dialog = new TDialog(TRect(13, 4, 67, 16), title);
    dialog->insert(new TButton(TRect(41, 4, 51, 6), "~O~K", cmOK, bfDefault));
    dialog->insert(new TButton(TRect(41, 7, 51, 9), "~C~ancel", cmCancel, bfNormal));
    auto* scrollBar = new TScrollBar(TRect(37, 3, 38, 10));
    dialog->insert(scrollBar);
    auto* list = new TSortedListBox(TRect(4, 3, 37, 10), 1, scrollBar);
    list->newList(&names);
    dialog->insert(list);
    dialog->insert(new TLabel(TRect(4, 2, 30, 3), "Select player:", list));
    dialog->helpCtx = helpCtx;
    if (!TProgram::application->validView(dialog)) return cmError;
    list->select();  // Down and typed letters move in the list, Enter takes the player

    const uint16_t result = deskTop->execView(dialog);
    if (result != cmCancel) name = list->getText(list->focused, fullNameWidth);
    TView::destroy(dialog);
    return result;
}

bool confirmTeamRewrite(const teamFile& team) {
    const std::filesystem::path path = team.path();
    const std::size_t line = readOnlyUpTo(path);
    if (line == 0 || !team.teamExists()) return true;
    const std::size_t players = team.roster().size();
    return messageBox("The file " + team.fileName() + " could be read only up to line " +
                          std::to_string(line) + ", so this change writes it with the " +
                          std::to_string(players) + (players == 1 ? " player" : " players") +
                          " read and leaves out what could not be read.  The original stays "
                          "kept as " +
                          keptCopyOf(path).filename().string() + ".  Change the team anyway?",
                      mfWarning | mfOKCancel) == cmOK;
}

void tellNoPlayers() {
    messageBox(noPlayersMessage, mfInformation | mfOKButton);
}

std::optional<playerName> chooseRosterPlayer(TDeskTop* deskTop, season& s, const std::string& title,
                                             uint16_t helpCtx) {
    const std::vector<std::string> names = rosterNames(s.team);
    if (names.empty()) {
        tellNoPlayers();
        return std::nullopt;
    }
    std::string chosen;
    if (getPlayer(deskTop, names, title, helpCtx, chosen) != cmOK) return std::nullopt;
    // The entry itself, not a split of its display name: a name with a comma or a leading
    // blank would not split back into the names it was made of.
    const playerName* entry = s.team.roster().findByFullName(chosen);
    if (entry == nullptr) return std::nullopt;
    return *entry;
}

uint16_t getPlNames(TDeskTop* deskTop, season& s, std::vector<std::string>& names) {
    s.team.getPlayerNames(names);
    if (names.empty()) {
        tellNoPlayers();
        return cmOK;
    }
    std::vector<uint16_t> marks;
    const uint16_t result = markPlayers(deskTop, names, marks);
    if (result == cmCancel || result == cmError) return result;
    for (std::size_t i = names.size(); i-- > 0;) {
        if (!isMarked(marks, i)) names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return result;
}

uint16_t getPlayers(TDeskTop* deskTop, season& s, playerRecordList& records) {
    const std::vector<std::string> names = rosterNames(s.team);
    std::vector<uint16_t> marks;
    const uint16_t result = markPlayers(deskTop, names, marks);
    if (result == cmCancel || result == cmError || !s.game) return result;
    const playerRecordList& game = s.game->getPlayerRecList();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!isMarked(marks, i)) continue;
        if (const playerRecord* record = game.findPlayerRec(names[i])) records.insert(*record);
    }
    return result;
}
