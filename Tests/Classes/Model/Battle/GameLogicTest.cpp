/*
 * Checks the rules of battle on a live field: which units a range catches and in what order, which
 * one is nearest, how flagged effects are stacked, and how level and class names are read. Range
 * queries and stacking are also run on random fields and compared with a plain pass over the list
 * of units, which serves as the reference. Plain range queries answer in the order of that list,
 * while the sorted ones put the unit nearest to the ship first.
 */
#include "Classes/Model/Battle/CCClass.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Battle/ZOrderManager.h"
#include "Classes/Model/HeroPlane/HeroPlaneGun.h"
#include "Classes/Model/HeroPlane/Weapons/HeroPlaneWeapon.h"
#include "Classes/Model/NPC/NPCFriendlyNativeTwo.h"
#include "Classes/Model/NPC/NPCFriendlyPirate.h"
#include "Classes/Model/NPC/NPCFriendlyPirateTwo.h"
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"
#include "Tests/Classes/Model/Enemies/EnemyTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameLogicTest : public EnemyTest {};

TEST_F(GameLogicTest, ARangeIsAFlatEllipseThatHoldsItsBoundary) {
    const Ref<Enemy> onEdge = moor({600, 300});
    const Ref<Enemy> flier = moor<GyrocopterEnemy>({420, 300});
    moor({500, 380});
    moor({500, 300})->setStatus(EnemyStatus::Teleporting);

    // The unit 80 above the centre is out although 80 is less than 100, because the ellipse is
    // less high than it is wide. The one at the centre is out because it is teleporting.
    EXPECT_THAT(logic_.enemiesInRangeOf({500, 300}, 100), ElementsAre(flier, onEdge));
    EXPECT_THAT(logic_.enemiesInRangeOf({500, 300}, 100, EnemyTypeMask::surfaceOnly()), ElementsAre(onEdge));
    // A range of 0 catches nothing, not even the unit at that very point, although a boundary
    // counts otherwise.
    EXPECT_THAT(logic_.enemiesInRangeOf({600, 300}, 0), IsEmpty());
}

TEST_F(GameLogicTest, RangeQueriesFollowUnitsAsTheyMoveAndLeave) {
    // Gives places from -90 up to 1109 across and 859 upwards, so units and centres also fall
    // outside the map.
    const auto anywhere = [] { return Point{randomBelow(1200) - 90, randomBelow(950) - 90}; };
    for (int count = 0; count < 80; ++count) moor(anywhere());
    for (int round = 0; round < 60; ++round) {
        const Enemies all = logic_.getEnemies();
        // Both ways of moving a unit are used in turn, since a query has to notice either. The
        // list is a copy, so removing a unit from the logic does not disturb it; 60 rounds remove
        // at most 60 of the 80 units, so there is a middle one to remove each time.
        for (const Ref<Enemy>& enemy : all) round % 2 ? enemy->setPosition(anywhere()) : enemy->moveBy({70, -70});
        logic_.removeEnemy(*all[all.size() / 2]);

        const Point centre = anywhere();
        const auto range = static_cast<float>(randomBelow(700));
        Enemies expected = logic_.getEnemies();
        std::erase_if(expected,
                      [&](auto& unit) { return !unit->isValid() || !isInRange(centre, range, unit->getPosition()); });
        ASSERT_EQ(logic_.enemiesInRangeOf(centre, range), expected);
    }
}

TEST_F(GameLogicTest, AQueryThatCatchesAFleetKeepsTheOrderOfUnitsAddedAtEitherEnd) {
    for (int count = 0; count < 400; ++count) {
        const Ref<Enemy> unit = makeEnemy<RaftEnemy>();
        unit->setPosition({static_cast<float>(randomBelow(1024)), static_cast<float>(randomBelow(768))});
        field_->addChild(unit);
        // Every third unit, starting with the first, goes in by appendEnemy and the rest by
        // addEnemy, so the list grows at both ends and its order is not that of creation.
        count % 3 ? logic_.addEnemy(*unit) : logic_.appendEnemy(*unit);
    }
    // From a handful of units to all of them.
    for (const float range : {40.0f, 150.0f, 300.0f, 2000.0f}) {
        Enemies expected = logic_.getEnemies();
        std::erase_if(expected, [&](auto& unit) { return !isInRange({512, 384}, range, unit->getPosition()); });
        ASSERT_EQ(logic_.enemiesInRangeOf({512, 384}, range), expected) << range;
    }
}

