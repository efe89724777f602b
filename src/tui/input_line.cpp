/*
 * Edits a single line of text, scrolling it sideways when it is wider than the view. firstPos is
 * the first visible character, and the selection runs from selStart up to but not including
 * selEnd. The outer columns are kept for the scroll arrows, so character i is drawn in column i -
 * firstPos + 1. For a key, editKey changes text and cursor, then the selection is extended or
 * dropped, and last scrollToCursor brings the cursor into view; trackMouse handles a press in a
 * loop of its own. Code that assigns data directly must call selectAll afterwards to make the
 * positions fit.
 */
#include "tui/input_line.h"

#include <algorithm>
#include <cstring>

#include "tui/message_box.h"

namespace {

constexpr char leftArrow = '\x11';
constexpr char rightArrow = '\x10';

// The key a shifted movement key moves like, or 0 for other keys.
uint16_t unshifted(uint16_t keyCode) {
    switch (keyCode) {
        case kbShiftLeft:
            return kbLeft;
        case kbShiftRight:
            return kbRight;
        case kbShiftHome:
            return kbHome;
        case kbShiftEnd:
            return kbEnd;
        default:
            return 0;
    }
}

}  // namespace

// length includes the terminating zero of the data record: 21 allows 20 characters, and 0 or less
// allows none.
TInputLine::TInputLine(const TRect& bounds, int length)
    : TView(bounds), maxLen(std::max(0, length - 1)) {
    state |= sfCursorVis;
    options |= ofSelectable;
}

const TPalette& TInputLine::getPalette() const {
    static const TPalette palette{19, 19, 20, 21};
    return palette;
}

bool TInputLine::canScroll(int delta) const {
    if (delta < 0) return firstPos > 0;
    // Two columns belong to the arrows: a view 20 wide shows 18 characters, so 19 can scroll from
    // firstPos 0 and 18 cannot.
    if (delta > 0) return length() - firstPos + 2 > size.x;
    return false;
}

void TInputLine::draw() {
    uint8_t color = static_cast<uint8_t>(getState(sfFocused) ? getColor(2) : getColor(1));
    TDrawBuffer b;
    b.moveChar(0, ' ', color, size.x);
    if (firstPos < length())
        b.moveBuf(1, std::string_view(data).substr(static_cast<size_t>(firstPos)), color,
                  size.x - 2);
    uint8_t arrows = static_cast<uint8_t>(getColor(4));
    if (canScroll(1)) b.moveChar(size.x - 1, rightArrow, arrows, 1);
    if (canScroll(-1)) b.moveChar(0, leftArrow, arrows, 1);
    if (getState(sfSelected)) {
        // Clips the selection to the visible text. In a view 20 wide with firstPos 10, a selection
        // from 5 to 30 gives 0 and 18, which colours columns 1 to 18 and leaves the arrows alone.
        int l = std::max(0, selStart - firstPos);
        int r = std::min(size.x - 2, selEnd - firstPos);
        if (l < r) b.moveChar(l + 1, 0, static_cast<uint8_t>(getColor(3)), r - l);
    }
    writeLine(0, 0, size.x, 1, b);
    setCursor(curPos - firstPos + 1, 0);
}

void TInputLine::selectAll(bool enable) {
    selStart = 0;
    curPos = selEnd = enable ? length() : 0;
    // Shows the end of the text: 30 characters in a view 20 wide give firstPos 12, with the cursor
    // in column 19.
    firstPos = std::max(0, curPos - size.x + 2);
    drawView();
}

void TInputLine::selectWhole() {
    select();
    selectAll(true);
}

bool TInputLine::refuse(std::string_view message) {
    select();
    messageBox(message, mfError | mfOKButton);
    selectWhole();
    return false;
}

void TInputLine::setState(uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    // Gaining the selection marks the whole text, so that typing replaces it; losing it drops the
    // mark and scrolls back to the start.
    if (aState == sfSelected || (aState == sfActive && getState(sfSelected))) selectAll(enable);
}

size_t TInputLine::dataSize() {
    return static_cast<size_t>(maxLen) + 1;
}

void TInputLine::getData(void* rec) {
    auto* out = static_cast<char*>(rec);
    // Zeroing the whole record ends the text and leaves no old bytes behind it. The copy needs
    // data to be no longer than maxLen.
    std::memset(out, 0, dataSize());
    std::memcpy(out, data.data(), data.size());
}

void TInputLine::setData(const void* rec) {
    const auto* in = static_cast<const char*>(rec);
    // Reads at most maxLen characters, even if the record has no terminating zero.
    data.assign(in, strnlen(in, static_cast<size_t>(maxLen)));
    selectAll(true);
}

int TInputLine::mouseDelta(const TEvent& event) const {
    TPoint mouse = makeLocal(event.mouse.where);
    if (mouse.x <= 0) return -1;
    if (mouse.x >= size.x - 1) return 1;
    return 0;
}

int TInputLine::mousePos(const TEvent& event) const {
    TPoint mouse = makeLocal(event.mouse.where);
    // Column 1 shows firstPos: with firstPos 12, column 5 is character 16. Clicks beyond the text
    // give its end.
    int pos = std::max(mouse.x, 1) + firstPos - 1;
    return std::clamp(pos, 0, length());
}

