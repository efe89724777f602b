#include "app/report_command.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "app/command_context.h"
#include "app/player_lookup.h"
#include "data/game_file.h"
#include "data/report_messages.h"
#include "data/report_mgr.h"
#include "data/team_file.h"
#include "report_text/advanced_writer.h"
#include "report_text/csv_writer.h"
#include "report_text/play_by_play_writer.h"
#include "report_text/player_season_writer.h"
#include "report_text/report_choice.h"
#include "report_text/team_game_writer.h"
#include "report_text/team_season_games_writer.h"
#include "report_text/team_season_players_writer.h"

namespace fs = std::filesystem;

namespace {

// One report command: the folder's team, its games and the saved options.
class reportRun {
  public:
    reportRun(const reportArguments& arguments, commandContext& context, std::string& err,
              const fs::path& settingsPath)
        : args_(arguments),
          context_(context),
          err_(err),
          settings_(settingsPath, reportMgr::access::readOnly) {}

    // Opens the team; an exit status other than exitDone ends the command.
    int openTeam();
    // Writes the report's text (code page 437, CR LF) into `text`.
    int make(std::string& text);
    // Leaves the games read undestroyed to the end of the process: freeing each game's
    // records, names and paths costs a tenth of reading them, and the system frees it all.
    void leaveGamesToExit();

  private:
    int told(std::string_view message) {
        err_ += std::string(message) + '\n';
        return exitTold;
    }
    int usage(const std::string& what) { return context_.usage(what); }

    int makeTG(std::string& text);
    int makePS(std::string& text);
    int makeTSG(std::string& text);
    int makeTSP(std::string& text);
    int makeADV(std::string& text);
    int makePBP(std::string& text);
    // The file of the game --game names; exitDone when found.
    int chooseGamePath(fs::path& path);

    // The games of the report by word 3 or the command line's --games.
    int chooseGames(std::uint16_t savedChoice, schedList& list);
    int chooseTGPlayers(gameFile& game, std::uint16_t savedChoice, playerRecordList& players);
    int chooseTSPlayers(std::uint16_t savedChoice, std::vector<std::string>& players);
    // Sets `name` to the roster's display name typed as `typed`; a usage error when there is
    // none or it could be several.
    int listedName(std::string_view typed, std::string& name);

    // The report's text or its CSV form, as the command line asks, by the program's writers.
    template <class Options, class Data>
    std::string formed(std::string (*textForm)(const Options&, const Data&),
                       std::string (*csvForm)(const Options&, const Data&), const Options& options,
                       const Data& data) const {
        return args_.form == reportForm::csv ? csvForm(options, data) : textForm(options, data);
    }

