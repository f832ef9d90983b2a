/*
 * Stages a battle that can run for any length of time with a steady load. The constructor opens a
 * level, builds towers on all buoys, swaps the scripted waves for its own units and lets the fight
 * settle. From then on each step() first heals the units and sends them back along their lanes,
 * then advances the game by one frame. The game is reached through its shared singletons, so the
 * stage works on global state.
 */
#include "Tests/Bench/StagedBattle.h"

#include <stdexcept>

#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Battle/ZOrderManager.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/Towers/Buoy.h"
#include "Classes/Model/Towers/Tower.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Tests/Support/LevelChoice.h"

namespace ombrelast {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kLastTutorial = 30;
constexpr int kUnsinkableHP = 1'000'000;
constexpr const char* kTowerClasses[] = {"CannonTower", "GrapeTower", "ChemTower", "VoodooTower"};
constexpr const char* kUnitClasses[] = {"RowBoatEnemy", "RaiderEnemy", "MediumGalleonEnemy", "ArmourEnemy",
                                        "GyrocopterEnemy"};
/// The share of its lane that a unit sails before it is put back at the start.
constexpr float kLaneShare = 0.8f;

GameLogic& logic() {
    return GameLogic::sharedLogic();
}

// Runs whole frames, drawing included, at a fixed time step: 4 seconds are 240 frames, however
// long they really take.
void runSeconds(int seconds) {
    Renderer& renderer = Renderer::shared();
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
        renderer.beginFrame(false);
        Director::shared().runFrame(1.0f / kFramesPerSecond, renderer);
        renderer.endFrame();
    }
}

// A path of 200 points gives 160.
int lastPointOf(const Enemy& unit) {
    return static_cast<int>(static_cast<float>(unit.getPath()->getSmoothPointCount()) * kLaneShare);
}

// Position and path index belong together; changing only one would leave the unit in one place and
// its progress in another.
void putAt(Enemy& unit, int point) {
    unit.setPosition(unit.getPath()->getSmoothPathPointAtIndex(point));
    unit.setPathIndex(point);
}

}  // namespace

StagedBattle::StagedBattle(GameApplication& application, int unitCount) {
    // Seeded before anything else, so that the random starting points repeat from run to run.
    seedRandom(1);
    // Tutorials and first encounters are marked as seen before the level opens, so that they do
    // not interrupt the battle.
    for (int id = 1; id <= kLastTutorial; ++id) PlayerProfile::sharedInstance().tutorialSeen(id);
    for (const char* unit : kUnitClasses) PlayerProfile::sharedInstance().encounteredEnemyType(unit);
    application.showMapWithName(chooseLevel(kMap, GamedDifficulty::Hard), false);
    // The map scene exists only after the opening has run for a while, hence the check below.
    runSeconds(4);
    MapScene* level = logic().getMapScene();
    if (!level) throw std::runtime_error("the level did not open");
    // Answers the boost layer as if it had been closed with nothing chosen.
    level->toucanBoostLayerWillCloseWithUpgrades({}, 0);
    runSeconds(1);

    buildTowers();
    level->getHUDLayer()->startButtonTapped(nullptr);
    WaveManager::shareManager().stopWaves();
    // Loops over a copy of the list, as removing a unit may change the original.
    for (const Ref<Enemy>& scripted : Enemies(logic().getEnemies())) scripted->removeFromParent();
    logic().removeAllEnemies();
    launchUnits(unitCount);
    // Five seconds of warm-up; the damage dealt in them is then dropped from the count.
    for (int frame = 0; frame < 5 * kFramesPerSecond; ++frame) step();
    damageDealt_ = 0;
}

StagedBattle::~StagedBattle() {
    // An empty scene takes the place of the level, and an advance by zero time lets the director
    // switch to it.
    Director::shared().end();
    Director::shared().runWithScene(Scene::create());
    Director::shared().advance(0);
}

void StagedBattle::buildTowers() {
    MapScene& level = *logic().getMapScene();
    std::size_t built = 0;
    // Takes the buoys out of the game's list before the loop, so building cannot disturb the
    // iteration.
    for (const Ref<Buoy>& spot : std::exchange(logic().getBuoys(), {})) {
        spot->removeFromParent();
        const Ref<Tower> tower =
            level.finishBuildTowerForBuoy(*spot, nullptr, kTowerClasses[built % std::size(kTowerClasses)]);
        level.getMothership()->setCredits(1000);
        // Towers 0 to 3 get the highest level, 4 to 7 one below, and so on in turn. The increment
        // sits here, after the class was chosen with the same number.
        tower->innerUpgradeToLevel(Tower::kMaxLevel - static_cast<int>(built++ / std::size(kTowerClasses) % 2), false);
    }
    level.dismissMenu(level.getDislayedMenu());
}

void StagedBattle::launchUnits(int count) {
    const int lanes = static_cast<int>(logic().getEnemyPaths().size());
    for (int number = 0; number < count; ++number) {
        // With 2 lanes, units 0 and 1 are row boats on lanes 0 and 1, units 2 and 3 raiders, and
        // unit 10 starts the classes again.
        const char* unitClass = kUnitClasses[number / lanes % std::ssize(kUnitClasses)];
        const Ref<Enemy> unit = logic().getMapScene()->addEnemyOfClass(unitClass, number % lanes, false, false);
        Value properties = unit->getPropertyDictionary();
        properties.set("MaxHP", kUnsinkableHP);
        unit->setPropertyDictionary(properties);
        // Read back from the unit, since the difficulty may alter the value just set. fullHP_ and
        // units_ grow together and share their index.
        fullHP_.push_back(unit->getMaxHP());
        unit->setHP(fullHP_.back());
        putAt(*unit, randomBelow(lastPointOf(*unit)));
        units_.push_back(unit);
    }
}

void StagedBattle::keepUnitsGoing() {
    for (std::size_t number = 0; number < units_.size(); ++number) {
        Enemy& unit = *units_[number];
        // A sunk unit would lighten the load unnoticed, so the run stops instead.
        if (unit.isDead()) throw std::runtime_error("a unit has sunk");
        // Read once at the launch: the game's own answer goes through the difficulty settings, which would time this
        // loop rather than the frame.
        if (unit.HP() < fullHP_[number]) {
            // The loss is added up before healing wipes it out.
            damageDealt_ += fullHP_[number] - unit.HP();
            unit.setHP(fullHP_[number]);
        }
        if (unit.getPathIndex() > lastPointOf(unit)) putAt(unit, 0);
    }
}

// Healing comes first, so damage from one step is counted at the start of the next. Sorting
// follows the new z-orders, and unowned objects are collected last.
void StagedBattle::step() {
    keepUnitsGoing();
    Director::shared().advance(1.0f / kFramesPerSecond);
    ZOrderManager::sharedManager().updateZOrder();
    logic().getSpriteBatchNode()->sortAllChildren();
    Object::collectUnowned();
}

}  // namespace ombrelast
