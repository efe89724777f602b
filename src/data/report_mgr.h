// Report settings: the option words of the four reports and the rating weights, kept in
// "CBOPTS.RPT".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

class textReader;

inline constexpr const char* settingsFileName = "CBOPTS.RPT";

// The first option words of every report: its Screen, Printer and File destinations.
namespace destinationWord {
enum index : std::size_t { screen, printer, file };
}  // namespace destinationWord

// A fixed array of N option words, starting with the destination words.
template <std::size_t N>
class optionRecord {
  public:
    static constexpr std::size_t wordCount = N;
    using wordArray = std::array<std::uint16_t, N>;

    const wordArray& words() const { return words_; }
    wordArray& words() { return words_; }
    std::uint16_t word(std::size_t i) const { return words_[i]; }

    // Reads N numbers; at the first failure the rest keep their values.
    void read(textReader& in);
    // Appends the N words separated by single blanks (no line end).
    void write(std::string& out) const;

  protected:
    // All words 1 except `zeroWords`.
    explicit optionRecord(std::initializer_list<std::size_t> zeroWords);
    wordArray words_;
};

// The Team Game report's option words, by index: destinations, the players choice (0 all,
// 1 who played, 2 selected), the heading lines, the table's columns, its team lines and the
// abbreviation key.
namespace tgWord {
enum index : std::size_t {
    screen = destinationWord::screen,
    printer = destinationWord::printer,
    file = destinationWord::file,
    players,
    teamNames,
    date,
    gameType,
    location,
    finalScore,
    teamRecord,
    opponentRecord,
    quarterScores,
    seasonScores,
    quarters,
    totalPoints,
    pointsPerQuarter,
    threePtAtt,
    threePtMade,
    threePtPct,
    twoPtAtt,
    twoPtMade,
    twoPtPct,
    fieldGoalAtt,
    fieldGoalMade,
    fieldGoalPct,
    freeThrowAtt,
    freeThrowMade,
    freeThrowPct,
    assists,
    offRebounds,
    defRebounds,
    totalRebounds,
    fouls,
    steals,
    turnovers,
    blockedShots,
    chargesTaken,
    pointsAgainst,
    rating,
    teamLine,
    opponentLine,
    key,
    count
};
}  // namespace tgWord

// The Player Season report's option words, by index: destinations, the games choice (0 all,
// 1 conference, 2 nonconference, 3 tournament, 4 selected), the heading lines, the table's
// columns, its totals and averages lines and the abbreviation key.
namespace psWord {
enum index : std::size_t {
    screen = destinationWord::screen,
    printer = destinationWord::printer,
    file = destinationWord::file,
    games,
    title,
    teamName,
    playerName,
    quarters,
    totalPoints,
    pointsPerQuarter,
    threePtAtt,
    threePtMade,
    threePtPct,
    twoPtAtt,
    twoPtMade,
    twoPtPct,
    fieldGoalAtt,
    fieldGoalMade,
    fieldGoalPct,
    freeThrowAtt,
    freeThrowMade,
    freeThrowPct,
    assists,
    offRebounds,
    defRebounds,
    totalRebounds,
    fouls,
    steals,
    turnovers,
    blockedShots,
    chargesTaken,
    pointsAgainst,
    rating,
    totals,
    averages,
    key,
    count
};
}  // namespace psWord

// The Team Season Games report's option words, by index: destinations, the games choice (as
// the Player Season report's), the season heading lines, the table's columns, the totals and
// averages lines and the abbreviation key.
namespace tsgWord {
enum index : std::size_t {
    screen = destinationWord::screen,
    printer = destinationWord::printer,
    file = destinationWord::file,
    games,
    teamName,
    title,
    conferenceRecord,
    nonconferenceRecord,
    tournamentRecord,
    totalRecord,
    teamQuarterScores,
    opponentQuarterScores,
    totalPoints,
    threePtAtt,
    threePtMade,
    threePtPct,
    twoPtAtt,
    twoPtMade,
    twoPtPct,
    fieldGoalAtt,
    fieldGoalMade,
    fieldGoalPct,
    freeThrowAtt,
    freeThrowMade,
    freeThrowPct,
    assists,
    offRebounds,
    defRebounds,
    totalRebounds,
    fouls,
    steals,
    turnovers,
    blockedShots,
    chargesTaken,
    rating,
    teamTotals,
    teamAverages,
    opponentTotals,
    opponentAverages,
    key,
    count
};
inline constexpr index firstHeading = teamName;
inline constexpr index lastHeading = opponentQuarterScores;
}  // namespace tsgWord

