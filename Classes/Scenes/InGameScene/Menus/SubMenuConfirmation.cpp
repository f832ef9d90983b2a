/*
 * Carries out a ring menu's choices in two taps. The first goes to showConfirmationWithElement(),
 * which describes the element, lays a check mark over its item and previews the range. The second
 * lands on the check mark and reaches performActionWithElement(), which checks the conditions
 * again and hands the deed to the scene. The preview, the check mark and the item beneath it are
 * held as members, and undoConfirmation() has to clear them before another choice takes their
 * place.
 */
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/NPC/BuildingNPCBase.h"
#include "Classes/Model/Towers/Buoy.h"
#include "Classes/Model/Towers/Tower.h"
#include "Classes/Scenes/InGameScene/Hud/ScreenRoom.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"
#include "Classes/Scenes/InGameScene/Menus/TowerDescription.h"

namespace ombrelast {
namespace {

using Choice = SubMenuElementAction;

constexpr int kPreviewOpacity = 160;
constexpr int kPreviewZ = -1;
constexpr int kDescriptionZ = 20;
constexpr float kPulseDelay = 0.3f;
constexpr float kPulseSeconds = 0.5f;  // each way
constexpr float kPulseFactor = 1.1f;

// The scale is read when the pulse starts, so an item at scale 2 swings between 2 and 2.2, one
// second for each round.
void pulse(Node& item) {
    const float scale = item.getScale();
    item.runAction(
        repeatForever(sequence(scaleTo(kPulseSeconds, scale * kPulseFactor), scaleTo(kPulseSeconds, scale))));
}

// A sale brings money in, so it needs no funds, but the element must still be available.
bool canConfirm(const SubMenuElement& element) {
    return element.isAvailable() && (element.getAction() == Choice::Sell || SubMenuLayer::canAffordItem(element));
}

void performOnTower(MapScene& scene, Choice choice, Tower& tower) {
    switch (choice) {
        case Choice::Upgrade: return scene.upgradeTower(tower);
        case Choice::Sell: return scene.sellTower(tower);
        case Choice::SpecializeA: return scene.upgradeTower(tower, Tower::kFirstSpecialization);
        case Choice::SpecializeB: return scene.upgradeTower(tower, Tower::kMaxLevel);
        case Choice::BuyPowerA: return scene.buyPowerAforTower(tower);
        case Choice::BuyPowerB: return scene.buyPowerBforTower(tower);
        case Choice::UpgradePowerA: return scene.upgradePowerAforTower(tower);
        case Choice::UpgradePowerB: return scene.upgradePowerBforTower(tower);
        // These two are settled in performActionWithElement(). With no default here, a compiler
        // that checks enum switches can point out a choice that was not handled.
        case Choice::Build:
        case Choice::Hire: return;
    }
}

}  // namespace

void SubMenuLayer::showConfirmationWithElement(SubMenuElement& element) {
    if (!isTouchEnabled() || element.isMaxedOut()) return;
    // The price tooltips fade with the first choice, so the card need not keep clear of them.
    endShopPricesTutorial();
    elementTips_.clear();
    if (element.getAction() != Choice::Sell) describe(element);
    Shared::doJellyBounceForItem(element.getBackground());
    Shared::doJellyBounceForItem(element.getMenuItem());
    // Leaving before undoConfirmation() keeps the earlier choice and its check mark. Any other
    // element that cannot be paid for does replace the earlier choice and previews its range, but
    // gets no check mark.
    if (element.isToePriced() && !canConfirm(element)) return;

    // This has to precede addCheckMark(), which overwrites the members; the item covered before
    // would otherwise stay hidden and disabled.
    undoConfirmation();
    if (canConfirm(element)) addCheckMark(element);
    previewRange(element);
}

void SubMenuLayer::describe(const SubMenuElement& element) {
    const auto* power = as<const SubMenuElementPowerUpgrade>(&element);
    // One panel serves the whole menu: the first description creates it, later ones refill it.
    if (descriptionPanel_) {
        descriptionPanel_->setTower(element.getSpawnedClass());
        descriptionPanel_->setTowerLevel(element.getLevel());
        if (power) {
            descriptionPanel_->setTowerDictionary(power->getPowerAttributes());
            descriptionPanel_->updatePowerInfo();
        } else {
            descriptionPanel_->updateTowerInfo();
        }
        placeCard(ScreenRoom::now());  // another text may be of another size
        return;
    }

    const auto panel = make<TowerDescription>();
    const std::string& name = element.getSpawnedClass();
    const bool ready = power ? panel->initWithPower(name, getPosition(), power->getPowerAttributes(), power->getLevel())
                             : panel->initWithTower(name, getPosition(), element.getLevel());
    // A panel that failed to start is dropped and descriptionPanel_ stays null, so the next tap
    // tries afresh.
    if (!ready) return;
    descriptionPanel_ = panel;
    addChild(panel, kDescriptionZ);
    placeCard(ScreenRoom::now());
}

void SubMenuLayer::undoConfirmation() {
    // Each exchange empties the member while a local reference keeps the node alive through its
    // removal. With nothing pending, all three steps are skipped.
    if (const Ref<Tower> preview = std::exchange(previewSprite_, nullptr)) preview->removeFromParent();
    if (const Ref<MenuItem> check = std::exchange(confirmationItem_, nullptr)) check->removeFromParent();
    if (const Ref<MenuItem> covered = std::exchange(confirmationCoveredItem_, nullptr)) {
        covered->setEnabled(true);
        covered->setVisible(true);
    }
}

void SubMenuLayer::addCheckMark(SubMenuElement& element) {
    const Ref<Sprite> icon = Sprite::createWithSpriteFrameName("icon_confirm.png");
    // Giving up here, before anything is covered, leaves the original item usable.
    if (!icon || !element.getBackground()) return;
    // The disc copies the frame that the element's background shows at this moment and sits behind
    // the icon, so the check mark looks like part of the same button.
    const Ref<Sprite> disc = Sprite::createWithSpriteFrame(element.getBackground()->displayFrame());
    disc->setPosition(icon->getContentSize().center());
    icon->addChild(disc, -1);
    icon->setCascading(true);

    confirmationCoveredItem_ = element.getMenuItem();
    confirmationCoveredItem_->setEnabled(false);
    confirmationCoveredItem_->setVisible(false);

    // The callback holds a plain reference, so the element has to outlive this item.
    confirmationItem_ = MenuItemSprite::create(icon, icon, [this, &element] { performActionWithElement(element); });
    confirmationItem_->setScale(widgetScale());
    confirmationItem_->setPosition(confirmationCoveredItem_->getPosition());
    itemsMenu_->addChild(confirmationItem_);

    SoundManager::playEffect("build_option_touched.mp3", SOUND_FX_GROUP::Interface);
    Shared::doJellyBounceForItem(confirmationItem_);
    confirmationItem_->runAction(sequence(delay(kPulseDelay), callWithNode(pulse)));
}

void SubMenuLayer::previewRange(const SubMenuElement& element) {
    const MapScene* scene = GameLogic::sharedLogic().getMapScene();
    if (!scene || !scene->getDislayedMenu()) return;
    // Building comes first because there is no tower yet whose range could be resized.
    if (element.getAction() == Choice::Build) return previewTower(element.getSpawnedClass());
    const Tower* tower = as<Tower>(sourceObject_);
    if (!tower || !range_) return;
    switch (element.getAction()) {
        case Choice::Upgrade:
        case Choice::SpecializeA:
        case Choice::SpecializeB: return resizeRange(tower->rangeForLevel(element.getLevel()), kRangeSeconds);
        // An earlier upgrade preview may have left the circle larger, so a sale brings it back to
        // the tower's present range.
        case Choice::Sell: return resizeRange(tower->range(), kRangeSeconds);
        default: return;
    }
}

void SubMenuLayer::previewTower(const std::string& className) {
    previewSprite_ = Tower::createTowerWithName(className, true);
    if (!previewSprite_) return;
    // Without cascading, the opacity would not reach the sprites inside the tower.
    previewSprite_->setCascading(true);
    previewSprite_->setOpacity(kPreviewOpacity);
    addChild(previewSprite_, kPreviewZ);
    // Hidden only once the preview exists, so a class name that yields no tower leaves the source
    // in view.
    sourceObject_->setVisible(false);
    displayRangeForTower();
}

void SubMenuLayer::performActionWithElement(SubMenuElement& element) {
    MapScene* scene = GameLogic::sharedLogic().getMapScene();
    // The player's money may have changed since the first tap, so being able to pay then is not
    // enough.
    if (!scene || !isTouchEnabled() || !canConfirm(element)) return;

    if (element.getAction() == Choice::Hire) {
        // A refused purchase returns before the shop is touched.
        if (!scene->buyNPCUnitFromSubmenu(element)) return;
        if (BuildingNPCBase* shop = element.getNPCShop()) {
            shop->openShop();
            shop->removeArrow();
        }
    } else if (Buoy* buoy = as<Buoy>(sourceObject_)) {
        scene->startBuildTowerAtBuoy(*buoy, element.getSpawnedClass());
        // The menu may lose its last reference here, so the class name is read before this line
        // and only locals are used after it.
        removeFromParent();
        scene->suggestSecondTower(*buoy);
    } else if (Tower* tower = as<Tower>(sourceObject_)) {
        performOnTower(*scene, element.getAction(), *tower);
    }
}

}  // namespace ombrelast
