/*
 * Runs live entry of a basketball game: plays typed on a command line go into a liveGame, and the
 * box score that follows from them is shown and written to the game file. enterLiveGame settles
 * where the plays start from, then runs TLiveView modally. handleEvent passes Enter to submit,
 * which reads the line as shorthand and adds, replaces or removes a play; afterChange then writes
 * the box and resets the line. The draw helpers read that same liveGame, with rows placed by
 * arrange. Jersey numbers are set from the line or through editJerseyNumbers.
 */
#include "entry/live_view.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "entry/help_contexts.h"
#include "entry/roster_commands.h"
#include "state/season.h"
#include "tui/button.h"
#include "tui/desk_top.h"
#include "tui/dialog.h"
#include "tui/input_line.h"
#include "tui/label.h"
#include "tui/message_box.h"
#include "tui/program.h"
#include "tui/static_text.h"

namespace {

// Colour indexes of the dialog palette the view takes over.
constexpr uint8_t normalColor = 6;
constexpr uint8_t headingColor = 8;
constexpr uint8_t markColor = 9;
constexpr uint8_t selectedColor = 20;

// A box row fills 76 of these columns: 25 for mark, number and name, then 51 of counters. Widening
// a column in boxRow has to stay within this width, since the rows are cut to it.
constexpr int boxWidth = 80;
// The plays go beside the box only from 80 + 44 = 124 columns up; on a narrower screen they go
// below it.
constexpr int playsMinWidth = 44;
constexpr int nameWidth = 20;
// The length counts the terminator, so the line takes 80 characters.
constexpr int commandLength = 81;
// The command line's width on the screen: a play is a few words, and a longer line scrolls.
constexpr int commandWidth = 78;
constexpr int fixedTopRows = 4;  // the score lines and the box heading
constexpr int minPlayRows = 3;

const std::string correctedQuestion =
    "The box score of this game was changed by the entry dialogs after its plays were kept.  "
    "Start again from the plays and lose those changes?";
const std::string startFromBoxQuestion =
    "This game's box score was entered by the dialogs.  Its plays will start from that box "
    "score.  Go on?";
const std::string hintText =
    "Type a play and Enter.  Up/Down choose a play, Enter change, Del take back.  F1 help.";

// Pads on the left but does not cut: a text wider than its column pushes the rest of the row to
// the right.
std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Pads or cuts to exactly `width`, so a long name cannot shift the columns after it.
std::string leftAligned(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

std::string number(std::uint16_t value) {
    return std::to_string(value);
}

// 5 made of 12 gives "   5-12", seven columns wide like its heading.
std::string madeOfTaken(std::uint16_t made, std::uint16_t taken) {
    return rightAligned(number(made) + "-" + number(taken), 7);
}

// One box line: mark, number, name, then the counters.
// Which counters a line shows: a player's all, the team's all but quarters, the opponent's
// those its record has.
enum class rowKind { player, team, opponent };

// The column widths here, the boxHeading text and the cut at column 25 belong together; change one
// and the others must follow. A counter that a row kind lacks is left blank at its full width, so
// the columns after it stay in line.
std::string boxRow(char mark, const std::string& jersey, std::string_view name,
                   const playerStats& s, rowKind kind) {
    const bool opponent = kind == rowKind::opponent;
    using namespace playerStat;
    const std::uint16_t points = playerPoints(s);
    std::string row;
    row += mark;
    row += rightAligned(jersey, 3) + " ";
    row += leftAligned(name, nameWidth);
    row += rightAligned(kind == rowKind::player ? number(s[quartersPlayed]) : "", 3);
    row += rightAligned(number(points), 5);
    // Field goals are two-pointers and three-pointers together; the next column repeats the
    // three-pointers alone. The sums are made as int, hence the casts back.
    row += madeOfTaken(static_cast<std::uint16_t>(s[twoPtMade] + s[threePtMade]),
                       static_cast<std::uint16_t>(s[twoPtAtt] + s[threePtAtt]));
    row += madeOfTaken(s[threePtMade], s[threePtAtt]);
    row += madeOfTaken(s[freeThrowMade], s[freeThrowAtt]);
    row += rightAligned(number(s[offRebounds]), 4);
    row += rightAligned(number(s[defRebounds]), 3);
    for (std::size_t counter : {assists, steals}) {
        row += rightAligned(opponent ? "" : number(s[counter]), 3);
    }
    for (std::size_t counter : {turnovers, blockedShots, fouls}) {
        row += rightAligned(number(s[counter]), 3);
    }
    return row;
}

// Only the first 25 characters of the made row are kept: 1 for the mark, 3 for the number, 1 blank
// and 20 for the name. The zero counters after them give way to the column titles.
const std::string boxHeading = boxRow(' ', "#", "Player", {}, rowKind::opponent)
                                   .replace(25, std::string::npos,
                                            " QP  PTS     FG     3P     FT  OR DR  A  S "
                                            "TO  B PF");

// The opponent's counters in the places of a player's.
playerStats asPlayerStats(const opntStats& o) {
    // Quarters, assists and steals have no source here and stay 0; boxRow leaves those columns
    // blank for the opponent, so the zeros are not shown.
    playerStats s{};
    s[playerStat::threePtAtt] = o[opntStat::threePtAtt];
    s[playerStat::threePtMade] = o[opntStat::threePtMade];
    s[playerStat::twoPtAtt] = o[opntStat::twoPtAtt];
    s[playerStat::twoPtMade] = o[opntStat::twoPtMade];
    s[playerStat::freeThrowAtt] = o[opntStat::freeThrowAtt];
    s[playerStat::freeThrowMade] = o[opntStat::freeThrowMade];
    s[playerStat::offRebounds] = o[opntStat::offRebounds];
    s[playerStat::defRebounds] = o[opntStat::defRebounds];
    s[playerStat::fouls] = o[opntStat::fouls];
    s[playerStat::turnovers] = o[opntStat::turnovers];
    s[playerStat::blockedShots] = o[opntStat::blockedShots];
    return s;
}

// Who made a play, for the list.
std::string whoOf(const play& p, std::string_view opponent) {
    // A play of any other kind has no name, and drawPlays then drops the name column for it.
    switch (p.kind) {
        case playKind::ours:
            return p.player.fullName();
        case playKind::theirs:
            return std::string(opponent);
        default:
            return {};
    }
}

}  // namespace

// The season must have a current game, because s.game is dereferenced at once. The view keeps
// references to the live game, the season and the game, so all three must outlive it. The roster
// is read before arrange is called, since arrange counts its players.
TLiveView::TLiveView(const TRect& bounds, liveGame& live, season& s)
    : TGroup(bounds), live_(live), season_(s), game_(*s.game) {
    growMode = gfGrowHiX | gfGrowHiY;
    options |= ofSelectable;
    helpCtx = hcLiveGame;
    refreshRoster();
    const int row = arrange().commandRow;
    commandLine_ = new TInputLine(TRect(2, row, commandEnd(), row + 1), commandLength);
    commandLine_->helpCtx = hcLiveGame;
    insert(commandLine_);
    commandLine_->select();
    message_ = hintText;
}

const TPalette& TLiveView::getPalette() const {
    // Maps the view's own colour indexes to the entries 32 to 63, so that it and its input line
    // are coloured like a dialog although the view is a plain group.
    static const TPalette palette{32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
                                  48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};
    return palette;
}

// Reads the numbers first, because the roster is built from the names and these numbers together.
// To be called again after each change of a number, or the box and the shorthand reader go on with
// the old ones.
void TLiveView::refreshRoster() {
    numbers_.read(season_.team.path());
    roster_ = namedRoster(season_.team.roster(), numbers_);
}

// Works out the rows from the current size and roster on each call, so nothing has to be kept up
// to date. On 80 by 23 with 12 players: the command row is 20 and middle is 20 - 4 - 2 = 14, of
// which 3 are kept for plays, so 11 players show; the plays begin at 4 + 11 + 2 = 17 and have 3
// rows.
TLiveView::layout TLiveView::arrange() const {
    layout l;
    l.messageRow = size.y - 2;
    l.commandRow = size.y - 3;
    const bool side = size.x >= boxWidth + playsMinWidth;
    // The 2 taken off are the team and opponent rows under the players.
    const int middle = l.commandRow - fixedTopRows - 2;  // rows for players and plays
    const int players = static_cast<int>(roster_.size());
    l.boxTop = fixedTopRows;
    l.boxRows =
        side ? std::min(players, middle) : std::min(players, std::max(0, middle - minPlayRows));
    if (side) {
        l.playsLeft = boxWidth;
        l.playsWidth = size.x - boxWidth;
        l.playsTop = 0;
        // Beside the box the plays have the full height down to the command line, so no rows are
        // held back from the players.
        l.playsRows = l.commandRow;
    } else {
        l.playsLeft = 0;
        l.playsWidth = size.x;
        l.playsTop = l.boxTop + l.boxRows + 2;
        l.playsRows = l.commandRow - l.playsTop;
    }
    return l;
}

// The column after the command line. At least one cell stays free on the right: with 80 columns
// this is 79, and from 81 columns on it stays at 80. drawBottom blanks the row from here on.
int TLiveView::commandEnd() const {
    return std::min(size.x - 1, 2 + commandWidth);
}

void TLiveView::placeCommandLine() {
    const layout l = arrange();
    commandLine_->changeBounds(TRect(2, l.commandRow, commandEnd(), l.commandRow + 1));
}

// The group takes its new size first, because placeCommandLine works from that size; the command
// line's position is then set explicitly from the new layout.
void TLiveView::changeBounds(const TRect& bounds) {
    TGroup::changeBounds(bounds);
    placeCommandLine();
    drawView();
}

// Turns the chosen position in the list into the play's own number, which is what remove and
// replace are given. Empty when nothing is chosen (-1) or the position is past the end.
std::optional<std::uint32_t> TLiveView::selectedPlay() const {
    const auto& lines = live_.game().lines;
    if (selected_ < 0 || selected_ >= static_cast<int>(lines.size())) return std::nullopt;
    return lines[static_cast<std::size_t>(selected_)].number;
}

bool TLiveView::onlyCommandLinePainted() const {
    const TRect& paint = TProgram::paintClip();
    if (paint.isEmpty()) return false;
    // The clip is compared in screen coordinates, so the line's bounds, which are relative to this
    // view, are moved by the view's origin first. An empty clip counts as a full repaint.
    TRect line = commandLine_->getBounds();
    const TPoint org = makeGlobal({0, 0});
    line.move(org.x, org.y);
    return paint.a.x >= line.a.x && paint.b.x <= line.b.x && paint.a.y >= line.a.y &&
           paint.b.y <= line.b.y;
}

void TLiveView::draw() {
    // Only the rows being repainted are made: a typed letter repaints the command line alone,
    // which draws itself.
    if (onlyCommandLinePainted()) {
        TGroup::draw();
        return;
    }
    // Set before the helpers run, since they go by the rows being painted. The range is half-open:
    // `second` is the first row not painted.
    painted_ = paintedRows();
    const layout l = arrange();
    TDrawBuffer blank;
    blank.moveChar(0, ' ', getColor(normalColor), size.x);
    for (int y = painted_.first; y < painted_.second; ++y) {
        // The command line's row: its prompt and its last cell are all that is not the line.
        if (y != l.commandRow) writeLine(0, y, size.x, 1, blank);
    }
    drawScoreLines(std::min(size.x, boxWidth));
    drawBox(l);
    drawPlays(l);
    drawBottom(l);
    TGroup::draw();
}

void TLiveView::drawScoreLines(int width) {
    const scoreRecord& s = live_.game().state.box().scores;
    const uint8_t normal = static_cast<uint8_t>(getColor(normalColor));
    const uint8_t heading = static_cast<uint8_t>(getColor(headingColor));
    auto row = [&](int y, const std::string& text, uint8_t color) {
        if (!painting(y)) return;
        TDrawBuffer b;
        b.moveChar(0, ' ', normal, width);
        b.moveStr(0, std::string_view(text).substr(0, static_cast<std::size_t>(width)), color);
        writeLine(0, y, width, 1, b);
    };
    if (!painting(0) && !painting(1) && !painting(2) && !painting(3)) return;
    const std::string period = "Period " + periodName(live_.game().state.period());
    row(0,
        leftAligned(" LIVE  " + game_.schedItem().getLDateStr(), 33) +
            " 1st 2nd 3rd 4th  OT  Final  " + period,
        heading);
    for (int side = 0; side < 2; ++side) {
        const std::string name =
            side == 0 ? season_.team.teamName() : std::string(game_.schedItem().opponent());
        std::string text = " " + leftAligned(name, 32);
        // The scores alternate between team and opponent: period q is at 2 * q for the team and 2
        // * q + 1 for the opponent, so overtime (q = 4) is at 8 and 9.
        for (std::size_t q = 0; q < 5; ++q)
            text += rightAligned(number(s[2 * q + static_cast<std::size_t>(side)]), 4);
        text += rightAligned(number(s[scoreStat::teamFinal + static_cast<std::size_t>(side)]), 7);
        row(1 + side, text, normal);
    }
    row(3, boxHeading, heading);
}

void TLiveView::drawBox(const layout& l) {
    const boxScore& box = live_.game().state.box();
    const uint8_t normal = static_cast<uint8_t>(getColor(normalColor));
    const uint8_t mark = static_cast<uint8_t>(getColor(markColor));
    const int width = std::min(size.x, boxWidth);
    auto row = [&](int y, const std::string& text, bool onFloor) {
        if (!painting(y)) return;
        TDrawBuffer b;
        b.moveChar(0, ' ', normal, width);
        b.moveStr(0, std::string_view(text).substr(0, static_cast<std::size_t>(width)),
                  onFloor ? mark : normal);
        writeLine(0, y, width, 1, b);
    };
    const int teamRow = l.boxTop + l.boxRows;
    if (!painting(l.boxTop, teamRow + 2)) return;
    // When not every player fits, those on the floor come first.
    std::vector<const rosterPlayer*> shown;
    // The pointers lead into roster_ and are used only within this draw; refreshRoster replaces
    // the roster.
    for (const rosterPlayer& p : roster_)
        shown.push_back(&p);
    if (static_cast<int>(shown.size()) > l.boxRows) {
        // The partition is stable, so both groups keep their roster order. With 14 players, 11
        // rows and 5 on the floor, those 5 come first, then the first 6 of the others.
        std::stable_partition(shown.begin(), shown.end(), [&](const rosterPlayer* p) {
            return live_.game().state.isOnFloor(p->name);
        });
        shown.resize(static_cast<std::size_t>(l.boxRows));
    }
    // Summed over every line of the box, not just the players shown, so the team row is right even
    // when some players do not fit.
    playerStats team{};
    for (const boxLine& line : box.players)
        addCounters(team, line.stats);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!painting(l.boxTop + static_cast<int>(i))) continue;
        // A roster player without a line in the box gets a row of zeros.
        const boxLine* line = box.lineOf(shown[i]->name);
        const bool on = live_.game().state.isOnFloor(shown[i]->name);
        row(l.boxTop + static_cast<int>(i),
            boxRow(on ? '*' : ' ', shown[i]->number, shown[i]->name.fullName(),
                   line != nullptr ? line->stats : playerStats{}, rowKind::player),
            on);
    }
    row(teamRow, boxRow(' ', "", "Team", team, rowKind::team), false);
    row(teamRow + 1,
        boxRow(' ', "", game_.schedItem().opponent(), asPlayerStats(box.opponent),
               rowKind::opponent),
        false);
}

