/*
 * Turns a typed line into a play or command, and a play back into such a line. The text is split
 * into words and the first one decides the route: undo, end, a substitution, a number change, the
 * opponent, or else one of our players. Players are looked up in the roster by number or by the
 * start of their name, and the remaining words are read as codes. Any step that fails yields a
 * refused line whose message says what was wrong, often with the valid choices. The way back picks
 * a word for each player by running the same name lookup.
 */
#include "live/shorthand.h"

#include <algorithm>
#include <optional>

namespace {

// The order here is the order in which refusals list the codes. A code missing from this table
// would still be read, but not offered to the user.
constexpr playCode allCodes[] = {
    playCode::twoMade,       playCode::twoMissed,       playCode::threeMade,  playCode::threeMissed,
    playCode::freeThrowMade, playCode::freeThrowMissed, playCode::offRebound, playCode::defRebound,
    playCode::assist,        playCode::steal,           playCode::turnover,   playCode::block,
    playCode::foul,          playCode::charge,
};

// Only A to Z are folded, whatever the locale; other bytes, such as those of accented letters,
// must match exactly.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

// An empty prefix fits every text, which is how a name typed without a comma leaves the first name
// open.
bool startsNoCase(std::string_view text, std::string_view prefix) {
    return prefix.size() <= text.size() && equalNoCase(text.substr(0, prefix.size()), prefix);
}

// The words are views into `line`, so its text must outlive them.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t')
            ++at;
        // Trailing blanks leave nothing between start and at, and so add no empty word.
        if (at > start) out.push_back(line.substr(start, at - start));
    }
    return out;
}

std::string quoted(std::string_view word) {
    return "\"" + std::string(word) + "\"";
}

std::string nameList(const std::vector<const rosterPlayer*>& players) {
    std::string out;
    for (const rosterPlayer* p : players) {
        if (!out.empty()) out += "; ";
        if (!p->number.empty()) out += p->number + " ";
        out += p->name.fullName();
    }
    return out;
}

std::vector<const rosterPlayer*> everyone(const std::vector<rosterPlayer>& roster) {
    std::vector<const rosterPlayer*> all;
    for (const rosterPlayer& p : roster)
        all.push_back(&p);
    return all;
}

// The result of a lookup: either a player, pointing into the roster that was searched, or a null
// pointer with the reason. The pointer holds only as long as that roster is not changed.
struct found {
    const rosterPlayer* player = nullptr;
    std::string refusal;
};

found byNumber(std::string_view word, const std::vector<rosterPlayer>& roster) {
    // Numbers are compared as text, so "0" and "00" are two different players.
    for (const rosterPlayer& p : roster) {
        if (p.number == word) return {&p, {}};
    }
    // Players without a number are left out of the list, as they cannot be reached this way.
    std::vector<const rosterPlayer*> numbered;
    for (const rosterPlayer& p : roster) {
        if (!p.number.empty()) numbered.push_back(&p);
    }
    std::string refusal = "No player wears number " + std::string(word) + ".";
    if (!numbered.empty()) refusal += "  Numbers: " + nameList(numbered) + ".";
    return {nullptr, refusal};
}

// "smi" or "smi,j": the first letters of the last name, and of the first name after a comma.
found byName(std::string_view word, const std::vector<rosterPlayer>& roster) {
    // Without a comma find gives npos, and substr then takes the whole word as the last name.
    const std::size_t comma = word.find(',');
    const std::string_view last = word.substr(0, comma);
    const std::string_view first =
        comma == std::string_view::npos ? std::string_view() : word.substr(comma + 1);
    std::vector<const rosterPlayer*> matches;
    for (const rosterPlayer& p : roster) {
        if (startsNoCase(p.name.lastName(), last) && startsNoCase(p.name.firstName(), first))
            matches.push_back(&p);
    }
    // With Smith and Smithson on the roster, "smith" fits both, but only one last name is exactly
    // that, so Smith is meant. "smi" is refused, and so is "smith" if two players are called
    // Smith.
    if (matches.size() > 1) {
        // A whole last name names its player even when longer names begin with it.
        std::vector<const rosterPlayer*> whole;
        for (const rosterPlayer* p : matches) {
            if (equalNoCase(p->name.lastName(), last)) whole.push_back(p);
        }
        if (whole.size() == 1) return {whole.front(), {}};
        return {nullptr, quoted(word) + " names more than one player: " + nameList(matches) + "."};
    }
    if (matches.empty()) {
        std::string refusal = "No player is named " + quoted(word) + ".";
        if (!roster.empty()) refusal += "  Players: " + nameList(everyone(roster)) + ".";
        return {nullptr, refusal};
    }
    return {matches.front(), {}};
}

