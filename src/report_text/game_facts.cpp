#include "report_text/game_facts.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "report_text/csv_writer.h"

namespace {

// Writes `value` at `at` as printf's "%0*d" writes it: the sign, then zeros up to `width`
// characters; gives the end. A date read from a damaged file may hold any number, so `at`
// needs room for 11 characters.
char* putZeroPadded(char* at, int value, std::size_t width) {
    const unsigned magnitude =
        value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    std::array<char, 16> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr;
    const auto length = static_cast<std::size_t>(end - digits.data());
    if (value < 0) *at++ = '-';
    const std::size_t used = length + (value < 0 ? 1 : 0);
    if (used < width) at = std::fill_n(at, width - used, '0');
    return std::copy(static_cast<const char*>(digits.data()), end, at);
}

}  // namespace

std::string isoDate(const scheduleItem& game) {
    std::array<char, 40> text{};
    char* at = putZeroPadded(text.data(), fullYear(game.year()), 4);
    *at++ = '-';
    at = putZeroPadded(at, game.month(), 2);
    *at++ = '-';
    at = putZeroPadded(at, game.day(), 2);
    return std::string(text.data(), at);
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
    // "W 65-59": built in place, then made a string once.
    std::array<char, 16> text{};
    char* at = std::copy(outcome.begin(), outcome.end(), text.data());
    *at++ = ' ';
    at = std::to_chars(at, text.data() + text.size(), scores[scoreStat::teamFinal]).ptr;
    *at++ = '-';
    at = std::to_chars(at, text.data() + text.size(), scores[scoreStat::opntFinal]).ptr;
    return std::string(text.data(), at);
}

gameFacts factsOf(const scheduleItem& game, const scoreRecord& scores) {
    return {isoDate(game), std::string(trimBlanks(game.opponent())), resultText(scores)};
}

gameFacts factsOf(gameFileMgr& games, std::string_view displayString) {
    const gameFile* game = games.gameOf(displayString);
    return game ? factsOf(game->schedItem(), game->getScores()) : gameFacts{};
}
