/*
 * Builds the site's pages as strings from a gathered season, plus its constant stylesheet and
 * script. A page builder fills one htmlText from openPage to closePage and hands the string out
 * with take(). Tables in between go through openTable, headerRow, rows and closeTable, while the
 * caller writes the tbody and tfoot tags itself. Links rely on the page names already stored in
 * the season, and table rows find their player by position, so the order of season.players must be
 * kept throughout. Game numbers in tables and charts are places in season.games, counted from 1.
 */
#include "site/site_pages.h"

#include <array>
#include <optional>

#include "report_text/advanced_figures.h"
#include "report_text/game_facts.h"
#include "report_text/report_format.h"
#include "site/svg_chart.h"

namespace {

using namespace playerStat;

// The page around its content: head, the team's name linking home, the heading, the footer.
void openPage(htmlText& out, std::string_view titleCp437, std::string_view teamCp437,
              bool isIndex) {
    // The title is data and may hold & or <, so it goes through text(). The names site.css and
    // sort.js are written out here and again as styleSheetName and sortScriptName in the header;
    // change both together or the pages lose their style and sorting. With defer the script runs
    // once the page has been parsed.
    out.raw(
           "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>")
        .text(titleCp437)
        .raw(
            "</title>\n<link rel=\"stylesheet\" href=\"site.css\">\n"
            "<script src=\"sort.js\" defer></script>\n</head>\n<body>\n<header>\n");
    // The index is the page this link leads to, so it gets none.
    if (!isIndex)
        out.raw("<p class=\"home\"><a href=\"index.html\">").text(teamCp437).raw("</a></p>\n");
    // The main element stays open here; what a page adds must close its own tags before closePage
    // ends it.
    out.raw("<h1>").text(titleCp437).raw("</h1>\n</header>\n<main>\n");
}

// Ends the elements that openPage left open, so a page calls it exactly once on each way out. The
// formulas are raw markup because they hold entities; they describe the figures to the reader and
// need changing when a calculation does.
void closePage(htmlText& out) {
    out.raw(
        "</main>\n<footer>\n<p>Made with COURTBOOK. Figures: eFG% = 100 (FGM + 0.5 3PM) / FGA; "
        "TS% = 100 PTS / (2 (FGA + 0.44 FTA)); AST/TO = AST / TOV; GmSc (per game) = PTS + 0.4 "
        "FGM &minus; 0.7 FGA &minus; 0.4 "
        "(FTA &minus; FTM) + 0.7 ORB + 0.3 DRB + STL + 0.7 AST + 0.7 BLK &minus; 0.4 PF &minus; "
        "TOV; TOV% = 100 TOV / (FGA + 0.44 FTA + TOV); ORB% = 100 ORB / (ORB + the other "
        "side&rsquo;s DRB); FT/FGA = FTM / FGA. A dash: nothing to divide by.</p>\n</footer>\n"
        "</body>\n</html>\n");
}

// A table in a box of its own that scrolls sideways on a narrow screen.
void openTable(htmlText& out, std::string_view id, std::string_view caption, bool sortable) {
    // The id names the table, its caption ("box" gives "box-caption") and the label of the
    // scrolling box, so it must be unique within a page and fit for an attribute as it stands. The
    // tabindex lets a keyboard user focus the box and scroll it. The class "sortable" is what the
    // sorting script looks for.
    out.raw("<div class=\"scroll\" role=\"region\" tabindex=\"0\" aria-labelledby=\"")
        .raw(id)
        .raw("-caption\">\n<table id=\"")
        .raw(id)
        .raw(sortable ? "\" class=\"sortable\">\n" : "\">\n")
        .raw("<caption id=\"")
        .raw(id)
        .raw("-caption\">")
        .plain(caption)
        .raw("</caption>\n");
}

// Closes the table and the box around it; the caller must have closed its tbody or tfoot first.
void closeTable(htmlText& out) {
    out.raw("</table>\n</div>\n");
}

// The columns whose cells are text, aligned left like their headers.
bool textColumn(std::string_view name) {
    // The match is exact, so a renamed column must be renamed here too, or its header goes right
    // while its cells stay left. "Result" and "Score" are absent and are aligned right like
    // numbers.
    for (const std::string_view text : {"Date", "Opponent", "Home/Away", "Type", "Who", "Play"}) {
        if (name == text) return true;
    }
    return false;
}

// `first` heads the column of row labels and `names` the cells after it, so a row under this
// header needs names.size() cells besides its label.
void headerRow(htmlText& out, std::string_view first, const std::vector<std::string>& names) {
    out.raw("<thead>\n<tr><th scope=\"col\">").plain(first).raw("</th>");
    for (const std::string& name : names)
        out.raw(textColumn(name) ? "<th scope=\"col\" class=\"text\">" : "<th scope=\"col\">")
            .plain(name)
            .raw("</th>");
    out.raw("</tr>\n</thead>\n");
}

// A row: its kind of line, its label (a link when `page` is given) and its cells.
void row(htmlText& out, std::string_view line, std::string_view labelCp437, std::string_view page,
         const std::vector<std::string>& cells) {
    // The kind of line is kept as a data attribute and does not show on the page.
    out.raw("<tr data-line=\"").plain(line).raw("\"><th scope=\"row\">");
    // An empty page name means a label without a link. Page names go in raw: pageName builds them
    // from a fixed prefix, lower-case ASCII letters, digits and hyphens, so there is nothing to
    // escape.
    if (!page.empty()) {
        out.raw("<a href=\"").raw(page).raw("\">").text(labelCp437).raw("</a>");
    } else {
        out.text(labelCp437);
    }
    out.raw("</th>");
    // Cells are read as code page 437 and escaped; a cell already turned into UTF-8 would be
    // converted twice and come out garbled.
    for (const std::string& cell : cells)
        out.raw("<td>").text(cell).raw("</td>");
    out.raw("</tr>\n");
}

// Takes a long long so that one function serves the small counters as well as sums and places in a
// list.
std::string count(long long value) {
    return std::to_string(value);
}

// Gives the date twice: isoDate's form in the attribute for programs, the schedule's own text for
// the reader.
void dateCell(htmlText& out, const scheduleItem& item) {
    out.raw("<time datetime=\"")
        .raw(isoDate(item))
        .raw("\">")
        .text(item.getLDateStr())
        .raw("</time>");
}

// "W", "L", "T" by the finals; empty before the score is in.
std::string_view resultOf(const siteGame& g) {
    // Without data the finals say nothing, so the result stays empty and no tie is shown for a
    // game still to come.
    if (!g.hasData) return "";
    const std::uint16_t us = g.game->getTeamScore();
    const std::uint16_t them = g.game->getOpntScore();
    return us > them ? "W" : us < them ? "L" : "T";
}

// The team's points come first whether it played at home or away: 61 for and 58 against give
// "61-58".
std::string scoreOf(const siteGame& g) {
    if (!g.hasData) return "";
    return count(g.game->getTeamScore()) + "-" + count(g.game->getOpntScore());
}

// No value for a zero denominator, instead of a division by zero. Both parts become double before
// dividing, so 45 over 2 gives 22.5 and not 22.
std::optional<double> valueOf(const exactRatio& r) {
    if (r.denominator == 0) return std::nullopt;
    return static_cast<double>(r.numerator) / static_cast<double>(r.denominator);
}

// The figures of an advanced row as cells: "-" for a zero denominator, empty where the line
// has none.
std::vector<std::string> figureCells(const advancedRow& r, const std::string& dash) {
    // Games and points come first, then the figures by index; advancedHeader must list its names
    // in the same order.
    std::vector<std::string> cells = {count(r.games), count(r.points)};
    for (std::size_t i = 0; i < advancedFigureCount; ++i) {
        // A figure the line does not have still takes a cell, or the later ones would slide under
        // the wrong headers.
        cells.push_back(r.figures[i] ? figureText(*r.figures[i], advancedFigureDecimals[i], dash)
                                     : std::string());
    }
    return cells;
}

// Names the columns that figureCells fills, in the same order.
std::vector<std::string> advancedHeader() {
    std::vector<std::string> names = {"G", "PTS"};
    names.insert(names.end(), advancedFigureNames.begin(), advancedFigureNames.end());
    return names;
}

// The advanced figures' table: players (linked where `pages` gives a page), team, opponent.
void advancedTable(htmlText& out, std::string_view id, std::string_view caption,
                   const std::vector<advancedRow>& rows, const std::vector<std::string>& pages) {
    // Expects the player rows first. The nth player row takes the nth entry of `pages`, so both
    // must be in the same order; the other rows do not use up an entry.
    openTable(out, id, caption, true);
    headerRow(out, "Name", advancedHeader());
    out.raw("<tbody>\n");
    std::size_t player = 0;
    bool footer = false;
    for (const advancedRow& r : rows) {
        // The first row that is not a player ends the body and starts the footer, once. The script
        // sorts the first tbody alone, so the team and opponent rows stay at the bottom.
        if (r.line != "player" && !footer) {
            out.raw("</tbody>\n<tfoot>\n");
            footer = true;
        }
        // When `pages` is shorter than the list, or empty as on a player's own page, the remaining
        // names are shown without links.
        const std::string_view page =
            r.line == "player" && player < pages.size() ? pages[player++] : std::string_view{};
        row(out, r.line, r.name, page, figureCells(r, "-"));
    }
    // Closes whichever of the two sections is open, so a table of players alone has no footer.
    out.raw(footer ? "</tfoot>\n" : "</tbody>\n");
    closeTable(out);
}

// The Team Season Players table, every column, its rows as its CSV form has them.
void seasonTable(htmlText& out, const siteSeason& season, std::size_t onlyPlayer) {
    // Works in two ways: SIZE_MAX for onlyPlayer writes the whole table, sortable and with a
    // footer; a player's index writes that one row, where there is nothing to sort.
    const tableCells& t = season.seasonTable;
    openTable(out, "season", "Season totals and per-game figures", onlyPlayer == SIZE_MAX);
    headerRow(out, "Name", t.header);
    out.raw("<tbody>\n");
    std::size_t player = 0;
    bool footer = false;
    for (const tableCells::row& r : t.rows) {
        const bool isPlayer = r.line == "player";
        // Counts player rows only. Other rows get SIZE_MAX, which cannot equal the index being
        // looked for, so a totals row is never taken for the player.
        const std::size_t at = isPlayer ? player++ : SIZE_MAX;
        // The loop moves on before the footer is opened, so `footer` stays false and the body is
        // closed properly below. The row has no link, being on the player's own page.
        if (onlyPlayer != SIZE_MAX) {
            if (at == onlyPlayer) row(out, r.line, r.label, "", r.cells);
            continue;
        }
        if (!isPlayer && !footer) {
            out.raw("</tbody>\n<tfoot>\n");
            footer = true;
        }
        // Row and player are paired by position, which holds because gatherSeason gathers both
        // from the same list of names.
        const std::string_view page =
            isPlayer && at < season.players.size() ? season.players[at].page : std::string_view{};
        row(out, r.line, r.label, page, r.cells);
    }
    out.raw(footer ? "</tfoot>\n" : "</tbody>\n");
    closeTable(out);
}

// The page names in the order of season.players, as advancedTable needs them to pair by position.
std::vector<std::string> playerPages(const siteSeason& season) {
    std::vector<std::string> pages;
    for (const sitePlayer& p : season.players)
        pages.push_back(p.page);
    return pages;
}

void recordTable(htmlText& out, const wonLostRecord& wl) {
    openTable(out, "record", "Record", false);
    headerRow(out, "Games", {"Won", "Lost"});
    out.raw("<tbody>\n");
    // Each line names the place of its count of wins; the losses are read from the place right
    // after it, so wonLostStat must keep every such pair side by side.
    const std::array<std::pair<std::string_view, std::size_t>, 4> lines = {{
        {"All games", wonLostStat::allWon},
        {"Conference", wonLostStat::confWon},
        {"Nonconference", wonLostStat::nonconfWon},
        {"Tournament", wonLostStat::trmtWon},
    }};
    for (const auto& [label, won] : lines)
        row(out, "record", label, "", {count(wl[won]), count(wl[won + 1])});
    out.raw("</tbody>\n");
    closeTable(out);
}

// Writes its rows by hand rather than with row(), since its cells hold a link and a time element
// that row() would escape.
void scheduleTable(htmlText& out, const siteSeason& season) {
    openTable(out, "schedule", "Schedule and results", false);
    headerRow(out, "#", {"Date", "Opponent", "Home/Away", "Type", "Result", "Score"});
    out.raw("<tbody>\n");
    for (std::size_t i = 0; i < season.games.size(); ++i) {
        const siteGame& g = season.games[i];
        const scheduleItem& item = g.game->schedItem();
        // The number is the game's place in the schedule from 1, the same as in the charts and the
        // players' game logs.
        out.raw("<tr data-line=\"game\"><th scope=\"row\">").number(static_cast<long long>(i + 1));
        out.raw("</th><td class=\"text\">");
        dateCell(out, item);
        out.raw("</td><td class=\"text\"><a href=\"")
            .raw(g.page)
            .raw("\">")
            .text(item.opponent())
            .raw("</a></td><td class=\"text\">")
            .raw(item.home() ? "Home" : "Away")
            .raw("</td><td class=\"text\">")
            .plain(gameTypeName(item.gameType()))
            .raw("</td><td>")
            .plain(resultOf(g))
            .raw("</td><td>")
            .plain(scoreOf(g))
            .raw("</td></tr>\n");
    }
    out.raw("</tbody>\n");
    closeTable(out);
}

// The team's counts in one game: its players' lines summed.
playerStats teamCounts(const siteGame& g) {
    // Starts from zeros, so an unreadable game gives a line of zeros instead of reading a file
    // that did not load.
    playerStats sums{};
    if (g.readable) g.game->addStatTotals(sums);
    return sums;
}

void seasonCharts(htmlText& out, const siteSeason& season) {
    // The names s1, s2 and s3 are the classes to which styleSheet() gives the line and bar
    // colours, so a new series needs one of them or a new rule there.
    chartSpec points{.id = "points",
                     .title = "Points for and against per game",
                     .xLabel = "Game",
                     .yLabel = "Points",
                     .series = {{"For", "s1", {}}, {"Against", "s2", {}}}};
    chartSpec margin{.id = "margin",
                     .title = "Scoring margin per game",
                     .xLabel = "Game",
                     .yLabel = "Points ahead (behind below zero)",
                     .series = {{"Margin", "s1", {}}}};
    chartSpec shooting{.id = "shooting",
                       .title = "Team shooting per game",
                       .xLabel = "Game",
                       .yLabel = "Percent",
                       .series = {{"eFG%", "s1", {}}, {"TS%", "s3", {}}},
                       .decimals = 1};
    // Each game adds one label, one tick and one value per series, even without data, so the lists
    // stay equally long and a value stays with its game.
    for (std::size_t i = 0; i < season.games.size(); ++i) {
        const siteGame& g = season.games[i];
        // The opponent's name is code page 437 while the rest of the label is plain ASCII;
        // siteText makes the whole UTF-8.
        const std::string name = "Game " + count(static_cast<long long>(i + 1)) + " (" +
                                 siteText(g.game->schedItem().opponent()) + ")";
        const std::string tick = count(static_cast<long long>(i + 1));
        // Pointers, because a list of the charts themselves would hold copies and the labels would
        // be lost.
        for (chartSpec* c : {&points, &margin, &shooting}) {
            c->points.push_back(name);
            c->ticks.push_back(tick);
        }
        // A game without data gives no value rather than zero, which would read as a real score.
        const auto value = [&](double v) {
            return g.hasData ? std::optional<double>(v) : std::nullopt;
        };
        points.series[0].values.push_back(value(g.game->getTeamScore()));
        points.series[1].values.push_back(value(g.game->getOpntScore()));
        // Negative when the team is behind: 50 against 61 gives -11.
        margin.series[0].values.push_back(
            value(double(g.game->getTeamScore()) - double(g.game->getOpntScore())));
        const playerStats team = teamCounts(g);
        // The value is missing for two reasons: the game has no data, or valueOf found a zero
        // denominator because no shots were taken.
        shooting.series[0].values.push_back(g.hasData ? valueOf(effectiveFgPct(team))
                                                      : std::nullopt);
        shooting.series[1].values.push_back(g.hasData ? valueOf(trueShootingPct(team))
                                                      : std::nullopt);
    }
    out.raw("<section class=\"charts\">\n<h2>Charts</h2>\n");
    lineChart(out, points);
    barChart(out, margin);
    lineChart(out, shooting);
    out.raw("</section>\n");
}

// The line of a player or the team in one game, as a box score shows it.
std::vector<std::string> boxCells(const playerStats& c) {
    // Sixteen counters and then the points, in the order of the seventeen names in boxHeader; a
    // column added to one must be added to the other at the same place.
    std::vector<std::string> cells;
    for (const playerStat::index i :
         {quartersPlayed, threePtAtt, threePtMade, twoPtAtt, twoPtMade, freeThrowAtt, freeThrowMade,
          offRebounds, defRebounds, fouls, assists, steals, turnovers, blockedShots, chargesTaken,
          pointsAgainst})
        cells.push_back(count(c[i]));
    // The points are worked out from the made shots by playerPoints, not read from a counter of
    // their own.
    cells.push_back(count(playerPoints(c)));
    return cells;
}

// The headers for boxCells, used by the box score and the game log.
const std::vector<std::string> boxHeader = {
    "Qtrs", "3pt Att", "3pt Md", "2pt Att", "2pt Md",  "FT Att",  "FT Md",   "Off Reb", "Def Reb",
    "Foul", "Ast",     "Stl",    "Trn ovr", "Blk Sht", "Chg Tkn", "Pts Agn", "Pts"};

// A figure per game as the season reports print it (single precision, one decimal).
std::string perGame(std::uint16_t sum, std::uint32_t games) {
    // `games` must not be zero; gameLogSums is called only once a game has been counted. A sum of
    // 45 in 2 games gives 22.5.
    std::string text;
    textAppender(text).figure(quotient(sum, games), 0);
    return text;
}

// The game log's totals and per-game lines: the sums of the games listed, the season's
// shooting figures and the Game Score per game.
void gameLogSums(htmlText& out, const playerStats& sums, std::uint32_t games) {
    // Expects the sums of exactly `games` games, since the Game Score is divided by that number.
    const advancedFigures f = playerFigures(sums, games);
    // Reads the figure without testing that it is there, so ask only for figures that
    // playerFigures gives for a player.
    const auto figure = [&](advancedFigure which) {
        const std::size_t k = std::size_t(which);
        return figureText(*f[k], advancedFigureDecimals[k], "-");
    };
    // The three blanks stand under Date, Opponent and Result. With 17 box cells and 3 figures,
    // both lines then fill the log's 23 columns.
    std::vector<std::string> totals = {"", "", ""};
    const std::vector<std::string> box = boxCells(sums);
    totals.insert(totals.end(), box.begin(), box.end());
    // The shooting figures stand in the totals line and the Game Score in the per-game line below;
    // the blanks keep them in their columns.
    totals.insert(totals.end(),
                  {figure(advancedFigure::effectiveFg), figure(advancedFigure::trueShooting), ""});
    std::vector<std::string> averages = {"", "", ""};
    // Walks the counters in their stored order, while boxCells picks them by name. The two orders
    // must agree, or an average would stand under another column's total.
    for (const std::uint16_t c : sums)
        averages.push_back(perGame(c, games));
    averages.push_back(perGame(playerPoints(sums), games));
    averages.insert(averages.end(), {"", "", figure(advancedFigure::gameScore)});
    // Must be written between the end of the log's body and closeTable.
    out.raw("<tfoot>\n");
    row(out, "totals", "Totals", "", totals);
    row(out, "per game", "Per game", "", averages);
    out.raw("</tfoot>\n");
}

}  // namespace

