// The smallest ncursesw program that does what Down does in a report window: a 78 x 21 window
// of the lines of a text file, scrolled up one line on each Down (the line that comes in is
// the only one written). The terminal
// benchmarks count it against the real program. Usage: peer_scroll FILE (q quits).
#include <fstream>
#include <string>
#include <vector>

#include "peer_screen.h"

namespace {

constexpr int rows = 21;
constexpr int cols = 78;

std::vector<std::string> readLines(const char* path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void drawLine(WINDOW* w, int y, const std::vector<std::string>& lines, size_t i) {
    wmove(w, y, 0);
    if (i < lines.size()) waddnstr(w, lines[i].c_str(), cols);
    wclrtoeol(w);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::vector<std::string> lines = readLines(argv[1]);
    startPeerScreen();
    WINDOW* w = newwin(rows, cols, 2, 1);
    keypad(w, TRUE);
    wbkgdset(w, COLOR_PAIR(1));
    scrollok(w, TRUE);
    for (int y = 0; y < rows; ++y)
        drawLine(w, y, lines, static_cast<size_t>(y));
    wrefresh(w);
    size_t top = 0;
    for (int c; (c = wgetch(w)) != 'q' && c != ERR;) {
        if (c != KEY_DOWN || top + rows >= lines.size()) continue;
        ++top;
        wscrl(w, 1);
        drawLine(w, rows - 1, lines, top + rows - 1);
        wrefresh(w);
    }
    delwin(w);
    endwin();
}
