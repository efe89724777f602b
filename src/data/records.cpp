/*
 * Converts names, counters and schedule data to and from the text lines of the data files, and
 * keeps lists of entries in name order. Names, player records and schedule items are read in two
 * ways: a lineScanner takes lines of the usual shape in one pass and moves the textReader on only
 * after success; otherwise the reader takes the same lines field by field. Writing appends to one
 * string passed from call to call. Lists place each entry by playerName's comparison and refuse
 * duplicates, so entries read in any order end up sorted. Typed dates pass through validDate and
 * keep a two-digit year, which fullYear expands.
 */
#include "data/records.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "data/fixed_text.h"
#include "data/text_reader.h"

namespace {

constexpr std::size_t lastNameParseWidth = 21;
constexpr std::size_t firstNameParseWidth = 11;
// A date such as 12/25/2023 takes ten characters, so this leaves room for one more.
constexpr std::size_t dateTextWidth = 11;

constexpr const char* monthAbbreviations[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* monthNames[] = {"January",   "February", "March",    "April",
                                      "May",       "June",     "July",     "August",
                                      "September", "October",  "November", "December"};
constexpr int daysPerMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The years a two-digit year stands for (the POSIX reading of %y); a full year typed must lie
// here too, as only its last two digits are stored.
constexpr long long firstWindowYear = 1969;
// The window spans exactly 100 years, so each pair of digits stands for one year in it. Its ends
// must agree with the 69 in fullYear.
constexpr long long lastWindowYear = 2068;

bool leapYear(long long year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The full year of a year field as typed: up to 99 the two digits of the window, from 100 on
// the year itself; 0 when neither lies in the window.
long long typedFullYear(long long year) {
    // Typed 68 gives 2068 and 69 gives 1969. Typed 1968 or 2069 lies outside the window and gives
    // 0, which validDate refuses.
    const long long full = year <= 99 ? fullYear(static_cast<int>(year)) : year;
    return full >= firstWindowYear && full <= lastWindowYear ? full : 0;
}

// A month stored in a file may be anything; names exist for 1 to 12 only.
const char* monthText(int month, const char* const (&names)[12]) {
    return month >= 1 && month <= 12 ? names[month - 1] : "???";
}

template <typename T>
void appendNumber(std::string& out, T value) {
    // The longest 16-bit value, "-32768", takes six characters, so to_chars cannot run out of
    // room. A type with longer values needs a larger buffer.
    char buffer[8];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

template <std::size_t N>
void appendCounters(std::string& out, const std::array<std::uint16_t, N>& counters) {
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) out += ' ';
        appendNumber(out, counters[i]);
    }
}

void endLine(std::string& out) {
    out += "\r\n";
}

// string_view::compare promises only the sign of its result, not its size, so callers get -1, 0 or
// 1.
int sign(int value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

int byteCompare(std::string_view a, std::string_view b) {
    return sign(a.compare(b));
}

// Between last and first name in the display name.
constexpr std::string_view displaySeparator = ", ";
static_assert(lastNameWidth + displaySeparator.size() + firstNameWidth <= fullNameWidth);

// byteCompare of `text` with the pieces joined, without joining them.
int compareJoined(std::string_view text, std::initializer_list<std::string_view> pieces) {
    // Each round compares the part both sides have and drops it from `text`. "Smithson" against
    // "Smith", ", ", "Al" matches five characters, then "so" against ", " gives 1. "Smith" alone
    // runs out at the separator and gives -1.
    for (std::string_view piece : pieces) {
        const std::size_t common = std::min(text.size(), piece.size());
        if (int result = byteCompare(text.substr(0, common), piece.substr(0, common)))
            return result;
        if (common < piece.size()) return -1;  // `text` ends inside this piece
        text.remove_prefix(common);
    }
    // Text left over after the last piece makes `text` the longer one, which sorts later.
    return text.empty() ? 0 : 1;
}

}  // namespace

std::string_view gameTypeName(std::uint16_t gameType) {
    switch (gameType) {
        case gtConference:
            return "Conference";
        case gtNonconference:
            return "Nonconference";
        case gtTournament:
            return "Tournament";
        default:
            return "";
    }
}

// Three three-pointers, four two-pointers and five free throws give 9 + 8 + 5 = 22. The sum is
// formed as int and the cast wraps it at 65536.
std::uint16_t playerPoints(const playerStats& stats) {
    return static_cast<std::uint16_t>(3 * stats[playerStat::threePtMade] +
                                      2 * stats[playerStat::twoPtMade] +
                                      stats[playerStat::freeThrowMade]);
}

// playerName

playerName::playerName(std::string_view last, std::string_view first) {
    lastName_.assign(last);
    firstName_.assign(first);
}

std::string playerName::fullName() const {
    std::string out;
    out.reserve(lastName().size() + displaySeparator.size() + firstName().size());
    out.append(lastName()).append(displaySeparator).append(firstName());
    return out;
}

// The operands are swapped: the result is positive when this name comes before `other`. The list
// code below depends on this direction; the first name decides only between equal last names.
int playerName::compare(const playerName& other) const {
    int result = other.lastName_.compare(lastName_);
    return result != 0 ? result : other.firstName_.compare(firstName_);
}

// Positive when this name comes before `text`, the same direction as compare().
int playerName::compareS(std::string_view text) const {
    return compareJoined(text, {lastName(), displaySeparator, firstName()});
}

[[gnu::always_inline]] inline void playerName::assignWithin(std::string_view last,
                                                            std::string_view first,
                                                            const char* readableEnd) {
    lastName_.assignWithin(last, readableEnd);
    firstName_.assignWithin(first, readableEnd);
}

// Everything is scanned into locals first, so a false return leaves the name as it was and the
// caller can read the lines another way.
bool playerName::scan(lineScanner& lines) {
    std::string_view last;
    std::string_view first;
    std::int16_t active = 0;
    std::int16_t entered = 0;
    if (!lines.nameLines(last, lastNameWidth, first, firstNameWidth, active, entered)) return false;
    lastName_.assignWithin(last, lines.textEnd());
    firstName_.assignWithin(first, lines.textEnd());
    active_ = active;
    dataEntered_ = entered;
    return true;
}

void playerName::read(textReader& in) {
    if (lineScanner lines(in); scan(lines)) {
        lines.moveOn(in);
        return;
    }
    // The scan has not moved `in`, so this starts again at the last name's line. A field that
    // cannot be read keeps its old value.
    std::string_view line;
    if (in.readLine(line, lastNameWidth)) lastName_.assign(line);
    if (in.readLine(line, firstNameWidth)) firstName_.assign(line);
    if (in.readFlag(active_)) in.readFlag(dataEntered_);
    in.skipLine();
}

void playerName::write(std::string& out) const {
    out += lastName();
    endLine(out);
    out += firstName();
    endLine(out);
    appendNumber(out, active_);
    out += ' ';
    appendNumber(out, dataEntered_);
    endLine(out);
}

// playerRecord

playerRecord::playerRecord(const playerName& player)
    : name_(player.lastName(), player.firstName()) {}

bool playerRecord::played() const {
    return std::any_of(stats_.begin(), stats_.end(), [](std::uint16_t c) { return c != 0; });
}

void playerRecord::setStatRecord(const playerStats& in) {
    stats_ = in;
    // Storing all zeros does not clear the flag: once a player has had data entered, it stays set.
    if (played()) name_.setDataEntered(1);
}

// Inline where a record is read: only this file puts scanned lines in place.
[[gnu::always_inline]] inline void playerRecord::assign(const textScan::recordLines& record,
                                                        const char* readableEnd) {
    name_.assignWithin(record.last, record.first, readableEnd);
    name_.setActive(record.active);
    name_.setDataEntered(record.entered);
    // Copies the whole array as bytes, so the scanned counters must have the same element type and
    // count as playerStats.
    std::memcpy(stats_.data(), record.counters, sizeof stats_);
}

void playerRecord::read(textReader& in) {
    // A record as the program writes it, in one pass over its lines.
    lineScanner lines(in);
    if (textScan::recordLines record; lines.playerRecord(record)) {
        assign(record, lines.textEnd());
        lines.moveOn(in);
        return;
    }
    // The name and counters go into temporaries, because the name may scan well and the counters
    // then fail; the record must not be left half replaced before the reader tries again.
    playerStats stats{};
    if (playerName name; name.scan(lines) && lines.counters(stats)) {
        name_ = name;
        stats_ = stats;
        lines.moveOn(in);
        return;
    }
    name_.read(in);
    in.readNumbers(stats_);
    in.skipLine();
}

void playerRecord::write(std::string& out) const {
    name_.write(out);
    appendCounters(out, stats_);
    endLine(out);
}

// opntRecord

std::uint16_t opntRecord::getTotalPts() const {
    // The same weights as playerPoints, taken from the opponent's own counter positions, and
    // wrapping at 65536 as well.
    return static_cast<std::uint16_t>(3 * stats_[opntStat::threePtMade] +
                                      2 * stats_[opntStat::twoPtMade] +
                                      stats_[opntStat::freeThrowMade]);
}

// Worked out from the counters at each call, so unlike a player's stored flag it turns false again
// when they return to zero.
bool opntRecord::dataEntered() const {
    return std::any_of(stats_.begin(), stats_.end(), [](std::uint16_t c) { return c != 0; });
}

void opntRecord::read(textReader& in) {
    in.readNumbersLine(stats_);
}

void opntRecord::write(std::string& out) const {
    appendCounters(out, stats_);
    endLine(out);
}

// scheduleItem

scheduleItem::scheduleItem(int month, int day, int year, std::string_view opponent, bool home,
                           std::uint16_t gameType)
    : month_(static_cast<std::int16_t>(month)),
      day_(static_cast<std::int16_t>(day)),
      year_(static_cast<std::int16_t>(year)),
      home_(home),
      gameType_(gameType) {
    opponent_.assign(opponent);
}

scheduleItem::scheduleItem(std::string_view date, std::string_view opponent, bool home,
                           std::uint16_t gameType)
    : home_(home), gameType_(gameType) {
    opponent_.assign(opponent);
    // validDate leaves these alone when it refuses the text, so an unusable date becomes 1/1 of
    // year 1, which fullYear reads as 2001.
    int month = 1;
    int day = 1;
    int year = 1;
    validDate(date, month, day, year);
    month_ = static_cast<std::int16_t>(month);
    day_ = static_cast<std::int16_t>(day);
    year_ = static_cast<std::int16_t>(year);
}

// January 5 at home against "Tigers": "Jan", "  5", two blanks and the name make 14 characters, 26
// blanks fill up to 40, and " HOME" ends the string at 45.
std::string scheduleItem::getDateOpntStr() const {
    constexpr std::size_t padTo = 40;
    constexpr std::size_t maxPad = 30;
    constexpr std::size_t dayWidth = 3;
    constexpr std::size_t monthWidth = 3;  // every abbreviation, and "???"
    constexpr std::string_view homeText = " HOME";
    constexpr std::string_view awayText = " AWAY";
    // Built in place and made a string once: the month, the day, the opponent and the end at
    // most 3 + 6 + 2 + 30 + 5 characters.
    char text[64];
    char* at = text;
    std::memcpy(at, monthText(month_, monthAbbreviations), monthWidth);
    at += monthWidth;
    char day[8];
    const std::size_t dayLength =
        static_cast<std::size_t>(std::to_chars(day, day + sizeof day, day_).ptr - day);
    // The test keeps the unsigned subtraction from wrapping when the day has more than three
    // characters, such as -100. The length test before the padding below does the same.
    if (dayLength < dayWidth) at = std::fill_n(at, dayWidth - dayLength, ' ');
    at = std::copy_n(day, dayLength, at);
    at = std::fill_n(at, 2, ' ');
    at = std::copy_n(opponent().data(), opponent().size(), at);
    const auto length = static_cast<std::size_t>(at - text);
    // The cap of 30 counts only for an opponent of fewer than two characters: with none, 8
    // characters and 30 blanks put the end text at 38 instead of 40.
    if (length < padTo) at = std::fill_n(at, std::min(padTo - length, maxPad), ' ');
    const std::string_view end = home_ ? homeText : awayText;
    at = std::copy_n(end.data(), end.size(), at);
    // Only a day out of range (from a damaged file) makes it longer; keep the field's width.
    return std::string(text, std::min(static_cast<std::size_t>(at - text), displayStringWidth));
}

// Numbers appear as stored, without leading zeros and with the short year: March 7, 2005 gives
// "3/7/5", which validDate reads back as the same date.
std::string scheduleItem::getDateStr() const {
    std::string out;
    appendNumber(out, month_);
    out += '/';
    appendNumber(out, day_);
    out += '/';
    appendNumber(out, year_);
    return out;
}

std::string scheduleItem::getLDateStr() const {
    std::string out = monthText(month_, monthNames);
    out += ' ';
    appendNumber(out, day_);
    out += ", ";
    appendNumber(out, fullYear(year_));
    return out;
}

bool scheduleItem::scan(lineScanner& lines) {
    std::array<std::uint16_t, 3> date{};
    std::string_view opponent;
    std::array<std::uint16_t, 2> kind{};  // home, gameType
    // A home field other than 0 or 1 is left to the slower reading, which has its own rules for
    // flags. Nothing is stored until all three lines have passed.
    if (!lines.counters(date) || !lines.line(opponent, opponentWidth) || !lines.counters(kind) ||
        kind[0] > 1)
        return false;
    // The counters have at most four digits, so each fits its field as readNumber reads it.
    month_ = static_cast<std::int16_t>(date[0]);
    day_ = static_cast<std::int16_t>(date[1]);
    year_ = static_cast<std::int16_t>(date[2]);
    opponent_.assignWithin(opponent, lines.textEnd());
    home_ = kind[0] == 1;
    gameType_ = kind[1];
    return true;
}

void scheduleItem::read(textReader& in) {
    if (lineScanner lines(in); scan(lines)) {
        lines.moveOn(in);
        return;
    }
    // Each number is read only if the one before it was, so later fields keep their values after a
    // failure. The line is skipped either way, so that the opponent is read from its own line.
    if (in.readNumber(month_) && in.readNumber(day_)) in.readNumber(year_);
    in.skipLine();
    std::string_view opponent;
    if (in.readLine(opponent, opponentWidth)) opponent_.assign(opponent);
    std::int16_t home = 1;
    if (in.readFlag(home)) {
        home_ = home == 1;
        in.readNumber(gameType_);
    }
    in.skipLine();
}

// Three lines, in the order scan() and read() expect: a home game of type 2 on 12/25/23 gives "12
// 25 23", the opponent, and "1 2".
void scheduleItem::write(std::string& out) const {
    appendNumber(out, month_);
    out += ' ';
    appendNumber(out, day_);
    out += ' ';
    appendNumber(out, year_);
    endLine(out);
    out += opponent();
    endLine(out);
    out += home_ ? '1' : '0';
    out += ' ';
    appendNumber(out, gameType_);
    endLine(out);
}

// playerGameStats

playerGameStats::playerGameStats(std::string_view opponent, const playerRecord& record)
    : opponent_(fixedText(opponent, gameLabelWidth)), stats_(record.getStatRecord()) {}

// seasonRecord

seasonRecord::seasonRecord(const playerName& player)
    : name_(player.fullName()), player_(player.lastName(), player.firstName()) {}

// Counts one game per call, whatever the counters hold, so call it once for each game the player
// played in.
void seasonRecord::incStatRec(const playerStats& in) {
    ++games_;
    addCounters(totals_, in);
}

// nameOrderedList

namespace {

const playerName& nameOf(const playerName& name) {
    return name;
}

const playerName& nameOf(const playerRecord& record) {
    return record.name();
}

}  // namespace

// Swapping the operands undoes the reversed sign of playerName::compare: the result here is
// negative when `a` comes first.
template <class Entry>
int nameOrderedList<Entry>::compare(const Entry& a, const Entry& b) {
    return nameOf(b).compare(nameOf(a));
}

template <class Entry>
typename std::vector<Entry>::iterator nameOrderedList<Entry>::lowerBound(const playerName& name) {
    // A negative b.compare(a) means that entry `a` comes before the wanted name. The result is the
    // first entry that does not, or the end; the binary search needs entries_ in order.
    return std::lower_bound(
        entries_.begin(), entries_.end(), name,
        [](const Entry& a, const playerName& b) { return b.compare(nameOf(a)) < 0; });
}

// Returns false and keeps the entry already there when the name is taken. The shortcut needs the
// last entry to come strictly before the new one; an equal name goes on to the search, which
// refuses it.
template <class Entry>
bool nameOrderedList<Entry>::insert(Entry entry) {
    // Files keep their entries in order, so an entry read usually goes at the end.
    if (entries_.empty() || nameOf(entries_.back()).compare(nameOf(entry)) > 0) {
        entries_.push_back(std::move(entry));
        return true;
    }
    auto at = lowerBound(nameOf(entry));
    if (at != entries_.end() && nameOf(*at).sameName(nameOf(entry))) return false;
    entries_.insert(at, std::move(entry));
    return true;
}

template <class Entry>
bool nameOrderedList<Entry>::remove(const playerName& name) {
    auto at = lowerBound(name);
    if (at == entries_.end() || !nameOf(*at).sameName(name)) return false;
    entries_.erase(at);
    return true;
}

template <class Entry>
Entry* nameOrderedList<Entry>::find(const playerName& name) {
    auto at = lowerBound(name);
    return at != entries_.end() && nameOf(*at).sameName(name) ? &*at : nullptr;
}

template <class Entry>
const Entry* nameOrderedList<Entry>::find(const playerName& name) const {
    // Shares the search of the other overload, which changes nothing itself; the result is const
    // again on return.
    return const_cast<nameOrderedList*>(this)->find(name);
}

// Looks at the entries one by one, since joined names need not sort as the list does: "Smith Jr,
// A" comes before "Smith, B" because a blank is less than a comma.
template <class Entry>
Entry* nameOrderedList<Entry>::findFullName(std::string_view fullName) {
    auto at = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return nameOf(e).compareS(fullName) == 0; });
    return at != entries_.end() ? &*at : nullptr;
}

