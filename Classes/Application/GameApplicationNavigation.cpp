// Every change of screen.

#include "Classes/Application/GameApplication.h"
#include "Classes/Application/Platform/UserTrackingManager.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/Comics/IntroComic.h"
#include "Classes/Scenes/Comics/OutroComic.h"
#include "Classes/Scenes/Credits/CreditsScene.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/Loading/LoadingScene.h"
#include "Classes/Scenes/MainMenu/MainMenuLayer.h"
#include "Classes/Scenes/MainMenu/MainMenuScene.h"
#include "Classes/Scenes/Merchant/VoodooMerchantScene.h"
#include "Classes/Scenes/WorldMap/NoMoreToesMenu.h"
#include "Classes/Scenes/WorldMap/PlayMenuScene.h"

namespace ombrelast {
namespace {

// Builds the screens and puts them in place. Scene changes go through `changeTo`, which leaves the
// present screen alone when the new one is null. A loading screen takes two steps: `loadingState_`
// and, for a level, `currentLevel_` are stored first, and `onLoadingSceneTransitionFinished` reads
// them later to choose what follows. The pop-up for missing toes is the exception, as it replaces
// no scene.
constexpr float kFadeSeconds = 0.2f;
constexpr float kCrossFadeSeconds = 0.5f;

/// Null when the set-up fails.
template <class Screen, class Delegate>
Ref<Screen> makeWithDelegate(Delegate* delegate) {
    const Ref<Screen> screen = make<Screen>();
    return screen->initWithDelegate(delegate) ? screen : nullptr;
}

/// A screen that could not be built is logged, and the present one stays.
template <class Screen>
bool changeTo(const Ref<Screen>& screen, Transition transition = Transition::fade(kFadeSeconds)) {
    // The result lets callers tie further steps, such as music, analytics or the outro flag, to a
    // change that took place.
    if (screen) {
        Director::shared().replaceScene(screen, transition);
    } else {
        logWarning("%s cannot be opened", className(typeid(Screen)).c_str());
    }
    return screen != nullptr;
}

/// What the last screens loaded and nothing uses any more: pictures, and the property lists, which are read again when
/// next asked for. Without the lists, each level played would leave its own behind.
void freeUnusedContent() {
    // Frames go before textures, so that a texture held only by an unused frame can be freed in
    // the same pass.
    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    TextureCache::shared().removeUnusedTextures();
    purgePropertyListCache();
}

}  // namespace

void GameApplication::showMainMenu() {
    // When the menu cannot be built, the music is left as it was.
    if (!changeTo(MainMenuScene::createWithDelegate(this))) return;
    // The current song is cleared even with music off. With music on, the running list is stopped
    // before the menu's two tracks start.
    SoundManager::setCurrentSong({});
    if (!SoundManager::musicEnabled()) return;
    SoundManager::stopArrayMusicContinue();
    SoundManager::playArrayMusicContinue({"main_menu_track_a.mp3", "main_menu_track_b.mp3"});
}

void GameApplication::showSettingsMenu() {
    const Ref<MainMenuScene> menu = MainMenuScene::createWithDelegate(this);
    // The options open only once the menu has been accepted as the next scene. This path does not
    // go through `showMainMenu`, so it does not touch the music.
    if (changeTo(menu)) menu->getMainMenuLayer()->openOptions();
}

// Returns null when the credits could not be built, so callers must check.
Ref<CreditsScene> GameApplication::showCreditsMenu() {
    Ref<CreditsScene> credits = makeWithDelegate<CreditsScene>(this);
    changeTo(credits);
    return credits;
}

void GameApplication::showPlayMenu() {
    changeTo(PlayMenuScene::createWithDelegate(this, mapFilenames_));
}

void GameApplication::showVoodooMerchant() {
    if (changeTo(makeWithDelegate<VoodooMerchantScene>(this))) sendAnalytics("voodoo_shop");
}

void GameApplication::showIntroComic() {
    changeTo(makeWithDelegate<IntroComic>(this));
}

void GameApplication::showOuttroComic() {
    // The outro counts as seen as soon as it opens, not when it ends.
    if (changeTo(makeWithDelegate<OutroComic>(this))) PlayerProfile::sharedInstance().setHasSeenOuttro(true);
}

Ref<NoMoreToesMenu> GameApplication::showNoMoreToesMenuWithDelegate(NoMoreToesMenuDelegate* delegate) {
    // The pop-up answers to the caller's delegate, not to the application. Null is returned when
    // its set-up fails.
    Ref<NoMoreToesMenu> popUp = makeWithDelegate<NoMoreToesMenu>(delegate);
    if (popUp) popUp->show();
    return popUp;
}

void GameApplication::showMapWithName(const std::string& levelFile, bool throughLoadingScreen) {
    // Stored because the loading screen's callback brings no level name with it; `goIntoGame`
    // reads it from here.
    currentLevel_ = levelFile;
    if (throughLoadingScreen) {
        showLoadingScreenWithState(LOADING_SCENE_STATE::IntoLevel);
    } else {
        goIntoGame();
    }
}

bool GameApplication::goIntoGame() {
    // Drops all cached frames, used or not, before the level is built. They are gone even if the
    // building then fails.
    SpriteFrameCache::shared().removeSpriteFrames();
    const Ref<MapScene> level = MapScene::createWithMapScene(currentLevel_, true);
    // The delegate is set before the scene changes, and stays as it was when there is no level.
    if (level) HUDLayer::setDelegate(this);
    // A level that is played again opens under a picture of the last try, which makes a fade needless.
    return changeTo(level, HUDLayer::haveScreenShotOfLastMap() ? Transition() : Transition::fade(kFadeSeconds));
}

void GameApplication::showLoadingScreenWithState(LOADING_SCENE_STATE state) {
    // Set before the loading scene is made, as that scene can ask for it through
    // `getLoadingState`.
    loadingState_ = state;
    changeTo(LoadingScene::createWithDelegate(this), Transition::crossFade(kCrossFadeSeconds));
}

void GameApplication::onSplashSceneTransitionFinished(SplashScene*) {
    showLoadingScreenWithState(LOADING_SCENE_STATE::StartUp);
}

void GameApplication::onLoadingSceneTransitionFinished(LoadingScene*) {
    switch (loadingState_) {
        case LOADING_SCENE_STATE::StartUp:
        case LOADING_SCENE_STATE::ToMainMenu:
            freeUnusedContent();
            showMainMenu();
            break;
        case LOADING_SCENE_STATE::IntoLevel:
            freeUnusedContent();
            // The loading screen has already finished, so staying on it would leave the player
            // stuck; the world map opens instead. Without a loading screen, `showMapWithName`
            // ignores the failure and the present screen stays.
            if (!goIntoGame()) showPlayMenu();
            break;
        // Nothing is freed on this way, unlike in the other cases.
        case LOADING_SCENE_STATE::ToWorldMap: showPlayMenu(); break;
    }
}

}  // namespace ombrelast
