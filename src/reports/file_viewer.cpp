/*
 * Shows a report's text in a scrolling window, with at most one such window tracked at a time.
 * showReportWindow closes the old window, then builds a fileViewer whose fileInterior copies the
 * lines it can show, so the caller's text need not outlive the call.
 */
#include "reports/file_viewer.h"

#include "reports/report_output.h"
#include "tui/desk_top.h"
#include "tui/draw_buffer.h"
#include "tui/scroll_bar.h"

fileInterior::fileInterior(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                           std::string_view text)
    : TScroller(bounds, hScrollBar, vScrollBar) {
    growMode = gfGrowHiX | gfGrowHiY;
    options |= ofFramed;
    readLines(text);
    // The vertical limit is the line count, so readLines has to run first.
    setLimit(maxColumns, lineCount);
}

void fileInterior::readLines(std::string_view text) {
    lines.clear();
    lineCount = 0;
    for (std::string_view line; lineCount < maxLines && nextReportLine(text, line); ++lineCount) {
        // Nothing right of the scroll limit can be shown.
        lines.emplace_back(line.substr(0, maxColumns));
    }
}

void fileInterior::draw() {
    const auto color = static_cast<uint8_t>(getColor(1));
    TDrawBuffer b;
    const auto [first, end] = paintedRows();
    for (int row = first; row < end; ++row) {
        // Blanking the whole row first clears what a longer line left there, and rows past the
        // last line.
        b.moveChar(0, ' ', color, size.x);
        const int index = delta.y + row;
        if (index >= 0 && index < lineCount) {
            const std::string& line = lines[static_cast<size_t>(index)];
            // substr throws when it starts beyond the end: a 10-character line scrolled by 12 must
            // stay blank.
            if (delta.x >= 0 && line.size() >= static_cast<size_t>(delta.x))
                b.moveStr(0, std::string_view(line).substr(delta.x, size.x), color);
        }
        writeLine(0, row, size.x, 1, b);
    }
}

fileViewer* reportWindow = nullptr;

fileViewer::fileViewer(const TRect& bounds, std::string_view title, std::string_view text)
    : TWindow(bounds, title) {
    makeInterior(text);
}

fileViewer::~fileViewer() {
    // A window that isn't the tracked one must leave the pointer alone.
    if (reportWindow == this) reportWindow = nullptr;
}

void fileViewer::makeInterior(std::string_view text) {
    TScrollBar* vScrollBar = standardScrollBar(sbVertical | sbHandleKeyboard);
    TScrollBar* hScrollBar = standardScrollBar(sbHorizontal | sbHandleKeyboard);
    TRect bounds = getClipRect();
    // Leaves one cell on each side for the frame and scroll bars.
    bounds.grow(-1, -1);
    insert(new fileInterior(bounds, hScrollBar, vScrollBar, text));
}

void showReportWindow(TDeskTop* deskTop, std::string_view title, std::string_view text) {
    // Closing comes first, as the old window can't be reached once the pointer is overwritten.
    closeReportWindow();
    auto* window = new fileViewer(deskTop->getExtent(), title, text);
    reportWindow = window;
    deskTop->insert(window);
}

void closeReportWindow() {
    TView::destroy(reportWindow);  // its destructor clears reportWindow
}
