#pragma once

#include <map>

#include "Classes/Application/NavigationProtocol.h"
#include "Classes/Prelude.h"

namespace ombrelast {

/// The game as its host sees it. It sets everything up at launch, puts the game to sleep and wakes it, and makes
/// every change of screen.
class GameApplication : public Application,
                        public NavigationProtocol,
                        public SplashSceneDelegate,
                        public LoadingSceneDelegate {
public:
    /// Level name to level file, in the order of the levels.
    using LevelTable = std::map<std::string, std::string>;

    /// The saves folder must be known by now.
    GameApplication();

    /// The host must have made one.
    static GameApplication& sharedApplication();

    /// All of the launch but the splash screen: display class, search paths, profile, levels, music and texts.
    void setUp();
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationDidReceiveMemoryWarning() override;
    /// Writes what the player has not saved yet.
    void applicationWillTerminate() override;

    const LevelTable& getmapFilenames() const { return mapFilenames_; }
    void setmapFilenames(LevelTable levels) { mapFilenames_ = std::move(levels); }

    void sceneBackButtonPressed(Object* /*sender*/ = nullptr) override { showMainMenu(); }
    void sceneCreditsButtonPressed(Object* /*sender*/ = nullptr) override { showCreditsMenu(); }
    void sceneSettingButtonPressed(Object* /*sender*/ = nullptr) override { showSettingsMenu(); }
    void scenePlayButtonPressed(Object* /*sender*/ = nullptr) override { showPlayMenu(); }
    void sceneMerchantButtonPressed(Object* /*sender*/ = nullptr) override { showVoodooMerchant(); }

    void showMainMenu();
    /// The main menu with its options open.
    void showSettingsMenu();
    Ref<CreditsScene> showCreditsMenu() override;
    void showPlayMenu() override;
    void showPlayMenuWithLoadingScreen() override { showLoadingScreenWithState(LOADING_SCENE_STATE::ToWorldMap); }
    void showVoodooMerchant();
    void showIntroComic() override;
    void showOuttroComic() override;
    Ref<NoMoreToesMenu> showNoMoreToesMenuWithDelegate(NoMoreToesMenuDelegate* delegate) override;
    void showMapWithName(const std::string& levelFile, bool throughLoadingScreen) override;
    void showLoadingScreenWithState(LOADING_SCENE_STATE state);
    /// Starts the level last asked for. False, with the screen unchanged, when it cannot be built.
    bool goIntoGame();

    void onSplashSceneTransitionFinished(SplashScene* splash) override;
    void onLoadingSceneTransitionFinished(LoadingScene* loading) override;
    LOADING_SCENE_STATE getLoadingState() const override { return loadingState_; }

private:
    LevelTable mapFilenames_;
    LOADING_SCENE_STATE loadingState_ = LOADING_SCENE_STATE::StartUp;
    std::string currentLevel_;
};

}  // namespace ombrelast
