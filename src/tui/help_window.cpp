/*
 * Shows help topics in a scrolling view, wraps their lines, and lets the reader follow cross
 * references and go back. showTopic builds text_ from title, blank line and body, and layOut cuts
 * it into rows_, on which drawing, hit testing and scrolling to a reference all work. Rows hold
 * positions in text_ and references hold positions in the topic's lines, so rows_ must be rebuilt
 * whenever the text or the width changes. The window around the viewer supplies the scroll bars
 * and decides how closing ends it.
 */
#include "tui/help_window.h"

#include <algorithm>

#include "tui/scroll_bar.h"

namespace {

// Shown when a viewer is given no help file at all.
const THelpFile& noHelpFile() {
    // Static because the viewer keeps a pointer to it after this call returns.
    static const THelpFile empty{std::string_view{}};
    return empty;
}

bool refOnLine(const THelpCrossRef& ref, int line) {
    return ref.line + 2 == line;
}

}  // namespace

THelpViewer::THelpViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                         const THelpFile* aHelpFile, uint16_t context)
    : TScroller(bounds, aHScrollBar, aVScrollBar),
      helpFile_(aHelpFile ? aHelpFile : &noHelpFile()) {
    options |= ofSelectable;
    growMode = gfGrowHiX | gfGrowHiY;
    showTopic(context, 0, {0, 0});
}

const TPalette& THelpViewer::getPalette() const {
    static const TPalette palette({6, 7, 8});
    return palette;
}

void THelpViewer::showTopic(uint16_t context, int selected, TPoint at) {
    context_ = context;
    // Points into the help file, so the file must outlive the viewer.
    topic_ = &helpFile_->getTopic(context);
    text_.clear();
    text_.push_back(topic_->title);
    text_.emplace_back();
    text_.insert(text_.end(), topic_->lines.begin(), topic_->lines.end());
    const int refs = static_cast<int>(topic_->crossRefs.size());
    // -1 means that the topic has no references; otherwise selected_ is a valid index.
    selected_ = refs == 0 ? -1 : std::clamp(selected, 0, refs - 1);
    // Layout sets the scroll limits of the new topic, so it has to come before scrolling to the
    // wanted position.
    layOut();
    scrollTo(at.x, at.y);
    drawView();
}

void THelpViewer::switchToTopic(uint16_t context) {
    // Saved first, since showTopic overwrites the context, the selection and the scroll position.
    history_.push_back({context_, selected_, delta});
    showTopic(context, 0, {0, 0});
}

bool THelpViewer::goBack() {
    if (history_.empty()) return false;
    const Visit visit = history_.back();
    history_.pop_back();
    // Calls showTopic directly, because switchToTopic would add the topic being left to the
    // history again.
    showTopic(visit.context, visit.selected, visit.delta);
    return true;
}

// Breaks every line wider than the view at its last blank that fits (never inside a cross
// reference unless there is no other blank); a word longer than the view is cut.
void THelpViewer::layOut() {
    // At width 0 the cut would equal the start and the loop below would never advance.
    const int width = std::max(size.x, 1);
    rows_.clear();
    int widest = 0;
    for (int line = 0; line < static_cast<int>(text_.size()); ++line) {
        const std::string& s = text_[static_cast<std::size_t>(line)];
        const int length = static_cast<int>(s.size());
        auto breakable = [&](int pos) {
            if (s[static_cast<std::size_t>(pos)] != ' ') return false;
            return std::none_of(
                topic_->crossRefs.begin(), topic_->crossRefs.end(), [&](const THelpCrossRef& r) {
                    return refOnLine(r, line) && pos >= r.offset && pos < r.offset + r.length;
                });
        };
        int start = 0;
        while (length - start > width) {
            // cut is the first character that does not fit; a blank there is a good break, as it
            // is not shown. At width 7, "one two three" becomes "one two" and, from position 8,
            // "three".
            int cut = start + width;
            while (cut > start && !breakable(cut))
                --cut;
            // No usable blank was found, so the row is filled to the full width, even through a
            // reference.
            if (cut == start) cut = start + width;
            rows_.push_back({line, start, cut - start});
            widest = std::max(widest, cut - start);
            start = cut;
            while (start < length && s[static_cast<std::size_t>(start)] == ' ')
                ++start;
        }
        // An empty line still needs its one row, while a wrapped line of which only trailing
        // blanks were left gets no further row.
        if (start < length || start == 0) {
            rows_.push_back({line, start, length - start});
            widest = std::max(widest, length - start);
        }
    }
    setLimit(widest, static_cast<int>(rows_.size()));
}

