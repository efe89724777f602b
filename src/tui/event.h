// Events (keyboard, mouse, commands, broadcasts), key codes and key helpers.
#pragma once

#include <cstdint>
#include <string_view>

#include "tui/geometry.h"

// Event kinds (TEvent::what).
constexpr uint16_t evNothing = 0x0000;
constexpr uint16_t evMouseDown = 0x0001;
constexpr uint16_t evMouseUp = 0x0002;
constexpr uint16_t evMouseMove = 0x0004;
constexpr uint16_t evMouseAuto = 0x0008;
constexpr uint16_t evKeyDown = 0x0010;
constexpr uint16_t evMouseWheel = 0x0020;
constexpr uint16_t evCommand = 0x0100;
constexpr uint16_t evBroadcast = 0x0200;

// Event masks.
constexpr uint16_t evMouse = 0x002F;
constexpr uint16_t evKeyboard = 0x0010;
constexpr uint16_t evMessage = 0xFF00;
constexpr uint16_t positionalEvents = evMouse;
constexpr uint16_t focusedEvents = evKeyboard | evCommand;

// Mouse buttons (TEvent::mouse.buttons); the wheel comes as evMouseWheel with one of the last two.
constexpr uint8_t mbLeftButton = 0x01;
constexpr uint8_t mbRightButton = 0x02;
constexpr uint8_t mbWheelUp = 0x10;
constexpr uint8_t mbWheelDown = 0x20;

struct TEvent {
    uint16_t what = evNothing;
    struct {
        TPoint where;
        uint8_t buttons = 0;
        bool doubleClick = false;
    } mouse;
    struct {
        uint16_t keyCode = 0;
        uint8_t charCode = 0;  // the cp437 byte of a character key, else 0
    } keyDown;
    struct {
        uint16_t command = 0;
        void* infoPtr = nullptr;
    } message;
};

// Key codes. A printable key's code is its cp437 byte (0x20..0xFF); control keys are 0x01..0x1B;
// special keys are 0x100 and up and carry charCode 0.
constexpr uint16_t kbNoKey = 0x0000;
constexpr uint16_t kbCtrlA = 0x01, kbCtrlB = 0x02, kbCtrlC = 0x03, kbCtrlD = 0x04, kbCtrlE = 0x05,
                   kbCtrlF = 0x06, kbCtrlG = 0x07, kbCtrlH = 0x08, kbCtrlI = 0x09, kbCtrlJ = 0x0A,
                   kbCtrlK = 0x0B, kbCtrlL = 0x0C, kbCtrlM = 0x0D, kbCtrlN = 0x0E, kbCtrlO = 0x0F,
                   kbCtrlP = 0x10, kbCtrlQ = 0x11, kbCtrlR = 0x12, kbCtrlS = 0x13, kbCtrlT = 0x14,
                   kbCtrlU = 0x15, kbCtrlV = 0x16, kbCtrlW = 0x17, kbCtrlX = 0x18, kbCtrlY = 0x19,
                   kbCtrlZ = 0x1A;
constexpr uint16_t kbBack = 0x08;
constexpr uint16_t kbTab = 0x09;
constexpr uint16_t kbEnter = 0x0D;
constexpr uint16_t kbEsc = 0x1B;
constexpr uint16_t kbSpace = 0x20;

constexpr uint16_t kbShiftTab = 0x100;
constexpr uint16_t kbUp = 0x101;
constexpr uint16_t kbDown = 0x102;
constexpr uint16_t kbLeft = 0x103;
constexpr uint16_t kbRight = 0x104;
constexpr uint16_t kbHome = 0x105;
constexpr uint16_t kbEnd = 0x106;
constexpr uint16_t kbPgUp = 0x107;
constexpr uint16_t kbPgDn = 0x108;
constexpr uint16_t kbCtrlPgUp = 0x109;
constexpr uint16_t kbCtrlPgDn = 0x10A;
constexpr uint16_t kbIns = 0x10B;
constexpr uint16_t kbDel = 0x10C;
constexpr uint16_t kbShiftLeft = 0x10D;
constexpr uint16_t kbShiftRight = 0x10E;
constexpr uint16_t kbShiftHome = 0x10F;
constexpr uint16_t kbShiftEnd = 0x110;
constexpr uint16_t kbCtrlLeft = 0x111;
constexpr uint16_t kbCtrlRight = 0x112;
constexpr uint16_t kbShiftUp = 0x113;
constexpr uint16_t kbShiftDown = 0x114;

// F1..F10 and Alt-F1..Alt-F10 are contiguous: kbF1 + n - 1 is Fn.
constexpr uint16_t kbF1 = 0x120, kbF2 = 0x121, kbF3 = 0x122, kbF4 = 0x123, kbF5 = 0x124,
                   kbF6 = 0x125, kbF7 = 0x126, kbF8 = 0x127, kbF9 = 0x128, kbF10 = 0x129;
constexpr uint16_t kbAltF1 = 0x130, kbAltF2 = 0x131, kbAltF3 = 0x132, kbAltF4 = 0x133,
                   kbAltF5 = 0x134, kbAltF6 = 0x135, kbAltF7 = 0x136, kbAltF8 = 0x137,
                   kbAltF9 = 0x138, kbAltF10 = 0x139;

// Alt+letter, contiguous from kbAltA; Alt+digit contiguous from kbAlt0.
constexpr uint16_t kbAltA = 0x140, kbAltB = 0x141, kbAltC = 0x142, kbAltD = 0x143, kbAltE = 0x144,
                   kbAltF = 0x145, kbAltG = 0x146, kbAltH = 0x147, kbAltI = 0x148, kbAltJ = 0x149,
                   kbAltK = 0x14A, kbAltL = 0x14B, kbAltM = 0x14C, kbAltN = 0x14D, kbAltO = 0x14E,
                   kbAltP = 0x14F, kbAltQ = 0x150, kbAltR = 0x151, kbAltS = 0x152, kbAltT = 0x153,
                   kbAltU = 0x154, kbAltV = 0x155, kbAltW = 0x156, kbAltX = 0x157, kbAltY = 0x158,
                   kbAltZ = 0x159;
constexpr uint16_t kbAlt0 = 0x160;  // kbAlt0 + n is Alt+n

// The letter or digit of an Alt key ('A'..'Z', '0'..'9'), else 0.
char getAltChar(uint16_t keyCode);
// The Alt key code of a letter (either case) or digit, else 0.
uint16_t getAltCode(char c);
// The editing key a WordStar control key stands for (^S left, ^D right, ^E up, ^X down, ^A home,
// ^F end, ^R page up, ^C page down, ^G delete, ^V insert, ^H backspace); other keys unchanged.
uint16_t ctrlToArrow(uint16_t keyCode);

// A key-down event for keyCode; character keys (below 0x100) carry it as charCode too.
TEvent keyDownEvent(uint16_t keyCode);
// True for a key-down of a printable character typed without Alt (a letter, digit or sign).
bool isTypedChar(const TEvent& event);
// A command or broadcast event.
TEvent messageEvent(uint16_t what, uint16_t command, void* infoPtr = nullptr);
