#include "tui/program.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "tui/curses_terminal.h"
#include "tui/status_line.h"

TProgram* TProgram::application = nullptr;
TDeskTop* TProgram::deskTop = nullptr;
TStatusLine* TProgram::statusLine = nullptr;
TMenuBar* TProgram::menuBar = nullptr;
int TProgram::appPalette = apColor;
bool TProgram::showMarkers = false;
bool TProgram::wholeScreen_ = true;
bool TProgram::cursorMoved_ = false;
std::vector<TRect> TProgram::damage_;
TRect TProgram::paintClip_;
TProgram::Move TProgram::move_;

namespace {

constexpr size_t maxDamageAreas = 8;
constexpr int doubleClickMs = 300;
constexpr int autoDelayMs = 400;  // before the first auto-repeat of a held button
constexpr int autoRepeatMs = 80;
constexpr std::string_view tooSmallNotice = "Terminal too small: at least 80 x 25 needed";

// Monochrome without colours (the curses terminal reports none under NO_COLOR too);
// COURTBOOK_PALETTE=bw or mono asks for the others.
int choosePalette(int colors) {
    if (colors == 0) return apMonochrome;
    const char* forced = std::getenv("COURTBOOK_PALETTE");
    if (forced && std::string_view(forced) == "bw") return apBlackWhite;
    if (forced && std::string_view(forced) == "mono") return apMonochrome;
    return apColor;
}

}  // namespace

TProgram::TProgram(std::unique_ptr<TTerminal> terminal, TDeskTop* (*createDeskTop)(TRect),
                   bool withLines)
    : TGroup(TRect(0, 0, minScreenSize.x, minScreenSize.y)),
      terminal_(terminal ? std::move(terminal) : std::make_unique<CursesTerminal>()) {
    application = this;
    TPoint s = terminal_->size();
    screen_.resize(s.x, s.y);
    tooSmall_ = s.x < minScreenSize.x || s.y < minScreenSize.y;
    setBounds({0, 0, std::max(s.x, minScreenSize.x), std::max(s.y, minScreenSize.y)});
    state = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
    options = 0;
    appPalette = choosePalette(terminal_->colors());
    showMarkers = appPalette == apMonochrome;
    TView::commandSetChanged = false;
    TRect desk = getExtent();
    if (withLines) desk.grow(0, -1);
    if (createDeskTop) deskTop = createDeskTop(desk);
    if (deskTop) insert(deskTop);
    markDirty();
}

TProgram::~TProgram() {
    TGroup::shutDown();  // views may still call on the program while they die
    application = nullptr;
    deskTop = nullptr;
    statusLine = nullptr;
    menuBar = nullptr;
}

void TProgram::insertLines(TView* statusView, TView* menuView) {
    statusView_ = statusView;
    if (statusView) insert(statusView);
    if (menuView) insert(menuView);
}

TRect TProgram::statusLineRect() const {
    return {0, size.y - 1, size.x, size.y};
}

TRect TProgram::menuBarRect() const {
    return {0, 0, size.x, 1};
}

TStatusLine* TProgram::initStatusLine(TRect) {
    return nullptr;
}

TMenuBar* TProgram::initMenuBar(TRect) {
    return nullptr;
}

TDeskTop* TProgram::initDeskTop(TRect bounds) {
    return new TDeskTop(bounds);
}

bool TProgram::screenLargeEnough(std::string_view programName) {
    std::optional<TPoint> s = CursesTerminal::querySize();
    if (!s || (s->x >= minScreenSize.x && s->y >= minScreenSize.y)) return true;
    std::fprintf(stderr,
                 "%.*s: the terminal must be at least %d columns by %d lines (it is %dx%d).\n",
                 static_cast<int>(programName.size()), programName.data(), minScreenSize.x,
                 minScreenSize.y, s->x, s->y);
    return false;
}

// The loop

void TProgram::run() {
    exitRequested_ = false;
    execute();
}

