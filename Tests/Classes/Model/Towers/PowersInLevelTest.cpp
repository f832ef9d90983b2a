// The towers' powers and the ship's, on real maps and at a device scale of 2, where the map is larger than the window.

#include "Classes/Application/Shared.h"
#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Battle/PathFinder.h"
#include "Classes/Model/Mothership/Relics/SeaFogPower.h"
#include "Classes/Model/Mothership/Relics/Twister.h"
#include "Classes/Model/Towers/SpecialPowers/ChickenSquadronPower.h"
#include "Classes/Model/Towers/SpecialPowers/FlyingChicken.h"
#include "Classes/Model/Towers/SpecialPowers/PufferMine.h"
#include "Classes/Model/Towers/SpecialPowers/PufferMinePower.h"
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"
#include "Classes/Scenes/InGameScene/Dialogs/DefeatScreen.h"
#include "Classes/Scenes/InGameScene/MapLayer.h"
#include "Tests/Support/LevelTest.h"

namespace ombrelast {
namespace {

// Opens real levels in a large window and offers the steps that the tests share: begin a battle
// without its waves, build towers with their powers, place targets, launch relics and go through
// defeat and revive. The helpers work on the level that is open.
class PowersInLevelTest : public LevelTest {
protected:
    static constexpr float kHulkHP = 100000;

    PowersInLevelTest() : LevelTest({1920, 1080}) {}

    // The waves are started, so the battle is on, and then paused, so that the units in it are
    // those a test puts there. The credits cover any tower and power bought afterwards.
    void beginBattle(int number) {
        openLevel(number);
        startWaves();
        waves().pauseWaves();
        ship().setCredits(100000);
    }

    // Returns an index into the current list of buoys, as buildTower() expects, and not the buoy
    // itself.
    static size_t spotNearest(Point point) {
        const auto& spots = logic().getBuoys();
        const auto away = [point](const Buoy* spot) { return spot->getPosition().distance(point); };
        return std::ranges::min_element(spots, {}, away) - spots.begin();
    }

    /// A specialised tower, with the named power or else both bought to their last level.
    static Ref<Tower> buildWithPowers(const std::string& className, int branch, size_t spot,
                                      std::string_view only = {}) {
        Ref<Tower> tower = buildTower(className, spot);
        // The branch is the tower level, 4 or 5, at which the tower is specialised. This must come
        // before getPowers() is read, as the powers belong to the branch.
        tower->innerUpgradeToLevel(branch);
        for (TowerPower* power : tower->getPowers()) {
            if (!only.empty() && power->getClassName() != only) continue;
            // A power is bought first and then upgraded until it reaches level 3. The loop has no
            // other way out, so the ship needs plenty of credits beforehand.
            level().buyPower(*power, *tower);
            while (power->getLevel() < 3) level().upgradePower(*power, *tower);
        }
        return tower;
    }

    /// A unit that outlasts any test, lying still on the first lane where it passes the tower.
    static Ref<Enemy> hulkBeside(const Tower& tower, const std::string& className = "RowBoatEnemy") {
        const int index = logic().getEnemyPaths().front()->nearestPointIndexToPoint(tower.getPosition());
        Ref<Enemy> unit = spawnEnemy(className, 0, index);
        Value properties = unit->getPropertyDictionary();
        // Maximum and current health are both raised; with the maximum alone the unit would start
        // out badly hurt.
        properties.set("MaxHP", kHulkHP);
        unit->setPropertyDictionary(properties);
        unit->setHP(kHulkHP);
        step();
        unit->stopFollowingPath();
        return unit;
    }

    static Point midLane() {
        const PathFinder& lane = *logic().getEnemyPaths().front();
        return lane.getSmoothPathPointAtIndex(lane.getSmoothPointCount() / 2);
    }

    // Puts one relic of the type in stock before launching, so a refusal does not come from an
    // empty stock.
    static bool launch(RelicPowerType type, Point point) {
        profile().setRelicPowerAmountOfType(type, 1);
        return level().launchRelicPowerWithType(type, point);
    }

