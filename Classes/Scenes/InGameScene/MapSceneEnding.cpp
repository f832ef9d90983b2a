// The victory and defeat screens, and their buttons.

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Enemies/Effects/Vortex.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/Mothership/Relics/TwisterPower.h"
#include "Classes/Model/Towers/Buoy.h"
#include "Classes/Model/Towers/LoadingBar.h"
#include "Classes/Scenes/HeroMenu/FlyHeroMenu.h"
#include "Classes/Scenes/InGameScene/Dialogs/DefeatScreen.h"
#include "Classes/Scenes/InGameScene/Dialogs/VictoryScreen.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/NewEnemyIcon.h"
#include "Classes/Scenes/InGameScene/Hud/NextWaveItem.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

// On the HUD.
constexpr int kVictoryScreenZ = 1234;
// The backdrop of each end screen lies one below it, so that of the defeat screen is at 1234.
constexpr int kDefeatScreenZ = 1235;
// Leaves room for the hero menu's own backdrop at 1236, which covers the defeat screen at 1235.
constexpr int kHeroMenuZ = 1237;

constexpr float kBackdropSeconds = 1;
constexpr int kLastMap = 12;

}  // namespace

// Ends the battle as won, unless a result is already set: the first outcome counts, and a later
// defeat is ignored. The map is paused here and stays so until closeEndScreen resumes it.
void MapScene::showVictoryScreen() {
    if (result_ != Result::None) return;
    result_ = Result::Victory;
    GameLogic::sharedLogic().setGameState(GameState::WavesFinished);
    stopBattle("victory.mp3");
    twisterPower_->stop();
    pauseSchedulerAndActions();

    const Ref<VictoryScreen> screen = make<VictoryScreen>();
    if (screen->initWithLives(mothership_->getLives())) {
        screen->setDelegate(this);
        presentEndScreen(*screen, kVictoryScreenZ);
    }
}

// Ends the battle as lost, unless a result is already set. result_ is set before the clean-up, so
// that a second call made on the way returns at once. Menus, constructions and relic powers are
// stopped before the screen appears.
void MapScene::showDefeatScreen() {
    if (result_ != Result::None) return;
    result_ = Result::Defeat;
    // Records the wave at this moment, since the waves go on under the screen and the current
    // number may rise.
    waveOfDefeat_ = WaveManager::shareManager().currentWave();
    GameLogic::sharedLogic().setGameState(GameState::GameOver);

    dismissMenu(dislayedMenu_);
    closeRotaCannonMenu();
    RelicPowersMenu* relics = hudLayer_->relicPowersMenu();
    if (relics && relicsMenuAtPreGame_) relics->setenabled(false);
    cancelConstructions();
    for (const Ref<RelicPower>& power : relicPowers_) power->stop();
    mothership_->removeFight();
    stopBattle("defeat.mp3");
    // The enemy goes on sailing under the defeat screen.
    resumeSchedulerAndActions();
    // The wave buttons are paused one by one, because the map itself keeps running.
    for (const Ref<NextWaveItem>& item : hudLayer_->getNextWaveItems()) item->pauseSchedulerAndActions();

    if (const Ref<DefeatScreen> screen = DefeatScreen::createWithDelegate(this))
        presentEndScreen(*screen, kDefeatScreenZ);
}

// Silences the battle and plays the closing jingle, for victory and defeat alike. The jingle must
// come after the stop calls, or they could cut it off.
void MapScene::stopBattle(const char* jingle) {
    SoundManager::stopAllPausedEffects();
    SoundManager::stopAllLoopingSounds();
    stopNextBackgroundMusic();
    hudLayer_->stopNextBackgroundMusic();
    SoundManager::stopMusic();
    // With no song left, a return from the background keeps the end screen as silent as it began.
    SoundManager::setCurrentSong({});
    SoundManager::playEffect(jingle, SOUND_FX_GROUP::General);
    hudLayer_->disableAllTouchListeners();
}

