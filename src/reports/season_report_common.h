// What the report commands share: game lists, the options dialog run and the later steps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/game_file.h"
#include "report_text/report_choice.h"

class TDeskTop;
class season;
class TDialog;
class TView;

// Fills `list` with the display strings of the chosen games in date order; for marked games,
// lists every game and lets the user keep some. Returns cmOK, or the marking dialog's result
// (cmCancel, cmError) with the list unchanged.
uint16_t listGames(TDeskTop* deskTop, season& s, uint16_t choice, schedList& list);

// Runs an options dialog over its transfer record `data` with the focus on its destination
// cluster. OK with no destination bit (`destinationChosen` false) is refused with a message
// and the dialog runs again; OK with one calls `store`. Destroys the dialog. Returns cmOK or
// cmCancel, or cmError when the dialog cannot be built.
uint16_t runReportOptions(TDeskTop* deskTop, TDialog* dialog, TView* destination, void* data,
                          const std::function<bool()>& destinationChosen,
                          const std::function<void()>& store);

// False when no team is open, and false after telling the user when its season has no games.
bool seasonHasGames(const season& s);

// The steps of a report command once its options are stored: the "Report File Name" dialog
// when the File destination is chosen, the report's own choices (`choose`, false when there is
// no report to make), the rating weights dialog when the report shows ratings (so the user
// sees and may change the weights first), then `make` with the file name (empty when no file
// is to be written) while the notice shows. A cancelled dialog ends the command.
void finishReportCommand(TDeskTop* deskTop, season& s, bool fileChosen, bool ratingChosen,
                         const std::function<bool()>& choose,
                         const std::function<void(const std::string&)>& make);
