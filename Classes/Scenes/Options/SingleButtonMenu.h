#pragma once

#include "Classes/Application/Utilities/Resources.h"

namespace ombrelast {

/// A menu at the origin that holds one button and has its size.
inline Ref<Menu> createSingleButtonMenu(MenuItem* button) {
    Ref<Menu> menu = Menu::create({button});
    menu->setPosition({0, 0});
    menu->setContentSize(button->getContentSize());
    return menu;
}

/// The back button in the window's lower left corner. The common sheet must be loaded.
inline Ref<Menu> createBackButtonMenu(MenuCallback callback) {
    constexpr Point kMargin{20, 20};
    const auto button = MenuItemImage::create("icon_back_a.png", "icon_back_b.png", std::move(callback));
    button->setAnchorPoint({0, 0});
    button->setPosition(kMargin * typeDevice());
    return createSingleButtonMenu(button);
}

}  // namespace ombrelast
