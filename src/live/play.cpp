/*
 * Writes log entries and starting boxes as single lines of text and reads them back. Tabs separate
 * the fields, and blanks separate the codes or counters within one; names are escaped so that they
 * cannot break a line or field apart. Writers and readers share the words and the code table but
 * each spells out the order of fields itself, so both sides must change together. A reader gives
 * nothing at all for a line that does not fit the form, not a part of it.
 */
#include "live/play.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

struct codeName {
    playCode code;
    std::string_view word;
    std::string_view text;
    // False for the codes the opponent's record has no counter for; `readCodes` turns these down
    // in an opponent's play.
    bool opponent;
};

// `nameOf` uses the code's value as the index, so the rows must stand in the order of the
// enumerators.
constexpr std::array<codeName, 14> codeNames{{
    {playCode::twoMade, "2", "2-pt made", true},
    {playCode::twoMissed, "2x", "2-pt missed", true},
    {playCode::threeMade, "3", "3-pt made", true},
    {playCode::threeMissed, "3x", "3-pt missed", true},
    {playCode::freeThrowMade, "1", "free throw made", true},
    {playCode::freeThrowMissed, "1x", "free throw missed", true},
    {playCode::offRebound, "or", "off. rebound", true},
    {playCode::defRebound, "dr", "def. rebound", true},
    {playCode::assist, "a", "assist", false},
    {playCode::steal, "s", "steal", false},
    {playCode::turnover, "t", "turnover", true},
    {playCode::block, "b", "block", true},
    {playCode::foul, "f", "foul", true},
    {playCode::charge, "c", "charge taken", false},
}};

struct alias {
    std::string_view word;
    playCode code;
};

// Accepted when read but not written: "ft" is understood as a free throw made and goes into the
// log as "1".
constexpr std::array<alias, 9> aliases{{
    {"ft", playCode::freeThrowMade},
    {"ftx", playCode::freeThrowMissed},
    {"ast", playCode::assist},
    {"st", playCode::steal},
    {"stl", playCode::steal},
    {"to", playCode::turnover},
    {"blk", playCode::block},
    {"pf", playCode::foul},
    {"ch", playCode::charge},
}};

const codeName& nameOf(playCode code) {
    return codeNames[static_cast<std::size_t>(code)];
}

bool equalNoCase(std::string_view a, std::string_view b) {
    // Folds only A to Z, independent of the locale; any other character must match exactly.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x) ==
                      (y >= 'A' && y <= 'Z' ? y - 'A' + 'a' : y);
           });
}

std::vector<std::string_view> splitTabs(std::string_view line) {
    // There is at least one field, even for an empty line, and empty fields are kept, so two tabs
    // in a row give an empty field between them. The fields are views into `line`, which must
    // outlive them.
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

void appendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            // The backslash must be escaped as well, or a name holding a backslash and a t would
            // come back with a tab.
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the letter after the backslash; the loop then steps past it. A backslash at
        // the end, or before a letter `appendEscaped` does not write, makes the whole text
        // unreadable.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

void appendName(std::string& out, const playerName& name) {
    out += '\t';
    appendEscaped(out, name.lastName());
    out += '\t';
    appendEscaped(out, name.firstName());
}

template <class T>
bool parseNumber(std::string_view text, T& value) {
    // The whole text must be the number: "12x" stops early and is refused, and so is a value too
    // large for the type, such as 70000 for a 16-bit counter.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Reads `fields[at]` and `fields[at + 1]` as a name; false when they are not one.
bool readName(const std::vector<std::string_view>& fields, std::size_t at, playerName& name) {
    if (at + 1 >= fields.size()) return false;
    const auto last = unescaped(fields[at]);
    const auto first = unescaped(fields[at + 1]);
    // The widths are measured after unescaping, so a tab in a name counts as one character
    // although it takes two in the line. The first name may be empty, the last name may not.
    if (!last || !first || last->empty() || last->size() > lastNameWidth ||
        first->size() > firstNameWidth)
        return false;
    name = playerName(*last, *first);
    return true;
}

// Reads blank-separated counters into `out`; false unless there are exactly as many.
template <std::size_t N>
bool readCounters(std::string_view text, std::array<std::uint16_t, N>& out) {
    std::size_t filled = 0;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        // The count is tested first, so one number too many is refused before it could be written
        // past the end. Two blanks in a row give an empty number and are refused too. After a
        // refusal `out` may be partly filled.
        if (filled == N || !parseNumber(text.substr(0, blank), out[filled])) return false;
        ++filled;
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    }
    return filled == N;
}

template <std::size_t N>
void appendCounters(std::string& out, const std::array<std::uint16_t, N>& counters) {
    out += '\t';
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) out += ' ';
        out += std::to_string(counters[i]);
    }
}