void TProgram::getEvent(TEvent& event) {
    if (pending_.what != evNothing) {
        event = pending_;
        pending_ = TEvent{};
    } else {
        fetchEvent(event);
    }
    // The status line turns its keys (F1, F10, Alt-X) and left clicks into commands, inside
    // dialogs too. Other buttons are left to the program's own getEvent, which may ignore them.
    if (statusView_ && (event.what == evKeyDown || statusLineClick(event)))
        statusView_->handleEvent(event);
}

bool TProgram::statusLineClick(const TEvent& event) const {
    return event.what == evMouseDown && event.mouse.buttons == mbLeftButton &&
           statusView_->containsMouse(event);
}

void TProgram::putEvent(TEvent& event) {
    pending_ = event;
}

void TProgram::fetchEvent(TEvent& event) {
    for (;;) {
        checkSize();
        if (terminal_->hungUp()) exitRequested_ = true;
        if (exitRequested_) {
            event = TEvent{};
            return;
        }
        if (!terminal_->pending()) {
            idle();
            redraw();
        }
        TEvent raw;
        if (!terminal_->getEvent(raw, waitTimeout())) {
            if (buttonsHeld_ && !tooSmall_) {
                if (autoRepeat(event)) return;
                continue;
            }
            event = TEvent{};
            idle();
            return;
        }
        if (raw.what == evNothing) {  // a resize or the terminal taken back: draw it all anew
            markDirty();
            continue;
        }
        if (raw.what & evMouse) cookMouse(raw);
        if (tooSmall_) continue;  // nothing reaches the views until the screen is large enough
        if (raw.what == evKeyDown && raw.keyDown.keyCode == kbCtrlZ) {
            suspend();
            resume();
            continue;
        }
        event = raw;
        return;
    }
}

// Only a held button needs the clock (auto-repeat); otherwise the program sleeps until input or a
// signal (resize, suspend, termination) wakes it.
int TProgram::waitTimeout() const {
    if (!buttonsHeld_) return -1;
    uint64_t now = terminal_->nowMs();
    return nextAutoMs_ > now ? static_cast<int>(nextAutoMs_ - now) : 0;
}

bool TProgram::autoRepeat(TEvent& event) {
    uint64_t now = terminal_->nowMs();
    if (now < nextAutoMs_) return false;
    nextAutoMs_ = now + autoRepeatMs;
    event = TEvent{};
    event.what = evMouseAuto;
    event.mouse.where = lastWhere_;
    event.mouse.buttons = buttonsHeld_;
    return true;
}

void TProgram::cookMouse(TEvent& event) {
    uint64_t now = terminal_->nowMs();
    switch (event.what) {
        case evMouseDown:
            lastWhere_ = event.mouse.where;
            if (now - lastDownMs_ <= doubleClickMs && event.mouse.where == lastDownWhere_ &&
                event.mouse.buttons == buttonsDown_)
                event.mouse.doubleClick = true;
            lastDownMs_ = event.mouse.doubleClick ? 0 : now;  // a third press starts anew
            lastDownWhere_ = event.mouse.where;
            buttonsDown_ = event.mouse.buttons;
            buttonsHeld_ |= event.mouse.buttons;
            nextAutoMs_ = now + autoDelayMs;
            break;
        case evMouseUp:
            lastWhere_ = event.mouse.where;
            buttonsHeld_ = 0;
            event.mouse.buttons = 0;
            break;
        case evMouseMove:
            lastWhere_ = event.mouse.where;
            event.mouse.buttons = buttonsHeld_;
            break;
        default:
            break;
    }
}

void TProgram::handleEvent(TEvent& event) {
    if (event.what == evKeyDown) {
        char c = getAltChar(event.keyDown.keyCode);
        if (c >= '1' && c <= '9' && deskTop) {
            intptr_t number = c - '0';
            if (message(deskTop, evBroadcast, cmSelectWindowNum, reinterpret_cast<void*>(number)))
                clearEvent(event);
        }
    }
    TGroup::handleEvent(event);
    if (event.what == evCommand && event.message.command == cmQuit) {
        endModal(cmQuit);
        clearEvent(event);
    }
}