// An empty word is not a number; without that test all_of would accept it.
bool allDigits(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A word made of digits alone is always taken as a number and never tried as a name.
found findPlayer(std::string_view word, const std::vector<rosterPlayer>& roster) {
    return allDigits(word) ? byNumber(word, roster) : byName(word, roster);
}

std::string codeList(bool opponent) {
    std::string out;
    for (playCode code : allCodes) {
        // For the opponent only the codes his record can count are offered, the same test
        // readCodes applies.
        if (opponent && !opponentHas(code)) continue;
        if (!out.empty()) out += ' ';
        out += codeWord(code);
    }
    return out;
}

shorthandLine refused(std::string message) {
    shorthandLine line;
    line.what = shorthandLine::kind::refused;
    line.message = std::move(message);
    return line;
}

// Reads the codes of a play; the refusal when one is not a code of that side.
std::string readCodes(const std::vector<std::string_view>& tokens, bool opponent,
                      std::vector<playCode>& codes) {
    // Word 0 named the player or the opponent, so the codes start at 1. They are kept in typed
    // order, and a code typed twice is recorded twice. On a refusal `codes` may be partly filled;
    // the caller then drops the whole line.
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const auto code = codeOfWord(tokens[i]);
        if (!code)
            return "Unknown code " + quoted(tokens[i]) + ".  Codes: " + codeList(opponent) + ".";
        if (opponent && !opponentHas(*code))
            return "The opponent's record keeps no " + std::string(codeText(*code)) +
                   ".  Its codes: " + codeList(true) + ".";
        codes.push_back(*code);
    }
    // Reached with no codes when the line held nothing but the name.
    if (codes.empty()) return "Type what was done after the name: " + codeList(opponent) + ".";
    return {};
}

shorthandLine substitution(const std::vector<std::string_view>& tokens,
                           const std::vector<rosterPlayer>& roster) {
    shorthandLine line;
    line.what = shorthandLine::kind::play;
    line.thePlay.kind = playKind::substitute;
    // Points to the list that names are currently added to. The caller comes here only when the
    // first word is "in" or "out", so it is set before the first name is stored. The words may
    // alternate: "in 12 out 7 in 5" brings in 12 and 5 and takes out 7.
    std::vector<playerName>* side = nullptr;
    for (std::string_view word : tokens) {
        if (equalNoCase(word, "in")) {
            side = &line.thePlay.in;
            continue;
        }
        if (equalNoCase(word, "out")) {
            side = &line.thePlay.out;
            continue;
        }
        const found who = findPlayer(word, roster);
        if (who.player == nullptr) return refused(who.refusal);
        side->push_back(who.player->name);
    }
    // Refuses a line with the direction words but no names, such as "in" or "in out".
    if (line.thePlay.in.empty() && line.thePlay.out.empty())
        return refused("Name the players who come in or go out.");
    return line;
}

shorthandLine numberLine(const std::vector<std::string_view>& tokens,
                         const std::vector<rosterPlayer>& roster) {
    // The line is "num", the player and, optionally, the new number. The player may be given by
    // his present number or by name.
    if (tokens.size() < 2 || tokens.size() > 3)
        return refused("Type num, the player and his number (0 to 99 or 00).");
    const found who = findPlayer(tokens[1], roster);
    if (who.player == nullptr) return refused(who.refusal);
    shorthandLine line;
    line.what = shorthandLine::kind::number;
    line.player = who.player->name;
    if (tokens.size() == 3) {
        if (!validNumber(tokens[2])) return refused("A number is 0 to 99 or 00.");
        // A number belongs to one player at a time. The player's own entry is skipped, so giving
        // him the number he already wears is accepted.
        for (const rosterPlayer& p : roster) {
            if (p.number == tokens[2] && !p.name.sameName(line.player))
                return refused("Number " + std::string(tokens[2]) + " is worn by " +
                               p.name.fullName() + " already.");
        }
        line.number = tokens[2];
    }
    return line;
}