// These words are the format of the log; changing one makes logs already kept unreadable.
constexpr std::string_view wordOurs = "us";
constexpr std::string_view wordTheirs = "them";
constexpr std::string_view wordSubstitute = "sub";
constexpr std::string_view wordEnd = "end";
constexpr std::string_view wordIn = "in";
constexpr std::string_view wordOut = "out";
constexpr std::string_view wordRemove = "del";
constexpr std::string_view wordChange = "edit";
constexpr std::string_view wordStart = "start";

void appendCodes(std::string& out, const std::vector<playCode>& codes) {
    out += '\t';
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) out += ' ';
        out += codeWord(codes[i]);
    }
}

void appendPlay(std::string& out, const play& p) {
    // Begins with its own tab, so it can follow either the entry's number or the target of a
    // change.
    out += '\t';
    switch (p.kind) {
        case playKind::ours:
            out += wordOurs;
            appendName(out, p.player);
            appendCodes(out, p.codes);
            break;
        case playKind::theirs:
            out += wordTheirs;
            appendCodes(out, p.codes);
            break;
        case playKind::substitute:
            out += wordSubstitute;
            out += '\t';
            out += wordIn;
            for (const playerName& name : p.in)
                appendName(out, name);
            // Both words are written even when a list is empty, as `readPlay` insists on them.
            // Bringing on one player gives the fields sub, in, last name, first name, out.
            out += '\t';
            out += wordOut;
            for (const playerName& name : p.out)
                appendName(out, name);
            break;
        case playKind::endPeriod:
            out += wordEnd;
            break;
    }
}

bool readCodes(std::string_view text, bool opponent, std::vector<playCode>& codes) {
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const auto code = codeOfWord(text.substr(0, blank));
        // An empty word matches no code, so doubled blanks refuse the line.
        if (!code || (opponent && !opponentHas(*code))) return false;
        codes.push_back(*code);
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    }
    // A play of ours or theirs without a code is not accepted.
    return !codes.empty();
}

// Reads the play that starts at `fields[at]`, which must take all fields left.
std::optional<play> readPlay(const std::vector<std::string_view>& fields, std::size_t at) {
    if (at >= fields.size()) return std::nullopt;
    play p;
    const std::string_view kind = fields[at];
    if (kind == wordOurs) {
        p.kind = playKind::ours;
        // The word, two name fields and the codes make exactly four. The count is tested first, so
        // the fields read after it exist.
        if (fields.size() != at + 4 || !readName(fields, at + 1, p.player) ||
            !readCodes(fields[at + 3], false, p.codes))
            return std::nullopt;
    } else if (kind == wordTheirs) {
        p.kind = playKind::theirs;
        if (fields.size() != at + 2 || !readCodes(fields[at + 1], true, p.codes))
            return std::nullopt;
    } else if (kind == wordEnd) {
        p.kind = playKind::endPeriod;
        if (fields.size() != at + 1) return std::nullopt;
    } else if (kind == wordSubstitute) {
        p.kind = playKind::substitute;
        std::size_t i = at + 1;
        if (i >= fields.size() || fields[i] != wordIn) return std::nullopt;
        // A name takes two fields, hence the step of two, up to the word that opens the other
        // list.
        for (++i; i < fields.size() && fields[i] != wordOut; i += 2) {
            if (!readName(fields, i, p.in.emplace_back())) return std::nullopt;
        }
        // The word for the players going out was not found.
        if (i >= fields.size()) return std::nullopt;
        for (++i; i < fields.size(); i += 2) {
            if (!readName(fields, i, p.out.emplace_back())) return std::nullopt;
        }
        if (p.in.empty() && p.out.empty()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    return p;
}

}  // namespace

std::string_view codeWord(playCode code) {
    return nameOf(code).word;
}

std::string_view codeText(playCode code) {
    return nameOf(code).text;
}

bool opponentHas(playCode code) {
    return nameOf(code).opponent;
}

std::optional<playCode> codeOfWord(std::string_view word) {
    // The table is searched before the aliases, and case does not matter: "2X" is a missed two.
    for (const codeName& name : codeNames) {
        if (equalNoCase(word, name.word)) return name.code;
    }
    for (const alias& a : aliases) {
        if (equalNoCase(word, a.word)) return a.code;
    }
    return std::nullopt;
}

bool samePlay(const play& a, const play& b) {
    auto sameNames = [](const std::vector<playerName>& x, const std::vector<playerName>& y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                          [](const playerName& l, const playerName& r) { return l.sameName(r); });
    };
    // Order counts: the same two players brought on in the other order make a different play. The
    // members a kind does not use are compared as well.
    return a.kind == b.kind && a.player.sameName(b.player) && a.codes == b.codes &&
           sameNames(a.in, b.in) && sameNames(a.out, b.out);
}

