// The commands that work without a terminal: their arguments, read from the command line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report_text/report_format.h"
#include "report_text/report_text.h"

// The exit statuses of the commands.
inline constexpr int exitDone = 0;
inline constexpr int exitTold = 1;   // the program would have shown a message instead
inline constexpr int exitUsage = 2;  // the command line is not understood

// A choice of games or players given on the command line, overriding the saved option word.
struct listChoice {
    bool given = false;
    std::uint16_t word = 0;          // the option word's value it stands for
    std::vector<unsigned> numbers;   // marked games: schedule numbers, from 1
    std::vector<std::string> names;  // marked players: display names
};

// `courtbook report KIND ...`. Empty texts stand for the defaults.
struct reportArguments {
    reportKind kind = reportKind::tg;
    std::string dir;       // the team folder; the current directory when empty
    std::string settings;  // the report settings file; CBOPTS.RPT in the team folder
    std::string team;      // a number (as Select Team lists the teams) or a team file name
    std::string game;      // tg, pbp: a number (as Select Game lists the games) or a game file name
    std::string player;    // ps: a display name, "Last, First"
    listChoice games;      // ps, tsg, tsp, adv
    listChoice players;    // tg, tsp, adv
    // tg, ps, tsg, tsp: the option words of the columns shown, for this run; empty: as saved
    std::vector<std::size_t> columns;
    std::string out;  // the report file; standard output when empty
    reportForm form = reportForm::text;
};

// `courtbook check [DIR]`, `courtbook export [DIR] --out FILE [--team N|FILE]` and
// `courtbook site [DIR] --out FOLDER [--team N|FILE]`.
struct folderArguments {
    std::string dir;
    std::string team;
    std::string out;
    bool games = false;  // export: the games table instead of the player lines
};

enum class commandKind : std::uint8_t { program, help, version, report, check, exportSeason, site };

struct commandLine {
    commandKind command = commandKind::program;
    bool commandHelp = false;  // `courtbook COMMAND --help`
    std::string dir;           // the program's folder (`courtbook DIR`)
    reportArguments report;
    folderArguments folder;
    std::string error;  // one line naming what is wrong; empty when the line is understood
};

// The number `text` holds when it is all digits and not 0 (a team's, game's or list's number).
std::optional<unsigned> positiveNumber(std::string_view text);

// Reads the arguments after the program's name.
commandLine parseCommandLine(std::span<const std::string_view> args);

// The usage texts of `courtbook --help` and of the commands' --help (the report's lists the
// names of every report's columns).
std::string_view programUsage();
std::string_view reportUsage();
std::string_view checkUsage();
std::string_view exportUsage();
std::string_view siteUsage();
