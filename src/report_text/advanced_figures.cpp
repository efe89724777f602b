/*
 * Derives rate figures from a stat line's counters and prints them as decimals. Each formula is
 * multiplied out until its coefficients are whole, so the quotients stay exact integers and the
 * one rounding happens in roundedScaled when figureText asks for digits. playerFigures and
 * sideFigures gather the quotients into an array indexed by advancedFigure. A zero denominator is
 * carried along as it is until figureText replaces it with the caller's placeholder.
 */
#include "report_text/advanced_figures.h"

#include <cstdlib>

namespace {

// The counts the figures are made of, as plain integers: sums of counters do not wrap here.
struct shotCounts {
    std::int64_t fgm, fga, threesMade, fta, ftm, points;
};

// Twos and threes are counted apart, so field goals are their sum. With 2 threes, 5 twos and 3
// free throws made, fgm is 7 and points are 6 + 10 + 3 = 19.
shotCounts shotsOf(const playerStats& c) {
    using namespace playerStat;
    const std::int64_t threes = c[threePtMade];
    const std::int64_t twos = c[twoPtMade];
    return {.fgm = threes + twos,
            .fga = std::int64_t{c[threePtAtt]} + c[twoPtAtt],
            .threesMade = threes,
            .fta = c[freeThrowAtt],
            .ftm = c[freeThrowMade],
            .points = 3 * threes + 2 * twos + c[freeThrowMade]};
}

// An exponent of 0 gives 1, which lets roundedScaled and figureText work for figures without
// decimals.
std::int64_t powerOfTen(int exponent) {
    std::int64_t value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

}  // namespace

std::optional<std::int64_t> roundedScaled(exactRatio ratio, int decimals) {
    if (ratio.denominator == 0) return std::nullopt;
    // Scaling before dividing keeps the digits that are asked for: 2900 / 60 at one decimal
    // becomes 29000 / 60, and (58000 + 60) / 120 gives 483, printed as 48.3.
    const std::int64_t scaled = ratio.numerator * powerOfTen(decimals);
    // Integer division truncates towards zero, so the rounding works on magnitudes; adding half of
    // the divisor to a negative value would round it the wrong way.
    const std::int64_t n = std::llabs(scaled);
    const std::int64_t d = std::llabs(ratio.denominator);
    // n / d rounded, halves up: floor((2n + d) / 2d); the sign goes on after.
    const std::int64_t magnitude = (2 * n + d) / (2 * d);
    const bool negative = (scaled < 0) != (ratio.denominator < 0);
    return negative ? -magnitude : magnitude;
}

std::string figureText(exactRatio ratio, int decimals, std::string_view missing) {
    const std::optional<std::int64_t> value = roundedScaled(ratio, decimals);
    if (!value) return std::string(missing);
    const std::int64_t unit = powerOfTen(decimals);
    const std::int64_t magnitude = std::llabs(*value);
    // The sign comes from the rounded value, so -0.04 at one decimal is plain "0.0". It is written
    // apart because the whole part of -0.4 is 0 and would lose it.
    std::string text = *value < 0 ? "-" : "";
    text += std::to_string(magnitude / unit);
    if (decimals > 0) {
        const std::string fraction = std::to_string(magnitude % unit);
        text += '.';
        // The remainder loses its leading zeros as a number: 2005 at three decimals splits into 2
        // and 5, and two zeros make it "2.005". It is below `unit`, so the padding count cannot go
        // negative.
        text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

exactRatio effectiveFgPct(const playerStats& counts) {
    const shotCounts s = shotsOf(counts);
    // 100 (FGM + 3PM / 2) / FGA = (200 FGM + 100 3PM) / (2 FGA)
    return {200 * s.fgm + 100 * s.threesMade, 2 * s.fga};
}

exactRatio trueShootingPct(const playerStats& counts) {
    const shotCounts s = shotsOf(counts);
    // 100 PTS / (2 FGA + 0.88 FTA) = 10000 PTS / (200 FGA + 88 FTA)
    return {10000 * s.points, 200 * s.fga + 88 * s.fta};
}

exactRatio assistsPerTurnover(const playerStats& counts) {
    return {counts[playerStat::assists], counts[playerStat::turnovers]};
}

exactRatio gameScorePerGame(const playerStats& counts, std::uint32_t games) {
    using namespace playerStat;
    const shotCounts s = shotsOf(counts);
    const auto count = [&](playerStat::index i) { return std::int64_t{counts[i]}; };
    // Ten times the score, in whole numbers.
    const std::int64_t tenfold = 10 * s.points + 4 * s.fgm - 7 * s.fga - 4 * (s.fta - s.ftm) +
                                 7 * count(offRebounds) + 3 * count(defRebounds) +
                                 10 * count(steals) + 7 * count(assists) + 7 * count(blockedShots) -
                                 4 * count(fouls) - 10 * count(turnovers);
    // The factor of ten moves into the divisor: 10 points on 4 of 10 shots and 2 of 4 free throws
    // give 100 + 16 - 70 - 8 = 38, and over 2 games 38 / 20 = 1.9. No games means no value.
    return {tenfold, 10 * std::int64_t{games}};
}

exactRatio turnoverPct(const playerStats& counts) {
    const shotCounts s = shotsOf(counts);
    const std::int64_t tov = counts[playerStat::turnovers];
    // 100 TOV / (FGA + 0.44 FTA + TOV) = 10000 TOV / (100 FGA + 44 FTA + 100 TOV)
    return {10000 * tov, 100 * s.fga + 44 * s.fta + 100 * tov};
}

exactRatio offReboundPct(const playerStats& side, const playerStats& other) {
    const std::int64_t orb = side[playerStat::offRebounds];
    return {100 * orb, orb + other[playerStat::defRebounds]};
}

exactRatio freeThrowRate(const playerStats& counts) {
    const shotCounts s = shotsOf(counts);
    // A plain ratio, not a percentage: 15 made on 60 attempts is 0.250.
    return {s.ftm, s.fga};
}

advancedFigures playerFigures(const playerStats& counts, std::uint32_t games) {
    // The entries start as none, and those not set below stay so; that differs from a figure whose
    // denominator is zero.
    advancedFigures f;
    f[std::size_t(advancedFigure::effectiveFg)] = effectiveFgPct(counts);
    f[std::size_t(advancedFigure::trueShooting)] = trueShootingPct(counts);
    f[std::size_t(advancedFigure::assistTurnover)] = assistsPerTurnover(counts);
    f[std::size_t(advancedFigure::gameScore)] = gameScorePerGame(counts, games);
    return f;
}

advancedFigures sideFigures(const playerStats& side, const playerStats& other) {
    advancedFigures f;
    f[std::size_t(advancedFigure::effectiveFg)] = effectiveFgPct(side);
    f[std::size_t(advancedFigure::trueShooting)] = trueShootingPct(side);
    f[std::size_t(advancedFigure::turnoverPct)] = turnoverPct(side);
    f[std::size_t(advancedFigure::offReboundPct)] = offReboundPct(side, other);
    f[std::size_t(advancedFigure::freeThrowRate)] = freeThrowRate(side);
    return f;
}
