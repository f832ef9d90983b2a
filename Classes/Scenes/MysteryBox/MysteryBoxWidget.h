#pragma once

#include "Classes/Scenes/MysteryBox/MysteryBoxChest.h"

namespace ombrelast {

/// The world map's button for the mystery box: a chest over a ribbon.
class MysteryBoxWidget : public MenuItemSprite {
public:
    static Ref<MysteryBoxWidget> initWithTarget(MenuCallback callback);
    MysteryBoxChest* getChest() const { return chest_; }

private:
    Ref<MysteryBoxChest> chest_;
};

}  // namespace ombrelast
