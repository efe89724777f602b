// Statistics records of players, opponents and games, their lists and their text forms.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/fixed_text.h"

class lineScanner;
class textReader;
namespace textScan {
struct recordLines;
}

// The 16 player game statistics, in the shared order of playerStat.
using playerStats = std::array<std::uint16_t, 16>;
// The 13 opponent counters, in the shared order of opntStat.
using opntStats = std::array<std::uint16_t, 13>;
// The game score record: team and opponent interleaved, in the order of scoreStat.
using scoreRecord = std::array<std::uint16_t, 12>;
// Won and lost games by game type, in the order of wonLostStat.
using wonLostRecord = std::array<std::uint16_t, 8>;

// Adds `in` into `totals`, each counter wrapping at 65536. The sum is made apart from `totals`
// so that the compiler may add all counters at once (`in` could otherwise be part of it).
template <std::size_t N>
void addCounters(std::array<std::uint16_t, N>& totals, const std::array<std::uint16_t, N>& in) {
    std::array<std::uint16_t, N> sum = totals;
    for (std::size_t i = 0; i < N; ++i)
        sum[i] = static_cast<std::uint16_t>(sum[i] + in[i]);
    totals = sum;
}

namespace playerStat {
enum index : std::size_t {
    quartersPlayed,
    threePtAtt,
    threePtMade,
    twoPtAtt,
    twoPtMade,
    freeThrowAtt,
    freeThrowMade,
    offRebounds,
    defRebounds,
    fouls,
    assists,
    steals,
    turnovers,
    blockedShots,
    chargesTaken,
    pointsAgainst,
};
}

namespace opntStat {
enum index : std::size_t {
    threePtAtt,
    threePtMade,
    twoPtAtt,
    twoPtMade,
    freeThrowAtt,
    freeThrowMade,
    offRebounds,
    defRebounds,
    fouls,
    turnovers,
    blockedShots,
    gamesWon,
    gamesLost,
};
}

namespace scoreStat {
enum index : std::size_t {
    teamQ1,
    opntQ1,
    teamQ2,
    opntQ2,
    teamQ3,
    opntQ3,
    teamQ4,
    opntQ4,
    teamOT,
    opntOT,
    teamFinal,
    opntFinal,
};
}

namespace wonLostStat {
enum index : std::size_t {
    confWon,
    confLost,
    nonconfWon,
    nonconfLost,
    trmtWon,
    trmtLost,
    allWon,
    allLost,
};
}

// Game types of a scheduleItem.
constexpr std::uint16_t gtConference = 0;
constexpr std::uint16_t gtNonconference = 1;
constexpr std::uint16_t gtTournament = 2;
// "Conference", "Nonconference", "Tournament"; empty for any other value.
std::string_view gameTypeName(std::uint16_t gameType);

// Points scored: 3 x threePtMade + 2 x twoPtMade + freeThrowMade, wrapping at 65536.
std::uint16_t playerPoints(const playerStats& stats);

// A player's last and first name in fixed fields, and his roster flags. Trivially copyable:
// the display name is built only when asked for.
class playerName {
  public:
    playerName() = default;
    playerName(std::string_view last, std::string_view first);

    void setLastName(std::string_view last) { lastName_.assign(last); }
    void setFirstName(std::string_view first) { firstName_.assign(first); }
    // Both names, cut to their fields, from texts that may be read on up to `readableEnd`.
    void assignWithin(std::string_view last, std::string_view first, const char* readableEnd);
    std::string_view lastName() const { return lastName_.view(); }
    std::string_view firstName() const { return firstName_.view(); }
    // "last, first", at most 32 characters.
    std::string fullName() const;

    // 1 = on the roster; 0 = taken off but kept for his statistics.
    std::int16_t active() const { return active_; }
    void setActive(std::int16_t active) { active_ = active; }
    // 1 = statistics entered in at least one game.
    std::int16_t dataEntered() const { return dataEntered_; }
    void setDataEntered(std::int16_t dataEntered) { dataEntered_ = dataEntered; }

