/*
 * Compares a typed name with the roster in up to three passes, each with a looser key: as written,
 * lower case, then plain lower case. A failed lookup is turned into its message by
 * playerLookupError.
 */
#include "app/player_lookup.h"

#include <array>
#include <functional>

#include "report_text/csv_writer.h"
#include "text/cp437.h"

playerLookup lookUpPlayer(std::string_view typed, const std::vector<std::string>& roster) {
    const std::string wanted(trimBlanks(utf8ToCp437(typed)));
    using keyOf = std::function<std::string(std::string_view)>;
    const std::array<keyOf, 3> closeness = {[](std::string_view name) { return std::string(name); },
                                            lowerCase, plainLowerCase};
    playerLookup lookup;
    for (const keyOf& key : closeness) {
        const std::string wantedKey = key(wanted);
        for (const std::string& name : roster) {
            // The roster's own spelling is kept, not the key, so callers can look records up by
            // it.
            if (key(trimBlanks(name)) == wantedKey) lookup.matches.push_back(name);
        }
        if (lookup.matches.size() == 1) lookup.name = lookup.matches.front();
        // Ending at the first pass with a match keeps looser ones out. With "Lee, Al" and "LEE,
        // AL" listed, "lee, al" matches both in the second pass, so the name stays empty.
        if (!lookup.matches.empty()) return lookup;
    }
    return lookup;
}

std::string playerLookupError(std::string_view typed, const playerLookup& lookup) {
    if (lookup.matches.empty()) return "no player '" + std::string(typed) + "' on the roster";
    std::string names;
    for (const std::string& name : lookup.matches)
        names += (names.empty() ? "'" : ", '") + cp437ToUtf8String(name) + "'";
    return "player '" + std::string(typed) + "' could be " + names + "; give the name as listed";
}
