/*
 * Carries one battle from its first wave to its result, then clears it away. What belongs to the
 * battle sits in `level_`, which `resetAllValues` replaces as a whole once the map has been
 * emptied. The end of a level is found by polling: `wavesFinished` runs itself again through
 * `runLater` until `isFieldEmpty` agrees, moves the state on and leaves the result screen to
 * `callSelectorWavesFinished` after a pause. The state is checked on every poll, so a defeat in
 * the meantime ends the polling.
 */
#include "Classes/Model/Battle/GameLogic.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/BattleDelegate.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Battle/ZOrderManager.h"
#include "Classes/Model/Enemies/Effects/DeathAnimation.h"
#include "Classes/Model/Enemies/LootShip.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Projectiles/Projectile.h"
#include "Classes/Model/Triggers/AuraTriggers.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

constexpr float kFieldCheckSeconds = 1;
constexpr float kResultDelaySeconds = 2.5f;
/// Where the number stands in a level's file name, as "level02.plist", and how much of the name is read for it.
constexpr CCRange kMapNumberCharacters{5, 7};
constexpr std::string_view kLevelThatUnlocksHeroes = "level02.plist";

// The level's count goes to zero once it is added, so a second reset banks nothing twice.
void bankLevelToes() {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.setVoodooToesBalance(profile.getVoodooToesBalance() + static_cast<int>(profile.levelToes));
    profile.levelToes = 0;
}

}  // namespace

// Created on first use and never deleted, so delayed steps that capture `this` stay valid and no
// destructor runs at exit.
GameLogic& GameLogic::sharedLogic() {
    static GameLogic& logic = *new GameLogic;
    return logic;
}

// The trigger list is swapped for an empty one before the loop, so a trigger that changes
// `getTriggers()` while it is destroyed cannot upset the iteration.
void GameLogic::resetAllValues() {
    // What leaves the map may still ask about the battle, so the lists and links go last.
    for (const Ref<Trigger>& trigger : std::exchange(level_.triggers, {})) trigger->destroyTrigger();
    if (level_.spriteBatchNode) level_.spriteBatchNode->removeAllChildren();
    if (Node* scene = as<Node>(level_.delegate)) scene->stopAllActions();
    LootShip::resetDiedGuardsCount();
    MoraleBoostTrigger::reset();
    DeathAnimation::deathAnimations().clear();
    bankLevelToes();
    Projectile::removeAllProjectiles();
    WaveManager::shareManager().reset();
    ZOrderManager::sharedManager().reset();
    // A new `Level` also puts the state back to `Reset`; `difficulty_` lies outside it and so
    // survives.
    level_ = {};
}

void GameLogic::setMapScene(MapScene* scene) {
    level_.scene = scene;
    setDelegate(scene);
}

void GameLogic::setDelegate(BattleDelegate* delegate) {
    level_.delegate = delegate;
}

// For "level02.plist" the seven characters from index 5 are "02.plis", which are read as 2.
int GameLogic::getMapNumber() const {
    return parseInt(Utils::subStringWithRange(level_.mapName, kMapNumberCharacters));
}

void GameLogic::setValueObject(PathFinder* path, std::string_view layerName) {
    // A name comes before the shorter one that it starts with.
    static constexpr std::pair<std::string_view, Paths Level::*> kLayers[] = {
        {"triggerAreas", &Level::triggerAreas},         {"NPCPaths", &Level::npcPaths},
        {"waterAreasMerged", &Level::waterAreasMerged}, {"deepWaterAreasMerged", &Level::deepWaterAreasMerged},
        {"deepWaterAreas", &Level::deepWaterAreas},     {"waterAreas", &Level::waterAreas},
    };
    // The first matching prefix wins and ends the search: "waterAreasMerged" also starts with
    // "waterAreas" and would land in that list if the rows were swapped. A null path is filed
    // nowhere.
    for (const auto& [prefix, paths] : kLayers)
        if (path && layerName.starts_with(prefix)) return (level_.*paths).push_back(path);
}

void GameLogic::GameStarted() {
    level_.intensity = 0;
    level_.state = GameState::Started;
}

void GameLogic::gameOver() {
    if (BattleDelegate* delegate = getDelegate()) delegate->showDefeatScreen();
    level_.state = GameState::GameOver;
}

void GameLogic::wavesFinished() {
    const WaveManager& waves = WaveManager::shareManager();
    if (level_.state != GameState::Started || waves.currentWave() != waves.totalWaves()) return;
    // If the last enemy goes 0.4 s after a check, the next check sees it 0.6 s later and the
    // result follows 2.5 s after that.
    if (!isFieldEmpty()) return runLater(kFieldCheckSeconds, [this] { wavesFinished(); });
    // Set before the pause, so that another call or a poll still waiting returns early and cannot
    // schedule a second result.
    level_.state = GameState::WavesFinished;
    runLater(kResultDelaySeconds, [this] { callSelectorWavesFinished(); });
}

void GameLogic::callSelectorWavesFinished() {
    BattleDelegate* delegate = getDelegate();
    if (!delegate) return;
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.lastFinishedLevel = getMapNumber();
    // The hero's kills win this challenge before the waves run out, or not at all.
    if (ChallengeManager::sharedInstance().isActive(Challenge::kHighFlier))
        delegate->showDefeatScreen();
    else
        delegate->showVictoryScreen();
    if (level_.mapName.starts_with(kLevelThatUnlocksHeroes)) profile.unlockHeroes();
}

// An empty enemy list is not enough: a death animation still on the layer, or a unit there with
// its new-enemy dialog, also holds the level open. Without a layer only the list counts.
bool GameLogic::isFieldEmpty() const {
    if (!getEnemies().empty()) return false;
    if (!level_.spriteBatchNode) return true;
    return std::ranges::none_of(level_.spriteBatchNode->getChildren(), [](const Ref<Node>& child) {
        const Enemy* enemy = as<Enemy>(child);
        return enemy ? enemy->hasNewEnemyDialog() : as<DeathAnimation>(child) != nullptr;
    });
}

/// On a node of the level, so that the step ends with it.
void GameLogic::runLater(float seconds, std::function<void()> step) const {
    // The delegate serves only when there is no HUD; with neither node the step is dropped.
    Node* runner = level_.hud ? static_cast<Node*>(level_.hud.get()) : as<Node>(level_.delegate);
    if (runner) runner->runAction(sequence(delay(seconds), call(std::move(step))));
}

}  // namespace ombrelast