void TProgram::idle() {
    if (statusLine) statusLine->update();  // the focus may have moved to another help context
    if (!TView::commandSetChanged) return;
    TView::commandSetChanged = false;
    message(this, evBroadcast, cmCommandSetChanged, nullptr);
}

void TProgram::suspend() {
    terminal_->suspend();
}

void TProgram::resume() {
    terminal_->resume();
    markDirty();
}

// Screen

void TProgram::checkSize() {
    TPoint s = terminal_->size();
    if (s == screen_.size()) return;
    screen_.resize(s.x, s.y);
    move_ = Move{};  // the terminal shows the new size anew
    tooSmall_ = s.x < minScreenSize.x || s.y < minScreenSize.y;
    if (!tooSmall_) changeBounds({0, 0, s.x, s.y});
    markDirty();
}

void TProgram::draw() {
    const TRect& area = paintClip_;
    for (int y = area.a.y; y < area.b.y; ++y)
        std::fill(screen_.line(y) + area.a.x, screen_.line(y) + area.b.x, TScreenCell{});
    TGroup::draw();
}

void TProgram::markDirty(const TRect& area) {
    if (area.isEmpty() || wholeScreen_) return;
    for (const TRect& r : damage_)
        if (r.contains(area)) return;
    std::erase_if(damage_, [&](const TRect& r) { return area.contains(r); });
    damage_.push_back(area);
    if (damage_.size() > maxDamageAreas) {  // many small changes: one area around them all
        TRect all = damage_.front();
        for (const TRect& r : damage_)
            all.Union(r);
        damage_.assign(1, all);
    }
}

void TProgram::redraw() {
    if (!wholeScreen_ && damage_.empty() && !cursorMoved_) return;
    if (tooSmall_) {
        cursorMoved_ = false;
        wholeScreen_ = false;
        damage_.clear();
        drawTooSmall();
        move_ = Move{};
        show({0, 0}, false, false);
        return;
    }
    paintChanges();
    if (terminal_->checksRepaints()) checkPaint();
    cursorMoved_ = false;  // draws place cursors: the frame shown now has them
    placeCursor();
}

// A draw may ask for another view to be drawn (one that follows what it shows): a few rounds
// take those in too.
void TProgram::paintChanges() {
    for (int round = 0; round < 3 && (wholeScreen_ || !damage_.empty()); ++round) {
        if (std::exchange(wholeScreen_, false)) {
            damage_.clear();
            paint(TRect({0, 0}, screen_.size()));
            continue;
        }
        for (const TRect& area : std::exchange(damage_, {}))
            paint(area);
    }
}

void TProgram::paint(const TRect& area) {
    paintClip_ = area;
    paintClip_.intersect(TRect({0, 0}, screen_.size()));
    if (!paintClip_.isEmpty()) draw();
    paintClip_ = TRect{};
}

// For the tests' terminal: the screen painted in parts must equal the screen painted whole.
// The terminal then gets the screen as painted in parts, with only its rows touched.
void TProgram::checkPaint() {
    const TScreenBuffer parts = screen_;
    paint(TRect({0, 0}, screen_.size()));
    wholeScreen_ = false;
    damage_.clear();
    for (int y = 0; y < screen_.height(); ++y)
        for (int x = 0; x < screen_.width(); ++x)
            if (!(parts.at(x, y) == screen_.at(x, y))) {
                std::fprintf(stderr, "repaint: the cell at %d, %d was not repainted\n", x, y);
                std::abort();
            }
    screen_ = parts;
}

