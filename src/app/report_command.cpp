/*
 * Runs the report command from its parsed arguments to the delivered text. runReport works out the
 * settings and output paths, enters the folder and opens the team; make then lets the chooser of
 * the report's kind fill a selection, puts the command line's choices into the options and has the
 * text built. The team must be open before make, which uses the game manager unchecked. Steps hand
 * back an exit status, and the tests on it rely on exitDone being zero: any other value ends the
 * command with its message already told.
 */
#include "app/report_command.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "app/command_context.h"
#include "app/player_lookup.h"
#include "data/game_file.h"
#include "data/report_messages.h"
#include "data/report_mgr.h"
#include "data/team_file.h"
#include "report_text/option_table.h"
#include "report_text/report_choice.h"
#include "report_text/report_text.h"

namespace fs = std::filesystem;

namespace {

// One report command: the folder's team, its games and the saved options.
class reportRun {
  public:
    // Keeps references to the arguments, the context and the error text, so all three must outlive
    // the run.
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
    // For a sound request that has nothing to report on; a wrong choice on the command line goes
    // through usage instead. Returning the status lets a caller tell and leave in one statement.
    int told(std::string_view message) {
        err_ += std::string(message) + '\n';
        return exitTold;
    }
    int usage(const std::string& what) { return context_.usage(what); }

    // Chooses what the report covers.
    int choose(reportOptions& options, reportSelection& selection);
    // Writes the command line's choices of games, players and columns into the report's
    // option words, for this run only.
    void applyChoices(reportOptions& options) const;
    // Each chooser fills only the parts of the selection its report uses, and leaves at the first
    // status other than exitDone with the rest unfilled.
    int chooseTG(reportOptions& options, reportSelection& selection);
    int choosePS(reportOptions& options, reportSelection& selection);
    int chooseTSG(reportOptions& options, reportSelection& selection);
    int chooseTSP(reportOptions& options, reportSelection& selection);
    int chooseADV(reportOptions& options, reportSelection& selection);
    int choosePBP(reportSelection& selection);
    // The file of the game --game names; exitDone when found.
    int chooseGamePath(fs::path& path);

    // The games of the report by word 3 or the command line's --games.
    int chooseGames(std::uint16_t savedChoice, schedList& list);
    int chooseTGPlayers(gameFile& game, std::uint16_t savedChoice, playerRecordList& players);
    int chooseTSPlayers(std::uint16_t savedChoice, std::vector<std::string>& players);
    // Sets `name` to the roster's display name typed as `typed`; a usage error when there is
    // none or it could be several.
    int listedName(std::string_view typed, std::string& name);