std::string entryLine(const logEntry& entry) {
    // The line comes without a line break. Entry 7 taking back play 5 gives the fields 7, del, 5;
    // entry 8 making play 3 a two by the opponent gives 8, edit, 3, them, 2.
    std::string out = std::to_string(entry.number);
    switch (entry.what) {
        case logEntry::kind::add:
            appendPlay(out, entry.thePlay);
            break;
        case logEntry::kind::remove:
            out += '\t';
            out += wordRemove;
            out += '\t';
            out += std::to_string(entry.target);
            break;
        case logEntry::kind::change:
            out += '\t';
            out += wordChange;
            out += '\t';
            out += std::to_string(entry.target);
            appendPlay(out, entry.thePlay);
            break;
    }
    return out;
}

std::optional<logEntry> parseEntryLine(std::string_view line) {
    const std::vector<std::string_view> fields = splitTabs(line);
    logEntry entry;
    if (fields.size() < 2 || !parseNumber(fields[0], entry.number) || entry.number == 0)
        return std::nullopt;
    if (fields[1] == wordRemove || fields[1] == wordChange) {
        entry.what = fields[1] == wordRemove ? logEntry::kind::remove : logEntry::kind::change;
        // An entry can only point back: entry 7 may name 6, but not 7 or anything later.
        if (fields.size() < 3 || !parseNumber(fields[2], entry.target) ||
            entry.target >= entry.number)
            return std::nullopt;
        if (entry.what == logEntry::kind::remove) {
            if (fields.size() != 3) return std::nullopt;
            return entry;
        }
        // The play follows the number, the word and the target, so it starts at field 3; in a
        // plain play line it starts at field 1.
        auto p = readPlay(fields, 3);
        if (!p) return std::nullopt;
        entry.thePlay = std::move(*p);
        return entry;
    }
    auto p = readPlay(fields, 1);
    if (!p) return std::nullopt;
    // `what` is not set on this path, so a plain play relies on the default kind of `logEntry`.
    entry.thePlay = std::move(*p);
    return entry;
}

std::string startLine(const startingBox& box) {
    // Three leading fields, the word, the scores and the opponent's counters, then three for each
    // player: last name, first name, counters. The counters are written in the order of their
    // arrays, so that order is part of the format.
    std::string out(wordStart);
    appendCounters(out, box.scores);
    appendCounters(out, box.opponent);
    for (const playerRecord& record : box.players) {
        appendName(out, record.name());
        appendCounters(out, record.getStatRecord());
    }
    return out;
}

std::optional<startingBox> parseStartLine(std::string_view line) {
    const std::vector<std::string_view> fields = splitTabs(line);
    startingBox box;
    // The test for fewer than three must come first, as the subtraction is unsigned and would
    // wrap. Two players make 3 + 6 = 9 fields; a line with 10 is refused.
    if (fields.size() < 3 || (fields.size() - 3) % 3 != 0 || fields[0] != wordStart ||
        !readCounters(fields[1], box.scores) || !readCounters(fields[2], box.opponent))
        return std::nullopt;
    for (std::size_t at = 3; at < fields.size(); at += 3) {
        playerName name;
        playerStats stats{};
        if (!readName(fields, at, name) || !readCounters(fields[at + 2], stats))
            return std::nullopt;
        playerRecord record(name);
        record.setStatRecord(stats);
        box.players.push_back(record);
    }
    return box;
}
