#include "entry/stats_commands.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "entry/help_contexts.h"
#include "entry/num_input_line.h"
#include "entry/roster_commands.h"
#include "state/season.h"
#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/label.h"
#include "tui/message_box.h"
#include "tui/program.h"
#include "tui/static_text.h"

namespace {

// A dialog of number fields; `fields` are in the order of its transfer record.
struct entryDialog {
    TDialog* dialog = nullptr;
    std::vector<TNumInputLine*> fields;
};

// A number field on line y at columns 24 to 28, after its label that starts at labelLeft.
struct labelledField {
    const char* label;
    int labelLeft;
    int y;
    int length;
    int max;
};

// The opponent's counters, in record order (games won and lost set apart by an empty line).
constexpr labelledField opntFields[] = {
    {"3 Point Attempts:", 5, 4, 3, 99},
    {"3 Point Made:", 9, 5, 3, 99},
    {"2 Point Attempts:", 5, 6, 3, 99},
    {"2 Point Made:", 9, 7, 3, 99},
    {"Free Throw Attempts:", 2, 8, 3, 99},
    {"Free Throw Made:", 6, 9, 3, 99},
    {"Offensive Rebounds:", 3, 10, 3, 99},
    {"Defensive Rebounds:", 3, 11, 3, 99},
    {"Fouls:", 16, 12, 3, 99},
    {"Turnovers:", 12, 13, 3, 99},
    {"Blocked Shots:", 8, 14, 3, 99},
    {"Games Won:", 12, 16, 3, 99},
    {"Games Lost:", 11, 17, 3, 99},
};
static_assert(std::size(opntFields) == std::tuple_size_v<opntStats>);

// A player's counters, in record order. Quarters and fouls take one digit; the dialog
// checks their limits itself.
constexpr labelledField playerFields[] = {
    {"Quarters Played:", 6, 4, 2, 9},      {"3 Point Attempts:", 5, 5, 3, 99},
    {"3 Point Made:", 9, 6, 3, 99},        {"2 Point Attempts:", 5, 7, 3, 99},
    {"2 Point Made:", 9, 8, 3, 99},        {"Free Throw Attempts:", 2, 9, 3, 99},
    {"Free Throw Made:", 6, 10, 3, 99},    {"Offensive Rebounds:", 3, 11, 3, 99},
    {"Defensive Rebounds:", 3, 12, 3, 99}, {"Fouls:", 16, 13, 2, 9},
    {"Assists:", 14, 14, 3, 99},           {"Steals:", 15, 15, 3, 99},
    {"Turnovers:", 12, 16, 3, 99},         {"Blocked Shots:", 8, 17, 3, 99},
    {"Charges Taken:", 8, 18, 3, 99},      {"Points Against:", 7, 19, 3, 99},
};
static_assert(std::size(playerFields) == std::tuple_size_v<playerStats>);

// The two forms of the player statistics dialog.
struct playerForm {
    const char* title;
    uint16_t helpCtx;
    bool withSkip;
};
constexpr playerForm byPlayer{"Enter Stats by Player", hcEnterPlayerStats, false};
constexpr playerForm byTeam{"Enter Stats by Team", hcEnterTeamStats, true};

void warn(std::string_view text) {
    messageBox(text, mfWarning | mfOKButton);
}

TNumInputLine* addField(entryDialog& d, const TRect& bounds, int length, int min, int max) {
    auto* field = new TNumInputLine(bounds, length, min, max);
    d.dialog->insert(field);
    d.fields.push_back(field);
    return field;
}

// Each field goes in before its label.
void addLabelledFields(entryDialog& d, std::span<const labelledField> table) {
    for (const labelledField& f : table) {
        TNumInputLine* field = addField(d, TRect(24, f.y, 29, f.y + 1), f.length, 0, f.max);
        d.dialog->insert(new TLabel(TRect(f.labelLeft, f.y, 23, f.y + 1), f.label, field));
    }
}

// A one-line text centred on line 2 of a dialog 44 columns wide.
void addCentredText(entryDialog& d, const std::string& text) {
    const int n = static_cast<int>(text.size());
    d.dialog->insert(new TStaticText(TRect(22 - n / 2, 2, n - n / 2 + 22, 3), text));
}

void addButton(entryDialog& d, const TRect& bounds, std::string_view title, uint16_t command,
               uint8_t flags = bfNormal) {
    d.dialog->insert(new TButton(bounds, title, command, flags));
}

// Gives the dialog its help context and checks it; the dialog is null when it failed.
entryDialog finish(entryDialog d, uint16_t helpCtx) {
    d.dialog->helpCtx = helpCtx;
    d.dialog = TProgram::application->validView(d.dialog);
    return d;
}

entryDialog makeScoreDialog(std::string_view team, std::string_view opponent) {
    entryDialog d;
    d.dialog = new TDialog(TRect(3, 4, 76, 14), "Enter Game Score");
    d.dialog->insert(new TStaticText(TRect(37, 2, 52, 3), "Quarter Scores"));
    d.dialog->insert(new TStaticText(TRect(35, 3, 70, 4), "1st   2nd   3rd   4th    OT  Final"));
    // The names end just left of their rows of fields.
    const int n = static_cast<int>(team.size());
    const int m = static_cast<int>(opponent.size());
    d.dialog->insert(new TStaticText(TRect(32 - n, 4, 33, 5), team));
    d.dialog->insert(new TStaticText(TRect(32 - m, 5, 33, 6), opponent));
    // Quarter by quarter, the team's score above the opponent's, as the record keeps them.
    for (int k = 0; k < 5; ++k) {
        for (int y : {4, 5})
            addField(d, TRect(34 + 6 * k, y, 39 + 6 * k, y + 1), 3, 0, 99);
    }
    addField(d, TRect(64, 4, 70, 5), 4, 0, 300);
    addField(d, TRect(64, 5, 70, 6), 4, 0, 300);
    // No default button: Enter moves to the next field, as in the other entry dialogs, so a
    // score is typed as numbers and Enter.
    addButton(d, TRect(25, 7, 35, 9), "~O~K", cmOK);
    addButton(d, TRect(41, 7, 51, 9), "~C~ancel", cmCancel);
    return finish(std::move(d), hcEnterGameScore);
}

entryDialog makeOpntDialog(std::string_view opponent) {
    entryDialog d;
    d.dialog = new TDialog(TRect(18, 1, 62, 21), "Enter Opponent Stats");
    addCentredText(d, std::string("Opponent: ").append(opponent));
    addLabelledFields(d, opntFields);
    addButton(d, TRect(30, 6, 40, 8), "~O~K", cmOK);
    addButton(d, TRect(30, 11, 40, 13), "~C~ancel", cmCancel);
    return finish(std::move(d), hcEnterOpntStats);
}

entryDialog makePlayerDialog(const playerForm& form, const playerName& name) {
    entryDialog d;
    d.dialog = new TDialog(TRect(19, 0, 63, 22), form.title);
    addCentredText(d, "Player: " + name.fullName());
    addLabelledFields(d, playerFields);
    // Told as soon as the field is left, not after the fifteen fields that follow.
    d.fields[playerStat::quartersPlayed]->setRecordLimit(4, "The maximum number of quarters is 4.");
    d.fields[playerStat::fouls]->setRecordLimit(5, "The maximum number of fouls is 5.");
    if (form.withSkip) {
        addButton(d, TRect(30, 6, 40, 8), "~O~K", cmOK);
        addButton(d, TRect(30, 10, 40, 12), "~S~kip", cmNo);
        addButton(d, TRect(30, 14, 40, 16), "~C~ancel", cmCancel);
    } else {
        addButton(d, TRect(30, 8, 40, 10), "~O~K", cmOK);
        addButton(d, TRect(30, 13, 40, 15), "~C~ancel", cmCancel);
    }
    return finish(std::move(d), form.helpCtx);
}

// Why a record was refused: the message and the field (its index in the record) to correct.
struct refusal {
    std::string_view message;
    std::size_t field;
};

// Runs the dialog with `rec` until it is cancelled or skipped, or until the typed record
// passes `check`; a refused record is reported and the dialog runs again with the entries
// kept and the focus on the field to correct. The dialog stays on the desktop behind the
// message, and is destroyed at the end. Returns the closing command.
template <class Record, class Check>
uint16_t runChecked(TDeskTop* deskTop, const entryDialog& d, Record& rec, Check check) {
    d.dialog->setData(rec.data());
    deskTop->insert(d.dialog);
    uint16_t result;
    for (;;) {
        result = deskTop->execView(d.dialog);
        if (result == cmCancel || result == cmNo) break;
        Record typed{};
        d.dialog->getData(typed.data());
        const std::optional<refusal> refused = check(typed);
        if (!refused) {
            rec = typed;
            break;
        }
        messageBox(refused->message, mfError | mfOKButton);
        d.fields[refused->field]->selectWhole();
    }
    TView::destroy(d.dialog);
    return result;
}

std::optional<refusal> checkScores(const scoreRecord& scores) {
    if (scores[scoreStat::teamFinal] == 0 && scores[scoreStat::opntFinal] == 0)
        return refusal{"A zero to zero game score cannot be entered.", scoreStat::teamFinal};
    return std::nullopt;
}

// The sum of one side's quarter and overtime scores, `first` being its 1st quarter.
int quarterSum(const scoreRecord& scores, std::size_t first) {
    int sum = 0;
    for (std::size_t i = first; i < scoreStat::teamFinal; i += 2)
        sum += scores[i];
    return sum;
}

void warnIfQuartersDiffer(const scoreRecord& scores) {
    if (quarterSum(scores, scoreStat::teamQ1) != scores[scoreStat::teamFinal])
        warn("The team quarter scores entered do not add up to the final score.");
    else if (quarterSum(scores, scoreStat::opntQ1) != scores[scoreStat::opntFinal])
        warn("The opponent quarter scores entered do not add up to the final score.");
}

// Made above attempted, for records that keep the three pairs of attempts and made in a
// row from `threePtAtt` on.
template <std::size_t N>
std::optional<refusal> checkShots(const std::array<uint16_t, N>& rec, std::size_t threePtAtt) {
    const std::pair<std::size_t, std::string_view> shots[] = {
        {threePtAtt,
         "The number of three point baskets made cannot be larger than the number of shots "
         "taken."},
        {threePtAtt + 2,
         "The number of two point baskets made cannot be larger than the number of shots "
         "taken."},
        {threePtAtt + 4, "The number of free throws made cannot be larger than the number taken."},
    };
    for (const auto& [attempts, message] : shots) {
        if (rec[attempts] < rec[attempts + 1]) return refusal{message, attempts};
    }
    return std::nullopt;
}
static_assert(opntStat::freeThrowMade == opntStat::threePtAtt + 5);
static_assert(playerStat::freeThrowMade == playerStat::threePtAtt + 5);

std::optional<refusal> checkOpntStats(const opntStats& stats) {
    return checkShots(stats, opntStat::threePtAtt);
}

// Quarters and fouls are checked by their fields (see makePlayerDialog).
std::optional<refusal> checkPlayerStats(const playerStats& stats) {
    return checkShots(stats, playerStat::threePtAtt);
}

// The player's counters in the current game; none when the game has no record for him or
// cannot be read.
std::optional<playerStats> recordedStats(season& s, const playerName& name) {
    if (!s.game) return std::nullopt;
    const playerRecord* record = s.game->getPlayerRec(name);
    if (!record) return std::nullopt;
    return record->getStatRecord();
}

// Stores the counters, then warns of more points than the team scored.
statsOutcome storePlayerStats(season& s, const playerName& name, const playerStats& stats) {
    const writeResult result = s.setPlayerStats(name, stats);
    if (result == writeResult::failed && s.team.getDataEntered(name) == 0)
        return statsOutcome::notStored;  // the team file could not be written
    if (s.game->getTotalPts() > s.game->getTeamScore())
        warn("The number of points entered for players exceeds the team score.");
    return result == writeResult::failed ? statsOutcome::notStored : statsOutcome::stored;
}

statsOutcome enterRecordedStats(TDeskTop* deskTop, season& s, const entryDialog& d,
                                const playerName& name, playerStats stats) {
    const uint16_t result = runChecked(deskTop, d, stats, checkPlayerStats);
    if (result == cmCancel) return statsOutcome::cancelled;
    if (result == cmNo) return statsOutcome::skipped;
    return storePlayerStats(s, name, stats);
}

}  // namespace