TEST_F(GameLogicTest, SortsTheUnitNearestToTheShipFirst) {
    const auto lane = addStraightLane();
    const Ref<Enemy> middle = sail(lane, 30), leader = sail(lane, 45), last = sail(lane, 15);
    step();
    // The higher the number given to sail, the farther along the lane the unit is and the earlier
    // it comes: 45, 30, 15.
    EXPECT_THAT(logic_.sortedEnemiesInRangeOf({400, 300}, 400), ElementsAre(leader, middle, last));
    // A unit named twice comes out once.
    EXPECT_THAT(GameLogic::sortedEnemiesWithSet({last, leader, last}), ElementsAre(leader, last));
}

TEST_F(GameLogicTest, TheNearestUnitIsTheOneThatTheSortPutsFirst) {
    const auto lane = addStraightLane();
    const Ref<Enemy> middle = sail(lane, 30), leader = sail(lane, 45), twin = sail(lane, 45), last = sail(lane, 15);
    step();
    EXPECT_EQ(GameLogic::nearestEnemyInArray({}), nullptr);
    // Of two units as near as each other, the one listed first wins.
    for (const Enemies& units : {Enemies{last}, Enemies{middle, leader, twin, last}, Enemies{twin, last, leader},
                                 Enemies{last, middle}, Enemies{last, last, middle, twin}}) {
        // Between units equally near, the order of the list decides: with leader before twin the
        // answer is leader, with twin before leader it is twin. Sort and search have to break the
        // tie alike, or they would name different units.
        EXPECT_EQ(GameLogic::nearestEnemyInArray(units), GameLogic::sortedEnemiesWithArray(units).front());
    }
}

TEST_F(GameLogicTest, AFlaggedEffectIsDrawnInFrontOfTheEnemiesItOverlaps) {
    EXPECT_EQ(MapShared::calculateZOrderWithLayer(6, 768), 9984000);
    // From y 768 down to 0 the value grows by 768000, that is 1000 for each point: what stands
    // lower on the screen is drawn in front.
    EXPECT_EQ(MapShared::calculateZOrderWithLayer(6, 0), 10752000);

    moor({500, 310})->setZOrder(40);
    moor({500, 300})->setZOrder(41);
    moor({900, 100})->setZOrder(99);
    Ref<Node> blast = Node::create();
    blast->setPosition({500, 320});
    ZOrderManager& manager = ZOrderManager::sharedManager();
    manager.addFlaggedObject(blast);
    manager.updateZOrder();
    // The blast overlaps the units with 40 and 41 and goes one above the higher of them; the unit
    // with 99 is too far away to count.
    EXPECT_EQ(blast->getZOrder(), 42);

    // A second flag is undone alone.
    manager.addFlaggedObject(blast, ZOrderRule::None);
    // Only the later flag, with the rule None, goes. The first one remains and lifts the blast
    // from 0 back to 42.
    manager.removeFlaggedObject(blast);
    blast->setZOrder(0);
    manager.updateZOrder();
    EXPECT_EQ(blast->getZOrder(), 42);

    // Lets go of the test's reference. The manager does not keep the node alive, and its next
    // update drops the flag of a node that is gone.
    blast.reset();
    step();
    manager.updateZOrder();
    EXPECT_THAT(manager.getFlaggedObjects(), IsEmpty());
}

