/*
 * Brings a test into a real level and takes shortcuts through it. `openLevel` prepares the
 * profile, enters the level and waits out its opening; the other helpers then act on the running
 * level through the game's singletons, so they need a level on stage. Waves, enemies and towers go
 * through the game's own calls, without the waiting or the cost.
 */
#include "Tests/Support/LevelTest.h"

#include <stdexcept>

#include "Classes/Scenes/InGameScene/Dialogs/DefeatScreen.h"
#include "Classes/Scenes/InGameScene/Dialogs/ToucanBoostMenu.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialog.h"
#include "Tests/Support/LevelChoice.h"

namespace ombrelast {
namespace {

constexpr int kLastTutorial = 30;

// Throws because an `ASSERT_` macro would leave just the helper it stands in, and the test would
// carry on without its level.
void require(bool condition, const char* failure) {
    if (!condition) throw std::runtime_error(failure);
}

void removeEnemies() {
    GameLogic& logic = GameLogic::sharedLogic();
    // Walks a copy of the list, which stays whole whatever removing an enemy does to the original.
    for (const Ref<Enemy>& enemy : Enemies(logic.getEnemies())) enemy->removeFromParent();
    logic.removeAllEnemies();
}

}  // namespace

void LevelTest::enterLevel(int number, GamedDifficulty difficulty) {
    application_->showMapWithName(chooseLevel(number, difficulty), false);
    step();
    require(as<MapScene>(&scene()), "the level did not open");
}

void LevelTest::openLevel(int number, GamedDifficulty difficulty) {
    for (int id = 1; id <= kLastTutorial; ++id) profile().tutorialSeen(id);
    // Winning the second level is what gives a player the pirate powers.
    for (const int won : {2, number}) profile().completedLevel(format("level%02d.plist", won), GamedDifficulty::Easy);
    // The profile has to be ready by now, as the level opens for the player it describes.
    enterLevel(number, difficulty);

    const auto boosterMenus = [] { return nodesOfClass<ToucanBoostMenu>(); };
    const auto isPreGame = [] { return logic().getGameState() == GameState::PreGame; };
    require(stepUntil([&] { return isPreGame() || !boosterMenus().empty(); }, 5), "the opening did not end");
    // Closes the booster menu as if nothing had been chosen.
    if (!isPreGame()) level().toucanBoostLayerWillCloseWithUpgrades({}, 0);
    step(1);
    // The fourth map shows its card on every play.
    for (TutorialDialog* card : nodesOfClass<TutorialDialog>()) {
        card->fadeOut();
        step(1);
    }
}

void LevelTest::startWaves() {
    hud().startButtonTapped(nullptr);
}

void LevelTest::startEmptyBattle() {
    startWaves();
    // Starting may already have spawned units, so they are removed once no more can follow.
    waves().stopWaves();
    removeEnemies();
}

void LevelTest::skipToWave(int wave) {
    require(wave <= waves().totalWaves(), "the level has no such wave");
    if (logic().getGameState() == GameState::PreGame) startWaves();
    while (waves().currentWave() < wave) {
        // Clearing comes before each launch, so the units of the wave asked for are left alone.
        removeEnemies();
        waves().launchNextWave();
    }
}

void LevelTest::loseAndRevive() {
    ship().looseLives(ship().getLives());
    // Exactly the price, so the revive can be paid for whatever the profile held before.
    profile().setVoodooToesBalance(MapScene::kRevivePrice);
    level().defeatScreenReviveTapped(*nodesOfClass<DefeatScreen>().at(0));
}

Ref<Enemy> LevelTest::spawnEnemy(const std::string& className, int lane) {
    Ref<Enemy> enemy = level().addEnemyOfClass(className, lane, false, false);
    require(enemy, "the enemy could not be spawned");
    return enemy;
}

Ref<Enemy> LevelTest::spawnEnemy(const std::string& className, int lane, int pointIndex) {
    Ref<Enemy> enemy = spawnEnemy(className, lane);
    const PathFinder& path = *enemy->getPath();
    // With 200 points, -1 becomes 199, the last one.
    if (pointIndex < 0) pointIndex += path.getSmoothPointCount();
    enemy->setPosition(path.getSmoothPathPointAtIndex(pointIndex));
    // Index and position must agree, or the enemy would head for a point that does not follow from
    // where it stands.
    enemy->setPathIndex(pointIndex);
    enemy->setVelocityToMaxSpeed();
    return enemy;
}

Ref<Tower> LevelTest::buildTower(const std::string& className, size_t spot) {
    // This reference keeps the buoy alive after its parent and the list let go of it. Later spots
    // move down by one, so building twice on spot 0 uses two different spots.
    const Ref<Buoy> buoy = logic().getBuoys().at(spot);
    buoy->removeFromParent();
    std::erase(logic().getBuoys(), buoy);
    Ref<Tower> tower = level().finishBuildTowerForBuoy(*buoy, nullptr, className);
    require(tower, "the tower could not be built");
    return tower;
}

void LevelTest::tapMap(Point point) {
    // Bringing the point into view may pan the map, so the tap goes to the window position it
    // returns.
    tap(bringIntoView(level(), point));
    step();
}

}  // namespace ombrelast
