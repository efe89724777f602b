/*
 * Runs menus as nested modal loops and draws them as a bar and boxes. handleEvent starts the bar
 * through runMenu, which puts the opening event back for execute to read. execute moves current by
 * key or mouse, and openSubMenuOrChoose runs a TMenuBox inside that loop for a submenu. A chosen
 * command travels back as the return value and closes the loops on its way; runMenu then posts it
 * as an event. Other events that close a box are put back for the parent's loop unless cleared.
 * current points into menu->items, so that vector must not change while a menu is open.
 */
#include "tui/menu_view.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "tui/commands.h"
#include "tui/draw_buffer.h"
#include "tui/event.h"
#include "tui/group.h"
#include "tui/palette.h"
#include "tui/program.h"

namespace {

// Normal and highlighted pairs of the menu palette (low byte text, high byte hot letter).
constexpr uint16_t normalPair = 0x0301;
constexpr uint16_t selectedPair = 0x0604;
constexpr uint16_t disabledPair = 0x0202;
constexpr uint16_t selectedDisabledPair = 0x0505;

constexpr uint8_t subMenuArrow = 0x10;  // ►

// Box line pieces: " ┌─┐ ", " └─┘ ", " │ │ ", " ├─┤ " (blank, corner, fill, corner, blank).
constexpr uint8_t boxTop[] = {' ', 0xDA, 0xC4, 0xBF, ' '};
constexpr uint8_t boxBottom[] = {' ', 0xC0, 0xC4, 0xD9, ' '};
constexpr uint8_t boxItem[] = {' ', 0xB3, ' ', 0xB3, ' '};
constexpr uint8_t boxSeparator[] = {' ', 0xC3, 0xC4, 0xB4, ' '};

void boxLine(TDrawBuffer& b, const uint8_t (&piece)[5], int width, uint8_t frame, uint8_t fill) {
    b.moveChar(0, piece[0], frame, 1);
    b.moveChar(1, piece[1], frame, 1);
    b.moveChar(2, piece[2], fill, width - 4);
    b.moveChar(width - 2, piece[3], frame, 1);
    b.moveChar(width - 1, piece[4], frame, 1);
}

TMenuItem* firstItem(TMenu& menu) {
    for (TMenuItem& item : menu.items)
        if (!item.isSeparator()) return &item;
    return nullptr;
}

// A stored index that is out of range or on a separator falls back to the first real item; null
// when the menu has none.
TMenuItem* defaultItem(TMenu& menu) {
    if (menu.deflt >= 0 && menu.deflt < static_cast<int>(menu.items.size()) &&
        !menu.items[menu.deflt].isSeparator())
        return &menu.items[menu.deflt];
    return firstItem(menu);
}

TEvent commandEvent(uint16_t command) {
    TEvent e{};
    e.what = evCommand;
    e.message.command = command;
    e.message.infoPtr = nullptr;
    return e;
}

}  // namespace

// State of one run of execute().
struct TMenuView::Loop {
    Action action = Action::nothing;
    bool autoSelect = false;   // a bar title opens its box without Enter
    bool mouseActive = false;  // the pressed mouse has been over one of this menu's items
    // Command to return; execute resets a disabled one to 0 and stays open.
    uint16_t result = 0;
};

TMenuView::TMenuView(const TRect& bounds, TMenu* aMenu, TMenuView* aParent)
    : TView(bounds), parentMenu(aParent), menu(aMenu) {
    eventMask |= evBroadcast;
}

bool TMenuView::isDisabled(const TMenuItem& item) const {
    // Titles carry command 0 and separators have nothing to run, so neither is looked up in the
    // command set.
    return !item.isSubMenu() && !item.isSeparator() && !commandEnabled(item.command);
}

uint16_t TMenuView::itemColor(const TMenuItem& item) const {
    bool selected = &item == current;
    if (isDisabled(item)) return getColor(selected ? selectedDisabledPair : disabledPair);
    return getColor(selected ? selectedPair : normalPair);
}

