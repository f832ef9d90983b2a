// The game's life as the host drives it.

#include "Classes/Application/GameApplication.h"

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialog.h"
#include "Classes/Scenes/Splash/SplashScene.h"

namespace ombrelast {
namespace {

/// So that a level in progress comes back behind its pause menu.
void pauseBattle() {
    const Scene* scene = Director::shared().getRunningScene();
    HUDLayer* hud = scene ? as<HUDLayer>(scene->getChildByTag(HUDLayer::kTag)) : nullptr;
    if (!hud || hud->getPaused()) return;

    const GameState state = GameLogic::sharedLogic().getGameState();
    if (state != GameState::PreGame && state != GameState::Started) return;
    hud->setVisible(true);
    hud->pauseGame();
}

/// A host whose window stays in sight, out of focus, shows the last frame until the game comes back.
void finishCardFades() {
    const Scene* scene = Director::shared().getRunningScene();
    if (!scene) return;
    for (const Ref<Node>& child : scene->getChildren()) {
        if (TutorialDialog* card = as<TutorialDialog>(child)) card->showWhole();
    }
}

}  // namespace

GameApplication& GameApplication::sharedApplication() {
    return dynamic_cast<GameApplication&>(*Application::shared());
}

bool GameApplication::applicationDidFinishLaunching() {
    setUp();
    Director::shared().runWithScene(SplashScene::createWithDelegate(this));
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    pauseBattle();
    finishCardFades();
    // The system may end the program without another word.
    PlayerProfile::sharedInstance().savePendingChanges();

    Director& director = Director::shared();
    director.pause();
    director.stopAnimation();
    director.setNextDeltaTimeZero(true);

    SoundManager::pauseBackGroundMusic();
    Bridge::shared().send("pauseArrayMusicContinue");
}

void GameApplication::applicationWillEnterForeground() {
    Director& director = Director::shared();
    director.resume();
    director.startAnimation();
    director.setNextDeltaTimeZero(true);

    SoundManager::setMusicEnabled(SoundManager::musicEnabled());
    const bool cloudEnabled = UserDefaults::shared().getBool(Setting::kCloudEnabled);
    Bridge::shared().send("applicationWillEnterForeground", Value::dictionary({{"isCloudEnabled", cloudEnabled}}));
    if (SoundManager::musicEnabled()) Bridge::shared().send("resumeArrayMusicContinue");
}

void GameApplication::applicationDidReceiveMemoryWarning() {
    Director::shared().purgeCachedData();
}

void GameApplication::applicationWillTerminate() {
    PlayerProfile::sharedInstance().savePendingChanges();
}

}  // namespace ombrelast
