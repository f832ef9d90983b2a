/*
 * Builds the controls laid over a level and turns taps and game events into changes to them.
 * init() puts the parts together and fails without the HUD's sheet or the counters. The update
 * methods read the game's current state afresh and pass it to the counters. A start tap runs
 * startBattle(), which gives up the start button, sets the waves going and moves the game state
 * on; a timer then keeps choosing the branch of the music.
 */
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Spriter/SpriterAnimMenuItemToggle.h"
#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Extensions/Widgets/MenuItemWithImageAndText.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Enemies/PlainEnemies.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Props/ObjectMapDestructible.h"
#include "Classes/Scenes/InGameScene/Hud/DebugSpeedControls.h"
#include "Classes/Scenes/InGameScene/Hud/HeroButton.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"
#include "Classes/Scenes/InGameScene/Hud/IngameUI.h"
#include "Classes/Scenes/InGameScene/Hud/NewEnemyIcon.h"
#include "Classes/Scenes/InGameScene/Hud/NextWaveItem.h"
#include "Classes/Scenes/InGameScene/Hud/PiratePowersMenu.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"

namespace ombrelast {
namespace {

using HudLayout::level;

constexpr float kEdgeMargin = 8;
constexpr int kStartButtonTutorial = 30;
constexpr float kMusicBlockSeconds = 3.7f;

constexpr int kSlideTag = 99182;
constexpr float kSlideSeconds = 1;
/// The same in every display class.
constexpr Point kSlideUp{0, 150};

constexpr float kCoinFrameSeconds = 1.0f / 16;
constexpr float kBonusFloatSeconds = 2;
constexpr Color3B kBonusColor{200, 200, 0};

void slideAway(Node* node, Point offset) {
    if (node) node->runAction(tagged(kSlideTag, easeBackOut(moveBy(kSlideSeconds, offset))));
}

// Unfinished departures are stopped first, or they would go on shifting the node while it returns.
// There may be several, since slideAway() adds one at every call. The way back ends at a fixed
// point, so it comes out right however far the node had got.
void slideHome(Node* node, Point home) {
    if (!node) return;
    while (node->getActionByTag(kSlideTag)) node->stopActionByTag(kSlideTag);
    node->runAction(easeBackOut(moveTo(kSlideSeconds, home)));
}

// The old menu is taken off before the new one is made, so a failed create() leaves no menu on the
// screen and a null field, which the methods that use the menus test for.
template <class PowersMenu>
void rebuild(Ref<PowersMenu>& menu, Node& parent, Point home) {
    if (menu) menu->removeFromParent();
    menu = PowersMenu::create();
    if (!menu) return;
    menu->setPosition(home);
    parent.addChild(menu);
}

}  // namespace

Ref<HUDLayer> HUDLayer::createHUDLayer() {
    return makeWithInit<HUDLayer>();
}

bool HUDLayer::init() {
    sheets_.load("common");
    if (!sheets_.load(HudLayout::kSheet)) return false;
    takeOverScreenShot();
    setTag(kTag);
    // The wave menu is held by NextWaveItem and not by this layer, so one may be left from an
    // earlier HUD; it is detached and forgotten before this one is put together.
    if (Menu* leftover = NextWaveItem::getMenu()) leftover->removeFromParent();
    NextWaveItem::setMenu(nullptr);
    if (UserDefaults::shared().getBool(Setting::kUnlockDebugMenus)) addChild(DebugSpeedControls::create());

    resetPiratePowers();
    resetRelics();

    counters_ = IngameUI::createIngameUI();
    if (!counters_) return false;
    // Half of the scaled size, so that the enlarged panel fits into the top left corner: a 200 by
    // 100 panel gets its position 130 from the left and 65 from the top.
    const Point half = counters_->getContentSize().center() * kPanelScale;
    counters_->setScale(kPanelScale);
    counters_->setPosition({half.x, winSize().height - half.y});
    addChild(counters_);

    // The order matters: createPauseButton() makes the menu into which createStartButton() puts
    // its button.
    createPauseButton();
    createStartButton();
    return true;
}

// Wave notices are taken only while the layer is on the stage. onExit() has to end that, as the
// observer holds a plain pointer to this layer.
void HUDLayer::onEnter() {
    Layer::onEnter();
    NotificationCenter::shared().addObserver(*this, kCreateNextWaveNotification,
                                             [this](Object* notice) { onShowWaveDialog(notice); });
    showScreenShotOfLastMap();
}

void HUDLayer::onExit() {
    Layer::onExit();
    NotificationCenter::shared().removeObserver(*this, kCreateNextWaveNotification);
    stopNextBackgroundMusic();
}

// Counters

void HUDLayer::updateLives() {
    if (const Mothership* ship = GameLogic::sharedLogic().getMothership()) counters_->setLives(ship->getLives());
}

void HUDLayer::updateWaves() {
    const WaveManager& waves = WaveManager::shareManager();
    counters_->setWave(waves.currentWave(), waves.totalWavesExcludingBosses());
}

void HUDLayer::updateCoinBalance() {
    const Mothership* ship = GameLogic::sharedLogic().getMothership();
    counters_->setCoinBalance(ship ? ship->getCredits() : 0);
    if (SubMenuLayer* menu = level() ? level()->getDislayedMenu() : nullptr) menu->updateColours();
}

// The pause button and the power menus

void HUDLayer::createPauseButton() {
    pauseButton_ = MenuItemImage::create("button_pause_A.png", "button_pause_B.png", [this] { pauseButtonTapped(); });
    pauseButton_->setScale(kPanelScale);
    Utils::increaseHitAreaSize(pauseButton_, 100);
    pauseButton_->setPosition(pauseButtonPosition());
    buttonMenu_ = Menu::create({pauseButton_});
    buttonMenu_->setPosition({0, 0});
    addChild(buttonMenu_);
}

Point HUDLayer::pauseButtonPosition() const {
    return winSize().at(1, 1) - Point(kEdgeMargin, kEdgeMargin) * typeDevice() -
           Utils::getContentSizeCenter(pauseButton_->getNormalImage()) * kPanelScale;
}

Point HUDLayer::piratePowerMenuPosition() {
    return Point(kEdgeMargin, kEdgeMargin) * typeDevice();
}

Point HUDLayer::relicPowerMenuPosition() {
    return winSize().at(1, 0);
}

void HUDLayer::resetRelics() {
    rebuild(relicMenu_, *this, relicPowerMenuPosition());
}

void HUDLayer::resetPiratePowers() {
    rebuild(pirateMenu_, *this, piratePowerMenuPosition());
}

void HUDLayer::didFireRelic(RelicPowerType type) {
    if (relicMenu_) relicMenu_->didFireRelic(type);
}

void HUDLayer::reloadDroneButton() {
    if (pirateMenu_) pirateMenu_->reloadDroneButton();
}

void HUDLayer::reloadBombardPower() {
    if (pirateMenu_) pirateMenu_->reloadBombardPower();
}

// The touched menu itself is left as it is, and a null node closes both. The preview of the wave
// closes whichever node it was.
void HUDLayer::didReceiveTouchFrom(Node* node) {
    if (relicMenu_ && node != relicMenu_) relicMenu_->closeRelics();
    if (pirateMenu_ && node != pirateMenu_) pirateMenu_->unselectAll();
    closeNextWaveDialogWithRemoveItems(true);
}

std::vector<Rect> HUDLayer::cornerButtons() const {
    // The relic row slides in and out over the bottom edge: its doll stays in the corner, its relics only while out.
    std::vector<const Node*> parts{counters_, heroIconMenu_, pauseButton_, startButton_};
    if (relicMenu_) {
        parts.push_back(relicMenu_->doll());
        if (relicMenu_->isRowOut()) {
            for (const Node* relic : relicMenu_->buttons()) parts.push_back(relic);
        }
    }
    // The pirate menu's own frame is the whole window.
    if (pirateMenu_) parts.insert(parts.end(), pirateMenu_->getmenuItems().begin(), pirateMenu_->getmenuItems().end());
    // Walks up to the root, since a part whose own flag is set is still unseen when a parent is
    // hidden.
    const auto shown = [](const Node* node) {
        for (; node; node = node->getParent()) {
            if (!node->isVisible()) return false;
        }
        return true;
    };
    std::vector<Rect> boxes;
    for (const Node* part : parts) {
        if (!part || !shown(part)) continue;
        if (const std::optional<Rect> box = HudLayout::coveredOnScreen(*part)) boxes.push_back(*box);
    }
    return boxes;
}

void HUDLayer::hideAllHudButtons() {
    slideAway(pauseButton_, kSlideUp);
    slideAway(pirateMenu_, -kSlideUp);
    slideAway(relicMenu_, -kSlideUp);
}

void HUDLayer::showAllHudButtons() {
    slideHome(pauseButton_, pauseButtonPosition());
    slideHome(pirateMenu_, piratePowerMenuPosition());
    slideHome(relicMenu_, relicPowerMenuPosition());
}

// Starting the battle

void HUDLayer::createStartButton() {
    const float s = typeDevice();
    if (startButton_) startButton_->removeFromParent();
    startButton_ = MenuItemWithImageAndText::createWithImageFile(
        "button_START.png", localized("GAME_START"), Fonts::buttonsLargeA_Font(), Fonts::buttonsLargeB_Font(),
        [this](MenuItem& sender) { startButtonTapped(&sender); });
    startButton_->setLabelOffset(Point(-5, -4) * s);
    startButton_->setLabelPressedOffset(0);

    const Size size = startButton_->getContentSize();
    // The button drops in from above the window. At a device scale of 1, with a window 600 high
    // and a button 80 high, it goes from y 680 to 600 - 8 - 40 = 552.
    const Point rest = HudLayout::truncated(winSize().at(1, 1) - Point(50, kEdgeMargin) * s - size.center());
    startButton_->setPosition({rest.x, winSize().height + size.height});
    startButton_->runAction(easeBackOut(moveTo(0.4f, rest)));
    buttonMenu_->addChild(startButton_);
    startButton_->setPulseLabel(Shared::setPulseLabel(startButton_->getLabel(), Fonts::buttonsLargeB_Font()));
}

void HUDLayer::createStartButtonMiniTip() {
    MapScene* scene = level();
    if (!scene || scene->getLevelFileName().empty() || !startButton_) return;
    // startBattle() records this tutorial as seen, so the tip no longer comes once a battle has
    // been started.
    if (PlayerProfile::sharedInstance().hasSeenTutorial(kStartButtonTutorial)) return;
    if (GameLogic::sharedLogic().getMapNumber() != 1 || WaveManager::shareManager().currentWave() != 0) return;

    const Ref<Node> tip = Shared::createTooltip(localized("TUTORIAL_BOX_START_BUTTON"),
                                                Utils::getAnchoredPosition(startButton_, {0.5f, -0.4f}),
                                                TUTORIAL_BOX_ARROW_POS::Top, {-50 * typeDevice(), 0});
    scene->getToolTips().set(ToolTip::toolTipStartButton, tip);
    addChild(tip, buttonMenu_->getZOrder() + 1);
}

void HUDLayer::startButtonTapped(Node* sender) {
    if (startButton_ && startButton_->isEnabled() && level()) startBattle(sender);
    // Saving comes after startBattle(), so that the tutorial marked there is in the saved profile.
    // This and the music timer run even when the tap starts nothing.
    PlayerProfile::sharedInstance().saveProfileAndCloseDocument();
    schedule(&HUDLayer::nextBackgroundMusic, kMusicBlockSeconds);
}

// Needs a start button and a level. startButtonTapped() has checked for both, and neither is
// tested again here.
void HUDLayer::startBattle(Node* sender) {
    GameLogic& logic = GameLogic::sharedLogic();
    MapScene& scene = *level();

    // Forgotten at once, so that nothing can enable it again on its way out.
    const Ref<MenuItem> button = std::exchange(startButton_, nullptr);
    button->setEnabled(false);
    Shared::doJellyBounceForItem(sender);
    button->runAction(sequence(easeBackIn(moveBy(0.5f, {0, 200 * typeDevice()})), removeSelf()));

    hideWaveButtons();
    WaveManager& waves = WaveManager::shareManager();
    // At wave 0 the whole run is started; from wave 1 on, the next wave is launched instead.
    if (waves.currentWave() != 0) {
        waves.launchNextWave();
    } else {
        waves.startWaves();
    }
    scene.getToolTips().hide(ToolTip::toolTipStartButton);
    PlayerProfile::sharedInstance().tutorialSeen(kStartButtonTutorial);

    // revived_ begins as false, so an ordinary first start passes over both blocks. After a
    // revival they unlock two powers in the pirate menu and close the relic row, each if the
    // scene's own condition holds.
    if (revived_ && pirateMenu_ && scene.getPiratePowersAtStart()) {
        pirateMenu_->unlockBombard();
        pirateMenu_->unlockTurtleCannon();
    }
    if (revived_ && relicMenu_ && scene.getRelicsMenuAtPreGame()) relicMenu_->closeRelics();

    scene.stopNextBackgroundMusic();
    SoundManager::playEffect("start_battle.mp3", SOUND_FX_GROUP::Events);
    SoundManager::setBranch(BranchType::Battle);

    scene.dismissMenu(scene.getDislayedMenu());
    for (const auto& wall : logic.getDestructibleObjects()) wall->mapStarted();
    // Only a game that has not begun moves on to Started; a start tap in a later state leaves that
    // state alone.
    if (logic.getGameState() == GameState::PreGame) logic.setGameState(GameState::Started);
}

// Run by the timer, which it ends once boss music is playing. It does nothing before the waves
// have started, or while there is still no theme after asking the level for one.
void HUDLayer::nextBackgroundMusic() {
    if (SoundManager::currentSong().ends_with("boss_music.mp3")) return stopNextBackgroundMusic();
    if (!WaveManager::shareManager().getWavesStarted()) return;
    if (SoundManager::getCurrentTheme().empty() && level()) SoundManager::setCurrentTheme(level()->getMusicTheme());
    if (SoundManager::getCurrentTheme().empty()) return;

    // While the intensity stays at 1 or more, successive runs alternate: from Battle to Intense,
    // then back to Battle, as Intense is not chosen twice running. Below 1 the choice is Battle.
    const bool heatsUp =
        GameLogic::sharedLogic().getIntensity() >= 1 && SoundManager::getCurrentBranch() != BranchType::Intense;
    SoundManager::setBranch(heatsUp ? BranchType::Intense : BranchType::Battle);
}

void HUDLayer::stopNextBackgroundMusic() {
    unschedule(&HUDLayer::nextBackgroundMusic);
}

// Notices

void HUDLayer::createEnemyInfoIcon(Enemy& enemy) {
    // One tab at a time: the former is closed first. The layer owns the new one as its child, the
    // field being only a weak reference.
    if (newEnemyIcon_) newEnemyIcon_->close();
    const Ref<NewEnemyIcon> tab = NewEnemyIcon::create(enemy.getClassName());
    newEnemyIcon_ = tab;
    addChild(tab, kOverlayZ);

    // The hint comes only on a teaching level and only for a row boat.
    if (!level() || !level()->isTeaching() || !as<RowBoatEnemy>(&enemy)) return;
    const Ref<Node> tip =
        Shared::createTooltip(localized("TUTORIAL_BOX_NEW_ENEMY"), tab->tipPosition() + Point(50 * typeDevice(), 0),
                              TUTORIAL_BOX_ARROW_POS::Left);
    level()->getToolTips().set(ToolTip::toolTipNewEnemy, tip);
    addChild(tip, kOverlayZ);
}

NewEnemyIcon* HUDLayer::getNewEnemyIcon() const {
    return newEnemyIcon_ && !newEnemyIcon_->isClosed() ? newEnemyIcon_.get() : nullptr;
}

void HUDLayer::createCoinShowerAt(Point position, int amount, Node* sender) {
    // A shower sent by a button goes on the HUD, where its screen position holds; any other joins
    // the map's sprites, where its y helps to set the drawing order.
    Node* parent = as<MenuItemSprite>(sender) ? this : GameLogic::sharedLogic().getSpriteBatchNode();
    const auto coins = RSAnimatedSprite::createRSAnimatedSpriteWithBasename("next_wave_coin");
    const auto label = HudLayout::centredLabel(format("+%d", amount), Fonts::floater_Font(), kBonusColor);
    if (!parent || !coins || !label) return;
    // On the HUD both stay under the shade of a pause.
    const int z =
        parent == this ? kOverlayZ - 2 : MapShared::calculateZOrderWithLayer(Enemy::kOverlayZOrderLayer, position.y);

    coins->setAnchorPoint({0.6f, -0.1f});
    coins->setPosition(position);
    parent->addChild(coins, z);
    coins->addAnimationWithName("shower", kCoinFrameSeconds, "1-8");
    // Eight frames of 1/16 second last half a second, so the coins are gone while the amount still
    // floats for its two seconds. The callback holds a plain pointer, so that it does not own the
    // sprite it removes.
    coins->animateByName("shower", 1, [sprite = coins.get()] { sprite->removeFromParent(); });

    label->setPosition(position);
    parent->addChild(label, z + 1);
    label->runAction(
        sequence(spawn(fadeOut(kBonusFloatSeconds), moveBy(kBonusFloatSeconds, {0, 20 * typeDevice()})), removeSelf()));
}

// The menu is made once and used again for later heroes, so the sheet is loaded here only the
// first time. The former hero's button is cleared out before the new one goes in, which keeps it
// to one.
void HUDLayer::heroPlaneSpawned(HeroPlane& plane) {
    const float s = typeDevice();
    if (!heroIconMenu_) {
        sheets_.load("hero_thumbnails");
        heroIconMenu_ = Menu::create();
        heroIconMenu_->setPosition({210 * s * kPanelScale, winSize().height + 5 * s});
        heroIconMenu_->setScale(kPanelScale);
    }
    // The booster menu takes it away whenever the hero is changed.
    if (!heroIconMenu_->getParent()) addChild(heroIconMenu_, 0, kHeroMenuTag);
    heroIconMenu_->removeAllChildren();

    const Ref<MenuItem> button = createHeroButton(plane);
    button->setAnchorPoint({0, 1});
    heroIconMenu_->setContentSize(button->getContentSize());
    heroIconMenu_->addChild(button);
}

}  // namespace ombrelast