template <class Entry>
const Entry* nameOrderedList<Entry>::findFullName(std::string_view fullName) const {
    return const_cast<nameOrderedList*>(this)->findFullName(fullName);
}

// Does nothing for a list of bare names. For player records it takes scanned records until one
// does not have the usual shape.
template <class Entry>
void nameOrderedList<Entry>::readUsualRecords(textReader& in) {
    if constexpr (std::is_same_v<Entry, playerRecord>) {
        lineScanner lines(in);
        textScan::recordLines record;
        while (lines.playerRecord(record)) {
            if (record.last.empty()) continue;  // dropped, as read() drops it
            Entry& entry = entries_.emplace_back();
            entry.assign(record, lines.textEnd());
            const std::size_t count = entries_.size();
            if (count == 1 || nameOf(entries_[count - 2]).compare(nameOf(entry)) > 0) continue;
            // Reached when the new record does not come strictly after its neighbour. It is copied
            // first because pop_back destroys what `entry` refers to; insert then finds its place
            // or drops it as a duplicate. After A and C, a record B is put between them.
            Entry outOfOrder = entry;
            entries_.pop_back();
            insert(outOfOrder);
        }
        // Puts the reader where the scan stopped, so that read() goes on with the record the scan
        // refused.
        lines.moveOn(in);
    }
}

