// The rating weights dialog: the 17 weights that turn a player's statistics into one rating.
#pragma once

#include <cstdint>

class TDeskTop;
class season;

// Shows the season's rating weights; on OK stores the typed ones in its settings, which
// rewrites the report settings file at once. Returns cmOK when stored (and when the dialog
// cannot be built, changing nothing), cmCancel when cancelled (nothing changes).
uint16_t getRating(TDeskTop* deskTop, season& s);