const TPalette& TMenuView::getPalette() const {
    static const TPalette palette({2, 3, 4, 5, 6, 7});
    return palette;
}

uint16_t TMenuView::getHelpCtx() {
    // Starts at the innermost box and goes outwards, so an item without a help context takes that
    // of the title that opened its box.
    for (TMenuView* m = this; m != nullptr; m = m->parentMenu)
        if (m->current != nullptr && !m->current->isSeparator() &&
            m->current->helpCtx != hcNoContext)
            return m->current->helpCtx;
    return TView::getHelpCtx();
}

TMenuItem* TMenuView::findItem(char ch) {
    if (ch == 0 || menu == nullptr) return nullptr;
    for (TMenuItem& item : menu->items)
        if (!item.isSeparator() && !isDisabled(item) && item.name.isHotChar(ch)) return &item;
    return nullptr;
}

TMenuItem* TMenuView::hotKey(uint16_t keyCode) {
    if (keyCode == 0 || menu == nullptr) return nullptr;
    // Walks the whole tree of this menu, submenus included.
    std::vector<TMenu*> pending{menu};
    // Direct items of a menu win over those in its submenus, and with the same key in two sibling
    // submenus the later one is found first, since pending is a stack. The enabled test is left to
    // the callers.
    while (!pending.empty()) {
        TMenu* m = pending.back();
        pending.pop_back();
        for (TMenuItem& item : m->items) {
            if (item.isSubMenu())
                pending.push_back(item.subMenu.get());
            else if (!item.isSeparator() && item.keyCode == keyCode)
                return &item;
        }
    }
    return nullptr;
}

TMenuView* TMenuView::topMenu() {
    TMenuView* m = this;
    while (m->parentMenu != nullptr)
        m = m->parentMenu;
    return m;
}

TMenuItem* TMenuView::itemAt(TPoint global) {
    TPoint mouse = makeLocal(global);
    for (TMenuItem& item : menu->items)
        if (getItemRect(item).contains(mouse)) return &item;
    return nullptr;
}

bool TMenuView::mouseInOwner(const TEvent& event) const {
    // True over the parent's item that opened this box, which counts as part of the box while
    // dragging.
    if (parentMenu == nullptr || parentMenu->current == nullptr) return false;
    TPoint mouse = parentMenu->makeLocal(event.mouse.where);
    return parentMenu->getItemRect(*parentMenu->current).contains(mouse);
}

bool TMenuView::mouseInMenus(const TEvent& event) const {
    for (TMenuView* m = parentMenu; m != nullptr; m = m->parentMenu)
        if (m->mouseInView(event.mouse.where)) return true;
    return false;
}

void TMenuView::trackKey(bool forwards) {
    auto& items = menu->items;
    if (items.empty()) return;
    int count = static_cast<int>(items.size());
    // Without a current item the start lies just outside the list, so the first step lands on the
    // first or last item. Going back adds count - 1: with 5 items, from 0 to (0 + 4) % 5 = 4.
    int i = current != nullptr ? static_cast<int>(current - items.data()) : (forwards ? -1 : count);
    for (int step = 0; step < count; ++step) {
        i = (i + (forwards ? 1 : count - 1)) % count;
        if (!items[i].isSeparator()) {
            current = &items[i];
            return;
        }
    }
}

