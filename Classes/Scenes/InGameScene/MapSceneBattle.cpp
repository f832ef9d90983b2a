// The running battle: its clock and music, spawning, and what follows when an enemy dies or gets through.

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Battle/ZOrderManager.h"
#include "Classes/Model/Enemies/LootGuardEnemy.h"
#include "Classes/Model/Enemies/LootShip.h"
#include "Classes/Model/Enemies/PlainEnemies.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/Mothership/TreasureChest.h"
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"
#include "Classes/Model/Towers/Tower.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/InGameScene/Successors.h"

namespace ombrelast {
namespace {

// Interval at which startMusic has nextBackgroundMusic called, until stopNextBackgroundMusic
// unschedules it.
constexpr float kMusicBlockSeconds = 3.7f;
// Compared with a draw in the range from 0 to 1. At 0 a chest falls only when the draw itself
// reads as 0.
constexpr float kChestDropChance = 0;
// Applies only to a bunker that a tentacle hit. Its wasps come out this much later, while other
// bunkers release theirs at once.
constexpr float kTentacleWaspDelay = 0.3f;
constexpr int kDeathSoundCount = 10;

/// Two maps share each theme.
const char* musicThemeForMap(int map) {
    // Integer division pairs the maps: 1 and 2 give index 0, 3 and 4 give 1, 11 and 12 give 5. The
    // clamp keeps a number outside that range on the nearest end, so map 13 computes 6 and still
    // plays "Temple".
    static constexpr std::array kThemes = {"Tropical", "Tropical2", "Pirates", "Swamp", "Undead", "Temple"};
    return kThemes[std::clamp<int>((map - 1) / 2, 0, kThemes.size() - 1)];
}

// Draws an index into the loot paths or the enemy paths. The two lists can differ in length, so
// the flag must match the list that the index is later used on.
int randomSpawnPathIndexWithIsLoot(bool loot) {
    GameLogic& logic = GameLogic::sharedLogic();
    return randomBelow(static_cast<int>((loot ? logic.getLootPaths() : logic.getEnemyPaths()).size()));
}

/// A negative lane is picked at random, and one past the last is the last. Null when no path has that number.
PathFinder* pathOfLane(int lane, bool loot) {
    GameLogic& logic = GameLogic::sharedLogic();
    const Paths& paths = loot ? logic.getLootPaths() : logic.getEnemyPaths();
    // With three paths, lane 7 becomes 2 and the search is for a name ending in "02". The lane is
    // matched against the name's last digits and not the list position, so the order of the paths
    // does not matter.
    lane = lane < 0 ? randomSpawnPathIndexWithIsLoot(loot) : std::min(lane, static_cast<int>(paths.size()) - 1);
    const std::string number = format("%02d", lane);
    for (const Ref<PathFinder>& path : paths) {
        if (path->getName().ends_with(number)) return path;
    }
    return nullptr;
}

// Puts a unit at the first point of its path and sets it moving. Path, position and speed are in
// place before the unit is told to follow, so it starts from the beginning of the lane.
void startOnPath(Enemy& unit, PathFinder& path) {
    unit.setPath(&path);
    unit.setPosition(path.getSmoothPathPointAtIndex(0));
    unit.setVelocityToMaxSpeed();
    unit.resumeFollowingPath();
}

// Activates the powers that are marked as bought and passes over the rest. updateWave calls it
// when wave 1 begins and after a revive.
void activateBoughtTowerPowers() {
    for (const Ref<Tower>& tower : GameLogic::sharedLogic().getTowers()) {
        for (const Ref<TowerPower>& power : tower->getPowers()) {
            if (power->getBought()) power->activate();
        }
    }
}

void endBattleAfterBoss() {
    GameLogic& logic = GameLogic::sharedLogic();
    // The loop walks a copy of the list, because onEnemyDied takes dead enemies out of the real
    // one and would upset the iteration. The boss is not among the survivors: onEnemyDied removes
    // it before it calls this function.
    for (const Ref<Enemy>& survivor : Enemies(logic.getEnemies())) survivor->die();
    WaveManager::shareManager().stopWaves();
    logic.wavesFinished();
}

}  // namespace

void MapScene::update(float dt) {
    currentGameTime_ += dt;
    // A guided step freezes the map, the layer's own frame update with it, yet the finger that came from the
    // ship must still aim the cannon.
    if (tutorialPaused_ && rotaCannonMenu_) mapLayer_->reportTouchPosition();
}

// Runs for each drawn frame, and the depth order is refreshed before the scene is drawn, so units
// that moved since the last frame overlap correctly in this one.
void MapScene::visit(Renderer& renderer) {
    ZOrderManager::sharedManager().updateZOrder();
    // Actions and timers run after the frame's update and may show or move a tooltip: it is measured before it is seen.
    toolTips_.makeWayForNewOnes();
    Scene::visit(renderer);
}

// Connects the battle's notifications to this scene. The three enemy events share one wrapper,
// which drops a notification whose object is not an Enemy or that arrives while this scene is not
// the current level. Handlers can therefore rely on a valid enemy and need not repeat either
// check.
void MapScene::observeBattle() {
    NotificationCenter& centre = NotificationCenter::shared();
    const auto observe = [&](const char* name, void (MapScene::*handler)(Enemy&)) {
        centre.addObserver(*this, name, [this, handler](Object* object) {
            // The Ref holds the enemy for the whole handler, which may take it out of the list of
            // enemies.
            const Ref<Enemy> enemy = as<Enemy>(object);
            if (enemy && isCurrentLevel()) (this->*handler)(*enemy);
        });
    };
    observe(kEnemyAttackMothershipNotification, &MapScene::onEnemyAttackMothership);
    observe(kEnemyDiedNotification, &MapScene::onEnemyDied);
    observe(kEnemyPolymorphNotification, &MapScene::onEnemyPolymorph);
    centre.addObserver(*this, kWaveUpdateNotification, [this](Object*) {
        if (isCurrentLevel()) updateWave();
    });
}

// Stops whatever was playing, starts the map's theme in its calm branch and schedules the return
// to that branch. musicTheme_ is set first because the play call reads it.
void MapScene::startMusic() {
    musicTheme_ = musicThemeForMap(GameLogic::sharedLogic().getMapNumber());
    SoundManager::stopMusic();
    SoundManager::playMusicFromBranch(BranchType::Calm, musicTheme_);
    schedule(&MapScene::nextBackgroundMusic, kMusicBlockSeconds);
}

void MapScene::nextBackgroundMusic() {
    SoundManager::setBranch(BranchType::Calm);
}

void MapScene::stopNextBackgroundMusic() {
    unschedule(&MapScene::nextBackgroundMusic);
}

void MapScene::startBossMusic() {
    SoundManager::stopMusic();
    hudLayer_->stopNextBackgroundMusic();
    SoundManager::playMusic("boss_music.mp3");
    SoundManager::setLoadMusicWithBoss(!SoundManager::musicEnabled());
}

// Creates a unit by class name, places it and enters it in the battle's lists. A hero plane sets
// itself up through initEnemy and ignores the lane, while other units need a path. An unknown
// class, a failed init or a missing path gives null, and since those checks come before the unit
// is added to the layer, a failure leaves nothing behind.
Ref<Enemy> MapScene::addEnemyOfClass(const std::string& className, int lane, bool loot, bool hasToes) {
    GameLogic& logic = GameLogic::sharedLogic();
    Ref<Enemy> unit = ManageObjectName::newEnemyWithName(className);
    if (!unit) return nullptr;
    HeroPlane* hero = as<HeroPlane>(unit);
    if (hero) {
        if (!hero->initEnemy()) return nullptr;
    } else if (PathFinder* path = pathOfLane(lane, loot)) {
        startOnPath(*unit, *path);
    } else {
        reportProblem("%s has no lane %d for %s", levelFileName_.c_str(), lane, className.c_str());
        return nullptr;
    }
    unit->setHasToes(hasToes);
    addToGameLayer(*unit);

    // Each kind has its own place: planes go to the hero list, a LootShip is recorded as the loot
    // ship when it came by a loot path, and the rest become enemies. Heroes and loot ships thus
    // stay out of the list that endBattleAfterBoss kills.
    if (hero) {
        logic.getHeroPlanes().push_back(hero);
    } else if (LootShip* ship = as<LootShip>(unit)) {
        if (loot) logic.setLootShip(ship);
    } else {
        logic.addEnemy(*unit);
    }
    // The waves go on under the defeat screen, but quietly.
    if (!hero && result_ == Result::None) {
        if (unit->isBoss()) startBossMusic();
        showTutorialsForSpawn();
    }
    hudLayer_->closeNextWaveDialogWithRemoveItems(false);
    return unit;
}

void MapScene::updateWave() {
    WaveManager& waves = WaveManager::shareManager();
    if (waves.currentWave() == 1 || waves.getRevive()) {
        // Cleared at once, so that a revive reactivates the powers for one update and not again
        // with the next wave.
        waves.setRevive(false);
        activateBoughtTowerPowers();
    }
    hudLayer_->updateWaves();
    if (result_ == Result::None) showTutorialsForWave();
}

// Handles a kill: the enemy leaves the list, its value is paid out, and then come chest or wasps,
// the end of the battle if it was a boss, and the sound. The removal must stay first, as
// endBattleAfterBoss kills whatever is still listed.
void MapScene::onEnemyDied(Enemy& enemy) {
    GameLogic::sharedLogic().removeEnemy(enemy);
    mothership_->setCredits(mothership_->getCredits() + enemy.value());

    if (!as<BunkerEnemy>(&enemy)) {
        // The draw is a whole 32-bit one, so that only one draw in 2^32 reads as 0.
        if (static_cast<float>(random32()) * 0x1p-32f <= kChestDropChance)
            dropChestWithValue(enemy.value(), enemy.getPosition());
    } else if (enemy.getHitByTentacle()) {
        // The lambda owns a Ref to the bunker, which has already left the enemy list and must
        // still exist when the delay of 0.3 seconds is over.
        runAction(
            sequence(delay(kTentacleWaspDelay), call([this, bunker = Ref<Enemy>(&enemy)] { onBunkerDied(*bunker); })));
    } else {
        onBunkerDied(enemy);
    }

    if (enemy.isBoss()) endBattleAfterBoss();
    // A loot guard is reported to LootShip and gets no random death sound here.
    if (as<LootGuardEnemy>(&enemy)) {
        LootShip::guardDidDie();
    } else {
        SoundManager::playNotRepeatingRandomEffect(Enemy::deathSound(), {1, kDeathSoundCount}, SOUND_FX_GROUP::Events);
    }
}

// A bunker hit by the kraken releases no wasps, whether its death was handled at once or after the
// tentacle delay.
void MapScene::onBunkerDied(Enemy& bunker) {
    if (!bunker.getHitByKraken()) releaseWaspsFrom(bunker);
}

// An enemy that gets through costs lives equal to its strength and pays no credits here, unlike
// one that dies. Under the Die Hard challenge a single one is enough for defeat. Further arrivals
// are harmless, because showDefeatScreen returns once a result is set.
void MapScene::onEnemyAttackMothership(Enemy& enemy) {
    GameLogic::sharedLogic().removeEnemy(enemy);
    mothership_->looseLives(enemy.strength());
    enemy.motherShipAttackAction();
    if (ChallengeManager::sharedInstance().isActive(Challenge::kDieHard)) showDefeatScreen();
}

void MapScene::onEnemyPolymorph(Enemy& enemy) {
    replaceWithEgg(enemy);
}

void MapScene::dropChestWithValue(int value, Point point, std::string_view className) {
    Ref<TreasureChest> chest;
    // The class name selects the chest. Any other name leaves the pointer null, and the check
    // below then returns without adding anything.
    if (className == "TreasureChest") chest = make<TreasureChest>();
    if (className == "PowerTreasureChest") chest = make<PowerTreasureChest>();
    if (!chest || !chest->initWithValue(value, point)) return;
    addToGameLayer(*chest);
    GameLogic::sharedLogic().getCoinDrops().push_back(chest);
}

// Pays the chest's value and starts its pickup. The entry in the coin drops stays until
// removeChest erases it.
void MapScene::pickupChest(TreasureChest& chest) {
    mothership_->setCredits(mothership_->getCredits() + chest.getValue());
    chest.pickup();
}

void MapScene::removeChest(Object* chest) {
    std::erase(GameLogic::sharedLogic().getCoinDrops(), as<TreasureChest>(chest));
}

void MapScene::criticalDamageAt(Point point) {
    constexpr float kPopSeconds = 0.3f;
    constexpr float kFadeSeconds = 0.2f;
    constexpr float kHoldSeconds = 1;

    // The atlas is loaded before the sprite is requested, since the marker is looked up by its
    // frame name.
    Shared::loadCommonAtlas();
    const Ref<Sprite> marker = Sprite::createWithSpriteFrameName("crit.png");
    if (!marker) return;
    marker->setPosition(point);
    marker->setOpacity(0);
    marker->setScale(0);
    mapLayer_->addChild(marker, MapShared::calculateZOrderWithLayer(Enemy::kOverlayZOrderLayer, point.y));
    // The marker grows from nothing in 0.3 seconds, holds for 1 and shrinks in 0.3, so it removes
    // itself after about 1.6 seconds. The fades take 0.2 and run beside the scaling, so the longer
    // scaling sets the length of each phase.
    marker->runAction(sequence(spawn(easeBounceOut(scaleTo(kPopSeconds, 1)), fadeIn(kFadeSeconds)), delay(kHoldSeconds),
                               spawn(easeBounceOut(scaleTo(kPopSeconds, 0)), fadeOut(kFadeSeconds)), removeSelf()));
}

}  // namespace ombrelast