    const reportArguments& args_;
    commandContext& context_;
    std::string& err_;
    reportMgr settings_;
    teamFile team_;
    std::unique_ptr<gameFileMgr> games_;
};

int reportRun::openTeam() {
    if (const int status = context_.openTeam(args_.team, team_)) return status;
    games_ =
        std::make_unique<gameFileMgr>(team_.dir(), team_.fileName(), gameFileMgr::keeping::asRead);
    return exitDone;
}

int reportRun::make(std::string& text) {
    switch (args_.kind) {
        case reportKind::tg:
            return makeTG(text);
        case reportKind::ps:
            return makePS(text);
        case reportKind::tsg:
            return makeTSG(text);
        case reportKind::tsp:
            return makeTSP(text);
        case reportKind::adv:
            return makeADV(text);
        case reportKind::pbp:
            return makePBP(text);
    }
    return exitUsage;
}

int reportRun::chooseGames(std::uint16_t savedChoice, schedList& list) {
    const std::uint16_t choice = args_.games.given ? args_.games.word : savedChoice;
    if (listChosenGames(*games_, choice, list)) return exitDone;
    if (!args_.games.given)
        return usage("the saved options cover selected games; give them with --games LIST");
    schedList all;
    games_->getDateOpntStrings(all);
    // Marked games keep the schedule's order, as the marking list gives them.
    std::vector<unsigned> numbers = args_.games.numbers;
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (const unsigned n : numbers) {
        if (n > all.size())
            return usage("no game " + std::to_string(n) + "; the team has " +
                         std::to_string(all.size()) + " games");
        list.push_back(all[n - 1]);
    }
    return exitDone;
}

int reportRun::listedName(std::string_view typed, std::string& name) {
    std::vector<std::string> roster;
    team_.getPlayerNames(roster);
    const playerLookup lookup = lookUpPlayer(typed, roster);
    if (lookup.name.empty()) return usage(playerLookupError(typed, lookup));
    name = lookup.name;
    return exitDone;
}

int reportRun::chooseTGPlayers(gameFile& game, std::uint16_t savedChoice,
                               playerRecordList& players) {
    const std::uint16_t choice = args_.players.given ? args_.players.word : savedChoice;
    if (listChosenGamePlayers(game, choice, players))
        return choice == tpPlayed && players.empty() ? told(noPlayedPlayersMessage) : exitDone;
    if (!args_.players.given)
        return usage("the saved options cover selected players; give them with --players LIST");
    const playerRecordList& all = game.getPlayerRecList();
    for (const std::string& typed : args_.players.names) {
        std::string name;
        if (const int status = listedName(typed, name)) return status;
        if (const playerRecord* record = all.findPlayerRec(name)) players.insert(*record);
    }
    return exitDone;
}

int reportRun::chooseTSPlayers(std::uint16_t savedChoice, std::vector<std::string>& players) {
    const std::uint16_t choice = args_.players.given ? args_.players.word : savedChoice;
    if (listChosenSeasonPlayers(team_, choice, players)) return exitDone;
    if (!args_.players.given)
        return usage("the saved options cover selected players; give them with --players LIST");
    std::vector<std::string> marked;
    for (const std::string& typed : args_.players.names) {
        if (const int status = listedName(typed, marked.emplace_back())) return status;
    }
    players = inTeamOrder(team_, marked);
    return exitDone;
}

int reportRun::chooseGamePath(fs::path& path) {
    schedList all;
    games_->getDateOpntStrings(all);
    if (all.empty()) return told(noGamesToSelectMessage);
    if (const std::optional<unsigned> n = positiveNumber(args_.game)) {
        if (*n > all.size())
            return usage("no game " + args_.game + "; the team has " + std::to_string(all.size()) +
                         " games");
        path = games_->gamePathOf(all[*n - 1]);
        return exitDone;
    }
    for (const gameEntry& entry : games_->getDFList()) {
        if (entry.path.filename() == args_.game) path = entry.path;
    }
    if (path.empty()) return usage("no game file '" + args_.game + "' of the team");
    return exitDone;
}

int reportRun::makePBP(std::string& text) {
    fs::path path;
    if (const int status = chooseGamePath(path)) return status;
    const gameFile* kept = games_->gameAt(path);
    if (kept == nullptr) return exitTold;  // unreadable: the reader has told why
    const std::optional<pbpReportData> data = gatherPbpData(team_.teamName(), *kept);
    if (!data) return told(noPlaysMessage);
    text = args_.form == reportForm::csv ? pbpReportCsv(*data) : pbpReportText(*data);
    return exitDone;
}

int reportRun::makeTG(std::string& text) {
    fs::path path;
    if (const int status = chooseGamePath(path)) return status;
    // The game as the list building read it: its file is not opened again.
    const gameFile* kept = games_->gameAt(path);
    if (kept == nullptr) return exitTold;  // unreadable: the reader has told why
    gameFile game = *kept;
    if (!game.dataEntered()) return told(noGameStatsMessage);
    const gameReport& options = settings_.getGmRpt();
    playerRecordList players;
    if (const int status = chooseTGPlayers(game, options.word(tgWord::players), players))
        return status;
    gameReport used = options;
    gameReportWords words = used.getGameReport();
    if (args_.players.given) words[tgWord::players] = args_.players.word;
    used.setGameReport(words);
    const tgReportData data = gatherTGData(team_, game, *games_, players, settings_.getRteRec());
    text = formed(tgReportText, tgReportCsv, used, data);
    return exitDone;
}

int reportRun::makePS(std::string& text) {
    std::vector<std::string> names;
    team_.getPlayerNames(names);
    if (names.empty()) return told(noPlayersMessage);
    std::string player;
    if (const int status = listedName(args_.player, player)) return status;
    if (team_.getDataEntered(player) == 0) return told(noPlayerStatsMessage);
    const PSReport& saved = settings_.getPSRpt();
    schedList list;
    if (const int status = chooseGames(saved.word(psWord::games), list)) return status;
    const psReportData data = gatherPSData(team_, player, *games_, list, settings_.getRteRec());
    if (data.rows.empty()) return told(noPlayerStatsInGamesMessage);
    PSReport used = saved;
    psReportWords words = used.getPSReport();
    if (args_.games.given) words[psWord::games] = args_.games.word;
    used.setPSReport(words);
    text = formed(psReportText, psReportCsv, used, data);
    return exitDone;
}

int reportRun::makeTSG(std::string& text) {
    if (games_->getScheduleList().empty()) return told(noGamesMessage);
    const TSGReport& saved = settings_.getTSGRpt();
    schedList list;
    if (const int status = chooseGames(saved.word(tsgWord::games), list)) return status;
    TSGReport used = saved;
    tsgReportWords words = used.getTSGReport();
    if (args_.games.given) words[tsgWord::games] = args_.games.word;
    used.setTSGReport(words);
    const tsgReportData data = gatherTSGData(team_, *games_, list, settings_.getRteRec());
    text = formed(tsgReportText, tsgReportCsv, used, data);
    return exitDone;
}

int reportRun::makeTSP(std::string& text) {
    if (games_->getScheduleList().empty()) return told(noGamesMessage);
    const TSReport& saved = settings_.getTSRpt();
    schedList list;
    if (const int status = chooseGames(saved.word(tspWord::games), list)) return status;
    std::vector<std::string> players;
    if (const int status = chooseTSPlayers(saved.word(tspWord::players), players)) return status;
    TSReport used = saved;
    tspReportWords words = used.getTSReport();
    if (args_.games.given) words[tspWord::games] = args_.games.word;
    if (args_.players.given) words[tspWord::players] = args_.players.word;
    used.setTSReport(words);
    const tspReportData data = gatherTSPData(team_, *games_, list, players, settings_.getRteRec());
    text = formed(tspReportText, tspReportCsv, used, data);
    return exitDone;
}

// The advanced figures keep no options of their own: all games and all players unless the
// command line chooses.
int reportRun::makeADV(std::string& text) {
    if (games_->getScheduleList().empty()) return told(noGamesMessage);
    constexpr std::uint16_t allGames = 0;
    constexpr std::uint16_t allPlayers = 0;
    schedList list;
    if (const int status = chooseGames(allGames, list)) return status;
    std::vector<std::string> players;
    if (const int status = chooseTSPlayers(allPlayers, players)) return status;
    const tspReportData data = gatherTSPData(team_, *games_, list, players, settings_.getRteRec());
    const std::uint16_t gameWord = args_.games.given ? args_.games.word : allGames;
    text = args_.form == reportForm::csv ? advReportCsv(data) : advReportText(data, gameWord);
    return exitDone;
}

// Holds a value to the end of the process without ever destroying it.
template <class T>
class keptToExit {
  public:
    // A second value kept is left as the first, never freed.
    void keep(T value) { new (bytes_) T(std::move(value)); }

