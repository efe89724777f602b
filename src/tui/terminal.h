// The terminal interface the program draws to and reads events from.
#pragma once

#include <cstdint>

#include "tui/event.h"
#include "tui/screen_buffer.h"

class TTerminal {
  public:
    virtual ~TTerminal() = default;

    // The current size in cells.
    virtual TPoint size() = 0;
    // Waits up to timeoutMs for input (a negative timeout: until input or a signal comes).
    // Returns false on timeout. Returns true with an event, or with evNothing when something
    // happened that is not an event (a resize, for instance).
    // Mouse events are raw: TProgram adds double clicks and auto-repeat.
    virtual bool getEvent(TEvent& event, int timeoutMs) = 0;
    // Whether input is waiting (the program then delays its redraw until the batch is done).
    virtual bool pending() = 0;
    // Shows a finished frame with the cursor (insertShape: the insert-mode cursor shape). Rows
    // outside the screen's touched rows are as they were in the frame shown before.
    virtual void show(const TScreenBuffer& screen, TPoint cursor, bool cursorVisible,
                      bool insertShape) = 0;
    // The cells of area (on the screen) moved dy rows (negative: up, less than the area's
    // height) since the frame last shown, as when a view scrolls. The rows that only moved are
    // not touched in the next show()'s screen: a terminal that looks only at touched rows moves
    // what it shows likewise, or compares the whole area.
    virtual void moved(const TRect&, int) {}
    // 0 for monochrome, else 8, 16 or 256.
    virtual int colors() = 0;
    // Gives the terminal back and stops the process (job control); returns when continued.
    virtual void suspend() = 0;
    // Takes the terminal again after suspend(); the next show() repaints everything.
    virtual void resume() = 0;
    // True once the terminal has gone away (hangup, end of input).
    virtual bool hungUp() = 0;
    // True where each repaint of a part of the screen is to be checked against a repaint of
    // all of it (the tests' terminal).
    virtual bool checksRepaints() { return false; }
    // Milliseconds of a monotonic clock (used for double clicks and auto-repeat).
    virtual uint64_t nowMs();
};
