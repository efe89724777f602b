// How an attribute byte (PC colours) looks on a terminal of a given colour depth.
#pragma once

#include <cstdint>

// Colour depths a terminal can have.
enum class TColorDepth : uint8_t {
    mono,      // no colours: attributes only
    ansi8,     // 8 colours; bright foregrounds through bold
    ansi16,    // the 16 colours of the terminal's own theme
    xterm256,  // the 256-colour palette: the fixed colour cube and grey ramp
    direct,    // 24-bit colour numbers 0xRRGGBB
};

// Text styles of a cell (bits of TCellLook::style).
constexpr uint8_t styleBold = 0x01;
constexpr uint8_t styleDim = 0x02;
constexpr uint8_t styleUnderline = 0x04;
constexpr uint8_t styleReverse = 0x08;

// A cell as the terminal shows it: colour numbers of the terminal (unused in monochrome) and
// styles.
struct TCellLook {
    int fg = 0;
    int bg = 0;
    uint8_t style = 0;

    bool operator==(const TCellLook&) const = default;
};

class TColorMap {
  public:
    explicit TColorMap(TColorDepth depth) : depth_(depth) {}

    TColorDepth depth() const { return depth_; }
    // The look of an attribute byte: foreground in the low nibble, background in the high one.
    TCellLook look(uint8_t attr) const;

  private:
    TColorDepth depth_;
};

// The depth of a terminal from its number of colours and whether it takes 24-bit colours.
TColorDepth colorDepthFor(int colors, bool directColor);
