/*
 * Gathers what the pages show: the games with their files and plays, the players, and the season's
 * figures. gatherSeason goes through the schedule first, then the roster, and draws page names
 * from one shared list so that no two pages collide. The figures come last, from the same lists of
 * games and names. gameTotals later makes the same kind of figures for a single game of that
 * season.
 */
#include "site/site_season.h"

#include <algorithm>
#include <cctype>

#include "live/live_game.h"

namespace {

std::string lowered(std::string text) {
    // The unsigned char matters: tolower is undefined for a negative char, which bytes above 0x7F
    // can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The plays in force of the game's log, in their order; none without a log.
std::vector<sitePlay> playsOf(const std::filesystem::path& gamePath) {
    std::vector<sitePlay> plays;
    const std::optional<gamePlays> kept = readGamePlays(gamePath);
    if (!kept) return plays;
    for (const playLine& line : kept->game.lines) {
        const play& p = line.thePlay;
        // A play of neither side leaves the name empty.
        std::string who = p.kind == playKind::ours     ? p.player.fullName()
                          : p.kind == playKind::theirs ? "Opponent"
                                                       : "";
        plays.push_back({periodName(line.period),
                         std::to_string(line.teamScore) + "-" + std::to_string(line.opntScore),
                         std::move(who), playText(line)});
    }
    return plays;
}

}  // namespace

std::string pageName(std::string_view prefix, std::string_view text,
                     std::vector<std::string>& taken) {
    // "Al B. (2)" with the prefix "player" gives "player-al-b-2.html": a run of other characters
    // becomes one hyphen, with none at either end.
    std::string slug;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up count as separators, whatever the locale calls a letter.
        if (u < 0x80 && std::isalnum(u)) {
            slug += static_cast<char>(std::tolower(u));
        } else if (!slug.empty() && slug.back() != '-') {
            slug += '-';
        }
    }
    while (!slug.empty() && slug.back() == '-')
        slug.pop_back();
    const std::string stem = std::string(prefix) + (slug.empty() ? "" : "-" + slug);
    std::string name = stem + ".html";
    // A second "player-al.html" becomes "player-al-2.html", the next "player-al-3.html".
    for (int n = 2; std::ranges::find(taken, name) != taken.end(); ++n)
        name = stem + "-" + std::to_string(n) + ".html";
    taken.push_back(name);
    return name;
}

siteSeason gatherSeason(const teamFile& team, gameFileMgr& games, const ratingRecord& weights) {
    siteSeason season;
    season.teamName = team.teamName();
    season.weights = weights;
    std::vector<std::string> taken = {"index.html"};
    schedList all;
    games.getDateOpntStrings(all);
    for (const std::string& display : all) {
        siteGame& g = season.games.emplace_back();
        g.displayString = display;
        const std::filesystem::path path = games.gamePathOf(display);
        g.page = pageName("game", lowered(path.stem().string()), taken);
        g.game = std::make_unique<gameFile>(path);
        g.readable = !g.game->needsReload();
        // Set only for a readable game, which the pages rely on.
        g.hasData = g.readable && g.game->dataEntered();
        g.plays = playsOf(path);
    }
    // The players in the order of the Team Season Players report, whose rows they get.
    std::vector<std::string> names;
    team.getPlayerNames(names);
    for (const std::string& name : names) {
        // A name not found on the roster gets no page.
        if (const playerName* player = team.roster().findByFullName(name))
            season.players.push_back({pageName("player", name, taken), *player});
    }
    season.totals = gatherTSPData(team, games, all, names, weights);
    season.seasonTable = tspReportCells(TSReport(), season.totals);
    season.advanced = advancedRows(season.totals);
    return season;
}

tspReportData gameTotals(const siteSeason& season, gameFileMgr& games, const siteGame& game) {
    tspReportData data;
    data.heading.teamName = season.teamName;
    data.weights = season.weights;
    // A schedule of one game limits the season's functions to that game.
    const schedList one = {game.displayString};
    for (const sitePlayer& player : season.players)
        data.players.emplace_back(player.name);
    games.getSnPlStats(one, data.players);
    // Drops those who did not play, so the game's table leaves them out.
    std::erase_if(data.players, [](const seasonRecord& r) { return r.games() == 0; });
    data.listedGames = static_cast<std::uint16_t>(games.getNGames(one));
    data.opponentGames = static_cast<std::uint16_t>(games.getOpntTotals(one, data.opponentTotals));
    return data;
}
