/*
 * Draws an upgrade's state from two sources: the lock, which picks the colour or grey frames, and
 * the "isBought" entry of the button's dictionary, which decides between the cost banner and the
 * bought marks. The marks are created once and then shown or hidden by opacity. The selection ring
 * works the same way, and its opacity is itself the record of being chosen.
 */
#include "Classes/Scenes/TechTree/UpgradeButton.h"

#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Utils.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"

namespace ombrelast {
namespace {

using DialogParts::addPicture;
using DialogParts::scaled;

constexpr int kBannerTag = 6660;
constexpr int kRingTag = 6661;
constexpr int kBoughtOverlayTag = 6662;
constexpr int kConnectorTag = 6663;

constexpr int kConnectorZ = 1;
constexpr int kBoughtOverlayZ = 99;
constexpr int kRingZ = 100;
/// As high as the ring, which is added after it and so is drawn over it.
constexpr int kBannerZ = 100;

constexpr int kDearestBanner = 3;
/// The grey picture of "001_range" is "001b_range".
constexpr size_t kIdPrefixLength = 3;

void reveal(Sprite* mark, bool shown) {
    // Null is expected: setLocked first runs before the overlays exist, and some buttons never get
    // a banner or connector.
    if (mark) mark->setOpacity(shown ? 255 : 0);
}

}  // namespace

UpgradeButton::UpgradeButton(Value upgrade, bool locked) {
    initWithNormalSprite(nullptr, nullptr, nullptr, "", Fonts::buttonsLargeA_Font(), Fonts::buttonsLargeB_Font());
    // The dictionary must be in place first, as setLocked builds the frame name from its id. The
    // overlays follow the picture, whose size places them, and need the final showBought, since
    // they were missing at the earlier one.
    setUpgradesDictionary(std::move(upgrade));
    setTag(kTag);
    setLocked(locked);
    addOverlaysToUpgradeItem();
    showBought();
}

void UpgradeButton::setLocked(bool locked) {
    locked_ = locked;
    std::string frame = getId() + ".png";
    if (locked) frame.insert(kIdPrefixLength, "b");
    setNormalImage(DialogParts::picture(frame));
    setSelectedImage(DialogParts::picture(frame));
    addBannerBadgeToChild();
    showBought();
}

void UpgradeButton::addBannerBadgeToChild() {
    if (getCost() < 1 || getCost() > kDearestBanner) return;
    // A cost of 2 gives "banner2.png", or "banner2b.png" while locked.
    const std::string frame = "banner" + std::to_string(getCost()) + (locked_ ? "b.png" : ".png");
    if (banner_) {
        // The banner that the button has takes the other picture, and so stays below the ring.
        if (SpriteFrame* picture = SpriteFrameCache::shared().spriteFrameByName(frame))
            banner_->setDisplayFrame(picture);
        return;
    }
    banner_ = &addPicture(*this, frame, getContentSize().at(0.5f, 0) + scaled({20, 11}), kBannerZ);
    banner_->setTag(kBannerTag);
}

void UpgradeButton::addOverlaysToUpgradeItem() {
    const Point middle = getContentSize().center() + scaled({0.07f, 0.07f});
    ring_ = &addPicture(*this, "icon_select.png", middle, kRingZ);
    ring_->setTag(kRingTag);
    setChosen(false);
    boughtOverlay_ = &addPicture(*this, "icon_bought_overlay.png", middle, kBoughtOverlayZ);
    boughtOverlay_->setTag(kBoughtOverlayTag);

    // Goes by the last character of the name, not by the place in the row.
    if (getUpgradesDictionary()["Upgrade_Name"].asString().ends_with('1')) return;
    connector_ = &addPicture(*this, "icon_bought_overlay_b.png", {}, kConnectorZ);
    // Centred half its own width left of the button, at half the button's height, before the small
    // offset.
    connector_->setPosition(Point(-connector_->getContentSize().width, getContentSize().height) / 2 -
                            scaled({1.3f, 3.1f}));
    connector_->setTag(kConnectorTag);
}

void UpgradeButton::setBought(bool bought) {
    // Changes only the button's own copy; the menu writes the profile's flag separately.
    Value upgrade = getUpgradesDictionary();
    upgrade.set("isBought", bought);
    setUpgradesDictionary(std::move(upgrade));
    showBought();
}

void UpgradeButton::showBought() {
    reveal(banner_, !isBought());
    reveal(boughtOverlay_, isBought());
    reveal(connector_, isBought());
}

void UpgradeButton::setChosen(bool chosen) {
    reveal(ring_, chosen);
}

}  // namespace ombrelast