// A typed line is split at blanks, so only the part of a name before its first space can serve as
// a word. Without a space find gives npos and the whole text is returned.
std::string_view firstWord(std::string_view text) {
    return text.substr(0, text.find(' '));
}

// The word that names the player: his number, his last name, or his last and first name.
std::string playerWord(const playerName& name, const std::vector<rosterPlayer>& roster) {
    // A number is preferred: it is short and needs no check against similar names.
    for (const rosterPlayer& p : roster) {
        if (p.name.sameName(name) && !p.number.empty()) return p.number;
    }
    // Each candidate is looked up again and used only if it leads back to this player. With John
    // and Jane Smith, "Smith" fits both and fails, while "Smith,John" finds John. When neither
    // word singles him out, or he is not on the roster, the longer form is returned anyway.
    const std::string last(firstWord(name.lastName()));
    const std::string both = last + "," + std::string(firstWord(name.firstName()));
    for (const std::string& word : {last, both}) {
        const found who = byName(word, roster);
        if (who.player != nullptr && who.player->name.sameName(name)) return word;
    }
    return both;
}

}  // namespace

// Builds the line in the form readShorthand takes: the player's word or "o" followed by the codes,
// or the names behind "in" and "out". Substitutions and the end of a period return from inside the
// switch, as they carry no codes.
std::string shorthandOf(const play& p, const std::vector<rosterPlayer>& roster) {
    std::string out;
    auto add = [&](std::string_view word) {
        if (!out.empty()) out += ' ';
        out += word;
    };
    switch (p.kind) {
        case playKind::ours:
            add(playerWord(p.player, roster));
            break;
        case playKind::theirs:
            add("o");
            break;
        case playKind::substitute:
            // The word is written only when names follow it, so a substitution that goes one way
            // has just one of the two.
            if (!p.in.empty()) add("in");
            for (const playerName& name : p.in)
                add(playerWord(name, roster));
            if (!p.out.empty()) add("out");
            for (const playerName& name : p.out)
                add(playerWord(name, roster));
            return out;
        case playKind::endPeriod:
            return "end";
    }
    for (playCode code : p.codes)
        add(codeWord(code));
    return out;
}

// Judges the text and not its value, so "00" passes and stays distinct from "0".
bool validNumber(std::string_view text) {
    return text.size() >= 1 && text.size() <= 2 && allDigits(text);
}

shorthandLine readShorthand(std::string_view text, const std::vector<rosterPlayer>& roster) {
    const std::vector<std::string_view> tokens = words(text);
    // A blank line is no mistake: it returns a default line without a message.
    if (tokens.empty()) return {};
    const std::string_view first = tokens.front();
    // The command words are tested before the roster, in any case of letters, so they win over a
    // player whose last name begins with them. Such a player is reached by his number or by a
    // longer part of his name.
    if (equalNoCase(first, "undo")) {
        if (tokens.size() > 1) return refused("Type undo alone.");
        shorthandLine line;
        line.what = shorthandLine::kind::undo;
        return line;
    }
    if (equalNoCase(first, "end")) {
        if (tokens.size() > 1) return refused("Type end alone.");
        shorthandLine line;
        line.what = shorthandLine::kind::play;
        line.thePlay.kind = playKind::endPeriod;
        return line;
    }
    if (equalNoCase(first, "in") || equalNoCase(first, "out")) return substitution(tokens, roster);
    if (equalNoCase(first, "num")) return numberLine(tokens, roster);
    shorthandLine line;
    line.what = shorthandLine::kind::play;
    // Only the single letter "o" stands for the opponent; a longer word beginning with it is
    // looked up as a player.
    const bool opponent = equalNoCase(first, "o");
    if (opponent) {
        line.thePlay.kind = playKind::theirs;
    } else {
        // The lookup comes before the codes are read, so when both are wrong the message is about
        // the player.
        const found who = findPlayer(first, roster);
        if (who.player == nullptr) return refused(who.refusal);
        line.thePlay.kind = playKind::ours;
        line.thePlay.player = who.player->name;
    }
    std::string refusal = readCodes(tokens, opponent, line.thePlay.codes);
    if (!refusal.empty()) return refused(std::move(refusal));
    return line;
}
