#include "report_text/game_facts.h"

#include <array>
#include <cstdio>

#include "report_text/csv_writer.h"

std::string isoDate(const scheduleItem& game) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", fullYear(game.year()), game.month(),
                  game.day());
    return text.data();
}

std::string_view outcomeOf(const scoreRecord& scores) {
    const unsigned team = scores[scoreStat::teamFinal];
    const unsigned opponent = scores[scoreStat::opntFinal];
    if (team == 0 && opponent == 0) return {};
    return team > opponent ? "W" : team < opponent ? "L" : "T";
}

std::string resultText(const scoreRecord& scores) {
    const std::string_view outcome = outcomeOf(scores);
    if (outcome.empty()) return {};
    return std::string(outcome) + " " + std::to_string(scores[scoreStat::teamFinal]) + "-" +
           std::to_string(scores[scoreStat::opntFinal]);
}

gameFacts factsOf(const scheduleItem& game, const scoreRecord& scores) {
    return {isoDate(game), std::string(trimBlanks(game.opponent())), resultText(scores)};
}

gameFacts factsOf(gameFileMgr& games, std::string_view displayString) {
    const std::filesystem::path path = games.gamePathOf(displayString);
    if (path.empty()) return {};
    const gameFile* game = games.gameAt(path);
    return game ? factsOf(game->schedItem(), game->getScores()) : gameFacts{};
}
