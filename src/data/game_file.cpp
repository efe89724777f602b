/*
 * Reads, changes and rewrites a team's games, one text file per game, and adds up season figures
 * over them. A change first brings the game in memory up to the file, then writes the file whole,
 * and puts the old values back in memory if that write fails. Over the single games sits a manager
 * that scans the folder into lists in file-name and date order and looks games up by display text.
 * Parsed games are kept by path beside a stamp of their file, and the season queries draw on them.
 * A dirty flag makes the lists be rebuilt at their next checked use.
 */
#include "data/game_file.h"

#include <algorithm>
#include <set>
#include <system_error>
#include <utility>

#include "data/atomic_file.h"
#include "data/damaged_files.h"
#include "data/dir_search.h"
#include "data/fixed_text.h"
#include "data/notify.h"
#include "data/text_reader.h"

namespace {

constexpr int maxGameNumber = 999;

const std::string accessGameMessage = "Unable to access game information.  Check the disk.";
const std::string writeGameMessage = "Error updating game information.  Check the disk.";
const std::string duplicateGameMessage =
    "A game with this opponent, date, and location already exists--another cannot be added.";
const std::string maxGamesMessage =
    "A game cannot be added.  This team already has the maximum number of games.";
const std::string maxGameNumbersMessage =
    "This team contains the maximum number of games.  Remove games in order to add new ones.";
const std::string addGameFailedMessage = "Unable to add game.  Check the disk.";
const std::string removeGamesMessage = "Unable to remove game information.  Check the disk.";

// Writes the counters as one line ended by CR LF. 3, 0 and 12 give "3 0 12", or "3 0 12 " with
// `blankAfterEach`, the form content(true) gives the score line.
template <std::size_t N>
void appendCounters(std::string& out, const std::array<std::uint16_t, N>& counters,
                    bool blankAfterEach) {
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0 && !blankAfterEach) out += ' ';
        out += std::to_string(counters[i]);
        if (blankAfterEach) out += ' ';
    }
    out += "\r\n";
}

// The player's record in the game when he played (quartersPlayed not 0), else null. `next`
// is where the record is looked for first and becomes the place after the one found: a
// game's records are in roster order, so a walk down the roster finds each at once.
const playerRecord* playedRecord(const gameFile& game, const playerName& player,
                                 std::size_t& next) {
    const playerRecordList& players = game.players();
    // `next` is only a hint: when another player's record stands there, or the end is reached, the
    // whole list is searched. When that finds nothing, `next` stays, since the record there may
    // belong to a later player.
    const playerRecord* record = next < players.size() && players[next].name().sameName(player)
                                     ? &players[next]
                                     : players.find(player);
    if (record == nullptr) return nullptr;
    // Moved on even for a player whose quartersPlayed is 0, so that the following player is still
    // tried at the right place. The subtraction needs `record` to be an element of `players`, as
    // both ways of finding it give.
    next = static_cast<std::size_t>(record - &players[0]) + 1;
    return record->getStatRecord()[playerStat::quartersPlayed] != 0 ? record : nullptr;
}

}  // namespace

// gameFile

