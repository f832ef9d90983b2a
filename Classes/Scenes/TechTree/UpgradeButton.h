#pragma once

#include "Classes/Extensions/Widgets/MenuItemWithImageAndText.h"

namespace ombrelast {

/// One link in a chain of the tech tree. It carries its upgrade's dictionary and shows its state: grey while locked,
/// a cost banner until bought, then a seal and a lit link to the upgrade before it.
class UpgradeButton : public MenuItemWithImageAndText {
public:
    static constexpr int kTag = 6664;

    UpgradeButton(Value upgrade, bool locked);

    const std::string& getId() const { return getUpgradesDictionary()["id"].asString(); }
    /// In anchors.
    int getCost() const { return getUpgradesDictionary()["cost"].asInt(); }

    bool isBought() const { return getUpgradesDictionary()["isBought"].asBool(); }
    void setBought(bool bought);
    bool isLocked() const { return locked_; }
    void setLocked(bool locked);
    /// Whether it wears the selection ring.
    bool isChosen() const { return ring_->getOpacity() != 0; }
    void setChosen(bool chosen);

private:
    /// Colour or grey by the lock. A cost that has no picture gets no banner.
    void addBannerBadgeToChild();
    void addOverlaysToUpgradeItem();
    void showBought();

    bool locked_ = false;
    Ref<Sprite> banner_;  // null for a cost that has no picture
    Ref<Sprite> ring_;
    Ref<Sprite> boughtOverlay_;
    Ref<Sprite> connector_;  // null for the first of a row
};

}  // namespace ombrelast