template <class Entry>
void nameOrderedList<Entry>::read(textReader& in) {
    constexpr std::size_t usualEntries = 25;  // a full roster
    entries_.clear();
    // Only saves reallocation; a longer list still grows.
    entries_.reserve(usualEntries);
    // A game's records as the program writes them in one run, the rest (if any) one by one.
    readUsualRecords(in);
    while (!in.nothingMoreToRead()) {
        // Read in its place at the end, where a file's entries in order stay.
        Entry& entry = entries_.emplace_back();
        entry.read(in);
        // The new entry must come off the list in both cases: insert and find rely on order, and a
        // blank or partly read entry would break it. A nameless one is skipped and reading goes
        // on.
        if (in.failed() || nameOf(entry).lastName().empty()) {
            entries_.pop_back();
            if (in.failed()) break;  // an entry read in part is none
            continue;
        }
        const std::size_t count = entries_.size();
        // The same order check as in readUsualRecords; of two entries with one name, the one read
        // first stays.
        if (count == 1 || nameOf(entries_[count - 2]).compare(nameOf(entry)) > 0) continue;
        Entry outOfOrder = std::move(entry);
        entries_.pop_back();
        insert(std::move(outOfOrder));
    }
}

template <class Entry>
void nameOrderedList<Entry>::write(std::string& out) const {
    for (const auto& entry : entries_)
        entry.write(out);
}

