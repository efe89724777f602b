/*
 * Maps a value within a range to a thumb cell on a one-line bar, and turns mouse, wheel and key
 * input back into values. Each kind of input ends in setParams, which clamps the value, repaints
 * what changed and then broadcasts cmScrollBarChanged to the owner. The fields behind it are
 * public, but writing them directly skips those steps. Outside a drag, drawing and hit testing
 * both take the thumb's place from thumbPos, so they agree.
 */
#include "tui/scroll_bar.h"

#include <algorithm>
#include <iterator>

#include "tui/draw_buffer.h"
#include "tui/event.h"
#include "tui/group.h"
#include "tui/palette.h"

namespace {

constexpr std::array<uint8_t, 5> verticalChars{0x1E, 0x1F, 0xB1, 0xFE, 0xB2};    // ▲▼▒■▓
constexpr std::array<uint8_t, 5> horizontalChars{0x11, 0x10, 0xB1, 0xFE, 0xB2};  // ◄►▒■▓

// Palette indexes of the parts.
constexpr uint16_t pageColor = 1;
constexpr uint16_t arrowColor = 2;
constexpr uint16_t thumbColor = 3;

constexpr int wheelLines = 3;  // arrow steps per wheel notch

// The keys a bar takes when it handles the keyboard: a part to step by, or an end.
constexpr int toMin = -1;
constexpr int toMax = -2;
struct KeyAction {
    uint16_t key;
    bool vertical;
    int part;
};
constexpr KeyAction keyActions[] = {
    {kbLeft, false, sbLeftArrow},    {kbRight, false, sbRightArrow},
    {kbCtrlLeft, false, sbPageLeft}, {kbCtrlRight, false, sbPageRight},
    {kbHome, false, toMin},          {kbEnd, false, toMax},
    {kbUp, true, sbUpArrow},         {kbDown, true, sbDownArrow},
    {kbPgUp, true, sbPageUp},        {kbPgDn, true, sbPageDown},
    {kbCtrlPgUp, true, toMin},       {kbCtrlPgDn, true, toMax},
};

}  // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
    eventMask |= evMouseWheel;
    if (vertical()) {
        chars_ = verticalChars;
        growMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
    } else {
        chars_ = horizontalChars;
        growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    }
}

const TPalette& TScrollBar::getPalette() const {
    static const TPalette palette({4, 5, 5});
    return palette;
}

int TScrollBar::length() const {
    // Room for two arrows and one thumb cell at least, so length() - 3 is not negative.
    return std::max(3, vertical() ? size.y : size.x);
}

// The thumb's cell: 1 .. length() - 2, between the two arrows.
int TScrollBar::thumbPos() const {
    // Adding half the range rounds to the nearest cell. With length 12, range 0..100 and value 50:
    // (50 * 9 + 50) / 100 = 5, plus 1 is cell 6. An empty range returns early, before it could be
    // a divisor.
    int range = maxVal - minVal;
    if (range <= 0) return 1;
    return static_cast<int>((static_cast<long>(value - minVal) * (length() - 3) + range / 2) /
                            range) +
           1;
}

void TScrollBar::draw() {
    int last = length() - 1;
    TDrawBuffer b;
    b.moveChar(0, static_cast<char>(chars_[0]), static_cast<uint8_t>(getColor(arrowColor)), 1);
    uint8_t page = static_cast<uint8_t>(getColor(pageColor));
    if (maxVal == minVal) {
        b.moveChar(1, static_cast<char>(chars_[4]), page, last - 1);
    } else {
        b.moveChar(1, static_cast<char>(chars_[2]), page, last - 1);
        // During a drag the thumb follows the mouse while value still holds the old position.
        int thumb = dragPos_ >= 0 ? dragPos_ : thumbPos();
        b.moveChar(thumb, static_cast<char>(chars_[3]), static_cast<uint8_t>(getColor(thumbColor)),
                   1);
    }
    b.moveChar(last, static_cast<char>(chars_[1]), static_cast<uint8_t>(getColor(arrowColor)), 1);
    // The cells lie side by side in b; a vertical bar writes them out as rows one cell wide.
    if (vertical())
        writeBuf(0, 0, 1, size.y, b.data());
    else
        writeLine(0, 0, size.x, 1, b);
}

void TScrollBar::scrollDraw() {
    message(owner, evBroadcast, cmScrollBarChanged, this);
}

int TScrollBar::scrollStep(int part) {
    // For example sbPageDown is 7: bit 1 picks pgStep and bit 0 makes it positive.
    int step = (part & 2) ? pgStep : arStep;
    return (part & 1) ? step : -step;
}

// A maximum below the minimum is raised to it, giving an empty range, and the value is clamped:
// value 20 with a new range 0..10 becomes 10 and is broadcast. New steps alone are stored without
// a repaint or a broadcast.
void TScrollBar::setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep) {
    aMax = std::max(aMax, aMin);
    aValue = std::clamp(aValue, aMin, aMax);
    int oldValue = value;
    pgStep = aPgStep;
    arStep = aArStep;
    if (oldValue != aValue || minVal != aMin || maxVal != aMax) {
        const bool onlyValue = minVal == aMin && maxVal == aMax && dragPos_ < 0;
        // Taken before the fields change, because thumbPos computes from them.
        const int oldThumb = thumbPos();
        value = aValue;
        minVal = aMin;
        maxVal = aMax;
        if (onlyValue)
            drawThumbMove(oldThumb);
        else
            drawView();
        // Sent last, so that a receiver reading the bar finds the new value and range.
        if (oldValue != aValue) scrollDraw();
    }
}