uint16_t TMenuView::execute() {
    Loop loop;
    current = defaultItem(*menu);
    TMenuItem* shown = current;
    drawView();
    TEvent e{};
    do {
        loop.action = Action::nothing;
        getEvent(e);
        if (TProgram::application->exitRequested()) {
            current = nullptr;
            drawView();
            return 0;
        }
        if (e.what & (evMouseDown | evMouseUp | evMouseMove))
            onMouse(loop, e);
        else if (e.what == evKeyDown)
            onKey(loop, e);
        else if (e.what == evCommand) {
            // F10 inside the bar only stops an automatic opening; elsewhere a command leaves.
            if (e.message.command == cmMenu && parentMenu == nullptr)
                loop.autoSelect = false;
            else
                loop.action = Action::leave;
        }
        // Drawn before a box opens, so its title is already highlighted behind it.
        if (shown != current) {
            shown = current;
            drawView();
        }
        // With autoSelect on, merely moving to another title opens its box; a plain item needs an
        // explicit select.
        bool open =
            loop.action == Action::select || (loop.action == Action::nothing && loop.autoSelect);
        if (open && current != nullptr && !current->isSeparator()) openSubMenuOrChoose(loop, e);
        // Clearing the event keeps the key or click that chose the command from being put back
        // below. A disabled command leaves the menu open.
        if (loop.result != 0 && commandEnabled(loop.result)) {
            loop.action = Action::leave;
            clearEvent(e);
        } else {
            loop.result = 0;
        }
    } while (loop.action != Action::leave);
    // What made a box close is handled again by the menu that opened it; the bar passes on
    // only commands (a status line key, say).
    if (e.what != evNothing && (parentMenu != nullptr || e.what == evCommand)) putEvent(e);
    if (current != nullptr) {
        // Remembered as the starting item for the next opening; the index must be taken before
        // current is cleared.
        menu->deflt = static_cast<int>(current - menu->items.data());
        current = nullptr;
        drawView();
    }
    return loop.result;
}

void TMenuView::openSubMenuOrChoose(Loop& loop, TEvent& event) {
    if (!current->isSubMenu()) {
        if (loop.action == Action::select) loop.result = current->command;
        return;
    }
    // The box sees the mouse event that opened it, so that a drag goes on inside it.
    if (event.what & (evMouseDown | evMouseMove)) putEvent(event);
    TRect r = getItemRect(*current);
    // From here r is in the owner's coordinates: the left edge of the title and the row below it,
    // with the owner's far corner as the limit that boxBounds shrinks.
    r.a.x += origin.x;
    r.a.y = r.b.y + origin.y;
    r.b = owner->size;
    if (isHorizontal()) r.a.x--;
    auto* box = new TMenuBox(r, current->subMenu.get(), this);
    // Runs the box's own execute; a nonzero result makes the caller's loop close as well.
    loop.result = owner->execView(box);
    destroy(box);
}

void TMenuView::onMouse(Loop& loop, TEvent& event) {
    auto track = [&] {
        current = itemAt(event.mouse.where);
        if (current != nullptr) loop.mouseActive = true;
    };
    switch (event.what) {
        case evMouseDown:
            if (mouseInView(event.mouse.where) || mouseInOwner(event)) {
                track();
                if (isHorizontal()) loop.autoSelect = true;
            } else {
                loop.action = Action::leave;
            }
            break;
        case evMouseUp:
            // A release on a separator, or on nothing after the drag had reached an item, closes
            // the menu; otherwise a release on nothing leaves it open with its default item
            // highlighted, as after the click that opened it.
            track();
            if (mouseInOwner(event))
                current = defaultItem(*menu);  // released on the title: the box stays open
            else if (current != nullptr && !current->isSeparator())
                loop.action = Action::select;
            else if (loop.mouseActive)
                loop.action = Action::leave;
            else
                current = defaultItem(*menu);
            break;
        case evMouseMove:
            if (event.mouse.buttons != 0) {
                track();
                // Dragging onto another title closes this box; the move is put back and the bar
                // opens the box of the title under the pointer.
                if (!mouseInView(event.mouse.where) && !mouseInOwner(event) && mouseInMenus(event))
                    loop.action = Action::leave;
            }
            break;
    }
}

