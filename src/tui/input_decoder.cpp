#include "tui/input_decoder.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "text/cp437.h"

namespace {

constexpr uint8_t mbMiddleButton = 0x04;

// Numbers of a sequence stop growing at a bound no key or screen reaches, so that a long run
// of digits cannot overflow.
void addDigit(int& number, char digit) {
    constexpr int bound = 100000;
    number = std::min(bound, number * 10 + (digit - '0'));
}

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
    if ((code & 128) || x < 1 || y < 1) return;  // no cell left of or above the screen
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
            addDigit(p[field], c);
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
            if (count <= p.size()) addDigit(p[count - 1], c);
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
