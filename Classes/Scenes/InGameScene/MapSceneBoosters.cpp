// What the player brings into a level or buys in it: booster birds, the hero, and relics.

#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/Mothership/PiratePower.h"
#include "Classes/Model/Mothership/Relics/TwisterPower.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Dialogs/MiniVoodooShop.h"
#include "Classes/Scenes/InGameScene/Dialogs/ToucanBoostMenu.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/IngameUI.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

constexpr int kBoosterMenuZ = 1;
constexpr float kBoosterMenuExitSeconds = 0.5f;
constexpr float kBoosterDelay = 1.5f;
constexpr int kToucanCoins = 500;
constexpr float kToucanSeconds = 3;
// Six pulses of 0.5 seconds fill the 3 seconds of the toucan's payout. Both start after
// kBoosterDelay, so changing one of these values alone would let the pulse and the coins drift
// apart.
constexpr int kCoinPulses = 6;
constexpr float kCoinPulseSeconds = 0.5f;
constexpr int kLoveBirdLives = 5;
constexpr float kLoveBirdSeconds = 2.5f;
constexpr float kParrotReloadCut = 0.25f;

// Valid hero ids run from 1 to this number. addHeroWithID ignores others, which is how an id of 0
// comes to mean no hero.
constexpr int kHeroCount = 4;
constexpr int kLentHero = 1;
constexpr int kFlareTutorial = 28;
constexpr int kFlareTooltipZ = 100;

constexpr int kRelicShopZ = 1000;

/// Hands `amount` out bit by bit, so that what the player spends or loses meanwhile still counts.
Ref<Action> payOut(int amount, float seconds, std::function<void(int)> give) {
    const auto pay = [give = std::move(give), given = 0](float due) mutable {
        // `due` rises from 0 to the amount, and its whole part less what was already given is the
        // share for this step. For 5 lives, a step at 1.9 gives 1, one at 2.1 gives 1 more, and
        // one at 2.6 gives nothing. The shares add up to the amount, however long the frames are.
        const int share = static_cast<int>(due) - given;
        given += share;
        if (share > 0) give(share);
    };
    return sequence(delay(kBoosterDelay), tween(seconds, 0, static_cast<float>(amount), pay));
}

}  // namespace

// Offers the boosters before play begins. If the menu cannot be set up, the closing callback is
// called with no boosters and no cost, so the level still becomes playable. The menu is added
// before the backdrop, which is attached to the menu's parent.
void MapScene::introAnimationFinished1() {
    const Ref<ToucanBoostMenu> menu = make<ToucanBoostMenu>();
    if (!menu->initWithDelegate(this)) return toucanBoostLayerWillCloseWithUpgrades({}, 0);
    toucanBoostMenu_ = menu;
    addChild(menu, kBoosterMenuZ);
    fadeInBackgroundWithMenu(*menu, menu->animationDurationLeft());
}

// Applies the chosen boosters, charges their toes, sends the menu away and starts the pre-game.
// toucansUsed_ has to be stored first, because applyCounterBoosters reads it and not the argument.
void MapScene::toucanBoostLayerWillCloseWithUpgrades(const std::vector<std::string>& boosters, int toeCost) {
    toucansUsed_ = boosters;
    boosterToesSpent_ = toeCost;
    applyCounterBoosters();
    if (Utils::contains(toucansUsed_, "parrot")) {
        // The parrot lowers the refresh modification of both pirate powers by 0.25. It subtracts
        // from the present value, so an earlier modification is kept.
        for (PiratePower* power : std::initializer_list<PiratePower*>{dronePower_, bombardPower_})
            power->setRefreshModification(power->getRefreshModification() - kParrotReloadCut);
    }
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.setVoodooToesBalance(profile.getVoodooToesBalance() - toeCost);

    // The exchange clears the field and yields null when no menu was ever shown, as after a failed
    // init, and then the exit animation is skipped. Otherwise the menu's running actions are
    // stopped so that they do not compete with the move upwards, after which it removes itself.
    if (const Ref<ToucanBoostMenu> menu = std::exchange(toucanBoostMenu_, nullptr)) {
        const Point above(menu->getPositionX(), winSize().height + getContentSize().height);
        menu->stopAllActions();
        menu->runAction(sequence(easeBackIn(moveTo(kBoosterMenuExitSeconds, above)), removeSelf()));
        fadeOutBackgroundWithMenu(menu->animationDurationLeft());
    }
    setPlayable(true);
    advanceToPreGame();
}

void MapScene::toucanBoostViewClosed(Node*) {
    // The menu also reports when the whole level leaves the stage.
    if (isRunning() && isCurrentLevel()) showTutorialForMap();
}

void MapScene::applyCounterBoosters() {
    Mothership* ship = mothership_;
    if (Utils::contains(toucansUsed_, "toucan")) {
        // The payout runs as an action on the ship and reads the present credits at each step, so
        // coins earned or spent during those seconds are not overwritten.
        ship->runAction(
            payOut(kToucanCoins, kToucanSeconds, [ship](int coins) { ship->setCredits(ship->getCredits() + coins); }));
        const Ref<Action> pulse = sequence(call([this] { updateDoCoinPulse(); }), delay(kCoinPulseSeconds));
        runAction(sequence(delay(kBoosterDelay), repeat(pulse, kCoinPulses)));
    }
    if (Utils::contains(toucansUsed_, "love_bird")) {
        ship->runAction(
            payOut(kLoveBirdLives, kLoveBirdSeconds, [ship](int lives) { ship->setLives(ship->getLives() + lives); }));
    }
}

