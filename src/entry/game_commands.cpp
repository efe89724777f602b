#include "entry/game_commands.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "data/atomic_file.h"
#include "data/fixed_text.h"
#include "data/report_messages.h"
#include "entry/date_input_line.h"
#include "entry/help_contexts.h"
#include "entry/sel_list_box.h"
#include "live/play_log.h"
#include "state/season.h"
#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/dialog.h"
#include "tui/input_line.h"
#include "tui/label.h"
#include "tui/list_box.h"
#include "tui/message_box.h"
#include "tui/program.h"
#include "tui/scroll_bar.h"

namespace {

constexpr uint16_t locationHome = 0;
constexpr uint16_t locationAway = 1;

const std::string noOpponentMessage = "A game cannot be added without an opponent name.";

// What the game dialog holds.
struct gameRec {
    std::string date;
    uint16_t location = locationHome;
    uint16_t gameType = gtConference;
    std::string opponent;
};

// The game dialog's transfer record, laid out as its controls take it in insertion order and
// without padding: the date text (10 characters, room for MM/DD/YYYY, and the terminator), the
// location word, the game type word, the opponent text (30 characters and the terminator).
constexpr std::size_t dateSize = 11;
constexpr std::size_t opponentSize = opponentWidth + 1;
constexpr std::size_t locationOffset = dateSize;
constexpr std::size_t gameTypeOffset = locationOffset + sizeof(uint16_t);
constexpr std::size_t opponentOffset = gameTypeOffset + sizeof(uint16_t);
using gameRecBytes = std::array<char, opponentOffset + opponentSize>;

void putText(gameRecBytes& bytes, std::size_t offset, std::size_t size, std::string_view text) {
    const std::string cut = fixedText(text, size - 1);
    std::copy(cut.begin(), cut.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::string takeText(const gameRecBytes& bytes, std::size_t offset, std::size_t size) {
    const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    const auto end = begin + static_cast<std::ptrdiff_t>(size);
    return std::string(begin, std::find(begin, end, '\0'));
}

void putWord(gameRecBytes& bytes, std::size_t offset, uint16_t word) {
    std::memcpy(bytes.data() + offset, &word, sizeof word);
}

uint16_t takeWord(const gameRecBytes& bytes, std::size_t offset) {
    uint16_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

void setRec(TDialog* dialog, const gameRec& rec) {
    gameRecBytes bytes{};
    putText(bytes, 0, dateSize, rec.date);
    putWord(bytes, locationOffset, rec.location);
    putWord(bytes, gameTypeOffset, rec.gameType);
    putText(bytes, opponentOffset, opponentSize, rec.opponent);
    dialog->setData(bytes.data());
}

gameRec getRec(TDialog* dialog) {
    gameRecBytes bytes{};
    dialog->getData(bytes.data());
    return {takeText(bytes, 0, dateSize), takeWord(bytes, locationOffset),
            takeWord(bytes, gameTypeOffset), takeText(bytes, opponentOffset, opponentSize)};
}

gameRec recOf(const scheduleItem& item) {
    return {item.getDateStr(), item.home() ? locationHome : locationAway, item.gameType(),
            std::string(item.opponent())};
}

scheduleItem itemOf(const gameRec& rec) {
    return scheduleItem(rec.date, rec.opponent, rec.location == locationHome, rec.gameType);
}

bool teamHasGames(season& s) {
    return !s.games->getDFList().empty();
}

struct gameDialog {
    TDialog* dialog;
    TDateInputLine* dateLine;  // the dialog's first control
};

// The dialog of Add Game and Edit Game: the opponent is shown on the top row but comes last
// in the focus order, so the dialog opens on the date. It has no default button.
gameDialog makeGameDialog(std::string_view title, uint16_t helpCtx) {
    auto* dialog = new TDialog(TRect(17, 4, 63, 17), title);
    auto* dateLine = new TDateInputLine(TRect(20, 4, 33, 5), dateSize);
    dialog->insert(dateLine);
    dialog->insert(new TLabel(TRect(2, 4, 19, 5), "Date (MM/DD/YY):", dateLine));
    dialog->insert(new TRadioButtons(TRect(6, 6, 16, 8), {"~H~ome", "~A~way"}));
    dialog->insert(new TRadioButtons(TRect(20, 6, 40, 9),
                                     {"Con~f~erence", "~N~onconference", "~T~ournament"}));
    dialog->insert(new TButton(TRect(10, 10, 20, 12), "~O~K", cmOK, bfNormal));
    dialog->insert(new TButton(TRect(26, 10, 36, 12), "~C~ancel", cmCancel, bfNormal));
    auto* opponentLine = new TInputLine(TRect(13, 2, 43, 3), opponentSize);
    dialog->insert(opponentLine);
    dialog->insert(new TLabel(TRect(2, 2, 12, 3), "Opponent:", opponentLine));
    dialog->helpCtx = helpCtx;
    return {TProgram::application->validView(dialog), dateLine};
}

// Runs the game dialog until it is cancelled or `store` takes the game entered (the date
// field has checked the date); an entry without an opponent is refused with the focus back
// on the date. `store` reports its own refusals and says whether the command is done.
bool enterGame(TDeskTop* deskTop, const gameDialog& d,
               const std::function<bool(const scheduleItem&)>& store) {
    while (deskTop->execView(d.dialog) != cmCancel) {
        const gameRec rec = getRec(d.dialog);
        if (blankText(rec.opponent)) {
            messageBox(noOpponentMessage, mfError | mfOKButton);
            d.dateLine->selectWhole();
        } else if (store(itemOf(rec))) {
            return true;
        }
    }
    return false;
}

// Adds the game and makes it current; a refused game keeps the dialog as the user left it.
bool storeNewGame(season& s, const scheduleItem& item) {
    return s.addGame(item);
}

// "Jan  5  Central ... HOME" becomes "Jan 5 Central HOME": runs of blanks shrink to one.
std::string shortForm(std::string_view displayString) {
    std::string out;
    for (std::size_t i = 0; i < displayString.size(); ++i) {
        const bool blankRun =
            displayString[i] == ' ' && i + 1 < displayString.size() && displayString[i + 1] == ' ';
        if (!blankRun) out += displayString[i];
    }
    return out;
}

// Keeps the strings whose mark is 1, in their order.
void keepMarked(schedList& list, const std::vector<uint16_t>& marks) {
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i >= marks.size() || marks[i] != 1)
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool anyMarked(const std::vector<uint16_t>& marks) {
    return std::find(marks.begin(), marks.end(), uint16_t{1}) != marks.end();
}

}  // namespace

uint16_t getGame(TDeskTop* deskTop, const season& s, const std::string& title, uint16_t helpCtx,
                 std::string& displayString) {
    schedList games;
    if (s.games) s.games->getDateOpntStrings(games);
    auto* dialog = new TDialog(TRect(4, 4, 74, 16), title);
    dialog->insert(new TButton(TRect(56, 4, 66, 6), "~O~K", cmOK, bfDefault));
    dialog->insert(new TButton(TRect(56, 7, 66, 9), "~C~ancel", cmCancel, bfNormal));
    auto* scrollBar = new TScrollBar(TRect(52, 3, 53, 10));
    dialog->insert(scrollBar);
    auto* list = new TListBox(TRect(4, 3, 52, 10), 1, scrollBar);
    list->newList(&games);
    dialog->insert(list);
    dialog->insert(new TLabel(TRect(4, 2, 24, 3), "Select game:", list));
    dialog->helpCtx = helpCtx;
    if (!TProgram::application->validView(dialog)) return cmError;
    list->select();  // Down moves in the list, Enter takes the game

    const uint16_t result = deskTop->execView(dialog);
    if (result != cmCancel) displayString = list->getText(list->focused, displayStringWidth);
    TView::destroy(dialog);
    return result;
}

uint16_t getGames(TDeskTop* deskTop, schedList& list) {
    // The list shows a display string whole, HOME or AWAY included (45 characters after the
    // column of the focus mark).
    auto* dialog = new TDialog(TRect(7, 2, 73, 18), "Select Games for Report");
    dialog->insert(new TButton(TRect(53, 6, 63, 8), "~O~K", cmOK, bfDefault));
    dialog->insert(new TButton(TRect(53, 9, 63, 11), "~C~ancel", cmCancel, bfNormal));
    auto* scrollBar = new TScrollBar(TRect(50, 3, 51, 14));
    dialog->insert(scrollBar);
    auto* games = new SelListBox(
        TRect(4, 3, 50, 14), 1, scrollBar,
        static_cast<uint16_t>(std::min<std::size_t>(list.size(), SelListBox::maxItems)));
    games->newList(&list);
    dialog->insert(games);
    dialog->insert(new TLabel(TRect(4, 2, 20, 3), "Select games:", games));
    dialog->helpCtx = hcSelectGames;
    if (!TProgram::application->validView(dialog)) return cmError;
    games->select();  // the arrows and Ins mark games at once

    uint16_t result = cmCancel;
    std::vector<uint16_t> marks;
    while ((result = deskTop->execView(dialog)) != cmCancel) {
        marks = games->getSelData();
        if (anyMarked(marks)) break;
        messageBox("No games were selected.  Select games or cancel.", mfInformation | mfOKButton);
        games->select();
    }
    TView::destroy(dialog);
    if (result != cmCancel) keepMarked(list, marks);
    return result;
}

void selectGame(TDeskTop* deskTop, season& s) {
    if (!s.games) return;
    if (!teamHasGames(s)) {
        messageBox(noGamesToSelectMessage, mfInformation | mfOKButton);
        return;
    }
    std::string chosen;
    const uint16_t result = getGame(deskTop, s, "Select Game", hcSelectGame, chosen);
    if (result == cmError) {
        messageBox("Unable to display games.  This could be caused by insufficient memory.",
                   mfInformation | mfOKButton);
        return;
    }
    if (result != cmOK) return;
    // A game that cannot be read has said so; no game is current then.
    [[maybe_unused]] const bool selected = s.selectGame(s.games->gamePathOf(chosen));
}

void editGame(TDeskTop* deskTop, season& s) {
    if (!s.games || !s.game) return;
    const gameDialog d = makeGameDialog("Edit Game", hcEditGame);
    if (!d.dialog) return;
    const std::string currentGame = s.game->schedItem().getDateOpntStr();
    setRec(d.dialog, recOf(s.game->schedItem()));
    enterGame(deskTop, d, [&](const scheduleItem& item) {
        if (item.getDateOpntStr() != currentGame && s.games->gameExists(item)) {
            messageBox(
                "A game with this opponent and date already exists--another cannot be added.",
                mfInformation | mfOKButton);
            d.dateLine->selectWhole();
            return false;
        }
        // Not stored (the write has said so): the game is as it is on disk, and the dialog
        // stays open with the entries.
        return s.setGameItem(item) != writeResult::failed;
    });
    TView::destroy(d.dialog);
}

void addGame(TDeskTop* deskTop, season& s) {
    if (!s.games) return;
    bool added = true;
    while (added) {
        const gameDialog d = makeGameDialog("Add Game to Schedule", hcAddGame);
        if (!d.dialog) return;
        setRec(d.dialog, gameRec{});
        added =
            enterGame(deskTop, d, [&s](const scheduleItem& item) { return storeNewGame(s, item); });
        TView::destroy(d.dialog);
    }
}

void removeGame(TDeskTop* deskTop, season& s) {
    if (!s.games) return;
    if (!teamHasGames(s)) {
        messageBox(noGamesMessage, mfInformation | mfOKButton);
        return;
    }
    std::string chosen;
    if (getGame(deskTop, s, "Remove Game", hcRemoveGame, chosen) != cmOK) return;
    const std::string question =
        "All statistics for the game \"" + shortForm(chosen) + "\" will be removed.  Continue?";
    if (messageBox(question, mfWarning | mfOKCancel) != cmOK) return;
    const std::filesystem::path path = s.games->gamePathOf(chosen);
    if (!s.removeGame(path)) {
        messageBox("Unable to remove game.  Check the disk.", mfWarning | mfOKButton);
        return;
    }
    // Its plays go with it: a new game may get its number.
    const std::filesystem::path log = playLogPath(path);
    if (std::filesystem::is_regular_file(log)) removeFile(log);
}