void MapScene::presentEndScreen(Node& screen, int z) {
    hudLayer_->setVisible(true);
    // The screen is added before the backdrop is made, because fadeInBackgroundWithMenu asks the
    // screen for its parent.
    hudLayer_->addChild(&screen, z);
    fadeInBackgroundWithMenu(screen, kBackdropSeconds);
    hudLayer_->hideAllHudButtons();
    if (NewEnemyIcon* icon = hudLayer_->getNewEnemyIcon()) icon->close();
}

// Takes the end screen away and gives the map and the HUD back to the player. The screen may be
// destroyed by its removal, so callers do not use it afterwards.
void MapScene::closeEndScreen(Node& screen) {
    screen.removeFromParent();
    fadeOutBackgroundWithMenu(kBackdropSeconds);
    resumeSchedulerAndActions();
    hudLayer_->enableAllTouchListeners();
}

void MapScene::cancelConstructions() {
    GameLogic& logic = GameLogic::sharedLogic();
    // The timer is stopped first, so that no pending construction can finish while its site is
    // being cleared.
    constructionTimer_->stopAllActions();
    // Iterates over a copy of the children, since removing a node changes the layer's own list.
    for (const Ref<Node>& node : std::vector(gameLayer_->getChildren())) {
        if (as<Vortex>(node) || as<LoadingBar>(node)) node->removeFromParent();
    }
    // The exchange empties the production list, and each site gets a new buoy where its old one
    // stood. The spots can then be built on again.
    for (const Ref<Buoy>& taken : std::exchange(logic.getInProduction(), {})) addBuoyAt(taken->getPosition());
}

void MapScene::victoryScreenDidPressRestartButton(VictoryScreen& screen) {
    closeEndScreen(screen);
    hudLayer_->restartButtonTapped();
}

void MapScene::victoryScreenDidPressContinueButton(VictoryScreen& screen) {
    screen.removeFromParent();
    fadeOutBackgroundWithMenu(kBackdropSeconds);
    // Map 12 leads to the closing comic through the navigation delegate, and the other maps lead
    // back to the play menu.
    if (GameLogic::sharedLogic().getMapNumber() != kLastMap) return hudLayer_->goBackToPlayMenu();
    if (NavigationProtocol* navigation = HUDLayer::getDelegate()) navigation->showOuttroComic();
}

void MapScene::defeatScreenRestartTapped(DefeatScreen& screen) {
    closeEndScreen(screen);
    hudLayer_->restartButtonTapped();
}

void MapScene::defeatScreenQuitTapped(DefeatScreen& screen) {
    closeEndScreen(screen);
    hudLayer_->goBackToPlayMenu();
}

void MapScene::defeatScreenHeroViewTapped(DefeatScreen&) {
    Ref<FlyHeroMenu> menu = FlyHeroMenu::getInstance();
    if (menu) {
        // A repeated tap while the menu is open ends here. Otherwise a second backdrop would
        // replace the first in heroMenuBackdrop_, and the first could no longer be dismissed.
        if (menu->getParent() == hudLayer_) return;
        // Detached without cleanup, because this one menu instance is kept and shown again.
        menu->removeFromParentAndCleanup(false);
        menu->setDelegate(this);
        menu->setPosition({0, 0});
        menu->reInit();
        Shared::runPopupShowAnimation(menu, menu->animationDurationLeft());
    } else {
        menu = make<FlyHeroMenu>();
        if (!menu->initWithDelegate(this)) return;
        menu->reInit();
        // Stored only after a successful init, so a failed attempt leaves no half-built instance
        // and the next tap tries afresh.
        FlyHeroMenu::setInstance(menu);
    }
    hudLayer_->addChild(menu, kHeroMenuZ);
    // Kept apart from fadeLayer_, so that closing the hero menu leaves the backdrop of the defeat
    // screen in place.
    heroMenuBackdrop_ = DimLayer::addTo(*menu->getParent(), menu->getZOrder() - 1, kBackdropSeconds);
}

void MapScene::flyingHeroMenuCloseButtonTouched(Node* menu) {
    if (menu) menu->removeFromParentAndCleanup(false);
    // The pointer is cleared as it is read, so a second close finds null and does not dismiss the
    // same layer again.
    if (DimLayer* backdrop = std::exchange(heroMenuBackdrop_, nullptr)) backdrop->dismiss(kBackdropSeconds);
}

}  // namespace ombrelast
