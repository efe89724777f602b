/*
 * Ties the play log of a game to its game file. The log is read and replayed on construction, and
 * `begin` then opens it for the plays to come. A new play is tried on a copy of the box and an
 * amendment on a replay of the whole log; what passes is appended to the log and only then taken
 * over in memory, so memory does not run ahead of the disk. The game file is rewritten by a
 * separate call, which is why it can fall behind, and the comparisons here find out how it stands.
 */
#include "live/live_game.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* periodNames[] = {"1st", "2nd", "3rd", "4th"};

std::string nameList(const std::vector<playerName>& names) {
    std::string out;
    for (const playerName& name : names) {
        if (!out.empty()) out += "; ";
        out += name.fullName();
    }
    return out;
}

}  // namespace

std::optional<gamePlays> readGamePlays(const std::filesystem::path& gamePath) {
    playLogRead read = readPlayLog(playLogPath(gamePath));
    if (!read.exists) return std::nullopt;
    // The builder copies what it takes from the starting box, so `read` can be moved away
    // afterwards, but not before.
    replayedGame game = replay(read.start ? &*read.start : nullptr, read.entries);
    return gamePlays{std::move(read), std::move(game)};
}

bool nothingEntered(const gameFile& game) {
    if (game.dataEntered()) return false;
    const scoreRecord& scores = game.getScores();
    if (std::any_of(scores.begin(), scores.end(), [](std::uint16_t s) { return s != 0; }))
        return false;
    return std::none_of(game.players().begin(), game.players().end(),
                        [](const playerRecord& record) { return record.played(); });
}

startingBox startingBoxOf(const gameFile& game) {
    startingBox box;
    box.scores = game.getScores();
    box.opponent = game.opntRec().getOpntRecord();
    for (const playerRecord& record : game.players()) {
        // Players who have not played are left out; the first play of one of them adds his line.
        if (record.played()) box.players.push_back(record);
    }
    return box;
}

gameFileBox boxForGame(const boxScore& box, const gameFile& game) {
    gameFileBox out;
    out.scores = box.scores;
    opntStats opponent = box.opponent;
    const opntStats& kept = game.opntRec().getOpntRecord();
    // These two, and the points against below, do not come from plays. Taking them from the game
    // file keeps a rewrite from clearing them and keeps `boxDiffers` from seeing a difference in
    // them.
    opponent[opntStat::gamesWon] = kept[opntStat::gamesWon];
    opponent[opntStat::gamesLost] = kept[opntStat::gamesLost];
    out.opponent.setOpntRecord(opponent);
    // Goes by the game's players, not the box's: one without a line gets zeros, and a line whose
    // player is not in the game is dropped.
    for (const playerRecord& record : game.players()) {
        const boxLine* line = box.lineOf(record.name());
        playerStats stats = line != nullptr ? line->stats : playerStats{};
        stats[playerStat::pointsAgainst] = record.getStatRecord()[playerStat::pointsAgainst];
        playerRecord derived(record.name());
        derived.setStatRecord(stats);
        out.players.insert(derived);
    }
    return out;
}

bool boxDiffers(const boxScore& box, const gameFile& game) {
    const gameFileBox derived = boxForGame(box, game);
    if (derived.scores != game.getScores() ||
        derived.opponent.getOpntRecord() != game.opntRec().getOpntRecord())
        return true;
    for (const playerRecord& record : game.players()) {
        const playerRecord* made = derived.players.find(record.name());
        if (made == nullptr || made->getStatRecord() != record.getStatRecord()) return true;
    }
    return false;
}

boxStanding standingOf(const gamePlays& plays, const gameFile& game) {
    if (!boxDiffers(plays.game.state.box(), game)) return boxStanding::same;
    // Plays kept while the game file could not be rewritten (a kill between the two, a disk
    // that refused the rewrite) leave it at the box of an earlier line of the log.
    const startingBox* start = plays.log.start ? &*plays.log.start : nullptr;
    const std::vector<logEntry>& entries = plays.log.entries;
    // Tries the log without its last entry, then without its last two, down to none, which is the
    // starting box alone. With three entries `kept` runs 2, 1, 0: the test comes before the
    // decrement, so the unsigned count ends the loop at zero. Each try is a full replay, a cost
    // paid only when the boxes differ.
    for (std::size_t kept = entries.size(); kept-- > 0;) {
        const std::vector<logEntry> before(entries.begin(),
                                           entries.begin() + static_cast<std::ptrdiff_t>(kept));
        if (!boxDiffers(replay(start, before).state.box(), game)) return boxStanding::behind;
    }
    return boxStanding::corrected;
}

std::string periodName(int period) {
    if (period >= 1 && period <= quarterCount) return periodNames[period - 1];
    if (period == quarterCount + 1) return "OT";
    // The second overtime is period 6, and 6 - 4 gives "OT2".
    return "OT" + std::to_string(period - quarterCount);
}

