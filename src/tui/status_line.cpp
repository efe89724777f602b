/*
 * Shows one row of hints chosen by the help context and turns their keys and clicks into commands.
 * followContext() compares the application's context with the stored one and has findItems()
 * choose the definition; drawing and key handling both call it first, so they work on the items
 * for the present focus. current_ points into defs_ and selected_ into the items of current_, so
 * neither list may change while they are in use.
 */
#include "tui/status_line.h"

#include <utility>

#include "tui/commands.h"
#include "tui/draw_buffer.h"
#include "tui/event.h"
#include "tui/group.h"
#include "tui/palette.h"
#include "tui/program.h"

namespace {

// The low and the high byte are separate indexes into getPalette(): 0x0301 takes entries 1 and 3,
// which are colours 2 and 4 of the owner. Blanks use the low byte alone.
constexpr uint16_t normalPair = 0x0301;
constexpr uint16_t selectedPair = 0x0604;
constexpr uint16_t disabledPair = 0x0202;
constexpr uint16_t selectedDisabledPair = 0x0505;

// Each visible item takes its text and a blank on either side.
int itemWidth(const TStatusItem& item) {
    return item.text.width() + 2;
}

}  // namespace

TStatusItem::TStatusItem(std::string_view text, uint16_t keyCode, uint16_t command)
    : text(text), keyCode(keyCode), command(command) {}

TStatusDef::TStatusDef(uint16_t min, uint16_t max) : min(min), max(max) {}

TStatusDef operator+(TStatusDef def, TStatusItem item) {
    def.items.push_back(std::move(item));
    return def;
}

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> aDefs)
    : TView(bounds), defs_(std::move(aDefs)) {
    options |= ofPreProcess;
    eventMask |= evBroadcast;
    // Both y edges move together, so the height stays and the line keeps to the bottom: when an
    // 80x25 owner becomes 100x30, (0,24,80,25) becomes (0,29,100,30).
    growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    findItems();
}

TStatusLine::TStatusLine(const TRect& bounds, TStatusDef def)
    : TStatusLine(bounds, std::vector<TStatusDef>{std::move(def)}) {}

const TPalette& TStatusLine::getPalette() const {
    static const TPalette palette({2, 3, 4, 5, 6, 7});
    return palette;
}

const std::vector<TStatusItem>& TStatusLine::items() const {
    static const std::vector<TStatusItem> none;
    return current_ != nullptr ? current_->items : none;
}

// Both ends of a range count and the first match wins, so a narrow range must stand before a wide
// one that holds it. Without a match current_ is null and items() is empty.
void TStatusLine::findItems() {
    current_ = nullptr;
    for (const TStatusDef& def : defs_)
        if (helpCtx >= def.min && helpCtx <= def.max) {
            current_ = &def;
            return;
        }
}

bool TStatusLine::followContext() {
    // The application reports the context of the view in focus, inside modal views too.
    TProgram* app = TProgram::application;
    uint16_t context = app != nullptr ? app->getHelpCtx() : hcNoContext;
    // While no definition matches, current_ stays null and each call searches again and reports a
    // change.
    if (context == helpCtx && current_ != nullptr) return false;
    helpCtx = context;
    findItems();
    // It pointed to an item of the definition shown before.
    selected_ = nullptr;
    return true;
}

void TStatusLine::update() {
    if (followContext()) drawView();
}

void TStatusLine::draw() {
    followContext();  // the focus may have moved since the last update()
    TDrawBuffer b;
    b.moveChar(0, ' ', static_cast<uint8_t>(getColor(normalPair)), size.x);
    int x = 0;
    for (const TStatusItem& item : items()) {
        if (item.text.width() == 0) continue;
        int width = itemWidth(item);
        // The closing blank must fit as well: in 20 columns, items of width 12 and 10 would end at
        // columns 11 and 21, so the second is left out.
        if (x + width - 1 < size.x) {
            bool selected = &item == selected_;
            uint16_t colors = commandEnabled(item.command)
                                  ? getColor(selected ? selectedPair : normalPair)
                                  : getColor(selected ? selectedDisabledPair : disabledPair);
            b.moveChar(x, ' ', static_cast<uint8_t>(colors), 1);
            item.text.moveTo(b, x + 1, colors);
            b.moveChar(x + width - 1, ' ', static_cast<uint8_t>(colors), 1);
        }
        x += width;
    }
    writeLine(0, 0, size.x, 1, b);
}

// Adds up the same widths and skips the same empty items as draw(), so that columns here agree
// with those on the screen.
const TStatusItem* TStatusLine::itemAt(TPoint global) const {
    TPoint mouse = makeLocal(global);
    if (mouse.y != 0) return nullptr;
    int x = 0;
    for (const TStatusItem& item : items()) {
        if (item.text.width() == 0) continue;
        int next = x + itemWidth(item);
        if (mouse.x >= x && mouse.x < next) return &item;
        x = next;
    }
    return nullptr;
}

void TStatusLine::trackMouse(TEvent& event) {
    do {
        const TStatusItem* under = itemAt(event.mouse.where);
        if (under != selected_) {
            selected_ = under;
            drawView();
        }
    } while (mouseEvent(event, evMouseMove));
    // The place of the release decides, so letting go away from the items gives no command.
    const TStatusItem* chosen = itemAt(event.mouse.where);
    selected_ = nullptr;
    drawView();
    clearEvent(event);
    if (chosen != nullptr && commandEnabled(chosen->command)) {
        TEvent command{};
        command.what = evCommand;
        command.message.command = chosen->command;
        command.message.infoPtr = nullptr;
        putEvent(command);
    }
}

void TStatusLine::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    switch (event.what) {
        case evMouseDown:
            trackMouse(event);
            break;
        case evKeyDown:
            followContext();
            for (const TStatusItem& item : items())
                if (item.keyCode != 0 && event.keyDown.keyCode == item.keyCode &&
                    commandEnabled(item.command)) {
                    // The key event itself becomes the command and is not cleared, so whoever gets
                    // it next sees the command instead of the key.
                    event.what = evCommand;
                    event.message.command = item.command;
                    event.message.infoPtr = nullptr;
                    return;
                }
            break;
        case evBroadcast:
            if (event.message.command == cmCommandSetChanged) drawView();
            break;
    }
}
