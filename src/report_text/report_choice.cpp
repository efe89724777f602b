/*
 * Turns the choice words of a report into lists of games, player records or names. A false result
 * means the choice needs the user's own marks, and the list passed in has not been touched.
 */
#include "report_text/report_choice.h"

#include <algorithm>

bool listChosenGames(gameFileMgr& games, uint16_t choice, schedList& list) {
    switch (choice) {
        case gcAll:
            games.getDateOpntStrings(list);
            return true;
        case gcConference:
            games.getConfDOStrings(list);
            return true;
        case gcNonconference:
            games.getNConfDOStrings(list);
            return true;
        case gcTournament:
            games.getTrmtDOStrings(list);
            return true;
        default:
            return false;
    }
}

bool listChosenGamePlayers(gameFile& game, uint16_t choice, playerRecordList& players) {
    switch (choice) {
        case tpPlayed:
            game.playersWhoPlayed(players);
            return true;
        case tpMarked:
            return false;
        default:
            players = game.getPlayerRecList();
            return true;
    }
}

bool listChosenSeasonPlayers(const teamFile& team, uint16_t choice,
                             std::vector<std::string>& players) {
    if (choice != 0) return false;
    team.getPlayerNames(players);
    return true;
}

// Filters the team's own list instead of sorting `marked`: the order is the team's, and a name
// marked twice, or one the team lacks, adds nothing. An empty `marked` gives an empty result.
std::vector<std::string> inTeamOrder(const teamFile& team, const std::vector<std::string>& marked) {
    std::vector<std::string> names;
    team.getPlayerNames(names);
    std::erase_if(names, [&](const std::string& name) {
        return std::ranges::find(marked, name) == marked.end();
    });
    return names;
}
