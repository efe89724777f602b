/*
 * Plays queued input in place of a real keyboard, mouse and clock, and keeps a copy of the shown
 * frame for inspection. The input methods only append to script_; nothing happens until the
 * program calls getEvent, which takes one item from the front. The clock is virtual and moves only
 * as items are taken, so timing does not depend on the speed of the machine. show brings frame_ up
 * to date, and the text and attribute readers look at frame_ alone.
 */
#include "tui/headless_terminal.h"

#include <algorithm>
#include <utility>

#include "text/cp437.h"
#include "tui/program.h"

HeadlessTerminal::HeadlessTerminal(TPoint size, int colors) : size_(size), colors_(colors) {
    frame_.resize(size.x, size.y);
}

void HeadlessTerminal::key(uint16_t keyCode) {
    event(keyDownEvent(keyCode));
}

void HeadlessTerminal::keys(std::initializer_list<uint16_t> keyCodes) {
    for (uint16_t k : keyCodes)
        key(k);
}

void HeadlessTerminal::type(std::string_view cp437Text) {
    // Without the cast a byte above 0x7F could sign-extend, so that 0x80 would arrive as key code
    // 0xFF80.
    for (char c : cp437Text)
        key(static_cast<uint8_t>(c));
}

void HeadlessTerminal::mouse(uint16_t what, TPoint where, uint8_t buttons, bool doubleClick) {
    TEvent e;
    e.what = what;
    e.mouse.where = where;
    e.mouse.buttons = buttons;
    e.mouse.doubleClick = doubleClick;
    event(e);
}

// Makes two script items, so the clock moves two steps (800 ms by default).
void HeadlessTerminal::click(TPoint where, bool doubleClick) {
    mouse(evMouseDown, where, mbLeftButton, doubleClick);
    mouse(evMouseUp, where, 0);
}

void HeadlessTerminal::wheel(TPoint where, bool down) {
    mouse(evMouseWheel, where, down ? mbWheelDown : mbWheelUp);
}

void HeadlessTerminal::event(const TEvent& ev) {
    script_.push_back({Item::Event, ev, {}, 0, {}});
}

void HeadlessTerminal::checkpoint(std::function<void()> check) {
    script_.push_back({Item::Check, {}, std::move(check), 0, {}});
}

void HeadlessTerminal::wait(int ms) {
    script_.push_back({Item::Wait, {}, {}, ms, {}});
}

void HeadlessTerminal::resizeTo(TPoint newSize) {
    script_.push_back({Item::Resize, {}, {}, 0, newSize});
}

bool HeadlessTerminal::getEvent(TEvent& ev, int) {
    // With the script empty the clock stands still, and each further call asks for the exit again.
    if (script_.empty()) {
        if (TProgram::application) TProgram::application->requestExit();
        return false;
    }
    // The item leaves the queue before it runs, so a check may append more script without
    // disturbing it.
    Item item = std::move(script_.front());
    script_.pop_front();
    clock_ += static_cast<uint64_t>(stepMs_);
    ev = TEvent{};
    switch (item.kind) {
        case Item::Event:
            ev = item.ev;
            return true;
        case Item::Check:
            item.check();
            return true;
        case Item::Wait:
            // The wait comes on top of the step: wait(100) at the default step moves the clock 500
            // ms.
            clock_ += static_cast<uint64_t>(item.ms);
            return false;
        case Item::Resize:
            size_ = item.newSize;
            return true;
    }
    return false;
}

bool HeadlessTerminal::pending() {
    // A checkpoint, wait or resize at the front hides input queued behind it.
    return !script_.empty() && script_.front().kind == Item::Event;
}

void HeadlessTerminal::show(const TScreenBuffer& screen, TPoint cursor, bool cursorVisible,
                            bool insertShape) {
    // Taking the move and resetting it makes it count for one frame only.
    lastMove_ = std::exchange(move_, Move{});
    rowsSent_.clear();
    if (sendAll_ || frame_.size() != screen.size()) {
        frame_ = screen;
        sendAll_ = false;
        for (int y = 0; y < screen.height(); ++y)
            rowsSent_.push_back(y);
    } else {
        // The move comes first because touched rows already hold their final contents; moving
        // afterwards would shift them.
        if (lastMove_.dy != 0) frame_.moveRows(lastMove_.area, lastMove_.dy);
        for (int y = screen.firstTouched(); y < screen.endTouched(); ++y) {
            if (!screen.touched(y)) continue;
            std::copy_n(screen.line(y), screen.width(), frame_.line(y));
            rowsSent_.push_back(y);
        }
    }
    cursor_ = cursor;
    cursorVisible_ = cursorVisible;
    cursorInsert_ = insertShape;
    ++framesShown_;
}

std::string HeadlessTerminal::line(int y) const {
    return text(0, y, frame_.width());
}

std::string HeadlessTerminal::text(int x, int y, int width) const {
    std::string out;
    if (y < 0 || y >= frame_.height()) return out;
    const TScreenCell* cells = frame_.line(y);
    // Clips to the frame: x -2 with width 5 yields cells 0 to 2.
    for (int i = std::max(x, 0); i < std::min(x + width, frame_.width()); ++i)
        out += cp437ToUtf8(cells[i].ch);
    return out;
}

std::string HeadlessTerminal::screenText() const {
    std::string out;
    for (int y = 0; y < frame_.height(); ++y) {
        if (y) out += '\n';
        out += line(y);
    }
    return out;
}

uint8_t HeadlessTerminal::attr(int x, int y) const {
    if (x < 0 || y < 0 || x >= frame_.width() || y >= frame_.height()) return 0;
    return frame_.at(x, y).attr;
}

uint8_t HeadlessTerminal::charAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= frame_.width() || y >= frame_.height()) return 0;
    return frame_.at(x, y).ch;
}
