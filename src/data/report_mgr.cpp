/*
 * Keeps the options of four reports and the rating weights in memory and in one text file of five
 * lines. Loading fills the records in file order, and a setter replaces one record and then writes
 * the whole file anew. Several records stand in the file twice: content() writes the repeats and
 * load() skips them by count, so the two must change together.
 */
#include "data/report_mgr.h"

#include <system_error>
#include <utility>

#include "data/atomic_file.h"
#include "data/damaged_files.h"
#include "data/notify.h"
#include "data/text_reader.h"

namespace {

const std::string updateReportMessage = "Unable to update report information.  Check the disk.";

// Rating weights repeated on line 2 of the file.
constexpr std::size_t line2Weights = 6;
// Words of tsgRpt repeated on line 3.
constexpr std::size_t line3TsgWords = 32;

// The error_code overload reports failure without throwing; the path then falls back to ".",
// relative to the working directory.
std::filesystem::path startDirectory() {
    std::error_code error;
    std::filesystem::path dir = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : dir;
}

void appendWord(std::string& out, unsigned value, bool first) {
    if (!first) out += ' ';
    out += std::to_string(value);
}

// Puts a space before every number, the first included, so it can only continue a line already
// begun. `count` must not exceed N.
template <std::size_t N>
void appendWords(std::string& out, const std::array<std::uint16_t, N>& words,
                 std::size_t count = N) {
    for (std::size_t i = 0; i < count; ++i) {
        out += ' ';
        out += std::to_string(words[i]);
    }
}

// Reads and drops `count` repeated numbers.
void skipNumbers(textReader& in, std::size_t count) {
    for (std::size_t i = 0; i < count && in.skipNumber(); ++i) {
    }
}

void endLine(std::string& out) {
    out += "\r\n";
}

}  // namespace

// optionRecord

template <std::size_t N>
optionRecord<N>::optionRecord(std::initializer_list<std::size_t> zeroWords) {
    // Every option starts at 1 except the listed indexes, which are not checked and must be below
    // N.
    words_.fill(1);
    for (std::size_t i : zeroWords)
        words_[i] = 0;
}

template <std::size_t N>
void optionRecord<N>::read(textReader& in) {
    for (auto& word : words_) {
        // On a short file the words after the failed one keep the values they had, which during
        // loading are the defaults.
        if (!in.readNumber(word)) return;
    }
}

template <std::size_t N>
void optionRecord<N>::write(std::string& out) const {
    for (std::size_t i = 0; i < N; ++i)
        appendWord(out, words_[i], i == 0);
}

// The member templates are defined only in this source, so each word count used elsewhere needs
// its instantiation here.
template class optionRecord<42>;
template class optionRecord<36>;
template class optionRecord<40>;
template class optionRecord<51>;

gameReport::gameReport() : optionRecord({tgWord::screen, tgWord::file, tgWord::players}) {}
PSReport::PSReport() : optionRecord({psWord::screen, psWord::file, psWord::games}) {}
TSGReport::TSGReport() : optionRecord({tsgWord::screen, tsgWord::file, tsgWord::games}) {}
TSReport::TSReport()
    : optionRecord({tspWord::screen, tspWord::file, tspWord::games, tspWord::players}) {}

// ratingRecord

namespace {

using weightMember = std::int16_t ratingRecord::*;
// This order is both the index order of ratingWeights and the order of the weights in the file;
// moving an entry would give saved weights another meaning.
constexpr weightMember weightMembers[ratingRecord::wordCount] = {
    &ratingRecord::threePtMadeWt, &ratingRecord::threePtMissedWt, &ratingRecord::twoPtMadeWt,
    &ratingRecord::twoPtMissedWt, &ratingRecord::freeThrowMadeWt, &ratingRecord::freeThrowMissedWt,
    &ratingRecord::perPointWt,    &ratingRecord::offReboundWt,    &ratingRecord::defReboundWt,
    &ratingRecord::perReboundWt,  &ratingRecord::foulWt,          &ratingRecord::assistWt,
    &ratingRecord::stealWt,       &ratingRecord::turnoverWt,      &ratingRecord::blockedShotWt,
    &ratingRecord::chargeTakenWt, &ratingRecord::pointsAgainstWt,
};

}  // namespace

std::int16_t& ratingRecord::operator[](std::size_t i) {
    return this->*weightMembers[i];
}

std::int16_t ratingRecord::operator[](std::size_t i) const {
    return this->*weightMembers[i];
}