void TMenuView::onKey(Loop& loop, TEvent& event) {
    uint16_t key = ctrlToArrow(event.keyDown.keyCode);
    switch (key) {
        case kbUp:
        case kbDown:
            if (!isHorizontal())
                trackKey(key == kbDown);
            else if (key == kbDown)
                loop.autoSelect = true;
            break;
        case kbLeft:
        case kbRight:
            // In a box these close it and are put back: the bar then moves to the next title and,
            // with autoSelect still on, opens its box.
            if (parentMenu == nullptr)
                trackKey(key == kbRight);
            else
                loop.action = Action::leave;
            break;
        case kbHome:
        case kbEnd:
            if (!isHorizontal()) {
                current = nullptr;
                trackKey(key == kbHome);
            }
            break;
        case kbEnter:
            if (isHorizontal()) loop.autoSelect = true;
            loop.action = Action::select;
            break;
        case kbEsc:
            loop.action = Action::leave;
            // Esc in a box under the bar closes the bar too.
            if (parentMenu == nullptr || !parentMenu->isHorizontal()) clearEvent(event);
            break;
        default:
            onHotLetter(loop, event);
    }
}

void TMenuView::onHotLetter(Loop& loop, TEvent& event) {
    TMenuView* target = this;
    char ch = getAltChar(event.keyDown.keyCode);
    if (ch == 0)
        ch = static_cast<char>(event.keyDown.charCode);
    else
        target = topMenu();  // Alt+letter always means a bar title
    // A plain letter is sought in this menu, an Alt letter in the bar; if there is no match, the
    // key may still be a short-cut from anywhere in the tree.
    TMenuItem* item = target->findItem(ch);
    if (item == nullptr) {
        TMenuItem* hot = topMenu()->hotKey(event.keyDown.keyCode);
        if (hot != nullptr && commandEnabled(hot->command)) {
            loop.result = hot->command;
            loop.action = Action::leave;
        }
    } else if (target == this) {
        if (isHorizontal()) loop.autoSelect = true;
        loop.action = Action::select;
        current = item;
    } else if (parentMenu != target || parentMenu->current != item) {
        loop.action = Action::leave;  // the bar opens the other title
    }
}

void TMenuView::handleEvent(TEvent& event) {
    if (menu == nullptr) return;
    switch (event.what) {
        case evMouseDown:
            runMenu(event);
            break;
        case evKeyDown:
            // A key that is no Alt letter gives 0, which findItem answers with null.
            if (findItem(getAltChar(event.keyDown.keyCode)) != nullptr) {
                runMenu(event);
            } else if (TMenuItem* hot = hotKey(event.keyDown.keyCode);
                       hot != nullptr && commandEnabled(hot->command)) {
                // The key becomes the command in place, so whoever handles the event next receives
                // the command instead of the key.
                event = commandEvent(hot->command);
            }
            break;
        case evCommand:
            if (event.message.command == cmMenu) runMenu(event);
            break;
        case evBroadcast:
            if (event.message.command == cmCommandSetChanged) drawView();
            break;
    }
}

void TMenuView::runMenu(TEvent& event) {
    putEvent(event);  // execute() starts with the event that opened the menu
    uint16_t command = owner->execView(this);
    // A copy was put back above, so this one must not travel on.
    clearEvent(event);
    if (command != 0 && commandEnabled(command)) {
        // Posted after the menu has closed, so the command is handled outside its modal loop.
        TEvent chosen = commandEvent(command);
        putEvent(chosen);
    }
}

TMenuBar::TMenuBar(const TRect& bounds, TSubMenu&& menus)
    : TMenuBar(bounds, std::move(menus).toMenu()) {}

// The base is initialized before ownMenu_, so get() reads the pointer before the move empties it.
TMenuBar::TMenuBar(const TRect& bounds, std::unique_ptr<TMenu> aMenu)
    : TMenuView(bounds, aMenu.get(), nullptr), ownMenu_(std::move(aMenu)) {
    growMode = gfGrowHiX;
    options |= ofPreProcess;
}

