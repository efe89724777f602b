// What the program tells when there is nothing to report: the same words from the dialogs and
// from the report command.
#pragma once

#include <string_view>

// Each view points at a string literal, which lives as long as the program, so a caller may keep
// or copy it freely. Being inline, the constant is one object however many sources include this
// header.
inline constexpr std::string_view noGamesMessage = "There are no games entered for this team.";
// The compiler joins the two literals with nothing between them, so the space before the first
// closing quote is what keeps "be" and "selected" apart.
inline constexpr std::string_view noGamesToSelectMessage =
    "There are no games entered for this team.  Games must be added before they can be "
    "selected.";
inline constexpr std::string_view noPlayersMessage = "There are no players entered for this team.";
inline constexpr std::string_view noGameStatsMessage = "There are no stats entered for this game.";
inline constexpr std::string_view noPlayedPlayersMessage =
    "No player data is entered for this game.";
inline constexpr std::string_view noPlayerStatsMessage =
    "There are no stats entered for this player.";
inline constexpr std::string_view noPlayerStatsInGamesMessage =
    "For the games selected, there are no stats entered for this player.";
inline constexpr std::string_view noPlaysMessage =
    "There are no plays kept for this game.  Plays are kept by Enter, Live Game.";
inline constexpr std::string_view reportFileFailedMessage =
    "Unable to write report to a disk file.  Check the disk.";
inline constexpr std::string_view noFileNameMessage =
    "No file name was given, so no report file was written.";
