// The real terminal, through ncursesw: UTF-8 output of cp437 cells, keys, mouse, resize, job
// control.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tui/color_map.h"
#include "tui/terminal.h"

class CursesTerminal : public TTerminal {
  public:
    CursesTerminal();
    ~CursesTerminal() override;

    // The size of the controlling terminal without starting curses (for the start-up check).
    static std::optional<TPoint> querySize();

    TPoint size() override;
    bool getEvent(TEvent& event, int timeoutMs) override;
    bool pending() override;
    void show(const TScreenBuffer& screen, TPoint cursor, bool cursorVisible,
              bool insertShape) override;
    void moved(const TRect& area, int dy) override;
    int colors() override { return colors_; }
    void suspend() override;
    void resume() override;
    bool hungUp() override;

  private:
    bool readInput(int timeoutMs);
    bool decodeNext(TEvent& event);
    // A curses cell of each attribute byte (its attributes and colour pair), made when first
    // used; a cell shown is a copy with its character put in.
    struct CellForms;
    void makeForm(uint8_t attr);
    void showRow(int y, const TScreenCell* cells, int width);
    bool applyMove(const TScreenBuffer& screen);
    void dropMoveWindow();
    void putRun(int x, int y, const TScreenCell* cells, int n);
    short makePair(int fg, int bg);
    void repaintAll();

    TScreenBuffer last_;      // the frame last shown (only changed cells are sent)
    bool lastShown_ = false;  // false: last_ is not on the terminal (all cells are sent)
    TRect moveArea_;          // moved(): applied by the next show()
    int moveRows_ = 0;
    // A curses window over the last moved area, kept for the next move of the same area
    // (deleting it would mark the whole screen as changed).
    struct _win_st* moveWindow_ = nullptr;
    TRect moveWindowArea_;
    std::string input_;  // bytes read and not yet decoded
    uint64_t inputSinceMs_ = 0;
    TPoint size_;
    int colors_ = 0;
    bool utf8_ = false;
    TColorMap colorMap_{TColorDepth::mono};
    std::unique_ptr<CellForms> forms_;
    std::map<std::pair<int, int>, short> pairOfColors_;
    short nextPair_ = 1;
    bool hungUp_ = false;  // end of input
};
