// The start the terminal peers share: curses as the program starts it, its colours and status.
#pragma once

#include <clocale>

#include <curses.h>

// Starts curses as the program does: the locale's characters, raw keys, no echo, colours.
inline void startCurses() {
    std::setlocale(LC_CTYPE, "");
    initscr();
    raw();
    noecho();
    nonl();
    start_color();
}

// Starts curses and shows the status line the scripts wait for. Colour pair 1 is the colours
// the program shows the text in: bright white on blue (as numbers of the 256-colour palette
// where the terminal has them, which the program then uses).
inline void startPeerScreen() {
    startCurses();
    if (COLORS >= 256)
        init_pair(1, 231, 19);
    else
        init_pair(1, COLOR_WHITE, COLOR_BLUE);
    mvaddstr(LINES - 1, 1, "F1 Help  Alt-X Exit");
    refresh();
}