void TProgram::drawTooSmall() {
    screen_.fill(TScreenCell{});
    if (screen_.height() == 0) return;
    int n = std::min(static_cast<int>(tooSmallNotice.size()), screen_.width());
    int x = (screen_.width() - n) / 2;
    TScreenCell* line = screen_.line(screen_.height() / 2);
    for (int i = 0; i < n; ++i)
        line[x + i].ch = static_cast<uint8_t>(tooSmallNotice[i]);
}

namespace {

// Whether the cell at global point g of view v is covered by a view above it or its owners.
bool covered(const TView* v, TPoint g) {
    for (; v->owner; v = v->owner) {
        const TGroup* g0 = v->owner;
        TPoint local = g0->makeLocal(g);
        const auto& z = g0->zOrder();
        auto it = std::find(z.begin(), z.end(), v);
        for (++it; it != z.end(); ++it)
            if (((*it)->state & sfVisible) && (*it)->getBounds().contains(local)) return true;
    }
    return false;
}

}  // namespace

void TProgram::placeCursor() {
    TView* v = this;
    while (auto* g = dynamic_cast<TGroup*>(v)) {
        if (!g->current) break;
        v = g->current;
    }
    bool visible = v != this && (v->state & sfCursorVis) && v->getClipRect().contains(v->cursor);
    TPoint where = v->makeGlobal(v->cursor);
    visible = visible && !covered(v, where);
    show(where, visible, v->state & sfCursorIns);
}

void TProgram::show(TPoint cursor, bool cursorVisible, bool insertShape) {
    const Move m = std::exchange(move_, Move{});
    if (m.dy != 0) terminal_->moved(m.area, m.dy);
    terminal_->show(screen_, cursor, cursorVisible, insertShape);
    screen_.untouch();
}

namespace {

// Whether a visible view above v, or above one of its owners, lies over part of the screen
// area (its shadow included).
bool coveredAbove(const TView* v, const TRect& area) {
    for (; v->owner; v = v->owner) {
        const TGroup* g = v->owner;
        const TPoint org = g->makeGlobal({0, 0});
        const auto& z = g->zOrder();
        for (auto it = std::find(z.begin(), z.end(), v) + 1; it < z.end(); ++it)
            if (((*it)->state & sfVisible) &&
                (*it)->shadowedBounds().move(org.x, org.y).intersects(area))
                return true;
    }
    return false;
}

}  // namespace

bool TProgram::markMoved(const TView* view, const TRect& area, int dy) {
    TProgram* app = application;
    if (!app || wholeScreen_ || app->tooSmall_ || !paintClip_.isEmpty()) return false;
    if (dy == 0 || (move_.dy != 0 && !(move_.area == area))) return false;
    if (std::abs(move_.dy + dy) >= area.height() || coveredAbove(view, area)) return false;
    app->screen_.moveRows(area, dy);
    move_.area = area;
    move_.dy += dy;
    // What was still to be repainted in the area moved with it.
    for (TRect r : std::vector<TRect>(damage_))
        if (r.intersects(area)) markDirty(r.intersect(area).move(0, dy).intersect(area));
    markDirty(dy < 0 ? TRect(area.a.x, area.b.y + dy, area.b.x, area.b.y)
                     : TRect(area.a.x, area.a.y, area.b.x, area.a.y + dy));
    return true;
}

// Program services

bool TProgram::keepIfValid(TView* p) {
    if (!p) return false;
    if (p->valid(cmValid)) return true;
    destroy(p);
    return false;
}

bool TProgram::insertIfValid(TView* w) {
    if (!keepIfValid(w)) return false;
    if (!deskTop) {
        destroy(w);
        return false;
    }
    deskTop->insert(w);
    return true;
}

uint16_t TProgram::executeDialog(TView* dialog, void* data) {
    if (!keepIfValid(dialog)) return cmCancel;
    if (data) dialog->setData(data);
    TGroup* host = deskTop ? static_cast<TGroup*>(deskTop) : this;
    uint16_t result = host->execView(dialog);
    if (result == cmOK && data) dialog->getData(data);
    destroy(dialog);
    return result;
}

