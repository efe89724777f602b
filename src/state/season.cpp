/*
 * Carries out the commands on the team, its games and the current game, keeping memory and files
 * in step. Opening and adding a team both end in beginTeam, which replaces the game list; edits of
 * a game go through the current game; roster changes are noted in a changeJournal before any file
 * is touched. The game edits use `game` unchecked, and addGame and removeGame use `games` so,
 * hence a game must be current or a team open before they are called.
 */
#include "state/season.h"

#include "data/atomic_file.h"
#include "data/change_journal.h"
#include "data/last_team.h"

void season::dropGame() {
    game.reset();
    changed(stateChange::game);
}

// Expects `team` to be the new one already. The listener hears of the dropped game while `games`
// is still the former list; at the team notice all members are in place.
void season::beginTeam() {
    dropGame();
    games.reset();
    if (team.teamExists()) {
        games = std::make_unique<gameFileMgr>(team.dir(), team.fileName(),
                                              gameFileMgr::keeping::refreshed);
        keepLastTeam(team.dir(), team.fileName());
    }
    changed(stateChange::team);
}

bool season::openTeam(std::string_view fileName) {
    team.closeTeamFile();
    const bool opened = team.openTeamFile(fileName);
    beginTeam();
    return opened;
}

bool season::addTeam(std::string_view name) {
    // Here 0 means added; with anything else the open team's games and current game are left
    // alone.
    if (teams.addTeam(name, team) != 0) return false;
    beginTeam();
    return true;
}

writeResult season::renameTeam(std::string_view name) {
    const writeResult renamed = team.setTeamName(name, teams);
    if (renamed == writeResult::written) changed(stateChange::team);
    return renamed;
}

void season::closeTeam() {
    dropGame();
    games.reset();
    team.closeTeamFile();
    changed(stateChange::team);
}

bool season::removeGamesOf(const std::filesystem::path& dir, std::string_view fileName) {
    // The open team's files go through the season's own list, so that it does not go on listing
    // deleted games. Name and folder must both match, as another folder may hold a file of the
    // same name.
    if (games && games->teamFileName() == fileName && games->dir() == dir) {
        dropGame();
        games->removeGames();
        // Entries left over stand for files that could not be deleted; the list is kept for them.
        if (!games->getDFList().empty()) return false;
        games.reset();
        return true;
    }
    gameFileMgr others(dir, std::string(fileName));
    others.removeGames();
    return others.getDFList().empty();
}

bool season::removeTeamFile(const std::filesystem::path& dir, std::string_view fileName) {
    if (team.teamExists() && team.fileName() == fileName && team.dir() == dir) closeTeam();
    if (!removeFile(dir / fileName)) return false;
    forgetLastTeam(dir, fileName);
    teams.markDirty();
    return true;
}

bool season::selectGame(const std::filesystem::path& path) {
    game.reset();
    game = std::make_unique<gameFile>(path);
    // Still marked for reloading right after being made means that the read failed. The previous
    // game is gone by then too, so dropGame tells the listener that none is current.
    if (game->needsReload()) {
        dropGame();  // the read failed and has said so
        return false;
    }
    changed(stateChange::game);
    return true;
}

bool season::addGame(const scheduleItem& item) {
    if (games->addGame(item, team.roster(), game) != 1) return false;
    changed(stateChange::game);
    return true;
}

writeResult season::setGameItem(const scheduleItem& item) {
    const writeResult result = game->setSchedItem(item);
    if (result == writeResult::written) {
        // Passes the new schedule data on to the game list; a result other than `written` leaves
        // the list and the listener alone.
        games->gameChanged(game->path(), game->schedItem());
        changed(stateChange::game);
    }
    return result;
}

writeResult season::setScores(const scoreRecord& scores) {
    return game->setScores(scores);
}

writeResult season::setOpntRec(const opntRecord& rec) {
    return game->setOpntRec(rec);
}

writeResult season::setPlayerStats(const playerName& name, const playerStats& stats) {
    // Only a failure stops here; a player already marked goes on to have his counters stored.
    if (team.setDataEntered(name) == writeResult::failed) return writeResult::failed;
    return game->setPlayerRec(name, stats);
}

bool season::removeGame(const std::filesystem::path& path) {
    if (game && game->path() == path) dropGame();
    if (!removeFile(path)) return false;
    games->gameRemoved(path);
    return true;
}

void season::refresh() {
    if (teams.dirty()) teams.buildTeamLists();
    if (games) games->refreshKept();
    if (games && games->dirty()) games->buildGameLists();
    if (game) game->refresh();
}

namespace {

// A change carried into the games, then into the team file.
rosterResult rosterOutcome(writeResult team, bool everyGame) {
    // A failure on either side gives `partly`, since the other side may already hold the change.
    return team != writeResult::failed && everyGame ? rosterResult::done : rosterResult::partly;
}

}  // namespace

rosterResult season::addPlayer(const playerName& name) {
    // A named object, so that it lives until both the team file and the games have been dealt
    // with.
    const changeJournal change(team.dir(), pendingChange::addPlayer(team.fileName(), name));
    // The team file comes first here, so a player it refuses, as with a full roster, reaches no
    // game.
    if (!change.ok() || team.addPlayer(name) == writeResult::failed) return rosterResult::failed;
    if (games && !games->addPlayer(name, game.get())) return rosterResult::partly;
    return rosterResult::done;
}

rosterResult season::removePlayer(std::string_view displayName) {
    const changeJournal change(
        team.dir(), pendingChange::removePlayer(team.fileName(), std::string(displayName)));
    if (!change.ok()) return rosterResult::failed;
    // The games come first, and a failure among them does not keep the team file from being
    // changed. Without a game list there is nothing to carry over, which counts as success.
    const bool everyGame = !games || games->removePlayer(displayName, game.get());
    return rosterOutcome(team.removePlayer(displayName), everyGame);
}

rosterResult season::renamePlayer(const playerName& oldName, const playerName& newName) {
    const changeJournal change(team.dir(),
                               pendingChange::editPlayer(team.fileName(), oldName, newName));
    if (!change.ok()) return rosterResult::failed;
    const bool everyGame = !games || games->editPlayerName(oldName, newName, game.get());
    return rosterOutcome(team.editPlayerName(oldName, newName), everyGame);
}

season& programSeason() {
    // Made on the first call, so it is ready even for the references bound before main starts.
    static season theSeason;
    return theSeason;
}