void TLiveView::drawPlays(const layout& l) {
    const auto& lines = live_.game().lines;
    if (l.playsRows <= 0) return;
    const int count = static_cast<int>(lines.size());
    // The newest at the bottom; a chosen play stays in view.
    int first = std::max(0, count - l.playsRows);
    // With 30 plays and 5 rows the list starts at 25; choosing position 10 makes it start there
    // and show 10 to 14. A choice at or after `first` is in view already.
    if (selected_ >= 0 && selected_ < first) first = selected_;
    const uint8_t normal = static_cast<uint8_t>(getColor(normalColor));
    const uint8_t chosen = static_cast<uint8_t>(getColor(selectedColor));
    const std::string opponent(game_.schedItem().opponent());
    for (int i = 0; i < l.playsRows && first + i < count; ++i) {
        if (!painting(l.playsTop + i)) continue;
        const playLine& line = lines[static_cast<std::size_t>(first + i)];
        std::string text = rightAligned(std::to_string(line.number), 4) + " " +
                           leftAligned(periodName(line.period), 4) +
                           rightAligned(number(line.teamScore), 4) + "-" +
                           leftAligned(number(line.opntScore), 4);
        const std::string who = whoOf(line.thePlay, opponent);
        // The name is cut to 18 columns so that the play texts line up.
        text += who.empty() ? playText(line) : leftAligned(who, 18) + " " + playText(line);
        TDrawBuffer b;
        const bool isChosen = first + i == selected_;
        b.moveChar(0, ' ', isChosen ? chosen : normal, l.playsWidth);
        b.moveStr(0, std::string_view(text).substr(0, static_cast<std::size_t>(l.playsWidth)),
                  isChosen ? chosen : normal);
        writeLine(l.playsLeft, l.playsTop + i, l.playsWidth, 1, b);
    }
}

