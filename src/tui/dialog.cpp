/*
 * Runs the keyboard and command side of a dialog. Events go to the window and its controls first,
 * so Esc, Enter and the closing commands are treated here when still unhandled. Enter becomes a
 * broadcast to the default button, and when that finds no taker the focus moves on through the
 * fields. Before a closing command is accepted, the controls are asked in turn whether they agree.
 */
#include "tui/dialog.h"

#include <algorithm>

#include "tui/button.h"

namespace {

bool isButton(const TView* view) {
    return dynamic_cast<const TButton*>(view) != nullptr;
}

// The button that sends cmOK, else the first button; null in a dialog without buttons.
TButton* okButtonOf(const TGroup& dialog) {
    TButton* first = nullptr;
    for (TView* view : dialog.subviews()) {
        auto* button = dynamic_cast<TButton*>(view);
        // A button that can't be selected is passed over even if it sends cmOK, since the result
        // is meant to receive the focus.
        if (button == nullptr || !TGroup::selectable(button)) continue;
        if (button->command == cmOK) return button;
        if (first == nullptr) first = button;
    }
    return first;
}

}  // namespace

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
                // Esc is consumed in a modeless dialog too, but ends nothing there.
                if (getState(sfModal)) endModal(cmCancel);
                break;
            case kbEnter: {
                clearEvent(event);
                TEvent pressDefault = messageEvent(evBroadcast, cmDefault, nullptr);
                handleEvent(pressDefault);
                // A control that takes the broadcast clears it; an event still set means that no
                // default button answered.
                if (pressDefault.what != evNothing) moveOnFromField();
                break;
            }
        }
    } else if (event.what == evCommand) {
        switch (event.message.command) {
            case cmOK:
            case cmCancel:
            case cmYes:
            case cmNo:
                // In a modeless dialog the command is left uncleared for others to handle.
                if (getState(sfModal)) {
                    endModal(event.message.command);
                    clearEvent(event);
                }
                break;
        }
    }
}

// The fields come in Tab order; the buttons between them are passed over, so that a form is
// filled with Enter alone.
void TDialog::moveOnFromField() {
    // On a button, Enter must not shift the focus.
    if (current == nullptr || isButton(current)) return;
    const std::vector<TView*>& views = subviews();
    auto at = std::find(views.begin(), views.end(), current);
    // The search starts after the current view and doesn't wrap round; it relies on current being
    // one of the subviews. Past the last field, the loop runs out and the OK button is chosen
    // below.
    for (++at; at != views.end(); ++at) {
        if (selectable(*at) && !isButton(*at)) {
            (*at)->focus();
            return;
        }
    }
    if (TButton* ok = okButtonOf(*this)) ok->focus();
}

bool TDialog::valid(uint16_t command) {
    if (command == cmCancel) return true;
    if (command == cmReleasedFocus) return TWindow::valid(command);
    for (TView* control : subviews()) {
        if (control->valid(command)) continue;
        // cmValid asks for the state alone, so a refusal leaves the focus where it is.
        if (command != cmValid) control->focus();
        return false;
    }
    // Sent after the last control has agreed, so a refused dialog records nothing.
    if (command == cmOK) message(this, evBroadcast, cmRecordHistory, nullptr);
    return true;
}
