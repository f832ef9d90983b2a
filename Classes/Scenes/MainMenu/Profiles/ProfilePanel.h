#pragma once

// What the panels of the slot chooser and the name entry have in common.

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Application/Utilities/Shapes.h"

namespace ombrelast {

/// A close button for the panel's top right corner, placed in the space of the panel's parent.
inline Ref<MenuItem> createCloseButtonFor(const Node& panel, MenuCallback callback) {
    constexpr Point kInset{32, 46};
    constexpr int kTag = 99;
    const auto button = MenuItemImage::create("dismiss_a.png", "dismiss_b.png", std::move(callback));
    button->setTag(kTag);
    button->setPosition(Utils::getAnchoredPosition(&panel, {1, 1}) - kInset * typeDevice());
    return button;
}

}  // namespace ombrelast
