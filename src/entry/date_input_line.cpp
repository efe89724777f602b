/*
 * Holds a date field to what the user really typed: key handling raises cut_ when a full line
 * takes no more, and valid() then refuses the closing command.
 */
#include "entry/date_input_line.h"

#include "data/records.h"

void TDateInputLine::handleEvent(TEvent& event) {
    const bool full = static_cast<int>(data.size()) >= maxLen && selStart == selEnd &&
                      !(getState(sfCursorIns) && curPos < static_cast<int>(data.size()));
    const bool typed = event.what == evKeyDown && event.keyDown.keyCode < 0x100 &&
                       acceptsChar(event.keyDown.charCode);
    // Decided before the base class handles the key, because afterwards a full line looks the same
    // whether or not a character was dropped.
    if (getState(sfSelected) && full && typed) cut_ = true;
    TInputLine::handleEvent(event);
    if (static_cast<int>(data.size()) < maxLen) cut_ = false;
}

void TDateInputLine::setData(const void* rec) {
    TInputLine::setData(rec);
    cut_ = false;
}

bool TDateInputLine::valid(uint16_t command) {
    if (command == cmCancel || command == cmValid) return TInputLine::valid(command);
    int month, day, year;
    if (cut_ || !validDate(data, month, day, year)) return refuse("Invalid date.  Please reenter.");
    return TInputLine::valid(command);
}