TEST_F(GameLogicTest, AFlaggedEffectGoesInFrontOfEveryUnitItOverlapsWhereverItIs) {
    // On the map and off it, with boxes of several sizes, against the plain rule.
    const auto anywhere = [] { return Point{randomBelow(1300) - 140, randomBelow(1000) - 120}; };
    for (int count = 0; count < 150; ++count) {
        const Ref<Enemy> unit =
            count % 3 ? Ref<Enemy>(moor(anywhere())) : Ref<Enemy>(moor<GyrocopterEnemy>(anywhere()));
        unit->setScale(static_cast<float>(1 + randomBelow(4)) / 2);
        unit->setZOrder(randomBelow(1000));
    }
    // Holds the blasts for the length of the test, as the manager does not.
    std::vector<Ref<Node>> blasts;
    ZOrderManager& manager = ZOrderManager::sharedManager();
    for (int count = 0; count < 60; ++count) {
        Ref<Node> blast = blasts.emplace_back(Node::create());
        blast->setPosition(anywhere());
        blast->setContentSize(Size(static_cast<float>(randomBelow(200)), static_cast<float>(randomBelow(120))));
        blast->setZOrder(-1);
        manager.addFlaggedObject(blast);
    }
    manager.updateZOrder();
    for (const Ref<Node>& blast : blasts) {
        // A blast that overlaps nothing keeps the -1 it was given, so the search for the maximum
        // starts there.
        int expected = -1;
        for (const Ref<Enemy>& unit : logic_.getEnemies())
            if (unit->boundingBox().intersectsRect(blast->boundingBox()))
                expected = std::max(expected, unit->getZOrder() + 1);
        EXPECT_EQ(blast->getZOrder(), expected) << blast->getPosition().x << ", " << blast->getPosition().y;
    }
}

TEST_F(GameLogicTest, TheMapNumberIsReadFromTheLevelFileName) {
    for (const auto& [name, number] : {std::pair{"level12.plist", 12},
                                       {"level02.plist", 2},
                                       {"level123456789.plist", 1234567},
                                       {"level", 0},
                                       {"", 0}}) {
        logic_.setMapName(name);
        // A leading zero has no effect and reading stops after seven digits, so 123456789 gives
        // 1234567; a name without digits gives 0.
        EXPECT_EQ(logic_.getMapNumber(), number) << name;
    }
}

TEST_F(GameLogicTest, AChallengeCountsOnlyWhileItIsTakenOn) {
    ChallengeManager& challenges = ChallengeManager::sharedInstance();
    logic_.setMapName("level12.plist");
    EXPECT_EQ(challenges.challengeActive(), Challenge::kNone);
    challenges.setActive(true);
    EXPECT_EQ(challenges.challengeActive(), Challenge::kDamBusters);
    for (const char* level : {"level13.plist", ""}) {
        logic_.setMapName(level);
        // The switch is still on; it is the level that has no challenge.
        EXPECT_EQ(challenges.challengeActive(), Challenge::kNone);
    }
}

TEST_F(GameLogicTest, ClassesGoByTheirExactNames) {
    const Ref<Enemy> boat = ManageObjectName::newEnemyWithName("RowBoatEnemy");
    ASSERT_TRUE(boat);
    EXPECT_GT(boat->HP(), 0);
    // Capitals count, so "rowBoatEnemy" is unknown. NPCFriendlyPirate is refused here, yet
    // newHiredUnitWithName builds it below.
    for (const char* unknown : {"rowBoatEnemy", "LootShip", "FlyingBomb", "NPCFriendlyPirate", "NPCFriendlyNativeTwo"})
        EXPECT_FALSE(ManageObjectName::newEnemyWithName(unknown)) << unknown;
    EXPECT_TRUE(as<NPCFriendlyPirateTwo>(ManageObjectName::newEnemyWithName("NPCFriendlyPirateTwo")));
    EXPECT_TRUE(as<NPCFriendlyNative>(ManageObjectName::newEnemyWithName("NPCFriendlyNative")));
    // The shops hire every kind.
    EXPECT_TRUE(as<NPCFriendlyPirate>(ManageObjectName::newHiredUnitWithName("NPCFriendlyPirate")));
    EXPECT_EQ(CCClass::getClassName(typeid(RowBoatEnemy*)), "RowBoatEnemy");
    EXPECT_FALSE(CCClass::getClass(typeid(Node)));
}

