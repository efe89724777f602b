// The leanest ncursesw program that makes the change Down makes in a report window: the 78 x 21
// window of a text file's lines in the program's frame, scrolled up one line per Down (one
// wscrl, the line that comes in copied as cells, the scroll bar's thumb moved where the
// program moves it, one refresh). The terminal benchmarks count it against the program.
// Usage: peer_scroll FILE (q quits).
#include "peer_frame.h"

enum { rows = 21, cols = 78 };

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    cchar_t* lines = NULL;
    const int count = peerReadLines(argv[1], cols, 0, textPair, &lines);
    peerStart();
    peerFrame(1, 0, 23, 79, "Team Season Games Report", textPair);
    peerPut(1, 75, "[", textPair);
    peerPut(1, 76, "↕", closePair);
    peerPut(1, 77, "]", textPair);
    peerBar bar = {2, 79, rows, count > rows ? count - rows : 0, 0};
    peerDrawBar(&bar);
    peerPut(23, 2, "◄", arrowPair);
    for (int x = 3; x < 77; ++x)
        peerPut(23, x, x == 3 ? "■" : "▒", x == 3 ? arrowPair : pagePair);
    peerPut(23, 77, "►", arrowPair);
    peerPut(23, 78, "─┘", closePair);
    peerPut(LINES - 1, 1, "F1 Help  Alt-X Exit", textPair);
    refresh();
    WINDOW* w = newwin(rows, cols, 2, 1);
    keypad(w, TRUE);
    scrollok(w, TRUE);
    for (int y = 0; y < rows && y < count; ++y)
        mvwadd_wchnstr(w, y, 0, lines + (size_t)y * cols, cols);
    wrefresh(w);
    int top = 0;
    for (int c; (c = wgetch(w)) != 'q' && c != ERR;) {
        if (c != KEY_DOWN || top + rows >= count) continue;
        ++top;
        wscrl(w, 1);
        mvwadd_wchnstr(w, rows - 1, 0, lines + (size_t)(top + rows - 1) * cols, cols);
        if (peerMoveThumb(&bar, top)) wnoutrefresh(stdscr);
        wnoutrefresh(w);
        doupdate();
    }
    delwin(w);
    endwin();
    free(lines);
    return 0;
}
