#include "report_text/game_facts.h"

#include <array>
#include <charconv>

#include "report_text/csv_writer.h"

namespace {

// `value` as printf's "%0*d" writes it: the sign, then zeros up to `width` characters. A date
// read from a damaged file may hold any number.
void appendZeroPadded(std::string& out, int value, std::size_t width) {
    const unsigned magnitude =
        value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    std::array<char, 16> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr;
    const std::size_t length = static_cast<std::size_t>(end - digits.data()) + (value < 0 ? 1 : 0);
    if (value < 0) out += '-';
    if (length < width) out.append(width - length, '0');
    out.append(static_cast<const char*>(digits.data()), end);
}

}  // namespace

std::string isoDate(const scheduleItem& game) {
    std::string text;
    text.reserve(16);
    appendZeroPadded(text, fullYear(game.year()), 4);
    text += '-';
    appendZeroPadded(text, game.month(), 2);
    text += '-';
    appendZeroPadded(text, game.day(), 2);
    return text;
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
    const gameFile* game = games.gameOf(displayString);
    return game ? factsOf(game->schedItem(), game->getScores()) : gameFacts{};
}