    const reportArguments& args_;
    commandContext& context_;
    std::string& err_;
    reportMgr settings_;
    teamFile team_;
    // Null until openTeam succeeds, and possibly again after leaveGamesToExit has moved it away;
    // make belongs between the two.
    std::unique_ptr<gameFileMgr> games_;
    std::optional<gameFile> game_;  // tg: the game reported on
};

// The team comes first because the game manager is built from its folder and file name. The game
// file names found while opening it are handed on to the manager.
int reportRun::openTeam() {
    std::vector<std::string> gameFileNames;
    if (const int status = context_.openTeamAndGames(args_.team, team_, gameFileNames))
        return status;
    games_ = std::make_unique<gameFileMgr>(team_.dir(), team_.fileName(),
                                           gameFileMgr::keeping::asRead, std::move(gameFileNames));
    return exitDone;
}

int reportRun::choose(reportOptions& options, reportSelection& selection) {
    switch (args_.kind) {
        case reportKind::tg:
            return chooseTG(options, selection);
        case reportKind::ps:
            return choosePS(options, selection);
        case reportKind::tsg:
            return chooseTSG(options, selection);
        case reportKind::tsp:
            return chooseTSP(options, selection);
        case reportKind::adv:
            return chooseADV(options, selection);
        case reportKind::pbp:
            return choosePBP(selection);
    }
    return exitUsage;
}

// The selection is settled before the options are changed or text is built, so a wrong choice ends
// the run early. The choosers read the saved words themselves and let the command line override
// them; applyChoices then writes the same overrides for the report to see.
int reportRun::make(std::string& text) {
    reportOptions options = reportOptions::of(settings_);
    options.text = args_.form == reportForm::text;
    options.csv = args_.form == reportForm::csv;
    reportSelection selection(team_, *games_);
    if (const int status = choose(options, selection)) return status;
    applyChoices(options);
    reportForms forms = reportText(args_.kind, options, selection);
    // A report may turn out to have nothing to show only while it is built; the message then takes
    // the place of the text.
    if (!forms.nothing.empty()) return told(forms.nothing);
    text = std::move(options.csv ? forms.csv : forms.text);
    return exitDone;
}

// The option words of `kind`'s report; none for the reports that keep none.
std::span<std::uint16_t> optionWords(reportOptions& options, reportKind kind) {
    // The span looks into `options` itself: writing through it changes the report's options, and
    // it must not outlive them.
    switch (kind) {
        case reportKind::tg:
            return options.tg.words();
        case reportKind::ps:
            return options.ps.words();
        case reportKind::tsg:
            return options.tsg.words();
        case reportKind::tsp:
            return options.tsp.words();
        case reportKind::adv:
        case reportKind::pbp:
            break;
    }
    // There is no word to index here; applyChoices returns before asking when the kind has no
    // option table.
    return {};
}

void reportRun::applyChoices(reportOptions& options) const {
    const optionTable* table = optionTableOf(args_.kind);
    if (table == nullptr) return;
    const std::span<std::uint16_t> words = optionWords(options, args_.kind);
    for (const auto& [role, choice] : {std::pair{optionRole::games, &args_.games},
                                       std::pair{optionRole::players, &args_.players}}) {
        const optionControl* control = table->control(role);
        // A choice not given leaves the saved word standing, and a table without this control has
        // no word to set.
        if (control != nullptr && choice->given) words[control->firstWord] = choice->word;
    }
    if (!args_.columns.empty()) showOnlyColumns(*table, args_.columns, words);
}

// The command line's choice goes before the saved one. listChosenGames fills the list itself
// unless the choice needs marked games; those are then taken from the numbers given with --games.
int reportRun::chooseGames(std::uint16_t savedChoice, schedList& list) {
    const std::uint16_t choice = args_.games.given ? args_.games.word : savedChoice;
    if (listChosenGames(*games_, choice, list)) return exitDone;
    // The choice came from the saved options, and only the command line can supply the marked
    // games here.
    if (!args_.games.given)
        return usage("the saved options cover selected games; give them with --games LIST");
    schedList all;
    games_->getDateOpntStrings(all);
    // Marked games keep the schedule's order, as the marking list gives them.
    std::vector<unsigned> numbers = args_.games.numbers;
    // Sorting comes before unique, which drops only neighbouring duplicates: 3, 1, 3 becomes 1, 3,
    // 3 and then 1, 3, so the list gets all[0] and all[2].
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (const unsigned n : numbers) {
        // Numbers count from 1 and must not be 0, since n - 1 is the index into the schedule.
        if (n > all.size())
            return usage("no game " + std::to_string(n) + "; the team has " +
                         std::to_string(all.size()) + " games");
        list.push_back(all[n - 1]);
    }
    return exitDone;
}

// `name` is changed only on success, and gets the roster's spelling rather than the typed one, so
// it can be used to find the player's records.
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
    // Only the choice of those who played treats an empty list as nothing to report; the other
    // choices go on with it.
    if (listChosenGamePlayers(game, choice, players))
        return choice == tpPlayed && players.empty() ? told(noPlayedPlayersMessage) : exitDone;
    if (!args_.players.given)
        return usage("the saved options cover selected players; give them with --players LIST");
    const playerRecordList& all = game.getPlayerRecList();
    for (const std::string& typed : args_.players.names) {
        std::string name;
        if (const int status = listedName(typed, name)) return status;
        // A player on the roster without a record in this game is passed over without a message,
        // so the list can end up shorter than the names given.
        if (const playerRecord* record = all.findPlayerRec(name)) players.insert(*record);
    }
    return exitDone;
}

// Works as chooseGames does, but for the players of a season report: the choice is listed
// directly, or else the names given with --players are looked up one by one.
int reportRun::chooseTSPlayers(std::uint16_t savedChoice, std::vector<std::string>& players) {
    const std::uint16_t choice = args_.players.given ? args_.players.word : savedChoice;
    if (listChosenSeasonPlayers(team_, choice, players)) return exitDone;
    if (!args_.players.given)
        return usage("the saved options cover selected players; give them with --players LIST");
    std::vector<std::string> marked;
    for (const std::string& typed : args_.players.names) {
        // The new element is filled in place. A failed lookup returns at once, dropping the partly
        // filled list and leaving `players` untouched.
        if (const int status = listedName(typed, marked.emplace_back())) return status;
    }
    // The report follows the team's order, not the order in which the names were typed.
    players = inTeamOrder(team_, marked);
    return exitDone;
}

// Accepts a game's number in the schedule or its file name. `path` must come in empty, because an
// empty path after the search means that no file matched.
int reportRun::chooseGamePath(fs::path& path) {
    schedList all;
    games_->getDateOpntStrings(all);
    if (all.empty()) return told(noGamesToSelectMessage);
    // The number is tried first, so "3" means the third game of the schedule even if a file had
    // that name.
    if (const std::optional<unsigned> n = positiveNumber(args_.game)) {
        if (*n > all.size())
            return usage("no game " + args_.game + "; the team has " + std::to_string(all.size()) +
                         " games");
        path = games_->gamePathOf(all[*n - 1]);
        return exitDone;
    }
    for (const gameEntry& entry : games_->getDFList()) {
        if (gameFileNameOf(entry.path) == args_.game) path = entry.path;
    }
    if (path.empty()) return usage("no game file '" + args_.game + "' of the team");
    return exitDone;
}

// The selection points at the game the manager holds, so games_ must stay in place until the text
// is built.
int reportRun::choosePBP(reportSelection& selection) {
    fs::path path;
    if (const int status = chooseGamePath(path)) return status;
    selection.game = games_->gameAt(path);
    return selection.game == nullptr ? exitTold : exitDone;  // unreadable: the reader told why
}

