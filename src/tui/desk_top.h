// TDeskTop, the area between menu bar and status line, and TBackground, its patterned floor.
#pragma once

#include "tui/group.h"

class TBackground : public TView {
  public:
    TBackground(const TRect& bounds, char aPattern);
    void draw() override;                         // fills the view with pattern in colour 1
    const TPalette& getPalette() const override;  // 1 -> the application's entry 1

    char pattern;
};

class TDeskTop : public TGroup {
  public:
    static constexpr char defaultBkgrnd = '\xB0';

    explicit TDeskTop(const TRect& bounds,
                      TBackground* (*createBackground)(TRect) = &TDeskTop::initBackground);
    // The default background: the whole extent in the 0xB0 shade.
    static TBackground* initBackground(TRect bounds);
    void handleEvent(TEvent& event) override;  // cmNext / cmPrev cycle through the windows
    // Grows or shrinks with the screen; a window or dialog that the new size leaves partly
    // outside is moved back onto it (as far as its size allows), so it stays reachable.
    void changeBounds(const TRect& bounds) override;
    void shutDown() override;

    TBackground* background = nullptr;
};
