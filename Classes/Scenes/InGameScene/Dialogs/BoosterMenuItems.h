#pragma once

// The two kinds of button in the booster menu.

#include "Classes/Prelude.h"

namespace ombrelast {

/// A bird that is chosen or not, with a price tag.
class BoosterMenuItemImage : public MenuItemToggle {
public:
    /// Each state shows the other one's frame while it is pressed.
    static Ref<BoosterMenuItemImage> create(const std::string& offFrame, const std::string& onFrame, int price);

    int getPrice() const { return price_; }
    void setPrice(int toes);
    bool getToggledOn() const { return getSelectedIndex() == 1; }

private:
    Ref<LabelBMFont> priceLabel_;
    int price_ = 0;
};

/// A hero's portrait. It is ticked and framed while that hero is equipped, and padlocked until he is unlocked.
class HeroMenuItemImage : public MenuItemSprite {
public:
    static Ref<HeroMenuItemImage> create(const std::string& portrait, const std::string& frame, MenuCallback callback);

    Sprite* getTick() const { return tick_; }
    Sprite* getLock() const { return lock_; }
    void showEquipped(bool equipped);

    void selected() override;
    void unselected() override;

private:
    Ref<Sprite> tick_;
    Ref<Sprite> lock_;
};

}  // namespace ombrelast
