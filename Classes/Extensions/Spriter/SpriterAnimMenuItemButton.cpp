/*
 * Copies the button's animation names from its type data on load, then plays the matching one on
 * select and unselect.
 */
#include "Classes/Extensions/Spriter/SpriterAnimMenuItemButton.h"

namespace ombrelast {

void SpriterAnimMenuItemButton::load() {
    SpriterAnimMenuItem::load();
    if (const auto* type = as<SpriterButtonType>(getspriterTypeData())) {
        normalAnimation_ = type->normalAnimation;
        selectedAnimation_ = type->selectedAnimation;
        disabledAnimation_ = type->disabledAnimation;
    }
}

void SpriterAnimMenuItemButton::select() {
    SpriterAnimMenuItem::select();
    respondWith(selectedAnimation_);
}

void SpriterAnimMenuItemButton::unselect() {
    SpriterAnimMenuItem::unselect();
    respondWith(normalAnimation_);
}

// Both callers run the base method first. A disabled or touch-ignoring button, or an empty name,
// leaves the running animation alone.
void SpriterAnimMenuItemButton::respondWith(const std::string& animation) {
    if (!getdisabled() && !getignoreTouches() && !animation.empty()) runAnimation(animation);
}

void SpriterAnimMenuItemButton::animationStarted() {
    if (isCurrentAnimation(disabledAnimation_)) disable();
}

}  // namespace ombrelast