// The member templates are defined in this file, so a list of another entry type needs its own
// line here and a nameOf overload for that type.
template class nameOrderedList<playerName>;
template class nameOrderedList<playerRecord>;

// Free functions

void stringToName(std::string_view fullName, std::string& last, std::string& first) {
    // "Smith, John" gives "Smith" and "John"; "Smith" alone gives an empty first name. `fullName`
    // must not view `last` or `first`, because `last` is overwritten before the rest is read.
    std::size_t comma = std::min(fullName.find(','), fullName.size());
    std::size_t lastEnd = std::min(comma, lastNameParseWidth);
    last.assign(fullName.substr(0, lastEnd));
    std::size_t rest = lastEnd;
    while (rest < fullName.size() && (fullName[rest] == ',' || fullName[rest] == ' '))
        ++rest;
    first.assign(fullName.substr(rest, firstNameParseWidth));
}

// 69 gives 1969, 68 gives 2068 and 0 gives 2000. A negative year or one above 99, as a file may
// hold, comes back unchanged.
int fullYear(int year) {
    if (year < 0 || year > 99) return year;
    return year >= 69 ? 1900 + year : 2000 + year;
}

// Takes three runs of digits as month, day and year: "12/25/2023" gives 12, 25 and 23. The outputs
// are set only after every check has passed, so a refused date leaves the caller's values alone.
bool validDate(std::string_view text, int& month, int& day, int& year) {
    const std::string_view whole = text;
    text = text.substr(0, dateTextWidth);
    if (!std::all_of(text.begin(), text.end(),
                     [](char c) { return c == '/' || (c >= '0' && c <= '9'); })) {
        return false;
    }
    // At most eleven digits reach a field, so it cannot overflow.
    long long fields[3] = {};
    std::size_t pos = 0;
    for (long long& field : fields) {
        // Leading and repeated slashes are skipped. A text that ends before its third field, or is
        // empty, is refused here.
        while (pos < text.size() && text[pos] == '/')
            ++pos;
        if (pos >= text.size()) return false;
        for (; pos < text.size() && text[pos] != '/'; ++pos)
            field = field * 10 + (text[pos] - '0');
    }
    // A year cut off at the end of the work buffer would be read as another year.
    const bool yearCut = pos == text.size() && whole.size() > text.size() &&
                         whole[text.size()] >= '0' && whole[text.size()] <= '9';
    const long long m = fields[0], d = fields[1], full = typedFullYear(fields[2]);
    // "0012/025/2023" is cut to "0012/025/20", and its year would pass as 2020; the digit behind
    // the cut refuses it.
    if (yearCut || full == 0 || m < 1 || m > 12 || d < 1) return false;
    // The month is known to be 1 to 12 here, so the index is in range. February 29 passes for 2024
    // but not for 2023.
    const int monthLength = m == 2 && leapYear(full) ? 29 : daysPerMonth[m - 1];
    if (d > monthLength) return false;
    month = static_cast<int>(m);
    day = static_cast<int>(d);
    year = static_cast<int>(full % 100);
    return true;
}