void TLiveView::drawBottom(const layout& l) {
    const uint8_t normal = static_cast<uint8_t>(getColor(normalColor));
    const uint8_t heading = static_cast<uint8_t>(getColor(headingColor));
    if (painting(l.commandRow)) {
        TDrawBuffer prompt;
        prompt.moveChar(0, ' ', normal, 2);
        // "=" shows that Enter will change an existing play, ">" that it adds a new one.
        prompt.moveStr(0, editing_ ? "=" : ">", heading);
        writeLine(0, l.commandRow, 2, 1, prompt);
        TDrawBuffer rest;
        rest.moveChar(0, ' ', normal, size.x);
        writeLine(commandEnd(), l.commandRow, size.x - commandEnd(), 1, rest);
    }
    // A long message goes on over the second line, broken at a blank.
    std::string_view text = message_;
    // The hint is recognised by its text, so any other message stands out in the heading colour.
    const uint8_t color = message_ == hintText ? normal : heading;
    const std::size_t room = static_cast<std::size_t>(std::max(1, size.x - 2));
    // Both rows are gone through even when just one is repainted, because the second one's text
    // depends on where the first was broken. Text beyond the last row is dropped.
    for (int y = l.messageRow; y < size.y && painting(l.messageRow, size.y); ++y) {
        std::size_t cut = text.size();
        if (cut > room) {
            // Looks back from `room` itself, so a word that ends exactly at the edge stays whole.
            // With no blank to break at, the text is cut at the edge.
            cut = text.rfind(' ', room);
            if (cut == std::string_view::npos || cut == 0) cut = room;
        }
        TDrawBuffer b;
        b.moveChar(0, ' ', normal, size.x);
        b.moveStr(1, text.substr(0, cut), color);
        writeLine(0, y, size.x, 1, b);
        text.remove_prefix(cut);
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
    }
}

