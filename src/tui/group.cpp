/*
 * Keeps a set of child views and passes drawing, events, focus, state and data transfer on to
 * them. Two lists hold the same views: subviews_ in insertion order, used for Tab order,
 * broadcasts and data, and zOrder_ from bottom to top, used for painting and mouse hits. Insertion
 * and removal must change both lists together. Keyboard and command events centre on current,
 * while execView runs a view modally by nesting its execute loop inside the caller's. The group
 * owns its children and deletes them when it shuts down or dies.
 */
#include "tui/group.h"

#include <algorithm>

#include "tui/program.h"

namespace {

// Position of p in views, or views.size() when absent.
size_t indexOf(const std::vector<TView*>& views, const TView* p) {
    return static_cast<size_t>(std::find(views.begin(), views.end(), p) - views.begin());
}

}  // namespace

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
    options |= ofSelectable;
    // All bits are set because deliver() checks this mask before handing an event over; a kind
    // masked out here would never reach the subviews through it.
    eventMask = 0xFFFF;
}

TGroup::~TGroup() {
    deleteSubviews();
}

// Shared by the destructor and shutDown(); a second call finds the list empty and does nothing.
void TGroup::deleteSubviews() {
    current = nullptr;
    // A subview's destructor may destroy a sibling; each view leaves the lists before it dies.
    while (!subviews_.empty()) {
        TView* p = subviews_.back();
        subviews_.pop_back();
        std::erase(zOrder_, p);
        p->owner = nullptr;
        delete p;
    }
}

// Insertion and removal

void TGroup::insert(TView* p) {
    insertBefore(p, nullptr);
}

// Puts p before target in Tab order but just above it on screen: with A, B in both lists,
// inserting C before B gives A, C, B in subviews_ and A, B, C in zOrder_. A null target is not
// found by indexOf, so p goes last in Tab order and on top. A view that already has an owner, or a
// target from another group, is ignored.
void TGroup::insertBefore(TView* p, TView* target) {
    if (!p || p->owner || (target && target->owner != this)) return;
    if (p->options & ofCenterX) p->origin.x = (size.x - p->size.x) / 2;
    if (p->options & ofCenterY) p->origin.y = (size.y - p->size.y) / 2;
    p->owner = this;
    subviews_.insert(subviews_.begin() + static_cast<ptrdiff_t>(indexOf(subviews_, target)), p);
    if (target)
        zOrder_.insert(zOrder_.begin() + static_cast<ptrdiff_t>(indexOf(zOrder_, target) + 1), p);
    else
        zOrder_.push_back(p);
    // setState() reaches only the views present at the time, so a latecomer to an active group is
    // told here.
    if (state & sfActive) p->setState(sfActive, true);
    p->drawUnder();
    // The first selectable view becomes current; later a view with ofTopSelect takes over, unless
    // a modal view is running.
    bool modalRuns = current && (current->state & sfModal);
    if (selectable(p) && (!current || ((p->options & ofTopSelect) && !modalRuns)))
        setCurrent(p, normalSelect);
}

// Detaches p without deleting it, so the caller has to dispose of it or insert it again.
void TGroup::remove(TView* p) {
    if (!p || p->owner != this) return;
    // This must come before the erasing: findNext() starts from the position of current in
    // subviews_ to find its successor.
    if (current == p) resetCurrent();
    p->drawUnder();
    std::erase(subviews_, p);
    std::erase(zOrder_, p);
    p->owner = nullptr;
    TProgram::markDirty();
}

TView* TGroup::nextOf(const TView* p) const {
    size_t i = indexOf(subviews_, p);
    return i + 1 < subviews_.size() ? subviews_[i + 1] : nullptr;
}

void TGroup::bringAbove(TView* p, TView* target) {
    std::erase(zOrder_, p);
    if (!target) {
        zOrder_.insert(zOrder_.begin(), p);
        return;
    }
    size_t i = indexOf(zOrder_, target);  // target == p (already erased): to the top
    zOrder_.insert(zOrder_.begin() + static_cast<ptrdiff_t>(std::min(i + 1, zOrder_.size())), p);
    p->drawUnder();
}

// Focus

// The one rule for what can take the focus.
bool TGroup::selectable(const TView* v) {
    return (v->state & sfVisible) && (v->options & ofSelectable) && !(v->state & sfDisabled);
}

TView* TGroup::findNext(bool forwards) const {
    size_t n = subviews_.size();
    if (n == 0) return nullptr;
    size_t start = indexOf(subviews_, current);
    if (start == n) start = forwards ? n - 1 : 0;  // no current: begin at the first (or last)
    // Goes up to n, not n - 1, so that the starting place is also tried when there is no current:
    // with three views, going forwards, start is 2 and the steps visit 0, 1, 2.
    for (size_t step = 1; step <= n; ++step) {
        size_t i = forwards ? (start + step) % n : (start + n - step % n) % n;
        TView* v = subviews_[i];
        if (selectable(v) && v != current) return v;
    }
    return nullptr;
}