std::string indexPage(const siteSeason& season) {
    htmlText out;
    // The team's name serves as both title and heading here.
    openPage(out, season.teamName, season.teamName, true);
    out.raw("<section>\n<h2>Record</h2>\n");
    recordTable(out, season.totals.heading.wonLost);
    out.raw("</section>\n<section>\n<h2>Schedule</h2>\n");
    scheduleTable(out, season);
    out.raw("</section>\n<section>\n<h2>Players</h2>\n");
    // SIZE_MAX asks for the table of all players with its footer.
    seasonTable(out, season, SIZE_MAX);
    // The temporary list of pages lives until the call returns, long enough for the views that
    // advancedTable takes into it.
    advancedTable(out, "advanced", "Advanced figures, team and opponent with the four factors",
                  season.advanced, playerPages(season));
    out.raw("</section>\n");
    seasonCharts(out, season);
    closePage(out);
    return out.take();
}

std::string gamePage(const siteSeason& season, const siteGame& game, const tspReportData& totals) {
    htmlText out;
    const scheduleItem& item = game.game->schedItem();
    // Joined while still in code page 437, since openPage converts the whole title once. A home
    // game reads "team vs opponent, date", an away game "team at opponent, date".
    const std::string title = season.teamName + (item.home() ? " vs " : " at ") +
                              std::string(item.opponent()) + ", " + item.getLDateStr();
    openPage(out, title, season.teamName, false);
    out.raw("<p class=\"facts\">");
    dateCell(out, item);
    out.raw(", ")
        .raw(item.home() ? "home" : "away")
        .raw(", ")
        .plain(gameTypeName(item.gameType()))
        .raw(" game.");
    // Shows, for example, "Result: W 61-58."
    if (game.hasData)
        out.raw(" Result: ").plain(resultOf(game)).raw(" ").plain(scoreOf(game)).raw(".");
    out.raw("</p>\n");
    // The page is written even without data, because the schedule links to it. It ends here, so
    // the code below can read the game's records: gatherSeason sets hasData only for a readable
    // game.
    if (!game.hasData) {
        out.raw(
            "<p class=\"nodata\">No score or statistics have been entered for this game "
            "yet.</p>\n");
        closePage(out);
        return out.take();
    }
    const scoreRecord& s = game.game->getScores();
    openTable(out, "score", "Score by quarter", false);
    headerRow(out, "Team", {"1st", "2nd", "3rd", "4th", "OT", "Final"});
    out.raw("<tbody>\n");
    // The scores hold the team's and the opponent's number for a period side by side, so adding
    // side 0 or 1 to the team's place picks one or the other.
    for (std::size_t side = 0; side < 2; ++side) {
        row(out, side == 0 ? "team" : "opponent",
            side == 0 ? std::string_view(season.teamName) : item.opponent(), "",
            {count(s[scoreStat::teamQ1 + side]), count(s[scoreStat::teamQ2 + side]),
             count(s[scoreStat::teamQ3 + side]), count(s[scoreStat::teamQ4 + side]),
             count(s[scoreStat::teamOT + side]), count(s[scoreStat::teamFinal + side])});
    }
    out.raw("</tbody>\n");
    closeTable(out);

    out.raw("<section>\n<h2>Box score: ").text(season.teamName).raw("</h2>\n");
    openTable(out, "box", "Players", true);
    headerRow(out, "Name", boxHeader);
    out.raw("<tbody>\n");
    // Summed from the very lines written below, so the totals row agrees with the rows above it.
    playerStats sums{};
    for (const playerRecord& r : game.game->players()) {
        addCounters(sums, r.getStatRecord());
        std::string page;
        // Looked up by name, as the game's player list need not follow the order of
        // season.players. A name without a match keeps an empty page and is shown without a link.
        for (const sitePlayer& p : season.players) {
            if (p.name.sameName(r.name())) page = p.page;
        }
        row(out, "player", r.name().fullName(), page, boxCells(r.getStatRecord()));
    }
    out.raw("</tbody>\n<tfoot>\n");
    row(out, "team", "Totals", "", boxCells(sums));
    out.raw("</tfoot>\n");
    closeTable(out);
    out.raw("</section>\n<section>\n<h2>Box score: ").text(item.opponent()).raw("</h2>\n");
    openTable(out, "opponent-box", "Opponent", false);
    // The opponent is kept as one line of eleven counters plus its points, without quarters,
    // assists or steals, so it has its own shorter header instead of boxHeader. Header and cells
    // must be changed together.
    const opntStats& o = game.game->opntRec().getOpntRecord();
    headerRow(out, "Team",
              {"3pt Att", "3pt Md", "2pt Att", "2pt Md", "FT Att", "FT Md", "Off Reb", "Def Reb",
               "Foul", "Trn ovr", "Blk Sht", "Pts"});
    out.raw("<tbody>\n");
    row(out, "opponent", item.opponent(), "",
        {count(o[opntStat::threePtAtt]), count(o[opntStat::threePtMade]),
         count(o[opntStat::twoPtAtt]), count(o[opntStat::twoPtMade]),
         count(o[opntStat::freeThrowAtt]), count(o[opntStat::freeThrowMade]),
         count(o[opntStat::offRebounds]), count(o[opntStat::defRebounds]),
         count(o[opntStat::fouls]), count(o[opntStat::turnovers]), count(o[opntStat::blockedShots]),
         count(game.game->opntRec().getTotalPts())});
    out.raw("</tbody>\n");
    closeTable(out);
    out.raw("</section>\n<section>\n<h2>Advanced figures</h2>\n");
    // `totals` holds just those who played, so positions in season.players do not fit its rows.
    // The pages are collected again in the order of totals.players: with three players in the
    // game, the list holds three. gameTotals makes its records from season.players, so a match is
    // there to be found.
    std::vector<std::string> pages;
    for (const seasonRecord& r : totals.players) {
        for (const sitePlayer& p : season.players) {
            if (p.name.sameName(r.player())) pages.push_back(p.page);
        }
    }
    advancedTable(out, "advanced", "Advanced figures of the game", advancedRows(totals), pages);
    out.raw("</section>\n");
    // The list is empty when the game has no log of plays, and the whole section is then left out.
    if (!game.plays.empty()) {
        out.raw("<section>\n<h2>Play by play</h2>\n");
        // Not sortable, since the order of the rows is the order of play.
        openTable(out, "plays", "Plays in order", false);
        headerRow(out, "Period", {"Score", "Who", "Play"});
        out.raw("<tbody>\n");
        for (const sitePlay& p : game.plays) {
            out.raw("<tr data-line=\"play\"><th scope=\"row\">")
                .text(p.period)
                .raw("</th><td>")
                .text(p.score)
                .raw("</td><td class=\"text\">")
                .text(p.who)
                .raw("</td><td class=\"text\">")
                .text(p.text)
                .raw("</td></tr>\n");
        }
        out.raw("</tbody>\n");
        closeTable(out);
        out.raw("</section>\n");
    }
    closePage(out);
    return out.take();
}