  private:
    alignas(T) std::byte bytes_[sizeof(T)];
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool leakChecked = true;
#elif defined(__has_feature)
constexpr bool leakChecked = __has_feature(address_sanitizer) || __has_feature(leak_sanitizer);
#else
constexpr bool leakChecked = false;
#endif

void reportRun::leaveGamesToExit() {
    if constexpr (!leakChecked) {
        static keptToExit<std::unique_ptr<gameFileMgr>> kept;
        kept.keep(std::move(games_));
    }
}

int runReport(const reportArguments& arguments, std::string& out, std::string& err,
              bool processEnds) {
    commandContext context("report", err);
    // The settings the program reads when it works in the folder: `courtbook DIR` keeps them
    // in DIR.
    const fs::path settingsPath = arguments.settings.empty()
                                      ? context.fromStart(arguments.dir) / settingsFileName
                                      : context.fromStart(arguments.settings);
    std::string outPath;
    if (!arguments.out.empty()) {
        if (const int status = context.outputPath(arguments.out, outPath)) return status;
    }
    if (!context.enter(arguments.dir)) return context.usage("no folder '" + arguments.dir + "'");
    reportRun run(arguments, context, err, settingsPath);
    if (const int status = run.openTeam()) return status;
    std::string text;
    if (const int status = run.make(text)) return status;
    if (processEnds) run.leaveGamesToExit();
    return context.deliver(text, arguments.form, outPath, out, reportFileFailedMessage);
}

}  // namespace

int runReportCommand(const reportArguments& arguments, std::string& out, std::string& err) {
    return runReport(arguments, out, err, false);
}

int runReportCommandThenEnd(const reportArguments& arguments, std::string& out, std::string& err) {
    return runReport(arguments, out, err, true);
}
