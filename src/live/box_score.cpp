/*
 * Works out the box score of a live game from its log. The log's entries are first reduced to the
 * plays in force, then each is applied in order to a builder holding the box, the players on the
 * floor, the current period and whether that period has had its first play. The steps inside
 * change this state as they check it, so a refusal can come with half a play counted; `apply`, the
 * one public way to change the state, therefore copies it first and puts it back. A replay goes on
 * past a refused play and lists it apart from the accepted ones.
 */
#include "live/box_score.h"

#include <algorithm>
#include <utility>

namespace {

// The most a counter may reach. The points of a side in one score column stop at 99 too, and since
// all overtimes share a column, they share one 99. Only our own players' fouls stop at 5, and a
// side's final at 300.
constexpr std::uint16_t counterLimit = 99;
constexpr std::uint16_t foulLimit = 5;
constexpr std::uint16_t finalLimit = 300;
constexpr std::size_t floorSize = 5;

const std::string foulMessage = "The maximum number of fouls is 5.";

std::string rangeMessage(int high) {
    return "Number must be from 0 to " + std::to_string(high) + ".";
}

// The first period that follows every scored one in the starting box.
int firstPeriodAfter(const scoreRecord& scores) {
    // Walks back from the overtime column, so quarters without points before a scored one are
    // taken as played: points in the 1st and 3rd only give 4. Points in overtime give 6, the
    // second overtime; no points at all give 1.
    for (int period = quarterCount + 1; period >= 1; --period) {
        const std::size_t team = static_cast<std::size_t>(2 * (period - 1));
        if (scores[team] != 0 || scores[team + 1] != 0) return period + 1;
    }
    return 1;
}

// The largest index there is, so no real counter can equal it. Test for it before indexing a
// record.
constexpr std::size_t noCounter = static_cast<std::size_t>(-1);

// Where a side's record keeps what each code counts: our players' records and the opponent's
// name their counters alike, but the opponent's has no assists, steals or charges.
struct codeCounters {
    // The two tables below fill these members by position, so a member moved or added here must be
    // moved or added there in the same place.
    std::size_t threePtAtt, threePtMade, twoPtAtt, twoPtMade, freeThrowAtt, freeThrowMade;
    std::size_t offRebounds, defRebounds, assists, steals, turnovers, blockedShots, fouls;
    std::size_t chargesTaken;

    // The counter a code that is no shot and no foul adds one to; noCounter when none.
    std::size_t counterOf(playCode code) const {
        switch (code) {
            case playCode::offRebound:
                return offRebounds;
            case playCode::defRebound:
                return defRebounds;
            case playCode::assist:
                return assists;
            case playCode::steal:
                return steals;
            case playCode::turnover:
                return turnovers;
            case playCode::block:
                return blockedShots;
            case playCode::charge:
                return chargesTaken;
            default:
                // Shots and fouls end up here as well; `applyCodes` handles those itself before it
                // asks for a counter.
                return noCounter;
        }
    }
};

constexpr codeCounters ourCounters{
    playerStat::threePtAtt,  playerStat::threePtMade,  playerStat::twoPtAtt,
    playerStat::twoPtMade,   playerStat::freeThrowAtt, playerStat::freeThrowMade,
    playerStat::offRebounds, playerStat::defRebounds,  playerStat::assists,
    playerStat::steals,      playerStat::turnovers,    playerStat::blockedShots,
    playerStat::fouls,       playerStat::chargesTaken};

// A `noCounter` here is what turns an assist, a steal or a charge of the opponent into a refusal.
constexpr codeCounters theirCounters{opntStat::threePtAtt,
                                     opntStat::threePtMade,
                                     opntStat::twoPtAtt,
                                     opntStat::twoPtMade,
                                     opntStat::freeThrowAtt,
                                     opntStat::freeThrowMade,
                                     opntStat::offRebounds,
                                     opntStat::defRebounds,
                                     noCounter,
                                     noCounter,
                                     opntStat::turnovers,
                                     opntStat::blockedShots,
                                     opntStat::fouls,
                                     noCounter};

// Adds one to a counter that stays within `limit`; the refusal when it would not.
std::string bump(std::uint16_t& counter, std::uint16_t limit, const std::string& refusal) {
    // The test comes before the count, so a counter at 98 becomes 99 and one at 99 stays and
    // refuses. An empty string means it was counted.
    if (counter >= limit) return refusal;
    ++counter;
    return {};
}

}  // namespace

// The pointer leads into `players` and goes stale when a line is added.
const boxLine* boxScore::lineOf(const playerName& name) const {
    for (const boxLine& line : players) {
        if (line.name.sameName(name)) return &line;
    }
    return nullptr;
}

