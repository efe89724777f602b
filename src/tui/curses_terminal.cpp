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

#include "tui/cp437.h"

// Input decoding

namespace {

constexpr uint8_t mbMiddleButton = 0x04;

bool incomplete(int elapsedMs) {
    return elapsedMs < TInputDecoder::escDelayMs;
}

size_t escapeAlone(TEvent& event) {
    event = keyDownEvent(kbEsc);
    return 1;
}

// A typed character as its cp437 byte or plain letter; one without either gives no key.
size_t character(char32_t u, size_t used, TEvent& event) {
    int c = typedToCp437(u);
    if (c >= 0) event = keyDownEvent(static_cast<uint16_t>(c));
    return used;
}

// A UTF-8 character (or a Latin-1 byte where the bytes are not UTF-8).
size_t decodeText(std::string_view s, int elapsedMs, TEvent& event) {
    auto lead = static_cast<uint8_t>(s[0]);
    size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (len == 1 || lead > 0xF4) return character(lead, 1, event);
    char32_t u = lead & (0x7F >> len);
    for (size_t i = 1; i < len; ++i) {
        if (i >= s.size()) return incomplete(elapsedMs) ? 0 : character(lead, 1, event);
        auto b = static_cast<uint8_t>(s[i]);
        if ((b & 0xC0) != 0x80) return character(lead, 1, event);
        u = (u << 6) | (b & 0x3F);
    }
    return character(u, len, event);
}

constexpr uint16_t fKey(int n, bool alt) {
    return static_cast<uint16_t>((alt ? kbAltF1 : kbF1) + n - 1);
}

// The key of a CSI or SS3 sequence with its final byte, first parameter and modifiers
// (xterm: 1 + shift 1, alt 2, ctrl 4); kbNoKey when unknown.
uint16_t keyOf(char final, int n, int modifiers) {
    bool shift = modifiers & 1, alt = modifiers & 2, ctrl = modifiers & 4;
    switch (final) {
        case 'A':
            return shift ? kbShiftUp : kbUp;
        case 'B':
            return shift ? kbShiftDown : kbDown;
        case 'C':
            return shift ? kbShiftRight : ctrl ? kbCtrlRight : kbRight;
        case 'D':
            return shift ? kbShiftLeft : ctrl ? kbCtrlLeft : kbLeft;
        case 'H':
            return shift ? kbShiftHome : kbHome;
        case 'F':
            return shift ? kbShiftEnd : kbEnd;
        case 'Z':
            return kbShiftTab;
        case 'M':
            return kbEnter;  // keypad Enter (SS3)
        case 'P':
            return fKey(1, alt);
        case 'Q':
            return fKey(2, alt);
        case 'R':
            return fKey(3, alt);
        case 'S':
            return fKey(4, alt);
        case '~':
            break;
        default:
            return kbNoKey;
    }
    switch (n) {
        case 1:
        case 7:
            return shift ? kbShiftHome : kbHome;
        case 4:
        case 8:
            return shift ? kbShiftEnd : kbEnd;
        case 2:
            return kbIns;
        case 3:
            return kbDel;
        case 5:
            return ctrl ? kbCtrlPgUp : kbPgUp;
        case 6:
            return ctrl ? kbCtrlPgDn : kbPgDn;
        default:
            break;
    }
    if (n >= 11 && n <= 15) return fKey(n - 10, alt);
    if (n >= 17 && n <= 21) return fKey(n - 11, alt);
    return kbNoKey;
}

size_t keySequence(char final, int n, int modifiers, size_t used, TEvent& event) {
    if (uint16_t k = keyOf(final, n, modifiers)) event = keyDownEvent(k);
    return used;
}

uint8_t buttonBit(int b) {
    switch (b & 3) {
        case 0:
            return mbLeftButton;
        case 1:
            return mbMiddleButton;
        case 2:
            return mbRightButton;
        default:
            return 0;
    }
}

// A mouse report from its xterm button code, cell (1-based) and whether it is a release.
// Extra buttons (back, forward: code 128 and up) and the sideways wheel (66, 67) report
// nothing, so that they neither click nor scroll up and down.
void mouseReport(int code, int x, int y, bool release, TEvent& event) {
    event = TEvent{};
    if (code & 128) return;
    event.mouse.where = {x - 1, y - 1};
    if (code & 64) {
        if (release || (code & 2)) return;
        event.what = evMouseWheel;
        event.mouse.buttons = (code & 1) ? mbWheelDown : mbWheelUp;
    } else if (release || (code & 3) == 3) {
        event.what = (code & 32) ? evMouseMove : evMouseUp;
    } else {
        event.what = (code & 32) ? evMouseMove : evMouseDown;
        event.mouse.buttons = buttonBit(code);
    }
}

// "ESC [ < code ; x ; y M|m"
size_t decodeSgrMouse(std::string_view s, int elapsedMs, TEvent& event) {
    std::array<int, 3> p{};
    size_t field = 0;
    for (size_t i = 3; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            p[field] = p[field] * 10 + (c - '0');
        } else if (c == ';' && field < 2) {
            ++field;
        } else if ((c == 'M' || c == 'm') && field == 2) {
            mouseReport(p[0], p[1], p[2], c == 'm', event);
            return i + 1;
        } else {
            return i + 1;  // malformed: dropped
        }
    }
    return incomplete(elapsedMs) ? 0 : escapeAlone(event);
}

