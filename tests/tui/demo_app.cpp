/*
 * Builds a small application whose menu bar and status line produce commands and whose windows
 * show generated text in a scrolling view. The constructor hands the static builder functions to
 * the base class, which uses them to set up the screen. Every event is fetched through getEvent,
 * where a help command is answered at once; other commands travel on to handleEvent, which opens a
 * window or a message box. Both end in showBox, which leaves the text and result of the box in
 * public fields for a caller to inspect.
 */
#include "demo_app.h"

#include <utility>

#include "tui/menu_view.h"
#include "tui/message_box.h"
#include "tui/scroll_bar.h"
#include "tui/status_line.h"

TDemoInterior::TDemoInterior(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar)
    : TScroller(bounds, hScrollBar, vScrollBar) {
    // The right and bottom edges follow the owner's when it is resized, so the text area grows
    // with the window.
    growMode = gfGrowHiX | gfGrowHiY;
    options |= ofFramed;
    setLimit(lineWidth, lineCount);
}

// The line index counts from zero and the shown number from one: index 8 gives "09", index 9 gives
// "10". The eight-character prefix is followed by 92 letters, starting at 'a' plus the index
// modulo 26, so every line is exactly lineWidth long.
std::string TDemoInterior::lineText(int line) {
    std::string text = "Line " + std::string(line < 9 ? "0" : "") + std::to_string(line + 1) + " ";
    for (int i = 0; static_cast<int>(text.size()) < lineWidth; ++i)
        text += static_cast<char>('a' + (line + i) % 26);
    return text;
}

void TDemoInterior::draw() {
    uint8_t color = static_cast<uint8_t>(getColor(1));
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        // The row is blanked first, so rows past the last line and cells beyond the text show no
        // leftovers.
        b.moveChar(0, ' ', color, size.x);
        int line = delta.y + y;
        // The view into the temporary string is valid only until this statement ends, so it must
        // be used here. substr throws if delta.x lies past the text, which is why each line must
        // be as long as the limit set in the constructor.
        if (line < lineCount) b.moveStr(0, std::string_view(lineText(line)).substr(delta.x), color);
        writeLine(0, y, size.x, 1, b);
    }
}

TDemoWindow::TDemoWindow(const TRect& bounds, std::string_view title) : TWindow(bounds, title) {
    helpCtx = hcDemoWindow;
    TScrollBar* v = standardScrollBar(sbVertical | sbHandleKeyboard);
    TScrollBar* h = standardScrollBar(sbHorizontal | sbHandleKeyboard);
    // Shrinking by one cell on each side keeps the interior off the frame: a 40 by 12 window
    // leaves 38 by 10. The scroll bars are made first because the interior takes them in its
    // constructor.
    TRect r = getClipRect();
    r.grow(-1, -1);
    interior = new TDemoInterior(r, h, v);
    insert(interior);
}

// The builders are static because they are needed while the base class is being constructed,
// before this object's own members exist.
TDemoApp::TDemoApp(std::unique_ptr<TTerminal> terminal)
    : TApplication(std::move(terminal), &TDemoApp::initStatusLine, &TDemoApp::initMenuBar,
                   &TProgram::initDeskTop) {
    disableCommand(cmDemoSave);
}

TMenuBar* TDemoApp::initMenuBar(TRect r) {
    r.b.y = r.a.y + 1;
    auto more =
        std::make_unique<TMenu>(TMenu() + TMenuItem("~A~bout...", cmDemoAbout, kbNoKey, 25));
    // The additions run left to right, so items join the submenu named last: those after Window
    // belong to it and not to File. The nested menu is moved in, which leaves the local pointer
    // empty.
    return new TMenuBar(
        r, TSubMenu("~F~ile", kbAltF) + TMenuItem("~N~ew window", cmDemoWindow, kbF3, 11, "F3") +
               TMenuItem("~M~essage...", cmDemoMessage, kbNoKey, 12) + newLine() +
               TMenuItem("~S~ave", cmDemoSave, kbNoKey, 13) +
               TMenuItem("~S~tatistics...", cmDemoStats, kbNoKey, 14) + newLine() +
               TMenuItem("E~x~it", cmQuit, kbNoKey, 15, "Alt-X") + TSubMenu("~W~indow", kbAltW) +
               TMenuItem("~Z~oom", cmZoom, kbF5, 21, "F5") +
               TMenuItem("~N~ext", cmNext, kbNoKey, 22) +
               TMenuItem("~C~lose", cmClose, kbAltF3, 23, "Alt-F3") + newLine() +
               TMenuItem("~M~ore", kbNoKey, std::move(more), 24));
}

TStatusLine* TDemoApp::initStatusLine(TRect r) {
    r.a.y = r.b.y - 1;
    std::vector<TStatusDef> defs;
    // The second definition's range also takes in hcDemoWindow, so the specific one has to stay in
    // front of it.
    defs.push_back(TStatusDef(hcDemoWindow, hcDemoWindow) + TStatusItem({}, kbF10, cmMenu) +
                   TStatusItem("~F1~ Help", kbF1, cmHelp) + TStatusItem("~F5~ Zoom", kbF5, cmZoom) +
                   TStatusItem("~Alt-F3~ Close", kbAltF3, cmClose) +
                   TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit));
    defs.push_back(TStatusDef(0, 0xFFFF) + TStatusItem({}, kbF10, cmMenu) +
                   TStatusItem("~F1~ Help", kbF1, cmHelp) +
                   TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit));
    return new TStatusLine(r, std::move(defs));
}

// The fields are set only after the box has closed. If F1 opens a help box over another box, the
// inner one records first and the outer one overwrites it on closing.
void TDemoApp::showBox(const std::string& text) {
    uint16_t result = messageBox(text, mfInformation | mfOKButton);
    lastBoxText = text;
    lastBoxResult = result;
}

void TDemoApp::getEvent(TEvent& event) {
    TApplication::getEvent(event);
    if (event.what == evCommand && event.message.command == cmHelp && !helpShown_) {
        // The help box runs its own event loop, which comes back through getEvent. The flag keeps
        // a second F1 from stacking another box; that command is then passed on uncleared.
        helpShown_ = true;
        showBox("Help context " + std::to_string(getHelpCtx()));
        helpShown_ = false;
        clearEvent(event);
    }
}

TDemoWindow* TDemoApp::openWindow() {
    return insertWindow(new TDemoWindow(TRect(5, 2, 45, 14), "Demo"));
}

void TDemoApp::handleEvent(TEvent& event) {
    // The base class goes first and clears what it consumes, so the check below sees only commands
    // still unhandled. Unknown ones return early and stay uncleared.
    TApplication::handleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
        case cmDemoWindow:
            openWindow();
            break;
        case cmDemoMessage:
            showBox("Hello from the demo.");
            break;
        case cmDemoStats:
            showBox("Statistics");
            break;
        case cmDemoAbout:
            showBox("A demo of the framework");
            break;
        default:
            return;
    }
    clearEvent(event);
}
