/*
 * Keeps the recent lines of each id in one map shared by the whole program and offers them in a
 * popup over an input line. The icon view records its line when the cmRecordHistory broadcast
 * arrives, and a click or Down runs the popup modally. List items are numbered as in historyStr,
 * so the focused item is directly the index of the chosen line. Choosing ends the popup with cmOK,
 * cancelling with cmCancel, and showList fetches the choice before it destroys the window.
 */
#include "tui/history.h"

#include <algorithm>
#include <map>
#include <vector>

#include "tui/group.h"
#include "tui/hot_key_text.h"
#include "tui/input_line.h"
#include "tui/scroll_bar.h"

namespace {

// Oldest first, so the most recent is at the back.
std::map<uint16_t, std::vector<std::string>>& histories() {
    static std::map<uint16_t, std::vector<std::string>> lists;
    return lists;
}

const THotKeyText icon("\xDE~\x19~\xDD");  // ▐↓▌

}  // namespace

void historyAdd(uint16_t id, std::string_view line) {
    if (line.empty()) return;
    std::vector<std::string>& list = histories()[id];
    std::erase(list, line);
    list.emplace_back(line);
    // A call adds at most one line, so dropping the single oldest one is enough to keep the limit.
    if (list.size() > static_cast<size_t>(historyLimit)) list.erase(list.begin());
}

int historyCount(uint16_t id) {
    // Unlike operator[], find adds no empty list for an id that is merely asked about.
    auto it = histories().find(id);
    return it == histories().end() ? 0 : static_cast<int>(it->second.size());
}

std::string historyStr(uint16_t id, int index) {
    int count = historyCount(id);
    if (index < 0 || index >= count) return {};
    // The newest line is stored last: with 3 lines, index 0 reads element 2.
    return histories()[id][static_cast<size_t>(count - 1 - index)];
}

void clearHistory() {
    histories().clear();
}

THistory::THistory(const TRect& bounds, TInputLine* aLink, uint16_t aHistoryId)
    : TView(bounds), link(aLink), historyId(aHistoryId) {
    options |= ofPostProcess;
    eventMask |= evBroadcast;
}

const TPalette& THistory::getPalette() const {
    static const TPalette palette{22, 23};
    return palette;
}

void THistory::draw() {
    TDrawBuffer b;
    // The high byte, colour 1, goes to the highlighted arrow and the low byte, colour 2, to the
    // sides.
    icon.moveTo(b, 0, getColor(0x0102));
    writeLine(0, 0, size.x, size.y, b);
}

// The popup covers the input line, this icon and the rows below them, within the dialog.
void THistory::showList() {
    TRect r = link->getBounds();
    // The extra cell at each side and above holds the frame, so the list's first row covers the
    // input line itself. In a tall enough owner, an input line on row 5 gives a popup on rows 4 to
    // 11.
    r.a.x -= 1;
    r.b.x = std::max(r.b.x + 1, getBounds().b.x);
    r.a.y -= 1;
    r.b.y += 7;
    r.intersect(owner->getExtent());
    r.b.y -= 1;
    auto* window = new THistoryWindow(r, historyId);
    if (owner->execView(window) == cmOK) {
        std::string chosen = window->getSelection();
        if (!chosen.empty()) {
            // Cut to maxLen, which getData of the input line relies on; selectAll then fits the
            // cursor and selection to the new text.
            link->data = chosen.substr(0, static_cast<size_t>(link->maxLen));
            link->selectAll(true);
        }
    }
    destroy(window);
}

void THistory::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    bool open = event.what == evMouseDown ||
                (event.what == evKeyDown && ctrlToArrow(event.keyDown.keyCode) == kbDown &&
                 link->getState(sfFocused));
    if (open) {
        // Opens only if the input line can take the focus; the event is used up either way.
        if (link->focus()) showList();
        clearEvent(event);
    } else if (event.what == evBroadcast && event.message.command == cmRecordHistory) {
        historyAdd(historyId, link->data);
    }
}

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* aVScrollBar, uint16_t aHistoryId)
    : TListViewer(bounds, 1, nullptr, aVScrollBar), historyId(aHistoryId) {
    setRange(historyCount(historyId));
}

const TPalette& THistoryViewer::getPalette() const {
    // Indexes into the window's palette: the focused item's entry 3 is 7 there, which leads to 20.
    static const TPalette palette{6, 6, 7, 6, 6};
    return palette;
}

std::string THistoryViewer::getText(int item, int maxLen) {
    // A negative width would become a huge size_t, so it counts as 0.
    return historyStr(historyId, item).substr(0, static_cast<size_t>(std::max(0, maxLen)));
}

void THistoryViewer::selectItem(int) {
    endModal(cmOK);
}

void THistoryViewer::handleEvent(TEvent& event) {
    if (event.what == evKeyDown && event.keyDown.keyCode == kbEnter) {
        endModal(cmOK);
        clearEvent(event);
        return;
    }
    TListViewer::handleEvent(event);
}

THistoryWindow::THistoryWindow(const TRect& bounds, uint16_t historyId) : TWindow(bounds, "") {
    flags = wfClose;
    TRect inside = getExtent();
    inside.grow(-1, -1);
    viewer_ =
        new THistoryViewer(inside, standardScrollBar(sbVertical | sbHandleKeyboard), historyId);
    insert(viewer_);
}

const TPalette& THistoryWindow::getPalette() const {
    // frame passive, frame active, frame icon, scroll bar page, scroll bar controls,
    // list normal, list focused
    static const TPalette palette{19, 19, 21, 24, 25, 19, 20};
    return palette;
}

void THistoryWindow::handleEvent(TEvent& event) {
    TWindow::handleEvent(event);
    bool cancel = (event.what == evKeyDown && event.keyDown.keyCode == kbEsc) ||
                  (event.what == evCommand && event.message.command == cmCancel);
    if (cancel) {
        endModal(cmCancel);
        clearEvent(event);
    }
}

std::string THistoryWindow::getSelection() const {
    if (viewer_->range == 0) return {};
    return historyStr(viewer_->historyId, viewer_->focused);
}