    // Compares `other`'s last name, then first name, with this one's, byte by byte:
    // 0 for the same player, negative when `other` sorts first.
    int compare(const playerName& other) const;
    // Compares `text` with the display name, byte by byte, without building it: 0 when equal,
    // negative when `text` sorts first.
    int compareS(std::string_view text) const;
    // True when last and first name are equal.
    bool sameName(const playerName& other) const { return compare(other) == 0; }

    // Three lines: last name; first name; active and dataEntered.
    void read(textReader& in);
    void write(std::string& out) const;
    // The three lines in their usual form; false (this unchanged) for any other.
    bool scan(lineScanner& lines);

  private:
    fixedField<lastNameWidth> lastName_;
    fixedField<firstNameWidth> firstName_;
    std::int16_t active_ = 1;
    std::int16_t dataEntered_ = 0;
};

// One player's statistics for one game.
class playerRecord {
  public:
    playerRecord() = default;
    // A record for the player's last and first name only (active 1, dataEntered 0).
    explicit playerRecord(const playerName& player);

    const playerName& name() const { return name_; }
    playerName& name() { return name_; }
    // True when any of the 16 counters is nonzero.
    bool played() const;
    const playerStats& getStatRecord() const { return stats_; }
    // Stores the counters; any nonzero counter marks the name as having data entered.
    void setStatRecord(const playerStats& in);

    // The three name lines, then the 16 counters on one line.
    void read(textReader& in);
    // The record as its lines were scanned, the names read on up to `readableEnd` at most.
    void assign(const textScan::recordLines& record, const char* readableEnd);
    void write(std::string& out) const;

  private:
    playerName name_;
    playerStats stats_{};
};

// Records are copied and moved as plain bytes: two name fields with their lengths, the flags
// and the counters, no heap.
static_assert(std::is_trivially_copyable_v<playerName>);
static_assert(std::is_trivially_copyable_v<playerRecord>);
static_assert(sizeof(playerName) == lastNameWidth + 1 + firstNameWidth + 1 + 2 * 2);
static_assert(sizeof(playerRecord) == sizeof(playerName) + sizeof(playerStats));

// The opponent team's statistics for one game.
class opntRecord {
  public:
    opntRecord() = default;

    const opntStats& getOpntRecord() const { return stats_; }
    void setOpntRecord(const opntStats& in) { stats_ = in; }
    // 3 x threePtMade + 2 x twoPtMade + freeThrowMade, wrapping at 65536.
    std::uint16_t getTotalPts() const;
    // True when any of the 13 counters is nonzero.
    bool dataEntered() const;

    // One line of 13 counters.
    void read(textReader& in);
    void write(std::string& out) const;

  private:
    opntStats stats_{};
};

// One game's entry in a team's schedule.
class scheduleItem {
  public:
    // January 1 of year 1, no opponent, home, nonconference.
    scheduleItem() = default;
    scheduleItem(int month, int day, int year, std::string_view opponent, bool home,
                 std::uint16_t gameType);
    // Parses `date` with validDate; an invalid date gives 1/1/1.
    scheduleItem(std::string_view date, std::string_view opponent, bool home,
                 std::uint16_t gameType);

    std::int16_t month() const { return month_; }
    std::int16_t day() const { return day_; }
    // Two digits, read through fullYear: 69 to 99 are 1969 to 1999, 0 to 68 are 2000 to 2068.
    std::int16_t year() const { return year_; }
    std::string_view opponent() const { return opponent_.view(); }
    bool home() const { return home_; }
    std::uint16_t gameType() const { return gameType_; }
    void setOpponent(std::string_view opponent) { opponent_.assign(opponent); }

    // The display string: "Jan  5  Central" padded, then " HOME" or " AWAY" (at most 45).
    std::string getDateOpntStr() const;
    // "1/5/95": the date as typed.
    std::string getDateStr() const;
    // "January 5, 1995", the year through fullYear.
    std::string getLDateStr() const;

    // Three lines: month day year; opponent; home gameType.
    void read(textReader& in);
    void write(std::string& out) const;

  private:
    // The three lines in their usual form; false (this unchanged) for any other.
    bool scan(lineScanner& lines);

