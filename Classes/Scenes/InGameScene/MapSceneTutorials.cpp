// When the tutorial cards are due, how they are shown, and the pause in which the player tries out what they teach.

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Battle/WaveScript.h"
#include "Classes/Model/Enemies/PlainEnemies.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/NextWaveItem.h"
#include "Classes/Scenes/InGameScene/Hud/PiratePowersMenu.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/InGameScene/Menus/RotaCannonSubMenu.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialog.h"

namespace ombrelast {
namespace {

// Picks the tutorial cards that are due and holds the battle still while the player reads or
// practises. The wave, spawn and map triggers lead to showTutorialDialog, which puts the card off
// until the current step is over; blockShowTutorialDialog then pauses the HUD and the waves, and
// tutorialDialogClosing lets them go again. tutorialPause is the longer hold for guided steps. Its
// flag tutorialPaused_ keeps a card from pausing or resuming waves that the guided step already
// holds.
constexpr int kCardZ = 1000;
constexpr int kCoinsForHiring = 120;

// One row is one delayed card: {5, 3, RotaCannon} shows that card three seconds after
// showTutorialsForWave runs in wave 5.
struct WaveLesson {
    int wave;
    float delay;  // seconds into the wave
    Tutorial::Id card;
};

constexpr WaveLesson kFirstMapLessons[] = {
    {2, 2, Tutorial::StrategyBasics},
    {3, 2, Tutorial::TurtleCannon},
    {4, 2, Tutorial::HiringNPCs},
    {5, 3, Tutorial::RotaCannon},
};

// The kraken is taught once it has a crowd of pedalos to catch, well inside the map.
constexpr int kRelicsWave = 8;
constexpr float kRelicsCheckSeconds = 0.1f;
constexpr int kPedalosForKraken = 4;
constexpr float kPedaloMargin = 100;

// Elements of the second map's wave script.
constexpr int kBarrageElement = 43;
constexpr float kBarrageDelay = 1;
constexpr int kLootConvoyElement = 143;
constexpr int kStormForceElement = 165;

// Each of these maps opens a new tower, in the order of the cards.
constexpr int kFirstMapWithNewTower = 5;
constexpr int kLastMapWithNewTower = 10;

/// How far above the middle of the window a card stands.
float riseOfCard(int id) {
    // The value is in unscaled units, and a negative one puts the card below the middle.
    if (id == Tutorial::Tips || id == Tutorial::Towers) return -16;
    return id == Tutorial::ArmouredEnemies ? 0 : 22;
}

// The margin is scaled like the map itself. Both comparisons are strict, so a pedalo exactly on
// the margin line doesn't count yet.
int pedalosWellInside() {
    const float margin = kPedaloMargin * typeDevice();
    const Size map = MapScene::kMapSize * typeDevice();
    return static_cast<int>(std::ranges::count_if(GameLogic::sharedLogic().getEnemies(), [&](const Ref<Enemy>& enemy) {
        const Point at = enemy->getPosition();
        return as<PedaloEnemy>(enemy) && at.x > margin && at.x < map.width - margin && at.y > margin &&
               at.y < map.height - margin;
    }));
}

void setFrozen(Node& node, bool paused) {
    paused ? node.pauseSchedulerAndActions() : node.resumeSchedulerAndActions();
}

/// Where the campaign first brings a unit of the class: the level's file and the element's index in its script.
struct FirstMeeting {
    std::string levelFile;
    // Stays -1 when no script has the unit, which isFirstMeeting takes as no match.
    int index = -1;
};

// Goes through level01, level02 and so on until a script is missing, so the numbering must have no
// gaps: levels after a gap would never be searched. The lowest level with the unit wins, and
// within it the earliest element.
FirstMeeting firstMeetingWith(std::string_view enemyClass) {
    const std::string folder = Utils::getPathStoreGame("Plists/Waves/");
    for (int level = 1;; ++level) {
        const std::string script = format("%slevel%02d_waves.plist", folder.c_str(), level);
        if (!FileSystem::shared().exists(script)) return {};
        const std::vector<WaveElement> elements = processWavesArray(loadPropertyList(script), false);
        const auto first = std::ranges::find(elements, enemyClass, &WaveElement::enemyName);
        // The index counts the processed elements, not the raw entries of the file, so callers
        // must pass an index into the same kind of list.
        if (first != elements.end())
            return {format("level%02d.plist", level), static_cast<int>(first - elements.begin())};
    }
}

bool isFirstMeeting(std::string_view enemyClass, std::string_view levelFile, int index) {
    const FirstMeeting first = firstMeetingWith(enemyClass);
    // Without the first test, a unit found nowhere would match a caller whose index is also -1.
    return first.index >= 0 && first.index == index && first.levelFile == levelFile;
}

}  // namespace

// When a card is due

void MapScene::showTutorialsForWave() {
    if (!isTeaching()) return;
    const int map = GameLogic::sharedLogic().getMapNumber();
    const int wave = WaveManager::shareManager().currentWave();
    if (map == 2 && wave == 1) {
        // The first map teaches this cannon in its third wave; on the second map it is there from
        // the first wave.
        if (PiratePowersMenu* powers = hudLayer_->piratePowersMenu()) powers->unlockTurtleCannon();
    }
    if (map != 1) return;
    for (const WaveLesson& lesson : kFirstMapLessons) {
        if (lesson.wave != wave) continue;
        // The card's id is copied into the closure, because the action runs long after this loop
        // has ended. The hiring card takes its own route, as it also needs a tooltip, an open shop
        // and enough coins.
        const auto teach = [this, card = lesson.card] {
            card == Tutorial::HiringNPCs ? blockShowTutorialDialogNPC(card) : blockShowTutorialDialogWaveManager(card);
        };
        runAction(sequence(delay(lesson.delay), call(teach)));
    }
    // Only starts the polling; checkForRelicsTutorial stops it once there are enough pedalos.
    if (wave == kRelicsWave) schedule(&MapScene::checkForRelicsTutorial, kRelicsCheckSeconds);
}

void MapScene::showTutorialsForSpawn() {
    if (!isTeaching()) return;
    const WaveManager& waves = WaveManager::shareManager();
    if (GameLogic::sharedLogic().getMapNumber() == 2) {
        const PlayerProfile& profile = PlayerProfile::sharedInstance();
        switch (waves.getWaveElementsArrayIndex()) {
            case kBarrageElement:
                runAction(sequence(delay(kBarrageDelay),
                                   call([this] { blockShowTutorialDialogWaveManager(Tutorial::BarragePower); })));
                break;
            case kLootConvoyElement: showTutorialDialog(Tutorial::LootConvoys, true); break;
            case kStormForceElement:
                // The card is useless to a player who has no twister to spend, and pointless while
                // one is already blowing.
                if (!profile.hasSeenTutorial(Tutorial::StormForce) && profile.getRelicPowerTwisterBalance() > 0 &&
                    !mapLayer_->getTwisterActive())
                    showTutorialDialog(Tutorial::StormForce, true);
                break;
        }
    }
    // These two are asked on each map that teaches, not just the second, because the first meeting
    // is looked up in the wave scripts.
    if (waves.isFirstBunkerLevelAndWaveIndex()) showTutorialDialog(Tutorial::ArmouredEnemies, true);
    if (waves.isFirstHeadHunterLevelAndWaveIndex()) showTutorialDialog(Tutorial::MagicResist, true);
}

void MapScene::showTutorialForMap() {
    // Tests the setting alone, not isTeaching(), so the upgrade cards of maps 2 and 4 come back on
    // a replay. The new-tower cards below are held back once seen.
    if (!tutorialsEnabled()) return;
    const int map = GameLogic::sharedLogic().getMapNumber();
    if (map == 2) showTutorialDialog(Tutorial::UpgradeTowers1, true);
    if (map == 4) showTutorialDialog(Tutorial::UpgradeTowers2, true);
    if (map < kFirstMapWithNewTower || map > kLastMapWithNewTower) return;
    // Map 5 gives ElectricTower itself, map 7 the id two after it and map 10 the id five after it.
    // The six ids must therefore stay consecutive and in map order.
    const int card = Tutorial::ElectricTower + map - kFirstMapWithNewTower;
    if (!PlayerProfile::sharedInstance().hasSeenTutorial(card)) showTutorialDialog(card, true);
}

void MapScene::checkForRelicsTutorial() {
    // Returning here leaves the check scheduled, so it simply tries again at the next tick.
    if (result_ != Result::None || !isTeaching() || pedalosWellInside() < kPedalosForKraken) return;
    unschedule(&MapScene::checkForRelicsTutorial);
    RelicPowersMenu* relics = hudLayer_->relicPowersMenu();
    if (relics && relics->getCurrentState() == RelicPowersMenu::State::Hidden) relics->appear();
    // The polling has stopped by now, so a player without a kraken gets the menu but not the card,
    // and isn't asked again in this battle.
    if (PlayerProfile::sharedInstance().getRelicPowerKrackenBalance() > 0) showTutorialDialog(Tutorial::Relics, true);
}

void MapScene::blockShowTutorialDialogWaveManager(int id) {
    // The battle may have been decided during the delay before this call.
    if (result_ != Result::None) return;
    if (PiratePowersMenu* powers = hudLayer_->piratePowersMenu()) {
        // The power is unlocked before its card is requested, so its button is ready when the
        // player is told about it.
        if (id == Tutorial::TurtleCannon) powers->unlockTurtleCannon();
        if (id == Tutorial::BarragePower) powers->unlockBombard();
    }
    showTutorialDialog(id, true);
}

void MapScene::blockShowTutorialDialogNPC(int id) {
    if (result_ != Result::None) return;
    showMapTooltip(ToolTip::toolTipHireNPCs, "TUTORIAL_BOX_NPC_BUILDING", Point{612, 480} * typeDevice(),
                   TUTORIAL_BOX_ARROW_POS::Left);
    // identifyTap ignores shops until this is set.
    shopHintsAllowed_ = true;
    // Only tops up: 50 credits become 120, while 300 stay as they are.
    if (mothership_->getCredits() < kCoinsForHiring) mothership_->setCredits(kCoinsForHiring);
    showTutorialDialog(id, true);
}

// Showing a card

void MapScene::showTutorialDialog(int id, bool pause, bool force) {
    // A second request for a queued card is dropped. With force it passes, and the id is then in
    // the queue twice.
    if (!force && Utils::contains(tutorialQueue_, id)) return;
    tutorialQueue_.push_back(id);
    // The card waits until the step that asked for it is over. It has a node of its own to wait on, since the scene
    // may be paused under an earlier card; of two cards asked for together, the first pauses the second's node.
    const Ref<Node> request = Node::create();
    addChild(request);
    request->runAction(sequence(call([=, this] { blockShowTutorialDialog(id, force, pause); }), removeSelf()));
}

void MapScene::blockShowTutorialDialog(int id, bool force, bool pause) {
    if (result_ != Result::None) return;
    const Ref<TutorialDialog> card = TutorialDialog::create(id, this);
    // Nothing has been paused at this point, so a card that can't be made leaves the battle
    // running.
    if (!card) return;

    hudLayer_->disableAllTouchListeners();
    hudLayer_->setPaused(true);
    WaveManager& waves = WaveManager::shareManager();
    // tutorialDialogClosing makes the same test before it resumes. The two must stay alike, or the
    // waves could remain paused or run during a guided step.
    if (waves.getWavesStarted() && !tutorialPaused_) waves.pauseWaves();
    // A forced showing isn't recorded as seen.
    if (!force) PlayerProfile::sharedInstance().tutorialSeen(id);

    card->setPositionY(card->getPositionY() + riseOfCard(id) * typeDevice());
    addChild(card, kCardZ);
    setTwisterSteering(false);
    if (pause) {
        fadeForTutorialDialog(*card);
    } else if (fadeLayer_) {
        fadeLayer_->resumeSchedulerAndActions();
    }
    card->fadeIn();
}

void MapScene::fadeForTutorialDialog(TutorialDialog& dialog) {
    // The fade takes as long as the card still needs to move, so both end together.
    fadeInBackgroundWithMenu(dialog, dialog.animationDurationLeft());
}

void MapScene::fadeFromTutorialDialog(TutorialDialog& dialog) {
    fadeOutBackgroundWithMenu(dialog.animationDurationLeft());
}

void MapScene::tutorialDialogClosing(TutorialDialog& dialog) {
    fadeFromTutorialDialog(dialog);
    WaveManager& waves = WaveManager::shareManager();
    // Only a card that starts the game, closed before the first wave, moves the scene on. It also
    // undoes the setPlayable(false) from the scene's setup.
    if (dialog.startGame() && !waves.getWavesStarted()) {
        advanceToPreGame();
        setPlayable(true);
    }
    hudLayer_->enableAllTouchListeners();
    if (waves.getWavesStarted() && !tutorialPaused_) waves.resumeWaves();

    if (!tutorialsEnabled()) return;
    // Runs after the HUD and the waves are released, so a new hold begun by the closing action
    // isn't lifted straight away.
    dialog.doCloseAction();
    if (dialog.getId() == Tutorial::Tips || dialog.getId() == Tutorial::Towers)
        showMapTooltip(ToolTip::toolTipBuildTower, "TUTORIAL_BOX_BUILD_TOWERS", Point{390, 414} * typeDevice(),
                       TUTORIAL_BOX_ARROW_POS::Left);
}

// Guided steps

void MapScene::tutorialPause(bool pause, Action* action) {
    // Holds or releases the map, HUD and waves together for a guided step. When pausing, the given
    // action replaces the stored one; without an action the stored one starts again from the
    // beginning. It runs on the scene, not on the frozen map layer, so it goes on during the
    // pause.
    tutorialPaused_ = pause;
    setFrozen(*mapLayer_, pause);
    if (pause) closeControlsForTutorial();
    setHudHeldByTutorial(pause);
    WaveManager& waves = WaveManager::shareManager();
    pause ? waves.pauseWaves() : waves.resumeWaves();
    // identifyTap reads both flags, so shops, buoys and towers don't answer taps during the hold.
    shopHintsAllowed_ = buildTapsAllowed_ = !pause;
    if (!pause) return;

    if (storedTutorialAction_) stopAction(storedTutorialAction_);
    if (action) storedTutorialAction_ = action;
    if (storedTutorialAction_) runAction(storedTutorialAction_);
    // The tooltips would otherwise stand still with the frozen map, though the player has to
    // follow them now.
    for (const Ref<Node>& tooltip : toolTips_.getActiveToolTips()) tooltip->resumeSchedulerAndActions();
}

void MapScene::closeControlsForTutorial() {
    disableSelectionOfRelicDeployment();
    disableSelectionOfPiratePowerDeployment();
    if (PiratePowersMenu* powers = hudLayer_->piratePowersMenu()) powers->unselectAll();
    // The local reference keeps the menu alive while dismissMenu takes it out of dislayedMenu_.
    if (const Ref<SubMenuLayer> menu = dislayedMenu_) {
        // The actions of a paused node don't run, so the menu is woken before it is dismissed.
        menu->resumeSchedulerAndActions();
        dismissMenu(menu);
    }
    // The cannon's ring stays only for the step that is about it.
    if (rotaCannonMenu_) rotaCannonMenu_->resumeSchedulerAndActions();
    if (!toolTips_.isUp(ToolTip::toolTipRotaCannonAim)) closeRotaCannonMenu();
}

void MapScene::setHudHeldByTutorial(bool held) {
    if (RelicPowersMenu* relics = hudLayer_->relicPowersMenu()) relics->setenabled(!held);
    if (PiratePowersMenu* powers = hudLayer_->piratePowersMenu()) {
        powers->setenabled(!held);
        // Must follow setenabled, so that the cannon stays usable while the rest of the menu is
        // held.
        powers->setTurtleEnabled(true);
    }
    // Its buttons are paused with it.
    if (Menu* nextWave = NextWaveItem::getMenu()) {
        nextWave->setEnabled(!held);
        setFrozen(*nextWave, held);
    }
}

// Repeating the pause without an action restarts the current step, but it also ends aiming and
// locks the menus. The second call then gives back just what that step needs.
void MapScene::pauseMenuClosed() {
    if (!tutorialPaused_) return;
    tutorialPause(true);
    resumeTutorialStatePostPause();
}

// The tooltip on screen tells which step the player is in, and the first match wins. Other steps
// need nothing restored.
void MapScene::resumeTutorialStatePostPause() {
    if (toolTips_.isUp(ToolTip::toolTipRelicPowers) || toolTips_.isUp(ToolTip::toolTipKraken)) {
        if (RelicPowersMenu* relics = hudLayer_->relicPowersMenu()) relics->setenabled(true);
    } else if (toolTips_.isUp(ToolTip::toolTipKrakenDeploy)) {
        enableSelectionOfRelicWithType(RelicPowerType::Kraken);
    } else if (toolTips_.isUp(ToolTip::toolTipTwisterDeploy)) {
        enableSelectionOfRelicWithType(RelicPowerType::Twister);
    } else if (toolTips_.isUp(ToolTip::toolTipBarrageLaunch)) {
        enableSelectionOfPiratePowerWithType(PiratePowerType::Bombard);
    }
}

bool MapScene::isFirstBunkerLevelAndWaveIndex(std::string_view levelFile, int index) {
    return isFirstMeeting("BunkerEnemy", levelFile, index);
}

bool MapScene::isFirstHeadHunterLevelAndWaveIndex(std::string_view levelFile, int index) {
    return isFirstMeeting("HeadHunterEnemy", levelFile, index);
}

void MapScene::clearTooltips() {
    toolTips_.hideAll();
    // The pointer is emptied as the action stops, so a later tutorialPause(true) can't bring back
    // a finished step.
    if (storedTutorialAction_) stopAction(std::exchange(storedTutorialAction_, nullptr));
    // Tested first, because releasing a hold that isn't there would still resume the waves and
    // allow building and shop taps.
    if (tutorialPaused_) tutorialPause(false);
}

}  // namespace ombrelast
