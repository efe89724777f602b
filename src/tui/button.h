// TButton: a button with a ~hot~ title that sends its command when pressed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tui/hot_key_text.h"
#include "tui/view.h"

// Button flags.
constexpr uint8_t bfNormal = 0x00;
constexpr uint8_t bfDefault = 0x01;    // pressed by Enter unless another button has the focus
constexpr uint8_t bfLeftJust = 0x02;   // title at the left instead of centred
constexpr uint8_t bfBroadcast = 0x04;  // press broadcasts the command to the owner

class TButton : public TView {
  public:
    TButton(const TRect& bounds, std::string_view aTitle, uint16_t aCommand, uint8_t aFlags);

    void draw() override;
    // 1 normal, 2 default, 3 selected, 4 disabled text, 5-7 their shortcuts, 8 shadow.
    const TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(uint16_t aState, bool enable) override;

    // Sends the command: an evCommand event (infoPtr this) or, with bfBroadcast, a broadcast.
    virtual void press();
    // While a button that is not the bfDefault one has the focus it takes over Enter.
    void makeDefault(bool enable);

    std::string title;  // with the ~hot~ letter
    uint16_t command;
    uint8_t flags;
    bool amDefault;

  private:
    bool takesHotKey(const TEvent& event) const;
    void trackClick(TEvent& event);
    uint16_t faceColor() const;
    void drawTitle(TDrawBuffer& b, int faceWidth, int indent, uint16_t color);

    THotKeyText hotKey_;
    bool down_ = false;  // drawn pressed while the mouse holds it
};