void TGroup::selectNext(bool forwards) {
    if (TView* p = findNext(forwards)) p->select();
}

bool TGroup::focusNext(bool forwards) {
    TView* p = findNext(forwards);
    return p ? p->focus() : true;
}

// Focus leaves the old view before current changes and reaches the new one after. enterSelect
// leaves the old view marked selected while a modal view runs; leaveSelect then returns to it
// without selecting it again.
void TGroup::setCurrent(TView* p, SelectMode mode) {
    if (current == p) return;
    TView* old = current;
    if (old && (state & sfFocused)) old->setState(sfFocused, false);
    if (old && mode != enterSelect) old->setState(sfSelected, false);
    current = p;
    if (p && mode != leaveSelect) p->setState(sfSelected, true);
    if (p && (state & sfFocused)) p->setState(sfFocused, true);
}

void TGroup::resetCurrent() {
    TView* next = nullptr;
    if (current && !(current->options & ofTopSelect)) {
        next = findNext(true);  // a control went away: its Tab successor takes over
    } else {
        for (auto it = zOrder_.rbegin(); it != zOrder_.rend() && !next; ++it)
            if (*it != current && selectable(*it)) next = *it;  // a window: the topmost other
    }
    setCurrent(next, normalSelect);
}

// Drawing

// Painter's order, limited to the area being repainted: from the topmost subview that paints
// all of it (what lies below would be painted over) up, skipping those outside it.
void TGroup::draw() {
    TPoint org;
    TRect clip;
    if (!screenArea(org, clip)) return;
    TRect area = clip.intersect(TProgram::paintClip());
    if (area.isEmpty()) return;
    size_t first = topPainter(org, area);
    if (first == zOrder_.size()) first = 0;
    for (size_t i = first; i < zOrder_.size(); ++i) {
        TView* v = zOrder_[i];
        if (!(v->state & sfVisible) || !v->shadowedBounds().move(org.x, org.y).intersects(area))
            continue;
        v->draw();
        if (v->state & sfShadow) drawShadow(v);
    }
}

size_t TGroup::topPainter(TPoint org, const TRect& area) const {
    for (size_t i = zOrder_.size(); i-- > 0;) {
        const TView* v = zOrder_[i];
        if ((v->state & sfVisible) && v->getBounds().move(org.x, org.y).contains(area) &&
            v->paintsAll(org, area))
            return i;
    }
    return zOrder_.size();
}

// Here org is the screen origin of the owner; adding this group's origin gives the base for its
// own subviews, so the test works through nested groups.
bool TGroup::paintsAll(TPoint org, const TRect& area) const {
    return topPainter(org + origin, area) < zOrder_.size();
}

void TGroup::drawShadow(const TView* p) {
    TPoint org;
    TRect clip;
    if (!screenArea(org, clip)) return;
    TRect b = p->getBounds();
    // The shadow is two columns at the right and one row below, both offset from the top left. For
    // bounds (10,5)-(30,15), with the end excluded, it covers columns 30-31 of rows 6-15 and
    // columns 12-29 of row 15. Only attributes change, so the characters beneath stay readable.
    const TRect strips[] = {{b.b.x, b.a.y + 1, b.b.x + 2, b.b.y + 1},
                            {b.a.x + 2, b.b.y, b.b.x, b.b.y + 1}};
    TScreenBuffer& screen = TProgram::application->screen();
    for (TRect r : strips) {
        r.move(org.x, org.y).intersect(clip).intersect(TProgram::paintClip());
        for (int y = r.a.y; y < r.b.y; ++y)
            for (int x = r.a.x; x < r.b.x; ++x)
                screen.at(x, y).attr = 0x08;
    }
}

// Events

void TGroup::deliver(TView* p, TEvent& event) {
    // A disabled view gets no mouse, key or command events, but broadcasts still reach it.
    if ((p->state & sfDisabled) && (event.what & (positionalEvents | focusedEvents))) return;
    if (event.what & p->eventMask) p->handleEvent(event);
}

// The pre- and post-process phases ask the most recently inserted view first, so where two
// controls share a hot letter the one added later (a dialog's buttons come last) wins.
void TGroup::routeFocused(TEvent& event) {
    phase = phPreProcess;
    for (size_t i = subviews_.size(); i-- > 0 && event.what != evNothing;)
        if (subviews_[i]->options & ofPreProcess) deliver(subviews_[i], event);
    phase = phFocused;
    if (current && event.what != evNothing) deliver(current, event);
    phase = phPostProcess;
    for (size_t i = subviews_.size(); i-- > 0 && event.what != evNothing;)
        if (subviews_[i]->options & ofPostProcess) deliver(subviews_[i], event);
    phase = phFocused;
}

void TGroup::routePositional(TEvent& event) {
    TView* target = nullptr;
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend() && !target; ++it)
        if ((*it)->containsMouse(event)) target = *it;
    if (!target) return;
    // A press on a selectable view that is not selected selects it; it also acts on the press
    // only with ofFirstClick.
    if (event.what == evMouseDown && selectable(target) && !(target->state & sfSelected)) {
        if (!target->focus() || !(target->options & ofFirstClick)) {
            clearEvent(event);
            return;
        }
    }
    deliver(target, event);
}

