/*
 * Draws a caption and turns a click or its hot letter into focus for the linked control:
 * handleEvent decides whether the event is meant for the label, and focusLink moves the focus.
 */
#include "tui/label.h"

#include "tui/group.h"
#include "tui/program.h"

namespace {

// Monochrome marker before a highlighted label.
constexpr char lightMarker = '\xAF';

}  // namespace

TLabel::TLabel(const TRect& bounds, std::string_view aText, TView* aLink)
    : TStaticText(bounds, aText), link(aLink), hotKey_(aText) {
    // Both phases are needed: Alt+letter can be caught before the focused view sees the key, a
    // plain letter after that view has left it.
    options |= ofPreProcess | ofPostProcess;
}

const TPalette& TLabel::getPalette() const {
    static const TPalette palette{7, 8, 9, 9};
    return palette;
}

bool TLabel::light() const {
    return link != nullptr && link->getState(sfFocused);
}

void TLabel::draw() {
    bool lit = light();
    uint16_t color = lit ? getColor(0x0402) : getColor(0x0301);
    TDrawBuffer b;
    b.moveChar(0, ' ', static_cast<uint8_t>(color), size.x);
    hotKey_.moveTo(b, 1, color);
    if (lit && TProgram::showMarkers) b.putChar(0, lightMarker);
    writeLine(0, 0, size.x, 1, b);
}

void TLabel::focusLink(TEvent& event) {
    if (link != nullptr && (link->options & ofSelectable) && !link->getState(sfDisabled))
        link->focus();
    // The event is used up even when the link is null, disabled or not selectable.
    clearEvent(event);
}

void TLabel::handleEvent(TEvent& event) {
    TStaticText::handleEvent(event);
    if (event.what == evMouseDown) {
        focusLink(event);
    } else if (event.what == evKeyDown) {
        char c = hotKey_.hotChar();
        bool alt = c != 0 && event.keyDown.keyCode == getAltCode(c);
        bool plain = owner != nullptr && owner->phase == TGroup::phPostProcess &&
                     hotKey_.isHotChar(static_cast<char>(event.keyDown.charCode));
        if (alt || plain) focusLink(event);
    }
}