    std::int16_t month_ = 1;
    std::int16_t day_ = 1;
    std::int16_t year_ = 1;
    fixedField<opponentWidth> opponent_;
    bool home_ = true;
    std::uint16_t gameType_ = gtNonconference;
};

static_assert(std::is_trivially_copyable_v<scheduleItem>);

// One player's statistics in one game, labelled with the game's opponent.
class playerGameStats {
  public:
    playerGameStats() = default;
    playerGameStats(std::string_view opponent, const playerRecord& record);

    const std::string& opponent() const { return opponent_; }
    const playerStats& getPlStats() const { return stats_; }
    void setPlStats(const playerStats& in) { stats_ = in; }

  private:
    std::string opponent_;
    playerStats stats_{};
};

// One player's season totals, labelled with his display name.
class seasonRecord {
  public:
    seasonRecord() = default;
    // Totals for the roster entry: the games' records are found by its last and first name.
    explicit seasonRecord(const playerName& player);

    const std::string& name() const { return name_; }
    const playerName& player() const { return player_; }
    std::uint16_t games() const { return games_; }
    const playerStats& getStatRec() const { return totals_; }
    void setStatRec(const playerStats& in) { totals_ = in; }
    // Counts one more game and adds its counters to the totals.
    void incStatRec(const playerStats& in);

  private:
    std::string name_;
    playerName player_;
    std::uint16_t games_ = 0;
    playerStats totals_{};
};

// Entries in player name order (by last name, then first name, byte by byte), no two with
// equal names: the common part of playerList and playerRecordList.
template <class Entry>
class nameOrderedList {
  public:
    // Negative when `a` comes first, 0 for equal names.
    static int compare(const Entry& a, const Entry& b);

    // Inserts in order; false (list unchanged) when an entry with equal names is present.
    bool insert(Entry entry);
    // Removes the entry with the same last and first name; false when there is none.
    bool remove(const playerName& name);
    // The entry with the same last and first name, or null. Its names must not be changed.
    Entry* find(const playerName& name);
    const Entry* find(const playerName& name) const;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& operator[](std::size_t i) const { return entries_[i]; }
    typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    void clear() { entries_.clear(); }

    // Empties the list, then reads entries until a read fails or only white space is left,
    // dropping any entry whose last name is empty and the entry whose read failed.
    void read(textReader& in);
    void write(std::string& out) const;

  protected:
    // The first entry whose display name equals `fullName` exactly, or null.
    Entry* findFullName(std::string_view fullName);
    const Entry* findFullName(std::string_view fullName) const;

  private:
    typename std::vector<Entry>::iterator lowerBound(const playerName& name);
    // Reads player records while they stand in the usual form.
    void readUsualRecords(textReader& in);
    std::vector<Entry> entries_;
};

extern template class nameOrderedList<playerName>;
extern template class nameOrderedList<playerRecord>;

// A team's roster.
class playerList : public nameOrderedList<playerName> {
  public:
    playerName* findByFullName(std::string_view fullName) { return findFullName(fullName); }
    const playerName* findByFullName(std::string_view fullName) const {
        return findFullName(fullName);
    }
};

// The player records of a game, in roster order.
class playerRecordList : public nameOrderedList<playerRecord> {
  public:
    playerRecord* findPlayerRec(std::string_view fullName) { return findFullName(fullName); }
    const playerRecord* findPlayerRec(std::string_view fullName) const {
        return findFullName(fullName);
    }
};

// Splits a display name at its first comma into last name (at most 21 characters) and first
// name (at most 11), skipping the commas and blanks between them.
void stringToName(std::string_view fullName, std::string& last, std::string& first);

// The year a stored two-digit year stands for, as POSIX reads %y: 69 to 99 are 1969 to 1999,
// 0 to 68 are 2000 to 2068. Other numbers (only a damaged file holds them) stay themselves.
int fullYear(int year);

// True, storing the month, the day and the year's two digits, when `text` is a valid date
// "m/d/yy" or "m/d/yyyy" whose full year lies in 1969 to 2068 (the leap day follows the full
// year); else false, storing nothing. Only the first 11 characters count, and a year that
// goes on past them is invalid.
bool validDate(std::string_view text, int& month, int& day, int& year);