// The Team Season Players report's option words, by index: destinations, the games choice (as
// the Player Season report's), the players choice (0 all, else the players marked), the season
// heading lines, the table's columns, the totals and averages lines and the abbreviation key.
namespace tspWord {
enum index : std::size_t {
    screen = destinationWord::screen,
    printer = destinationWord::printer,
    file = destinationWord::file,
    games,
    players,
    teamName,
    title,
    conferenceRecord,
    nonconferenceRecord,
    tournamentRecord,
    totalRecord,
    teamQuarterScores,
    opponentQuarterScores,
    gamesPlayed,
    quarters,
    totalPoints,
    pointsPerQuarter,
    pointsPerGame,
    threePtAtt,
    threePtMade,
    threePtPct,
    twoPtAtt,
    twoPtMade,
    twoPtPct,
    fieldGoalAtt,
    fieldGoalMade,
    fieldGoalPct,
    freeThrowAtt,
    freeThrowMade,
    freeThrowPct,
    assists,
    assistsPerGame,
    offRebounds,
    defRebounds,
    totalRebounds,
    reboundsPerGame,
    fouls,
    steals,
    stealsPerGame,
    turnovers,
    turnoversPerGame,
    blockedShots,
    chargesTaken,
    pointsAgainst,
    pointsAgainstPerGame,
    rating,
    teamTotals,
    teamAverages,
    opponentTotals,
    opponentAverages,
    key,
    count
};
inline constexpr index firstHeading = teamName;
inline constexpr index lastHeading = opponentQuarterScores;
}  // namespace tspWord

using gameReportWords = std::array<std::uint16_t, tgWord::count>;
using psReportWords = std::array<std::uint16_t, psWord::count>;
using tsgReportWords = std::array<std::uint16_t, tsgWord::count>;
using tspReportWords = std::array<std::uint16_t, tspWord::count>;
using ratingWeights = std::array<std::int16_t, 17>;
using carriedWordArray = std::array<std::uint16_t, 20>;

// Team Game report options (42 words).
class gameReport : public optionRecord<tgWord::count> {
  public:
    gameReport();
};

// Player Season report options (36 words).
class PSReport : public optionRecord<psWord::count> {
  public:
    PSReport();
};

// Team Season Games report options (40 words).
class TSGReport : public optionRecord<tsgWord::count> {
  public:
    TSGReport();
};

// Team Season Players report options (51 words).
class TSReport : public optionRecord<tspWord::count> {
  public:
    TSReport();
};

// The 17 signed rating weights, by name or by index in the same order.
struct ratingRecord {
    static constexpr std::size_t wordCount = 17;

    std::int16_t threePtMadeWt = 0;
    std::int16_t threePtMissedWt = -1;
    std::int16_t twoPtMadeWt = 0;
    std::int16_t twoPtMissedWt = -1;
    std::int16_t freeThrowMadeWt = 0;
    std::int16_t freeThrowMissedWt = -1;
    std::int16_t perPointWt = 1;
    std::int16_t offReboundWt = 0;
    std::int16_t defReboundWt = 0;
    std::int16_t perReboundWt = 1;
    std::int16_t foulWt = -1;
    std::int16_t assistWt = 1;
    std::int16_t stealWt = 1;
    std::int16_t turnoverWt = -1;
    std::int16_t blockedShotWt = 1;
    std::int16_t chargeTakenWt = 1;
    std::int16_t pointsAgainstWt = -1;

    std::int16_t& operator[](std::size_t i);
    std::int16_t operator[](std::size_t i) const;
    std::size_t size() const { return wordCount; }

    ratingWeights getRatingRecord() const;
    void setRatingRecord(const ratingWeights& weights);

    // Reads 17 signed numbers; at the first failure the rest keep their values.
    void read(textReader& in);
    // Appends the 17 weights signed, or as their unsigned 16-bit values.
    void write(std::string& out) const;
    void writeUnsigned(std::string& out, std::size_t count) const;
};

// All report options and the rating weights, loaded at start and saved whole on every
// change.
class reportMgr {
  public:
    // Uses "CBOPTS.RPT" in the current directory; loads it when it exists.
    reportMgr();
    // The defaults for "CBOPTS.RPT" in the current directory; nothing is read until load().
    struct unread {};
    explicit reportMgr(unread);
    // Uses the settings file at `settingsPath`; loads it when it exists. Read-only, nothing is
    // ever removed from its folder (a command that only reads runs beside the program).
    enum class access { readWrite, readOnly };
    explicit reportMgr(std::filesystem::path settingsPath, access mode = access::readWrite);

    const std::filesystem::path& settingsPath() const { return settingsPath_; }
    const gameReport& getGmRpt() const { return gmRpt_; }
    const PSReport& getPSRpt() const { return psRpt_; }
    const TSGReport& getTSGRpt() const { return tsgRpt_; }
    const TSReport& getTSRpt() const { return tsRpt_; }
    const ratingRecord& getRteRec() const { return rteRec_; }
    const carriedWordArray& carriedWords() const { return carriedWords_; }

    // Each stores the record's words and rewrites the file; 0 = written, 2 = failed (the
    // message shown, the new words kept for this run).
    int setGmRpt(const gameReport& rpt);
    int setPSRpt(const PSReport& rpt);
    int setTSGRpt(const TSGReport& rpt);
    int setTSRpt(const TSReport& rpt);
    int setRteRec(const ratingRecord& rec);

    // Rewrites the whole settings file, unless it holds these bytes already (then nothing is
    // written). 0 = written or unchanged, 2 = failed.
    int write();
    // The file's five lines as write() stores them.
    std::string content() const;
    // Reads the settings file again, over what is held (once the program can show what is
    // wrong with the file).
    void load();

  private:
    template <class Record>
    int store(Record& kept, const Record& record);

    std::filesystem::path settingsPath_;
    access access_ = access::readWrite;
    gameReport gmRpt_;
    TSReport tsRpt_;
    TSGReport tsgRpt_;
    PSReport psRpt_;
    ratingRecord rteRec_;
    carriedWordArray carriedWords_{0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 0};
};
