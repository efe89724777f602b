// The report window: a scrolling view of a report's first lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tui/scroller.h"
#include "tui/window.h"

class TDeskTop;

// The window's scrolling interior: holds up to maxLines lines of the report, each kept up to
// the horizontal scroll limit.
class fileInterior : public TScroller {
  public:
    static constexpr int16_t maxLines = 190;
    static constexpr int maxColumns = 82;  // the horizontal scroll limit

    fileInterior(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                 std::string_view text);

    // Keeps the first maxLines lines of the report's text.
    void readLines(std::string_view text);
    void draw() override;

    int16_t lineCount = 0;
    std::vector<std::string> lines;
};

// The report window: movable, resizable, zoomable and closable, with both scroll bars.
// While it exists `reportWindow` may point to it; its destructor clears that pointer.
class fileViewer : public TWindow {
  public:
    fileViewer(const TRect& bounds, std::string_view title, std::string_view text);
    ~fileViewer() override;

    void makeInterior(std::string_view text);
};

// The report window on the desktop (owned by the desktop); null when none is open. It lives
// beside its view class rather than in the state layer, which knows no screen.
extern fileViewer* reportWindow;

// Shows the report's text in a new report window covering the desktop, replacing the open
// one, and makes it `reportWindow`.
void showReportWindow(TDeskTop* deskTop, std::string_view title, std::string_view text);

// Closes the open report window, if any (Report > Close Report).
void closeReportWindow();
