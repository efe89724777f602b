// Game files: one game's file, and a team's games with their schedule and season queries.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/atomic_file.h"
#include "data/records.h"
#include "data/write_result.h"

// The most games a team holds.
constexpr std::size_t maxTeamGames = 40;

// A list of games by display string, in the order they were added (never sorted).
using schedList = std::vector<std::string>;
// One player's game lines, in the order of the games asked for.
using playerGSList = std::vector<playerGameStats>;
// Season totals of several players, in the caller's order.
using seasonRecordList = std::vector<seasonRecord>;

// The game files of `dir` ("T???G???.CBG", found in one scan) by the team file they belong to
// ("TEAMnnn.CBT" in upper case), each team's in ascending name order.
std::map<std::string, std::vector<std::string>> gameFilesByTeam(const std::filesystem::path& dir);

// The pattern of the names of the game files of team file `teamFileName` ("TEAM007.CBT":
// "T007G???.CBG").
std::string gameFilePattern(std::string_view teamFileName);

// One game file found in the team's directory.
struct gameEntry {
    std::string displayString;  // the game's display string, at most 45 characters
    // The game file's full path. Kept as the string it was made from: a game path is made,
    // copied and looked up for every game of every report.
    std::string path;
};

// The file name of a game's path (what follows its last '/').
std::string_view gameFileNameOf(std::string_view path);

// One game: its schedule item, scores, opponent record and player records, read from its
// file and written back after every change.
class gameFile {
  public:
    // Reads the game from `path` (a failed read leaves the defaults and shows the message).
    explicit gameFile(std::string path);
    // Reads the game from `text`, the file's content as read a moment ago, when the file had
    // `stamp`. Told later, a damaged file is marked and told only by tellHowRead().
    enum class telling { now, later };
    gameFile(std::string path, std::string_view text, const fileStamp& stamp,
             telling tell = telling::now);
    // Marks the file damaged, telling the user the first time, or takes the mark away, by
    // how the last parse went.
    void tellHowRead() const;

    // 0 = read, 2 = failed (message shown; the game holds no players and needs reloading).
    int readGame();
    // Rewrites the file atomically. 0 = written, 2 = failed (message shown).
    int writeGame();

    const std::string& path() const { return path_; }
    // Reads the file again when the game is marked for reloading or the file was changed by
    // another hand since the game last read or wrote it (its stamp); true when the game then
    // holds what the file holds. The one place a game looks at its file for changes: the
    // season runs it before each command, and each change runs it before it writes.
    bool refresh();
    // True when the game does not hold its file: its last read failed.
    bool needsReload() const { return reload_; }

    // These read memory only: what the game last read, refreshed or wrote.
    const scheduleItem& schedItem() const { return schedItem_; }
    const opntRecord& opntRec() const { return opntRec_; }
    std::uint16_t getTeamScore() const { return scores_[scoreStat::teamFinal]; }
    std::uint16_t getOpntScore() const { return scores_[scoreStat::opntFinal]; }
    const scoreRecord& getScores() const { return scores_; }
    // True when either final or any opponent counter is nonzero.
    bool dataEntered() const;
    const playerRecordList& players() const { return players_; }
    // Adds every record's counters into `totals`.
    void addStatTotals(playerStats& totals) const;
    const playerRecordList& getPlayerRecList() const { return players_; }
    // Inserts a copy of every record with any counter nonzero into `out`; returns the
    // number of records of the game.
    int playersWhoPlayed(playerRecordList& out) const;
    // The record with `name`'s last and first name; null when none (or the last read failed).
    const playerRecord* getPlayerRec(const playerName& name) const;
    // Adds every record's counters into `totals`; returns the number of records.
    int getStatTotals(playerStats& totals) const;
    // The points of all players, wrapping at 65536.
    std::uint16_t getTotalPts() const;

    // Record changes, each refreshing the game first (so that a change by another hand is not
    // written over) and followed by a rewrite, unless this game wrote the file last and the
    // change leaves it as it is; a failed change leaves the game as its file holds it.
    // Adds a zero record for the player (an equal record stays as it is).
    writeResult addPlayer(const playerName& name);
    // Renames the record named like `oldName`, its counters and flags kept; unchanged when none.
    writeResult editPlayer(const playerName& oldName, const playerName& newName);
    // Removes the record of this display name, or only marks it inactive when it has data;
    // unchanged when none.
    writeResult removePlayer(std::string_view displayName);
    // Stores the counters of the player with `name`'s names; failed, with nothing told, when
    // the game has no record for him.
    writeResult setPlayerRec(const playerName& name, const playerStats& stats);
    writeResult setScores(const scoreRecord& scores);
    writeResult setSchedItem(const scheduleItem& item);
    writeResult setOpntRec(const opntRecord& rec);
    // Stores a whole box score with one rewrite: the scores, the opponent record, and each
    // record's counters as `stats` holds them for its names (zeros when it holds none).
    int setBoxScore(const scoreRecord& scores, const opntRecord& rec,
                    const playerRecordList& stats);

