/*
 * Keeps the jersey numbers of a team in a text file beside the team file, three lines to a player:
 * last name, first name, number. Reading fills the list through `set`, the same way a new number
 * gets in, so in memory a number has one wearer at most and a player one number at most.
 */
#include "live/jersey_numbers.h"

#include <algorithm>

#include "data/atomic_file.h"
#include "data/text_reader.h"

namespace {

const std::string writeNumbersMessage = "Unable to update the jersey numbers.  Check the disk.";

}  // namespace

std::filesystem::path numbersPath(const std::filesystem::path& teamPath) {
    std::filesystem::path path = teamPath;
    path.replace_extension(".CBN");
    return path;
}

void jerseyNumbers::read(const std::filesystem::path& teamPath) {
    entries_.clear();
    std::string text;
    if (!readFile(numbersPath(teamPath), text)) return;
    textReader in(text);
    while (!in.nothingMoreToRead()) {
        std::string last, first, number;
        if (!in.readLine(last, lastNameWidth + 1) || !in.readLine(first, firstNameWidth + 1) ||
            !in.readLine(number, 3))
            break;
        // The three lines are already read here, so the next player still starts in the right
        // place. The answer of `set` is not looked at: of two players with one number, the first
        // in the file keeps it.
        if (last.empty()) continue;
        set(playerName(last, first), number);
    }
}

int jerseyNumbers::write(const std::filesystem::path& teamPath) const {
    std::string out;
    for (const entry& e : entries_) {
        out.append(e.player.lastName());
        out += "\r\n";
        out.append(e.player.firstName());
        out += "\r\n";
        out += e.number;
        out += "\r\n";
    }
    return rewriteFile(numbersPath(teamPath), out, {writeNumbersMessage, writeNumbersMessage});
}

std::string jerseyNumbers::numberOf(const playerName& player) const {
    for (const entry& e : entries_) {
        if (e.player.sameName(player)) return e.number;
    }
    return {};
}

const playerName* jerseyNumbers::wearer(std::string_view number) const {
    for (const entry& e : entries_) {
        if (e.number == number) return &e.player;
    }
    return nullptr;
}

bool jerseyNumbers::set(const playerName& player, std::string_view number) {
    // All tests come before the list is touched, so a refusal changes nothing. Numbers are
    // compared as text, which keeps 0 and 00 apart.
    if (!number.empty() && !validNumber(number)) return false;
    const playerName* other = number.empty() ? nullptr : wearer(number);
    if (other != nullptr && !other->sameName(player)) return false;
    // The old entry goes first, so a new number replaces it; with an empty number this is all that
    // happens.
    std::erase_if(entries_, [&](const entry& e) { return e.player.sameName(player); });
    if (!number.empty())
        entries_.push_back(
            {playerName(player.lastName(), player.firstName()), std::string(number)});
    return true;
}

std::vector<rosterPlayer> namedRoster(const playerList& roster, const jerseyNumbers& numbers) {
    std::vector<rosterPlayer> players;
    for (const playerName& name : roster) {
        if (name.active() == 1) players.push_back({name, numbers.numberOf(name)});
    }
    return players;
}
