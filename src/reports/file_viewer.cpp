#include "reports/file_viewer.h"

#include <fstream>

#include "reports/report_output.h"
#include "tui/desk_top.h"
#include "tui/draw_buffer.h"
#include "tui/message_box.h"
#include "tui/scroll_bar.h"

fileInterior::fileInterior(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                           const std::filesystem::path& fileName)
    : TScroller(bounds, hScrollBar, vScrollBar) {
    growMode = gfGrowHiX | gfGrowHiY;
    options |= ofFramed;
    readFile(fileName);
    setLimit(maxColumns, lineCount);
}

void fileInterior::readFile(const std::filesystem::path& fileName) {
    lines.clear();
    lineCount = 0;
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        messageBox("Unable to display game report.  Check the disk.", mfError | mfOKButton);
        return;
    }
    std::string line;
    while (lineCount < maxLines && readReportLine(in, line)) {
        // Nothing right of the scroll limit can be shown.
        if (line.size() > static_cast<size_t>(maxColumns)) line.resize(maxColumns);
        lines.push_back(std::move(line));
        ++lineCount;
    }
}

void fileInterior::draw() {
    const auto color = static_cast<uint8_t>(getColor(1));
    for (int row = 0; row < size.y; ++row) {
        TDrawBuffer b;
        b.moveChar(0, ' ', color, size.x);
        const int index = delta.y + row;
        if (index >= 0 && index < lineCount) {
            const std::string& line = lines[static_cast<size_t>(index)];
            if (delta.x >= 0 && line.size() >= static_cast<size_t>(delta.x))
                b.moveStr(0, std::string_view(line).substr(delta.x, size.x), color);
        }
        writeLine(0, row, size.x, 1, b);
    }
}

fileViewer* reportWindow = nullptr;

fileViewer::fileViewer(const TRect& bounds, std::string_view title,
                       const std::filesystem::path& fileName)
    : TWindow(bounds, title) {
    makeInterior(fileName);
}

fileViewer::~fileViewer() {
    if (reportWindow == this) reportWindow = nullptr;
}

void fileViewer::makeInterior(const std::filesystem::path& fileName) {
    TScrollBar* vScrollBar = standardScrollBar(sbVertical | sbHandleKeyboard);
    TScrollBar* hScrollBar = standardScrollBar(sbHorizontal | sbHandleKeyboard);
    TRect bounds = getClipRect();
    bounds.grow(-1, -1);
    insert(new fileInterior(bounds, hScrollBar, vScrollBar, fileName));
}

void showReportWindow(TDeskTop* deskTop, std::string_view title,
                      const std::filesystem::path& fileName) {
    closeReportWindow();
    auto* window = new fileViewer(deskTop->getExtent(), title, fileName);
    reportWindow = window;
    deskTop->insert(window);
}

void closeReportWindow() {
    TView::destroy(reportWindow);  // its destructor clears reportWindow
}
