// The smallest C++ ncursesw program that shows a first screen like the program's: the shaded
// desktop in colour with a menu line and a status line; then it waits for a key. The terminal
// benchmark times both from start to that first frame.
#include <string>

#include "peer_screen.h"

int main() {
    startCurses();
    init_pair(1, COLOR_BLUE, COLOR_WHITE);
    init_pair(2, COLOR_BLACK, COLOR_WHITE);
    const std::wstring shade(static_cast<size_t>(COLS), L'\u2591');
    attrset(COLOR_PAIR(1));
    for (int y = 1; y < LINES - 1; ++y)
        mvaddwstr(y, 0, shade.c_str());
    attrset(COLOR_PAIR(2));
    mvaddstr(0, 0, std::string(static_cast<size_t>(COLS), ' ').c_str());
    mvaddstr(0, 2, "Team      Game      Player      Enter      Report      Help");
    mvaddstr(LINES - 1, 0, std::string(static_cast<size_t>(COLS - 1), ' ').c_str());
    mvaddstr(LINES - 1, 1, "F1 Help  Alt-X Exit | Team: NONE                   Game: NONE");
    refresh();
    getch();
    endwin();
}
