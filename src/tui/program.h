// TProgram and TApplication: the screen, the event loop, the palettes and the main views.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "tui/desk_top.h"
#include "tui/group.h"
#include "tui/screen_buffer.h"
#include "tui/terminal.h"

class TStatusLine;
class TMenuBar;

// Application palette modes (TProgram::appPalette).
constexpr int apColor = 0;
constexpr int apBlackWhite = 1;
constexpr int apMonochrome = 2;

// Standard application palette entries (the same layout in every mode).
constexpr int appPaletteSize = 63;

class TProgram : public TGroup {
  public:
    static constexpr TPoint minScreenSize{80, 25};

    // The full program: menu bar on line 0, status line on the last line, desktop between.
    // A null terminal means the curses terminal. Give initStatusLine / initMenuBar for none.
    // (A template so that the view types need only be complete where a program is built.)
    template <class StatusLine, class MenuBar>
    TProgram(std::unique_ptr<TTerminal> terminal, StatusLine* (*createStatusLine)(TRect),
             MenuBar* (*createMenuBar)(TRect), TDeskTop* (*createDeskTop)(TRect))
        : TProgram(std::move(terminal), createDeskTop, true) {
        StatusLine* s = createStatusLine(statusLineRect());
        MenuBar* m = createMenuBar(menuBarRect());
        statusLine = s;
        menuBar = m;
        insertLines(s, m);
    }
    // A program with only a desktop (covering the whole screen).
    explicit TProgram(std::unique_ptr<TTerminal> terminal,
                      TDeskTop* (*createDeskTop)(TRect) = &TProgram::initDeskTop)
        : TProgram(std::move(terminal), createDeskTop, false) {}
    ~TProgram() override;

    static TProgram* application;
    static TDeskTop* deskTop;
    static TStatusLine* statusLine;
    static TMenuBar* menuBar;
    static int appPalette;
    static bool showMarkers;  // monochrome: lists mark their selection with characters

    static TStatusLine* initStatusLine(TRect bounds);  // none (null)
    static TMenuBar* initMenuBar(TRect bounds);        // none (null)
    static TDeskTop* initDeskTop(TRect bounds);        // TDeskTop with the 0xB0 background

    // The standard 63-entry application palette of a mode.
    static const TPalette& standardPalette(int mode);

    // For main before the program is built: false (after printing a one-line error to stderr)
    // when the real terminal is smaller than minScreenSize.
    static bool screenLargeEnough(std::string_view programName);

    virtual void run();
    void getEvent(TEvent& event) override;
    void putEvent(TEvent& event) override;
    void handleEvent(TEvent& event) override;  // cmQuit ends the program's loop
    const TPalette& getPalette() const override;
    void draw() override;
    virtual void idle();  // broadcasts cmCommandSetChanged after a change
    virtual void suspend();
    virtual void resume();

    // p when it is valid(cmValid), else destroys it and returns null.
    template <class V>
    V* validView(V* p) {
        return keepIfValid(p) ? p : nullptr;
    }
    // Runs a dialog modally on the desktop with data as its transfer record (set before, read
    // back on cmOK when data is not null), destroys it and returns the closing command
    // (cmCancel when the dialog is null or not valid).
    uint16_t executeDialog(TView* dialog, void* data);
    // Inserts a valid window into the desktop; returns it, or null after destroying it.
    template <class W>
    W* insertWindow(W* w) {
        return insertIfValid(w) ? w : nullptr;
    }

    // Ends every modal loop (each returns cmCancel) and then the program's own.
    // requestExit(false) withdraws the request (for tests that run several scripts).
    void requestExit(bool exit = true) { exitRequested_ = exit; }
    bool exitRequested() const { return exitRequested_; }
    // Marks the whole screen for a repaint before the program next waits for input.
    static void markDirty() { wholeScreen_ = true; }
    // Marks a screen area for a repaint: the views over it draw again, limited to it.
    static void markDirty(const TRect& area);
    // The cursor moved or changed its shape: the frame is shown again.
    static void markCursorMoved() { cursorMoved_ = true; }
    // The content of view's screen area moved dy rows (the view scrolled). Where nothing lies
    // over the area and no other area moved since the last frame, its cells are moved on the
    // screen, the move is passed on to the terminal (which moves what it shows likewise) and
    // only the rows that came in are marked for a repaint: true. Otherwise false, and the view
    // asks for a repaint of all of it.
    static bool markMoved(const TView* view, const TRect& area, int dy);
    // The screen area the repaint under way is limited to.
    static const TRect& paintClip() { return paintClip_; }
    // Repaints now what changed and shows the frame.
    void redraw();
    bool screenTooSmall() const { return tooSmall_; }

    TScreenBuffer& screen() { return screen_; }
    TTerminal& terminal() { return *terminal_; }

  protected:
    TProgram(std::unique_ptr<TTerminal> terminal, TDeskTop* (*createDeskTop)(TRect),
             bool withLines);
    TRect statusLineRect() const;
    TRect menuBarRect() const;

  private:
    void insertLines(TView* statusView, TView* menuView);
    bool keepIfValid(TView* p);
    bool insertIfValid(TView* w);
    void fetchEvent(TEvent& event);
    bool statusLineClick(const TEvent& event) const;
    void cookMouse(TEvent& event);
    bool autoRepeat(TEvent& event);
    int waitTimeout() const;
    void checkSize();
    void drawTooSmall();
    void paint(const TRect& area);
    void paintChanges();
    void checkPaint();
    void show(TPoint cursor, bool cursorVisible, bool insertShape);
    void placeCursor();

    static bool wholeScreen_;
    static bool cursorMoved_;
    static std::vector<TRect> damage_;  // screen areas to repaint, none inside another
    static TRect paintClip_;
    struct Move {
        TRect area;
        int dy = 0;
    };
    static Move move_;
    std::unique_ptr<TTerminal> terminal_;
    TScreenBuffer screen_;
    TView* statusView_ = nullptr;
    TEvent pending_;
    bool exitRequested_ = false;
    bool tooSmall_ = false;
    // Mouse state for double clicks and auto-repeat.
    uint8_t buttonsHeld_ = 0;
    uint8_t buttonsDown_ = 0;  // the buttons of the last press
    TPoint lastWhere_;
    uint64_t lastDownMs_ = 0;
    TPoint lastDownWhere_{-1, -1};
    uint64_t nextAutoMs_ = 0;
};

class TApplication : public TProgram {
  public:
    using TProgram::TProgram;
};
