/*
 * Places views on the screen, turns changes of bounds and state into repaint requests, and
 * supplies default behaviour for events, dragging, focus and colours. Moving or changing a view
 * paints nothing at once: a screen rectangle goes to TProgram::markDirty(), and the write methods
 * later copy cells into the program's screen buffer, cut to the area being repainted. Both paths
 * rest on screenArea(), which climbs the owner chain and fails unless it ends at the running
 * program. Event fetching, focus requests and colour lookup climb the same chain.
 */
#include "tui/view.h"

#include <algorithm>
#include <climits>

#include "tui/group.h"
#include "tui/program.h"

TCommandSet TView::curCommandSet = [] {
    TCommandSet all;
    all.enableAll();
    return all;
}();
bool TView::commandSetChanged = false;

TView::TView(const TRect& bounds) {
    setBounds(bounds);
}

TView::~TView() {
    if (owner) owner->remove(this);
}

// shutDown() has to run before delete: it is virtual, and once ~TView() is reached the overrides
// of derived classes no longer take part.
void TView::destroy(TView* view) {
    if (!view) return;
    view->shutDown();
    delete view;
}

// Geometry

TRect TView::getBounds() const {
    return {origin, origin + size};
}

TRect TView::getExtent() const {
    return {{0, 0}, size};
}

// The owner's clip and the bounds are both in the owner's coordinates, so they are intersected
// before the shift. A view at x 5, 10 wide, in an unclipped owner 12 wide is cut from 5-15 to
// 5-12, giving 0-7.
TRect TView::getClipRect() const {
    TRect clip = getBounds();
    if (owner) clip.intersect(owner->getClipRect());
    return clip.move(-origin.x, -origin.y);
}

void TView::changeBounds(const TRect& bounds) {
    setBounds(bounds);
    drawView();
}

// std::clamp needs a low bound not above the high one, so where the limits conflict the minimum
// wins. The top-left corner stays put and the bottom-right one gives way.
void TView::locate(TRect bounds) {
    TPoint minSize, maxSize;
    sizeLimits(minSize, maxSize);
    bounds.b.x = bounds.a.x + std::clamp(bounds.width(), minSize.x, std::max(minSize.x, maxSize.x));
    bounds.b.y =
        bounds.a.y + std::clamp(bounds.height(), minSize.y, std::max(minSize.y, maxSize.y));
    if (bounds != getBounds()) changeBounds(bounds);
}

void TView::moveTo(int x, int y) {
    locate({x, y, x + size.x, y + size.y});
}

void TView::growTo(int x, int y) {
    locate({origin.x, origin.y, origin.x + x, origin.y + y});
}

namespace {

// One coordinate after the owner's size changed by d to s (relative or absolute growth).
int grown(int i, int s, int d, bool relative) {
    // s is the new size, so s - d is the old one. Half the divisor is added to round: when the
    // owner goes from 80 to 100, an edge at 21 becomes (2100 + 40) / 80 = 26. An old size of 0
    // gives no ratio, so the edge stays.
    if (!relative) return i + d;
    int old = s - d;
    return old == 0 ? i : (i * s + old / 2) / old;
}

}  // namespace

// The owner must already have its new size, since grown() subtracts delta from it to find the old
// one. With gfGrowHiX but not gfGrowLoX the view stretches instead of moving.
void TView::calcBounds(TRect& bounds, TPoint delta) {
    bounds = getBounds();
    bool rel = growMode & gfGrowRel;
    TPoint s = owner ? owner->size : TPoint{};
    if (growMode & gfGrowLoX) bounds.a.x = grown(bounds.a.x, s.x, delta.x, rel);
    if (growMode & gfGrowHiX) bounds.b.x = grown(bounds.b.x, s.x, delta.x, rel);
    if (growMode & gfGrowLoY) bounds.a.y = grown(bounds.a.y, s.y, delta.y, rel);
    if (growMode & gfGrowHiY) bounds.b.y = grown(bounds.b.y, s.y, delta.y, rel);
    TPoint minSize, maxSize;
    sizeLimits(minSize, maxSize);
    bounds.b.x = bounds.a.x + std::clamp(bounds.width(), minSize.x, std::max(minSize.x, maxSize.x));
    bounds.b.y =
        bounds.a.y + std::clamp(bounds.height(), minSize.y, std::max(minSize.y, maxSize.y));
}

