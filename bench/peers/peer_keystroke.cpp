// The smallest ncursesw program that does what one typed letter does in a dialog: it reads the
// key and writes one cell. The terminal benchmarks count it against the real program.
#include <clocale>

#include <curses.h>

int main() {
    std::setlocale(LC_CTYPE, "");
    initscr();
    raw();
    noecho();
    nonl();
    start_color();
    // The colours the program shows the text in: bright white on blue (as numbers of the
    // 256-colour palette where the terminal has them, which the program then uses).
    if (COLORS >= 256)
        init_pair(1, 231, 19);
    else
        init_pair(1, COLOR_WHITE, COLOR_BLUE);
    mvaddstr(LINES - 1, 1, "F1 Help  Alt-X Exit");
    refresh();
    int x = 0;
    for (int c; (c = getch()) != 27 && c != ERR;) {
        wchar_t text[2] = {static_cast<wchar_t>(c), 0};
        cchar_t cell;
        setcchar(&cell, text, A_NORMAL, 1, nullptr);
        mvadd_wch(9, 25 + x, &cell);
        x = (x + 1) % 30;
        refresh();
    }
    endwin();
}
