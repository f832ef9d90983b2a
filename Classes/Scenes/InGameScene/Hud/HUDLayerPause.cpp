// Freezing the level, and restarting or leaving it.

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Extensions/Widgets/MenuItemWithImageAndText.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"
#include "Classes/Scenes/InGameScene/Hud/NextWaveItem.h"
#include "Classes/Scenes/InGameScene/Hud/PauseMenu.h"
#include "Classes/Scenes/InGameScene/Hud/PiratePowersMenu.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"

namespace ombrelast {
namespace {

using HudLayout::level;

constexpr int kPauseMenuZ = 1000;
constexpr float kFadeSeconds = 0.5f;

// Weak, so the HUD does not keep the navigator alive, and shared by all HUDs. It reads as null
// before setDelegate is called, which is why the users below test it first.
Weak<NavigationProtocol> navigator;
/// Belongs to the old level's HUD until the new level takes it over.
Weak<RenderTexture> lastMap;

}  // namespace

void HUDLayer::setDelegate(NavigationProtocol* delegate) {
    navigator = delegate;
}

NavigationProtocol* HUDLayer::getDelegate() {
    return navigator;
}

// Pausing

void HUDLayer::setPaused(bool paused) {
    // Sets only the flag and the sound effects. Touch and the level's timers are switched
    // separately, by disableAllTouchListeners and enableAllTouchListeners.
    paused_ = paused;
    if (paused) {
        SoundManager::pauseAllEffects();
    } else {
        SoundManager::resumeAllEffects();
    }
}

void HUDLayer::pauseGame() {
    const Ref<PauseMenu> menu = PauseMenu::create();
    if (!menu) return;  // nothing could end the pause

    disableAllTouchListeners();
    fadeInBackground();
    if (level()) level()->setTwisterSteering(false);
    // A second pause while a menu is up replaces that menu instead of stacking another;
    // fadeInBackground does the same with the veil.
    if (pauseMenu_) pauseMenu_->removeFromParent();
    pauseMenu_ = menu;
    addChild(menu, kPauseMenuZ);
    setPaused(true);
}

void HUDLayer::pauseButtonTapped() {
    pauseGame();
    PlayerProfile::sharedInstance().saveProfileAndCloseDocument();
    SoundManager::playClick();
}

void HUDLayer::resumeButtonTapped() {
    // This also clears the paused flag and resumes the effects, so only the veil and the music are
    // left to do here.
    enableAllTouchListeners();
    fadeOutbackground();
    SoundManager::resumeMusic();
}

void HUDLayer::fadeInBackground() {
    if (fadeLayer_) fadeLayer_->removeFromParent();
    fadeLayer_ = DimLayer::addTo(*this, kOverlayZ, kFadeSeconds);
}

void HUDLayer::fadeOutbackground() {
    // The field is emptied before the fade starts, so a second call finds null and does nothing.
    if (const Ref<DimLayer> veil = std::exchange(fadeLayer_, nullptr)) veil->dismiss(kFadeSeconds);
}

void HUDLayer::disableAllTouchListeners() {
    setTouchListenersEnabled(false);
    if (level()) level()->pauseSchedulerAndActions();
}

// The level hears pauseMenuClosed last, when touch, its timers and the paused flag are already
// back.
void HUDLayer::enableAllTouchListeners() {
    setTouchListenersEnabled(true);
    if (level()) level()->resumeSchedulerAndActions();
    setPaused(false);
    if (level()) level()->pauseMenuClosed();
}

void HUDLayer::setTouchListenersEnabled(bool enabled) {
    setButtonsEnabled(enabled);
    if (heroIconMenu_) heroIconMenu_->setEnabled(enabled);
    // Without a level only the HUD's own buttons are switched. With one, an open sub-menu has to
    // be switched too, or it would still take touches during a pause.
    MapScene* scene = level();
    if (!scene) return;
    scene->getMapLayer()->setTouchEnabled(enabled);
    scene->setRotaCannonTouch(enabled);
    if (SubMenuLayer* menu = scene->getDislayedMenu()) menu->setTouchEnabled(enabled);
}

void HUDLayer::setButtonsEnabled(bool enabled) {
    // Used without a test, unlike the others: the pause button must exist before this is called.
    pauseButton_->setEnabled(enabled);
    if (startButton_) startButton_->setEnabled(enabled);
    if (pirateMenu_) pirateMenu_->setenabled(enabled);
    for (const auto& item : nextWaveItems_) item->setIsEnabled(enabled);
}

// Leaving

void HUDLayer::restartButtonTapped() {
    // Held by a Ref because the navigator is asked for a new map further down, while this method
    // still works with the old scene.
    const Ref<MapScene> scene = level();
    if (!scene) return;
    // Must come before resetWaves: it reads the current wave to decide whether the toes are given
    // back.
    prepareToLeave();
    takeScreenShot();
    WaveManager::shareManager().resetWaves();
    scene->pauseSchedulerAndActions();
    showMapWithName(scene->getLevelFileName());
    // The time that went into building the level is no part of its opening flight.
    Director::shared().setNextDeltaTimeZero(true);
}

void HUDLayer::goBackToPlayMenu() {
    prepareToLeave();
    // Only after prepareToLeave, which finds the level through GameLogic.
    GameLogic::sharedLogic().resetAllValues();
    if (navigator) navigator->showPlayMenuWithLoadingScreen();
}

void HUDLayer::prepareToLeave() {
    SoundManager::stopAllPausedEffects();
    SoundManager::stopAllLoopingSounds();
    if (WaveManager::shareManager().currentWave() == 0) resetToes();
    setButtonsEnabled(true);
    hideWaveButtons();
    fadeOutbackground();
}

void HUDLayer::resetToes() {
    MapScene* scene = level();
    if (!scene) return;
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    // Gives back what was spent on boosters when no wave has begun. A balance of 5 with 3 spent
    // becomes 8, and clearing the spent count makes a second call add nothing.
    profile.setVoodooToesBalance(profile.getVoodooToesBalance() + scene->getBoosterToesSpent());
    scene->setBoosterToesSpent(0);
}

void HUDLayer::showMapWithName(const std::string& levelFile) {
    if (!navigator) return;
    navigator->showMapWithName(levelFile, false);
    GameLogic::sharedLogic().setMapName(levelFile);
}

// The picture of the old level, which hides the jump of a restart

bool HUDLayer::haveScreenShotOfLastMap() {
    return lastMap != nullptr;
}

// Needs a running level, which restartButtonTapped has checked. The HUD is hidden while the level
// is drawn, so that its buttons stay out of the picture. screenShot_ owns the result; lastMap only
// watches it.
void HUDLayer::takeScreenShot() {
    screenShot_ = RenderTexture::create(winSize());
    screenShot_->setPosition(winSize().center());
    setVisible(false);
    screenShot_->capture(*level());
    setVisible(true);
    lastMap = screenShot_;
}

void HUDLayer::showScreenShotOfLastMap() {
    // Emptying the field means that a picture is shown once at most. From here on its new parent
    // keeps it, until the action below removes it.
    const Ref<RenderTexture> picture = std::exchange(screenShot_, nullptr);
    if (!picture || !getParent()) return;
    // Beside the HUD, not in it: the HUD is hidden during the opening flight.
    getParent()->addChild(picture, getZOrder());
    // The action runs on the picture but fades the sprite inside it, so removeSelf takes away the
    // whole node once the sprite is transparent.
    picture->runAction(sequence(targeted(picture->getSprite(), fadeOut(kFadeSeconds)), removeSelf()));
}

void HUDLayer::takeOverScreenShot() {
    // A picture that already has a parent is on show, so it is left alone.
    if (lastMap && !lastMap->getParent()) screenShot_ = lastMap;
}

}  // namespace ombrelast
