// TMenuView, TMenuBar and TMenuBox: the menu bar and the boxes that drop down from it.
#pragma once

#include <memory>

#include "tui/menu.h"
#include "tui/view.h"

// What the menu views have in common: a menu, its highlighted item and the modal loop
// that lets the user choose a command with keys or the mouse.
class TMenuView : public TView {
  public:
    TMenuView(const TRect& bounds, TMenu* aMenu, TMenuView* aParent);

    // Runs the menu until a command is chosen (returned) or the menu is left (0).
    uint16_t execute() override;
    // The help context of the highlighted item, of this menu or of a parent menu.
    uint16_t getHelpCtx() override;
    const TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;

    // The item of this menu whose hot letter is ch (first enabled match), or null.
    TMenuItem* findItem(char ch);
    // The enabled command item anywhere in this menu tree with the short-cut key, or null.
    TMenuItem* hotKey(uint16_t keyCode);
    // The rectangle of an item, local to this view.
    virtual TRect getItemRect(const TMenuItem& item) = 0;

    TMenuView* parentMenu;
    TMenu* menu;
    TMenuItem* current = nullptr;

  protected:
    bool isDisabled(const TMenuItem& item) const;
    bool isHorizontal() const { return size.y == 1; }
    // Colours of an item line: normal and hot-letter attributes in one pair.
    uint16_t itemColor(const TMenuItem& item) const;

  private:
    enum class Action { nothing, select, leave };
    struct Loop;

    TMenuView* topMenu();
    TMenuItem* itemAt(TPoint global);
    bool mouseInOwner(const TEvent& event) const;
    bool mouseInMenus(const TEvent& event) const;
    void trackKey(bool forwards);
    void openSubMenuOrChoose(Loop& loop, TEvent& event);
    void onMouse(Loop& loop, TEvent& event);
    void onKey(Loop& loop, TEvent& event);
    void onHotLetter(Loop& loop, TEvent& event);
    void runMenu(TEvent& event);
};

// The menu bar on the top line: submenu titles side by side.
class TMenuBar : public TMenuView {
  public:
    TMenuBar(const TRect& bounds, TSubMenu&& menus);
    TMenuBar(const TRect& bounds, std::unique_ptr<TMenu> aMenu);

    void draw() override;
    TRect getItemRect(const TMenuItem& item) override;

  private:
    std::unique_ptr<TMenu> ownMenu_;
};

// A framed, shadowed box of items, dropped down from a bar title or another box.
class TMenuBox : public TMenuView {
  public:
    // bounds is the room the box may take; its top left corner is where it opens.
    TMenuBox(const TRect& bounds, TMenu* aMenu, TMenuView* aParent);

    void draw() override;
    TRect getItemRect(const TMenuItem& item) override;
};
