#include "tui/desk_top.h"

TBackground::TBackground(const TRect& bounds, char aPattern) : TView(bounds), pattern(aPattern) {
    growMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::draw() {
    TDrawBuffer b;
    b.moveChar(0, pattern, mapColor(1), size.x);
    writeLine(0, 0, size.x, size.y, b);
}

const TPalette& TBackground::getPalette() const {
    static const TPalette palette{0x01};
    return palette;
}

TDeskTop::TDeskTop(const TRect& bounds, TBackground* (*createBackground)(TRect)) : TGroup(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    if (createBackground) background = createBackground(getExtent());
    if (background) insert(background);
}

TBackground* TDeskTop::initBackground(TRect bounds) {
    return new TBackground(bounds, defaultBkgrnd);
}

void TDeskTop::handleEvent(TEvent& event) {
    TGroup::handleEvent(event);
    if (event.what != evCommand) return;
    uint16_t c = event.message.command;
    if (c != cmNext && c != cmPrev) return;
    if (valid(cmReleasedFocus)) selectNext(c == cmNext);
    clearEvent(event);
}

void TDeskTop::shutDown() {
    background = nullptr;
    TGroup::shutDown();
}
