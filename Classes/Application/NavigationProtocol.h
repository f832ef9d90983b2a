#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class CreditsScene;
class LoadingScene;
class NoMoreToesMenu;
class NoMoreToesMenuDelegate;
class SplashScene;

/// How a screen asks for the next one.
class NavigationProtocol {
public:
    virtual ~NavigationProtocol() = default;

    /// To the main menu.
    virtual void sceneBackButtonPressed(Object* sender = nullptr) = 0;
    virtual void sceneCreditsButtonPressed(Object* sender = nullptr) = 0;
    virtual void sceneSettingButtonPressed(Object* sender = nullptr) = 0;
    virtual void scenePlayButtonPressed(Object* sender = nullptr) = 0;
    virtual void sceneMerchantButtonPressed(Object* sender = nullptr) = 0;
    virtual void scenePiratesPediaButtonPressed(Object* /*sender*/ = nullptr) {}

    /// `levelFile` is a name such as "level01.plist".
    virtual void showMapWithName(const std::string& levelFile, bool throughLoadingScreen) = 0;
    /// The play menu is the world map.
    virtual void showPlayMenu() = 0;
    virtual void showPlayMenuWithLoadingScreen() = 0;
    virtual Ref<CreditsScene> showCreditsMenu() = 0;
    /// A pop-up over the running scene.
    virtual Ref<NoMoreToesMenu> showNoMoreToesMenuWithDelegate(NoMoreToesMenuDelegate* delegate) = 0;
    virtual void showIntroComic() = 0;
    virtual void showOuttroComic() = 0;
    virtual void rateGame() {}
};

class SplashSceneDelegate {
public:
    virtual ~SplashSceneDelegate() = default;
    virtual void onSplashSceneTransitionFinished(SplashScene* splash) = 0;
};

/// What the loading screen leads to.
enum class LOADING_SCENE_STATE { StartUp = 0, IntoLevel = 1, ToWorldMap = 2, ToMainMenu = 3 };

class LoadingSceneDelegate {
public:
    virtual ~LoadingSceneDelegate() = default;
    /// The screen is done, and the delegate replaces it.
    virtual void onLoadingSceneTransitionFinished(LoadingScene* loading) = 0;
    virtual LOADING_SCENE_STATE getLoadingState() const = 0;
};

}  // namespace ombrelast
