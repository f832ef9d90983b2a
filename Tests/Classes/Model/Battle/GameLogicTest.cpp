#include "Classes/Model/Battle/CCClass.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Battle/ZOrderManager.h"
#include "Classes/Model/NPC/NPCFriendlyNativeTwo.h"
#include "Classes/Model/NPC/NPCFriendlyPirate.h"
#include "Classes/Model/NPC/NPCFriendlyPirateTwo.h"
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

    EXPECT_THAT(logic_.enemiesInRangeOf({500, 300}, 100), ElementsAre(flier, onEdge));
    EXPECT_THAT(logic_.enemiesInRangeOf({500, 300}, 100, EnemyTypeMask::surfaceOnly()), ElementsAre(onEdge));
    EXPECT_THAT(logic_.enemiesInRangeOf({600, 300}, 0), IsEmpty());
}

TEST_F(GameLogicTest, RangeQueriesFollowUnitsAsTheyMoveAndLeave) {
    const auto anywhere = [] { return Point{randomBelow(1200) - 90, randomBelow(950) - 90}; };
    for (int count = 0; count < 80; ++count) moor(anywhere());
    for (int round = 0; round < 60; ++round) {
        const Enemies all = logic_.getEnemies();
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

TEST_F(GameLogicTest, SortsTheUnitNearestToTheShipFirst) {
    const auto lane = addStraightLane();
    const Ref<Enemy> middle = sail(lane, 30), leader = sail(lane, 45), last = sail(lane, 15);
    step();
    EXPECT_THAT(logic_.sortedEnemiesInRangeOf({400, 300}, 400), ElementsAre(leader, middle, last));
    EXPECT_THAT(GameLogic::sortedEnemiesWithSet({last, leader, last}), ElementsAre(leader, last));
}

TEST_F(GameLogicTest, AFlaggedEffectIsDrawnInFrontOfTheEnemiesItOverlaps) {
    EXPECT_EQ(MapShared::calculateZOrderWithLayer(6, 768), 9984000);
    EXPECT_EQ(MapShared::calculateZOrderWithLayer(6, 0), 10752000);

    moor({500, 310})->setZOrder(40);
    moor({500, 300})->setZOrder(41);
    moor({900, 100})->setZOrder(99);
    Ref<Node> blast = Node::create();
    blast->setPosition({500, 320});
    ZOrderManager& manager = ZOrderManager::sharedManager();
    manager.addFlaggedObject(blast);
    manager.updateZOrder();
    EXPECT_EQ(blast->getZOrder(), 42);

    // A second flag is undone alone.
    manager.addFlaggedObject(blast, ZOrderRule::None);
    manager.removeFlaggedObject(blast);
    blast->setZOrder(0);
    manager.updateZOrder();
    EXPECT_EQ(blast->getZOrder(), 42);

    blast.reset();
    step();
    manager.updateZOrder();
    EXPECT_THAT(manager.getFlaggedObjects(), IsEmpty());
}

TEST_F(GameLogicTest, TheMapNumberIsReadFromTheLevelFileName) {
    for (const auto& [name, number] : {std::pair{"level12.plist", 12},
                                       {"level02.plist", 2},
                                       {"level123456789.plist", 1234567},
                                       {"level", 0},
                                       {"", 0}}) {
        logic_.setMapName(name);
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
        EXPECT_EQ(challenges.challengeActive(), Challenge::kNone);
    }
}

TEST_F(GameLogicTest, ClassesGoByTheirExactNames) {
    const Ref<Enemy> boat = ManageObjectName::newEnemyWithName("RowBoatEnemy");
    ASSERT_TRUE(boat);
    EXPECT_GT(boat->HP(), 0);
    for (const char* unknown : {"rowBoatEnemy", "LootShip", "FlyingBomb", "NPCFriendlyPirate", "NPCFriendlyNativeTwo"})
        EXPECT_FALSE(ManageObjectName::newEnemyWithName(unknown)) << unknown;
    EXPECT_TRUE(as<NPCFriendlyPirateTwo>(ManageObjectName::newEnemyWithName("NPCFriendlyPirateTwo")));
    EXPECT_TRUE(as<NPCFriendlyNative>(ManageObjectName::newEnemyWithName("NPCFriendlyNative")));
    // The shops hire every kind.
    EXPECT_TRUE(as<NPCFriendlyPirate>(ManageObjectName::newHiredUnitWithName("NPCFriendlyPirate")));
    EXPECT_EQ(CCClass::getClassName(typeid(RowBoatEnemy*)), "RowBoatEnemy");
    EXPECT_FALSE(CCClass::getClass(typeid(Node)));
}

}  // namespace
}  // namespace ombrelast
