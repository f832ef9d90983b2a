/*
 * Counts sunk guards in a static counter and, when it reaches the battle's guard count, stops the
 * ship that GameLogic holds. A ship not yet far enough along is checked again after a delay run by
 * the scene. Once surrendered it waits for a tap, which pays its value, fades it out and kills it.
 * The counter, the pending check and the tooltip are shared by all ships, so resetDiedGuardsCount
 * has to clear them before another count starts.
 */
#include "Classes/Model/Enemies/LootShip.h"

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/BattleDelegate.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/PlayerProfiles/AchievementsManager.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"

namespace ombrelast {
namespace {

constexpr int kLootShipTutorial = 27;
constexpr float kRetrySeconds = 1;
/// A ship younger than this is stopped a second time, in case it was still being set on its way.
constexpr float kSettledAge = 5;
constexpr float kFadeSeconds = 1;

}  // namespace

void LootShip::guardDidDie() {
    // The test is for equality after the increment, so further deaths do not stop the ship again.
    if (++diedGuards_ == GameLogic::sharedLogic().getLootGuardCount()) stopLootShip();
}

void LootShip::resetDiedGuardsCount() {
    diedGuards_ = 0;
    // The action runs on the scene, so it has to be stopped through its own target.
    if (pendingStop_ && pendingStop_->getTarget()) pendingStop_->getTarget()->stopAction(pendingStop_);
    pendingStop_ = nullptr;
    tooltip_ = nullptr;
}

void LootShip::stopLootShip() {
    // This call may be the pending check itself, so the pointer is dropped before a new one is
    // stored.
    pendingStop_ = nullptr;
    LootShip* ship = GameLogic::sharedLogic().getLootShip();
    if (!ship || ship->paid_) return;
    // The minimum itself is still too early: with 40, a ship at index 40 waits and one at 41
    // surrenders.
    if (ship->getPathIndex() <= ship->getPropertyDictionary()["MinimumDiePathPosition"].asInt()) {
        pendingStop_ = ship->stopAgainLater(&LootShip::blockStopLootship);
        return;
    }
    if (ship->age() < kSettledAge) ship->stopAgainLater(&LootShip::tempStopLootShip);
    ship->surrender();
}

Action* LootShip::stopAgainLater(void (LootShip::*step)()) {
    Node* scene = as<Node>(GameLogic::sharedLogic().getDelegate());
    if (!scene) return nullptr;
    // The scene can outlive the ship, so the callback holds it weakly and does nothing once it is
    // gone.
    const auto stopAgain = [ship = Weak<LootShip>(this), step] {
        if (ship) (ship.get()->*step)();
    };
    return scene->runAction(sequence(delay(kRetrySeconds), call(stopAgain)));
}

void LootShip::surrender() {
    // Comes before the early return so that a second stop halts the ship again without replaying
    // the animation or the tooltip.
    stopFollowingPath();
    if (surrendering_) return;
    surrendering_ = true;
    animateByName("surrender");
    if (Configuration::boolForCategory("Tutorials", "Enabled") &&
        !PlayerProfile::sharedInstance().hasSeenTutorial(kLootShipTutorial)) {
        showTooltip();
    }
}

void LootShip::showTooltip() {
    Node* layer = GameLogic::sharedLogic().getSpriteBatchNode();
    if (!layer) return;
    // In the lower half of the screen the box sits above the ship with its arrow at the bottom, in
    // the upper half the other way round.
    const bool above = getPositionY() < winSize().height / 2;
    const Point position = Utils::getAnchoredPosition(this, {0.5f, above ? 1 : 0});
    const Ref<Node> tooltip =
        Shared::createTooltip(true, localized("TUTORIAL_BOX_LOOT_SHIP"), position,
                              above ? TUTORIAL_BOX_ARROW_POS::Bottom : TUTORIAL_BOX_ARROW_POS::Top);
    if (!tooltip) return;
    layer->addChild(tooltip, MapShared::calculateZOrderWithLayer(kOverlayZOrderLayer, tooltip->getPositionY()));
    tooltip_ = tooltip;
}

void LootShip::tapped() {
    // giveReward clears the flag, so further taps during the fade are ignored.
    if (!surrendering_) return;
    giveReward();
    if (tooltip_) {
        // The shared pointer is emptied as the box is hidden, so cleanup does not hide it a second
        // time.
        Shared::hideTooltip(std::exchange(tooltip_, nullptr));
        PlayerProfile::sharedInstance().tutorialSeen(kLootShipTutorial);
    }
    AchievementsManager::sharedManager().lootShipCaptured();
}

void LootShip::giveReward() {
    surrendering_ = false;
    // surrendering_ can be set from outside, so paid_ is what keeps the value from being credited
    // twice.
    if (std::exchange(paid_, true)) return;
    GameLogic& logic = GameLogic::sharedLogic();
    if (HUDLayer* hud = logic.getHUDLayer()) hud->createCoinShowerAt(getPosition(), value(), this);
    if (Mothership* mothership = logic.getMothership()) mothership->setCredits(mothership->getCredits() + value());
    runAction(sequence(fadeOut(kFadeSeconds), call([this] { die(); })));
}

void LootShip::linearPathEndedAtEndingPoint() {
    leave();
}

void LootShip::innerDie() {
    markDead();
    leave();
}

void LootShip::leave() {
    surrendering_ = false;
    leaveBattle();
    GameLogic& logic = GameLogic::sharedLogic();
    // Clears the slot only while it still holds this ship, so that a successor is not dropped.
    if (logic.getLootShip() == this) logic.setLootShip(nullptr);
}

void LootShip::updateOrientationForAngle(int degrees) {
    // Two facings are used: 180 still gives Front, 181 gives Back.
    updateOrientation(degrees <= 180 ? SpriteOrientation::Front : SpriteOrientation::Back);
}

// A revive takes away a ship that nobody has tapped, and its hint must not stay behind on the water.
void LootShip::cleanup() {
    if (tooltip_) Shared::hideTooltip(std::exchange(tooltip_, nullptr));
    Enemy::cleanup();
}

void LootShip::onEnter() {
    Enemy::onEnter();
    SoundManager::playEffect(entrySound_, SOUND_FX_GROUP::General);
}

}  // namespace ombrelast
