// The screen of the headless terminal as text: all of it, or the part a view covers, alone or
// with its colours.
#pragma once

#include <string>

#include "tui/geometry.h"

class HeadlessTerminal;
class TView;

// The cells of `area` (screen coordinates), one UTF-8 line each, every line ended by '\n'.
std::string screenText(HeadlessTerminal& term, TRect area);
// The whole screen.
std::string screenText(HeadlessTerminal& term);
// What the screen shows where the view lies (a dialog: its frame and everything on it).
std::string viewText(HeadlessTerminal& term, const TView& view);
// The view's text, then its colours: one letter per cell ('a' for the first attribute met,
// 'b' for the next, ...) and a legend of the attribute bytes. The colours show what the text
// alone cannot: hot letters, the focused control, disabled items.
std::string viewLook(HeadlessTerminal& term, const TView& view);
