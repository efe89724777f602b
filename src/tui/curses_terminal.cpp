#include "tui/curses_terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

#include "text/cp437.h"
#include "tui/input_decoder.h"

// Signals and terminal state

namespace {

volatile sig_atomic_t resized = 0;
volatile sig_atomic_t hangup = 0;
volatile sig_atomic_t stopAsked = 0;  // SIGTSTP from outside (the terminal itself sends none)
volatile sig_atomic_t continued = 0;  // SIGCONT: another program may have used the terminal
volatile sig_atomic_t cursesActive = 0;

constexpr std::string_view mouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr std::string_view mouseOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";

void writeOut(std::string_view s) {
    while (!s.empty()) {
        ssize_t n = ::write(STDOUT_FILENO, s.data(), s.size());
        if (n <= 0) return;
        s.remove_prefix(static_cast<size_t>(n));
    }
}

// The handlers below write a byte here, so that a signal that comes just before the program
// starts to wait for input still ends the wait (the wait has no timeout).
int wakePipe[2] = {-1, -1};

void wake() {
    int saved = errno;
    if (wakePipe[1] >= 0) {
        ssize_t written = ::write(wakePipe[1], "", 1);
        static_cast<void>(written);  // a full pipe already wakes the wait
    }
    errno = saved;
}

void openWakePipe() {
    if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        wakePipe[0] = wakePipe[1] = -1;
}

void closeWakePipe() {
    for (int& fd : wakePipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void drainWakePipe() {
    char buf[64];
    while (::read(wakePipe[0], buf, sizeof buf) > 0) {
    }
}

void onResize(int) {
    resized = 1;
    wake();
}

void onHangup(int) {
    hangup = 1;
    wake();
}

void onStop(int) {
    stopAsked = 1;
    wake();
}

void onContinue(int) {
    continued = 1;
    wake();
}

// Gives the terminal back before the process dies of the signal.
void onFatal(int sig) {
    if (cursesActive) {
        writeOut(mouseOff);
        endwin();
        cursesActive = 0;
    }
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void installHandler(int sig, void (*handler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: a resize wakes up the wait for input
    sigaction(sig, &sa, nullptr);
}

void installHandlers() {
    installHandler(SIGWINCH, onResize);
    installHandler(SIGHUP, onHangup);
    installHandler(SIGTSTP, onStop);
    installHandler(SIGCONT, onContinue);
    for (int sig : {SIGSEGV, SIGABRT, SIGTERM, SIGINT, SIGBUS, SIGFPE, SIGILL, SIGQUIT})
        installHandler(sig, onFatal);
}

uint64_t monotonicMs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::optional<TPoint> windowSize(int fd) {
    winsize ws{};
    if (ioctl(fd, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return std::nullopt;
    return TPoint{ws.ws_col, ws.ws_row};
}

// A line-drawing or symbol character of the terminal for a cp437 byte when the locale has no
// UTF-8; 0 when ASCII serves.
chtype alternateChar(uint8_t ch) {
    switch (ch) {
        case 0xC4:
        case 0xCD:
            return ACS_HLINE;
        case 0xB3:
        case 0xBA:
            return ACS_VLINE;
        case 0xDA:
        case 0xC9:
        case 0xD5:
        case 0xD6:
            return ACS_ULCORNER;
        case 0xBF:
        case 0xBB:
        case 0xB7:
        case 0xB8:
            return ACS_URCORNER;
        case 0xC0:
        case 0xC8:
        case 0xD3:
        case 0xD4:
            return ACS_LLCORNER;
        case 0xD9:
        case 0xBC:
        case 0xBD:
        case 0xBE:
            return ACS_LRCORNER;
        case 0xC3:
        case 0xCC:
        case 0xC6:
        case 0xC7:
            return ACS_LTEE;
        case 0xB4:
        case 0xB9:
        case 0xB5:
        case 0xB6:
            return ACS_RTEE;
        case 0xC2:
        case 0xCB:
        case 0xD1:
        case 0xD2:
            return ACS_TTEE;
        case 0xC1:
        case 0xCA:
        case 0xCF:
        case 0xD0:
            return ACS_BTEE;
        case 0xC5:
        case 0xCE:
        case 0xD7:
        case 0xD8:
            return ACS_PLUS;
        case 0xB0:
        case 0xB1:
            return ACS_CKBOARD;
        case 0xB2:
            return ACS_BOARD;
        case 0xDB:
            return ACS_BLOCK;
        case 0xFE:
            return ACS_BLOCK;
        case 0x07:
        case 0xF9:
        case 0xFA:
            return ACS_BULLET;
        case 0x04:
            return ACS_DIAMOND;
        case 0xF8:
            return ACS_DEGREE;
        case 0xF1:
            return ACS_PLMINUS;
        case 0x10:
        case 0x1A:
            return ACS_RARROW;
        case 0x11:
        case 0x1B:
            return ACS_LARROW;
        case 0x18:
        case 0x1E:
            return ACS_UARROW;
        case 0x19:
        case 0x1F:
            return ACS_DARROW;
        default:
            return 0;
    }
}

// The curses attributes of a look's styles.
attr_t cursesStyle(uint8_t style) {
    attr_t a = A_NORMAL;
    if (style & styleBold) a |= A_BOLD;
    if (style & styleDim) a |= A_DIM;
    if (style & styleUnderline) a |= A_UNDERLINE;
    if (style & styleReverse) a |= A_REVERSE;
    return a;
}

}  // namespace

struct CursesTerminal::CellForms {
    std::array<bool, 256> made{};
    std::array<cchar_t, 256> wide{};   // UTF-8
    std::array<chtype, 256> narrow{};  // otherwise: attributes and pair of a chtype
};

CursesTerminal::CursesTerminal() : forms_(std::make_unique<CellForms>()) {
    std::setlocale(LC_CTYPE, "");  // only the character type: number formats stay "C"
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    openWakePipe();
    initscr();
    // After initscr, which puts in handlers of its own (its SIGTSTP one would stop the program
    // without turning the mouse reporting off).
    installHandlers();
    raw();
    noecho();
    nonl();
    typeahead(-1);
    intrflush(stdscr, FALSE);
    const char* noColor = std::getenv("NO_COLOR");
    if (has_colors() && !(noColor && *noColor)) {
        start_color();
        colors_ = COLORS >= 256 ? 256 : COLORS >= 16 ? 16 : 8;
    }
    colorMap_ = TColorMap(colorDepthFor(colors_, tigetflag("RGB") > 0));
    size_ = {COLS, LINES};
    refresh();
    writeOut(mouseOn);
    cursesActive = 1;
}

CursesTerminal::~CursesTerminal() {
    dropMoveWindow();
    writeOut(mouseOff);
    endwin();
    cursesActive = 0;
    closeWakePipe();
}

std::optional<TPoint> CursesTerminal::querySize() {
    if (auto s = windowSize(STDOUT_FILENO)) return s;
    int fd = ::open("/dev/tty", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    auto s = windowSize(fd);
    ::close(fd);
    return s;
}

TPoint CursesTerminal::size() {
    if (resized) {
        resized = 0;
        if (auto s = windowSize(STDOUT_FILENO)) {
            dropMoveWindow();
            resizeterm(s->y, s->x);
            size_ = *s;
            repaintAll();  // the terminal may have reflowed or cleared what it showed
        }
    }
    return size_;
}

void CursesTerminal::repaintAll() {
    clearok(curscr, TRUE);
    lastShown_ = false;
    dropMoveWindow();
}

bool CursesTerminal::hungUp() {
    return hangup || hungUp_;
}

bool CursesTerminal::readInput(int timeoutMs) {
    std::array<pollfd, 2> fds{{{STDIN_FILENO, POLLIN, 0}, {wakePipe[0], POLLIN, 0}}};
    int r = ::poll(fds.data(), fds.size(), timeoutMs);
    if (r <= 0) return false;  // timeout or a signal
    if (fds[1].revents & POLLIN) drainWakePipe();
    const pollfd& pfd = fds[0];
    if (pfd.revents == 0) return false;  // only a signal
    if (!(pfd.revents & POLLIN)) {
        hungUp_ = true;
        return false;
    }
    char buf[4096];
    ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
        hungUp_ = true;
        return false;
    }
    if (n < 0) return false;
    if (input_.empty()) inputSinceMs_ = monotonicMs();
    input_.append(buf, static_cast<size_t>(n));
    return true;
}

bool CursesTerminal::decodeNext(TEvent& event) {
    if (input_.empty()) return false;
    uint64_t now = monotonicMs();
    size_t used = TInputDecoder::decode(input_, static_cast<int>(now - inputSinceMs_), event);
    if (used == 0) return false;
    input_.erase(0, used);
    inputSinceMs_ = now;
    return true;
}

bool CursesTerminal::getEvent(TEvent& event, int timeoutMs) {
    const bool forever = timeoutMs < 0;
    uint64_t deadline = monotonicMs() + static_cast<uint64_t>(std::max(timeoutMs, 0));
    for (;;) {
        if (stopAsked) {
            stopAsked = 0;
            suspend();
            resume();
        }
        if (continued) resume();  // stopped and continued from outside: take the terminal again
        if (resized) {
            event = TEvent{};
            return true;  // the program asks size() next and repaints
        }
        if (hungUp()) return false;
        while (decodeNext(event))
            if (event.what != evNothing) return true;
        uint64_t now = monotonicMs();
        int wait;
        if (!input_.empty()) {  // the start of a sequence: wait for the rest, not longer
            int elapsed = static_cast<int>(now - inputSinceMs_);
            wait = std::max(1, TInputDecoder::escDelayMs - elapsed + 1);
        } else if (forever) {
            wait = -1;
        } else if (now >= deadline) {
            return false;
        } else {
            wait = static_cast<int>(deadline - now);
        }
        readInput(wait);
    }
}

bool CursesTerminal::pending() {
    if (!input_.empty() || resized || stopAsked || continued) return true;
    pollfd pfd{STDIN_FILENO, POLLIN, 0};
    return ::poll(&pfd, 1, 0) > 0;
}

void CursesTerminal::makeForm(uint8_t attr) {
    const TCellLook look = colorMap_.look(attr);
    const attr_t a = cursesStyle(look.style);
    const short pair = colorMap_.depth() == TColorDepth::mono ? 0 : makePair(look.fg, look.bg);
    const wchar_t blank[2] = {L' ', 0};
    setcchar(&forms_->wide[attr], blank, a, pair, nullptr);
    forms_->narrow[attr] = a | (pair < 256 ? COLOR_PAIR(pair) : 0);
    forms_->made[attr] = true;
}

short CursesTerminal::makePair(int fg, int bg) {
    auto found = pairOfColors_.find({fg, bg});
    if (found != pairOfColors_.end()) return found->second;
    if (nextPair_ >= COLOR_PAIRS || init_extended_pair(nextPair_, fg, bg) != OK) return 0;
    pairOfColors_.emplace(std::pair{fg, bg}, nextPair_);
    return nextPair_++;
}

// One call for a run of cells (curses keeps them as they are: no wrapping, no cursor
// movement).
void CursesTerminal::putRun(int x, int y, const TScreenCell* cells, int n) {
    constexpr int chunk = 128;
    CellForms& forms = *forms_;
    for (int done = 0; done < n; done += chunk) {
        const int count = std::min(chunk, n - done);
        const TScreenCell* from = cells + done;
        for (int i = 0; i < count; ++i)
            if (!forms.made[from[i].attr]) makeForm(from[i].attr);
        if (utf8_) {
            std::array<cchar_t, chunk> run;
            for (int i = 0; i < count; ++i) {
                cchar_t& cell = run[static_cast<size_t>(i)];
                cell = forms.wide[from[i].attr];
                cell.chars[0] = static_cast<wchar_t>(cp437ToUnicode(from[i].ch));
            }
            mvadd_wchnstr(y, x + done, run.data(), count);
        } else {
            std::array<chtype, chunk> run;
            for (int i = 0; i < count; ++i) {
                chtype c = alternateChar(from[i].ch);
                if (c == 0) c = static_cast<uint8_t>(cp437ToAscii(from[i].ch));
                run[static_cast<size_t>(i)] = c | forms.narrow[from[i].attr];
            }
            mvaddchnstr(y, x + done, run.data(), count);
        }
    }
}

namespace {

// The first cell from x on (below end) where a and b differ, else end; four cells at a time.
int firstDifference(const TScreenCell* a, const TScreenCell* b, int x, int end) {
    constexpr int step = sizeof(uint64_t) / sizeof(TScreenCell);
    for (; x + step <= end; x += step) {
        uint64_t wa, wb;
        std::memcpy(&wa, a + x, sizeof wa);
        std::memcpy(&wb, b + x, sizeof wb);
        if (wa != wb) break;
    }
    while (x < end && a[x] == b[x])
        ++x;
    return x;
}

}  // namespace

// The runs of cells that differ from the frame last shown; a few equal cells between two
// changes go along, which costs less than another call.
void CursesTerminal::showRow(int y, const TScreenCell* cells, int width) {
    constexpr int joinGap = 4;
    TScreenCell* shown = last_.line(y);
    if (!lastShown_) {
        putRun(0, y, cells, width);
    } else {
        for (int x = firstDifference(shown, cells, 0, width); x < width;) {
            int end = x + 1;  // past the last changed cell of the run
            while (end < width) {
                const int limit = std::min(width, end + joinGap);
                const int next = firstDifference(shown, cells, end, limit);
                if (next == limit) break;
                end = next + 1;
            }
            putRun(x, y, cells + x, end - x);
            x = firstDifference(shown, cells, end, width);
        }
    }
    std::memcpy(shown, cells, static_cast<size_t>(width) * sizeof(TScreenCell));
}

void CursesTerminal::moved(const TRect& area, int dy) {
    moveArea_ = area;
    moveRows_ = dy;
}

void CursesTerminal::dropMoveWindow() {
    if (moveWindow_) delwin(moveWindow_);
    moveWindow_ = nullptr;
}

// Moves the cells of the moved area in the frame kept and in curses' own screen (one scroll of
// the area's region, which curses then sends as a scroll); the rows that came into the area
// are put in from screen. False when the move could not be made this way.
bool CursesTerminal::applyMove(const TScreenBuffer& screen) {
    const int dy = std::exchange(moveRows_, 0);
    if (!(moveArea_ == TRect(moveArea_).intersect(TRect(0, 0, COLS, LINES))) || !lastShown_ ||
        std::abs(dy) >= moveArea_.height() || moveArea_.isEmpty())
        return false;
    const TRect& area = moveArea_;
    if (!moveWindow_ || !(moveWindowArea_ == area)) {
        dropMoveWindow();
        moveWindow_ = derwin(stdscr, area.height(), area.width(), area.a.y, area.a.x);
        if (!moveWindow_) return false;
        scrollok(moveWindow_, TRUE);
        moveWindowArea_ = area;
    }
    wscrl(moveWindow_, -dy);
    wsyncup(moveWindow_);
    const size_t bytes = static_cast<size_t>(area.width()) * sizeof(TScreenCell);
    const int up = dy < 0 ? 1 : -1;
    const int from = dy < 0 ? area.a.y : area.b.y - 1;
    const int kept = area.height() - std::abs(dy);
    for (int i = 0, y = from; i < kept; ++i, y += up)
        std::memcpy(last_.line(y) + area.a.x, last_.line(y - dy) + area.a.x, bytes);
    for (int i = kept, y = from + kept * up; i < area.height(); ++i, y += up) {
        putRun(area.a.x, y, screen.line(y) + area.a.x, area.width());
        std::memcpy(last_.line(y) + area.a.x, screen.line(y) + area.a.x, bytes);
    }
    return true;
}

void CursesTerminal::show(const TScreenBuffer& screen, TPoint cursor, bool cursorVisible,
                          bool insertShape) {
    if (last_.size() != screen.size()) {
        last_.resize(screen.width(), screen.height());
        lastShown_ = false;
    }
    const int w = std::min(screen.width(), COLS), h = std::min(screen.height(), LINES);
    int first = lastShown_ ? screen.firstTouched() : 0;
    int end = lastShown_ ? std::min(h, screen.endTouched()) : h;
    bool all = !lastShown_;
    // The rows that only moved are not touched: they are compared only where the move could
    // not be made in curses.
    if (moveRows_ != 0 && !applyMove(screen) && lastShown_) {
        first = std::min(first, moveArea_.a.y);
        end = std::min(h, std::max(end, moveArea_.b.y));
        all = true;
    }
    for (int y = first; y < end; ++y)
        if (all || screen.touched(y)) showRow(y, screen.line(y), w);
    lastShown_ = w == screen.width() && h == screen.height();
    if (cursorVisible) {
        curs_set(insertShape ? 2 : 1);
        move(cursor.y, cursor.x);
    } else if (curs_set(0) == ERR) {
        move(LINES - 1, COLS - 1);  // a cursor that cannot hide waits in the corner
    }
    refresh();
}

// The shell takes over until "fg". The stop is a SIGTSTP with its default action, which the
// system drops when no shell could continue the program (no job control): it then goes on.
void CursesTerminal::suspend() {
    writeOut(mouseOff);
    endwin();
    cursesActive = 0;
    std::signal(SIGTSTP, SIG_DFL);
    std::raise(SIGTSTP);
    installHandler(SIGTSTP, onStop);
}

void CursesTerminal::resume() {
    continued = 0;
    reset_prog_mode();  // the shell may have changed the terminal modes meanwhile
    refresh();          // back into curses mode
    writeOut(mouseOn);
    cursesActive = 1;
    repaintAll();
    resized = 1;  // the size may have changed meanwhile; the program repaints
}
