// A player's rating: his statistics weighed by the rating weights.
#pragma once

#include <cstdint>

#include "data/records.h"
#include "data/report_mgr.h"

// The weighted sum of the statistics, each product and the sum wrapping in 16 bits, read as
// a signed number. quartersPlayed plays no part.
std::int16_t calculateRating(const playerStats& stats, const ratingRecord& weights);
