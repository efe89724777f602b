// TScrollBar: a vertical or horizontal bar of arrows, page areas and a thumb for a value range.
#pragma once

#include <array>
#include <cstdint>

#include "tui/view.h"

// Parts of a scroll bar, as scrollStep() receives them: bit 0 forwards, bit 1 a page,
// bit 2 vertical.
enum : int {
    sbLeftArrow = 0,
    sbRightArrow = 1,
    sbPageLeft = 2,
    sbPageRight = 3,
    sbUpArrow = 4,
    sbDownArrow = 5,
    sbPageUp = 6,
    sbPageDown = 7,
    sbIndicator = 8,
};

// Options of TWindow::standardScrollBar.
enum : uint16_t {
    sbHorizontal = 0x0000,
    sbVertical = 0x0001,
    sbHandleKeyboard = 0x0002,
};

class TScrollBar : public TView {
  public:
    // Vertical when the bounds are one column wide, horizontal otherwise.
    explicit TScrollBar(const TRect& bounds);

    void draw() override;
    const TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;

    // Tells the owner that the value changed (cmScrollBarChanged, infoPtr = this).
    virtual void scrollDraw();
    // How far one click on the given part moves the value.
    virtual int scrollStep(int part);

    void setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep);
    void setRange(int aMin, int aMax);
    void setStep(int aPgStep, int aArStep);
    void setValue(int aValue);

    int value = 0;
    int minVal = 0;
    int maxVal = 0;
    int pgStep = 1;
    int arStep = 1;

  private:
    bool vertical() const { return size.x == 1; }
    int length() const;
    int thumbPos() const;
    void drawThumbMove(int oldThumb);
    int partAt(TPoint local) const;
    void trackArrowsAndPages(TEvent& event, int part);
    void trackThumb(TEvent& event);
    bool handleKey(TEvent& event);

    // left/up arrow, right/down arrow, page area, thumb, page area of an empty range
    std::array<uint8_t, 5> chars_;
    int dragPos_ = -1;  // thumb position while it is dragged, else -1
};
