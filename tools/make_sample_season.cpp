// Writes the sample season: one team of 12 players and 20 games of all three types with full,
// consistent statistics, through the program's own data layer so the files are exactly what the
// program writes. Usage: make_sample_season DIR (DIR must exist; its team and game files are
// replaced).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "data/game_file.h"
#include "data/notify.h"
#include "data/records.h"
#include "data/team_file.h"

namespace {

// A small linear congruential generator: the same numbers on every machine and library.
class sampleRandom {
  public:
    // The seed fixes the whole sequence, so equal seeds give equal seasons.
    explicit sampleRandom(uint32_t seed) : state_(seed) {}
    // A whole number from lo to hi inclusive.
    int between(int lo, int hi) {
        // Unsigned 32-bit arithmetic wraps on overflow, which serves as the generator's modulus.
        state_ = state_ * 1664525u + 1013904223u;
        // The low 8 bits are dropped because they repeat with short periods in a generator of this
        // kind. lo must not exceed hi: the divisor is the count of possible values, so between(3,
        // 4) takes the remainder by 2 and adds 3.
        return lo + static_cast<int>((state_ >> 8) % static_cast<uint32_t>(hi - lo + 1));
    }

  private:
    uint32_t state_;
};

struct samplePlayer {
    const char* last;
    const char* first;
    // Also scales rebounds, assists and blocked shots in playerLine().
    int skill;  // 1 (bench) to 5 (star): shapes minutes and shots
};

const samplePlayer players[] = {
    {"Anderson", "Marcus", 5}, {"Brooks", "Tyler", 4}, {"Carter", "Jamal", 4},
    {"Diaz", "Luis", 3},       {"Evans", "Chris", 3},  {"Foster", "Devon", 3},
    {"Green", "Andre", 2},     {"Hughes", "Sam", 2},   {"Jackson", "Eli", 2},
    {"Kim", "Daniel", 1},      {"Lopez", "Mateo", 1},  {"Miller", "Jake", 1},
};

struct sampleGame {
    int month, day, year;
    const char* opponent;
    bool home;
    uint16_t type;
};

// The 2005-06 season: November to March, conference play from December, a tournament in March.
const sampleGame games[] = {
    {11, 18, 5, "Westfield Wolves", true, gtNonconference},
    {11, 22, 5, "Riverside Rams", false, gtNonconference},
    {11, 29, 5, "Lakeview Lancers", true, gtNonconference},
    {12, 2, 5, "North Valley Knights", true, gtConference},
    {12, 9, 5, "Hillcrest Hawks", false, gtConference},
    {12, 16, 5, "St. Mary's Saints", true, gtConference},
    {12, 28, 5, "Oak Park Panthers", false, gtNonconference},
    {12, 30, 5, "Bayside Bulldogs", true, gtNonconference},
    {1, 6, 6, "Central Cougars", false, gtConference},
    {1, 13, 6, "North Valley Knights", false, gtConference},
    {1, 20, 6, "Hillcrest Hawks", true, gtConference},
    {1, 27, 6, "St. Mary's Saints", false, gtConference},
    {2, 3, 6, "Central Cougars", true, gtConference},
    {2, 10, 6, "Eastside Eagles", false, gtConference},
    {2, 14, 6, "Pine Ridge Pioneers", true, gtNonconference},
    {2, 17, 6, "Eastside Eagles", true, gtConference},
    {2, 24, 6, "Hillcrest Hawks", true, gtTournament},
    {3, 1, 6, "Riverside Rams", false, gtTournament},
    {3, 4, 6, "North Valley Knights", false, gtTournament},
    {3, 10, 6, "Springfield Spartans", false, gtTournament},
};

// One player's line: shots made never exceed attempts, at most 5 fouls.
playerStats playerLine(const samplePlayer& p, sampleRandom& r) {
    playerStats s{};
    // Skill 4 and 5 play 3 or 4 quarters, skill 2 and 3 at least one; only skill 1 can draw 0 and
    // sit out.
    const int quarters = p.skill >= 4   ? r.between(3, 4)
                         : p.skill >= 2 ? r.between(1, 4)
                                        : r.between(0, 2);
    // The line stays all zero, and main() uses the zero quarters to leave the player's
    // data-entered mark unset.
    if (quarters == 0) return s;  // did not play
    s[playerStat::quartersPlayed] = static_cast<uint16_t>(quarters);
    // Ranges from 1 to 20. A star playing 4 quarters gets 5 * 4 = 20, hence up to 7 three-point
    // attempts, 6 to 12 two-point attempts and up to 7 free throws.
    const int volume = p.skill * quarters;
    const auto shots = [&](int att, int pctLo, int pctHi, int attIndex, int madeIndex) {
        // The division rounds down and the percentages passed in stay below 100, so made cannot
        // exceed att: 7 attempts at 45 percent give 315 / 100 = 3.
        const int made = att * r.between(pctLo, pctHi) / 100;
        s[attIndex] = static_cast<uint16_t>(att);
        s[madeIndex] = static_cast<uint16_t>(made);
    };
    shots(r.between(0, volume / 3 + 1), 20, 45, playerStat::threePtAtt, playerStat::threePtMade);
    shots(r.between(volume / 3, volume / 2 + 2), 35, 60, playerStat::twoPtAtt,
          playerStat::twoPtMade);
    shots(r.between(0, volume / 3 + 1), 55, 90, playerStat::freeThrowAtt,
          playerStat::freeThrowMade);
    s[playerStat::offRebounds] = static_cast<uint16_t>(r.between(0, quarters));
    s[playerStat::defRebounds] = static_cast<uint16_t>(r.between(0, quarters + p.skill));
    s[playerStat::fouls] = static_cast<uint16_t>(r.between(0, std::min(5, quarters + 1)));
    s[playerStat::assists] = static_cast<uint16_t>(r.between(0, quarters + p.skill / 2));
    s[playerStat::steals] = static_cast<uint16_t>(r.between(0, quarters / 2 + 1));
    s[playerStat::turnovers] = static_cast<uint16_t>(r.between(0, quarters));
    s[playerStat::blockedShots] = static_cast<uint16_t>(r.between(0, p.skill / 2));
    // The product is 1 only when both draws are 1, about one time in four.
    s[playerStat::chargesTaken] = static_cast<uint16_t>(r.between(0, 1) * r.between(0, 1));
    s[playerStat::pointsAgainst] = static_cast<uint16_t>(r.between(0, 3 * quarters));
    return s;
}

int points(const playerStats& s) {
    return 3 * s[playerStat::threePtMade] + 2 * s[playerStat::twoPtMade] +
           s[playerStat::freeThrowMade];
}

// Splits a total into n parts, each at least a quarter of an even share.
std::vector<int> splitScore(int total, int n, sampleRandom& r) {
    std::vector<int> parts(n, 0);
    int left = total;
    for (int i = 0; i < n - 1; ++i) {
        // The even share is taken afresh from what is left, so a high or low part is spread over
        // the later ones. For 60 in 4 parts the first share is 15 and the part 11 to 18; after 18,
        // the next share is 42 / 3 = 14.
        const int share = left / (n - i);
        parts[i] = r.between(share * 3 / 4, share * 5 / 4);
        left -= parts[i];
    }
    // The last part takes the remainder, which makes the sum exact despite the rounding above.
    parts[n - 1] = left;
    return parts;
}

// The opponent's record for a game: made shots that add up to its final score exactly.
opntStats opponentLine(int final, int gameIndex, sampleRandom& r) {
    opntStats o{};
    const int threes = r.between(1, std::max(1, final / 12));
    // Capped at what the threes leave over, so twos cannot go negative. This relies on a final
    // score of at least 3.
    const int free = std::min(r.between(6, 16), final - 3 * threes);
    int twos = (final - 3 * threes - free) / 2;
    // Takes up the odd point lost in halving. For a final of 60 with 5 threes and free = 10, twos
    // is 35 / 2 = 17 and freeMade is 60 - 15 - 34 = 11.
    const int freeMade = final - 3 * threes - 2 * twos;
    o[opntStat::threePtMade] = static_cast<uint16_t>(threes);
    // Works back from made shots to attempts. The percentage is below 100, so attempts are never
    // fewer than made: 5 threes at 42 percent give 11.
    o[opntStat::threePtAtt] = static_cast<uint16_t>(threes * 100 / r.between(25, 42));
    o[opntStat::twoPtMade] = static_cast<uint16_t>(twos);
    o[opntStat::twoPtAtt] = static_cast<uint16_t>(twos * 100 / r.between(38, 55));
    o[opntStat::freeThrowMade] = static_cast<uint16_t>(freeMade);
    o[opntStat::freeThrowAtt] = static_cast<uint16_t>(freeMade * 100 / r.between(60, 85));
    o[opntStat::offRebounds] = static_cast<uint16_t>(r.between(5, 14));
    o[opntStat::defRebounds] = static_cast<uint16_t>(r.between(14, 26));
    o[opntStat::fouls] = static_cast<uint16_t>(r.between(10, 22));
    o[opntStat::turnovers] = static_cast<uint16_t>(r.between(8, 20));
    o[opntStat::blockedShots] = static_cast<uint16_t>(r.between(0, 6));
    o[opntStat::gamesWon] = static_cast<uint16_t>(r.between(0, gameIndex));
    // Wins and losses add up to the number of games already written, so the first opponent stands
    // at 0-0.
    o[opntStat::gamesLost] = static_cast<uint16_t>(gameIndex - o[opntStat::gamesWon]);
    return o;
}

// Set by the notify handler and read at the end of main(), so a reported problem changes the exit
// code even if no call returned a failure.
bool failed = false;

}  // namespace