void TGroup::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what & focusedEvents) {
        routeFocused(event);
    } else if (event.what & positionalEvents) {
        routePositional(event);
    } else if (event.what == evBroadcast) {
        for (size_t i = 0; i < subviews_.size() && event.what != evNothing; ++i)
            deliver(subviews_[i], event);
    }
}

void TGroup::setState(uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    // Active and dragging apply to all subviews, whereas focus follows the single path through
    // current.
    if (uint16_t inherited = aState & (sfActive | sfDragging))
        for (size_t i = 0; i < subviews_.size(); ++i)
            subviews_[i]->setState(inherited, enable);
    if ((aState & sfFocused) && current) current->setState(sfFocused, enable);
}

void TGroup::changeBounds(const TRect& bounds) {
    // Taken before setBounds() replaces the old size. Growing from 80x25 to 100x30 gives (20,5); a
    // pure move gives (0,0) and leaves the subviews alone, as their bounds are relative to the
    // group.
    TPoint delta = (bounds.b - bounds.a) - size;
    setBounds(bounds);
    if (delta != TPoint{0, 0}) {
        for (size_t i = 0; i < subviews_.size(); ++i) {
            TRect r;
            subviews_[i]->calcBounds(r, delta);
            subviews_[i]->changeBounds(r);
        }
    }
    drawView();
}

// Modal execution

uint16_t TGroup::execView(TView* p) {
    if (!p) return cmCancel;
    uint16_t saveOptions = p->options;
    bool inserted = !p->owner;
    TView* saveCurrent = current;
    TCommandSet saveCommands = getCommands();
    // Without ofSelectable, insert() cannot make p current by itself; that would deselect the old
    // view before enterSelect can spare it.
    p->options &= ~ofSelectable;
    p->setState(sfModal, true);
    if (inserted) insert(p);
    setCurrent(p, enterSelect);
    uint16_t result = p->execute();
    // The view that had the focus may have gone meanwhile; then the topmost one takes it.
    if (indexOf(subviews_, saveCurrent) == subviews_.size()) saveCurrent = nullptr;
    setCurrent(saveCurrent, leaveSelect);
    // By now current is no longer p, so remove() does not choose a successor. A view inserted here
    // goes back to the caller undeleted.
    if (inserted) remove(p);
    if (!current) resetCurrent();
    p->setState(sfModal, false);
    p->options = saveOptions;
    setCommands(saveCommands);
    return result;
}

namespace {

bool exitRequested() {
    return TProgram::application && TProgram::application->exitRequested();
}

}  // namespace

// The inner loop runs until a handler sets endState through endModal(); if valid() then refuses
// that command, the outer loop clears it and carries on. An exit request returns cmCancel without
// asking valid().
uint16_t TGroup::execute() {
    do {
        endState = 0;
        do {
            if (exitRequested()) return cmCancel;
            TEvent event;
            getEvent(event);
            // A modal view only hears the mouse over itself.
            if ((event.what & positionalEvents) && !containsMouse(event)) event.what = evNothing;
            handleEvent(event);
            if (event.what != evNothing) eventError(event);
        } while (endState == 0);
    } while (!valid(endState));
    return endState;
}

void TGroup::endModal(uint16_t command) {
    if (state & sfModal)
        endState = command;
    else
        TView::endModal(command);
}

bool TGroup::valid(uint16_t command) {
    // Releasing the focus concerns the current view alone, and only if it has ofValidate; for
    // other commands the first subview to refuse ends the check.
    if (command == cmReleasedFocus)
        return !current || !(current->options & ofValidate) || current->valid(command);
    for (size_t i = 0; i < subviews_.size(); ++i)
        if (!subviews_[i]->valid(command)) return false;
    return true;
}

void TGroup::eventError(TEvent&) {}

// Data transfer, in insertion order

size_t TGroup::dataSize() {
    size_t n = 0;
    for (TView* v : subviews_)
        n += v->dataSize();
    return n;
}

// Values lie back to back without padding: subviews of 2 and 21 bytes use offsets 0 and 2, 23
// bytes in all. The record must hold dataSize() bytes, and changing the insertion order changes
// its layout for setData() too.
void TGroup::getData(void* rec) {
    auto* p = static_cast<unsigned char*>(rec);
    for (TView* v : subviews_) {
        v->getData(p);
        p += v->dataSize();
    }
}

void TGroup::setData(const void* rec) {
    auto* p = static_cast<const unsigned char*>(rec);
    for (TView* v : subviews_) {
        v->setData(p);
        p += v->dataSize();
    }
}

uint16_t TGroup::getHelpCtx() {
    uint16_t h = current ? current->getHelpCtx() : hcNoContext;
    return h != hcNoContext ? h : TView::getHelpCtx();
}

void TGroup::shutDown() {
    deleteSubviews();
    TView::shutDown();
}

void TGroup::awaken() {
    for (TView* v : subviews_)
        v->awaken();
}