// Without a starting box the builder begins empty in period 1. With one, it goes on after the last
// scored period, but the floor is still empty: until a substitution brings players on, the start
// of a period credits nobody. The `quarters` flags start false too, even for players whose
// counters already hold quarters played.
boxBuilder::boxBuilder(const startingBox* start) {
    if (start == nullptr) return;
    box_.scores = start->scores;
    box_.opponent = start->opponent;
    for (const playerRecord& record : start->players) {
        boxLine& line = box_.players.emplace_back();
        line.name = playerName(record.name().lastName(), record.name().firstName());
        line.stats = record.getStatRecord();
    }
    period_ = firstPeriodAfter(box_.scores);
}

bool boxBuilder::isOnFloor(const playerName& name) const {
    return std::any_of(floor_.begin(), floor_.end(),
                       [&](const playerName& on) { return on.sameName(name); });
}

// Finds the player's line or adds an empty one at the end. Adding may move the lines in memory, so
// use the returned reference before the next call.
boxLine& boxBuilder::lineFor(const playerName& name) {
    for (boxLine& line : box_.players) {
        if (line.name.sameName(name)) return line;
    }
    boxLine& line = box_.players.emplace_back();
    line.name = playerName(name.lastName(), name.firstName());
    return line;
}

void boxBuilder::credit(boxLine& line) {
    // Overtimes are not credited, and a quarter is credited once. The period must be tested first:
    // in period 5 the index would be 4, past the four flags.
    if (period_ > quarterCount || line.quarters[static_cast<std::size_t>(period_ - 1)]) return;
    line.quarters[static_cast<std::size_t>(period_ - 1)] = true;
    // The starting box may already count quarters for this player, so the sum is held at four.
    line.stats[playerStat::quartersPlayed] = std::min<std::uint16_t>(
        quarterCount, static_cast<std::uint16_t>(line.stats[playerStat::quartersPlayed] + 1));
}

void boxBuilder::startPeriod() {
    // Does its work once a period. Our plays, the opponent's plays and the end of the period call
    // it, but substitutions do not, so changes made before the first play still decide who is
    // credited.
    if (periodStarted_) return;
    periodStarted_ = true;
    for (const playerName& name : floor_)
        credit(lineFor(name));
}

std::string boxBuilder::addPoints(bool team, int points) {
    const std::size_t side = team ? 0 : 1;
    // Every overtime goes to the fifth column. Points of the opponent in period 6 give column 4
    // and side 1, so index 2 * 4 + 1 = 9.
    const std::size_t period =
        period_ <= quarterCount ? static_cast<std::size_t>(period_ - 1) : quarterCount;
    std::uint16_t& inPeriod = box_.scores[2 * period + side];
    std::uint16_t& final = box_.scores[scoreStat::teamFinal + side];
    // Both limits are tested before either total is written, so the column and the final stay in
    // step. With 98 in the period, a free throw fits but a two makes 100 and is refused.
    if (inPeriod + points > counterLimit) return rangeMessage(counterLimit);
    if (final + points > finalLimit) return rangeMessage(finalLimit);
    inPeriod = static_cast<std::uint16_t>(inPeriod + points);
    final = static_cast<std::uint16_t>(final + points);
    return {};
}

std::string boxBuilder::applyOurs(const play& p) {
    // The reference stays good through `applyCodes`, which adds no lines. A line added for a play
    // that is then refused goes away when `apply` restores the box.
    boxLine& line = lineFor(p.player);
    if (std::string refusal = applyCodes(line.stats, p, true); !refusal.empty()) return refusal;
    // A player who does something plays in that period, on the floor or not.
    credit(line);
    return {};
}

std::string boxBuilder::applyTheirs(const play& p) {
    return applyCodes(box_.opponent, p, false);
}

template <class Stats>
std::string boxBuilder::applyCodes(Stats& s, const play& p, bool ours) {
    // One body serves both records, as only the positions of the counters differ. The codes count
    // one after another, and the first refusal ends the loop with the earlier ones already
    // counted; undoing them is left to `apply`.
    const codeCounters& at = ours ? ourCounters : theirCounters;
    const std::string tooMany = rangeMessage(counterLimit);
    // Zero points mark a miss, which counts the attempt alone. A three made by our side adds one
    // attempt, one made and three points to the team's period and final.
    auto shot = [&](std::size_t att, std::size_t made, int points) {
        std::string refusal = bump(s[att], counterLimit, tooMany);
        if (refusal.empty() && points > 0) refusal = bump(s[made], counterLimit, tooMany);
        if (refusal.empty() && points > 0) refusal = addPoints(ours, points);
        return refusal;
    };
    for (playCode code : p.codes) {
        std::string refusal;
        switch (code) {
            case playCode::twoMade:
                refusal = shot(at.twoPtAtt, at.twoPtMade, 2);
                break;
            case playCode::twoMissed:
                refusal = shot(at.twoPtAtt, at.twoPtMade, 0);
                break;
            case playCode::threeMade:
                refusal = shot(at.threePtAtt, at.threePtMade, 3);
                break;
            case playCode::threeMissed:
                refusal = shot(at.threePtAtt, at.threePtMade, 0);
                break;
            case playCode::freeThrowMade:
                refusal = shot(at.freeThrowAtt, at.freeThrowMade, 1);
                break;
            case playCode::freeThrowMissed:
                refusal = shot(at.freeThrowAtt, at.freeThrowMade, 0);
                break;
            case playCode::foul:
                // Our players foul out at five; the opponent's fouls are the team's.
                refusal = ours ? bump(s[at.fouls], foulLimit, foulMessage)
                               : bump(s[at.fouls], counterLimit, tooMany);
                break;
            default: {
                // A steal for the opponent finds `noCounter` and is refused with "The opponent's
                // record has no steals."
                const std::size_t counter = at.counterOf(code);
                refusal = counter != noCounter ? bump(s[counter], counterLimit, tooMany)
                                               : "The opponent's record has no " +
                                                     std::string(codeText(code)) + "s.";
            }
        }
        if (!refusal.empty()) return refusal;
    }
    return {};
}

