/*
 * Turns the program's arguments into one commandLine value and holds the usage texts.
 * parseCommandLine chooses the command by the first argument and hands the rest to parseReport or
 * parseFolderCommand; these pull arguments one by one from an argumentReader, which remembers its
 * position, the options already read and the first error. That error stops the reading loop and
 * ends up in commandLine::error, so a caller must look at it before using the other fields, which
 * may be half filled. The games, players and columns of a report are checked against its option
 * table, and the report's help text is built from the same tables.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <set>

#include "report_text/option_table.h"

namespace {

constexpr std::string_view programUsageText =
    "Usage: courtbook [DIR]\n"
    "       courtbook report KIND [OPTIONS]   (see courtbook report --help)\n"
    "       courtbook check [DIR]\n"
    "       courtbook export [DIR] --out FILE [--team N|FILE] [--games]\n"
    "       courtbook site [DIR] --out FOLDER [--team N|FILE]\n"
    "       courtbook --help | --version\n"
    "\n"
    "COURTBOOK keeps the statistics of basketball teams: rosters, schedules, scores and\n"
    "player statistics, and four season and game reports. It works in the directory that\n"
    "holds (or is to hold) the team files: DIR when given (created when missing), else the\n"
    "current directory; the report settings are kept there too. It runs full-screen in a\n"
    "terminal of at least 80 columns by 25 lines. Press F1 inside the program for help.\n"
    "\n"
    "The commands work without a terminal: 'report' makes a report from the saved report\n"
    "options, 'check' lists what is wrong with the team and game files of a folder, 'export'\n"
    "writes every player line of every game as one CSV table, 'site' writes the season as a\n"
    "static web site.\n";

// The marks %games and %players are filled in by reportOptionsHelp. Each must stay in the text
// exactly once: only the first occurrence is replaced, and a missing one makes the replacement
// throw.
constexpr std::string_view reportOptionsText =
    "Usage: courtbook report KIND [OPTIONS]\n"
    "\n"
    "Makes a report without a terminal from the saved report options and rating weights,\n"
    "exactly as the program's File destination would. KIND is one of:\n"
    "  tg    Team Game report (one game, player by player)\n"
    "  ps    Player Season report (one player, game by game)\n"
    "  tsg   Team Season Games report (the season, game by game)\n"
    "  tsp   Team Season Players report (the season, player by player)\n"
    "  adv   Advanced Figures (eFG%, TS%, AST/TO, Game Score per player; the team's and\n"
    "        the opponents' four factors), over all games unless --games says otherwise\n"
    "  pbp   Play by Play (every play kept live of one game, with the running score)\n"
    "\n"
    "Options:\n"
    "  --dir DIR          the team folder (default: the current directory)\n"
    "  --settings FILE    the report settings file (default: CBOPTS.RPT in the team\n"
    "                     folder, where 'courtbook DIR' keeps it; the defaults when it is\n"
    "                     missing; nothing is written)\n"
    "  --team N|FILE      the N-th team as Select Team lists it, or a team file name\n"
    "                     (default: the first)\n"
    "  --game N|FILE      tg, pbp: the N-th game as Select Game lists it, or a game file\n"
    "                     name\n"
    "  --player NAME      ps: the player's name as the pickers show it, \"Last, First\"\n"
    "                     (in any letter case, the accents may be left out)\n"
    "  --games %games\n"
    "                     ps, tsg, tsp, adv: the games covered; LIST: game numbers as\n"
    "                     Select Game lists them, separated by commas (\"1,3,7\")\n"
    "  --players %players\n"
    "                     tg (all, played or LIST), tsp and adv (all or LIST): the players\n"
    "                     covered; LIST: names separated by semicolons\n"
    "                     (\"Jones, Mike;Smith, Al\")\n"
    "  --columns LIST     tg, ps, tsg, tsp: the columns the report shows, for this run only;\n"
    "                     LIST: column names as listed below, separated by commas\n"
    "                     (\"pts,reb,ast\"); they keep the report's own order\n"
    "  --format text|csv  the report's text (default), or its tables as CSV\n"
    "  --out FILE         writes the report file as the program's File destination does\n"
    "                     (UTF-8, CR LF line ends); without it the report goes to standard\n"
    "                     output with LF line ends (CSV always ends its rows with CR LF)\n"
    "\n"
    "--games, --players and --columns override the saved choices; a saved \"Select...\"\n"
    "choice needs a LIST on the command line.\n";

// Kept apart from the options text because reportUsage puts the generated list of column names
// between the two.
constexpr std::string_view reportExitText =
    "\n"
    "Exit status: 0 with a report; 1 when the program would show a message instead (the\n"
    "message goes to standard error); 2 when the command line is not understood.\n";

constexpr std::string_view checkUsageText =
    "Usage: courtbook check [DIR]\n"
    "\n"
    "Reads every team file and game file of DIR (default: the current directory) and lists,\n"
    "one line each, what is wrong: damaged files with the line where reading stopped, game\n"
    "files out of step with their team's roster, two team files of one team name, game\n"
    "files of no team, data files that are not regular files, a change cut short and\n"
    "temporary files left behind. Nothing is written.\n"
    "\n"
    "Exit status: 0 when all is well, 1 when something is wrong, 2 when the command line is\n"
    "not understood.\n";

constexpr std::string_view exportUsageText =
    "Usage: courtbook export [DIR] --out FILE [--team N|FILE] [--games]\n"
    "\n"
    "Writes every player line of every game of the teams of DIR (default: the current\n"
    "directory) as one CSV table (RFC 4180, UTF-8, CR LF): team, game number, date\n"
    "(YYYY-MM-DD), opponent, home or away, game type, last name, first name, played (1\n"
    "when he played a quarter or more, as the season reports count his games), the 16\n"
    "counters, the points and the line's eFG%, TS%, AST/TO and Game Score (empty where\n"
    "there is nothing to divide by), and one row per game for the opponent's line (its\n"
    "shooting figures only). --team N|FILE exports one team only (the N-th as Select Team\n"
    "lists it, or a team file name); --out - writes to standard output.\n"
    "\n"
    "--games writes the games instead, one row each: team, game number, date, opponent,\n"
    "home or away, game type, both teams' points by quarter, overtime and final, the\n"
    "result (W, L, or T for a tie; empty without a score), the margin and the won-lost\n"
    "record as of that game.\n"
    "\n"
    "Exit status: 0 when written, 1 when the data cannot be read or the file cannot be\n"
    "written, 2 when the command line is not understood.\n";

constexpr std::string_view siteUsageText =
    "Usage: courtbook site [DIR] --out FOLDER [--team N|FILE]\n"
    "\n"
    "Writes the season of the team of DIR (default: the current directory) as a static web\n"
    "site into FOLDER (made when missing): index.html with the record, the schedule and\n"
    "results, the season table per player with the advanced figures and charts; a page per\n"
    "game and per player; one stylesheet. The pages need no server and no network: open\n"
    "index.html from the disk or copy FOLDER to any web server. A file whose bytes are\n"
    "unchanged is not rewritten; the pages of removed games and players are removed.\n"
    "--team N|FILE chooses the team (the N-th as Select Team lists it, or a team file name).\n"
    "\n"
    "Exit status: 0 when written, 1 when the data cannot be read or a file cannot be\n"
    "written, 2 when the command line is not understood.\n";

// The values of --games or --players: every report's names of its choices of `role`, each
// once, and LIST.
std::string choiceValues(optionRole role) {
    // Names stay in the order in which the tables first mention them, which is the order the help
    // shows.
    std::vector<std::string_view> names;
    for (const optionTable* table : optionTables()) {
        const optionControl* control = table->control(role);
        // A report without this choice has no such control and adds nothing.
        if (control == nullptr) continue;
        for (const optionItem& item : control->items)
            if (!item.name.empty() && std::ranges::find(names, item.name) == names.end())
                names.push_back(item.name);
    }
    std::string values;
    // Every name brings its own '|' after it, so LIST can follow without a special case: "all" and
    // "played" give "all|played|LIST", and no names at all give just "LIST".
    for (const std::string_view name : names)
        values += std::string(name) + '|';
    return values + "LIST";
}

// The report's options with the values of --games and --players put in.
std::string reportOptionsHelp() {
    std::string text(reportOptionsText);
    for (const auto& [mark, role] :
         {std::pair{"%games", optionRole::games}, std::pair{"%players", optionRole::players}}) {
        const std::string_view at = mark;
        // The mark goes out whole, its '%' included, as at.size() counts all of it. If find
        // returned npos here, replace would throw std::out_of_range.
        text.replace(text.find(at), at.size(), choiceValues(role));
    }
    return text;
}

// The names --columns takes, each report's on lines of at most 80 characters.
std::string columnsHelp() {
    constexpr std::size_t indent = 8;
    constexpr std::size_t width = 80;
    std::string text = "\nThe columns' names for --columns:\n";
    for (const optionTable* table : optionTables()) {
        std::string line = "  " + std::string(table->name);
        // Pads the report's name to the column where the names start: "  tg" grows from 4 to 8
        // characters. A table name must stay at 5 characters or fewer to keep a space after it;
        // beyond 6 the resize would cut it off.
        line.resize(indent, ' ');
        for (const std::string_view name : columnNames(*table)) {
            // The 1 is the space before the name. With 74 characters on the line a name of 5 still
            // fits (74 + 1 + 5 = 80), one of 6 starts a new line. The test against indent means
            // that the line already holds a name, so an overlong name gets a line to itself
            // instead of leaving a blank one before it.
            if (line.size() > indent && line.size() + 1 + name.size() > width) {
                text += line + '\n';
                // The new line starts with the indent only, and the branch that adds a space is
                // skipped, so wrapped names line up with those above.
                line.assign(indent, ' ');
            } else if (line.size() > indent) {
                line += ' ';
            }
            line += name;
        }
        // Writes the last line of the report, which the wrapping above has not written yet.
        text += line + '\n';
    }
    return text + "  (fg: the 2&3 columns; ptsagn: points against; /g: per game)\n";
}

// Reads the arguments of one command: options with values (`--name VALUE` or `--name=VALUE`),
// `--help`, and positional arguments.
class argumentReader {
  public:
    // Only the command's name is copied. The arguments stay a span, so the array behind them must
    // outlive the reader.
    argumentReader(std::string_view command, std::span<const std::string_view> args)
        : command_(command), args_(args) {}

    // An error counts as the end, so a loop on done() stops at the first thing it cannot
    // understand and later arguments are not looked at.
    bool done() const { return at_ >= args_.size() || !error_.empty(); }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    // Does no range check: call it only after done() has returned false.
    std::string_view next() { return args_[at_++]; }

    // Splits an option into its name and value; false (with the error set) when the value
    // is missing or the option was given before (which of two values was meant is unknown).
    bool optionValue(std::string_view arg, std::string_view& name, std::string& value) {
        // Splits at the first '=', so a value may hold more of them: "--out=a=b" gives the name
        // "--out" and the value "a=b". Without '=' the position is npos and substr returns the
        // whole argument as the name.
        const std::size_t equals = arg.find('=');
        name = arg.substr(0, equals);
        // Only the name is remembered, so "--team=1 --team 2" is caught although the two are
        // written differently.
        if (!given_.emplace(name).second) {
            fail("option '" + std::string(name) + "' is given twice");
            return false;
        }
        if (equals != std::string_view::npos) {
            // May leave the value empty, as in "--out="; this still returns true, and refusing an
            // empty value is left to the callers.
            value = arg.substr(equals + 1);
        } else if (at_ < args_.size()) {
            // The next argument is taken as it stands, even when it starts with a dash; this is
            // what lets "--out -" mean standard output. It also moves the position on, so next()
            // does not return the value as an argument of its own.
            value = args_[at_++];
        } else {
            fail("option '" + std::string(name) + "' needs a value");
            return false;
        }
        return true;
    }

    // Keeps the first message only. Callers can therefore go on with further checks after a
    // failure without hiding its cause.
    void fail(const std::string& what) {
        if (error_.empty())
            error_ = "courtbook " + command_ + ": " + what + " (try 'courtbook " + command_ +
                     " --help')";
    }

  private:
    std::string command_;
    std::span<const std::string_view> args_;
    // Index of the next unread argument, moved on by both next() and optionValue().
    std::size_t at_ = 0;
    std::string error_;
    std::set<std::string, std::less<>> given_;  // the options read so far
};

bool isOption(std::string_view arg) {
    // A lone "-" is not an option but a positional argument, hence the size test; it also keeps
    // front() away from an empty argument.
    return arg.size() > 1 && arg.front() == '-';
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    // The parts are views into `text` and are valid only as long as it is. Empty parts are kept so
    // that callers can refuse them: "1,,3" gives "1", "" and "3", and an empty text gives one
    // empty part.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // For the last part `end` is npos and the length far too large; substr cuts it to what is
        // left. A separator at the very end leaves start equal to the size, which substr still
        // accepts and answers with an empty part.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The table whose choices of games and players a report takes: the advanced figures cover
// what the Team Season Players report covers.
const optionTable& choicesTable(reportKind kind) {
    // The fallback serves whichever kind has no table of its own, so the result does not show that
    // the kind takes games or players; callers test that themselves.
    const optionTable* table = optionTableOf(kind);
    return table != nullptr ? *table : tspOptionTable;
}

bool parseGames(std::string_view value, const optionTable& table, listChoice& games) {
    games.given = true;
    // The names of choices are tried before numbers. A match sets only the word and leaves the
    // list of numbers empty.
    if (const std::optional<std::uint16_t> word = choiceWord(table, optionRole::games, value)) {
        games.word = *word;
        return true;
    }
    // A LIST stands for the table's marked choice, with the numbers kept beside it: "1,3,7" gives
    // that word and the numbers 1, 3 and 7.
    games.word = markedChoiceWord(table, optionRole::games);
    for (const std::string_view part : split(value, ',')) {
        const std::optional<unsigned> number = positiveNumber(part);
        // One bad part refuses the whole list, such as the empty one in "1,,3", a 0, or the " 3"
        // in "1, 3". Numbers read before it stay in `games`, so the result must not be used after
        // false.
        if (!number) return false;
        games.numbers.push_back(*number);
    }
    return true;
}

// Whether any report names a choice of players `value` (which is then no player's name).
bool playersChoiceName(std::string_view value) {
    return std::ranges::any_of(optionTables(), [&](const optionTable* table) {
        return choiceWord(*table, optionRole::players, value).has_value();
    });
}

// Works as parseGames does, but separates by ';' because a display name has a comma inside:
// "Jones, Mike;Smith, Al" gives two names.
bool parsePlayers(std::string_view value, const optionTable& table, listChoice& players) {
    players.given = true;
    if (const std::optional<std::uint16_t> word = choiceWord(table, optionRole::players, value)) {
        players.word = *word;
        return true;
    }
    // The word was no choice of this report. If it is one of another report, it is refused here
    // instead of being looked for later as a player of that name.
    if (playersChoiceName(value)) return false;
    players.word = markedChoiceWord(table, optionRole::players);
    for (const std::string_view part : split(value, ';')) {
        // Refuses empty and all-blank parts, so a ';' at the end of the list is an error too.
        if (part.find_first_not_of(' ') == std::string_view::npos) return false;
        // The name is stored as typed, including blanks around it.
        players.names.emplace_back(part);
    }
    return true;
}

// The option words of the columns LIST names; the first name the report has no column of
// goes to `unknown`.
bool parseColumns(std::string_view value, const optionTable& table,
                  std::vector<std::size_t>& columns, std::string& unknown) {
    // Columns are added in the order typed, repeats included. Those found before an unknown name
    // stay in `columns`, so the caller has to give up on false.
    for (const std::string_view part : split(value, ',')) {
        const std::optional<std::size_t> word = columnWord(table, part);
        if (!word) {
            unknown = part;
            return false;
        }
        columns.push_back(*word);
    }
    return true;
}

std::string joined(const std::vector<std::string_view>& names, std::string_view separator) {
    std::string text;
    for (const std::string_view name : names) {
        if (!text.empty()) text += separator;
        text += name;
    }
    return text;
}

// The match is exact: "TG" is no kind.
std::optional<reportKind> reportKindOf(std::string_view text) {
    if (text == "tg") return reportKind::tg;
    if (text == "ps") return reportKind::ps;
    if (text == "tsg") return reportKind::tsg;
    if (text == "tsp") return reportKind::tsp;
    if (text == "adv") return reportKind::adv;
    if (text == "pbp") return reportKind::pbp;
    return std::nullopt;
}

bool knownReportOption(std::string_view name) {
    // Each name here needs its branch in readReportOption; without one the option would be
    // accepted with its value and then have no effect.
    constexpr std::array<std::string_view, 10> names = {
        "--dir",   "--settings", "--team",    "--game",   "--player",
        "--games", "--players",  "--columns", "--format", "--out"};
    return std::ranges::find(names, name) != names.end();
}

// Reads one option and its value into `report`. report.kind must be set before, since it decides
// which options are allowed and which table checks their values.
void readReportOption(argumentReader& in, std::string_view arg, reportArguments& report) {
    // Comes before optionValue so that an unknown option is named as such, even when it stands
    // last and has no value after it.
    if (!knownReportOption(arg.substr(0, arg.find('=')))) {
        in.fail("unknown option '" + std::string(arg.substr(0, arg.find('='))) + "'");
        return;
    }
    std::string_view name;
    std::string value;
    if (!in.optionValue(arg, name, value)) return;
    const reportKind kind = report.kind;
    // Sets the error and returns false when the report kind does not take this option. The callers
    // put it first in an && chain, so a value is parsed only for a kind that has the option.
    const auto onlyFor = [&](bool allowed, std::string_view kinds) {
        if (!allowed)
            in.fail("option '" + std::string(name) + "' is for the " + std::string(kinds) +
                    " report");
        return allowed;
    };
    // How the messages show the option, with a space whichever way it was written: "--format=pdf"
    // appears as '--format pdf'.
    const std::string quoted = "'" + std::string(name) + " " + value + "'";
    if (name == "--dir") {
        report.dir = value;
    } else if (name == "--settings") {
        report.settings = value;
    } else if (name == "--team") {
        report.team = value;
    } else if (name == "--game") {
        if (onlyFor(kind == reportKind::tg || kind == reportKind::pbp, "tg and pbp"))
            report.game = value;
    } else if (name == "--player") {
        if (onlyFor(kind == reportKind::ps, "ps")) report.player = value;
    } else if (name == "--games") {
        const optionTable& table = choicesTable(kind);
        if (onlyFor(kind != reportKind::tg && kind != reportKind::pbp, "ps, tsg, tsp and adv") &&
            !parseGames(value, table, report.games))
            in.fail("unknown games " + quoted + "; give " + choiceNames(table, optionRole::games) +
                    " or game numbers");
    } else if (name == "--players") {
        const optionTable& table = choicesTable(kind);
        if (onlyFor(kind == reportKind::tg || kind == reportKind::tsp || kind == reportKind::adv,
                    "tg, tsp and adv") &&
            !parsePlayers(value, table, report.players))
            in.fail("unknown players " + quoted + "; give " +
                    choiceNames(table, optionRole::players) + " or names");
    } else if (name == "--columns") {
        // Null for a kind without columns of its own. The onlyFor test must stay first in the
        // condition below, as it keeps the null pointer from being dereferenced.
        const optionTable* table = optionTableOf(kind);
        std::string unknown;
        // An empty value skips the parsing, which would call it an unknown column without a name,
        // and is reported at the end of the function.
        if (onlyFor(table != nullptr, "tg, ps, tsg and tsp") && !value.empty() &&
            !parseColumns(value, *table, report.columns, unknown))
            in.fail("unknown column '" + unknown + "' in " + quoted + "; the " +
                    std::string(table->name) + " report's columns are " +
                    joined(columnNames(*table), ", "));
    } else if (name == "--format") {
        if (value == "text") {
            report.form = reportForm::text;
        } else if (value == "csv") {
            report.form = reportForm::csv;
        } else {
            in.fail("unknown format " + quoted + "; give text or csv");
        }
    } else if (name == "--out") {
        report.out = value;
    }
    // Catches "--dir=" and the like for every option at once. An empty text in reportArguments
    // stands for the default, so letting it through would silently ignore what was typed. A more
    // exact message set above is kept.
    if (value.empty() && !in.failed()) in.fail("option '" + std::string(name) + "' needs a value");
}

void parseReport(std::span<const std::string_view> args, commandLine& line) {
    argumentReader in("report", args);
    // Needed beside report.kind, which starts as tg and so cannot tell whether a kind was given.
    bool kindGiven = false;
    while (!in.done()) {
        const std::string_view arg = in.next();
        // Reading goes on after --help, so a later mistake still makes the command fail. Right
        // after an option that waits for its value, "--help" is taken as that value and does not
        // get here.
        if (arg == "--help") {
            line.commandHelp = true;
        } else if (isOption(arg)) {
            // The kind has to come first because readReportOption checks each option against it.
            if (!kindGiven) {
                in.fail("give the report kind (tg, ps, tsg, tsp, adv or pbp) before '" +
                        std::string(arg) + "'");
            } else {
                readReportOption(in, arg, line.report);
            }
        } else if (kindGiven) {
            in.fail("unexpected argument '" + std::string(arg) + "'");
        } else if (const std::optional<reportKind> kind = reportKindOf(arg)) {
            line.report.kind = *kind;
            kindGiven = true;
        } else {
            in.fail("unknown report kind '" + std::string(arg) +
                    "'; give tg, ps, tsg, tsp, adv or pbp");
        }
    }
    // A request for help needs neither a kind nor the options a kind requires, so "report --help"
    // ends here with the error left empty.
    if (line.commandHelp && !in.failed()) return;
    // This and the checks below also run after an error in the loop; fail keeps the earlier
    // message. They can only be made now, as --game or --player may stand anywhere after the kind.
    if (!kindGiven) in.fail("give the report kind: tg, ps, tsg, tsp, adv or pbp");
    if (kindGiven && line.report.kind == reportKind::tg && line.report.game.empty())
        in.fail("the tg report needs --game N|FILE");
    if (kindGiven && line.report.kind == reportKind::pbp && line.report.game.empty())
        in.fail("the pbp report needs --game N|FILE");
    if (kindGiven && line.report.kind == reportKind::ps && line.report.player.empty())
        in.fail("the ps report needs --player NAME");
    // Empty when nothing failed, which is how the caller knows that the line was understood.
    line.error = in.error();
}

// `check [DIR]` and `export [DIR] --out FILE [--team N|FILE]`.
void parseFolderCommand(std::string_view command, std::span<const std::string_view> args,
                        commandLine& line) {
    // Serves site as well. line.command must be set before the call, because the options allowed
    // depend on it and not on `command`, which only goes into the messages.
    argumentReader in(command, args);
    // True for the commands that write something: they take --out and --team, and --out is
    // required.
    const bool exporting =
        line.command == commandKind::exportSeason || line.command == commandKind::site;
    bool dirGiven = false;
    while (!in.done()) {
        const std::string_view arg = in.next();
        if (arg == "--help") {
            line.commandHelp = true;
        } else if (arg == "--games" && line.command == commandKind::exportSeason) {
            // Handled before the options with values, as export's --games is a plain switch;
            // optionValue would take the argument after it as its value.
            line.folder.games = true;
        } else if (isOption(arg)) {
            std::string_view name;
            std::string value;
            // check has no option but --help, so optionValue is not called for it. For the others
            // a false result means that optionValue has already set its error, and only check's
            // needs setting here.
            if (!exporting || !in.optionValue(arg, name, value)) {
                if (!exporting) in.fail("unknown option '" + std::string(arg) + "'");
            } else if (name == "--out" && !value.empty()) {
                line.folder.out = value;
            } else if (name == "--team" && !value.empty()) {
                line.folder.team = value;
            } else if (name == "--out" || name == "--team") {
                // Reached only with an empty value, as in "--out=", because the branches above
                // took the others.
                in.fail("option '" + std::string(name) + "' needs a value");
            } else {
                in.fail("unknown option '" + std::string(name) + "'");
            }
        } else if (dirGiven) {
            in.fail("unexpected argument '" + std::string(arg) + "'");
        } else {
            line.folder.dir = arg;
            // A flag of its own, so that an empty DIR argument counts as given and a second one is
            // still refused.
            dirGiven = true;
        }
    }
    // Help is given without --out. For the other cases the message differs by command: site wants
    // a folder, export a file or "-".
    if (exporting && !line.commandHelp && !in.failed() && line.folder.out.empty()) {
        in.fail(line.command == commandKind::site
                    ? "give the site's folder with --out FOLDER"
                    : "give the CSV file with --out FILE (or --out - for standard output)");
    }
    line.error = in.error();
}

}  // namespace

commandLine parseCommandLine(std::span<const std::string_view> args) {
    commandLine line;
    // Without arguments the defaults stand: the interactive program in the current directory.
    if (args.empty()) return line;
    const std::string_view first = args.front();
    const auto rest = args.subspan(1);
    // The command words come before folder names, so a folder called "report" has to be written
    // another way, for instance "./report".
    if (first == "report") {
        line.command = commandKind::report;
        parseReport(rest, line);
    } else if (first == "check") {
        line.command = commandKind::check;
        parseFolderCommand(first, rest, line);
    } else if (first == "export") {
        line.command = commandKind::exportSeason;
        parseFolderCommand(first, rest, line);
    } else if (first == "site") {
        line.command = commandKind::site;
        parseFolderCommand(first, rest, line);
    } else if (args.size() > 1) {
        // Outside the commands just one argument is allowed, so "--help x" and "DIR x" both end
        // here, with the second argument named.
        line.error = "courtbook: unexpected argument '" + std::string(args[1]) +
                     "' (try 'courtbook --help')";
    } else if (first == "--help") {
        line.command = commandKind::help;
    } else if (first == "--version") {
        line.command = commandKind::version;
    } else if (isOption(first)) {
        line.error =
            "courtbook: unknown argument '" + std::string(first) + "' (try 'courtbook --help')";
    } else {
        // The command stays commandKind::program, so the argument is the folder to run in. It is
        // not looked up here: a mistyped command word is taken for a folder too.
        line.dir = first;
    }
    return line;
}

std::optional<unsigned> positiveNumber(std::string_view text) {
    unsigned value = 0;
    // from_chars accepts no blanks and no sign for an unsigned value, and reports a number too
    // large for it as an error instead of wrapping round.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The comparison of `end` refuses trailing text: "12a" stops after "12". An empty text fails
    // in ec, "0" by the last test, while "007" is 7.
    if (ec != std::errc{} || end != text.data() + text.size() || value == 0) return std::nullopt;
    return value;
}

std::string_view programUsage() {
    return programUsageText;
}

std::string_view reportUsage() {
    // Put together on the first call only, so a run that shows no report help does not pay for it.
    // It must be static: the view returned points into it and would dangle with a local string.
    static const std::string text =
        reportOptionsHelp() + columnsHelp() + std::string(reportExitText);
    return text;
}

std::string_view checkUsage() {
    return checkUsageText;
}

std::string_view exportUsage() {
    return exportUsageText;
}

std::string_view siteUsage() {
    return siteUsageText;
}