void THelpViewer::changeBounds(const TRect& bounds) {
    // The base class goes first because layOut reads the new size.
    TScroller::changeBounds(bounds);
    layOut();
    drawView();
}

void THelpViewer::draw() {
    const uint8_t normal = static_cast<uint8_t>(getColor(1));
    const uint8_t keyword = static_cast<uint8_t>(getColor(2));
    const uint8_t selectedKeyword = static_cast<uint8_t>(getColor(3));
    TDrawBuffer b;
    const auto [first, end] = paintedRows();
    for (int y = first; y < end; ++y) {
        b.moveChar(0, ' ', normal, size.x);
        const int r = delta.y + y;
        if (r < static_cast<int>(rows_.size())) {
            const Row& row = rows_[static_cast<std::size_t>(r)];
            const std::string_view text =
                std::string_view(text_[static_cast<std::size_t>(row.line)])
                    .substr(static_cast<std::size_t>(row.start),
                            static_cast<std::size_t>(row.length));
            // A row may end left of the scroll position, and substr throws when it starts beyond
            // the end.
            if (delta.x < row.length)
                b.moveStr(0, text.substr(static_cast<std::size_t>(delta.x)), normal);
            const auto& refs = topic_->crossRefs;
            for (int k = 0; k < static_cast<int>(refs.size()); ++k) {
                const THelpCrossRef& ref = refs[static_cast<std::size_t>(k)];
                if (!refOnLine(ref, row.line)) continue;
                // A reference may be split over several rows, so only its part on this row is
                // coloured.
                const int from = std::max(ref.offset, row.start);
                const int to = std::min(ref.offset + ref.length, row.start + row.length);
                for (int c = from; c < to; ++c) {
                    // From line position to view column: position 20 in a row starting at 15,
                    // scrolled by 2, lands in column 3.
                    const int x = c - row.start - delta.x;
                    if (x >= 0 && x < size.x)
                        b.putAttribute(x, k == selected_ ? selectedKeyword : keyword);
                }
            }
        }
        writeLine(0, y, size.x, 1, b);
    }
}

// Finds the row where the reference begins, the last one of its line that starts at or before its
// offset. With rows starting at 0, 40 and 78, offset 50 gives the second.
int THelpViewer::rowOfRef(int index) const {
    const THelpCrossRef& ref = topic_->crossRefs[static_cast<std::size_t>(index)];
    int found = 0;
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        const Row& row = rows_[static_cast<std::size_t>(r)];
        if (refOnLine(ref, row.line) && row.start <= ref.offset) found = r;
    }
    return found;
}

// Reverses the mapping used in draw, from a view position to a reference index. Gives -1 past the
// end of a row or below the last one.
int THelpViewer::refAt(TPoint local) const {
    const int r = delta.y + local.y;
    if (local.y < 0 || r >= static_cast<int>(rows_.size())) return -1;
    const Row& row = rows_[static_cast<std::size_t>(r)];
    const int c = row.start + delta.x + local.x;
    if (local.x < 0 || c >= row.start + row.length) return -1;
    const auto& refs = topic_->crossRefs;
    for (int k = 0; k < static_cast<int>(refs.size()); ++k) {
        const THelpCrossRef& ref = refs[static_cast<std::size_t>(k)];
        if (refOnLine(ref, row.line) && c >= ref.offset && c < ref.offset + ref.length) return k;
    }
    return -1;
}

