// TWindow: a framed group that can be moved, resized, zoomed and closed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tui/group.h"

class TFrame;
class TScrollBar;

// Window flags: what the frame offers.
enum : uint8_t {
    wfMove = 0x01,
    wfGrow = 0x02,
    wfClose = 0x04,
    wfZoom = 0x08,
};

// Window palettes: which block of the application palette a window maps into.
enum : int16_t {
    wpBlueWindow = 0,
    wpCyanWindow = 1,
    wpGrayWindow = 2,
};

class TWindow : public TGroup {
  public:
    TWindow(const TRect& bounds, std::string_view title);

    // Destroys the window when valid(cmClose) agrees.
    virtual void close();
    // The title cut to at most maxSize characters.
    virtual std::string getTitle(int maxSize) const;
    const TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(uint16_t aState, bool enable) override;
    void sizeLimits(TPoint& min, TPoint& max) override;
    void shutDown() override;
    // A scroll bar on the right frame edge (sbVertical) or the bottom one, inserted into
    // the window; sbHandleKeyboard lets it take its keys from anywhere in the window.
    TScrollBar* standardScrollBar(uint16_t aOptions);
    // Toggles between the owner's whole extent and the bounds before zooming.
    virtual void zoom();

    uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;
    TRect zoomRect;
    int16_t palette = wpBlueWindow;
    TFrame* frame = nullptr;
    std::string title;

    static constexpr TPoint minWinSize{16, 6};
};