  private:
    void parse(std::string_view text, telling tell);
    // Rewrites the file: written or failed.
    writeResult rewritten();
    // Puts `before` back as the records when `written` failed; gives `written`.
    writeResult keptIfFailed(writeResult written, const playerRecordList& before);
    std::string content(bool rewritten) const;
    // Stores value into field and rewrites the file; on a failed write the old value is kept.
    template <class T>
    writeResult storeAndWrite(T& field, const T& value);

    std::string path_;
    bool reload_ = true;
    fileStamp stamp_;         // the file's as the game last read or wrote it
    bool wroteLast_ = false;  // the file holds content(true): the game wrote it last
    bool readWhole_ = true;
    std::size_t stoppedAt_ = 0;  // the line where a read that was not whole stopped
    std::size_t nulLine_ = 0;    // the first line that held NUL bytes, left out; 0 for none
    scheduleItem schedItem_;
    scoreRecord scores_{};
    opntRecord opntRec_;
    playerRecordList players_;
};

// The games of one team: finds its game files, keeps its schedule in date order, carries
// roster changes into every game and answers the season queries.
class gameFileMgr {
  public:
    // How long what was read stays good. checked: while its file is unchanged, looked at by
    // each query. refreshed: until refreshKept() finds its file changed (the program's season,
    // which looks once before each command, so that the queries read memory only). asRead: for
    // good (a command that reads and ends at once, so that each file is looked at once).
    enum class keeping { checked, refreshed, asRead };
    // `dir` is the team's directory, `teamFileName` its team file's name (TEAMnnn.CBT).
    gameFileMgr(std::filesystem::path dir, std::string teamFileName,
                keeping kept = keeping::checked);
    // The same with the lists built from `gameFileNames`, the team's game file names as a scan
    // finds them (ascending), so that a run over many teams of one folder scans it once; a
    // later rebuild scans.
    gameFileMgr(std::filesystem::path dir, std::string teamFileName, keeping kept,
                std::vector<std::string> gameFileNames);

    const std::filesystem::path& dir() const { return dir_; }
    const std::string& teamFileName() const { return teamFileName_; }
    // Reads again, once, each kept game whose file changed since it was read (its stamp),
    // telling how it read when a query first uses it, and marks the lists for a new scan when
    // one did.
    void refreshKept();
    // The lists are rebuilt from the directory before their next use.
    void markDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    // Keep the lists as the folder holds them after the program changed the schedule item of
    // the game at `path` to `item`, or deleted its file, so that they need no new scan. Adding
    // a game and deleting every game keep them so themselves.
    void gameChanged(const std::filesystem::path& path, const scheduleItem& item);
    void gameRemoved(const std::filesystem::path& path);

    // One entry per game file, in ascending file-name order.
    const std::vector<gameEntry>& getDFList();
    // The schedule in date order.
    const std::vector<scheduleItem>& getScheduleList();
    // Append the display strings of all, conference, nonconference or tournament games to
    // `list` in date order; each returns the team's total number of games.
    int getDateOpntStrings(schedList& list);
    int getConfDOStrings(schedList& list);
    int getNConfDOStrings(schedList& list);
    int getTrmtDOStrings(schedList& list);

    // Creates the file of a new game with a zero record for every roster entry and makes it
    // `currentGame`. 1 = added, 0 = refused or failed (the reason already shown).
    int addGame(const scheduleItem& item, const playerList& roster,
                std::unique_ptr<gameFile>& currentGame);
    // The file of the first game (in getDFList order) with this display string; empty if none.
    std::filesystem::path gamePathOf(std::string_view displayString);
    // True when a game with the same display string exists.
    bool gameExists(const scheduleItem& item);
    // Deletes every game file of the team.
    void removeGames();

    // Carry a roster change into every game file; the file of `currentGame` (may be null) is
    // changed through it, so that it holds what its file holds. Each is false when a game file
    // could not be changed: adding stops there, the others go on past it.
    [[nodiscard]] bool addPlayer(const playerName& name, gameFile* currentGame);
    [[nodiscard]] bool editPlayerName(const playerName& oldName, const playerName& newName,
                                      gameFile* currentGame);
    [[nodiscard]] bool removePlayer(std::string_view displayName, gameFile* currentGame);

    void buildGameLists();

    // Index in the schedule before the first game strictly later than `item` (by full year,
    // month and day, so games on one date keep the order they were found in).
    std::size_t whereToInsert(const scheduleItem& item) const;
    // The game file name up to the game number: "<dir>/T007G".
    std::string filePrefix() const;
    // The directory with a trailing separator.
    std::string dirPrefix() const;
    // The path of game number `number` (1 to 999).
    std::filesystem::path gamePath(int number) const;

