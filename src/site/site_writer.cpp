/*
 * Makes the whole site in memory, then brings a folder into line with it. makeSite gathers the
 * season once and turns it into a list of named files, and writeSite takes such a list and
 * compares it with the disk. Deletion starts only after every file is in place, so a failed write
 * leaves the old pages where they were.
 */
#include "site/site_writer.h"

#include <algorithm>
#include <system_error>

#include "data/atomic_file.h"
#include "site/site_pages.h"

namespace fs = std::filesystem;

std::vector<siteFile> makeSite(const teamFile& team, gameFileMgr& games,
                               const ratingRecord& weights) {
    gameFileMgr::readBatch batch(games);  // each game file read once by the queries
    const siteSeason season = gatherSeason(team, games, weights);
    std::vector<siteFile> files;
    files.push_back({"index.html", indexPage(season)});
    files.push_back({std::string(styleSheetName), std::string(styleSheet())});
    files.push_back({std::string(sortScriptName), std::string(sortScript())});
    for (const siteGame& game : season.games)
        files.push_back({game.page, gamePage(season, game, gameTotals(season, games, game))});
    for (std::size_t i = 0; i < season.players.size(); ++i)
        files.push_back({season.players[i].page, playerPage(season, i)});
    return files;
}

// Guards the deletion in writeSite: "game-old.html" passes, while "index.html" or "notes.html"
// does not and stays in the folder.
bool isSitePageName(std::string_view name) {
    return name.ends_with(".html") && (name.starts_with("game-") || name.starts_with("player-"));
}

siteWriteResult writeSite(const fs::path& folder, const std::vector<siteFile>& files) {
    siteWriteResult result;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        result.failed = folder.string();
        return result;
    }
    std::string old;
    for (const siteFile& file : files) {
        const fs::path path = folder / file.name;
        // When readFile gives false the contents are not compared, and the file is written.
        if (readFile(path, old) && old == file.content) {
            ++result.unchanged;
            continue;
        }
        if (replaceFile(path, file.content) != replaceOutcome::done) {
            result.failed = file.name;
            return result;
        }
        ++result.written;
    }
    // Collected first and deleted after the walk, since the standard leaves open whether a
    // directory iterator notices entries removed under it.
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const bool kept =
            std::ranges::any_of(files, [&](const siteFile& f) { return f.name == name; });
        if (!kept && isSitePageName(name) && entry.is_regular_file(ec))
            stale.push_back(entry.path());
    }
    for (const fs::path& path : stale) {
        if (!removeFile(path)) {
            result.failed = path.filename().string();
            return result;
        }
        ++result.removed;
    }
    return result;
}
