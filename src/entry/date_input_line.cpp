#include "entry/date_input_line.h"

#include "data/records.h"
#include "tui/message_box.h"

bool TDateInputLine::valid(uint16_t command) {
    if (command == cmCancel || command == cmValid) return TInputLine::valid(command);
    int month, day, year;
    if (!validDate(data, month, day, year)) {
        select();
        messageBox("Invalid date.  Please reenter.", mfError | mfOKButton);
        selectAll(true);
        return false;
    }
    return TInputLine::valid(command);
}