void TView::sizeLimits(TPoint& minSize, TPoint& maxSize) {
    minSize = {0, 0};
    maxSize = owner ? owner->size : TPoint{INT_MAX, INT_MAX};
}

void TView::setBounds(const TRect& bounds) {
    if (bounds == getBounds()) return;
    // shadowedBounds() reads origin and size, so the old area has to be marked before they change
    // and the new one after.
    drawUnder();  // where the view was
    origin = bounds.a;
    size = bounds.b - bounds.a;
    drawUnder();
}

TPoint TView::makeGlobal(TPoint local) const {
    for (const TView* v = this; v; v = v->owner)
        local += v->origin;
    return local;
}

TPoint TView::makeLocal(TPoint global) const {
    return global - makeGlobal({0, 0});
}

bool TView::mouseInView(TPoint global) const {
    return getExtent().contains(makeLocal(global));
}

bool TView::containsMouse(const TEvent& event) const {
    return (state & sfVisible) && mouseInView(event.mouse.where);
}

// Drawing

void TView::draw() {
    TDrawBuffer b;
    b.moveChar(0, ' ', mapColor(1), size.x);
    writeLine(0, 0, size.x, size.y, b);
}

void TView::drawView() {
    TPoint org;
    TRect clip;
    if (screenArea(org, clip)) TProgram::markDirty(clip);
}

void TView::drawPart(TRect r) {
    TPoint org;
    TRect clip;
    if (screenArea(org, clip)) TProgram::markDirty(r.move(org.x, org.y).intersect(clip));
}

TRect TView::shadowedBounds() const {
    TRect r = getBounds();
    if (state & sfShadow) r.b += shadowSize;
    return r;
}

void TView::drawUnder() const {
    TPoint org;
    TRect clip;
    // The clip is the owner's and not the view's own, because the shadow lies outside the view's
    // bounds and would be cut away.
    if (!owner || !owner->screenArea(org, clip)) return;
    TProgram::markDirty(shadowedBounds().move(org.x, org.y).intersect(clip));
}

void TView::hide() {
    if (state & sfVisible) setState(sfVisible, false);
}

void TView::show() {
    if (!(state & sfVisible)) setState(sfVisible, true);
}

// Each pass cuts clip to p's extent and then shifts it into the coordinates of p's owner, so the
// order matters. A 10 by 5 view at (3, 2) in a 10 by 10 group at (5, 1) starts as (3, 2)-(13, 7),
// is cut to (3, 2)-(10, 7) and becomes (8, 3)-(15, 8).
bool TView::screenArea(TPoint& screenOrigin, TRect& clip) const {
    TProgram* app = TProgram::application;
    if (!app) return false;
    screenOrigin = origin;
    clip = getBounds();
    const TView* top = this;
    for (const TView* p = owner; p; p = p->owner) {
        clip.intersect(p->getExtent());
        clip.move(p->origin.x, p->origin.y);
        screenOrigin += p->origin;
        top = p;
    }
    if (top != app) return false;
    clip.intersect(TRect({0, 0}, app->screen().size()));
    return !clip.isEmpty();
}

std::pair<int, int> TView::paintedRows() const {
    TPoint org;
    TRect clip;
    if (!screenArea(org, clip)) return {0, 0};
    const TRect& paint = TProgram::paintClip();
    // An empty paint clip gives all the rows, not none. Otherwise a 10-row view at screen row 5,
    // with rows 8 up to 11 being painted, gives {3, 6}.
    if (paint.isEmpty()) return {0, size.y};
    clip.intersect(paint);
    if (clip.isEmpty()) return {0, 0};
    return {clip.a.y - org.y, clip.b.y - org.y};
}

