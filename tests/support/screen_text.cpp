/*
 * Reads cells of the headless terminal back as text that tests can search or store. A view's
 * rectangle is first turned into screen coordinates, then read row by row, once for the characters
 * and, for a look, once more for the attributes. The cells come from the screen and not from the
 * view, so anything lying over the view is read too.
 */
#include "support/screen_text.h"

#include <cstdio>
#include <map>

#include "tui/headless_terminal.h"
#include "tui/view.h"

namespace {

TRect screenArea(const TView& view) {
    const TPoint origin = view.makeGlobal({0, 0});
    return TRect(origin.x, origin.y, origin.x + view.size.x, origin.y + view.size.y);
}

std::string colours(HeadlessTerminal& term, TRect area) {
    std::map<uint8_t, char> letters;
    std::string legend;
    std::string map;
    for (int y = area.a.y; y < area.b.y; ++y) {
        for (int x = area.a.x; x < area.b.x; ++x) {
            const uint8_t attr = term.attr(x, y);
            // emplace leaves a known attribute's letter alone and gives a new one the next letter:
            // cells 70 70 7F become "aab" with the legend " a=70 b=7F".
            auto [at, added] = letters.emplace(attr, static_cast<char>('a' + letters.size()));
            if (added) {
                char entry[8];
                std::snprintf(entry, sizeof entry, " %c=%02X", at->second, attr);
                legend += entry;
            }
            map += at->second;
        }
        map += '\n';
    }
    return map + "colours:" + legend + "\n";
}

}  // namespace

std::string screenText(HeadlessTerminal& term, TRect area) {
    std::string text;
    for (int y = area.a.y; y < area.b.y; ++y)
        text += term.text(area.a.x, y, area.b.x - area.a.x) + "\n";
    return text;
}

std::string screenText(HeadlessTerminal& term) {
    const TPoint size = term.size();
    return screenText(term, TRect(0, 0, size.x, size.y));
}

std::string viewText(HeadlessTerminal& term, const TView& view) {
    return screenText(term, screenArea(view));
}

std::string viewLook(HeadlessTerminal& term, const TView& view) {
    const TRect area = screenArea(view);
    return screenText(term, area) + colours(term, area);
}