// Position -1 means that no play is chosen. With 5 plays, Up from there goes to 4, the newest, and
// Down from 4 goes back to -1. Up on the oldest play stays on it, and Down with nothing chosen
// changes nothing.
void TLiveView::moveSelection(int delta) {
    const int count = static_cast<int>(live_.game().lines.size());
    if (count == 0) return;
    if (selected_ < 0) {
        selected_ = delta < 0 ? count - 1 : -1;
    } else {
        selected_ += delta;
        if (selected_ >= count) selected_ = -1;
        if (selected_ < 0 && delta < 0) selected_ = 0;
    }
    message_ = selected_ < 0 ? hintText
                             : "Play " + std::to_string(*selectedPlay()) +
                                   ": Enter changes it, Del takes it back, Esc leaves it.";
    drawView();
}

// Only sets marks: a player whose counters are back at zero is passed over, and an earlier mark is
// not taken away here.
void TLiveView::markPlayersWithData() {
    for (const boxLine& line : live_.game().state.box().players) {
        const bool any = std::any_of(line.stats.begin(), line.stats.end(),
                                     [](std::uint16_t counter) { return counter != 0; });
        // A team file that cannot be written has been told of once; the next play tries again.
        if (any && season_.team.setDataEntered(line.name) == writeResult::failed) return;
    }
}