std::string boxBuilder::applySubstitution(const play& p) {
    // Players go out before others come in, so a full floor can swap: five less one plus one is
    // five again. The number is tested only after all changes, so one out and two in makes six and
    // is refused. A name given twice under `in` is refused the second time, since the first has
    // put him on the floor.
    for (const playerName& name : p.out) {
        const auto on = std::find_if(floor_.begin(), floor_.end(),
                                     [&](const playerName& n) { return n.sameName(name); });
        if (on == floor_.end()) return name.fullName() + " is not on the floor.";
        floor_.erase(on);
    }
    for (const playerName& name : p.in) {
        if (isOnFloor(name)) return name.fullName() + " is on the floor already.";
        floor_.push_back(playerName(name.lastName(), name.firstName()));
    }
    if (floor_.size() > floorSize)
        return "No more than five players can be on the floor.  Take a player out first.";
    // Coming on once the period is under way plays in it; before its first play, the
    // period's start credits whoever is on the floor then.
    if (periodStarted_) {
        for (const playerName& name : p.in)
            credit(lineFor(name));
    }
    return {};
}

std::string boxBuilder::apply(const play& p) {
    // All four members are kept because a refusal may come after any of them has changed. A new
    // member that a play can change must be kept and restored here too. The restore also takes
    // back `startPeriod`, so a refused first play leaves the period not yet begun.
    const boxScore keptBox = box_;
    const std::vector<playerName> keptFloor = floor_;
    const int keptPeriod = period_;
    const bool keptStarted = periodStarted_;
    std::string refusal;
    switch (p.kind) {
        case playKind::ours:
            startPeriod();
            refusal = applyOurs(p);
            break;
        case playKind::theirs:
            startPeriod();
            refusal = applyTheirs(p);
            break;
        case playKind::substitute:
            refusal = applySubstitution(p);
            break;
        case playKind::endPeriod:
            // Must come before the period moves on, or the credit would go to the next quarter. It
            // also gives the players on the floor their quarter when no play was entered in it.
            startPeriod();
            ++period_;
            periodStarted_ = false;
            break;
    }
    if (!refusal.empty()) {
        box_ = keptBox;
        floor_ = keptFloor;
        period_ = keptPeriod;
        periodStarted_ = keptStarted;
    }
    return refusal;
}

std::vector<std::pair<std::uint32_t, play>> playsInForce(const std::vector<logEntry>& entries) {
    std::vector<std::pair<std::uint32_t, play>> plays;
    // A removal or change names the number of the play it was added under, not that of a later
    // change to it. Adding 1 and 2, changing 1 by entry 3 and removing 2 by entry 4 leaves one
    // play, still numbered 1, with the content of entry 3. A target that is not in force is passed
    // over.
    auto find = [&](std::uint32_t number) {
        return std::find_if(plays.begin(), plays.end(),
                            [&](const auto& p) { return p.first == number; });
    };
    for (const logEntry& entry : entries) {
        switch (entry.what) {
            case logEntry::kind::add:
                plays.emplace_back(entry.number, entry.thePlay);
                break;
            case logEntry::kind::remove:
                if (auto at = find(entry.target); at != plays.end()) plays.erase(at);
                break;
            case logEntry::kind::change:
                if (auto at = find(entry.target); at != plays.end()) at->second = entry.thePlay;
                break;
        }
    }
    return plays;
}

replayedGame replay(const startingBox* start, const std::vector<logEntry>& entries) {
    replayedGame game{{}, boxBuilder(start), {}};
    for (auto& [number, thePlay] : playsInForce(entries)) {
        // Taken before the play is applied, since an end of period moves the builder on and its
        // line must carry the period it closed.
        const int period = game.state.period();
        std::string refusal = game.state.apply(thePlay);
        // The builder is as it was before the refused play, so the next ones are applied as if
        // that play were not in the log.
        if (!refusal.empty()) {
            game.refused.emplace_back(number, std::move(refusal));
            continue;
        }
        game.lines.push_back(
            {number, std::move(thePlay), period, game.state.teamPoints(), game.state.opntPoints()});
    }
    return game;
}
