// The reports' options dialogs, built from their option tables and run over the stored words.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "report_text/option_table.h"
#include "reports/season_report_common.h"

class TDeskTop;
class TDialog;
class TView;

// An options dialog and its destination cluster, which gets the focus whenever it runs.
struct optionsDialog {
    TDialog* dialog;
    TView* destination;
};

// The dialog of `table` with the help context `helpCtx`; a `subtitle` (the Player Season
// report's player) stands centred on its second row, inserted before the controls.
optionsDialog makeOptionsDialog(const optionTable& table, std::uint16_t helpCtx,
                                std::string_view subtitle = {});

// Runs the dialog of `table` (as makeOptionsDialog makes it) over the words of `stored`; OK
// with a destination gives `store` the record with the words chosen. Returns cmOK or cmCancel
// (cmError when the dialog cannot be built).
template <class Record>
std::uint16_t runOptionsDialog(TDeskTop* deskTop, const optionTable& table, std::uint16_t helpCtx,
                               const Record& stored,
                               const std::function<void(const Record&)>& store,
                               std::string_view subtitle = {}) {
    const optionsDialog dialog = makeOptionsDialog(table, helpCtx, subtitle);
    controlValues values(table, stored.words());
    return runReportOptions(
        deskTop, dialog.dialog, dialog.destination, values.data(), [&] { return values[0] != 0; },
        [&] {
            Record chosen = stored;
            values.storeIn(chosen.words());
            store(chosen);
        });
}