// Needs a valid selected_; selectRef returns early when the topic has no references. Scrolls only
// as far as needed.
void THelpViewer::makeSelectedVisible() {
    const THelpCrossRef& ref = topic_->crossRefs[static_cast<std::size_t>(selected_)];
    const int r = rowOfRef(selected_);
    const int col = ref.offset - rows_[static_cast<std::size_t>(r)].start;
    TPoint to = delta;
    if (r < to.y) to.y = r;
    // Puts the row at the bottom edge: row 20 in a view 10 high gives a top row of 11.
    if (r >= to.y + size.y) to.y = r - size.y + 1;
    if (col < to.x) to.x = col;
    if (col + ref.length > to.x + size.x) to.x = std::max(col + ref.length - size.x, 0);
    scrollTo(to.x, to.y);
}

void THelpViewer::selectRef(int index) {
    const int refs = static_cast<int>(topic_->crossRefs.size());
    if (refs == 0) return;
    // Wraps both ways. The added refs handles negative remainders: of 3 references, index -1
    // becomes 2.
    selected_ = (index % refs + refs) % refs;
    makeSelectedVisible();
    drawView();
}

void THelpViewer::handleEvent(TEvent& event) {
    TScroller::handleEvent(event);
    if (event.what == evKeyDown) {
        switch (event.keyDown.keyCode) {
            case kbTab:
                selectRef(selected_ + 1);
                break;
            case kbShiftTab:
                selectRef(selected_ - 1);
                break;
            case kbEnter:
                // Returning here skips clearEvent, so Enter stays available to others when there
                // is nothing to follow.
                if (selected_ < 0) return;
                switchToTopic(topic_->crossRefs[static_cast<std::size_t>(selected_)].context);
                break;
            case kbAltF1:
                goBack();
                break;
            default:
                return;
        }
        clearEvent(event);
    } else if (event.what == evMouseDown) {
        const int k = refAt(makeLocal(event.mouse.where));
        if (k >= 0) {
            selectRef(k);
            if (event.mouse.doubleClick)
                switchToTopic(topic_->crossRefs[static_cast<std::size_t>(k)].context);
        }
        // A press beside a reference is consumed as well.
        clearEvent(event);
    }
}

THelpWindow::THelpWindow(const THelpFile* helpFile, uint16_t context)
    : TWindow(TRect(0, 0, 50, 18), "Help") {
    options |= ofCentered;
    TRect r = getExtent();
    // Leaves two columns and one row free on each side, 46 by 16 of the 50 by 18 window.
    r.grow(-2, -1);
    // The bars must exist before the viewer, whose constructor already lays out a topic and sets
    // the scroll limits.
    TScrollBar* h = standardScrollBar(sbHorizontal | sbHandleKeyboard);
    TScrollBar* v = standardScrollBar(sbVertical | sbHandleKeyboard);
    viewer = new THelpViewer(r, h, v, helpFile, context);
    insert(viewer);
}

const TPalette& THelpWindow::getPalette() const {
    static const TPalette palette({64, 65, 66, 67, 68, 69, 70, 71});
    return palette;
}

void THelpWindow::handleEvent(TEvent& event) {
    const bool esc = event.what == evKeyDown && event.keyDown.keyCode == kbEsc;
    const bool closeCommand =
        event.what == evCommand &&
        ((event.message.command == cmClose &&
          (event.message.infoPtr == nullptr || event.message.infoPtr == this)) ||
         event.message.command == cmCancel);
    if (esc || closeCommand) {
        // Has to come before close(), after which no member may be used.
        clearEvent(event);
        // A modal window only ends its loop here; execView does not delete it, so it is still
        // there for the caller.
        if (state & sfModal)
            endModal(cmCancel);
        else
            close();  // destroys this window
        return;
    }
    TWindow::handleEvent(event);
}