TEST_F(GameLogicTest, EveryNameThatDataMayUseBuildsItsOwnClass) {
    // Hostile units come ready to be placed; the player's units, planes and hired hands only constructed.
    // clang-format off
    const std::pair<std::vector<std::string_view>, bool> units[] = {
        {{"AdmiralEnemy", "ArmourEnemy", "BarrelBruteEnemy", "BerserkerEnemy", "BunkerEnemy", "DarkMageEnemy",
          "EngineeringShipEnemy", "ExplosiveBargeEnemy", "GhostShipEnemy", "GyrocopterEnemy", "HeadHunterEnemy",
          "HeavyGalleonEnemy", "HeavyWindSurferEnemy", "LightWindSurferEnemy", "LittleFishyEnemy", "LootGuardEnemy",
          "LootShipAfrican", "LootShipAsian", "LootShipWhiskey", "MarauderEnemy", "MediumGalleonEnemy",
          "NecromancerEnemy", "PedaloEnemy", "PiranhaEnemy", "RaftEnemy", "RaiderEnemy", "ResurrectionEnemy",
          "SkinBalloonEnemy", "RowBoatEnemy", "SpeedBoatEnemy", "SubmarineEnemy", "UndeadDolphinEnemy",
          "UndeadTurtleEnemy", "VespaEnemy", "WindshipEnemy", "WitchDoctorEnemy"}, true},
        {{"PufferBalloon", "HeroPlane1", "HeroPlane2", "HeroPlane3", "HeroPlane4", "NPCFriendlyNative",
          "NPCFriendlyPirateTwo"}, false},
    };
    // clang-format on
    for (const auto& [names, ready] : units) {
        for (std::string_view name : names) {
            const Ref<Enemy> unit = ManageObjectName::newEnemyWithName(name);
            ASSERT_TRUE(unit) << name;
            // Comparing the class name catches an entry that builds the wrong class.
            EXPECT_EQ(unit->getClassName(), name);
            EXPECT_EQ(!unit->getPropertyDictionary().isNull(), ready) << name;
        }
    }

    for (std::string_view name :
         {"MeteorShowerPower", "DroneBarragePower", "TentacleGrabPower", "ReaperPower", "PufferMinePower",
          "PufferBalloonPower", "TeleportPower", "ChickenSquadronPower", "PolymorphPower", "SniperShotPower",
          "GrenadesPower", "PoisonSpearPower", "ChumBaitPower", "ChainLightningPower", "LightningOverchargePower",
          "HellfireMissilePower", "FlyingBombPower"}) {
        const Ref<TowerPower> power = ManageObjectName::newPowerWithName(name);
        ASSERT_TRUE(power) << name;
        EXPECT_EQ(power->getClassName(), name);
        EXPECT_FALSE(power->getParentTower()) << name;
    }
    for (std::string_view name : {"ClusterBombWeapon", "BigBerthaWeapon", "CarpetBombWeapon", "SideWinderWeapon",
                                  "RocketFuryWeapon", "BombWeapon", "OilDropWeapon", "BambooMineWeapon"}) {
        const Ref<HeroPlaneWeapon> weapon = ManageObjectName::createHeroPlaneWeapon(name);
        ASSERT_TRUE(weapon) << name;
        EXPECT_EQ(weapon->getName(), name);
    }
    EXPECT_TRUE(as<HeroPlaneGun1>(ManageObjectName::createHeroPlaneTower("HeroPlaneGun1")));
    EXPECT_TRUE(as<HeroPlaneGun2>(ManageObjectName::createHeroPlaneTower("HeroPlaneGun2")));
    EXPECT_TRUE(as<HeroPlaneCannon3>(ManageObjectName::createHeroPlaneTower("HeroPlaneCannon3")));
    // Refused are a wrong first letter, the general class TowerPower, a power's name without its
    // ending and a gun numbered 3, though a cannon of that number exists.
    for (const char* unknown : {"meteorShowerPower", "TowerPower", "FlyingBomb", "HeroPlaneGun3"}) {
        EXPECT_FALSE(ManageObjectName::newPowerWithName(unknown)) << unknown;
        EXPECT_FALSE(ManageObjectName::createHeroPlaneWeapon(unknown)) << unknown;
        EXPECT_FALSE(ManageObjectName::createHeroPlaneTower(unknown)) << unknown;
    }
    // An unknown name gives null quietly: none of the refusals above may have been reported as a
    // problem.
    EXPECT_THAT(takeProblems(), IsEmpty());
}

}  // namespace
}  // namespace ombrelast
