#include "state/season.h"

#include "data/atomic_file.h"
#include "data/fixed_text.h"
#include "data/last_team.h"

void season::dropGame() {
    game.reset();
    changed(stateChange::game);
}

void season::beginTeam() {
    dropGame();
    games.reset();
    if (team.teamExists()) {
        games = std::make_unique<gameFileMgr>(team.dir(), team.fileName());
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
    if (teams.addTeam(name, team) != 0) return false;
    beginTeam();
    return true;
}

writeResult season::renameTeam(std::string_view name) {
    if (fixedText(name, teamNameWidth) == team.teamName()) return writeResult::unchanged;
    if (team.setTeamName(name, teams) != 0) return writeResult::failed;
    changed(stateChange::team);
    return writeResult::written;
}

void season::closeTeam() {
    dropGame();
    games.reset();
    team.closeTeamFile();
    changed(stateChange::team);
}

bool season::removeGamesOf(const std::filesystem::path& dir, std::string_view fileName) {
    if (games && games->teamFileName() == fileName && games->dir() == dir) {
        dropGame();
        games->removeGames();
        if (!games->getDFList().empty()) return false;
        games.reset();
        return true;
    }
    gameFileMgr others(dir, std::string(fileName));
    others.removeGames();
    return others.getDFList().empty();
}

bool season::selectGame(const std::filesystem::path& path) {
    game.reset();
    game = std::make_unique<gameFile>(path);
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

bool season::setGameItem(const scheduleItem& item) {
    if (game->setSchedItem(item) != 0) {
        game->readGame();
        return false;
    }
    games->markDirty();
    changed(stateChange::game);
    return true;
}

bool season::removeGame(const std::filesystem::path& path) {
    if (game && game->path() == path) dropGame();
    if (!removeFile(path)) return false;
    games->markDirty();
    return true;
}

void season::refresh() {
    if (game) game->refresh();
}

season& programSeason() {
    static season theSeason;
    return theSeason;
}
