/*
 * Turns an option table into a dialog: one cluster per control in table order, then the OK and
 * Cancel buttons. The destination cluster is returned beside the dialog so that the caller can
 * give it the focus.
 */
#include "reports/options_dialog.h"

#include <string>
#include <vector>

#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/dialog.h"
#include "tui/label.h"
#include "tui/static_text.h"

namespace {

TRect rectOf(const optionBounds& b) {
    return {b.ax, b.ay, b.bx, b.by};
}

TCluster* makeCluster(const optionControl& control) {
    std::vector<std::string> items;
    for (const optionItem& item : control.items)
        items.emplace_back(item.text);
    if (control.kind == controlKind::radioButtons)
        return new TRadioButtons(rectOf(control.bounds), items);
    return new TCheckBoxes(rectOf(control.bounds), items);
}

// The last control of the report's columns, after which their title is inserted.
const optionControl* lastColumns(const optionTable& table) {
    // Stays null when the table has no columns control; the dialog then gets no columns title.
    const optionControl* last = nullptr;
    for (const optionControl& control : table.controls)
        if (control.role == optionRole::columns) last = &control;
    return last;
}

}  // namespace

optionsDialog makeOptionsDialog(const optionTable& table, std::uint16_t helpCtx,
                                std::string_view subtitle) {
    auto* d = new TDialog(rectOf(table.bounds), table.title);
    if (!subtitle.empty()) {
        // The field is 2 * half + 1 cells wide. In a dialog 60 wide, an 11-character subtitle
        // gives middle 30 and half 5, so cells 25 to 35.
        const int middle = (table.bounds.bx - table.bounds.ax) / 2;
        const int half = static_cast<int>(subtitle.size() / 2);
        d->insert(new TStaticText(TRect(middle - half, 1, middle + 1 + half, 2), subtitle));
    }
    const optionControl* columnsEnd = lastColumns(table);
    TView* destination = nullptr;
    for (const optionControl& control : table.controls) {
        TCluster* cluster = makeCluster(control);
        d->insert(cluster);
        if (!control.label.empty())
            d->insert(new TLabel(rectOf(control.labelBounds), control.label, cluster));
        if (control.role == optionRole::destinations) destination = cluster;
        // Compares addresses, so the loop must go over the table's own controls by reference;
        // copies would never match.
        if (&control == columnsEnd)
            d->insert(new TStaticText(rectOf(table.columnsTitleBounds), table.columnsTitle));
    }
    d->insert(new TButton(rectOf(table.okBounds), "~O~K", cmOK, bfNormal));
    d->insert(new TButton(rectOf(table.cancelBounds), "~C~ancel", cmCancel, bfNormal));
    d->helpCtx = helpCtx;
    return {d, destination};
}
