// Menu structures: items, submenus and menus, and the "+" builder that strings them together.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tui/hot_key_text.h"

class TMenu;

// One line of a menu: a command item, a submenu title (subMenu set, command 0) or a
// separator line (empty name).
class TMenuItem {
  public:
    // A command item; param is the key text shown at the right of its line.
    TMenuItem(std::string_view name, uint16_t command, uint16_t keyCode, uint16_t helpCtx = 0,
              std::string_view param = {});
    // A submenu title.
    TMenuItem(std::string_view name, uint16_t keyCode, std::unique_ptr<TMenu> subMenu,
              uint16_t helpCtx = 0);
    TMenuItem(TMenuItem&&) noexcept;
    TMenuItem& operator=(TMenuItem&&) noexcept;
    ~TMenuItem();

    bool isSeparator() const { return name.plain().empty(); }
    bool isSubMenu() const { return subMenu != nullptr; }

    THotKeyText name;
    uint16_t command;
    uint16_t keyCode;  // a short-cut key that chooses the item from anywhere, or 0
    uint16_t helpCtx;
    std::string param;
    std::unique_ptr<TMenu> subMenu;
};

// The separator line between groups of items.
TMenuItem newLine();

// A list of items, one of them highlighted first when the menu opens.
class TMenu {
  public:
    std::vector<TMenuItem> items;
    int deflt = 0;  // index into items
};

// TMenu() + TMenuItem(...) + newLine() + ...: appends an item.
TMenu operator+(TMenu menu, TMenuItem item);

// Builds a menu bar's menu: TSubMenu("~F~ile", kbAltF) + TMenuItem(...) + newLine()
// + TSubMenu("~H~elp", kbAltH) + ... Items go into the submenu written before them.
class TSubMenu {
  public:
    TSubMenu(std::string_view name, uint16_t keyCode, uint16_t helpCtx = 0);

    friend TSubMenu operator+(TSubMenu menus, TMenuItem item);
    friend TSubMenu operator+(TSubMenu menus, TSubMenu next);

    // The bar's menu: one submenu title per TSubMenu written.
    std::unique_ptr<TMenu> toMenu() &&;

  private:
    std::vector<TMenuItem> titles_;
};
