// THelpWindow and THelpViewer: a window that shows help topics and follows their cross references.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tui/help_file.h"
#include "tui/scroller.h"
#include "tui/window.h"

// Shows one topic: its title, a blank line and its body, each line wrapped at blanks when it is
// wider than the view. Cross references are drawn in the keyword colour, the selected one in
// the selected-keyword colour. Tab / Shift-Tab select the next / previous reference (scrolling
// it into view), Enter or a double click follows it, Alt-F1 returns to the previous topic.
// Palette (3 entries into the window's): 1 normal text, 2 keyword, 3 selected keyword.
class THelpViewer : public TScroller {
  public:
    // The help file is not owned: it must outlive the viewer.
    THelpViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                const THelpFile* aHelpFile, uint16_t context);

    void draw() override;
    void handleEvent(TEvent& event) override;
    void changeBounds(const TRect& bounds) override;
    const TPalette& getPalette() const override;

    // Shows the topic of context; the current one is remembered for goBack.
    void switchToTopic(uint16_t context);
    // Returns to the topic shown before the last switch; false when there is none.
    bool goBack();

    uint16_t topicContext() const { return context_; }
    const THelpTopic& topic() const { return *topic_; }
    // Index of the selected cross reference in topic().crossRefs, or -1.
    int selectedRef() const { return selected_; }

  private:
    struct Row {
        int line;    // index into text_
        int start;   // first character of the line on this row
        int length;  // characters on this row
    };
    struct Visit {
        uint16_t context;
        int selected;
        TPoint delta;
    };

    void showTopic(uint16_t context, int selected, TPoint at);
    void layOut();
    void selectRef(int index);
    void makeSelectedVisible();
    int refAt(TPoint local) const;
    int rowOfRef(int index) const;
    // The line index of the reference in text_ (title and blank line come first).
    static int shownLine(const THelpCrossRef& ref) { return ref.line + 2; }

    const THelpFile* helpFile_;
    const THelpTopic* topic_ = nullptr;
    uint16_t context_ = 0;
    int selected_ = -1;
    std::vector<std::string> text_;  // title, blank line, body
    std::vector<Row> rows_;
    std::vector<Visit> history_;
};

// A framed, movable, resizable help window around a THelpViewer with both scroll bars. Run
// modally (execView), Esc or its close control end it with cmCancel; otherwise they close it.
// Palette: its 8 entries map to the application palette's 64 to 71 (frame passive, frame
// active, frame icon, scroll bar page, scroll bar controls, normal text, keyword, selected
// keyword), which the program appends to the standard 63.
class THelpWindow : public TWindow {
  public:
    // The help file is not owned: it must outlive the window.
    THelpWindow(const THelpFile* helpFile, uint16_t context);

    const TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;

    THelpViewer* viewer;
};
