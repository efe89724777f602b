/*
 * Implements columns of check boxes and radio buttons as one view with a single value word. For
 * check boxes each bit is one item; for radio buttons the word is the number of the chosen item.
 * The base class handles drawing, keys and clicks and keeps sel, the item under the cursor, while
 * the subclasses decide through mark, press and movedTo what the word means. getData and setData
 * exchange that word with a dialog's transfer record.
 */
#include "tui/cluster.h"

#include <algorithm>
#include <cstring>

#include "tui/group.h"
#include "tui/program.h"

namespace {

// Monochrome markers around the focused item.
constexpr char focusMarkLeft = '\xAF';
constexpr char focusMarkRight = '\xAE';

// The icon (" [ ] ") takes 5 columns; its marker sits in the third.
constexpr int markerColumn = 2;
constexpr int textColumn = 5;

}  // namespace

TCluster::TCluster(const TRect& bounds, const std::vector<std::string>& items) : TView(bounds) {
    // Not ofPreProcess: the cluster in focus takes its own letters first, before the others
    // (the report options repeat letters from one column of boxes to the next).
    options |= ofSelectable | ofFirstClick | ofPostProcess;
    state |= sfCursorVis;
    for (const std::string& item : items)
        strings.emplace_back(item);
    setCursor(markerColumn, 0);
}

const TPalette& TCluster::getPalette() const {
    // Entries 1 and 3 colour normal text and its hot letter, 2 and 4 the focused item's, and 5
    // serves both when disabled.
    static const TPalette palette{16, 17, 18, 18, 31};
    return palette;
}

void TCluster::getData(void* rec) {
    std::memcpy(rec, &value, sizeof value);
}

void TCluster::setData(const void* rec) {
    std::memcpy(&value, rec, sizeof value);
    drawView();
}

// Moving the cursor leaves the value alone here; radio buttons override this to choose the item
// reached.
void TCluster::movedTo(int) {}

void TCluster::drawBox(std::string_view icon, char marker) {
    uint16_t normal = getState(sfDisabled) ? getColor(0x0505) : getColor(0x0301);
    uint16_t focused = getColor(0x0402);
    bool hasFocus = getState(sfFocused);
    TDrawBuffer b;
    for (int row = 0; row < size.y; ++row) {
        b.moveChar(0, ' ', static_cast<uint8_t>(normal), size.x);
        // Rows below the last item are drawn blank.
        if (row < count()) {
            uint16_t color = (row == sel && hasFocus) ? focused : normal;
            b.moveChar(0, ' ', static_cast<uint8_t>(color), size.x);
            b.moveStr(0, icon, static_cast<uint8_t>(color));
            if (mark(row)) b.putChar(markerColumn, marker);
            strings[static_cast<size_t>(row)].moveTo(b, textColumn, color);
            if (TProgram::showMarkers && row == sel && hasFocus) {
                b.putChar(0, focusMarkLeft);
                b.putChar(size.x - 1, focusMarkRight);
            }
        }
        writeLine(0, row, size.x, 1, b);
    }
    setCursor(markerColumn, sel);
}

int TCluster::itemAt(TPoint local) const {
    if (!getExtent().contains(local) || local.y >= count()) return -1;
    return local.y;
}

void TCluster::moveSel(int delta) {
    // Also keeps the remainder below from dividing by zero.
    if (count() == 0) return;
    // Adding count() keeps the sum from going negative: from item 0 of 4, a step of -1 gives (0 -
    // 1 + 4) % 4 = 3.
    sel = (sel + delta + count()) % count();
    movedTo(sel);
    drawView();
}

// Alt+hot letter anywhere in the dialog; the plain letter when this cluster has the focus
// or when the focused control did not take it.
bool TCluster::pressHotKey(const TEvent& event) {
    bool plainAllowed =
        getState(sfFocused) || (owner != nullptr && owner->phase == TGroup::phPostProcess);
    for (int i = 0; i < count(); ++i) {
        const THotKeyText& text = strings[static_cast<size_t>(i)];
        char c = text.hotChar();
        bool alt = c != 0 && event.keyDown.keyCode == getAltCode(c);
        bool plain = plainAllowed && text.isHotChar(static_cast<char>(event.keyDown.charCode));
        if (alt || plain) {
            // If the focus cannot move here, nothing is pressed, yet the key still counts as
            // taken. When items share a letter, the first match wins.
            if (focus()) {
                sel = i;
                movedTo(sel);
                press(sel);
                drawView();
            }
            return true;
        }
    }
    return false;
}

void TCluster::trackClick(TEvent& event) {
    int item = itemAt(makeLocal(event.mouse.where));
    if (item >= 0) sel = item;
    drawView();
    // The button's release over the same item presses it.
    while (mouseEvent(event, evMouseMove))
        continue;
    // Item -1, a press outside the items, never counts, and a release over another item leaves the
    // value unchanged.
    if (item >= 0 && itemAt(makeLocal(event.mouse.where)) == item) {
        press(item);
        drawView();
    }
}

void TCluster::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (!(options & ofSelectable) || getState(sfDisabled)) return;
    if (event.what == evMouseDown) {
        trackClick(event);
        clearEvent(event);
    } else if (event.what == evKeyDown) {
        bool focused = getState(sfFocused);
        switch (ctrlToArrow(event.keyDown.keyCode)) {
            case kbUp:
            case kbLeft:
                // Returning without clearing leaves the arrow key to other views.
                if (!focused) return;
                moveSel(-1);
                break;
            case kbDown:
            case kbRight:
                if (!focused) return;
                moveSel(1);
                break;
            default:
                // Hot letters are tried before Space, and work without the focus where pressHotKey
                // allows it.
                if (pressHotKey(event)) break;
                if (!focused || event.keyDown.charCode != ' ' || count() == 0) return;
                press(sel);
                drawView();
                break;
        }
        clearEvent(event);
    }
}

void TCheckBoxes::draw() {
    drawBox(" [ ] ", 'X');
}

bool TCheckBoxes::mark(int item) const {
    // The word has 16 bits, so items from 16 on are never marked and press ignores them.
    return item < 16 && (value & (1u << item)) != 0;
}

void TCheckBoxes::press(int item) {
    // Flips one bit: with value 5, pressing item 1 gives 7, and pressing it again gives 5.
    if (item < 16) value = static_cast<uint16_t>(value ^ (1u << item));
}

void TRadioButtons::draw() {
    drawBox(" ( ) ", '\x07');
}

bool TRadioButtons::mark(int item) const {
    // A value beyond the last item marks no button.
    return item == value;
}

void TRadioButtons::press(int item) {
    value = static_cast<uint16_t>(item);
}

// Arrow keys therefore change the choice at once, without Space.
void TRadioButtons::movedTo(int item) {
    value = static_cast<uint16_t>(item);
}

void TRadioButtons::setData(const void* rec) {
    TCluster::setData(rec);
    // Puts the cursor on the chosen button; a value out of range leaves sel where it was, so sel
    // stays a valid index.
    if (value < count()) sel = value;
}
