/*
 * Builds menu trees by value: items are moved into a TMenu, or into the last title of a TSubMenu
 * chain, and toMenu hands the finished titles over as a menu.
 */
#include "tui/menu.h"

#include <utility>

TMenuItem::TMenuItem(std::string_view name, uint16_t command, uint16_t keyCode, uint16_t helpCtx,
                     std::string_view param)
    : name(name), command(command), keyCode(keyCode), helpCtx(helpCtx), param(param) {}

TMenuItem::TMenuItem(std::string_view name, uint16_t keyCode, std::unique_ptr<TMenu> subMenu,
                     uint16_t helpCtx)
    : name(name), command(0), keyCode(keyCode), helpCtx(helpCtx), subMenu(std::move(subMenu)) {}

// Defined here, where TMenu is complete, because unique_ptr<TMenu> needs the full type to delete
// it.
TMenuItem::TMenuItem(TMenuItem&&) noexcept = default;
TMenuItem& TMenuItem::operator=(TMenuItem&&) noexcept = default;
TMenuItem::~TMenuItem() = default;

TMenuItem newLine() {
    return TMenuItem({}, 0, 0);
}

TMenu operator+(TMenu menu, TMenuItem item) {
    menu.items.push_back(std::move(item));
    return menu;
}

TSubMenu::TSubMenu(std::string_view name, uint16_t keyCode, uint16_t helpCtx) {
    titles_.emplace_back(name, keyCode, std::make_unique<TMenu>(), helpCtx);
}

TSubMenu operator+(TSubMenu menus, TMenuItem item) {
    // back() is valid because the constructor puts in one title; after joining two chains it is
    // the last title of the second.
    menus.titles_.back().subMenu->items.push_back(std::move(item));
    return menus;
}

TSubMenu operator+(TSubMenu menus, TSubMenu next) {
    for (TMenuItem& title : next.titles_)
        menus.titles_.push_back(std::move(title));
    return menus;
}

std::unique_ptr<TMenu> TSubMenu::toMenu() && {
    auto menu = std::make_unique<TMenu>();
    menu->items = std::move(titles_);
    return menu;
}