void enterGameScore(TDeskTop* deskTop, season& s) {
    if (!s.game) return;
    const entryDialog d = makeScoreDialog(s.team.teamName(), s.game->schedItem().opponent());
    if (!d.dialog) return;
    scoreRecord scores = s.game->getScores();
    if (runChecked(deskTop, d, scores, checkScores) == cmCancel) return;
    warnIfQuartersDiffer(scores);
    // Not stored: the write has said so, and the game stays as its file holds it.
    [[maybe_unused]] const writeResult stored = s.setScores(scores);
}

void enterOpntStats(TDeskTop* deskTop, season& s) {
    if (!s.game) return;
    const entryDialog d = makeOpntDialog(s.game->schedItem().opponent());
    if (!d.dialog) return;
    opntStats stats = s.game->opntRec().getOpntRecord();
    if (runChecked(deskTop, d, stats, checkOpntStats) == cmCancel) return;
    opntRecord rec;
    rec.setOpntRecord(stats);
    // Not stored: the write has said so; the check below still shows what was typed.
    [[maybe_unused]] const writeResult stored = s.setOpntRec(rec);
    if (rec.getTotalPts() != s.game->getOpntScore())
        warn("The number of points entered is not the same as the total team score.");
}

statsOutcome getPlayerStats(TDeskTop* deskTop, season& s, const playerName& name) {
    const entryDialog d = makePlayerDialog(byPlayer, name);
    if (!d.dialog) return statsOutcome::notShown;
    const std::optional<playerStats> stats = recordedStats(s, name);
    if (!stats) {
        TView::destroy(d.dialog);
        return statsOutcome::notStored;
    }
    return enterRecordedStats(deskTop, s, d, name, *stats);
}

