// An in-memory terminal for tests: a script of input and snapshots of the shown frames.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tui/terminal.h"

class HeadlessTerminal : public TTerminal {
  public:
    explicit HeadlessTerminal(TPoint size = {80, 25}, int colors = 16);

    // Script. When the script runs out the terminal asks the application to exit.
    void key(uint16_t keyCode);
    void keys(std::initializer_list<uint16_t> keyCodes);
    void type(std::string_view cp437Text);  // each byte one key
    void mouse(uint16_t what, TPoint where, uint8_t buttons = mbLeftButton,
               bool doubleClick = false);
    void click(TPoint where, bool doubleClick = false);  // press and release
    void wheel(TPoint where, bool down);
    void event(const TEvent& ev);
    // Runs check when reached; the frame shown then is the current one.
    void checkpoint(std::function<void()> check);
    // A wait of ms without input (a timeout: the program idles, a held button auto-repeats).
    void wait(int ms);
    // Changes the size when reached.
    void resizeTo(TPoint newSize);
    // Changes the size at once.
    void resize(TPoint newSize) { size_ = newSize; }
    // Clock milliseconds that pass with every script item (default 400: no accidental
    // double clicks; lower it to test them).
    void setStepMs(int ms) { stepMs_ = ms; }
    size_t scriptLeft() const { return script_.size(); }

    // Snapshots of the last frame shown.
    std::string line(int y) const;                    // UTF-8
    std::string screenText() const;                   // all lines joined with '\n'
    std::string text(int x, int y, int width) const;  // UTF-8 of width cells from (x, y)
    uint8_t attr(int x, int y) const;
    uint8_t charAt(int x, int y) const;  // the raw cp437 byte
    TPoint cursor() const { return cursor_; }
    bool cursorVisible() const { return cursorVisible_; }
    bool cursorInsert() const { return cursorInsert_; }
    int framesShown() const { return framesShown_; }
    // The rows the last frame sent (those touched, as a real terminal compares only those;
    // a move passed before it moved the rest), and that move (dy 0: none).
    const std::vector<int>& rowsSent() const { return rowsSent_; }
    const TRect& lastMoveArea() const { return lastMove_.area; }
    int lastMoveDy() const { return lastMove_.dy; }
    int suspendCount() const { return suspendCount_; }

    TPoint size() override { return size_; }
    bool getEvent(TEvent& ev, int timeoutMs) override;
    bool pending() override;
    void show(const TScreenBuffer& screen, TPoint cursor, bool cursorVisible,
              bool insertShape) override;
    int colors() override { return colors_; }
    void moved(const TRect& area, int dy) override { move_ = {area, dy}; }
    void suspend() override { ++suspendCount_; }
    void resume() override { sendAll_ = true; }
    bool hungUp() override { return false; }
    uint64_t nowMs() override { return clock_; }
    bool checksRepaints() override { return checksRepaints_; }
    // Off for benchmarks, which count the repaint of the parts alone.
    void setChecksRepaints(bool on) { checksRepaints_ = on; }

  private:
    struct Item {
        enum Kind { Event, Check, Wait, Resize } kind;
        TEvent ev;
        std::function<void()> check;
        int ms = 0;
        TPoint newSize;
    };

    TPoint size_;
    int colors_;
    std::deque<Item> script_;
    struct Move {
        TRect area;
        int dy = 0;
    };
    // The frame shown: the touched rows of each screen shown, the others moved as told.
    TScreenBuffer frame_;
    bool sendAll_ = true;
    Move move_;
    Move lastMove_;
    std::vector<int> rowsSent_;
    TPoint cursor_;
    bool cursorVisible_ = false;
    bool cursorInsert_ = false;
    int framesShown_ = 0;
    int suspendCount_ = 0;
    int stepMs_ = 400;
    bool checksRepaints_ = true;
    uint64_t clock_ = 1000000;
};
