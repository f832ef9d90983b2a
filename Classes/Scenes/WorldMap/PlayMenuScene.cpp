/*
 * Builds the world map and decides what greets the player on it. The map sits in a pan and zoom
 * layer, with the button bar and the counters above it as children of the scene or the bar, so
 * they don't move with the map. Entering starts the music, shows at most one greeting dialog and
 * registers for replies, which leaving removes again. A tapped flag opens the level guide, and the
 * guide's battle button hands the chosen level to the navigation delegate.
 */
#include "Classes/Scenes/WorldMap/PlayMenuScene.h"

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/PlayerProfiles/AchievementsManager.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/Achievements/AchievementsScreen.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialCards.h"
#include "Classes/Scenes/TechTree/TechTreeMenu.h"
#include "Classes/Scenes/WorldMap/Counters.h"

namespace ombrelast {
namespace {

// Replies are added and removed under this same name.
constexpr const char* kReplyGroup = "PlayMenuScene";
constexpr float kMaxZoom = 2;
/// From entering the map until a dialog that greets the player appears.
constexpr float kGreetingDelaySeconds = 1;
// Compared with the profile's lastFinishedLevel.
constexpr int kMapsThatAskForRating[] = {3, 8, 12};

}  // namespace

// Both are defined after the includes of TechTreeMenu and AchievementsScreen, so the Ref members
// are handled where those classes are complete.
PlayMenuScene::PlayMenuScene() = default;
PlayMenuScene::~PlayMenuScene() = default;

Ref<PlayMenuScene> PlayMenuScene::createWithDelegate(NavigationProtocol* delegate,
                                                     const GameApplication::LevelTable& levels) {
    const auto scene = make<PlayMenuScene>();
    scene->navigation_ = delegate;
    scene->levels_ = levels;
    // The delegate and the level table are set before init, and a scene whose init fails is given
    // up here.
    return scene->init() ? scene : nullptr;
}

// The map comes first because it alone can fail. The bar must exist before addCounters, which
// hangs the purse on it.
bool PlayMenuScene::init() {
    if (!setUpMap()) return false;
    bar_ = PlayMenuWidget::createWithDelegate(this);
    addChild(bar_, kBarZ);
    addCounters();
    return true;
}

bool PlayMenuScene::setUpMap() {
    map_ = PlayMenuMapLayer::createWithDelegate(this);
    if (!map_) return false;
    panZoom_ = make<CCLayerPanZoom>();
    addChild(panZoom_);
    panZoom_->setMode(CCLayerPanZoomMode::Sheet);
    panZoom_->setRubberEffectRatio({0, 0});
    panZoom_->addChild(map_);
    panZoom_->setPanBoundsRect({{}, winSize()});
    // As wide as the window and as tall as the picture, so at scale 1 there is nothing to pan
    // sideways. The smallest scale of 1 keeps the map from becoming narrower than the window.
    panZoom_->setContentSize({winSize().width, map_->getLayerBackground()->boundingBox().size.height});
    panZoom_->setMaxScale(kMaxZoom);
    panZoom_->setMinScale(1);
    map_->setupFlagsWithMaxLevel();
    return true;
}

void PlayMenuScene::addCounters() {
    addChild(PlayMenuAnchorWidget::createMenuAnchorWidget(PlayerProfile::sharedInstance().getAnchorTotalBalance()),
             kBarZ);

    // As a button without an action, the purse keeps taps from reaching a flag under it.
    const auto toes = MenuItemSprite::create(PlayMenuToesWidget::create(), nullptr);
    // Anchored by its top right corner, the purse keeps a gap of 10 units to both edges whatever
    // its size.
    toes->setAnchorPoint({1, 1});
    toes->setPosition(winSize().at(1, 1) - Point(10, 10) * typeDevice());
    bar_->addChild(toes, kBarZ);
}

void PlayMenuScene::onEnter() {
    SoundManager::stopArrayMusicContinue();
    // The base class comes before the greeting: it enters the bar, whose own onEnter enables the
    // buttons and would undo the block that askForRating sets.
    Scene::onEnter();
    SoundManager::stopMusic();
    SoundManager::playMusic("map_screen_theme.mp3");

    bool greeting = false;
    if (Configuration::boolForCategory("Tutorials", "Enabled")) {
        greeting = introduceHeroes();
        if (PlayerProfile::sharedInstance().levelUnlocked("level02.plist")) createUpgradeTooltip();
    }
    if (!greeting) askForRating();  // two dialogs would lie on each other, and share one veil

    AchievementsManager& achievements = AchievementsManager::sharedManager();
    achievements.haulAnchor();
    achievements.anchorsAway();
    achievements.hardBoiled();
    // The handler holds a bare this, so onExit has to remove it before the scene can go.
    Bridge::shared().addReply(kReplyGroup, "responseNetworking", *this,
                              [this](const Value& parameters) { responseNetworking(parameters); });
}

void PlayMenuScene::onExit() {
    Scene::onExit();
    Bridge::shared().removeReplies(kReplyGroup, *this);
}

// Does nothing while the heroes are locked or once the card has been seen. The first hero setting
// is made before the card is built, so it holds even if the card fails.
bool PlayMenuScene::introduceHeroes() {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    if (!profile.hasUnlockedHeroes() || profile.hasSeenTutorial(Tutorial::AcesUnlocked)) return false;
    profile.setEquippedHero(1);
    const Ref<TutorialDialog> card = make<TutorialDialog_AcesUnlocked>();
    if (!card->initWithDelegate(this)) return false;
    // Hidden, it cannot be closed before its veil has come.
    card->setVisible(false);
    addChild(card, kTopDialogZ);
    runAction(sequence(delay(kGreetingDelaySeconds), call([this, card] {
                           card->setVisible(true);
                           card->fadeIn();
                           fadeBackgroundInForMenu(*card);
                           // Noted only when the card really appears; a player who leaves the map
                           // within the first second gets it on the next visit.
                           PlayerProfile::sharedInstance().tutorialSeen(Tutorial::AcesUnlocked);
                       })));
    return true;
}

void PlayMenuScene::tutorialDialogClosing(TutorialDialog& dialog) {
    fadeBackgroundOutForMenu(dialog);
    if (dialog.getId() == Tutorial::AcesUnlocked) {
        dropTooltip(upgradeTooltip_);  // the two boxes would overlap; that hint returns on the next visit
        // Only the aces card leads on to a hint. The box is moved 40 units to the left while its
        // arrow stays over the hero button.
        acesTooltip_ = addTooltipOver(bar_->getHeroButton(), "TUTORIAL_BOX_ACES_UNLOCKED", -40 * typeDevice());
    }
}

// Asks at most once for each listed map, and not at all after a rating. With 8 as the last
// finished level the prompt comes on the first visit; on the next, haveShownRateGameOnLevel(8)
// stops it.
void PlayMenuScene::askForRating() {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    const int map = profile.lastFinishedLevel;
    if (std::ranges::count(kMapsThatAskForRating, map) == 0) return;
    if (profile.haveRatedGame() || profile.haveShownRateGameOnLevel(map)) return;
    // Recorded before the prompt is made, so a prompt that fails to build also counts as shown.
    profile.showRateGameOnLevel(map);

    const auto prompt = make<RateGame>();
    if (!prompt->initWithDelegate(this)) return;
    // Buttons and flags are blocked at once, not when the prompt fades in a second later, so no
    // other dialog can be opened in between. rateGameScreenDidPressCloseButton lifts the block.
    setBlocked(true);
    addChild(prompt, kTopDialogZ);
    runAction(sequence(delay(kGreetingDelaySeconds), call([this, prompt] {
                           prompt->fadeIn();
                           fadeBackgroundInForMenu(*prompt);
                       })));
}

void PlayMenuScene::rateGameScreenDidPressCloseButton(RateGame& prompt, bool remove) {
    setBlocked(false);
    if (remove) prompt.removeFromParent();
    fadeBackgroundOutForMenu(prompt);
}

void PlayMenuScene::playMenuMapLayerLevelButtonPressed(const std::string& levelName, PlayMenuMapLayer&) {
    SoundManager::playClick();
    const auto level = levels_.find(levelName);
    // A name missing from the table gives the click sound and nothing more.
    if (level == levels_.end()) return;
    const auto guide = make<LevelGuideLayer>();
    if (guide->initWithMapName(level->second, this)) present(*guide, kGuideZ);
}

void PlayMenuScene::levelGuideLayerBattleButtonPressed(LevelGuideLayer&, const std::string& levelFile,
                                                       GamedDifficulty difficulty) {
    // Set before showMapWithName, so the difficulty is in place when the level is shown.
    GameLogic::sharedLogic().setDifficulty(difficulty);
    if (!navigation_) return;
    navigation_->showMapWithName(levelFile, true);
    GameLogic::sharedLogic().setMapName(levelFile);
}

// Can be called repeatedly: an earlier box is dropped first, so there is never a second one over
// the same button.
void PlayMenuScene::createUpgradeTooltip() {
    if (PlayerProfile::sharedInstance().hasSeenTutorial(Tutorial::UpgradeWeapons)) return;
    dropTooltip(upgradeTooltip_);
    upgradeTooltip_ = addTooltipOver(bar_->getTechTreeButton(), "TUTORIAL_BOX_UPGRADE_WEAPONS");
}

Node* PlayMenuScene::addTooltipOver(const Node& button, const char* textKey, float shift) {
    // The point lies 20 units above the middle of the button's top edge, worked out in the
    // button's own space and then converted, since the tooltip is a child of the scene.
    const Point top = button.convertToWorldSpace(button.getContentSize().at(0.5f, 1) + Point(0, 20 * typeDevice()));
    const Ref<Node> tooltip =
        Shared::createTooltip(localized(textKey), top, TUTORIAL_BOX_ARROW_POS::Bottom, {shift, 0});
    addChild(tooltip, kTooltipZ);
    return tooltip;
}

// The pointer may be empty, as on a first visit. It is reset at once, so a box on its way out no
// longer counts as the current one.
void PlayMenuScene::dropTooltip(Weak<Node>& tooltip) {
    Shared::hideTooltip(tooltip);
    tooltip.reset();
}

}  // namespace ombrelast
