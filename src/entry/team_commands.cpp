#include "entry/team_commands.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "data/change_journal.h"
#include "data/dir_search.h"
#include "data/fixed_text.h"
#include "data/last_team.h"
#include "data/program_files.h"
#include "entry/help_contexts.h"
#include "entry/roster_commands.h"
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

// Add Team refuses a new team once the directory lists this many team names.
constexpr std::size_t maxListedTeams = 20;

// The team-name dialog's transfer record: the input line's text buffer.
using teamNameRec = std::array<char, teamNameWidth + 1>;

teamNameRec toRec(std::string_view name) {
    teamNameRec rec{};
    const std::string text = fixedText(name, teamNameWidth);
    std::copy(text.begin(), text.end(), rec.begin());
    return rec;
}

std::string fromRec(const teamNameRec& rec) {
    return std::string(rec.begin(), std::find(rec.begin(), rec.end(), '\0'));
}

std::filesystem::path currentDirectory() {
    std::error_code error;
    std::filesystem::path dir = std::filesystem::current_path(error);
    return error ? std::filesystem::path() : dir;
}

bool nameListed(season& s, const std::string& name) {
    const std::vector<std::string>& names = s.teams.nameList();
    return std::find(names.begin(), names.end(), name) != names.end();
}

struct teamNameDialog {
    TDialog* dialog;
    TInputLine* nameLine;
};

// The dialog of Add Team and Edit Team Name. The buttons come first in the focus order, but
// the dialog opens on the name line, so that typed letters go into the name.
teamNameDialog makeTeamNameDialog(std::string_view title, uint16_t helpCtx) {
    auto* dialog = new TDialog(TRect(20, 6, 60, 14), title);
    dialog->insert(new TButton(TRect(6, 5, 16, 7), "~O~K", cmOK, bfDefault));
    dialog->insert(new TButton(TRect(22, 5, 32, 7), "~C~ancel", cmCancel, bfNormal));
    auto* nameLine = new TInputLine(TRect(4, 3, 36, 4), teamNameWidth + 1);
    dialog->insert(nameLine);
    dialog->insert(new TLabel(TRect(4, 2, 24, 3), "Team Name", nameLine));
    dialog->helpCtx = helpCtx;
    return {TProgram::application->validView(dialog), nameLine};
}

// Runs the team-name dialog until it is cancelled or holds a name that no team of the
// current directory carries; an empty, blank or used name is refused and the dialog runs
// again with the typed text kept and selected, so that typing replaces it.
std::optional<std::string> askUnusedTeamName(TDeskTop* deskTop, season& s,
                                             const teamNameDialog& d) {
    d.nameLine->selectWhole();
    while (deskTop->execView(d.dialog) != cmCancel) {
        teamNameRec rec{};
        d.dialog->getData(rec.data());
        const std::string name = fromRec(rec);
        if (blankText(name)) {
            messageBox("Enter a team name or Cancel.", mfError | mfOKButton);
        } else if (nameListed(s, name)) {
            messageBox("The team name \"" + name + "\" already exists.  Use a different team name.",
                       mfError | mfOKButton);
        } else {
            return name;
        }
        d.nameLine->selectWhole();
    }
    return std::nullopt;
}

}  // namespace

uint16_t getTeam(TDeskTop* deskTop, season& s, const std::string& title, uint16_t helpCtx,
                 std::string& name) {
    const std::vector<std::string>& names = s.teams.nameList();
    auto* dialog = new TDialog(TRect(13, 4, 67, 16), title);
    dialog->insert(new TButton(TRect(40, 4, 50, 6), "~O~K", cmOK, bfDefault));
    dialog->insert(new TButton(TRect(40, 7, 50, 9), "~C~ancel", cmCancel, bfNormal));
    auto* scrollBar = new TScrollBar(TRect(36, 3, 37, 10));
    dialog->insert(scrollBar);
    auto* list = new TSortedListBox(TRect(4, 3, 36, 10), 1, scrollBar);
    list->newList(&names);
    dialog->insert(list);
    dialog->insert(new TLabel(TRect(4, 2, 24, 3), "Select team:", list));
    dialog->helpCtx = helpCtx;
    if (!TProgram::application->validView(dialog)) return cmError;
    list->select();  // Down and typed letters move in the list, Enter takes the team

    const uint16_t result = deskTop->execView(dialog);
    if (result != cmCancel) name = list->getText(list->focused, teamNameWidth);
    TView::destroy(dialog);
    return result;
}