bool TView::paintsAll(TPoint, const TRect&) const {
    return true;
}

void TView::writeBuf(int x, int y, int w, int h, const TScreenCell* cells) {
    TPoint org;
    TRect clip;
    if (!screenArea(org, clip)) return;
    TRect area(org.x + x, org.y + y, org.x + x + w, org.y + y + h);
    area.intersect(clip).intersect(TProgram::paintClip());
    if (area.isEmpty()) return;
    TScreenBuffer& screen = TProgram::application->screen();
    for (int sy = area.a.y; sy < area.b.y; ++sy) {
        // Source cells cut off at the top or left are skipped: with org.x 10, x 0 and area.a.x 12,
        // copying starts at the third cell of the row.
        const TScreenCell* src = cells + static_cast<ptrdiff_t>(sy - org.y - y) * w;
        std::copy(src + (area.a.x - org.x - x), src + (area.b.x - org.x - x),
                  screen.line(sy) + area.a.x);
    }
}

void TView::writeLine(int x, int y, int w, int h, const TDrawBuffer& buf) {
    w = std::min(w, TDrawBuffer::maxViewWidth);
    for (int row = 0; row < h; ++row)
        writeBuf(x, y + row, w, 1, buf.data());
}

void TView::writeChar(int x, int y, char c, uint8_t color, int count) {
    TDrawBuffer b;
    b.moveChar(0, c, mapColor(color), count);
    writeLine(x, y, count, 1, b);
}

void TView::writeStr(int x, int y, std::string_view str, uint8_t color) {
    TDrawBuffer b;
    int n = b.moveStr(0, str, mapColor(color));
    writeLine(x, y, n, 1, b);
}

// Cursor

// Only the frame is shown again: a draw() that places the cursor does not ask for itself to
// be drawn once more.
void TView::setCursor(int x, int y) {
    if (cursor == TPoint{x, y}) return;
    cursor = {x, y};
    TProgram::markCursorMoved();
}

void TView::showCursor() {
    setState(sfCursorVis, true);
}

// State

