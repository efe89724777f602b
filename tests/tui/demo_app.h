// A small program on the framework: menu bar, status line, desktop, a scrolling window and
// message boxes; the tests drive it headless and tui_demo runs it in a real terminal.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tui/program.h"
#include "tui/scroller.h"
#include "tui/window.h"

class TMenuBar;
class TStatusLine;

constexpr uint16_t cmDemoWindow = 100;
constexpr uint16_t cmDemoMessage = 101;
constexpr uint16_t cmDemoSave = 102;  // always disabled: the menus show it greyed
constexpr uint16_t cmDemoStats = 103;
constexpr uint16_t cmDemoAbout = 104;

constexpr uint16_t hcDemoWindow = 1000;

// The window's contents: lines "Line 01 abcdef..." wider and longer than the window.
class TDemoInterior : public TScroller {
  public:
    static constexpr int lineCount = 60;
    static constexpr int lineWidth = 100;

    TDemoInterior(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);
    void draw() override;
    static std::string lineText(int line);
};

class TDemoWindow : public TWindow {
  public:
    TDemoWindow(const TRect& bounds, std::string_view title);

    TDemoInterior* interior;
};

class TDemoApp : public TApplication {
  public:
    // A null terminal means the real (curses) one.
    explicit TDemoApp(std::unique_ptr<TTerminal> terminal = nullptr);

    static TMenuBar* initMenuBar(TRect r);
    static TStatusLine* initStatusLine(TRect r);

    // F1 shows the help context in focus (also from inside menus and dialogs).
    void getEvent(TEvent& event) override;
    void handleEvent(TEvent& event) override;

    TDemoWindow* openWindow();

    // The text of the message box closed last, and what it returned.
    uint16_t lastBoxResult = 0;
    std::string lastBoxText;

  private:
    void showBox(const std::string& text);
    bool helpShown_ = false;
};
