// TFrame: a window's border with its title, close and zoom controls and resize corner.
#pragma once

#include "tui/view.h"

class TWindow;

class TFrame : public TView {
  public:
    explicit TFrame(const TRect& bounds);

    void draw() override;
    const TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;

  private:
    TWindow* window() const;
    void drawTopLine(uint16_t frameColor, uint16_t titleColor, bool active);
    void drawBottomLine(uint16_t frameColor, bool active);
    bool trackIcon(TEvent& event, int x);
    void postToWindow(uint16_t command);
    void dragWindow(TEvent& event, uint8_t mode);
};