std::string playerPage(const siteSeason& season, std::size_t index) {
    htmlText out;
    // The index is not checked here; it must be below season.players.size().
    const sitePlayer& player = season.players[index];
    openPage(out, player.name.fullName(), season.teamName, false);
    out.raw("<section>\n<h2>Season</h2>\n");
    // With an index, seasonTable writes this player's row alone.
    seasonTable(out, season, index);
    std::vector<advancedRow> his;
    std::size_t at = 0;
    for (const advancedRow& r : season.advanced) {
        // The counter moves on player rows only, because at++ is reached only when the first test
        // holds. Index 2 thus picks the third player row, whatever other rows are in the list.
        if (r.line == "player" && at++ == index) his.push_back(r);
    }
    // Without pages the name is not linked, as the link would lead back to this page.
    advancedTable(out, "advanced", "Advanced figures", his, {});
    out.raw("</section>\n<section>\n<h2>Game log</h2>\n");
    openTable(out, "log", "Games played", true);
    std::vector<std::string> header = {"Date", "Opponent", "Result"};
    header.insert(header.end(), boxHeader.begin(), boxHeader.end());
    // The same three figures in the same order as in the rows below and in gameLogSums.
    for (const advancedFigure f :
         {advancedFigure::effectiveFg, advancedFigure::trueShooting, advancedFigure::gameScore})
        header.emplace_back(advancedFigureNames[std::size_t(f)]);
    headerRow(out, "#", header);
    out.raw("<tbody>\n");
    playerStats sums{};
    std::uint32_t played = 0;
    chartSpec chart{.id = "points",
                    .title = "Points per game",
                    .xLabel = "Game",
                    .yLabel = "Points",
                    .series = {{"Points", "s1", {}}}};
    for (std::size_t i = 0; i < season.games.size(); ++i) {
        const siteGame& g = season.games[i];
        // Null when the game cannot be read or the player is not in its list.
        const playerRecord* r = g.readable ? g.game->players().find(player.name) : nullptr;
        // A player listed with no quarters did not play: the game gets no row and no bar and does
        // not lower the averages.
        if (r == nullptr || r->getStatRecord()[quartersPlayed] == 0) continue;
        const playerStats& c = r->getStatRecord();
        // The sums and the count grow together, so the averages divide by exactly the games
        // listed.
        addCounters(sums, c);
        ++played;
        // The game's number in the season, not in this log: a player who missed game 2 has rows 1
        // and 3.
        const std::string number = count(static_cast<long long>(i + 1));
        chart.points.push_back("Game " + number + " (" + siteText(g.game->schedItem().opponent()) +
                               ")");
        chart.ticks.push_back(number);
        chart.series[0].values.push_back(playerPoints(c));
        out.raw("<tr data-line=\"game\"><th scope=\"row\">")
            .raw(number)
            .raw("</th><td class=\"text\">");
        dateCell(out, g.game->schedItem());
        out.raw("</td><td class=\"text\"><a href=\"")
            .raw(g.page)
            .raw("\">")
            .text(g.game->schedItem().opponent())
            .raw("</a></td><td>")
            .plain(resultOf(g))
            .raw("</td>");
        for (const std::string& cell : boxCells(c))
            out.raw("<td>").plain(cell).raw("</td>");
        // One game, so the Game Score is that of this game alone.
        const advancedFigures f = playerFigures(c, 1);
        for (const advancedFigure which :
             {advancedFigure::effectiveFg, advancedFigure::trueShooting,
              advancedFigure::gameScore}) {
            const std::size_t k = std::size_t(which);
            out.raw("<td>").plain(figureText(*f[k], advancedFigureDecimals[k], "-")).raw("</td>");
        }
        out.raw("</tr>\n");
    }
    out.raw("</tbody>\n");
    // Without a game played there is nothing to divide by, so the log has no footer.
    if (played > 0) gameLogSums(out, sums, played);
    closeTable(out);
    out.raw("</section>\n");
    // No chart without at least one game to draw.
    if (!chart.points.empty()) {
        out.raw("<section class=\"charts\">\n<h2>Chart</h2>\n");
        barChart(out, chart);
        out.raw("</section>\n");
    }
    closePage(out);
    return out.take();
}