    // Takes all lives, waits for the defeat screen and pays for the revive with exactly its price.
    // Without that screen, at(0) throws and the test fails there. Towers are built anew by the
    // revive, so pointers to them from before must not be used afterwards.
    static void loseAndRevive() {
        ship().looseLives(ship().getLives());
        step(0.5f);
        profile().setVoodooToesBalance(MapScene::kRevivePrice);
        level().defeatScreenReviveTapped(*nodesOfClass<DefeatScreen>().at(0));
        step(2);
    }
};

class EveryBranchTest : public PowersInLevelTest, public testing::WithParamInterface<std::tuple<std::string, int>> {};
// Four towers with two branches each give eight cases.
INSTANTIATE_TEST_SUITE_P(Branches, EveryBranchTest,
                         testing::Combine(testing::Values("CannonTower", "ChemTower", "GrapeTower", "VoodooTower"),
                                          testing::Values(4, 5)));

TEST_P(EveryBranchTest, BothPowersActOnAConvoyAlsoAfterASaleAndARevive) {
    const auto [className, branch] = GetParam();
    openLevel(5);
    ship().setCredits(100000);
    // A weak pointer does not keep the tower alive, so the test can see that the revive and the
    // sale really let go of it.
    Weak<Tower> tower = buildWithPowers(className, branch, spotNearest(midLane()));
    const auto bothAct = [&] {
        // The units sent along the lane may get through and cost lives, so there must be enough to
        // keep the battle from being lost.
        ship().setLives(100);
        step();
        // Shots before this moment do not count, so the second run cannot pass on what the powers
        // did in the first.
        const float start = currentGameTime();
        // Chain lightning and poison only change the tower's shot.
        const auto hasActed = [start](const TowerPower* power) {
            return power->getLastShotTime() > start || power->getClassName() == "ChainLightningPower" ||
                   power->getClassName() == "PoisonSpearPower";
        };
        // Sends up to 30 units, one every two seconds, and stops as soon as both powers have
        // acted.
        for (int unit = 0; unit < 30 && !std::ranges::all_of(tower->getPowers(), hasActed); ++unit) {
            hulkBeside(*tower)->resumeFollowingPath();
            step(2);
        }
        // One more unit lies still beside the tower. Its ordinary gun must fire again within 15 s,
        // which shows that using the powers has not blocked it.
        const Ref<Enemy> last = hulkBeside(*tower);
        const float lastShot = tower->getLastShotTime();
        return std::ranges::all_of(tower->getPowers(), hasActed) &&
               stepUntil([&] { return tower->getLastShotTime() > lastShot; }, 15);
    };
    startEmptyBattle();
    EXPECT_TRUE(bothAct());

    loseAndRevive();
    ASSERT_FALSE(tower);
    ASSERT_EQ(logic().getTowers().size(), 1u);
    // The revived tower is a new object on the same map, so the weak pointer has to be set again
    // before the second run.
    tower = logic().getTowers().front();
    startEmptyBattle();
    EXPECT_TRUE(bothAct());

    level().sellTower(*tower);
    // Shots and effects may still refer to the tower just after the sale; five seconds later
    // nothing may hold it any more.
    step(5);
    EXPECT_FALSE(tower);
}

TEST_F(PowersInLevelTest, ChickensReachEveryPartOfTheMap) {
    beginBattle(5);
    // The corners are shares of the map's size, so 0.97 lies close to the right or top edge at any
    // device scale.
    for (const Point corner : {Point(0.1f, 0.9f), Point(0.97f, 0.9f), Point(0.1f, 0.1f), Point(0.97f, 0.1f)}) {
        SCOPED_TRACE(testing::PrintToString(corner));
        const Point place = (kMapSize * typeDevice()).at(corner.x, corner.y);
        const Ref<Tower> tower = buildWithPowers("VoodooTower", 5, 0, "ChickenSquadronPower");
        const Ref<Enemy> target = hulkBeside(*tower);
        // The unit has stopped following its lane, so it stays where it is put. Tower and target
        // are moved together, which tries the corners without needing a build spot there.
        target->setPosition(place);
        tower->setPosition(place + Point(0, 100));
        size_t mostEggs = 0;
        // Eggs come and go, so the highest number seen at once is kept. The power must reach seven
        // in the same frame, and the peak is printed if it does not.
        const auto allLaid = [&] { return (mostEggs = std::max(mostEggs, nodesOfClass<ChickenEgg>().size())) == 7; };
        EXPECT_TRUE(stepUntil(allLaid, 14)) << mostEggs;
        for (const ChickenEgg* egg : nodesOfClass<ChickenEgg>())
            EXPECT_LT(egg->getPosition().distance(place), 200 * typeDevice());
        level().sellTower(*tower);
        step(4);
        EXPECT_TRUE(nodesOfClass<FlyingChicken>().empty());
    }
}

TEST_F(PowersInLevelTest, EveryBuildSpotHasALaneWithinReachOfABalloon) {
    const float reach =
        Shared::propertyDictionaryWithFileName("Plists/General_Plists/TowerPowers/PufferBalloonPower")["BalloonRange"]
            .asFloat() *
        typeDevice();
    ASSERT_GT(reach, 0);
    for (int number = 1; number <= 12; ++number) {
        openLevel(number);
        ASSERT_FALSE(logic().getBuoys().empty());
        for (const Buoy* spot : logic().getBuoys()) {
            // The reach is cut to whole points, so 150.7 would be tested as 150, slightly stricter
            // than the real range.
            EXPECT_FALSE(logic().enemyPathPointsWithinRange(static_cast<int>(reach), spot->getPosition()).empty())
                << "level " << number << " at " << testing::PrintToString(spot->getPosition());
        }
    }
}

TEST_F(PowersInLevelTest, MinesKeepOffAFliersLaneOverLand) {
    beginBattle(8);
    // The number of spots is read once before the first tower goes up, and each tower then takes
    // whichever spot is first in the list.
    for (size_t left = logic().getBuoys().size(); left > 0; --left)
        buildWithPowers("ChemTower", 5, 0, "PufferMinePower");
    step(20);
    // Without a mine on the map the loop below would pass without checking anything.
    ASSERT_FALSE(nodesOfClass<PufferMine>().empty());
    for (const PufferMine* mine : nodesOfClass<PufferMine>())
        EXPECT_TRUE(MapShared::pointIsInsideWaterAreas(mine->getPosition()));
}

TEST_F(PowersInLevelTest, AReviveClearsEveryRelicAndEachWorksAgain) {
    using enum RelicPowerType;
    beginBattle(5);
    // The second round launches the same relics after a revive, so one that was left running or
    // blocked would be refused there.
    for (int round = 0; round < 2; ++round) {
        for (const RelicPowerType type : {Rocks, SeaFog, Treasure, Twister, Kraken})
            EXPECT_TRUE(launch(type, midLane())) << static_cast<int>(type) << " in round " << round;
        // launch() has just put another twister in stock, so it is the one still running that
        // causes the refusal.
        EXPECT_FALSE(launch(Twister, midLane()));
        step(1);
        loseAndRevive();
        // The `using enum` above makes plain Twister mean the enumerator here, so the class needs
        // its namespace.
        EXPECT_TRUE(nodesOfClass<ombrelast::Twister>().empty());
        EXPECT_TRUE(logic().getCoinDrops().empty());
        startEmptyBattle();
        // The relics were laid at the middle of the lane. A boat that gets past the middle of its
        // path shows that nothing left over still holds it up.
        const Ref<Enemy> boat = spawnEnemy("SpeedBoatEnemy");
        const int middle = boat->getPath()->getSmoothPointCount() / 2;
        EXPECT_TRUE(stepUntil([&] { return boat->getPathIndex() > middle; }, 30));
    }
}

TEST_F(PowersInLevelTest, TheViewFollowsATwisterWithoutLeavingTheMap) {
    beginBattle(5);
    MapLayer& map = *level().getMapLayer();
    const Size window = Director::shared().getWinSize();
    for (const float zoom : {map.minScale(), map.maxScale()}) {
        for (const Point place : {Point(1800, 1300), Point(1024, 768), Point(250, 100)}) {
            map.setScale(zoom);
            ASSERT_TRUE(launch(RelicPowerType::Twister, place));
            const auto showsTheVoid = [&] {
                // The map has to cover two opposite corners of the window, and a rectangle that
                // holds both covers the whole window. The two points of slack allow for rounding.
                const Rect box = CCRectInflate(map.boundingBox(), 2, 2);
                return !box.containsPoint({}) || !box.containsPoint(window.at(1, 1));
            };
            EXPECT_FALSE(stepUntil(showsTheVoid, 1));
            // Whatever the zoom at launch, the view must be back at the smallest scale.
            EXPECT_EQ(map.getScale(), map.minScale());
            EXPECT_TRUE(Rect({}, window).containsPoint(map.convertToWorldSpace(place)));
            // Centring is checked for the middle place alone. Near an edge the view has to stop
            // short, or it would show what lies beyond the map.
            if (place.y == 768) {
                EXPECT_THAT(map.convertToWorldSpace(place), isNear(window.center(), 2));
            }
            // A running twister would make the next launch fail.
            level().getRelicPowerOfType(RelicPowerType::Twister)->stop();
        }
    }
}

TEST_F(PowersInLevelTest, TheFogHoldsUpTheWaves) {
    openLevel(5);
    startWaves();
    ASSERT_TRUE(stepUntil([] { return !logic().getEnemies().empty(); }));
    ASSERT_TRUE(launch(RelicPowerType::SeaFog, {}));
    const size_t units = logic().getEnemies().size();
    // Stops 0.1 s before the fog ends, when no new unit may have come; the next must then follow
    // within ten seconds.
    step(nodesOfClass<SeaFogPower>().at(0)->duration() - 0.1f);
    EXPECT_EQ(logic().getEnemies().size(), units);
    EXPECT_TRUE(stepUntil([&] { return logic().getEnemies().size() > units; }, 10));
}

}  // namespace
}  // namespace ombrelast