statsOutcome getPlayerStatsOrSkip(TDeskTop* deskTop, season& s, const playerName& name) {
    const std::optional<playerStats> stats = recordedStats(s, name);
    if (!stats) return statsOutcome::notStored;
    const entryDialog d = makePlayerDialog(byTeam, name);
    if (!d.dialog) return statsOutcome::notShown;
    return enterRecordedStats(deskTop, s, d, name, *stats);
}

// True when the walk over the players goes on after this player's dialog.
bool walkGoesOn(statsOutcome outcome) {
    switch (outcome) {
        case statsOutcome::stored:
        case statsOutcome::skipped:
        case statsOutcome::notShown:
            return true;
        case statsOutcome::notStored:
        case statsOutcome::cancelled:
            return false;
    }
    return false;
}

void enterPlayerStats(TDeskTop* deskTop, season& s) {
    if (!confirmTeamRewrite(s.team)) return;  // each stored line marks its player in the team file
    for (;;) {
        const std::optional<playerName> player =
            chooseRosterPlayer(deskTop, s, byPlayer.title, hcEnterPlayerStats);
        if (!player || !walkGoesOn(getPlayerStats(deskTop, s, *player))) return;
    }
}

void enterTeamStats(TDeskTop* deskTop, season& s) {
    const playerList& roster = s.team.roster();
    if (roster.empty()) {
        tellNoPlayers();
        return;
    }
    if (!confirmTeamRewrite(s.team)) return;
    const std::vector<playerName> players(roster.begin(), roster.end());
    for (const playerName& player : players) {
        if (!walkGoesOn(getPlayerStatsOrSkip(deskTop, s, player))) return;
    }
    if (s.game && s.game->getTotalPts() < s.game->getTeamScore())
        warn("The number of points entered for players is less than the team score.");
}
