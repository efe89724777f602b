// Report heading lines: titles, records, quarter scores and the team season heading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/records.h"

// "<prefix>  All Games" and so on, by the report's game selection word (0 all, 1 conference,
// 2 nonconference, 3 tournament, any other value selected games).
std::string gamesTitle(std::string_view prefix, std::uint16_t gameWord);

// `label` right-aligned in `labelWidth`, then the won and lost counts right-aligned in their
// widths; ended.
void writeRecordLine(std::string& out, std::string_view label, std::size_t labelWidth,
                     std::uint16_t won, std::size_t wonWidth, std::uint16_t lost,
                     std::size_t lostWidth);

// "    Quarter/Half Scores:   1st  2nd  1st H  3rd  4th   OT  2nd H  Final", ended.
void writeScoreHeader(std::string& out);

enum class scoreSide : std::uint8_t { team, opponent };

// `label` cut to 25 characters and right-aligned in 25, then one side's 1st and 2nd quarter,
// first half, 3rd and 4th quarter, overtime, second half and final; ended.
void writeScoreLine(std::string& out, std::string_view label, const scoreRecord& scores,
                    scoreSide side);

// What the season heading shows: the team and the sums of all its games.
struct seasonHeading {
    std::string teamName;
    scoreRecord scoreTotals{};
    wonLostRecord wonLost{};
};

// The season heading. `firstWord` is the option word of its team name line; the title, the
// four record lines and the two quarter score lines follow it in that order (the order of
// tsgWord and tspWord). The games word chooses the games named in the title.
void writeSeasonHeading(std::string& out, std::span<const std::uint16_t> words,
                        std::size_t firstWord, const seasonHeading& heading);
