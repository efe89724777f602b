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

// Decoding of the bytes a terminal sends for keys and the xterm mouse (pure, so that tests can
// feed it directly).
struct TInputDecoder {
    // The ESC delay: an ESC followed by a letter within it is Alt+letter; alone it is Esc.
    static constexpr int escDelayMs = 25;

    // Decodes one key or mouse report from the front of bytes (UTF-8 text; a byte that is not
    // UTF-8 counts as Latin-1). Returns the number of bytes used: 0 while bytes may be the start
    // of a longer sequence and elapsedMs (since its first byte came) is within escDelayMs.
    // Unknown sequences and characters without a cp437 form are used up as evNothing.
    static size_t decode(std::string_view bytes, int elapsedMs, TEvent& event);
};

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
    void putRun(int x, int y, const TScreenCell* cells, int n);
    short makePair(int fg, int bg);
    void repaintAll();

    TScreenBuffer last_;      // the frame last shown (only changed cells are sent)
    bool lastShown_ = false;  // false: last_ is not on the terminal (all cells are sent)
    std::string input_;       // bytes read and not yet decoded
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
