#pragma once

#include "Classes/Application/NavigationProtocol.h"
#include "Classes/Application/Utils.h"
#include "Classes/Extensions/Widgets/DimLayer.h"
#include "Classes/Model/GameTypes.h"

namespace ombrelast {

class Enemy;
class HeroPlane;
class IngameUI;
class MenuItemWithImageAndText;
class NewEnemyIcon;
class NextWaveItem;
class PathFinder;
class PiratePowersMenu;
class RelicPowersMenu;

/// Everything that is laid over a running level: the counters, the pause and start buttons, the two power menus, the
/// buttons that call the next wave, the new-enemy tab and the hero's button. It also pauses, restarts and leaves the
/// level, and keeps the battle music going. Game objects reach it through `GameLogic::getHUDLayer`.
class HUDLayer : public Layer {
    // ---- The parts and the start of the battle: HUDLayer.cpp ----
public:
    /// Among the children of the running scene.
    static constexpr int kTag = 100000;
    static constexpr int kHeroMenuTag = 446;
    /// Of tooltips, notices and the shade behind the pause menu.
    static constexpr int kOverlayZ = 999;

    static Ref<HUDLayer> createHUDLayer();
    bool init();

    IngameUI* getIngameUI() const { return counters_; }
    void updateLives();
    void updateWaves();
    void updateCoinBalance();

    // Either menu is null when it could not be built.
    RelicPowersMenu* relicPowersMenu() const { return relicMenu_; }
    PiratePowersMenu* piratePowersMenu() const { return pirateMenu_; }
    void didFireRelic(RelicPowerType type);
    void didFirePiratePower() {}
    void reloadDroneButton();
    void reloadBombardPower();
    /// Each replaces its menu with a new one, as it is before the first wave.
    void resetRelics();
    void resetPiratePowers();
    /// Makes every later start tap set the rebuilt power menus up.
    void setRevived(bool revived) { revived_ = revived; }

    /// A touch has landed on `node`: the HUD's other menus close.
    void didReceiveTouchFrom(Node* node);
    /// In window points: the counters, the hero's button, the pause and start buttons and the two power menus (the
    /// relic row while it is out), at the corners of the screen, which menus on the map keep clear of.
    std::vector<Rect> cornerButtons() const;
    /// The pause button and the power menus slide off the screen, and back.
    void hideAllHudButtons();
    void showAllHudButtons();

    void createStartButton();
    /// Points a new player at the start button; does nothing at any other time.
    void createStartButtonMiniTip();
    void startButtonTapped(Node* sender);
    void nextBackgroundMusic();
    void stopNextBackgroundMusic();

    void createEnemyInfoIcon(Enemy& enemy);
    /// Null when no tab is out.
    NewEnemyIcon* getNewEnemyIcon() const;
    /// `position` is on the screen when the sender is a button, and otherwise on the map.
    void createCoinShowerAt(Point position, int amount, Node* sender);

    /// Gives the plane the one hero button.
    void heroPlaneSpawned(HeroPlane& plane);
    /// Null until a hero has come.
    Menu* getHeroIconMenu() const { return heroIconMenu_; }

    void onEnter() override;
    void onExit() override;

private:
    static constexpr float kPanelScale = 1.3f;

    void createPauseButton();
    Point pauseButtonPosition() const;
    static Point piratePowerMenuPosition();
    static Point relicPowerMenuPosition();
    void startBattle(Node* sender);

    ScreenSheets sheets_;
    Ref<IngameUI> counters_;
    Ref<Menu> buttonMenu_;
    Ref<MenuItemSprite> pauseButton_;
    Ref<MenuItemWithImageAndText> startButton_;  // null once it has been tapped
    Ref<PiratePowersMenu> pirateMenu_;
    Ref<RelicPowersMenu> relicMenu_;
    Ref<Menu> heroIconMenu_;
    Weak<NewEnemyIcon> newEnemyIcon_;
    bool revived_ = false;

    // ---- Calling the next wave: HUDLayerWaves.cpp ----
public:
    /// One button for each group of lanes on which the coming wave enters.
    void createNextWaveButtons();
    const std::vector<Ref<NextWaveItem>>& getNextWaveItems() const { return nextWaveItems_; }
    /// Keeps the buttons at their lanes, on the screen and clear of an open sub-menu.
    void updateNextWaveButtons();
    void mapViewChanged() { updateNextWaveButtons(); }
    void hideWaveButtons();
    /// The open preview of the coming wave, or null.
    Node* getNextWaveDialog() const { return nextWaveDialog_; }
    /// With `removeMarks`, the next tap on a button is a first tap again.
    void closeNextWaveDialogWithRemoveItems(bool removeMarks);

private:
    void onShowWaveDialog(Object* notice);
    /// A negative time makes a button that starts the battle.
    void showWaveButtonForTime(float seconds, PathFinder& centre, std::vector<Ref<PathFinder>> siblings);
    void showNextWaveTip();
    void nextWaveTouched(NextWaveItem& item);
    void nextWaveConfirmTouched(NextWaveItem& item);
    void hideWaveButtonsAndNextWave();
    void createNextWaveDialogWithItem(NextWaveItem& item);

    std::vector<Ref<NextWaveItem>> nextWaveItems_;
    Ref<Node> nextWaveDialog_;
    float earlyCallDelay_ = 0;  // seconds

    // ---- Pausing and leaving: HUDLayerPause.cpp ----
public:
    static void setDelegate(NavigationProtocol* delegate);
    static NavigationProtocol* getDelegate();
    /// From a restart until the new level has faded the picture of the old one out.
    static bool haveScreenShotOfLastMap();

    bool getPaused() const { return paused_; }
    /// Also pauses or resumes the sound effects.
    void setPaused(bool paused);
    /// Freezes the level and opens the pause menu.
    void pauseGame();
    void resumeButtonTapped();
    void restartButtonTapped();
    void goBackToPlayMenu();

    /// Also pauses everything that the scene holds at the time.
    void disableAllTouchListeners();
    void enableAllTouchListeners();
    void fadeInBackground();
    void fadeOutbackground();

private:
    void pauseButtonTapped();
    void setTouchListenersEnabled(bool enabled);
    void setButtonsEnabled(bool enabled);
    void showScreenShotOfLastMap();
    void takeScreenShot();
    void takeOverScreenShot();
    void prepareToLeave();
    void resetToes();
    /// Takes a copy: the name may belong to the level that the move frees.
    void showMapWithName(const std::string& levelFile);

    Ref<DimLayer> fadeLayer_;
    Ref<RenderTexture> screenShot_;
    Weak<Node> pauseMenu_;
    bool paused_ = false;
};

}  // namespace ombrelast