// Palettes

const TPalette& TProgram::getPalette() const {
    return standardPalette(appPalette);
}

const TPalette& TProgram::standardPalette(int mode) {
    // 1 desktop; 2-7 menus and status line; 8-15 blue, 16-23 cyan, 24-31 gray windows
    // (frame passive, active, icon, scroll bar page, controls, text, selected text, reserved);
    // 32-63 dialogs (see the layout in the framework's notes).
    static const TPalette color{
        0x71,                                            // desktop
        0x70, 0x78, 0x74, 0x20, 0x28, 0x24,              // menus
        0x17, 0x1F, 0x1A, 0x13, 0x31, 0x1F, 0x2F, 0x1E,  // blue window
        0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x3F,  // cyan window
        0x70, 0x7F, 0x7A, 0x78, 0x71, 0x70, 0x7F, 0x7E,  // gray window
        0x70, 0x7F, 0x7A, 0x13, 0x31,                    // dialog frame, scroll bar
        0x70, 0x70, 0x7F, 0x74,                          // static text, label
        0x20, 0x2B, 0x2F, 0x78, 0x2E, 0x78,              // button
        0x30, 0x3F, 0x3E,                                // cluster
        0x1F, 0x2F, 0x1A,                                // input line
        0x20, 0x72, 0x13, 0x31,                          // history
        0x30, 0x2F, 0x3E, 0x31,                          // list viewer
        0x1F, 0x38, 0x70,                                // info pane, cluster disabled, reserved
    };
    static const TPalette blackWhite{
        0x70,                                            // desktop
        0x70, 0x78, 0x7F, 0x07, 0x08, 0x0F,              // menus
        0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x70, 0x0F,  // blue window
        0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x70, 0x0F,  // cyan window
        0x70, 0x7F, 0x7F, 0x78, 0x07, 0x70, 0x07, 0x7F,  // gray window
        0x70, 0x7F, 0x7F, 0x78, 0x07,                    // dialog frame, scroll bar
        0x70, 0x70, 0x7F, 0x7F,                          // static text, label
        0x07, 0x0F, 0x0F, 0x78, 0x0F, 0x78,              // button
        0x07, 0x0F, 0x0F,                                // cluster
        0x0F, 0x70, 0x07,                                // input line
        0x07, 0x70, 0x78, 0x07,                          // history
        0x07, 0x70, 0x0F, 0x07,                          // list viewer
        0x07, 0x78, 0x70,                                // info pane, cluster disabled, reserved
    };
    // Monochrome menus and status line: bold text with underlined hot letters, disabled items
    // plain (faint where the terminal can), the selection in reverse video.
    static const TPalette monochrome{
        0x07,                                            // desktop
        0x0F, 0x08, 0x09, 0x70, 0x70, 0x71,              // menus
        0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x70, 0x0F,  // blue window
        0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x70, 0x0F,  // cyan window
        0x70, 0x7F, 0x7F, 0x70, 0x07, 0x70, 0x07, 0x7F,  // gray window
        0x70, 0x7F, 0x7F, 0x70, 0x07,                    // dialog frame, scroll bar
        0x70, 0x70, 0x7F, 0x7F,                          // static text, label
        0x07, 0x0F, 0x0F, 0x78, 0x0F, 0x70,              // button
        0x07, 0x0F, 0x0F,                                // cluster
        0x0F, 0x70, 0x07,                                // input line
        0x07, 0x70, 0x70, 0x07,                          // history
        0x07, 0x70, 0x0F, 0x07,                          // list viewer
        0x07, 0x78, 0x70,                                // info pane, cluster disabled, reserved
    };
    switch (mode) {
        case apBlackWhite:
            return blackWhite;
        case apMonochrome:
            return monochrome;
        default:
            return color;
    }
}