// Only the cells the thumb left and reached draw again, if it moved at all.
void TScrollBar::drawThumbMove(int oldThumb) {
    const int thumb = thumbPos();
    if (thumb == oldThumb) return;
    for (int at : {oldThumb, thumb})
        drawPart(vertical() ? TRect(0, at, 1, at + 1) : TRect(at, 0, at + 1, 1));
}

void TScrollBar::setRange(int aMin, int aMax) {
    setParams(value, aMin, aMax, pgStep, arStep);
}

void TScrollBar::setStep(int aPgStep, int aArStep) {
    setParams(value, minVal, maxVal, aPgStep, aArStep);
}

void TScrollBar::setValue(int aValue) {
    setParams(aValue, minVal, maxVal, pgStep, arStep);
}

// The part under a local point, or -1 outside the bar.
int TScrollBar::partAt(TPoint local) const {
    if (!getExtent().contains(local)) return -1;
    int mark = vertical() ? local.y : local.x;
    int thumb = thumbPos();
    // With an empty range no thumb is drawn, so its cell counts as page area.
    if (mark == thumb && maxVal != minVal) return sbIndicator;
    int part;
    if (mark < 1)
        part = sbLeftArrow;
    else if (mark < thumb)
        part = sbPageLeft;
    else if (mark < length() - 1)
        part = sbPageRight;
    else
        part = sbRightArrow;
    // The vertical parts are the horizontal ones plus 4: sbPageRight (3) becomes sbPageDown (7).
    return vertical() ? part + 4 : part;
}

// An arrow or page area held down: one step now and one per auto-repeat while the mouse
// stays on that part.
void TScrollBar::trackArrowsAndPages(TEvent& event, int part) {
    do {
        // The part is looked up again on each pass, as every step may move the thumb. Paging
        // therefore stops once the thumb reaches the mouse, though the loop goes on.
        if (partAt(makeLocal(event.mouse.where)) == part) setValue(value + scrollStep(part));
    } while (mouseEvent(event, evMouseAuto));
}

// Moves only the drawn thumb until the loop ends, then sets the value once. More than one cell
// outside the bar the thumb returns to the place of the unchanged value, and ending there leaves
// the value alone.
void TScrollBar::trackThumb(TEvent& event) {
    TRect near = getExtent();
    near.grow(1, 1);
    int last = length() - 1;
    bool tracking = true;
    dragPos_ = thumbPos();
    do {
        TPoint mouse = makeLocal(event.mouse.where);
        tracking = near.contains(mouse);
        int pos = tracking ? std::clamp(vertical() ? mouse.y : mouse.x, 1, last - 1) : thumbPos();
        if (pos != dragPos_) {
            dragPos_ = pos;
            drawView();
        }
    } while (mouseEvent(event, evMouseMove));
    int pos = dragPos_;
    // Reset before setValue, so that setParams sees no drag and can limit its repaint to the
    // thumb's cells.
    dragPos_ = -1;
    drawView();
    int cells = last - 2;  // thumb positions minus one
    // The inverse of thumbPos, also rounded. With length 12, cells is 9; cell 6 in 0..100 gives (5
    // * 100 + 4) / 9 = 56. A bar of length 3 has a single thumb cell, and the test keeps it from
    // dividing by zero.
    if (tracking && cells > 0)
        setValue(
            static_cast<int>((static_cast<long>(pos - 1) * (maxVal - minVal) + cells / 2) / cells) +
            minVal);
}

bool TScrollBar::handleKey(TEvent& event) {
    uint16_t key = ctrlToArrow(event.keyDown.keyCode);
    const KeyAction* action =
        std::find_if(std::begin(keyActions), std::end(keyActions),
                     [&](const KeyAction& a) { return a.key == key && a.vertical == vertical(); });
    // Keys of the other orientation find no entry, and the event is left uncleared for other
    // views.
    if (action == std::end(keyActions)) return false;
    message(owner, evBroadcast, cmScrollBarClicked, this);
    if (action->part == toMin)
        setValue(minVal);
    else if (action->part == toMax)
        setValue(maxVal);
    else
        setValue(value + scrollStep(action->part));
    return true;
}

void TScrollBar::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    switch (event.what) {
        case evMouseDown: {
            message(owner, evBroadcast, cmScrollBarClicked, this);
            int part = partAt(makeLocal(event.mouse.where));
            if (part == sbIndicator)
                trackThumb(event);
            else if (part >= 0)
                trackArrowsAndPages(event, part);
            clearEvent(event);
            break;
        }
        case evMouseWheel: {
            bool down = event.mouse.buttons & mbWheelDown;
            setValue(value + (down ? 1 : -1) * wheelLines * arStep);
            clearEvent(event);
            break;
        }
        case evKeyDown:
            if (getState(sfVisible) && handleKey(event)) clearEvent(event);
            break;
    }
}
