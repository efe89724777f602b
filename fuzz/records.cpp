// Fuzzes the record text forms, the date parser and the display-name splitter.
#include <cstdint>
#include <string>

#include "data/records.h"
#include "data/text_reader.h"
#include "fuzz_support.h"

// The text is untrusted input for three parsers in turn; a run fails through a crash or one of the
// aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = asText(data, size);
    {
        // This block and the next open their own readers on the same bytes, so both parse the
        // input from its start.
        textReader in(text);
        playerList list;
        list.read(in);
        for (const auto& name : list) {
            std::string last, first;
            stringToName(name.fullName(), last, first);
        }
    }
    {
        // One reader serves the item, the opponent and the player records, so each starts where
        // the one before stopped.
        textReader in(text);
        scheduleItem item;
        item.read(in);
        if (item.getDateOpntStr().size() > 45) std::abort();
        item.getLDateStr();
        int month = 0, day = 0, year = 0;
        if (validDate(item.getDateStr(), month, day, year) && month != item.month()) std::abort();
        opntRecord opponent;
        opponent.read(in);
        playerRecordList records;
        records.read(in);
    }
    int month = 0, day = 0, year = 0;
    if (validDate(text, month, day, year)) {
        // An accepted date must survive the trip through an item's date text; the other arguments
        // are only filler.
        scheduleItem item(month, day, year, "X", true, gtConference);
        int m = 0, d = 0, y = 0;
        if (!validDate(item.getDateStr(), m, d, y) || m != month || d != day || y != year) {
            std::abort();
        }
    }
    return 0;
}