void selectTeam(TDeskTop* deskTop, season& s) {
    if (s.teams.nameFileList().empty()) {
        messageBox("There are no teams in this directory.  Change directories or add a new team.",
                   mfInformation | mfOKButton);
        return;
    }
    std::string name;
    const uint16_t result = getTeam(deskTop, s, "Select Team", hcSelectTeam, name);
    if (result == cmError) {
        messageBox("Unable to display team names.  This could be caused by insufficient memory.",
                   mfError | mfOKButton);
        return;
    }
    if (result == cmCancel) return;
    const std::string fileName = s.teams.fileNameOf(name);
    if (fileName.empty()) return;
    // One that cannot be opened has said why; no team is open then.
    [[maybe_unused]] const bool opened = s.openTeam(fileName);
}

void openTeamAtStart(season& s) {
    const std::vector<teamEntry>& teams = s.teams.nameFileList();
    std::string fileName;
    if (teams.size() == 1) {
        fileName = teams.front().fileName;
    } else if (const std::string last = readLastTeam(currentDirectory()); !last.empty()) {
        // The search lists names in any letter case; the note keeps the one it was given.
        for (const teamEntry& team : teams) {
            if (upperCase(team.fileName) == upperCase(last)) fileName = team.fileName;
        }
    }
    if (fileName.empty()) return;
    [[maybe_unused]] const bool opened = s.openTeam(fileName);  // one that cannot has said why
}

void addTeam(TDeskTop* deskTop, season& s) {
    if (s.teams.nameList().size() >= maxListedTeams) {
        messageBox("A team cannot be added.  This directory contains the maximum number of teams.",
                   mfInformation | mfOKButton);
        return;
    }
    const teamNameDialog d = makeTeamNameDialog("Add Team", hcAddTeam);
    if (!d.dialog) return;
    const std::optional<std::string> name = askUnusedTeamName(deskTop, s, d);
    if (name) {
        // A team that cannot be added has said why; the open team stays.
        [[maybe_unused]] const bool added = s.addTeam(*name);
    }
    TView::destroy(d.dialog);
}

void editTeamName(TDeskTop* deskTop, season& s) {
    if (!s.team.teamExists()) return;
    if (!confirmTeamRewrite(s.team)) return;
    const teamNameDialog d = makeTeamNameDialog("Edit Team Name", hcEditTeamName);
    if (!d.dialog) return;
    const teamNameRec current = toRec(s.team.teamName());
    d.dialog->setData(current.data());
    const std::optional<std::string> name = askUnusedTeamName(deskTop, s, d);
    if (name) {
        // A name that cannot be written has said why, and the old one stays.
        [[maybe_unused]] const writeResult renamed = s.renameTeam(*name);
    }
    TView::destroy(d.dialog);
}

void removeTeam(TDeskTop* deskTop, season& s) {
    if (s.teams.nameFileList().empty()) {
        messageBox("There are no teams in this directory.  Change directories.",
                   mfInformation | mfOKButton);
        return;
    }
    std::string name;
    if (getTeam(deskTop, s, "Remove Team", hcRemoveTeam, name) != cmOK) return;
    if (messageBox("All statistics for the team \"" + name + "\" will be removed.  Continue?",
                   mfWarning | mfOKCancel) != cmOK)
        return;
    const std::string fileName = s.teams.fileNameOf(name);
    if (fileName.empty()) return;
    const std::filesystem::path dir = currentDirectory();
    const changeJournal change(dir, pendingChange::removeTeam(fileName));
    if (!change.ok()) return;
    if (!s.removeGamesOf(dir, fileName)) return;
    removeTeamLiveFiles(dir, fileName);
    if (!s.removeTeamFile(dir, fileName))
        messageBox("Unable to remove team.  Check the disk.", mfWarning | mfOKButton);
}
