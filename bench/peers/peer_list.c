// The leanest ncursesw program that makes the change Down makes in a list of a dialog (Select
// Game): the focus bar moves to the next item; from the last row on, the 48 x 7 list scrolls up
// one row (one wscrl, the row that comes in copied as cells) and the row the focus left is
// copied again in the normal colours; the scroll bar's thumb moves where the program moves
// it; one refresh. The terminal benchmarks count it against the program.
// Usage: peer_list FILE (one item a line; q quits).
#include "peer_frame.h"

enum { rows = 7, cols = 48 };

static const cchar_t* item(const cchar_t* lines, int i) {
    return lines + (size_t)i * cols;
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    cchar_t *normal = NULL, *focused = NULL;
    const int count = peerReadLines(argv[1], cols, 1, itemPair, &normal);
    peerReadLines(argv[1], cols, 1, focusPair, &focused);
    peerStart();
    for (int y = 1; y < LINES - 1; ++y)
        for (int x = 0; x < COLS; ++x)
            peerPut(y, x, "░", deskPair);
    peerFrame(5, 4, 16, 73, "Select Game", dialogPair);
    peerPut(7, 9, "Select game:", dialogPair);
    peerPut(9, 60, "   OK   ", focusPair);
    peerPut(12, 60, " Cancel ", focusPair);
    peerBar bar = {8, 56, rows, count > 1 ? count - 1 : 0, 0};
    peerDrawBar(&bar);
    peerPut(LINES - 1, 1, "F1 Help  Alt-X Exit", textPair);
    refresh();
    WINDOW* w = newwin(rows, cols, 8, 8);
    keypad(w, TRUE);
    scrollok(w, TRUE);
    for (int y = 0; y < rows && y < count; ++y)
        mvwadd_wchnstr(w, y, 0, item(y == 0 ? focused : normal, y), cols);
    wrefresh(w);
    int top = 0, at = 0;
    for (int c; (c = wgetch(w)) != 'q' && c != ERR;) {
        if (c != KEY_DOWN || at + 1 >= count) continue;
        mvwadd_wchnstr(w, at - top, 0, item(normal, at), cols);
        if (++at == top + rows) {
            ++top;
            wscrl(w, 1);
        }
        mvwadd_wchnstr(w, at - top, 0, item(focused, at), cols);
        if (peerMoveThumb(&bar, at)) wnoutrefresh(stdscr);
        wnoutrefresh(w);
        doupdate();
    }
    delwin(w);
    endwin();
    free(normal);
    free(focused);
    return 0;
}
