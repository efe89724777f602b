// Fuzzes the record text forms, the date parser and the display-name splitter.
#include <array>
#include <cstdint>
#include <string>

#include "data/records.h"
#include "data/text_reader.h"
#include "fuzz_support.h"

namespace {

// A player's game record read the general way, call by call; the scan of the usual form must
// read the same and leave the reader in the same place.
void checkScannedRecord(std::string_view text) {
    // Both readers start at the first byte of the same text, and each keeps its own place and
    // failed state, so neither reading can disturb the other.
    textReader scanned(text);
    textReader general(text);
    playerRecord record;
    record.read(scanned);
    std::string_view last, first;
    // The comparison runs even when a read fails, so these starting values are what the record
    // must report for flags never read. If the active flag cannot be read, entered stays 0 and
    // dataEntered() has to be 0 too.
    std::int16_t active = 1, entered = 0;
    playerStats stats{};
    general.readLine(last, lastNameWidth);
    general.readLine(first, firstNameWidth);
    if (general.readFlag(active)) general.readFlag(entered);
    general.skipLine();
    general.readNumbers(stats);
    general.skipLine();
    if (record.name().lastName() != last || record.name().firstName() != first ||
        record.name().active() != active || record.name().dataEntered() != entered ||
        record.getStatRecord() != stats || scanned.failed() != general.failed() ||
        scanned.lineNumber() != general.lineNumber() ||
        scanned.nothingMoreToRead() != general.nothingMoreToRead())
        std::abort();
}

// A line of N counters read in one pass must read as readNumbers and skipLine read it.
template <std::size_t N>
void checkCounterLine(std::string_view text) {
    textReader scanned(text);
    textReader general(text);
    std::array<std::uint16_t, N> fast{};
    std::array<std::uint16_t, N> slow{};
    // The values count only when the read succeeds, since a failed one may leave the two arrays
    // filled differently. The failed state and the line number must agree either way, because a
    // caller goes on reading from there.
    const bool read = scanned.readNumbersLine(fast);
    if (read != general.readNumbers(slow)) std::abort();
    general.skipLine();
    if ((read && fast != slow) || scanned.failed() != general.failed() ||
        scanned.lineNumber() != general.lineNumber())
        std::abort();
}

// A schedule item scanned must read as the general reading reads it.
void checkScheduleItem(std::string_view text) {
    textReader scanned(text);
    scheduleItem item;
    item.read(scanned);
    textReader general(text);
    // A field that is not reached keeps its starting value, and the item must agree. When the
    // month cannot be read, day and year stay 1, so item.day() and item.year() must be 1 as well.
    std::int16_t month = 1, day = 1, year = 1, home = 1;
    std::uint16_t gameType = gtNonconference;
    std::string_view opponent;
    if (general.readNumber(month) && general.readNumber(day)) general.readNumber(year);
    general.skipLine();
    general.readLine(opponent, opponentWidth);
    if (general.readFlag(home)) general.readNumber(gameType);
    general.skipLine();
    if (item.month() != month || item.day() != day || item.year() != year ||
        item.opponent() != opponent || item.home() != (home == 1) || item.gameType() != gameType ||
        scanned.failed() != general.failed() || scanned.lineNumber() != general.lineNumber())
        std::abort();
}

}  // namespace

// The same bytes go to each check in turn. A broken rule ends in std::abort, which the fuzzer
// reports as a crash together with the input; an input that passes returns 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = asText(data, size);
    checkScannedRecord(text);
    checkCounterLine<16>(text);
    checkCounterLine<12>(text);
    checkCounterLine<3>(text);
    checkScheduleItem(text);
    {
        textReader in(text);
        playerList list;
        list.read(in);
        for (const auto& name : list) {
            std::string last, first;
            stringToName(name.fullName(), last, first);
        }
    }
    {
        // The item, the opponent and the player records share one reader, so each starts where the
        // one before stopped, even after a failed read.
        textReader in(text);
        scheduleItem item;
        item.read(in);
        if (item.getDateOpntStr().size() > 45) std::abort();
        item.getLDateStr();
        int month = 0, day = 0, year = 0;
        // A date string that validDate refuses is let through; one it accepts must give back the
        // item's own month.
        if (validDate(item.getDateStr(), month, day, year) && month != item.month()) std::abort();
        opntRecord opponent;
        opponent.read(in);
        playerRecordList records;
        records.read(in);
    }
    int month = 0, day = 0, year = 0;
    // The whole input is tried as a date here. One that is accepted must survive being stored in
    // an item, written as text and parsed again with month, day and year unchanged.
    if (validDate(text, month, day, year)) {
        scheduleItem item(month, day, year, "X", true, gtConference);
        int m = 0, d = 0, y = 0;
        if (!validDate(item.getDateStr(), m, d, y) || m != month || d != day || y != year) {
            std::abort();
        }
    }
    return 0;
}