std::string playText(const playLine& line) {
    // Says what was done, not by whom: for our plays the player's name is left to the caller.
    const play& p = line.thePlay;
    auto codes = [&] {
        std::string out;
        for (playCode code : p.codes) {
            if (!out.empty()) out += ", ";
            out += codeText(code);
        }
        return out;
    };
    switch (p.kind) {
        case playKind::ours:
        case playKind::theirs:
            return codes();
        case playKind::substitute: {
            std::string out;
            if (!p.in.empty()) out = "In: " + nameList(p.in) + ".";
            if (!p.out.empty())
                out += (out.empty() ? "" : "  ") + ("Out: " + nameList(p.out) + ".");
            return out;
        }
        case playKind::endPeriod:
            return "End of " + periodName(line.period);
    }
    return {};
}

// Members are initialised in the order the class declares them, and each of these needs the one
// before: path, log, replay. Keep that order when adding members.
liveGame::liveGame(std::filesystem::path gamePath)
    : logPath_(playLogPath(gamePath)),
      read_(readPlayLog(logPath_)),
      game_(replay(read_.start ? &*read_.start : nullptr, read_.entries)) {}

boxStanding liveGame::standing(const gameFile& game) const {
    return standingOf(gamePlays{read_, game_}, game);
}

bool liveGame::begin(const std::optional<startingBox>& start) {
    // A log that exists keeps its own first line, and `start` is ignored.
    if (read_.exists) return writer_.open(logPath_, read_.wholeBytes);
    if (!writer_.create(logPath_, start ? startLine(*start) : std::string())) return false;
    // Memory is reset only once the new log is on disk, so a failure leaves the object as it was.
    read_ = playLogRead{};
    read_.exists = true;
    read_.start = start;
    game_ = replay(start ? &*start : nullptr, {});
    return true;
}

std::uint32_t liveGame::nextNumber() const {
    // Removals and changes take numbers too, so none is used twice: after plays 1 and 2 and a
    // removal numbered 3, the next entry is 4.
    return read_.entries.empty() ? 1 : read_.entries.back().number + 1;
}

liveGame::outcome liveGame::keep(const logEntry& entry) {
    // Not kept and no refusal text is how callers tell a failed write from a play the rules turned
    // down.
    if (!writer_.append(entryLine(entry))) return {};
    read_.entries.push_back(entry);
    return {true, {}};
}

liveGame::outcome liveGame::add(const play& p) {
    // A new play comes last, so trying it on a copy of the current state is enough and the log
    // need not be replayed. The copy replaces the state only after the play is in the log.
    boxBuilder next = game_.state;
    const int period = next.period();
    std::string refusal = next.apply(p);
    if (!refusal.empty()) return {false, std::move(refusal)};
    logEntry entry;
    entry.number = nextNumber();
    entry.thePlay = p;
    outcome kept = keep(entry);
    if (!kept.kept) return kept;
    game_.state = std::move(next);
    game_.lines.push_back(
        {entry.number, p, period, game_.state.teamPoints(), game_.state.opntPoints()});
    return kept;
}

liveGame::outcome liveGame::undo() {
    if (game_.lines.empty()) return {false, "There is no play to take back."};
    // Takes the last play in force, not the last entry of the log, so a second undo takes back the
    // play before instead of the first undo.
    return remove(game_.lines.back().number);
}

liveGame::outcome liveGame::remove(std::uint32_t number) {
    logEntry entry;
    entry.what = logEntry::kind::remove;
    entry.target = number;
    return amend(entry);
}

liveGame::outcome liveGame::replace(std::uint32_t number, const play& p) {
    logEntry entry;
    entry.what = logEntry::kind::change;
    entry.target = number;
    entry.thePlay = p;
    return amend(entry);
}

liveGame::outcome liveGame::amend(logEntry entry) {
    entry.number = nextNumber();
    std::vector<logEntry> entries = read_.entries;
    entries.push_back(entry);
    // A change to an early play can upset later ones, so everything is replayed. Removing the
    // substitution that brought a player on, for example, is refused when a later one takes him
    // out, as he is then not on the floor.
    replayedGame next = replay(read_.start ? &*read_.start : nullptr, entries);
    // The counts are compared because the log may already hold refused plays, and those alone must
    // not block an amendment.
    if (next.refused.size() > game_.refused.size()) return {false, next.refused.back().second};
    outcome kept = keep(entry);
    if (kept.kept) game_ = std::move(next);
    return kept;
}

int liveGame::writeBox(gameFile& game) const {
    const gameFileBox box = boxForGame(game_.state.box(), game);
    return game.setBoxScore(box.scores, box.opponent, box.players);
}
