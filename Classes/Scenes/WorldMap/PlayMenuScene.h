#pragma once

#include "Classes/Application/GameApplication.h"
#include "Classes/Extensions/CCLayerPanZoom.h"
#include "Classes/Extensions/Widgets/DimLayer.h"
#include "Classes/Scenes/Achievements/AchievementsScreenDelegate.h"
#include "Classes/Scenes/HeroMenu/FlyingHeroMenuDelegate.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialogDelegate.h"
#include "Classes/Scenes/MysteryBox/MysteryBoxDelegate.h"
#include "Classes/Scenes/TechTree/TechTreeMenuDelegate.h"
#include "Classes/Scenes/WorldMap/LevelGuideLayer.h"
#include "Classes/Scenes/WorldMap/NoMoreToesMenu.h"
#include "Classes/Scenes/WorldMap/PlayMenuMapLayer.h"
#include "Classes/Scenes/WorldMap/PlayMenuWidget.h"
#include "Classes/Scenes/WorldMap/RateGame.h"

namespace ombrelast {

/// The world map, to which the player returns between levels. It opens the level guide, the shops and the books over
/// a veil, and is built afresh from the profile for every visit.
class PlayMenuScene : public Scene,
                      public PlayMenuMapLayerDelegate,
                      public TechTreeMenuDelegate,
                      public PlayMenuWidgetDelegate,
                      public LevelGuideLayerDelegate,
                      public FlyingHeroMenuDelegate,
                      public TutorialDialogDelegate,
                      public MysteryBoxDelegate,
                      public NoMoreToesMenuDelegate,
                      public AchievementsScreenDelegate,
                      public RateGameDelegate {
public:
    /// Null when the map cannot be built.
    static Ref<PlayMenuScene> createWithDelegate(NavigationProtocol* delegate,
                                                 const GameApplication::LevelTable& levels);

    PlayMenuScene();
    ~PlayMenuScene() override;

    void onEnter() override;
    void onExit() override;

    PlayMenuMapLayer& getMapLayer() const { return *map_; }
    PlayMenuWidget& getButtonBar() const { return *bar_; }
    /// Null unless it is open.
    AchievementsScreen* getAchievements() const { return achievements_; }
    void setAchievements(AchievementsScreen* screen);

    // The map and the level guide
    void playMenuMapLayerLevelButtonPressed(const std::string& levelName, PlayMenuMapLayer& map) override;
    void scrollToPoint(Point position) override { panZoom_->setPosition(position); }
    void createUpgradeTooltip() override;
    void levelGuideLayerBattleButtonPressed(LevelGuideLayer& guide, const std::string& levelFile,
                                            GamedDifficulty difficulty) override;
    void levelGuideLayerCloseButtonPressed(LevelGuideLayer& guide) override { fadeBackgroundOutForMenu(guide); }

    // The buttons
    void playMenuWidgetPiratePediaButtonPressed(PlayMenuWidget& bar) override;
    void playMenuWidgetUpgradeButtonPressed(PlayMenuWidget& bar) override;
    void playMenuWidgetMerchantButtonPressed(PlayMenuWidget& bar) override;
    void playMenuWidgetFlyingHeroButtonPressed(PlayMenuWidget& bar) override;
    void playMenuWidgetbackButtonPressed(PlayMenuWidget& bar) override;
    void playMenuWidgetMysteryBoxButtonPressed(PlayMenuWidget& bar) override;
    void playMenuWidgetAchievementsButtonPressed(PlayMenuWidget& bar) override;

    // The dialogs
    void techUpgradeMenuCloseButtonTouched(TechTreeMenu& menu) override;
    void flyingHeroMenuCloseButtonTouched(Node* menu) override;
    void tutorialDialogClosing(TutorialDialog& dialog) override;
    void achievementsScreenDidPressCloseButton(AchievementsScreen& screen, bool remove) override;
    void rateGameScreenDidPressCloseButton(RateGame& prompt, bool remove) override;
    void mysteryBoxClosed(MysteryBox& box) override;
    void mysteryBoxOutOfToes() override;
    void noMoreToesMenuClosePressed(NoMoreToesMenu& menu) override;
    void dialogClosing(CustomDialog&) override {}
    void updateToesBalance() override {}
    Node* getNodeChild() override { return nullptr; }

private:
    static constexpr int kBarZ = 10;
    static constexpr int kTooltipZ = 29;
    static constexpr int kGuideZ = 30;
    static constexpr int kDialogZ = 100;
    static constexpr int kTopDialogZ = 1000;

    bool init();
    bool setUpMap();
    void addCounters();

    /// True when their card is about to appear.
    bool introduceHeroes();
    void askForRating();
    void openAchievements(AchievementsScreen& screen);
    void responseNetworking(const Value& parameters);

    /// Adds the dialog and dims what lies behind it.
    void present(Node& dialog, int z);
    void fadeBackgroundInForMenu(Node& dialog);
    void fadeBackgroundOutForMenu(Node& dialog);
    /// For dialogs that do not take all touches themselves.
    void setBlocked(bool blocked);
    /// `shift` moves the box sideways against its arrow.
    Node* addTooltipOver(const Node& button, const char* textKey, float shift = 0);
    static void dropTooltip(Weak<Node>& tooltip);

    NavigationProtocol* navigation_ = nullptr;  // outlives every scene
    GameApplication::LevelTable levels_;

    Ref<CCLayerPanZoom> panZoom_;
    Ref<PlayMenuMapLayer> map_;
    Ref<PlayMenuWidget> bar_;
    Weak<DimLayer> dimLayer_;
    Weak<Node> acesTooltip_;
    Weak<Node> upgradeTooltip_;

    Ref<TechTreeMenu> techTree_;  // kept between openings
    Ref<AchievementsScreen> achievements_;
    Weak<Node> mysteryBox_;
};

}  // namespace ombrelast