void TInputLine::deleteSelect() {
    if (!hasSelection()) return;
    data.erase(static_cast<size_t>(selStart), static_cast<size_t>(selEnd - selStart));
    curPos = selStart;
    selEnd = selStart;
}

void TInputLine::adjustSelectBlock() {
    selStart = std::min(curPos, anchor_);
    selEnd = std::max(curPos, anchor_);
}

void TInputLine::trackMouse(TEvent& event) {
    int delta = mouseDelta(event);
    // A press on an arrow that can scroll only scrolls, for as long as the button is held, and
    // leaves the cursor where it is. Inside the text delta is 0, which canScroll refuses.
    if (canScroll(delta)) {
        do {
            if (canScroll(delta)) firstPos += delta;
            drawView();
        } while (mouseEvent(event, evMouseAuto));
        return;
    }
    if (event.mouse.doubleClick) {
        selectAll(true);
        return;
    }
    // The fixed end of the selection; the loop moves curPos, and adjustSelectBlock orders the two,
    // so dragging works in both directions.
    anchor_ = mousePos(event);
    do {
        if (event.what == evMouseAuto) {
            delta = mouseDelta(event);
            if (canScroll(delta)) firstPos += delta;
        }
        curPos = mousePos(event);
        adjustSelectBlock();
        drawView();
    } while (mouseEvent(event, evMouseMove | evMouseAuto));
}

// Typing replaces a selected text; in overwrite mode a character replaces the one under the
// cursor. A full line takes nothing more.
void TInputLine::insertChar(char c) {
    deleteSelect();
    // sfCursorIns stands for overwrite mode. Erasing before the length test lets a full line still
    // be overwritten.
    if (getState(sfCursorIns) && curPos < length()) data.erase(static_cast<size_t>(curPos), 1);
    if (length() < maxLen) {
        data.insert(static_cast<size_t>(curPos), 1, c);
        ++curPos;
    }
}

int TInputLine::wordLeft() const {
    // Skips the blanks before the cursor, then the word: in "foo bar", 7 goes to 4 and 4 to 0.
    int p = curPos;
    while (p > 0 && data[static_cast<size_t>(p - 1)] == ' ')
        --p;
    while (p > 0 && data[static_cast<size_t>(p - 1)] != ' ')
        --p;
    return p;
}

int TInputLine::wordRight() const {
    int p = curPos;
    while (p < length() && data[static_cast<size_t>(p)] != ' ')
        ++p;
    while (p < length() && data[static_cast<size_t>(p)] == ' ')
        ++p;
    return p;
}

// Applies one editing key; false when the key is not one of the line's.
bool TInputLine::editKey(uint16_t keyCode, uint8_t charCode) {
    switch (keyCode) {
        case kbLeft:
            curPos = std::max(0, curPos - 1);
            break;
        case kbRight:
            curPos = std::min(length(), curPos + 1);
            break;
        case kbHome:
            curPos = 0;
            break;
        case kbEnd:
            curPos = length();
            break;
        case kbCtrlLeft:
            curPos = wordLeft();
            break;
        case kbCtrlRight:
            curPos = wordRight();
            break;
        case kbBack:
            if (hasSelection()) {
                deleteSelect();
            } else if (curPos > 0) {
                data.erase(static_cast<size_t>(--curPos), 1);
                // Scrolling back along with the cursor keeps it in its column and the text before
                // it in sight.
                firstPos = std::max(0, firstPos - 1);
            }
            break;
        case kbDel:
            if (!hasSelection() && curPos < length()) {
                // Without a selection, the character under the cursor becomes one, so deleteSelect
                // serves both cases.
                selStart = curPos;
                selEnd = curPos + 1;
            }
            deleteSelect();
            break;
        case kbIns:
            setState(sfCursorIns, !getState(sfCursorIns));
            break;
        case kbCtrlY:
            data.clear();
            curPos = 0;
            break;
        default:
            if (keyCode >= 0x100 || !acceptsChar(charCode)) return false;
            insertChar(static_cast<char>(charCode));
            break;
    }
    return true;
}

void TInputLine::scrollToCursor() {
    if (firstPos > curPos) firstPos = curPos;
    // Keeps the cursor within the last column: in a view 20 wide, curPos 25 needs firstPos 7 or
    // more.
    firstPos = std::max(firstPos, curPos - size.x + 2);
}

void TInputLine::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (!getState(sfSelected)) return;
    if (event.what == evMouseDown) {
        trackMouse(event);
        clearEvent(event);
    } else if (event.what == evKeyDown) {
        uint16_t key = ctrlToArrow(event.keyDown.keyCode);
        uint16_t move = unshifted(key);
        bool extend = move != 0;
        if (extend) {
            key = move;
            // Extending keeps the end opposite the cursor fixed. With 2 to 5 selected and the
            // cursor at 5, the anchor is 2, and Shift-Left leaves 2 to 4.
            if (!hasSelection())
                anchor_ = curPos;
            else
                anchor_ = curPos == selStart ? selEnd : selStart;
        }
        // An unknown key leaves the selection and the event untouched. The selection is dropped
        // only after editKey, because deleting and typing act on it.
        if (!editKey(key, event.keyDown.charCode)) return;
        if (extend)
            adjustSelectBlock();
        else
            selStart = selEnd = 0;
        scrollToCursor();
        drawView();
        clearEvent(event);
    }
}
