// The smallest ncursesw program that does what one typed letter does in a dialog: it reads the
// key and writes one cell. The terminal benchmarks count it against the real program.
#include "peer_screen.h"

int main() {
    startPeerScreen();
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
