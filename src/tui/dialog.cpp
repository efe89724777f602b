#include "tui/dialog.h"

TDialog::TDialog(const TRect& bounds, std::string_view aTitle) : TWindow(bounds, aTitle) {
    growMode = 0;
    flags = wfMove | wfClose;
    palette = wpGrayWindow;
}

const TPalette& TDialog::getPalette() const {
    static const TPalette palette{32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
                                  48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};
    return palette;
}

void TDialog::handleEvent(TEvent& event) {
    TWindow::handleEvent(event);
    if (event.what == evKeyDown) {
        switch (event.keyDown.keyCode) {
            case kbEsc:
                clearEvent(event);
                if (getState(sfModal)) endModal(cmCancel);
                break;
            case kbEnter:
                clearEvent(event);
                message(this, evBroadcast, cmDefault, nullptr);
                break;
        }
    } else if (event.what == evCommand) {
        switch (event.message.command) {
            case cmOK:
            case cmCancel:
            case cmYes:
            case cmNo:
                if (getState(sfModal)) {
                    endModal(event.message.command);
                    clearEvent(event);
                }
                break;
        }
    }
}

bool TDialog::valid(uint16_t command) {
    if (command == cmCancel) return true;
    if (command == cmReleasedFocus) return TWindow::valid(command);
    for (TView* control : subviews()) {
        if (control->valid(command)) continue;
        if (command != cmValid) control->focus();
        return false;
    }
    if (command == cmOK) message(this, evBroadcast, cmRecordHistory, nullptr);
    return true;
}
