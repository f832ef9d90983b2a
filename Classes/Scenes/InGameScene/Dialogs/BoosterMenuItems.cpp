/*
 * Makes the two buttons from sprite frames and hangs their price tag or corner marks on them as
 * children. The toggle leaves its on and off state to the base class and adds only the price. The
 * portrait keeps its equipped state in the tick's visibility, which showEquipped() sets and
 * unselected() reads back after a press.
 */
#include "Classes/Scenes/InGameScene/Dialogs/BoosterMenuItems.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"

namespace ombrelast {
namespace {

using namespace DialogParts;

constexpr Color3B kPriceColor{88, 252, 184};
constexpr int kOverlayZ = 1;

}  // namespace

Ref<BoosterMenuItemImage> BoosterMenuItemImage::create(const std::string& offFrame, const std::string& onFrame,
                                                       int price) {
    auto item = make<BoosterMenuItemImage>();
    // Index 0 is the off state and index 1 the on state that getToggledOn() tests for, so the
    // order matters.
    item->initWithItems({MenuItemImage::create(offFrame, onFrame), MenuItemImage::create(onFrame, offFrame)});
    Sprite& tag = addPicture(*item, "pricetag.png", item->getContentSize().at(1, 0) + scaled({-16, 8}), kOverlayZ);
    item->priceLabel_ = &addLabel(tag, "", Fonts::getFontByName("game_toucan_cost"),
                                  tag.getContentSize().center() + scaled({-2, 0.5f}));
    item->priceLabel_->setColor(kPriceColor);
    // Needs the label made above, since setPrice() writes to it at once.
    item->setPrice(price);
    return item;
}

void BoosterMenuItemImage::setPrice(int toes) {
    price_ = toes;
    priceLabel_->setString(Shared::localizedInt(toes));
}

Ref<HeroMenuItemImage> HeroMenuItemImage::create(const std::string& portrait, const std::string& frame,
                                                 MenuCallback callback) {
    auto item = make<HeroMenuItemImage>();
    item->initWithNormalSprite(picture(portrait), picture(frame), nullptr, std::move(callback));
    const auto addMark = [&item](const char* name) {
        Sprite& mark = addPicture(*item, name, item->getContentSize().at(1, 1) + scaled({4, 4}), kOverlayZ);
        mark.setAnchorPoint({1, 1});
        return &mark;
    };
    item->tick_ = addMark("tick.png");
    item->lock_ = addMark("lock.png");
    // Hides the tick and the frame, but leaves the padlock showing for the caller to hide.
    item->showEquipped(false);
    return item;
}

void HeroMenuItemImage::showEquipped(bool equipped) {
    tick_->setVisible(equipped);
    getSelectedImage()->setVisible(equipped);
}

void HeroMenuItemImage::selected() {
    MenuItemSprite::selected();
    getNormalImage()->setVisible(true);
}

void HeroMenuItemImage::unselected() {
    MenuItemSprite::unselected();
    // The base class drops the frame when the press ends; an equipped hero gets it back.
    getSelectedImage()->setVisible(tick_->isVisible());
}

}  // namespace ombrelast