// Returns 2 for wrong usage, 1 for a failure and 0 for success. An early return leaves the files
// written so far in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sample_season DIR\n";
        return 2;
    }
    setNotifyHandler([](notifyKind, const std::string& text) {
        std::cerr << "make_sample_season: " << text << '\n';
        failed = true;
    });
    // Later relative paths, including the "." below, now refer to DIR. This throws if DIR does not
    // exist.
    std::filesystem::current_path(argv[1]);
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".CBT" || ext == ".CBG") std::filesystem::remove(entry.path());
    }

    teamFileMgr teams;
    teamFile team;
    if (teams.addTeam("Central Eagles", team) != 0) return 1;
    for (const samplePlayer& p : players)
        if (team.addPlayer(playerName(p.last, p.first)) == writeResult::failed) return 1;

    // Needs the team's directory and file name, so it comes after addTeam().
    gameFileMgr schedule(team.dir(), team.fileName());
    // One generator serves the whole season, so an added, removed or reordered draw changes the
    // numbers that follow it.
    sampleRandom r(20051118);
    int gameIndex = 0;
    for (const sampleGame& g : games) {
        std::unique_ptr<gameFile> game;
        const scheduleItem item(g.month, g.day, g.year, g.opponent, g.home, g.type);
        if (schedule.addGame(item, team.roster(), game) != 1) return 1;

        // Summed from the player lines, so the team's final score agrees with its players'
        // statistics.
        int teamPoints = 0;
        for (const samplePlayer& p : players) {
            const playerName name(p.last, p.first);
            const playerStats line = playerLine(p, r);
            teamPoints += points(line);
            if (game->setPlayerRec(name, line) == writeResult::failed) return 1;
            if (line[playerStat::quartersPlayed] != 0 &&
                team.setDataEntered(name) == writeResult::failed)
                return 1;
        }
        // Most games are won; a few are lost, and one goes to overtime.
        const bool overtime = gameIndex == 11;
        // The overtime game is won by 2 to 5. Otherwise one game in four on average is lost by 1
        // to 12 and the rest are won by 1 to 18, so no game ends level.
        int opntPoints = overtime               ? teamPoints - r.between(2, 5)
                         : r.between(0, 3) == 0 ? teamPoints + r.between(1, 12)
                                                : teamPoints - r.between(1, 18);
        scoreRecord scores{};
        // Overtime needs a level score after four quarters. With finals of 70 and 67 and a draw of
        // 8, both sides have 62 in regulation and score 8 and 5 in overtime. The draw of at least
        // 6 exceeds the largest margin of 5, so the opponent's overtime points stay positive.
        const int regulation = overtime ? teamPoints - r.between(6, 10) : teamPoints;
        const int opntRegulation = overtime ? regulation : opntPoints;
        const std::vector<int> teamQuarters = splitScore(regulation, 4, r);
        const std::vector<int> opntQuarters = splitScore(opntRegulation, 4, r);
        for (int q = 0; q < 4; ++q) {
            // Quarter scores alternate: even slots hold the team, odd slots the opponent.
            scores[2 * q] = static_cast<uint16_t>(teamQuarters[q]);
            scores[2 * q + 1] = static_cast<uint16_t>(opntQuarters[q]);
        }
        scores[scoreStat::teamOT] = static_cast<uint16_t>(teamPoints - regulation);
        scores[scoreStat::opntOT] = static_cast<uint16_t>(opntPoints - opntRegulation);
        scores[scoreStat::teamFinal] = static_cast<uint16_t>(teamPoints);
        scores[scoreStat::opntFinal] = static_cast<uint16_t>(opntPoints);
        opntRecord opponent;
        opponent.setOpntRecord(opponentLine(opntPoints, gameIndex, r));
        if (game->setScores(scores) == writeResult::failed ||
            game->setOpntRec(opponent) == writeResult::failed)
            return 1;
        ++gameIndex;
    }
    return failed ? 1 : 0;
}