// "ESC [ M" and three bytes of code, x and y, each plus 32.
size_t decodeLegacyMouse(std::string_view s, int elapsedMs, TEvent& event) {
    if (s.size() < 6) return incomplete(elapsedMs) ? 0 : escapeAlone(event);
    int code = static_cast<uint8_t>(s[3]) - 32;
    mouseReport(code, static_cast<uint8_t>(s[4]) - 32, static_cast<uint8_t>(s[5]) - 32, false,
                event);
    return 6;
}

size_t decodeCsi(std::string_view s, int elapsedMs, TEvent& event) {
    if (s.size() > 2 && s[2] == '<') return decodeSgrMouse(s, elapsedMs, event);
    if (s.size() > 2 && s[2] == 'M') return decodeLegacyMouse(s, elapsedMs, event);
    if (s.size() > 2 && s[2] == '[') {  // Linux console F1..F5: ESC [ [ A..E
        if (s.size() < 4) return incomplete(elapsedMs) ? 0 : escapeAlone(event);
        if (s[3] >= 'A' && s[3] <= 'E') event = keyDownEvent(fKey(s[3] - 'A' + 1, false));
        return 4;
    }
    std::array<int, 4> p{};
    size_t count = 0;
    for (size_t i = 2; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            if (count == 0) count = 1;
            if (count <= p.size()) p[count - 1] = p[count - 1] * 10 + (c - '0');
        } else if (c == ';') {
            count = std::max<size_t>(count, 1) + 1;
        } else if (c >= 0x40 && c <= 0x7E) {
            int modifiers = count >= 2 && p[1] > 0 ? p[1] - 1 : 0;
            return keySequence(c, p[0], modifiers, i + 1, event);
        } else {
            return i + 1;  // not a key sequence: dropped
        }
    }
    return incomplete(elapsedMs) ? 0 : escapeAlone(event);
}

size_t decodeSs3(std::string_view s, int elapsedMs, TEvent& event) {
    if (s.size() < 3) return incomplete(elapsedMs) ? 0 : escapeAlone(event);
    if (s[2] >= '1' && s[2] <= '9') {  // with a modifier: ESC O 3 P
        if (s.size() < 4) return incomplete(elapsedMs) ? 0 : escapeAlone(event);
        return keySequence(s[3], 1, s[2] - '1', 4, event);
    }
    return keySequence(s[2], 1, 0, 3, event);
}

size_t decodeEscape(std::string_view s, int elapsedMs, TEvent& event) {
    if (s.size() == 1) return incomplete(elapsedMs) ? 0 : escapeAlone(event);
    char c = s[1];
    if (c == '[') return decodeCsi(s, elapsedMs, event);
    if (c == 'O') return decodeSs3(s, elapsedMs, event);
    if (uint16_t alt = getAltCode(c)) {
        event = keyDownEvent(alt);
        return 2;
    }
    return escapeAlone(event);
}

}  // namespace

size_t TInputDecoder::decode(std::string_view bytes, int elapsedMs, TEvent& event) {
    event = TEvent{};
    if (bytes.empty()) return 0;
    auto b = static_cast<uint8_t>(bytes[0]);
    if (b == 0x1B) return decodeEscape(bytes, elapsedMs, event);
    if (b == 0x7F || b == 0x08) {
        event = keyDownEvent(kbBack);
    } else if (b == 0x0A || b == 0x0D) {
        event = keyDownEvent(kbEnter);
    } else if (b < 0x20) {
        if (b >= kbCtrlA && b <= kbCtrlZ) event = keyDownEvent(b);
    } else if (b < 0x80) {
        event = keyDownEvent(b);
    } else {
        return decodeText(bytes, elapsedMs, event);
    }
    return 1;
}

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

// The runs of cells that differ from the frame last shown; a few equal cells between two
// changes go along, which costs less than another call.
void CursesTerminal::showRow(int y, const TScreenCell* cells, int width) {
    constexpr int joinGap = 4;
    TScreenCell* shown = last_.line(y);
    const size_t bytes = static_cast<size_t>(width) * sizeof(TScreenCell);
    if (lastShown_ && std::memcmp(shown, cells, bytes) == 0) return;
    int x = 0;
    while (x < width) {
        if (lastShown_ && shown[x] == cells[x]) {
            ++x;
            continue;
        }
        const int start = x;
        int end = x + 1;  // past the last changed cell of the run
        for (int gap = 0; x + 1 < width && gap < joinGap;) {
            ++x;
            if (lastShown_ && shown[x] == cells[x]) {
                ++gap;
            } else {
                gap = 0;
                end = x + 1;
            }
        }
        putRun(start, y, cells + start, end - start);
        x = end;
    }
    std::memcpy(shown, cells, bytes);
}

void CursesTerminal::show(const TScreenBuffer& screen, TPoint cursor, bool cursorVisible,
                          bool insertShape) {
    if (last_.size() != screen.size()) {
        last_.resize(screen.width(), screen.height());
        lastShown_ = false;
    }
    const int w = std::min(screen.width(), COLS), h = std::min(screen.height(), LINES);
    for (int y = 0; y < h; ++y)
        showRow(y, screen.line(y), w);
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
