// TScroller: a view of a larger virtual area, moved by its scroll bars.
#pragma once

#include "tui/view.h"

class TScrollBar;

class TScroller : public TView {
  public:
    // The scroll bars (either may be null) belong to the owner; the scroller follows them.
    TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

    void changeBounds(const TRect& bounds) override;
    const TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(uint16_t aState, bool enable) override;
    void shutDown() override;

    // Takes delta from the scroll bars and redraws when it changed.
    virtual void scrollDraw();
    void scrollTo(int x, int y);
    // The size of the virtual area; the scroll bars' ranges and page steps follow it.
    void setLimit(int x, int y);

    TPoint delta{0, 0};
    TPoint limit{0, 0};
    TScrollBar* hScrollBar;
    TScrollBar* vScrollBar;

  private:
    void checkDraw();
    void showScrollBar(TScrollBar* bar);
    void scrollWheel(const TEvent& event);

    int drawLock_ = 0;
    bool drawFlag_ = false;
};
