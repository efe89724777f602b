// How attribute bytes look on terminals of every colour depth.
#include <gtest/gtest.h>

#include "tui/color_map.h"
#include "tui/program.h"

namespace {

TEST(ColorMap, AttributesLookAsOnTheVgaAtEveryDepth) {
    using D = TColorDepth;
    struct Case {
        D depth;
        uint8_t attr;
        TCellLook look;
    } cases[] = {
        // The terminal's own colours, in its order (red 1, blue 4); bright through bold at 8.
        {D::ansi8, 0x17, {7, 4, 0}},
        {D::ansi8, 0x1E, {3, 4, styleBold}},
        {D::ansi8, 0x78, {0, 7, styleBold}},
        {D::ansi16, 0x1E, {11, 4, 0}},
        {D::ansi16, 0x78, {8, 7, 0}},
        {D::ansi16, 0x9C, {9, 12, 0}},  // a bright background at 16 colours only
        {D::ansi8, 0x9C, {1, 4, styleBold}},
        // Bright white on light grey, which many themes make nearly one colour: bold blue.
        {D::ansi8, 0x7F, {4, 7, styleBold}},
        {D::ansi16, 0x7F, {4, 7, styleBold}},
        // 256 colours: the fixed cube and grey ramp, whatever the theme.
        {D::xterm256, 0x7F, {231, 248, 0}},
        {D::xterm256, 0x17, {248, 19, 0}},
        {D::xterm256, 0x08, {240, 16, 0}},
        {D::xterm256, 0x3E, {227, 37, 0}},
        {D::xterm256, 0x4C, {203, 124, 0}},
        {D::direct, 0x7F, {0xFFFFFF, 0xAAAAAA, 0}},
        {D::direct, 0x16, {0xAA5500, 0x0000AA, 0}},
        // Monochrome: background = reverse, dark grey = faint, bright = bold, blue = underline.
        {D::mono, 0x07, {0, 0, 0}},
        {D::mono, 0x70, {0, 0, styleReverse}},
        {D::mono, 0x0F, {0, 0, styleBold}},
        {D::mono, 0x08, {0, 0, styleDim}},
        {D::mono, 0x78, {0, 0, styleReverse | styleDim}},
        {D::mono, 0x09, {0, 0, styleBold | styleUnderline}},
        {D::mono, 0x71, {0, 0, styleReverse | styleUnderline}},
    };
    for (const Case& c : cases) {
        const TCellLook got = TColorMap(c.depth).look(c.attr);
        EXPECT_EQ(got, c.look) << "depth " << int(c.depth) << " attr " << std::hex << int(c.attr)
                               << ": " << std::dec << got.fg << "/" << got.bg << "/"
                               << int(got.style);
    }
}

TEST(ColorMap, DepthFollowsTheTerminal) {
    using D = TColorDepth;
    struct Case {
        int colors;
        bool direct;
        D depth;
    } cases[] = {
        {0, false, D::mono},        {2, false, D::mono},    {8, false, D::ansi8},
        {16, false, D::ansi16},     {88, false, D::ansi16}, {256, false, D::xterm256},
        {1 << 24, true, D::direct}, {0, true, D::mono},
    };
    for (const Case& c : cases)
        EXPECT_EQ(colorDepthFor(c.colors, c.direct), c.depth) << c.colors << " " << c.direct;
}

// Every monochrome look must tell a menu's normal, disabled, hot and selected text apart, also
// on a terminal without faint text (a faint look there is plain).
TEST(ColorMap, MonochromeMenusShowDisabledItemsWithoutFaintText) {
    const TPalette& mono = TProgram::standardPalette(apMonochrome);
    const TColorMap map(TColorDepth::mono);
    auto withoutDim = [&](int entry) { return map.look(mono[entry]).style & ~styleDim; };
    const int normal = 2, disabled = 3, hot = 4, selected = 5, selectedHot = 7;
    EXPECT_NE(withoutDim(normal), withoutDim(disabled));
    EXPECT_NE(withoutDim(normal), withoutDim(hot));
    EXPECT_NE(withoutDim(disabled), withoutDim(hot));
    EXPECT_NE(withoutDim(selected), withoutDim(selectedHot));
    for (int entry : {normal, disabled, hot})
        EXPECT_NE(withoutDim(entry), withoutDim(selected)) << entry;
}

}  // namespace