// The common end of add, replace and remove. When the change was not kept, the typed text, the
// choice and the editing state all stay, with the text selected for another try. Otherwise the box
// goes to the game file before the line is cleared.
void TLiveView::afterChange(const liveGame::outcome& result, const std::string& done) {
    if (!result.kept) {
        message_ = result.refusal.empty() ? "The play is not kept." : result.refusal;
        commandLine_->selectWhole();
        drawView();
        return;
    }
    live_.writeBox(game_);
    markPlayersWithData();
    commandLine_->data.clear();
    commandLine_->selectAll(false);
    editing_.reset();
    // The choice is a position, and a removal can shift positions, so it is dropped after each
    // change.
    selected_ = -1;
    message_ = done;
    drawView();
}

void TLiveView::takeBack(std::uint32_t number) {
    afterChange(live_.remove(number), "Play " + std::to_string(number) + " is taken back.");
}

void TLiveView::submit() {
    const shorthandLine line = readShorthand(commandLine_->data, roster_);
    switch (line.what) {
        case shorthandLine::kind::nothing:
            // Enter on an empty line opens the chosen play for editing by putting its shorthand on
            // the line. While a play is being edited, an empty line does nothing, so clearing the
            // line does not delete the play.
            if (const auto chosen = selectedPlay(); chosen && !editing_) {
                const auto& lines = live_.game().lines;
                commandLine_->data =
                    shorthandOf(lines[static_cast<std::size_t>(selected_)].thePlay, roster_);
                commandLine_->selectAll(true);
                // The play's number is kept rather than its position, since replace looks for it
                // by number.
                editing_ = *chosen;
                message_ = "Change play " + std::to_string(*chosen) +
                           ": edit the line and Enter, or Esc to keep it.";
                drawView();
            }
            return;
        case shorthandLine::kind::refused:
            message_ = line.message;
            commandLine_->selectWhole();
            drawView();
            return;
        case shorthandLine::kind::undo:
            // Undo takes back the last play in the list, which need not be the one being edited,
            // so it is refused until the edit is finished or left.
            if (editing_) {
                message_ = "Type the changed play, or Esc to keep it.";
                drawView();
                return;
            }
            if (!live_.game().lines.empty()) {
                takeBack(live_.game().lines.back().number);
            } else {
                message_ = "There is no play to take back.";
                drawView();
            }
            return;
        case shorthandLine::kind::number:
            // When set refuses the number, write is not reached. Either way the numbers are read
            // from the file again, so the view does not go on with one that was not stored.
            if (!numbers_.set(line.player, line.number) ||
                numbers_.write(season_.team.path()) != 0) {
                refreshRoster();
                message_ = "The number is not kept.";
            } else {
                refreshRoster();
                commandLine_->data.clear();
                commandLine_->selectAll(false);
                message_ = line.number.empty()
                               ? line.player.fullName() + " has no number now."
                               : line.player.fullName() + " wears " + line.number + ".";
            }
            drawView();
            return;
        case shorthandLine::kind::play:
            break;
    }
    if (editing_) {
        const std::uint32_t target = *editing_;
        afterChange(live_.replace(target, line.thePlay),
                    "Play " + std::to_string(target) + " is changed.");
    } else {
        // No message for an added play: it shows up as the newest line of the list.
        afterChange(live_.add(line.thePlay), "");
    }
}

