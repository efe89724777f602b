#include "report_text/report_choice.h"

uint16_t optionBits(std::span<const uint16_t> words, std::size_t first, std::size_t count) {
    uint16_t bits = 0;
    for (std::size_t k = 0; k < count; ++k)
        if (words[first + k] != 0) bits |= static_cast<uint16_t>(1u << k);
    return bits;
}

void setOptionWords(std::span<uint16_t> words, std::size_t first, std::size_t count,
                    uint16_t bits) {
    for (std::size_t k = 0; k < count; ++k)
        words[first + k] = (bits >> k) & 1u;
}

bool listChosenGames(gameFileMgr& games, uint16_t choice, schedList& list) {
    switch (choice) {
        case gcAll:
            games.getDateOpntStrings(list);
            return true;
        case gcConference:
            games.getConfDOStrings(list);
            return true;
        case gcNonconference:
            games.getNConfDOStrings(list);
            return true;
        case gcTournament:
            games.getTrmtDOStrings(list);
            return true;
        default:
            return false;
    }
}