ratingWeights ratingRecord::getRatingRecord() const {
    ratingWeights weights{};
    for (std::size_t i = 0; i < wordCount; ++i)
        weights[i] = (*this)[i];
    return weights;
}

void ratingRecord::setRatingRecord(const ratingWeights& weights) {
    for (std::size_t i = 0; i < wordCount; ++i)
        (*this)[i] = weights[i];
}

void ratingRecord::read(textReader& in) {
    for (std::size_t i = 0; i < wordCount; ++i) {
        if (!in.readNumber((*this)[i])) return;
    }
}

void ratingRecord::write(std::string& out) const {
    for (std::size_t i = 0; i < wordCount; ++i) {
        if (i > 0) out += ' ';
        out += std::to_string((*this)[i]);
    }
}

// Writes the first `count` weights as 16-bit unsigned numbers, so -1 becomes 65535. These are the
// repeats that load() skips; the signed values it reads come from write().
void ratingRecord::writeUnsigned(std::string& out, std::size_t count) const {
    for (std::size_t i = 0; i < count; ++i) {
        out += ' ';
        out += std::to_string(static_cast<std::uint16_t>((*this)[i]));
    }
}

// reportMgr

reportMgr::reportMgr() : reportMgr(startDirectory() / settingsFileName) {}

// Sets the path without calling load(), so the records keep their defaults.
reportMgr::reportMgr(unread) : settingsPath_(startDirectory() / settingsFileName) {}

reportMgr::reportMgr(std::filesystem::path settingsPath, access mode)
    : settingsPath_(std::move(settingsPath)), access_(mode) {
    load();
}

void reportMgr::load() {
    if (access_ == access::readWrite) removeStaleTempFiles(settingsPath_.parent_path());
    std::string text;
    const readOutcome outcome = readDataFile(settingsPath_, text);
    if (outcome == readOutcome::notRegular) {
        notify(notifyKind::error, "The name " + settingsPath_.filename().string() +
                                      " is not a regular file, so the report settings are "
                                      "neither read from it nor saved in it.");
    }
    // Without a file that could be read, all records stay at their defaults.
    if (outcome != readOutcome::done) return;
    textReader in(text);
    gmRpt_.read(in);
    tsgRpt_.read(in);
    skipNumbers(in, PSReport::wordCount + line2Weights);
    tsRpt_.read(in);
    skipNumbers(in, line3TsgWords);
    psRpt_.read(in);
    skipNumbers(in, ratingRecord::wordCount);
    for (auto& word : carriedWords_) {
        if (!in.readNumber(word)) break;
    }
    rteRec_.read(in);
    noteRead(settingsPath_, in);
}

std::string reportMgr::content() const {
    std::string out;
    out.reserve(1024);
    gmRpt_.write(out);
    endLine(out);
    tsgRpt_.write(out);
    appendWords(out, psRpt_.words());
    rteRec_.writeUnsigned(out, line2Weights);
    endLine(out);
    tsRpt_.write(out);
    appendWords(out, tsgRpt_.words(), line3TsgWords);
    endLine(out);
    psRpt_.write(out);
    rteRec_.writeUnsigned(out, ratingRecord::wordCount);
    appendWords(out, carriedWords_);
    endLine(out);
    rteRec_.write(out);
    endLine(out);
    return out;
}

int reportMgr::write() {
    const std::string bytes = content();
    // Confirming a dialog with nothing changed would write the same bytes again, with two
    // syncs; the file keeps them instead.
    std::string stored;
    // A failed read skips the comparison and goes on to the rewrite.
    if (readFile(settingsPath_, stored) && stored == bytes) return 0;
    return rewriteFile(settingsPath_, bytes, {updateReportMessage, updateReportMessage});
}

template <class Record>
int reportMgr::store(Record& kept, const Record& record) {
    // The record is replaced before the file is written, so the new settings stay in memory even
    // if writing fails.
    kept = record;
    return write();
}

int reportMgr::setGmRpt(const gameReport& rpt) {
    return store(gmRpt_, rpt);
}

int reportMgr::setPSRpt(const PSReport& rpt) {
    return store(psRpt_, rpt);
}

int reportMgr::setTSGRpt(const TSGReport& rpt) {
    return store(tsgRpt_, rpt);
}

int reportMgr::setTSRpt(const TSReport& rpt) {
    return store(tsRpt_, rpt);
}

int reportMgr::setRteRec(const ratingRecord& rec) {
    return store(rteRec_, rec);
}
