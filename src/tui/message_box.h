// messageBox: a small modal dialog with a message and a row of answer buttons.
#pragma once

#include <cstdint>
#include <string_view>

#include "tui/geometry.h"

// Kinds (the title).
constexpr uint16_t mfWarning = 0x0000;
constexpr uint16_t mfError = 0x0001;
constexpr uint16_t mfInformation = 0x0002;
constexpr uint16_t mfConfirmation = 0x0003;

// Buttons, shown in this order.
constexpr uint16_t mfYesButton = 0x0100;
constexpr uint16_t mfNoButton = 0x0200;
constexpr uint16_t mfOKButton = 0x0400;
constexpr uint16_t mfCancelButton = 0x0800;

constexpr uint16_t mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton;
constexpr uint16_t mfOKCancel = mfOKButton | mfCancelButton;

// The size of the box for text and options: the text wrapped into balanced, centred lines
// of at most maxMessageWidth characters, wide enough for its title and buttons.
constexpr int maxMessageWidth = 54;
TPoint messageBoxSize(std::string_view text, uint16_t options);

// Shows text in a box centred on the desktop (or the application when there is none) with
// the buttons of options, the first of them focused; returns the command that closed it:
// cmYes, cmNo, cmOK or cmCancel (also for Esc and the close control).
uint16_t messageBox(std::string_view text, uint16_t options);
// The same with the box at bounds (in the desktop's coordinates).
uint16_t messageBoxRect(const TRect& bounds, std::string_view text, uint16_t options);
