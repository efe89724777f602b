/*
 * Multiplies a player's counters by their weights and adds the products in unsigned 16-bit
 * arithmetic; only the final sum is read as signed.
 */
#include "data/rating.h"

namespace {

// The low 16 bits of a signed 16-bit product.
std::uint16_t weighed(unsigned value, std::int16_t weight) {
    // Going through unsigned avoids signed overflow: 2 weighed by -3 is 2 * 65533 = 131066, whose
    // low 16 bits, 65530, read as -6.
    const unsigned factor = static_cast<std::uint16_t>(weight);
    return static_cast<std::uint16_t>((value & 0xFFFFu) * factor);
}

}  // namespace

std::int16_t calculateRating(const playerStats& s, const ratingRecord& w) {
    using namespace playerStat;
    const unsigned rebounds = s[offRebounds] + s[defRebounds];
    // With more made than attempted, the difference wraps but the sum still comes out signed: 3 -
    // 5 weighed by 2 adds 65532, which is -4.
    const std::uint16_t terms[] = {
        weighed(s[threePtMade], w.threePtMadeWt),
        weighed(s[threePtAtt] - s[threePtMade], w.threePtMissedWt),
        weighed(s[twoPtMade], w.twoPtMadeWt),
        weighed(s[twoPtAtt] - s[twoPtMade], w.twoPtMissedWt),
        weighed(s[freeThrowMade], w.freeThrowMadeWt),
        weighed(s[freeThrowAtt] - s[freeThrowMade], w.freeThrowMissedWt),
        weighed(playerPoints(s), w.perPointWt),
        weighed(s[offRebounds], w.offReboundWt),
        weighed(s[defRebounds], w.defReboundWt),
        weighed(rebounds, w.perReboundWt),
        weighed(s[fouls], w.foulWt),
        weighed(s[assists], w.assistWt),
        weighed(s[steals], w.stealWt),
        weighed(s[turnovers], w.turnoverWt),
        weighed(s[blockedShots], w.blockedShotWt),
        weighed(s[chargesTaken], w.chargeTakenWt),
        weighed(s[pointsAgainst], w.pointsAgainstWt),
    };
    std::uint16_t sum = 0;
    for (std::uint16_t term : terms)
        sum = static_cast<std::uint16_t>(sum + term);
    return static_cast<std::int16_t>(sum);
}
