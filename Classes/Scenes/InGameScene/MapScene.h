#pragma once

#include <optional>

#include "Classes/Application/Shared.h"
#include "Classes/Extensions/Widgets/DimLayer.h"
#include "Classes/Model/Battle/BattleDelegate.h"
#include "Classes/Model/GameTypes.h"
#include "Classes/Model/Triggers/TriggerProtocols.h"
#include "Classes/Scenes/HeroMenu/FlyingHeroMenuDelegate.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogDelegates.h"
#include "Classes/Scenes/InGameScene/MapLayer.h"
#include "Classes/Scenes/InGameScene/ToolTips.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialogDelegate.h"

namespace ombrelast {

class BombardPower;
class BuildingNPCBase;
class DetailsLayer;
class DronePower;
class FlyHeroMenu;
class HeroPlane;
class HUDLayer;
class KrakenPower;
class LevelProps;
class Mothership;
class PathArrow;
class PathFinder;
class PiratePower;
class RelicPower;
class RockPower;
class RotaCannonSubMenu;
class SeaFogPower;
class SubMenuElement;
class SubMenuLayer;
class ToucanBoostMenu;
class TowerPower;
class TreasureChest;
class TreasurePower;
class TwisterPower;

/// The battle screen. It builds a level from its file, and is where the wave script, the map's objects, the HUD and
/// the dialogs meet. Game objects reach it through `GameLogic::getMapScene`.
///
/// Its children are the map layer, the HUD and the dialogs. The map layer holds the background, the game layer with
/// everything that stands on the map, and the open sub-menu. Each section below has a source file of its own.
class MapScene : public Scene,
                 public BattleDelegate,
                 public CCLayerPanZoomClickDelegate,
                 public TriggerDelegateProtocol,
                 public ToucanBoostLayerDelegate,
                 public MiniVoodooShopDelegate,
                 public DefeatScreenDelegate,
                 public VictoryScreenDelegate,
                 public FlyingHeroMenuDelegate,
                 public TutorialDialogDelegate {
    // ---- Set-up: MapSceneSetup.cpp ----
public:
    /// The map's size at a device scale of 1.
    static constexpr Size kMapSize{1024, 768};
    /// On the map layer.
    static constexpr int kSubMenuZ = 20;

    /// `levelFile` is a name such as "level01.plist". Ends the battle before it. Null when the level cannot be loaded.
    static Ref<MapScene> createWithMapScene(const std::string& levelFile, bool showBackground);

    const std::string& getLevelFileName() const { return levelFileName_; }
    const Value& getMapDictionary() const { return mapDictionary_; }
    MapLayer* getMapLayer() const { return mapLayer_; }
    /// A z order above every NPC shop; 0 without any.
    int getNpcShopTopZ() const { return npcShopTopZ_; }
    Layer* getGameLayer() const { return gameLayer_; }
    HUDLayer* getHUDLayer() const { return hudLayer_; }
    Mothership* getMothership() const { return mothership_; }
    BombardPower* getBombardPower() const { return bombardPower_; }
    Node* getWaveRunner() const override { return waveRunner_; }
    LevelProps* getProps() const { return props_; }
    ToolTips& getToolTips() { return toolTips_; }

    /// Puts the node on the game layer, in the drawing order of that layer of the map at the node's height.
    void addToGameLayer(Node& node, int layer = 6);

    /// Whether both pirate powers are unlocked when the waves start.
    bool getPiratePowersAtStart() const { return piratePowersAtStart_; }
    /// Whether the relic menu is shown before the waves start.
    bool getRelicsMenuAtPreGame() const { return relicsMenuAtPreGame_; }
    bool getShopHintsAllowed() const { return shopHintsAllowed_; }
    bool getBuildTapsAllowed() const { return buildTapsAllowed_; }
    static bool tutorialsEnabled();
    /// Whether tutorials are switched on and the player has yet to win this level.
    bool isTeaching() const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    bool initWithMapScene(const std::string& levelFile, bool showBackground);
    void chooseStartingUnlocks();
    void setupGameLayers();
    void setupGameLayerScrollingAttributes();
    void setupBackground();
    bool setupMothership();
    void setupPowers();
    void setupGameLogicWithMap();
    void addBuoyAt(Point position);
    void setupShops();
    void setupWalls();
    /// Shows the HUD and lets the map take touches, or neither.
    void setPlayable(bool playable);
    /// False once the battle has been ended, or has become that of another scene.
    bool isCurrentLevel() const;

    std::string levelFileName_;
    Value mapDictionary_;
    Ref<MapLayer> mapLayer_;
    Ref<Layer> gameLayer_;
    Ref<Sprite> background_;
    Ref<HUDLayer> hudLayer_;
    Ref<Mothership> mothership_;
    Ref<LevelProps> props_;
    Ref<Node> waveRunner_;
    Ref<Node> constructionTimer_;  // on the map layer; carries the delayed ends of constructions
    ToolTips toolTips_;
    bool piratePowersAtStart_ = true;
    bool relicsMenuAtPreGame_ = true;
    bool shopHintsAllowed_ = true;
    bool buildTapsAllowed_ = true;

    int npcShopTopZ_ = 0;
    Ref<KrakenPower> krakenPower_;
    Ref<TreasurePower> treasurePower_;
    Ref<TwisterPower> twisterPower_;
    Ref<SeaFogPower> seaFogPower_;
    Ref<RockPower> rockPower_;
    std::vector<Ref<RelicPower>> relicPowers_;  // the five above
    Ref<DronePower> dronePower_;
    Ref<BombardPower> bombardPower_;

    // ---- Currents: MapScenePaths.cpp ----
public:
    /// The enemy lane of that name, or null.
    PathFinder* getPathForName(std::string_view name) const;
    /// A dam has fallen and lets that current loose.
    void setupTriggerAreasWithIndex(int index);

    EnemyTypeMask affectedEnemyTypesForTrigger(Trigger& trigger) override;
    void enemyWasAffectedByTrigger(Trigger& trigger, Enemy& enemy) override;
    Node* getChildsProtocol() override { return this; }

private:
    void setupTriggerAreas();
    void armTriggerArea(size_t index);

    // ---- The opening flight and the time before the waves: MapSceneOpening.cpp ----
public:
    /// From here on the player may build, and start the waves.
    void advanceToPreGame();
    void setupPathArrows();
    void endPathArrows() override;
    PathArrow* getPathArrow() const { return pathArrow_; }
    /// The least zoom at which the map covers the whole view; 1 for a map layer without bounds.
    float minPossibleScale() const;

private:
    void setupEntranceAnimationAtPoint(Point point, float scale);
    void runOpeningAnimationAtPoint(Point point, float duration);
    // The steps of the flight: touches off; the building spots appear while the camera pulls back; touches on.
    void selectorDisableTouch();
    void selectorBlackOut2(Point from);
    void selectorBlackOut3();
    void revealBuoysByDistanceFrom(Point point, float duration);
    void setFlying(bool flying);
    void introAnimationFinished();
    void slideInRelicsMenu();

    Weak<PathArrow> pathArrow_;
    bool flying_ = false;           // all touches are switched off meanwhile
    float openingSecondPhase_ = 0;  // seconds in which the camera pulls back

    // ---- The battle: MapSceneBattle.cpp ----
public:
    float getCurrentGameTime() const override { return currentGameTime_; }
    void setCurrentGameTime(float seconds) { currentGameTime_ = seconds; }
    const std::string& getMusicTheme() const { return musicTheme_; }
    /// Ends the calm music's cycle.
    void stopNextBackgroundMusic();

    Ref<Enemy> addEnemyOfClass(const std::string& className, int lane, bool loot, bool hasToes) override;
    /// On a random lane.
    Ref<Enemy> addEnemyOfClass(const std::string& className, bool loot, bool hasToes) {
        return addEnemyOfClass(className, -1, loot, hasToes);
    }

    /// `className` is "TreasureChest" or "PowerTreasureChest".
    void dropChestWithValue(int value, Point point, std::string_view className = "TreasureChest");
    void pickupChest(TreasureChest& chest);
    void removeChest(Object* chest);
    void criticalDamageAt(Point point) override;

    void update(float dt) override;
    void visit(Renderer& renderer) override;

private:
    void observeBattle();
    void startMusic();
    void nextBackgroundMusic();
    void startBossMusic();
    void updateWave();
    void onEnemyDied(Enemy& enemy);
    void onBunkerDied(Enemy& bunker);
    void onEnemyAttackMothership(Enemy& enemy);
    void onEnemyPolymorph(Enemy& enemy);

    float currentGameTime_ = 0;
    std::string musicTheme_;

    // ---- The view: MapSceneView.cpp ----
public:
    void layerPanZoomChangedScale(MapLayer& layer);
    void layerPanZoomChangedPosition(MapLayer& layer);
    void scrollToPoint(Point point, bool animated = true);
    /// Scrolls until the sub-menu that has just opened at `point` is in view.
    void checkTouchLocationForScrollingView(Point point);
    /// A splash, where there is water.
    void touchEmptyAreaWithPoint(Point point);

private:
    /// After the map has moved: the open ring stays in sight while its spot is.
    void keepRingInSight();

    /// Where a tap's pan is taking the map, until it gets there, in window points.
    std::optional<Point> ringPanTarget_;

    // ---- Boosters, the hero and the relic shop: MapSceneBoosters.cpp ----
public:
    const std::vector<std::string>& getToucansUsed() const { return toucansUsed_; }
    /// What this level's boosters cost. The HUD gives it back when the level is left before its first wave.
    int getBoosterToesSpent() const { return boosterToesSpent_; }
    void setBoosterToesSpent(int toes) { boosterToesSpent_ = toes; }
    void toucanBoostLayerWillCloseWithUpgrades(const std::vector<std::string>& boosters, int toeCost) override;
    void toucanBoostViewClosed(Node* menu) override;

    /// Heroes are numbered from 1 to 4; any other number adds none.
    void addHeroWithID(int heroId);
    void replaceHeroWithHeroID(int heroId);

    /// The battle stands still until the shop is closed.
    void openMiniVoodooShop();
    void miniVoodooShopItemsBought() override;
    void miniVoodooShopClosed(MiniVoodooShop& shop) override;

    /// Switches the tilt steering of the twister on the map, if there is one.
    void setTwisterSteering(bool enabled);

private:
    /// Opens the booster menu, once the opening flight is over.
    void introAnimationFinished1();
    void applyCounterBoosters();
    void updateDoCoinPulse();
    /// The equipped hero, or the one that the level's challenge lends.
    void addStartingHero(int equippedHeroId);
    void removeHeroes();
    /// Fades a veil in under `menu`, which has a parent, and keeps it in `fadeLayer_`.
    void fadeInBackgroundWithMenu(Node& menu, float seconds);
    /// Fades that backdrop out over the closing menu's remaining `seconds`, then removes it.
    void fadeOutBackgroundWithMenu(float seconds);

    Ref<ToucanBoostMenu> toucanBoostMenu_;
    Ref<DimLayer> fadeLayer_;
    std::vector<std::string> toucansUsed_;
    int boosterToesSpent_ = 0;

    // ---- Victory, defeat and revive: MapSceneEnding.cpp, MapSceneRevive.cpp ----
public:
    enum class Result { None, Victory, Defeat };
    static constexpr int kRevivePrice = 750;  ///< toes

    /// `None` while the level is played, also after a revive.
    Result getResult() const { return result_; }
    // Only the first of these two counts.
    void showVictoryScreen() override;
    void showDefeatScreen() override;

    void victoryScreenDidPressRestartButton(VictoryScreen& screen) override;
    void victoryScreenDidPressContinueButton(VictoryScreen& screen) override;
    void defeatScreenRestartTapped(DefeatScreen& screen) override;
    void defeatScreenQuitTapped(DefeatScreen& screen) override;
    void defeatScreenReviveTapped(DefeatScreen& screen) override;
    void defeatScreenHeroViewTapped(DefeatScreen& screen) override;
    void flyingHeroMenuCloseButtonTouched(Node* menu) override;

private:
    void stopBattle(const char* jingle);
    void presentEndScreen(Node& screen, int z);
    void closeEndScreen(Node& screen);
    void cancelConstructions();
    void revive(DefeatScreen& screen);
    void clearBattlefield();
    void letActionsFinish();
    void sellAllTowers();
    void rewindWaves();

    Result result_ = Result::None;
    int waveOfDefeat_ = 0;
    Weak<DimLayer> heroMenuBackdrop_;

    // ---- The ring menus: MapSceneMenus.cpp ----
public:
    /// Whether this level and its challenge let the player have that level of that tower.
    bool availableTowerClass(const std::string& className, int level) const;
    void displayBuildMenuForBuoy(Buoy& buoy);
    /// Whichever of the upgrade, specialisation and power menus suits its level.
    void displayUpgradeMenuForTower(Tower& tower);
    void displayNPCMenuForShop(BuildingNPCBase& shop);
    SubMenuLayer* getDislayedMenu() const { return dislayedMenu_; }
    /// Null is ignored.
    void dismissMenu(SubMenuLayer* menu);
    void didReceiveTouchFrom(Node* node);

    DetailsLayer* getDetailsLayer() const { return detailsLayer_; }
    void setDetailsLayer(Ref<DetailsLayer> layer) { detailsLayer_ = std::move(layer); }
    void displayDetailsLayerForObject(Object* object);

private:
    void displaySpecializationMenuForTower(Tower& tower);
    void displayPowerMenuForTower(Tower& tower, bool animate);
    void updatePowerUpgradeMenuForTower(Tower& tower);
    /// In place of the open one.
    void displayMenu(std::vector<Ref<SubMenuElement>> elements, Node& source, bool animate = true);
    void explainShopPrices();
    /// The open ring, its tooltips and its card have taken their places: the tooltips of the lessons and the wave
    /// buttons make way.
    void menuPlaced(const SubMenuLayer& menu);

    Ref<SubMenuLayer> dislayedMenu_;
    Ref<DetailsLayer> detailsLayer_;

    // ---- Building, selling and hiring: MapSceneBuilding.cpp ----
public:
    static constexpr int kConstructionActionTag = 984561;

    // None of these asks whether the player can pay: the menu has.
    void startBuildTowerAtBuoy(Buoy& buoy, const std::string& className);
    Ref<Tower> finishBuildTowerForBuoy(Buoy& buoy, Vortex* vortex, const std::string& className) override;
    /// After the first map's first construction, points at the nearest other building spot.
    void suggestSecondTower(const Node& firstSpot);
    void upgradeTower(Tower& tower, int level);
    void upgradeTower(Tower& tower);
    void sellTower(Tower& tower);
    void removeTower(Tower& tower);
    void buyPower(TowerPower& power, Tower& tower);
    void upgradePower(TowerPower& power, Tower& tower);
    // A is the tower's first power and B its second.
    void buyPowerAforTower(Tower& tower);
    void buyPowerBforTower(Tower& tower);
    void upgradePowerAforTower(Tower& tower);
    void upgradePowerBforTower(Tower& tower);
    /// False, with nothing paid, when the unit or its path is unknown.
    bool buyNPCUnitFromSubmenu(const SubMenuElement& element);

    void towerWillUpgrade(Tower& tower) override;
    void towerDidUpgrade(Tower& tower) override;
    void towerWillLeave(Tower& tower) override;

private:
    void suggestUpgrading(const Tower& tower);
    void spendCoins(int coins);

    bool buildTooltipShown_ = false;

    // ---- Taps on the map: MapSceneTaps.cpp ----
public:
    void layerPanZoomClickedAtPoint(CCLayerPanZoom& layer, Point point, int tapCount, Point worldPoint) override;

private:
    struct Tap;

    /// A decoration under the point reacts at once.
    Tap identifyTap(Point point);
    /// True when a power or a hero that was waiting for its target has taken the tap.
    bool aimWithTap(const Tap& tap);
    void reactToTap(const Tap& tap);
    void towerTapped(Tower& tower, Point point);
    void buoyTapped(Buoy& buoy, Point point);

    int buildTooltipTaps_ = 0;

    // ---- Aiming powers, the ship's cannon and the hero: MapScenePowers.cpp ----
public:
    void enableSelectionOfRelicWithType(RelicPowerType type);
    void disableSelectionOfRelicDeployment();
    /// The relic that waits for its target, if any.
    std::optional<RelicPowerType> getTargetingRelic() const {
        return relicTargetingActive_ ? std::optional(relicType_) : std::nullopt;
    }
    bool launchRelicPowerWithType(RelicPowerType type, Point point);
    static bool areRelicPowersFree();
    /// Only the kraken, the twister and the treasure; null for the others.
    RelicPower* getRelicPowerOfType(RelicPowerType type) const;
    bool isPointValidForKrakenPower(Point point) const;

    void enableSelectionOfPiratePowerWithType(PiratePowerType type);
    void disableSelectionOfPiratePowerDeployment();
    /// The pirate power that waits for its target, or `None`.
    PiratePowerType getTargetingPiratePower() const {
        return pirateTargetingActive_ ? piratePowerType_ : PiratePowerType::None;
    }
    bool launchPiratePowerWithTargetPosition(Point point);
    PiratePower* getPiratePowerOfType(PiratePowerType type) const;

    void createRotaCannonMenu();
    RotaCannonSubMenu* getRotaCannonMenu() const { return rotaCannonMenu_; }
    void setRotaCannonTouch(bool enabled);
    /// Does nothing when it is not open.
    void closeRotaCannonMenu();
    /// The ring has begun to close.
    void rotaCannonMenuClosing(RotaCannonSubMenu& menu);
    void layerPanZoomMouseDownAtPosition(CCLayerPanZoom& layer, Point point) override;
    void layerPanZoomTouchPositionUpdated(CCLayerPanZoom& layer, Touch& touch) override;

    HeroPlane* getSelectedPlane() const { return selectedPlane_; }
    void setSelectedPlane(HeroPlane* plane);
    void disablePlaneSelection();

private:
    bool isTargeting() const { return relicTargetingActive_ || pirateTargetingActive_; }
    /// Of both kinds, and closes the relic menu.
    void endTargeting();
    RelicPower* relicPower(RelicPowerType type) const;
    void showPowerUnavailableAt(Point point);
    void mothershipTouched();
    /// Puts up the tooltip that shows where to aim in that step, and scrolls to it.
    void showAimingTooltip(ToolTip step);

    bool relicTargetingActive_ = false;
    RelicPowerType relicType_ = RelicPowerType::Kraken;  // meaningful only while a relic waits for its target
    bool pirateTargetingActive_ = false;
    PiratePowerType piratePowerType_ = PiratePowerType::None;
    Ref<RotaCannonSubMenu> rotaCannonMenu_;
    Weak<Touch> rotaCannonTouch_;  // the last one passed on to that menu
    Weak<HeroPlane> selectedPlane_;

    // ---- Tutorials: MapSceneTutorials.cpp ----
public:
    /// Shows a card once in a level, unless forced. With `pause` it darkens the map.
    void showTutorialDialog(int id, bool pause, bool force = false);
    void tutorialDialogClosing(TutorialDialog& dialog) override;
    /// Freezes the map for a guided step, or lets it go on.
    void tutorialPause(bool pause, Action* action = nullptr);
    bool getTutorialPaused() const { return tutorialPaused_; }
    void pauseMenuClosed();
    /// `position` is on the map.
    void showMapTooltip(ToolTip step, std::string_view textKey, Point position, TUTORIAL_BOX_ARROW_POS arrow);
    /// Ends every guided step.
    void clearTooltips();
    /// Whether element `index` of the script of `levelFile` (such as "level04.plist") is the first bunker, or head
    /// hunter, that the campaign brings, counting the levels from the first. The spawn hooks ask the running script
    /// instead; these tell from the data which level that is.
    static bool isFirstBunkerLevelAndWaveIndex(std::string_view levelFile, int index);
    static bool isFirstHeadHunterLevelAndWaveIndex(std::string_view levelFile, int index);

private:
    /// The cards that are due when a wave begins.
    void showTutorialsForWave();
    /// The cards that are due when the wave script has spawned a unit.
    void showTutorialsForSpawn();
    /// The card that is due when the booster menu has closed, or, on a map without that menu, when building may begin.
    void showTutorialForMap();
    void checkForRelicsTutorial();
    /// Unlocks the pirate power that the card is about, if any, and asks for the card.
    void blockShowTutorialDialogWaveManager(int id);
    /// Points at the shop, sees to it that the player can pay there, and asks for the card.
    void blockShowTutorialDialogNPC(int id);
    void fadeForTutorialDialog(TutorialDialog& dialog);
    void fadeFromTutorialDialog(TutorialDialog& dialog);
    void blockShowTutorialDialog(int id, bool force, bool pause);
    void closeControlsForTutorial();
    void setHudHeldByTutorial(bool held);
    void resumeTutorialStatePostPause();

    std::vector<int> tutorialQueue_;    // every card asked for in this level
    Ref<Action> storedTutorialAction_;  // frees the control that the guided step is about
    bool tutorialPaused_ = false;
};

}  // namespace ombrelast
