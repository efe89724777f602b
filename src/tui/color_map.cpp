#include "tui/color_map.h"

#include <array>

namespace {

constexpr int pcBlue = 1;
constexpr int pcLightGray = 7;
constexpr int pcDarkGray = 8;
constexpr int pcWhite = 15;

// PC colour numbers (blue 1, red 4) in the terminal's order (red 1, blue 4).
constexpr std::array<int, 8> ansiOf{0, 4, 2, 6, 1, 5, 3, 7};

// The PC colours as the VGA showed them, in the 256-colour palette's cube and grey ramp (which
// terminals do not re-theme, unlike their first 16 colours) and as 24-bit numbers.
constexpr std::array<int, 16> xterm256Of{16,  19, 34, 37, 124, 127, 130, 248,
                                         240, 63, 83, 87, 203, 207, 227, 231};
constexpr std::array<int, 16> rgbOf{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Without colours: a background makes reverse video, dark grey is faint, bright is bold and
// blue underlines (the monochrome adapter's convention).
TCellLook monochrome(int fg, int bg) {
    TCellLook look;
    if ((bg & 7) != 0) look.style |= styleReverse;
    if (fg == pcDarkGray)
        look.style |= styleDim;
    else if (fg & 8)
        look.style |= styleBold;
    if ((fg & 7) == pcBlue) look.style |= styleUnderline;
    return look;
}

// The terminal's own 8 or 16 colours. Its light grey is often nearly white, so bright white
// text on light grey (active frames and titles, the focused control's label) would vanish:
// such text is shown in bold blue.
TCellLook themed(int fg, int bg, bool sixteen) {
    if (fg == pcWhite && bg == pcLightGray) return {ansiOf[pcBlue], ansiOf[pcLightGray], styleBold};
    TCellLook look{ansiOf[fg & 7], ansiOf[bg & 7], 0};
    if (sixteen) {
        look.fg += fg & 8;
        look.bg += bg & 8;
    } else if (fg & 8) {
        look.style = styleBold;
    }
    return look;
}

}  // namespace

TCellLook TColorMap::look(uint8_t attr) const {
    const int fg = attr & 0x0F, bg = attr >> 4;
    switch (depth_) {
        case TColorDepth::mono:
            return monochrome(fg, bg);
        case TColorDepth::ansi8:
            return themed(fg, bg, false);
        case TColorDepth::ansi16:
            return themed(fg, bg, true);
        case TColorDepth::xterm256:
            return {xterm256Of[fg], xterm256Of[bg], 0};
        case TColorDepth::direct:
            return {rgbOf[fg], rgbOf[bg], 0};
    }
    return {};
}

TColorDepth colorDepthFor(int colors, bool directColor) {
    if (colors < 8) return TColorDepth::mono;
    if (directColor) return TColorDepth::direct;
    if (colors >= 256) return TColorDepth::xterm256;
    return colors >= 16 ? TColorDepth::ansi16 : TColorDepth::ansi8;
}