void TLiveView::handleEvent(TEvent& event) {
    // Alt-X leaves the program from here too: every play is kept already.
    if (event.what == evCommand && event.message.command == cmQuit) {
        // The modal run ends first, and the command is put back in the queue for the program to
        // act on afterwards. putEvent must come before clearEvent, which would wipe the command.
        endModal(cmCancel);
        putEvent(event);
        clearEvent(event);
        return;
    }
    if (event.what == evKeyDown) {
        const bool lineEmpty = commandLine_->data.empty();
        switch (event.keyDown.keyCode) {
            case kbEnter:
                submit();
                clearEvent(event);
                return;
            case kbUp:
            case kbDown:
                // The arrows are used up even during an edit, when they do nothing, so the choice
                // cannot move away from the play on the line.
                if (!editing_) moveSelection(event.keyDown.keyCode == kbUp ? -1 : 1);
                clearEvent(event);
                return;
            case kbDel:
                // Del takes back the chosen play only when the line is empty; otherwise it goes on
                // to the command line and deletes a character.
                if (lineEmpty && !editing_ && selectedPlay()) {
                    takeBack(*selectedPlay());
                    clearEvent(event);
                    return;
                }
                break;
            case kbEsc:
                // Esc goes back one step at a time: first it leaves the edit, then the choice, and
                // only then the view.
                if (editing_) {
                    editing_.reset();
                    commandLine_->data.clear();
                    commandLine_->selectAll(false);
                    message_ = hintText;
                    drawView();
                } else if (selected_ >= 0) {
                    selected_ = -1;
                    message_ = hintText;
                    drawView();
                } else {
                    endModal(cmCancel);
                }
                clearEvent(event);
                return;
            default:
                break;
        }
    }
    TGroup::handleEvent(event);
}

