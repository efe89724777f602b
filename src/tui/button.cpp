/*
 * Draws a push button with a half-block shadow and turns clicks, hot keys and Enter into its
 * command. Accepted input ends in press, which posts the command as an event or broadcasts it to
 * the owner. Enter arrives as a cmDefault broadcast and is taken by the button whose amDefault is
 * set; a button without bfDefault borrows that role while it has the focus. A button whose command
 * is disabled is still drawn but cannot be pressed by user input.
 */
#include "tui/button.h"

#include <algorithm>

#include "tui/group.h"
#include "tui/program.h"

namespace {

// The shadow's lower half block, full block and upper half block.
constexpr char shadowTop = '\xDC';
constexpr char shadowSide = '\xDB';
constexpr char shadowBottom = '\xDF';

// Monochrome markers around the face: selected, default, plain.
constexpr char markers[] = "\xAF\xAE\x1A\x1B  ";

}  // namespace

TButton::TButton(const TRect& bounds, std::string_view aTitle, uint16_t aCommand, uint8_t aFlags)
    : TView(bounds),
      title(aTitle),
      command(aCommand),
      flags(aFlags),
      amDefault((aFlags & bfDefault) != 0),
      hotKey_(aTitle) {
    // Pre-processing shows the button Alt plus its letter before the focused view gets the key;
    // post-processing offers it the plain letter that view left over.
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    eventMask |= evBroadcast;
    if (!commandEnabled(command)) state |= sfDisabled;
}

const TPalette& TButton::getPalette() const {
    static const TPalette palette{10, 11, 12, 13, 14, 14, 14, 15};
    return palette;
}

// Each value is a pair of palette entries, the low byte for the text and the high byte for its hot
// letter: 0x0602 is entry 2 with shortcut entry 6. Disabled wins over every other look, and
// selected and default show only while sfActive is set.
uint16_t TButton::faceColor() const {
    if (getState(sfDisabled)) return getColor(0x0404);
    if (getState(sfActive)) {
        if (getState(sfSelected)) return getColor(0x0703);
        if (amDefault) return getColor(0x0602);
    }
    return getColor(0x0501);
}

void TButton::drawTitle(TDrawBuffer& b, int faceWidth, int indent, uint16_t color) {
    int left = 1;
    // With faceWidth 9 and a title width of 2 this gives (9 - 2 - 1) / 2 = 3; a title too wide for
    // the face starts at 1.
    if (!(flags & bfLeftJust)) left = std::max(1, (faceWidth - hotKey_.width() - 1) / 2);
    hotKey_.moveTo(b, indent + left, color);
}

// The face fills columns 1..size.x-2 of every line but the last; the shadow is the last
// column and the last line, shifted one column right. Pressed, the face moves onto it.
void TButton::draw() {
    uint16_t color = faceColor();
    uint8_t shadow = static_cast<uint8_t>(getColor(8));
    int s = size.x - 1;
    int titleRow = size.y / 2 - 1;
    bool marked = TProgram::showMarkers;
    TDrawBuffer b;
    for (int y = 0; y < size.y - 1; ++y) {
        b.moveChar(0, ' ', static_cast<uint8_t>(color), size.x);
        b.putAttribute(0, shadow);
        int indent = 1;
        if (down_) {
            b.putAttribute(1, shadow);
            indent = 2;
        } else {
            b.putAttribute(s, shadow);
            if (!marked) b.putChar(s, y == 0 ? shadowTop : shadowSide);
        }
        if (y == titleRow) drawTitle(b, s, indent, color);
        if (marked && !down_) {
            b.putChar(1, '[');
            b.putChar(s - 1, ']');
            int off = getState(sfSelected) ? 0 : (amDefault ? 2 : 4);
            b.putChar(0, markers[off]);
            b.putChar(s, markers[off + 1]);
        }
        writeLine(0, y, size.x, 1, b);
    }
    char bottom = (down_ || marked) ? ' ' : shadowBottom;
    b.moveChar(0, ' ', shadow, 2);
    // Starts at column 2 so that the shadow sits one column right of the face: for width 10, s is
    // 9 and the 8 cells cover columns 2 to 9.
    b.moveChar(2, bottom, shadow, s - 1);
    writeLine(0, size.y - 1, size.x, 1, b);
}

bool TButton::takesHotKey(const TEvent& event) const {
    char c = hotKey_.hotChar();
    if (c != 0 && event.keyDown.keyCode == getAltCode(c)) return true;
    // The plain letter counts only in the post-process phase, otherwise it could not be typed into
    // a focused input line.
    if (owner != nullptr && owner->phase == TGroup::phPostProcess &&
        hotKey_.isHotChar(static_cast<char>(event.keyDown.charCode)))
        return true;
    return getState(sfFocused) && event.keyDown.charCode == ' ';
}

void TButton::trackClick(TEvent& event) {
    TRect face = getExtent();
    ++face.a.x;
    --face.b.x;
    --face.b.y;
    do {
        down_ = face.contains(makeLocal(event.mouse.where));
        drawView();
    } while (mouseEvent(event, evMouseMove));
    // The loop ends with the release, whose position decides: letting go outside the face cancels
    // the press.
    down_ = face.contains(makeLocal(event.mouse.where));
    if (down_) {
        down_ = false;
        press();
    }
    drawView();
}

void TButton::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    switch (event.what) {
        case evMouseDown:
            if (!getState(sfDisabled)) trackClick(event);
            // Cleared for a disabled button too, so that the click goes no further.
            clearEvent(event);
            break;
        case evKeyDown:
            if (!getState(sfDisabled) && takesHotKey(event)) {
                press();
                clearEvent(event);
            }
            break;
        case evBroadcast:
            switch (event.message.command) {
                case cmDefault:
                    if (amDefault && !getState(sfDisabled)) {
                        press();
                        clearEvent(event);
                    }
                    break;
                case cmGrabDefault:
                case cmReleaseDefault:
                    // Not cleared, unlike cmDefault, which must press one button only.
                    if (flags & bfDefault) {
                        amDefault = event.message.command == cmReleaseDefault;
                        drawView();
                    }
                    break;
                case cmCommandSetChanged:
                    setState(sfDisabled, !commandEnabled(command));
                    drawView();
                    break;
            }
            break;
    }
}

void TButton::setState(uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    if (aState & sfFocused) makeDefault(enable);
}

// When a focused Chdir button grabs the default, the bfDefault OK button drops its amDefault and
// Enter presses Chdir; losing the focus reverses both. The sender hears its own broadcast too but
// ignores it, since it lacks bfDefault.
void TButton::makeDefault(bool enable) {
    if (flags & bfDefault) return;
    if (owner != nullptr)
        message(owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
    amDefault = enable;
    drawView();
}

void TButton::press() {
    if (flags & bfBroadcast) {
        message(owner, evBroadcast, command, this);
        return;
    }
    TEvent e = messageEvent(evCommand, command, this);
    putEvent(e);
}
