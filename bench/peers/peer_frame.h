// The C scroll peers' parts: curses as the program starts it, its frame, colours and scroll bar.
#pragma once

#define _XOPEN_SOURCE_EXTENDED 1
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include <curses.h>

// Colour pairs: the text and frame, the scroll bar's arrows and thumb, its page, the close box,
// the desktop, a dialog, a list's items and its focused item.
enum { textPair = 1, arrowPair, pagePair, closePair, deskPair, dialogPair, itemPair, focusPair };

static inline void peerStart(void) {
    setlocale(LC_CTYPE, "");
    initscr();
    raw();
    noecho();
    nonl();
    typeahead(-1);
    start_color();
    curs_set(0);
    init_pair(textPair, 231, 19);
    init_pair(arrowPair, 19, 37);
    init_pair(pagePair, 37, 19);
    init_pair(closePair, 83, 19);
    init_pair(deskPair, 19, 248);
    init_pair(dialogPair, 231, 248);
    init_pair(itemPair, 16, 37);
    init_pair(focusPair, 231, 34);
}

// Writes the UTF-8 text s at y, x of stdscr in a colour pair.
static inline void peerPut(int y, int x, const char* s, short pair) {
    attrset(COLOR_PAIR(pair));
    mvaddstr(y, x, s);
}

// A double frame of the cells [x0, x1] by [y0, y1] in a colour pair, with a close box and a
// centred title.
static inline void peerFrame(int y0, int x0, int y1, int x1, const char* title, short pair) {
    for (int x = x0 + 1; x < x1; ++x) {
        peerPut(y0, x, "═", pair);
        peerPut(y1, x, "═", pair);
    }
    for (int y = y0 + 1; y < y1; ++y) {
        peerPut(y, x0, "║", pair);
        for (int x = x0 + 1; x < x1; ++x)
            peerPut(y, x, " ", pair);
        peerPut(y, x1, "║", pair);
    }
    peerPut(y0, x0, "╔═[", pair);
    peerPut(y0, x0 + 3, "■", closePair);
    peerPut(y0, x0 + 4, "]", pair);
    peerPut(y0, x1, "╗", pair);
    peerPut(y1, x0, "╚", pair);
    peerPut(y1, x1, "╝", pair);
    const int width = x1 - x0 + 1, n = (int)strlen(title);
    mvprintw(y0, x0 + (width - n - 2) / 2, " %s ", title);
}

// A vertical scroll bar of `length` cells down from y, x; its value runs from 0 to max.
typedef struct {
    int y, x, length, max, thumb;
} peerBar;

// The thumb's cell, between the arrows, as the program places it.
static inline int peerThumb(const peerBar* bar, int value) {
    if (bar->max <= 0) return 1;
    return (value * (bar->length - 3) + bar->max / 2) / bar->max + 1;
}

static inline void peerDrawBar(peerBar* bar) {
    peerPut(bar->y, bar->x, "▲", arrowPair);
    for (int i = 1; i < bar->length - 1; ++i)
        peerPut(bar->y + i, bar->x, "▒", pagePair);
    peerPut(bar->y + bar->length - 1, bar->x, "▼", arrowPair);
    bar->thumb = peerThumb(bar, 0);
    peerPut(bar->y + bar->thumb, bar->x, "■", arrowPair);
}

// Moves the thumb to the value's cell on stdscr; whether it moved.
static inline int peerMoveThumb(peerBar* bar, int value) {
    const int thumb = peerThumb(bar, value);
    if (thumb == bar->thumb) return 0;
    peerPut(bar->y + bar->thumb, bar->x, "▒", pagePair);
    peerPut(bar->y + thumb, bar->x, "■", arrowPair);
    bar->thumb = thumb;
    return 1;
}

// The lines of a text file (CR LF or LF), each made into `width` curses cells of a colour pair
// once (the text from `indent` on, blanks after it), so that showing a line is one copy of
// cells. Returns the number of lines; *cells holds them.
static inline int peerReadLines(const char* path, int width, int indent, short pair,
                                cchar_t** cells) {
    FILE* in = fopen(path, "r");
    if (!in) return 0;
    int count = 0, room = 0;
    *cells = NULL;
    char text[1024];
    while (fgets(text, sizeof text, in)) {
        if (count == room) {
            room = room ? 2 * room : 128;
            *cells = realloc(*cells, (size_t)room * (size_t)width * sizeof(cchar_t));
        }
        text[strcspn(text, "\r\n")] = 0;
        cchar_t* line = *cells + (size_t)count * (size_t)width;
        const int n = (int)strlen(text);
        for (int x = 0; x < width; ++x) {
            const int i = x - indent;
            const wchar_t c[2] = {i >= 0 && i < n ? (wchar_t)(unsigned char)text[i] : L' ', 0};
            setcchar(&line[x], c, A_NORMAL, pair, NULL);
        }
        ++count;
    }
    fclose(in);
    return count;
}