void TView::setState(uint16_t aState, bool enable) {
    const uint16_t old = state;
    if (enable)
        state |= aState;
    else
        state &= ~aState;
    // Repaints depend on the bits that really changed, while the steps for the owner below test
    // aState, so setting sfFocused again sends its broadcast again.
    const uint16_t changed = old ^ state;
    // Visibility and shadow change what shows beyond or beneath the view, so the area is marked
    // through the owner. Other flags need just the view, and the cursor flags no repaint of cells.
    if (changed & (sfVisible | sfShadow))
        drawUnder();
    else if (changed & ~(sfCursorVis | sfCursorIns))
        drawView();
    if (changed & (sfCursorVis | sfCursorIns)) TProgram::markCursorMoved();
    if (!owner) return;
    if ((aState & sfVisible) && (options & ofSelectable)) {
        if (!enable && owner->current == this) owner->resetCurrent();
        if (enable && !owner->current) owner->setCurrent(this, TGroup::normalSelect);
    }
    if (aState & sfFocused)
        message(owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
}

void TView::select() {
    if (!(options & ofSelectable) || !owner) return;
    if (options & ofTopSelect) makeFirst();
    owner->setCurrent(this, TGroup::normalSelect);
}

// The owner chain is asked first, then the owner's current view may refuse if it has ofValidate. A
// selected or modal view ends the climb. As select() ignores a view without ofSelectable, true
// means that nothing refused, not that the view is now current.
bool TView::focus() {
    if ((state & (sfSelected | sfModal)) || !owner) return true;
    if (!owner->focus()) return false;
    TView* cur = owner->current;
    if (cur && (cur->options & ofValidate) && !cur->valid(cmReleasedFocus)) return false;
    select();
    return true;
}

void TView::makeFirst() {
    if (owner) owner->bringAbove(this, owner->zOrder_.back());
}

TView* TView::topView() {
    TView* p = this;
    while (p && !(p->state & sfModal))
        p = p->owner;
    return p;
}

TView* TView::next() const {
    return owner ? owner->nextOf(this) : nullptr;
}

// Events

void TView::getEvent(TEvent& event) {
    if (owner)
        owner->getEvent(event);
    else
        event = TEvent{};
}

void TView::putEvent(TEvent& event) {
    if (owner) owner->putEvent(event);
}

void TView::handleEvent(TEvent&) {}

void TView::clearEvent(TEvent& event) {
    event.what = evNothing;
    // message() hands this pointer back to the sender, which so learns which view took the event.
    event.message.infoPtr = this;
}

namespace {

bool exitRequested() {
    return TProgram::application && TProgram::application->exitRequested();
}

}  // namespace

// Events outside mask are dropped, except a release, which ends the loop whatever the mask. A
// requested exit is turned into a release, so tracking loops end as though the button had been let
// go.
bool TView::mouseEvent(TEvent& event, uint16_t mask) {
    do {
        getEvent(event);
        if (exitRequested()) {
            event.what = evMouseUp;
            return false;
        }
    } while (!(event.what & (mask | evMouseUp)));
    return event.what != evMouseUp;
}

// With an exit requested this can return an event that is not a key, so a loop around it must test
// exitRequested() too.
void TView::keyEvent(TEvent& event) {
    do {
        getEvent(event);
    } while (event.what != evKeyDown && !exitRequested());
}

void TView::moveGrow(TPoint p, TPoint s, const TRect& limits, TPoint minSize, TPoint maxSize,
                     uint8_t mode) {
    s.x = std::clamp(s.x, minSize.x, std::max(minSize.x, maxSize.x));
    s.y = std::clamp(s.y, minSize.y, std::max(minSize.y, maxSize.y));
    // At least one column and row stay within limits: for limits 0 to 80 and width 20, p.x runs
    // from -19 to 79. dmLimitLoX raises the low end to 0 and dmLimitHiX cuts the high end to 60.
    // The high limits come last, so they win for a view larger than limits.
    p.x = std::min(std::max(p.x, limits.a.x - s.x + 1), limits.b.x - 1);
    p.y = std::min(std::max(p.y, limits.a.y - s.y + 1), limits.b.y - 1);
    if (mode & dmLimitLoX) p.x = std::max(p.x, limits.a.x);
    if (mode & dmLimitLoY) p.y = std::max(p.y, limits.a.y);
    if (mode & dmLimitHiX) p.x = std::min(p.x, limits.b.x - s.x);
    if (mode & dmLimitHiY) p.y = std::min(p.y, limits.b.y - s.y);
    locate({p.x, p.y, p.x + s.x, p.y + s.y});
}

void TView::dragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize) {
    setState(sfDragging, true);
    if (event.what == evMouseDown) {
        bool move = mode & dmDragMove;
        // The offset keeps the grabbed point under the mouse: origin (10, 5) seized at (14, 5)
        // gives (-4, 0), so a mouse at (20, 8) puts the origin at (16, 8). When resizing, the same
        // sum yields the size.
        TPoint offset = (move ? origin : size) - event.mouse.where;
        do {
            TPoint p = event.mouse.where + offset;
            if (move)
                moveGrow(p, size, limits, minSize, maxSize, mode);
            else
                moveGrow(origin, p, limits, minSize, maxSize, mode);
        } while (mouseEvent(event, evMouseMove));
    } else {
        TRect saved = getBounds();
        do {
            keyEvent(event);
            TPoint p = origin, s = size;
            switch (event.keyDown.keyCode) {
                case kbLeft:
                    p.x -= 1;
                    break;
                case kbRight:
                    p.x += 1;
                    break;
                case kbUp:
                    p.y -= 1;
                    break;
                case kbDown:
                    p.y += 1;
                    break;
                case kbCtrlLeft:
                    p.x -= 8;
                    break;
                case kbCtrlRight:
                    p.x += 8;
                    break;
                case kbShiftLeft:
                    s.x -= 1;
                    break;
                case kbShiftRight:
                    s.x += 1;
                    break;
                case kbShiftUp:
                    s.y -= 1;
                    break;
                case kbShiftDown:
                    s.y += 1;
                    break;
                default:
                    break;
            }
            // A key changes the place or the size, not both, so this one test picks the mode flag
            // that must allow it.
            bool grows = s != size;
            if ((grows && (mode & dmDragGrow)) || (!grows && (mode & dmDragMove)))
                moveGrow(p, s, limits, minSize, maxSize, mode);
        } while (event.keyDown.keyCode != kbEsc && event.keyDown.keyCode != kbEnter &&
                 !exitRequested());
        if (event.keyDown.keyCode == kbEsc) locate(saved);
    }
    setState(sfDragging, false);
}