    // Season queries. They never write; a selection string that names no game is skipped.
    // A game file is parsed once and kept while it is unchanged (the same file, size,
    // modification and change time); a changed or unreadable file is read anew. While a
    // readBatch of this manager lives, each game file is looked at once and the queries share
    // what was read.

    // 1 when the game exists and has data entered: its opponent goes to `opponentOut` and
    // every player record's counters are added into `totals`; otherwise 0.
    int getGameTotals(std::string_view displayString, std::string& opponentOut,
                      playerStats& totals);
    // The number of selection strings that name a game.
    int getNGames(const schedList& selection);
    // Adds the opponent counters of the selected games; returns the number found.
    int getOpntTotals(const schedList& selection, opntStats& totals);
    // Appends the player's line of every selected game he played in (the record with his
    // roster entry's last and first name); returns the selection's size.
    int getPlGSList(const playerName& player, std::span<const std::string> selection,
                    playerGSList& out);
    // Adds every selected game each player played in to his season record (found by the
    // record's roster entry); returns the selection's size.
    int getSnPlStats(const schedList& selection, seasonRecordList& seasonRecords);
    // Zeroes, then sums the score records and won/lost counts of all games; returns the
    // number of games.
    int getScrRec(scoreRecord& scoreTotals, wonLostRecord& wonLost);

    // The game at `path` as the season queries see it: the kept one while its file is
    // unchanged, else read anew, telling how its file read; null when it cannot be read.
    const gameFile* gameAt(const std::filesystem::path& path) { return seasonGame(path.native()); }
    // The same for the first game with this display string; null when no game has it.
    const gameFile* gameOf(std::string_view displayString);

    // Makes the season queries of its lifetime look at each game file at most once (and show
    // an unreadable file's message once). Only for a run of queries with no change in
    // between, such as gathering one report.
    class readBatch {
      public:
        explicit readBatch(gameFileMgr& games);
        ~readBatch();
        readBatch(const readBatch&) = delete;
        readBatch& operator=(const readBatch&) = delete;

      private:
        gameFileMgr& games_;
        std::unordered_map<std::string, const gameFile*>* outer_;
        std::unordered_map<std::string, const gameFile*> read_;
    };

  private:
    // A parsed game with the stamp its file had before the read. A game parsed while the
    // lists were built tells how its file read only once a query uses it.
    struct parsedGame {
        fileStamp stamp;
        std::unique_ptr<gameFile> game;
        bool told = false;
    };

    // The game at `path` for a season query: the kept one while its file is unchanged, else
    // read anew (or taken from the open batch); null when it cannot be read.
    const gameFile* seasonGame(const std::string& path);
    // The kept game at `path` while its file is unchanged, else the file read into `text` (a
    // buffer the caller may reuse) and parsed; null when it cannot be read. Telling now, how
    // the file read (damaged, unreadable) is told, once; later, for the lists, nothing is
    // told until a query uses the game.
    const gameFile* keptGame(const std::string& path, std::string& text, gameFile::telling tell);
    // True when what is kept of `path` still holds: kept for good, or its stamp is the file's.
    bool unchanged(const std::string& path, const parsedGame& kept) const;
    void rebuildIfDirty();
    // The index by display string and the schedule in date order, made anew from the entries
    // and their items.
    void reindex();
    // The entry of the game file at `path`; null when the lists hold none.
    const gameEntry* entryOf(const std::filesystem::path& path) const;
    // Runs `change` on each game of the list in turn, on `currentGame` itself for its file;
    // false when one failed, after which the games that follow are left alone when
    // `stopAtFailure`.
    bool eachGame(gameFile* currentGame, bool stopAtFailure,
                  const std::function<writeResult(gameFile&)>& change);
    int appendDisplayStrings(schedList& list, int gameType);
    const gameEntry* findGame(std::string_view displayString) const;
    int freeGameNumber() const;

    std::filesystem::path dir_;
    std::string teamFileName_;
    keeping keeping_;
    bool dirty_ = true;
    std::vector<gameEntry> dfList_;
    std::vector<scheduleItem> dfItems_;  // each entry's schedule item, in dfList_'s order
    // Hashes a display string as any of its forms, so a lookup builds no string.
    struct displayHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    // Display string -> first entry.
    std::unordered_map<std::string, std::size_t, displayHash, std::equal_to<>> dfIndex_;
    std::unordered_map<std::string, const gameFile*>* batch_ = nullptr;
    std::unordered_map<std::string, parsedGame> parsed_;  // by path
    std::vector<scheduleItem> scheduleList_;
    std::optional<std::vector<std::string>> givenNames_;  // for the first build, then gone
};