void MapScene::updateDoCoinPulse() {
    if (IngameUI* counters = hudLayer_->getIngameUI()) counters->doCoinPulse();
}

// The High Flier challenge needs a plane, so a player with none equipped is lent hero 1. An
// equipped hero is kept, and without the challenge an id of 0 adds nobody.
void MapScene::addStartingHero(int equippedHeroId) {
    const bool needsOne = ChallengeManager::sharedInstance().isActive(Challenge::kHighFlier);
    addHeroWithID(equippedHeroId == 0 && needsOne ? kLentHero : equippedHeroId);
}

// Adds the plane and, for a player who has not seen it, the flare tooltip. The lane argument has
// no effect here, because addEnemyOfClass gives planes no path.
void MapScene::addHeroWithID(int heroId) {
    if (heroId < 1 || heroId > kHeroCount || !addEnemyOfClass(HeroPlane::heroStringFromID(heroId), false, false))
        return;

    const Node* icons = hudLayer_->getHeroIconMenu();
    if (!icons || !tutorialsEnabled()) return;
    if (PlayerProfile::sharedInstance().hasSeenTutorial(kFlareTutorial)) return;
    const Point below = icons->getPosition() + icons->getContentSize().at(0.5f, -1.7f);
    const Ref<Node> tooltip =
        Shared::createTooltip(localized("TUTORIAL_BOX_FLYING_ACE_FLARE_1"), below, TUTORIAL_BOX_ARROW_POS::Top);
    toolTips_.set(ToolTip::toolTipFlyingAceFlare1, tooltip);
    hudLayer_->addChild(tooltip, kFlareTooltipZ);
}

void MapScene::replaceHeroWithHeroID(int heroId) {
    removeHeroes();
    addStartingHero(heroId);
}

void MapScene::removeHeroes() {
    disablePlaneSelection();
    // The exchange empties the shared list before the first plane leaves the scene, so nothing
    // that runs during the removal finds a plane that is already going. The old list keeps the
    // planes alive until the loop ends.
    for (const Ref<HeroPlane>& plane : std::exchange(GameLogic::sharedLogic().getHeroPlanes(), {})) {
        plane->removeFromParent();
    }
    toolTips_.hide(ToolTip::toolTipFlyingAceFlare1);
    if (Menu* icons = hudLayer_->getHeroIconMenu()) icons->removeAllChildren();
}

// Opens the relic shop over a frozen battle. If the shop cannot be set up, the method returns
// before anything is paused. miniVoodooShopClosed undoes the steps taken here, so a change to one
// has to be matched in the other.
void MapScene::openMiniVoodooShop() {
    const Ref<MiniVoodooShop> shop = make<MiniVoodooShop>();
    if (!shop->initWithDelegate(this, HUDLayer::getDelegate())) return;
    disableSelectionOfPiratePowerDeployment();
    setTwisterSteering(false);
    hudLayer_->addChild(shop, kRelicShopZ);
    fadeInBackgroundWithMenu(*shop, shop->animationDurationLeft());
    pauseSchedulerAndActions();
    hudLayer_->setPaused(true);
    // Shop and backdrop hang on the HUD that was just paused. They are resumed after that pause,
    // as otherwise their own animations would stand still.
    shop->resumeSchedulerAndActions();
    fadeLayer_->resumeSchedulerAndActions();
}

void MapScene::miniVoodooShopItemsBought() {
    if (RelicPowersMenu* relics = hudLayer_->relicPowersMenu()) relics->updatePowerCounts();
}

void MapScene::miniVoodooShopClosed(MiniVoodooShop& shop) {
    fadeOutBackgroundWithMenu(shop.animationDurationLeft());
    setTwisterSteering(true);
    resumeSchedulerAndActions();
    hudLayer_->setPaused(false);
    if (RelicPowersMenu* relics = hudLayer_->relicPowersMenu()) relics->miniVoodooShopClosed();
    // A guided step that had frozen the map still waits for the player.
    pauseMenuClosed();
}

// Does nothing when no twister is on the map, so the shop can call it without checking.
void MapScene::setTwisterSteering(bool enabled) {
    if (Twister* twister = twisterPower_->getTwister()) twister->setAccelerometerEnabled(enabled);
}

// Puts a dimming layer directly beneath the menu: a shop at 1000 gets its backdrop at 999. The
// menu must already have a parent. A backdrop still in place is dismissed first, so fadeLayer_
// refers to one at most.
void MapScene::fadeInBackgroundWithMenu(Node& menu, float seconds) {
    fadeOutBackgroundWithMenu(seconds);
    fadeLayer_ = DimLayer::addTo(*menu.getParent(), menu.getZOrder() - 1, seconds);
}

void MapScene::fadeOutBackgroundWithMenu(float seconds) {
    // The field is cleared before the layer is dismissed, which makes a second call harmless.
    if (const Ref<DimLayer> backdrop = std::exchange(fadeLayer_, nullptr)) backdrop->dismiss(seconds);
}

}  // namespace ombrelast
