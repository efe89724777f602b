/*
 * Sizes, builds and runs a modal message dialog. The size comes first: the text is wrapped, and
 * the title and button row can widen the result. The centred rectangle then goes to the function
 * that fills the dialog, runs it and returns the closing command. Sizing and filling share the
 * same layout constants and button table, so a change to either affects both.
 */
#include "tui/message_box.h"

#include <algorithm>
#include <array>
#include <string>

#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/program.h"
#include "tui/static_text.h"

namespace {

struct ButtonKind {
    uint16_t flag;
    const char* title;
    uint16_t command;
};

// Table order is the order on screen, left to right; buttonCount reads the same table, so the
// measured row matches the inserted one.
constexpr std::array<ButtonKind, 4> buttonKinds{{
    {mfYesButton, "~Y~es", cmYes},
    {mfNoButton, "~N~o", cmNo},
    {mfOKButton, "~O~K", cmOK},
    {mfCancelButton, "~C~ancel", cmCancel},
}};

// Indexed by the two low bits of options, so the order must follow the mf kinds 0 to 3.
constexpr std::array<const char*, 4> titles{"Warning", "Error", "Information", "Confirm"};

constexpr int buttonWidth = 10;
constexpr int buttonGap = 2;
constexpr int buttonHeight = 2;
// Frame and blank columns on each side of the text; frame, blank line and text rows above.
constexpr int sideMargin = 3;
constexpr int textTop = 2;
// Below the text: a blank line, the buttons and the frame.
constexpr int bottomRows = 1 + buttonHeight + 1;
constexpr int minBoxWidth = 30;

int buttonCount(uint16_t options) {
    return static_cast<int>(std::count_if(buttonKinds.begin(), buttonKinds.end(),
                                          [&](const ButtonKind& k) { return options & k.flag; }));
}

int longestLine(const std::vector<TWrappedLine>& lines) {
    size_t w = 0;
    for (const TWrappedLine& l : lines)
        w = std::max(w, l.text.size());
    return static_cast<int>(w);
}

// The narrowest width that needs no more lines than the widest allowed one: lines of
// similar length instead of one long line and a short rest.
int balancedWidth(std::string_view text) {
    size_t lines = wrapText(text, maxMessageWidth).size();
    int width = maxMessageWidth;
    // Stops at the first width that needs an extra line; the lower bound keeps the wrap width at 1
    // or more.
    while (width > 1 && wrapText(text, width - 1).size() <= lines)
        --width;
    return longestLine(wrapText(text, width));
}

// Puts a mark at the start and after each newline, so that every paragraph is centred. Measuring
// uses the unmarked text, so marks don't count towards the width.
std::string centred(std::string_view text) {
    std::string out(1, centreMark);
    for (char c : text) {
        out += c;
        if (c == '\n') out += centreMark;
    }
    return out;
}

}  // namespace

TPoint messageBoxSize(std::string_view text, uint16_t options) {
    int textWidth = balancedWidth(text);
    int lines = static_cast<int>(wrapText(text, textWidth).size());
    int buttons = buttonCount(options);
    // The last button has no gap after it: three buttons take 3 * 12 - 2 = 34 columns.
    int buttonsWidth = buttons * (buttonWidth + buttonGap) - buttonGap;
    int titleWidth = static_cast<int>(std::string_view(titles[options & 0x3]).size());
    int width = std::max(
        {textWidth + 2 * sideMargin, buttonsWidth + 2 * sideMargin, titleWidth + 12, minBoxWidth});
    return {width, textTop + lines + bottomRows};
}

uint16_t messageBoxRect(const TRect& bounds, std::string_view text, uint16_t options) {
    auto* dialog = new TDialog(bounds, titles[options & 0x3]);
    int w = dialog->size.x;
    int h = dialog->size.y;
    dialog->insert(
        new TStaticText(TRect(sideMargin, textTop, w - sideMargin, h - bottomRows), centred(text)));
    int buttons = buttonCount(options);
    int x = (w - (buttons * (buttonWidth + buttonGap) - buttonGap)) / 2;
    // The buttons fill rows h - 3 and h - 2, just above the bottom frame row h - 1.
    int y = h - 1 - buttonHeight;
    for (const ButtonKind& kind : buttonKinds) {
        if (!(options & kind.flag)) continue;
        dialog->insert(new TButton(TRect(x, y, x + buttonWidth, y + buttonHeight), kind.title,
                                   kind.command, bfNormal));
        x += buttonWidth + buttonGap;
    }
    TGroup* host = TProgram::deskTop != nullptr ? static_cast<TGroup*>(TProgram::deskTop)
                                                : static_cast<TGroup*>(TProgram::application);
    uint16_t result = host->execView(dialog);
    TView::destroy(dialog);
    return result;
}

uint16_t messageBox(std::string_view text, uint16_t options) {
    TPoint size = messageBoxSize(text, options);
    TGroup* host = TProgram::deskTop != nullptr ? static_cast<TGroup*>(TProgram::deskTop)
                                                : static_cast<TGroup*>(TProgram::application);
    TRect r(0, 0, size.x, size.y);
    // The offset is relative to the host: a 40 x 7 box in an 80 x 23 host moves to (20, 8).
    r.move((host->size.x - size.x) / 2, (host->size.y - size.y) / 2);
    return messageBoxRect(r, text, options);
}
