// THistory: the Down-arrow list of the lines chosen before for an input line's history id.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tui/list_viewer.h"
#include "tui/view.h"
#include "tui/window.h"

class TInputLine;

// The lines recorded in this run under each history id, the most recent first; a line is kept
// once (recording it again brings it to the front), at most historyLimit per id.
constexpr int historyLimit = 20;
void historyAdd(uint16_t id, std::string_view line);
int historyCount(uint16_t id);
std::string historyStr(uint16_t id, int index);
void clearHistory();

// The small icon beside an input line. A click, or Down in the line, opens the list; the
// chosen line replaces the input line's text. The line's text is recorded when the dialog
// closes with cmOK (the cmRecordHistory broadcast).
class THistory : public TView {
  public:
    THistory(const TRect& bounds, TInputLine* aLink, uint16_t aHistoryId);

    void draw() override;
    const TPalette& getPalette() const override;  // 1 arrow, 2 sides
    void handleEvent(TEvent& event) override;

    TInputLine* link;
    uint16_t historyId;

  private:
    void showList();
};

// The list of a history id inside THistoryWindow: Enter or a double click chooses.
class THistoryViewer : public TListViewer {
  public:
    THistoryViewer(const TRect& bounds, TScrollBar* aVScrollBar, uint16_t aHistoryId);

    const TPalette& getPalette() const override;
    std::string getText(int item, int maxLen) override;
    void handleEvent(TEvent& event) override;
    void selectItem(int item) override;

    uint16_t historyId;
};

// The framed popup that holds a THistoryViewer; ends with cmOK (chosen) or cmCancel.
class THistoryWindow : public TWindow {
  public:
    THistoryWindow(const TRect& bounds, uint16_t historyId);

    const TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    // The chosen line, empty when the list is empty.
    std::string getSelection() const;

  private:
    THistoryViewer* viewer_;
};