// Modal execution, validation, data

uint16_t TView::execute() {
    return cmCancel;
}

void TView::endModal(uint16_t command) {
    TView* top = topView();
    // The test against this keeps a modal view from calling itself without end; such a view must
    // override endModal() to act on the command.
    if (top && top != this) top->endModal(command);
}

bool TView::valid(uint16_t) {
    return true;
}

size_t TView::dataSize() {
    return 0;
}

void TView::getData(void*) {}

void TView::setData(const void*) {}

// Colours

const TPalette& TView::getPalette() const {
    static const TPalette none;
    return none;
}

// Indexes count from 1, and each palette on the way up translates the result of the one before. If
// a view's palette maps 1 to 8 and its owner's maps 8 to 0x1F, index 1 gives 0x1F, the screen
// attribute.
uint8_t TView::mapColor(uint8_t index) const {
    if (index == 0) return errorAttr;
    for (const TView* v = this; v; v = v->owner) {
        const TPalette& p = v->getPalette();
        if (p.empty()) continue;
        if (index > p.size()) return errorAttr;
        index = p[index];
        if (index == 0) return errorAttr;
    }
    return index;
}

uint16_t TView::getColor(uint16_t indexPair) const {
    uint16_t high = indexPair >> 8;
    uint16_t pair = mapColor(static_cast<uint8_t>(indexPair & 0xFF));
    // A zero high byte stays zero, where mapColor(0) would give errorAttr: 0x0201 maps both bytes,
    // 0x0001 just the low one.
    if (high != 0) pair |= static_cast<uint16_t>(mapColor(static_cast<uint8_t>(high)) << 8);
    return pair;
}

uint16_t TView::getHelpCtx() {
    return (state & sfDragging) ? hcDragging : helpCtx;
}

void TView::shutDown() {
    if (owner) owner->remove(this);
}

void TView::awaken() {}

// Commands

bool TView::commandEnabled(uint16_t command) {
    return curCommandSet.has(command);
}

void TView::setCommands(const TCommandSet& commands) {
    // The enable and disable calls edit a copy and end here, so a call that alters nothing does
    // not raise commandSetChanged.
    if (commands == curCommandSet) return;
    curCommandSet = commands;
    commandSetChanged = true;
}

void TView::enableCommand(uint16_t command) {
    TCommandSet s = curCommandSet;
    s.enableCmd(command);
    setCommands(s);
}

void TView::disableCommand(uint16_t command) {
    TCommandSet s = curCommandSet;
    s.disableCmd(command);
    setCommands(s);
}

void TView::enableCommands(const TCommandSet& commands) {
    TCommandSet s = curCommandSet;
    s.enableCmd(commands);
    setCommands(s);
}

void TView::disableCommands(const TCommandSet& commands) {
    TCommandSet s = curCommandSet;
    s.disableCmd(commands);
    setCommands(s);
}

TCommandSet TView::getCommands() {
    return curCommandSet;
}

void* message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr) {
    if (!receiver) return nullptr;
    TEvent e = messageEvent(what, command, infoPtr);
    receiver->handleEvent(e);
    return e.what == evNothing ? e.message.infoPtr : nullptr;
}