void TMenuBar::draw() {
    TDrawBuffer b;
    b.moveChar(0, ' ', static_cast<uint8_t>(getColor(normalPair)), size.x);
    int x = 1;
    for (const TMenuItem& item : menu->items) {
        int width = item.name.width();
        // A title that does not fit is skipped, but x still advances so that positions agree with
        // getItemRect.
        if (x + width < size.x) {
            uint16_t colors = itemColor(item);
            b.moveChar(x, ' ', static_cast<uint8_t>(colors), 1);
            item.name.moveTo(b, x + 1, colors);
            b.moveChar(x + width + 1, ' ', static_cast<uint8_t>(colors), 1);
        }
        x += width + 2;
    }
    writeLine(0, 0, size.x, 1, b);
}

TRect TMenuBar::getItemRect(const TMenuItem& item) {
    int x = 1;
    for (const TMenuItem& i : menu->items) {
        // The width includes a blank on both sides: two titles of 4 characters take columns 1 to 6
        // and 7 to 12. The item is matched by address, so it must be an element of menu->items,
        // not a copy.
        int width = i.name.width() + 2;
        if (&i == &item) return TRect(x, 0, x + width, 1);
        x += width;
    }
    return TRect(0, 0, 0, 0);
}

namespace {

// The box's size: the widest line (name, key text or submenu arrow, frame) and one line per item.
TRect boxBounds(TRect r, const TMenu& menu) {
    int w = 10;
    int h = 2;
    for (const TMenuItem& item : menu.items) {
        ++h;
        if (item.isSeparator()) continue;
        // A 6-character name with the key text F3 needs 6 + 6 + 2 + 2 = 16 columns.
        int width = item.name.width() + 6;  // " │ " before the name, " │ " after
        if (item.isSubMenu())
            width += 3;
        else if (!item.param.empty())
            width += static_cast<int>(item.param.size()) + 2;
        w = std::max(w, width);
    }
    // A box that would pass the limit is moved back instead of cut: width 16 at column 70 of 80
    // starts at 64.
    if (r.a.x + w < r.b.x)
        r.b.x = r.a.x + w;
    else
        r.a.x = r.b.x - w;
    if (r.a.y + h < r.b.y)
        r.b.y = r.a.y + h;
    else
        r.a.y = r.b.y - h;
    return r;
}

}  // namespace

// Borrows the submenu from the title that owns it; aMenu must not be null, as the box is measured
// from its items before the base is built.
TMenuBox::TMenuBox(const TRect& bounds, TMenu* aMenu, TMenuView* aParent)
    : TMenuView(boxBounds(bounds, *aMenu), aMenu, aParent) {
    state |= sfShadow;
    options |= ofPreProcess;
}

void TMenuBox::draw() {
    uint8_t frame = static_cast<uint8_t>(getColor(normalPair));
    TDrawBuffer b;
    int y = 0;
    boxLine(b, boxTop, size.x, frame, frame);
    writeLine(0, y++, size.x, 1, b);
    for (const TMenuItem& item : menu->items) {
        if (item.isSeparator()) {
            boxLine(b, boxSeparator, size.x, frame, frame);
        } else {
            uint16_t colors = itemColor(item);
            boxLine(b, boxItem, size.x, frame, static_cast<uint8_t>(colors));
            item.name.moveTo(b, 3, colors);
            if (item.isSubMenu())
                b.moveChar(size.x - 4, subMenuArrow, static_cast<uint8_t>(colors), 1);
            else if (!item.param.empty())
                b.moveStr(size.x - 3 - static_cast<int>(item.param.size()), item.param,
                          static_cast<uint8_t>(colors));
        }
        writeLine(0, y++, size.x, 1, b);
    }
    boxLine(b, boxBottom, size.x, frame, frame);
    writeLine(0, y, size.x, 1, b);
}

TRect TMenuBox::getItemRect(const TMenuItem& item) {
    // Row 0 is the frame, so item 0 is in row 1; the subtraction holds just for elements of
    // menu->items.
    int y = 1 + static_cast<int>(&item - menu->items.data());
    return TRect(2, y, size.x - 2, y + 1);
}