// Each early return comes before the view opens: no game, a refused rewrite, an unreadable file or
// log, or a question answered no. A game with a log goes on from its plays, one with nothing
// entered starts empty, and one filled in by the dialogs starts from its present box score.
void enterLiveGame(TDeskTop* deskTop, season& s) {
    if (!s.game) return;
    if (!confirmTeamRewrite(s.team)) return;  // each player with data is marked in the team file
    gameFile& game = *s.game;
    if (game.needsReload()) return;  // its file could not be read, which has been told
    liveGame live(game.path());
    if (live.hasLog()) {
        const std::string loss = lossMessage(live.logPath(), live.log());
        if (!live.log().readable) {
            messageBox(loss, mfError | mfOKButton);
            return;
        }
        // A log that can be read but has lost something is warned about and still used.
        if (!loss.empty()) messageBox(loss, mfWarning | mfOKButton);
        if (live.standing(game) == boxStanding::corrected &&
            messageBox(correctedQuestion, mfWarning | mfYesButton | mfNoButton) != cmYes)
            return;
        if (!live.begin(std::nullopt)) return;
    } else if (nothingEntered(game)) {
        if (!live.begin(std::nullopt)) return;
    } else {
        if (messageBox(startFromBoxQuestion, mfConfirmation | mfOKCancel) != cmOK) return;
        if (!live.begin(startingBoxOf(game))) return;
    }
    // Brings the game file in line with the plays before anything is typed. After a yes to
    // correctedQuestion, this is where the dialogs' changes are overwritten.
    if (boxDiffers(live.game().state.box(), game)) live.writeBox(game);
    auto* view = new TLiveView(deskTop->getExtent(), live, s);
    if (TProgram::application->validView(view) == nullptr) return;
    deskTop->execView(view);
    // Destroyed while `live`, which the view refers to, still exists.
    TView::destroy(view);
}

namespace {

// The number dialog for one player; none when cancelled.
std::optional<std::string> askNumber(TDeskTop* deskTop, const playerName& player,
                                     const jerseyNumbers& numbers) {
    auto* dialog = new TDialog(TRect(20, 5, 60, 14), "Jersey Number");
    const std::string name = player.fullName();
    const int n = static_cast<int>(name.size());
    // Centres the name on column 20: 7 letters run from 20 - 3 = 17 to 24, and the odd column goes
    // to the right.
    dialog->insert(new TStaticText(TRect(20 - n / 2, 2, 20 + n - n / 2, 3), name));
    // Two characters and the terminator, enough for "00" and "99".
    auto* line = new TInputLine(TRect(18, 4, 23, 5), 3);
    dialog->insert(line);
    dialog->insert(new TLabel(TRect(9, 4, 17, 5), "~N~umber:", line));
    dialog->insert(new TButton(TRect(7, 6, 17, 8), "~O~K", cmOK, bfDefault));
    dialog->insert(new TButton(TRect(23, 6, 33, 8), "~C~ancel", cmCancel, bfNormal));
    dialog->helpCtx = hcNumbers;
    if (TProgram::application->validView(dialog) == nullptr) return std::nullopt;
    line->data = numbers.numberOf(player);
    line->selectWhole();
    // Stays empty on Cancel. An empty string is a different answer: the player is to have no
    // number.
    std::optional<std::string> result;
    while (deskTop->execView(dialog) != cmCancel) {
        const std::string typed = line->data;
        // An empty entry has no wearer to look for. A wearer who is this same player is let
        // through, so OK on the unchanged number is accepted.
        const playerName* wearer = typed.empty() ? nullptr : numbers.wearer(typed);
        if (!typed.empty() && !validNumber(typed)) {
            messageBox("A number is 0 to 99 or 00.", mfError | mfOKButton);
        } else if (wearer != nullptr && !wearer->sameName(player)) {
            messageBox("Number " + typed + " is worn by " + wearer->fullName() + " already.",
                       mfError | mfOKButton);
        } else {
            result = typed;
            break;
        }
        // The refused text stays, selected whole, so the next character typed replaces it.
        line->selectWhole();
    }
    TView::destroy(dialog);
    return result;
}

}  // namespace

// Goes from player to player until either dialog is cancelled or a write fails.
void editJerseyNumbers(TDeskTop* deskTop, season& s) {
    for (;;) {
        const auto player = chooseRosterPlayer(deskTop, s, "Jersey Numbers", hcNumbers);
        if (!player) return;
        // Read anew on each round, so the check for a number already worn sees what the last round
        // wrote.
        jerseyNumbers numbers;
        numbers.read(s.team.path());
        const auto typed = askNumber(deskTop, *player, numbers);
        if (!typed) return;
        // A number that set does not take is not written, and the loop goes on to the next player.
        if (numbers.set(*player, *typed) && numbers.write(s.team.path()) != 0) return;
    }
}