std::string_view gameFileNameOf(std::string_view path) {
    // The result is a view into `path`, so it must not outlive that text. A path without a slash
    // is returned whole.
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

gameFile::gameFile(std::string path) : path_(std::move(path)) {
    readGame();
}

// Returns 0, or 2 when the file cannot be read. After a failure the game has no players and
// reload_ is set, which makes the next refresh() try the file again whatever its stamp says.
int gameFile::readGame() {
    players_.clear();
    std::string text;
    if (!readFile(path_.c_str(), text, &stamp_)) {
        notify(notifyKind::error, accessGameMessage);
        reload_ = true;
        return 2;
    }
    parse(text, telling::now);
    return 0;
}

// Takes a text the caller has already read, without opening the file. `stamp` must belong to that
// same text: refresh() compares it with the file's to decide whether to read again.
gameFile::gameFile(std::string path, std::string_view text, const fileStamp& stamp, telling tell)
    : path_(std::move(path)), stamp_(stamp) {
    parse(text, tell);
}

void gameFile::tellHowRead() const {
    // A whole, clean read with no file marked has nothing to note (and needs no path made).
    if (readWhole_ && nulLine_ == 0 && !anyFileMarkedDamaged()) return;
    noteRead(path_, readWhole_, stoppedAt_, nulLine_);
}

// The parts are read in the order content() writes them: schedule item, scores, opponent's record,
// players. A change to one order needs the same change to the other.
void gameFile::parse(std::string_view text, telling tell) {
    std::string cleaned;
    textReader in(withoutNulBytes(text, cleaned, nulLine_));
    schedItem_.read(in);
    in.readNumbersLine(scores_);
    opntRec_.read(in);
    players_.read(in);
    readWhole_ = in.readWhole();
    stoppedAt_ = readWhole_ ? 0 : in.lineNumber();
    if (tell == telling::now) tellHowRead();
    reload_ = false;
    // The file may hold the same values in another form than content(true) writes. With the flag
    // off, the first change after a read is written even when its values are equal.
    wroteLast_ = false;
}

std::string gameFile::content(bool rewritten) const {
    std::string out;
    out.reserve(128 + 64 * players_.size());
    schedItem_.write(out);
    appendCounters(out, scores_, rewritten);
    opntRec_.write(out);
    players_.write(out);
    return out;
}

// Returns rewriteFile()'s result, 0 for success. On failure the stamp and wroteLast_ stay as they
// were, and putting the old values back in memory is left to the caller.
int gameFile::writeGame() {
    const int result = rewriteFile(path_, content(true), {writeGameMessage, writeGameMessage});
    if (result != 0) return result;
    wroteLast_ = true;
    // Taking the new stamp keeps the next refresh() from reading back our own write. If it cannot
    // be had, an empty stamp stands in, so that the old one is not mistaken for the new file's.
    if (!stampOf(path_.c_str(), stamp_)) stamp_ = fileStamp{};
    return result;
}

// The players' counters are not looked at: a game with statistics for players only, no score and
// nothing for the opponent, counts as not entered.
bool gameFile::dataEntered() const {
    return getTeamScore() != 0 || getOpntScore() != 0 || opntRec_.dataEntered();
}

// Called before a change so that it is made to what the file holds now, not to an older copy whose
// rewriting would undo another's work. False means the file could not be read, and the change must
// not go on.
bool gameFile::refresh() {
    fileStamp now;
    if (!reload_ && stampOf(path_.c_str(), now) && now == stamp_) return true;
    return readGame() == 0;
}

int gameFile::playersWhoPlayed(playerRecordList& out) const {
    for (const auto& record : players_) {
        if (record.played()) out.insert(record);
    }
    // Counts all the game's records, not just those put in `out`.
    return static_cast<int>(players_.size());
}

const playerRecord* gameFile::getPlayerRec(const playerName& name) const {
    return players_.find(name);
}

// Adds to what `totals` already holds, so the caller must start it at zero. The result is the
// number of records, played or not.
int gameFile::getStatTotals(playerStats& totals) const {
    addStatTotals(totals);
    return static_cast<int>(players_.size());
}

void gameFile::addStatTotals(playerStats& totals) const {
    for (const auto& record : players_)
        addCounters(totals, record.getStatRecord());
}

std::uint16_t gameFile::getTotalPts() const {
    std::uint16_t total = 0;
    for (const auto& record : players_) {
        // The addition is done in int, hence the cast back to the 16 bits of the total.
        total = static_cast<std::uint16_t>(total + playerPoints(record.getStatRecord()));
    }
    return total;
}

writeResult gameFile::addPlayer(const playerName& name) {
    if (!refresh()) return writeResult::failed;
    playerRecord record(name);
    // A record with these names (an inactive one, say) stays as it is.
    const bool inserted = players_.insert(record);
    // The file is rewritten even when nothing was inserted. Undoing a failed write therefore has
    // to check `inserted`, or it would remove a record that was there before.
    const writeResult written = rewritten();
    if (written == writeResult::failed && inserted) players_.remove(record.name());
    return written;
}

writeResult gameFile::editPlayer(const playerName& oldName, const playerName& newName) {
    if (!refresh()) return writeResult::failed;
    const playerRecord* old = players_.find(oldName);
    if (old == nullptr) return writeResult::unchanged;
    // The renamed record is filled completely before the old one is removed, because `old` points
    // into players_ and may not be used after the removal.
    playerRecord renamed(newName);
    renamed.name().setActive(old->name().active());
    renamed.name().setDataEntered(old->name().dataEntered());
    renamed.setStatRecord(old->getStatRecord());
    const playerRecordList before = players_;
    players_.remove(oldName);
    players_.insert(renamed);
    return keptIfFailed(rewritten(), before);
}

writeResult gameFile::removePlayer(std::string_view displayName) {
    if (!refresh()) return writeResult::failed;
    playerRecord* record = players_.findPlayerRec(displayName);
    if (record == nullptr) return writeResult::unchanged;
    const playerRecordList before = players_;
    // A player with data entered only becomes inactive, so his statistics stay in the game. One
    // without data loses his record altogether.
    if (record->name().dataEntered() == 1) {
        record->name().setActive(0);
    } else {
        // A copy, since the name inside the record would change or vanish while remove() is still
        // comparing with it.
        const playerName removed = record->name();
        players_.remove(removed);
    }
    return keptIfFailed(rewritten(), before);
}

// Turns writeGame()'s number into a writeResult; any value but 0 is a failure.
writeResult gameFile::rewritten() {
    return writeGame() == 0 ? writeResult::written : writeResult::failed;
}

// `written` comes from a write already tried, and `before` must have been copied ahead of the
// first change to players_. The whole list is put back, which covers a rename's removal and
// insertion alike.
writeResult gameFile::keptIfFailed(writeResult written, const playerRecordList& before) {
    if (written == writeResult::failed) players_ = before;  // memory stays what is on disk
    return written;
}

writeResult gameFile::setPlayerRec(const playerName& name, const playerStats& stats) {
    if (!refresh()) return writeResult::failed;
    playerRecord* record = players_.find(name);
    // A player without a record is a failure here, whereas editPlayer() and removePlayer() report
    // such a game as unchanged.
    if (record == nullptr) return writeResult::failed;
    // Equal statistics alone are not enough to skip the write: the file must also have been last
    // written by this object, since one merely read may be in another form.
    if (wroteLast_ && record->getStatRecord() == stats) return writeResult::unchanged;
    const playerRecord old = *record;
    record->setStatRecord(stats);
    if (writeGame() == 0) return writeResult::written;
    *record = old;  // what is in memory stays what is on disk
    return writeResult::failed;
}

writeResult gameFile::setScores(const scoreRecord& scores) {
    return storeAndWrite(scores_, scores);
}

writeResult gameFile::setSchedItem(const scheduleItem& item) {
    return storeAndWrite(schedItem_, item);
}

writeResult gameFile::setOpntRec(const opntRecord& rec) {
    return storeAndWrite(opntRec_, rec);
}

// Replaces scores, opponent's record and all players' statistics with a single write, so the file
// does not pass through a state with only some of them new. Returns 0, or 2 on failure.
int gameFile::setBoxScore(const scoreRecord& scores, const opntRecord& rec,
                          const playerRecordList& stats) {
    if (!refresh()) return 2;
    const scoreRecord oldScores = scores_;
    const opntRecord oldOpnt = opntRec_;
    const playerRecordList oldPlayers = players_;
    scores_ = scores;
    opntRec_ = rec;
    playerRecordList players;
    // The game's own records decide who is in the list. A player missing from `stats` gets zeroed
    // counters, and one found only in `stats` is not added. Each copy keeps its name and flags.
    for (playerRecord record : players_) {
        const playerRecord* given = stats.find(record.name());
        record.setStatRecord(given != nullptr ? given->getStatRecord() : playerStats{});
        players.insert(record);
    }
    players_ = std::move(players);
    if (writeGame() == 0) return 0;
    scores_ = oldScores;  // what is in memory stays what is on disk
    opntRec_ = oldOpnt;
    players_ = oldPlayers;
    return 2;
}

// Sets one part of the game and writes the file, unless the text would come out the same.
// Comparing whole texts needs no equality on T and ignores differences that do not reach the file.
template <class T>
writeResult gameFile::storeAndWrite(T& field, const T& value) {
    if (!refresh()) return writeResult::failed;
    const std::string before = content(true);
    const T old = field;
    field = value;
    // After a read wroteLast_ is false, so the first call writes even an equal value; a second
    // call with that value then returns unchanged.
    if (wroteLast_ && content(true) == before) return writeResult::unchanged;
    if (writeGame() == 0) return writeResult::written;
    field = old;  // what is in memory stays what is on disk
    return writeResult::failed;
}

std::map<std::string, std::vector<std::string>> gameFilesByTeam(const std::filesystem::path& dir) {
    std::map<std::string, std::vector<std::string>> byTeam;
    // T012G003.CBG, for example, goes under TEAM012.CBT. The key is in upper case however the
    // file's name is spelled, so a team's games are not split over two keys.
    for (std::string& name : findFiles(dir, "T???G???.CBG"))
        byTeam["TEAM" + upperCase(name.substr(1, 3)) + ".CBT"].push_back(std::move(name));
    return byTeam;
}

std::string gameFilePattern(std::string_view teamFileName) {
    const std::string_view digits = teamFileName.size() > 4 ? teamFileName.substr(4, 3) : "";
    return "T" + upperCase(digits) + "G???.CBG";
}

// gameFileMgr

gameFileMgr::gameFileMgr(std::filesystem::path dir, std::string teamFileName, keeping kept)
    : dir_(std::move(dir)), teamFileName_(std::move(teamFileName)), keeping_(kept) {
    buildGameLists();
}

// The given names spare the first build its folder scan; later builds scan the folder again.
gameFileMgr::gameFileMgr(std::filesystem::path dir, std::string teamFileName, keeping kept,
                         std::vector<std::string> gameFileNames)
    : dir_(std::move(dir)),
      teamFileName_(std::move(teamFileName)),
      keeping_(kept),
      givenNames_(std::move(gameFileNames)) {
    buildGameLists();
}

void gameFileMgr::rebuildIfDirty() {
    if (dirty_) buildGameLists();
}

const std::vector<gameEntry>& gameFileMgr::getDFList() {
    rebuildIfDirty();
    return dfList_;
}

const std::vector<scheduleItem>& gameFileMgr::getScheduleList() {
    rebuildIfDirty();
    return scheduleList_;
}

// A negative `gameType` takes all games. The strings are added after those already in `list`, and
// the result is the size of the whole schedule, not the number added.
int gameFileMgr::appendDisplayStrings(schedList& list, int gameType) {
    rebuildIfDirty();
    list.reserve(list.size() + scheduleList_.size());
    for (const auto& item : scheduleList_) {
        if (gameType < 0 || item.gameType() == gameType) list.push_back(item.getDateOpntStr());
    }
    return static_cast<int>(scheduleList_.size());
}

int gameFileMgr::getDateOpntStrings(schedList& list) {
    return appendDisplayStrings(list, -1);
}

int gameFileMgr::getConfDOStrings(schedList& list) {
    return appendDisplayStrings(list, gtConference);
}

int gameFileMgr::getNConfDOStrings(schedList& list) {
    return appendDisplayStrings(list, gtNonconference);
}

int gameFileMgr::getTrmtDOStrings(schedList& list) {
    return appendDisplayStrings(list, gtTournament);
}

std::string gameFileMgr::filePrefix() const {
    std::string digits = teamFileName_.size() > 4 ? teamFileName_.substr(4, 3) : std::string();
    return (dir_ / ("T" + upperCase(digits) + "G")).string();
}

std::string gameFileMgr::dirPrefix() const {
    std::string prefix = dir_.string();
    if (prefix.empty() || prefix.back() != '/') prefix += '/';
    return prefix;
}

std::filesystem::path gameFileMgr::gamePath(int number) const {
    // Number 7 becomes 007. The min() keeps the unsigned subtraction from wrapping if a number
    // ever had more than three digits.
    std::string digits = std::to_string(number);
    return filePrefix() + std::string(3 - std::min<std::size_t>(3, digits.size()), '0') + digits +
           ".CBG";
}

// dfList_ and dfItems_ run in parallel, in the order of the names, and dfIndex_ leads from a
// display text to a position in both. scheduleList_ holds the same items by date, so its positions
// mean nothing in the others. parsed_ is not cleared: games still current are not parsed again.
void gameFileMgr::buildGameLists() {
    dfList_.clear();
    dfItems_.clear();
    dfIndex_.clear();
    scheduleList_.clear();
    const std::string pattern = gameFilePattern(teamFileName_);
    const std::vector<std::string> names =
        givenNames_ ? std::move(*givenNames_) : findFiles(dir_, pattern);
    // The names serve one build only. Left in place, the emptied list would make the next build
    // find no games.
    givenNames_.reset();
    std::string text;  // one buffer for every file read
    // The folder's part of every game's path, as dir_ / name would join it, built once.
    std::string folder = dir_.native();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    dfList_.reserve(names.size());
    dfItems_.reserve(names.size());
    dfIndex_.reserve(names.size());
    scheduleList_.reserve(names.size());
    parsed_.reserve(names.size());
    for (const auto& name : names) {
        std::string path = folder + name;
        const gameFile* game = keptGame(path, text, gameFile::telling::later);
        // A file that cannot be read is still listed, with a default item, and nothing is told at
        // this point. The user hears of it when a query asks for the game.
        const scheduleItem item = game != nullptr ? game->schedItem() : scheduleItem();
        scheduleList_.insert(
            scheduleList_.begin() + static_cast<std::ptrdiff_t>(whereToInsert(item)), item);
        dfList_.push_back({item.getDateOpntStr(), std::move(path)});
        dfItems_.push_back(item);
        dfIndex_.try_emplace(dfList_.back().displayString, dfList_.size() - 1);  // first wins
    }
    dirty_ = false;
}

// Rebuilds the date order and the index from dfList_ and dfItems_ without reading a file. Needed
// after an insertion, removal or change of text, as positions shift and the first of two equal
// texts may be another.
void gameFileMgr::reindex() {
    dfIndex_.clear();
    scheduleList_.clear();
    for (std::size_t i = 0; i < dfList_.size(); ++i) {
        scheduleList_.insert(
            scheduleList_.begin() + static_cast<std::ptrdiff_t>(whereToInsert(dfItems_[i])),
            dfItems_[i]);
        dfIndex_.try_emplace(dfList_[i].displayString, i);  // first wins
    }
}

const gameEntry* gameFileMgr::entryOf(const std::filesystem::path& path) const {
    const auto at = std::find_if(dfList_.begin(), dfList_.end(), [&](const gameEntry& entry) {
        // Only the file names are compared, so a path that spells the folder differently still
        // finds its entry.
        return gameFileNameOf(entry.path) == path.filename().native();
    });
    return at != dfList_.end() ? &*at : nullptr;
}

void gameFileMgr::gameChanged(const std::filesystem::path& path, const scheduleItem& item) {
    const gameEntry* entry = dirty_ ? nullptr : entryOf(path);
    // A game not in the lists, or lists already out of date, cannot be patched in place; the next
    // rebuild picks up the change.
    if (entry == nullptr) {
        dirty_ = true;
        return;
    }
    const auto i = static_cast<std::size_t>(entry - dfList_.data());
    // The file's name is the same, so its place in dfList_ holds. Its date may have moved, which
    // reindex() takes care of.
    dfList_[i].displayString = item.getDateOpntStr();
    dfItems_[i] = item;
    reindex();
}

void gameFileMgr::gameRemoved(const std::filesystem::path& path) {
    const gameEntry* entry = dirty_ ? nullptr : entryOf(path);
    if (entry == nullptr) {
        dirty_ = true;
        return;
    }
    const auto i = static_cast<std::ptrdiff_t>(entry - dfList_.data());
    dfList_.erase(dfList_.begin() + i);
    // Both lists must lose the same position, or later items would belong to the wrong files.
    dfItems_.erase(dfItems_.begin() + i);
    reindex();
}

std::size_t gameFileMgr::whereToInsert(const scheduleItem& item) const {
    auto earlier = [](const scheduleItem& a, const scheduleItem& b) {
        if (a.year() != b.year()) return fullYear(a.year()) < fullYear(b.year());
        if (a.month() != b.month()) return a.month() < b.month();
        return a.day() < b.day();
    };
    // The schedule is in date order, and games are usually found in date order too.
    if (scheduleList_.empty() || !earlier(item, scheduleList_.back())) return scheduleList_.size();
    // upper_bound puts a game after those of the same date, just as the shortcut above does, so
    // equal dates stay in the order they were inserted.
    return static_cast<std::size_t>(
        std::upper_bound(scheduleList_.begin(), scheduleList_.end(), item, earlier) -
        scheduleList_.begin());
}

std::filesystem::path gameFileMgr::gamePathOf(std::string_view displayString) {
    rebuildIfDirty();
    const gameEntry* entry = findGame(displayString);
    return entry != nullptr ? std::filesystem::path(entry->path) : std::filesystem::path();
}

const gameFile* gameFileMgr::gameOf(std::string_view displayString) {
    rebuildIfDirty();
    const gameEntry* entry = findGame(displayString);
    return entry != nullptr ? seasonGame(entry->path) : nullptr;
}

// Games are the same when their display texts are. Lookups go by that text and find the first file
// only, so a second game with it could not be reached.
bool gameFileMgr::gameExists(const scheduleItem& item) {
    rebuildIfDirty();
    const std::string wanted = item.getDateOpntStr();
    return std::any_of(scheduleList_.begin(), scheduleList_.end(),
                       [&](const scheduleItem& s) { return s.getDateOpntStr() == wanted; });
}

// Returns the lowest number not in use, or 0 when none is left: with 1, 2 and 4 taken, 3.
int gameFileMgr::freeGameNumber() const {
    const std::string pattern = gameFilePattern(teamFileName_);
    std::set<std::string> taken;
    for (const auto& name : findFiles(dir_, pattern))
        taken.insert(upperCase(name));
    for (int number = 1; number <= maxGameNumber; ++number) {
        std::filesystem::path path = gamePath(number);
        std::error_code error;
        // Names are compared in upper case, so a file spelled t012g003.cbg also takes its number.
        // exists() covers whatever else stands under the exact name, and its error argument keeps
        // it from throwing.
        if (!taken.count(path.filename().string()) && !std::filesystem::exists(path, error)) {
            return number;
        }
    }
    return 0;
}

int gameFileMgr::addGame(const scheduleItem& item, const playerList& roster,
                         std::unique_ptr<gameFile>& currentGame) {
    if (gameExists(item)) {
        notify(notifyKind::information, duplicateGameMessage);
        return 0;
    }
    // Relies on gameExists() just above having brought scheduleList_ up to date.
    if (scheduleList_.size() >= maxTeamGames) {
        notify(notifyKind::information, maxGamesMessage);
        return 0;
    }
    int number = freeGameNumber();
    if (number == 0) {
        notify(notifyKind::error, maxGameNumbersMessage);
        return 0;
    }
    std::string text;
    // The parts must follow the order in which gameFile::parse() reads them. Scores and opponent
    // start at zero, and each player of the roster gets a fresh record.
    item.write(text);
    appendCounters(text, scoreRecord{}, false);
    opntRecord().write(text);
    for (const auto& player : roster)
        playerRecord(player).write(text);
    const std::filesystem::path path = gamePath(number);
    if (!createFile(path, text)) {
        notify(notifyKind::error, addGameFailedMessage);
        return 0;
    }
    // The caller's game is given up only now that the new file exists; the failures above leave it
    // open.
    currentGame.reset();
    currentGame = std::make_unique<gameFile>(path);
    if (!dirty_) {
        // In file-name order, as a scan lists them.
        const auto at =
            std::upper_bound(dfList_.begin(), dfList_.end(), path.filename(),
                             [](const std::filesystem::path& name, const gameEntry& entry) {
                                 return name.native() < gameFileNameOf(entry.path);
                             });
        // What a scan reads of the file just written.
        const scheduleItem& stored = currentGame->schedItem();
        // The position is taken before the insertion, which makes `at` invalid, and is then used
        // to keep dfItems_ parallel.
        const auto i = at - dfList_.begin();
        dfList_.insert(at, {stored.getDateOpntStr(), path});
        dfItems_.insert(dfItems_.begin() + i, stored);
        reindex();
    }
    return 1;
}

void gameFileMgr::removeGames() {
    const std::string pattern = gameFilePattern(teamFileName_);
    // Goes by the folder rather than by dfList_, so files that appeared since the last scan are
    // removed too.
    for (const auto& name : findFiles(dir_, pattern)) {
        if (!removeFile(dir_ / name)) {
            notify(notifyKind::warning, removeGamesMessage);
            dirty_ = true;  // the games not deleted are found by the next scan
            return;
        }
    }
    dfList_.clear();
    dfItems_.clear();
    // With both lists empty, this empties the index and the schedule as well.
    reindex();
    dirty_ = false;
}

// Applies `change` to each listed game and returns whether none failed; unchanged is no failure.
// Games changed before a failure stay changed.
bool gameFileMgr::eachGame(gameFile* currentGame, bool stopAtFailure,
                           const std::function<writeResult(gameFile&)>& change) {
    rebuildIfDirty();
    bool all = true;
    for (const auto& entry : dfList_) {
        // The open game is changed through the caller's own object, so that what he holds agrees
        // with the file. The others are read for the moment and dropped again.
        const bool current = currentGame != nullptr &&
                             gameFileNameOf(currentGame->path()) == gameFileNameOf(entry.path);
        std::optional<gameFile> other;
        if (!current) other.emplace(entry.path);
        if (change(current ? *currentGame : *other) != writeResult::failed) continue;
        all = false;
        if (stopAtFailure) break;
    }
    return all;
}

bool gameFileMgr::addPlayer(const playerName& name, gameFile* currentGame) {
    // Stops at the first failure, while renaming and removing go on to the remaining games.
    return eachGame(currentGame, true, [&](gameFile& game) { return game.addPlayer(name); });
}

bool gameFileMgr::editPlayerName(const playerName& oldName, const playerName& newName,
                                 gameFile* currentGame) {
    return eachGame(currentGame, false,
                    [&](gameFile& game) { return game.editPlayer(oldName, newName); });
}

bool gameFileMgr::removePlayer(std::string_view displayName, gameFile* currentGame) {
    return eachGame(currentGame, false,
                    [&](gameFile& game) { return game.removePlayer(displayName); });
}

// Season queries

gameFileMgr::readBatch::readBatch(gameFileMgr& games) : games_(games), outer_(games.batch_) {
    // Batches may nest: the outermost one lends its map, and an inner one finds batch_ set and
    // leaves it alone.
    if (outer_ == nullptr) games_.batch_ = &read_;
}

gameFileMgr::readBatch::~readBatch() {
    // An inner batch's map was not lent, so its end changes nothing and the outer batch goes on.
    if (games_.batch_ == &read_) games_.batch_ = outer_;
}

// Within a batch a path is looked at once. The pointer belongs to parsed_ and is good until that
// game is read anew or dropped.
const gameFile* gameFileMgr::seasonGame(const std::string& path) {
    std::string text;
    if (batch_ == nullptr) return keptGame(path, text, gameFile::telling::now);
    // The null entry stays when the file cannot be read, so the user is told once per batch and
    // not at each query.
    auto [at, added] = batch_->try_emplace(path, nullptr);
    if (added) at->second = keptGame(path, text, gameFile::telling::now);
    return at->second;
}

bool gameFileMgr::unchanged(const std::string& path, const parsedGame& kept) const {
    // In the other modes a kept game is used without a look at its file, and a change from outside
    // shows only through refreshKept().
    if (keeping_ != keeping::checked) return true;
    fileStamp now;
    return stampOf(path.c_str(), now) && kept.stamp == now;
}

void gameFileMgr::refreshKept() {
    // The paths are copied first and erased afterwards, because erasing inside the loop would
    // invalidate its iterator and the key it refers to.
    std::vector<std::string> changed;
    for (const auto& [path, kept] : parsed_) {
        fileStamp now;
        if (!stampOf(path.c_str(), now) || !(kept.stamp == now)) changed.emplace_back(path);
    }
    std::string text;
    for (const std::string& path : changed) {
        // Without this, keptGame() could hand back the old game in a mode that does not check
        // stamps. For a file that is gone the reading fails silently and no entry remains.
        parsed_.erase(path);
        keptGame(path, text, gameFile::telling::later);
    }
    if (!changed.empty()) dirty_ = true;
}

// Returns the parsed game of `path`, reading the file only when nothing current is kept, or null
// when it cannot be read. `text` is just a buffer, which callers reuse over many files.
const gameFile* gameFileMgr::keptGame(const std::string& path, std::string& text,
                                      gameFile::telling tell) {
    const bool telling = tell == gameFile::telling::now;
    auto [at, added] = parsed_.try_emplace(path);
    parsedGame& kept = at->second;
    if (!added && unchanged(path, kept)) {
        // A game first read for the lists has not been reported on. The first query to use it does
        // so, and `told` keeps later ones quiet.
        if (telling && !kept.told) kept.game->tellHowRead();
        kept.told = kept.told || telling;
        return kept.game.get();
    }
    // The stamp is the opened file's before the read: a change while reading only makes the
    // next look read again.
    fileStamp stamp;
    if (!readFile(path.c_str(), text, &stamp)) {
        if (telling) notify(notifyKind::error, accessGameMessage);
        // Drops the entry, which may be new and still without a game, so that the next look tries
        // the file again.
        parsed_.erase(at);
        return nullptr;
    }
    // Replaces any older game, whose pointers end here.
    kept = {stamp, std::make_unique<gameFile>(path, text, stamp, tell), telling};
    return kept.game.get();
}

// Uses the lists as they stand, without rebuilding them. The pointer is good until dfList_
// changes.
const gameEntry* gameFileMgr::findGame(std::string_view displayString) const {
    const auto at = dfIndex_.find(displayString);
    return at != dfIndex_.end() ? &dfList_[at->second] : nullptr;
}

int gameFileMgr::getGameTotals(std::string_view displayString, std::string& opponentOut,
                               playerStats& totals) {
    const gameEntry* entry = findGame(displayString);
    if (entry == nullptr) return 0;
    const gameFile* game = seasonGame(entry->path);
    // On a 0 result `opponentOut` and `totals` are left untouched.
    if (game == nullptr || !game->dataEntered()) return 0;
    opponentOut = fixedText(game->schedItem().opponent(), opponentWidth);
    game->addStatTotals(totals);
    return 1;
}

// A text chosen twice counts twice, and the files themselves are not read.
int gameFileMgr::getNGames(const schedList& selection) {
    return static_cast<int>(std::count_if(selection.begin(), selection.end(),
                                          [&](const std::string& s) { return findGame(s); }));
}

int gameFileMgr::getOpntTotals(const schedList& selection, opntStats& totals) {
    int found = 0;
    for (const auto& displayString : selection) {
        const gameEntry* entry = findGame(displayString);
        if (entry == nullptr) continue;
        // Counted before the read, so a listed game that cannot be read is still in the result
        // though it adds nothing to the totals.
        ++found;
        if (const gameFile* game = seasonGame(entry->path))
            addCounters(totals, game->opntRec().getOpntRecord());
    }
    return found;
}

int gameFileMgr::getPlGSList(const playerName& player, std::span<const std::string> selection,
                             playerGSList& out) {
    for (const auto& displayString : selection) {
        const gameEntry* entry = findGame(displayString);
        if (entry == nullptr) continue;
        const gameFile* game = seasonGame(entry->path);
        if (game == nullptr) continue;
        std::size_t next = 0;
        const playerRecord* record = playedRecord(*game, player, next);
        if (record != nullptr) out.emplace_back(game->schedItem().opponent(), *record);
    }
    // The number of games asked for, not of rows added: games not found, unreadable or not played
    // in are included.
    return static_cast<int>(selection.size());
}

int gameFileMgr::getSnPlStats(const schedList& selection, seasonRecordList& seasonRecords) {
    for (const auto& displayString : selection) {
        const gameEntry* entry = findGame(displayString);
        if (entry == nullptr) continue;
        const gameFile* game = seasonGame(entry->path);
        if (game == nullptr) continue;
        // Starts over for each game and carries on from player to player. With A, B, C on the
        // season list and records for A and C, A is found at 0, B nowhere, and C at 1 straight
        // away.
        std::size_t next = 0;
        for (seasonRecord& season : seasonRecords) {
            const playerRecord* record = playedRecord(*game, season.player(), next);
            if (record != nullptr) season.incStatRec(record->getStatRecord());
        }
    }
    return static_cast<int>(selection.size());
}

int gameFileMgr::getScrRec(scoreRecord& scoreTotals, wonLostRecord& wonLost) {
    scoreTotals.fill(0);
    wonLost.fill(0);
    rebuildIfDirty();
    for (const auto& entry : dfList_) {
        const gameFile* read = seasonGame(entry.path);
        if (read == nullptr) continue;
        const gameFile& game = *read;
        addCounters(scoreTotals, game.getScores());
        // Level scores, 0 to 0 before a game is played among them, count neither as won nor as
        // lost.
        if (game.getTeamScore() == game.getOpntScore()) continue;
        const bool won = game.getTeamScore() > game.getOpntScore();
        ++wonLost[won ? wonLostStat::allWon : wonLostStat::allLost];
        const std::uint16_t type = game.schedItem().gameType();
        // Each type has a pair of places, won then lost: type 1 uses 2 and 3. A type above
        // gtTournament has no pair and counts only in the overall figures.
        if (type <= gtTournament) ++wonLost[2 * type + (won ? 0 : 1)];
    }
    // Includes the games that could not be read and those with level scores, so it can exceed won
    // plus lost.
    return static_cast<int>(dfList_.size());
}
