/*
 * Builds key and message events and converts between key codes and characters. The Alt conversions
 * rely on the letter and digit codes being contiguous, so they work by offset, while the control
 * keys go through a table. Codes that have no counterpart give 0 from the Alt helpers and come
 * back unchanged from the table lookup.
 */
#include "tui/event.h"

#include <array>
#include <utility>

char getAltChar(uint16_t keyCode) {
    if (keyCode >= kbAltA && keyCode <= kbAltZ) return static_cast<char>('A' + (keyCode - kbAltA));
    if (keyCode >= kbAlt0 && keyCode <= kbAlt0 + 9)
        return static_cast<char>('0' + (keyCode - kbAlt0));
    return 0;
}

uint16_t getAltCode(char c) {
    // Either case gives the same code: 'x' becomes 'X', and kbAltA + 23 is kbAltX (0x157).
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<uint16_t>(kbAltA + (c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<uint16_t>(kbAlt0 + (c - '0'));
    return 0;
}

uint16_t ctrlToArrow(uint16_t keyCode) {
    static constexpr std::array<std::pair<uint16_t, uint16_t>, 11> wordStar{{
        {kbCtrlS, kbLeft},
        {kbCtrlD, kbRight},
        {kbCtrlE, kbUp},
        {kbCtrlX, kbDown},
        {kbCtrlA, kbHome},
        {kbCtrlF, kbEnd},
        {kbCtrlR, kbPgUp},
        {kbCtrlC, kbPgDn},
        {kbCtrlG, kbDel},
        {kbCtrlV, kbIns},
        {kbCtrlH, kbBack},
    }};
    for (auto [ctrl, arrow] : wordStar)
        if (keyCode == ctrl) return arrow;
    return keyCode;
}

TEvent keyDownEvent(uint16_t keyCode) {
    TEvent e;
    e.what = evKeyDown;
    e.keyDown.keyCode = keyCode;
    // Special keys start at 0x100 and don't fit in the byte, so they get 0.
    e.keyDown.charCode = keyCode < 0x100 ? static_cast<uint8_t>(keyCode) : 0;
    return e;
}

bool isTypedChar(const TEvent& event) {
    // The lower bound shuts out control keys; the equality shuts out events whose key code isn't
    // the character itself.
    return event.what == evKeyDown && event.keyDown.charCode >= 0x20 &&
           event.keyDown.keyCode == event.keyDown.charCode;
}

TEvent messageEvent(uint16_t what, uint16_t command, void* infoPtr) {
    TEvent e;
    e.what = what;
    e.message.command = command;
    e.message.infoPtr = infoPtr;
    return e;
}
