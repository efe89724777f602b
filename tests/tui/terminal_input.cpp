// Mouse reports that must not act, and the repaint after the terminal was taken back.
#include <gtest/gtest.h>

#include <string>

#include "tui/input_decoder.h"
#include "tui_test_support.h"

namespace {

TEST(InputDecoder, ExtraButtonsTheSidewaysWheelAndCellsOffTheScreenDoNothing) {
    const char* reports[] = {
        "\x1b[<66;7;8M",   // wheel left
        "\x1b[<67;7;8M",   // wheel right
        "\x1b[<70;7;8M",   // wheel left with Shift
        "\x1b[<128;7;8M",  // button 8 (back) pressed
        "\x1b[<128;7;8m",  // and released
        "\x1b[<129;7;8M",  // button 9 (forward)
        "\x1b[<65;7;8m",   // a wheel "release"
        "\x1b[<0;0;5M",    // a press left of the screen
        "\x1b[M  !",       // a legacy press left of the screen
    };
    for (const char* bytes : reports) {
        TEvent e;
        e.what = evKeyDown;
        EXPECT_EQ(TInputDecoder::decode(bytes, 0, e), std::string(bytes).size()) << bytes + 1;
        EXPECT_EQ(e.what, evNothing) << bytes + 1;
    }
    TEvent e;
    TInputDecoder::decode("\x1b[<69;7;8M", 0, e);  // the wheel with Shift still scrolls
    EXPECT_EQ(e.what, evMouseWheel);
    EXPECT_EQ(e.mouse.buttons, mbWheelDown);
}

class TerminalTakenBack : public TuiTest {};

// A terminal reports "something happened" (a resize, a stop and continue) as evNothing: the
// program then shows the whole frame again even when no view changed.
TEST_F(TerminalTakenBack, TheFrameIsShownAgain) {
    redraw();
    int before = 0;
    checkpoint([&] { before = term->framesShown(); });
    term->event(TEvent{});
    checkpoint([&] { EXPECT_EQ(term->framesShown(), before + 1); });
    run();
}

}  // namespace
