// Helpers for the dialog and control tests: keys from text, a dialog to put controls in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tui/dialog.h"
#include "tui_test_support.h"

// The key codes of a text, one per character.
inline std::vector<uint16_t> textKeys(std::string_view text) {
    std::vector<uint16_t> k;
    for (char c : text)
        k.push_back(static_cast<uint8_t>(c));
    return k;
}

// a followed by b.
inline std::vector<uint16_t> operator+(std::vector<uint16_t> a, const std::vector<uint16_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ControlsTest : public TuiTest {
  protected:
    // colors: what the terminal offers (0: monochrome).
    explicit ControlsTest(int colors = 16) : TuiTest({80, 25}, colors) {}
    // An empty dialog at (10, 5)-(70, 20), already on the desktop so that screen positions
    // of its controls are known before it runs.
    TDialog* dialog(std::string_view title = "Test", TRect bounds = TRect(10, 5, 70, 20)) {
        auto* d = new TDialog(bounds, title);
        desk().insert(d);
        return d;
    }
    void keys(const std::vector<uint16_t>& codes) {
        for (uint16_t c : codes)
            key(c);
    }
    using TuiTest::keys;
    // The screen position of point p of view v.
    static TPoint at(const TView* v, TPoint p) { return v->makeGlobal(p); }
    // w cells of screen row y from column x, as UTF-8.
    std::string cells(int x, int y, int w) const {
        std::string row = line(y), out;
        int col = 0;
        for (size_t i = 0; i < row.size(); ++col) {
            size_t n = 1;
            while (i + n < row.size() && (static_cast<uint8_t>(row[i + n]) & 0xC0) == 0x80)
                ++n;
            if (col >= x && col < x + w) out += row.substr(i, n);
            i += n;
        }
        return out;
    }
    // w cells of view v's row y from its column x.
    std::string cells(const TView* v, int x, int y, int w) const {
        TPoint p = at(v, {x, y});
        return cells(p.x, p.y, w);
    }
    uint8_t attrAt(const TView* v, int x, int y) const {
        TPoint p = at(v, {x, y});
        return attr(p.x, p.y);
    }
    // Runs d on the desktop until it closes or the script ends; returns the closing command.
    uint16_t run(TDialog* d) { return exec(d); }
};