// Returns a view of a constant that lasts as long as the program. Its selectors name classes
// written by the page functions, such as scroll, text and nodata, so rename them in both places.
std::string_view styleSheet() {
    // Colours are variables, so the dark and print blocks mostly just set new values. The print
    // block must stay last, because the later rule wins when both apply. The sticky name column
    // has its own background, or the cells scrolled beneath it would show through. The "fill:
    // none" rules follow the shared colour rules so that a line is not filled in as an area.
    return R"css(/* COURTBOOK season site: one stylesheet, light and dark, for screen and print. */
:root {
  color-scheme: light dark;
  --bg: #ffffff; --fg: #1b1f24; --muted: #5b6470; --line: #d5d9de; --head: #f1f3f5;
  --accent: #0b5cad; --s1: #0b5cad; --s2: #c2410c; --s3: #15803d; --below: #b91c1c;
}
@media (prefers-color-scheme: dark) {
  :root {
    --bg: #15181c; --fg: #e6e8eb; --muted: #a3abb5; --line: #39404a; --head: #20252b;
    --accent: #6cb2ff; --s1: #6cb2ff; --s2: #fb923c; --s3: #4ade80; --below: #f87171;
  }
}
*, *::before, *::after { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body {
  margin: 0 auto; max-width: 72rem; padding: 0 1rem 2rem;
  background: var(--bg); color: var(--fg);
  font: 1rem/1.5 system-ui, -apple-system, "Segoe UI", Roboto, sans-serif;
  overflow-wrap: anywhere;
}
a { color: var(--accent); }
h1 { font-size: 1.75rem; margin: 0.5rem 0 1rem; line-height: 1.2; }
h2 { font-size: 1.25rem; margin: 2rem 0 0.5rem; }
header .home { margin: 1rem 0 0; }
footer { margin-top: 3rem; color: var(--muted); font-size: 0.875rem; }
.scroll {
  overflow-x: auto; width: fit-content; max-width: 100%; margin: 0 0 1.5rem;
  border: 1px solid var(--line);
}
.scroll:focus { outline: 2px solid var(--accent); outline-offset: 2px; }
table { border-collapse: collapse; font-variant-numeric: tabular-nums; white-space: nowrap; }
caption { text-align: left; font-weight: 600; padding: 0.5rem; }
th, td { padding: 0.25rem 0.5rem; border-top: 1px solid var(--line); text-align: right; }
thead th { background: var(--head); position: sticky; top: 0; vertical-align: bottom; }
thead th:first-child, tbody th, tfoot th, td.text, th.text { text-align: left; }
tfoot th, tfoot td { font-weight: 600; background: var(--head); }
tbody th { position: sticky; left: 0; background: var(--bg); }
tfoot th { position: sticky; left: 0; }
th[aria-sort] { cursor: pointer; }
th[aria-sort="ascending"]::after { content: " \25B2"; }
th[aria-sort="descending"]::after { content: " \25BC"; }
.charts figure { margin: 0 0 2rem; }
svg { display: block; width: 100%; max-width: 40rem; height: auto; }
svg text { fill: var(--fg); font-size: 12px; }
svg .ytick { text-anchor: end; dominant-baseline: middle; }
svg .xtick, svg .xlabel, svg .ylabel { text-anchor: middle; }
svg .grid line { stroke: var(--line); }
svg .axis line { stroke: var(--muted); }
svg polyline { fill: none; stroke-width: 2; }
svg .s1 polyline, svg .s1 circle { stroke: var(--s1); fill: var(--s1); }
svg .s1 polyline { fill: none; }
svg .s2 polyline, svg .s2 circle { stroke: var(--s2); fill: var(--s2); }
svg .s2 polyline { fill: none; }
svg .s3 polyline, svg .s3 circle { stroke: var(--s3); fill: var(--s3); }
svg .s3 polyline { fill: none; }
svg rect.s1, svg .s1 rect { fill: var(--s1); }
svg rect.s2 { fill: var(--s2); }
svg rect.s3 { fill: var(--s3); }
svg .bars rect.below { fill: var(--below); }
figcaption { color: var(--muted); font-size: 0.875rem; }
.nodata { font-style: italic; }
@media print {
  :root { --bg: #fff; --fg: #000; --muted: #333; --line: #999; --head: #eee; --accent: #000; }
  body { max-width: none; padding: 0; font-size: 10pt; }
  a { color: inherit; text-decoration: none; }
  .scroll { overflow: visible; border: 0; }
  table { white-space: normal; font-size: 8pt; }
  thead th { position: static; }
  section, figure, table { break-inside: avoid; }
  header .home { display: none; }
}
)css";
}

// Returns a view of a constant. The script marks the headers with aria-sort itself, so the pointer
// cursor and arrows that depend on it appear only when the script runs.
std::string_view sortScript() {
    // The first click sorts ascending and a second on the same header turns the order round. A
    // cell that starts with a number is compared as a number, any other as lower-case text.
    // Numbers come before texts in both directions: 12, "-" and 7 give 7, 12, "-" and then 12, 7,
    // "-". Appending a row already in the body moves it rather than copying it. preventDefault
    // keeps the space bar from scrolling the page.
    return R"js(// COURTBOOK season site: sorts a table's players by a column when its header is
// clicked. Optional: every page reads the same without it.
"use strict";
document.addEventListener("DOMContentLoaded", function () {
  document.querySelectorAll("table.sortable").forEach(function (table) {
    var body = table.tBodies[0];
    if (!body || !table.tHead) return;
    Array.prototype.forEach.call(table.tHead.rows[0].cells, function (th, column) {
      th.setAttribute("aria-sort", "none");
      th.tabIndex = 0;
      function sort() {
        var ascending = th.getAttribute("aria-sort") !== "ascending";
        Array.prototype.forEach.call(table.tHead.rows[0].cells, function (other) {
          other.setAttribute("aria-sort", "none");
        });
        th.setAttribute("aria-sort", ascending ? "ascending" : "descending");
        var rows = Array.prototype.slice.call(body.rows);
        function key(row) {
          var text = row.cells[column] ? row.cells[column].textContent : "";
          var number = parseFloat(text);
          return isNaN(number) ? text.toLowerCase() : number;
        }
        rows.sort(function (a, b) {
          var x = key(a), y = key(b);
          if (typeof x !== typeof y) return typeof x === "number" ? -1 : 1;
          return (x < y ? -1 : x > y ? 1 : 0) * (ascending ? 1 : -1);
        });
        rows.forEach(function (row) { body.appendChild(row); });
      }
      th.addEventListener("click", sort);
      th.addEventListener("keydown", function (event) {
        if (event.key === "Enter" || event.key === " ") { event.preventDefault(); sort(); }
      });
    });
  });
});
)js";
}