int reportRun::chooseTG(reportOptions& options, reportSelection& selection) {
    fs::path path;
    if (const int status = chooseGamePath(path)) return status;
    // The game as the list building read it: its file is not opened again.
    const gameFile* kept = games_->gameAt(path);
    if (kept == nullptr) return exitTold;  // unreadable: the reader has told why
    // The copy is a member because the selection keeps a pointer to it after this function
    // returns; a local copy would be gone before the report is built.
    game_ = *kept;
    if (!game_->dataEntered()) return told(noGameStatsMessage);
    if (const int status =
            chooseTGPlayers(*game_, options.tg.word(tgWord::players), selection.gamePlayers))
        return status;
    selection.game = &*game_;
    return exitDone;
}

int reportRun::choosePS(reportOptions& options, reportSelection& selection) {
    std::vector<std::string> names;
    team_.getPlayerNames(names);
    // Tested before the name is looked up, so that an empty roster is told as such and not as an
    // unknown player.
    if (names.empty()) return told(noPlayersMessage);
    if (const int status = listedName(args_.player, selection.player)) return status;
    // Asked with the roster's spelling, which listedName has just put into the selection.
    if (team_.getDataEntered(selection.player) == 0) return told(noPlayerStatsMessage);
    if (const int status = chooseGames(options.ps.word(psWord::games), selection.gameList))
        return status;
    return exitDone;
}

int reportRun::chooseTSG(reportOptions& options, reportSelection& selection) {
    // Tested before the games are chosen: otherwise --games 2 for a team without games would be
    // answered as a wrong game number.
    if (games_->getScheduleList().empty()) return told(noGamesMessage);
    if (const int status = chooseGames(options.tsg.word(tsgWord::games), selection.gameList))
        return status;
    return exitDone;
}

int reportRun::chooseTSP(reportOptions& options, reportSelection& selection) {
    if (games_->getScheduleList().empty()) return told(noGamesMessage);
    if (const int status = chooseGames(options.tsp.word(tspWord::games), selection.gameList))
        return status;
    // Both lists are needed, and the games are settled first, so when both choices are wrong the
    // one about games is told.
    if (const int status = chooseTSPlayers(options.tsp.word(tspWord::players), selection.players))
        return status;
    return exitDone;
}

// The advanced figures keep no options of their own: all games and all players unless the
// command line chooses.
int reportRun::chooseADV(reportOptions& options, reportSelection& selection) {
    if (games_->getScheduleList().empty()) return told(noGamesMessage);
    // These take the place of the saved words the other reports pass, so chooseGames and
    // chooseTSPlayers can be used unchanged.
    constexpr std::uint16_t allGames = 0;
    constexpr std::uint16_t allPlayers = 0;
    if (const int status = chooseGames(allGames, selection.gameList)) return status;
    if (const int status = chooseTSPlayers(allPlayers, selection.players)) return status;
    // Set here because this kind has no option words through which applyChoices could pass the
    // choice on.
    options.advGames = args_.games.given ? args_.games.word : allGames;
    return exitDone;
}

// Holds a value to the end of the process without ever destroying it.
template <class T>
class keptToExit {
  public:
    // A second value kept is left as the first, never freed.
    void keep(T value) { new (bytes_) T(std::move(value)); }

  private:
    // Raw bytes have no destructor to run for the value at exit. The alignment is required, as a
    // plain byte array need not suit T for the placement new.
    alignas(T) std::byte bytes_[sizeof(T)];
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool leakChecked = true;
#elif defined(__has_feature)
// Where leaks are checked the games are destroyed as usual: keeping a second value overwrites the
// pointer to the first, which would be reported as a leak.
constexpr bool leakChecked = __has_feature(address_sanitizer) || __has_feature(leak_sanitizer);
#else
constexpr bool leakChecked = false;
#endif

void reportRun::leaveGamesToExit() {
    if constexpr (!leakChecked) {
        // Static, so that the storage outlasts this run. Only the game manager is kept; the team
        // and the copied game of a tg report are still destroyed with the run.
        static keptToExit<std::unique_ptr<gameFileMgr>> kept;
        kept.keep(std::move(games_));
    }
}

// Both paths are worked out before the folder is entered. `processEnds` tells whether the games
// may be left in memory instead of being freed on return.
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
    // Comes after make, whose selection refers to the games; the finished text is a string of its
    // own and needs them no more.
    if (processEnds) run.leaveGamesToExit();
    // Delivery is the last step, so a run that fails earlier leaves `out` untouched.
    return context.deliver(text, arguments.form, outPath, out, reportFileFailedMessage);
}

}  // namespace

// For callers that go on running: the games are freed before this returns.
int runReportCommand(const reportArguments& arguments, std::string& out, std::string& err) {
    return runReport(arguments, out, err, false);
}

// For a caller about to end the process; repeated calls could each leave a team's games in memory.
int runReportCommandThenEnd(const reportArguments& arguments, std::string& out, std::string& err) {
    return runReport(arguments, out, err, true);
}
