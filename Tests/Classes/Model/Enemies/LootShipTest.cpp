/*
 * Tests how the loot ship depends on its guards: it gives up once the expected number of them has
 * died, can be taken by a tap only then, and slows almost to a halt while a guard crowds it or
 * loses its lead. The fixture lays one lane and sails the ship along it. Guards' deaths are either
 * reported straight to the ship's class by static calls or come from real units on the lane.
 */
#include "Classes/Model/Enemies/LootGuardEnemy.h"
#include "Classes/Model/Enemies/LootShip.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Tests/Classes/Model/Enemies/EnemyTest.h"

namespace ombrelast {
namespace {

class LootShipTest : public EnemyTest {
protected:
    LootShipTest() {
        PlayerProfile::sharedInstance().tutorialSeen(27);
        step(1);  // sounds are held back just after launch
    }

    Ref<LootShip> sailShip(int pointIndex) {
        Ref<LootShip> ship = sail<LootShipAsian>(lane_, pointIndex);
        // The shared helper has put the ship among the enemies. It is moved to the loot ship's own
        // slot, so that the list of enemies holds guards alone.
        logic_.removeEnemy(*ship);
        logic_.setLootShip(ship);
        step();
        return ship;
    }

    Ref<PathFinder> lane_ = addStraightLane(900, "LootPath00");
};

TEST_F(LootShipTest, SurrendersToTheLastGuardsDeathAndIsTakenOnce) {
    logic_.setLootGuardCount(3);
    const auto ship = sailShip(40);
    EXPECT_EQ(timesPlayed("loot_asian.mp3"), 1);
    LootShip::guardDidDie();
    LootShip::guardDidDie();
    // Two deaths out of three are not enough, and a tap before the surrender leaves the ship
    // sailing.
    ship->tapped();
    step(1.5f);
    EXPECT_TRUE(ship->getFollowingPath());

    LootShip::guardDidDie();
    EXPECT_FALSE(ship->getFollowingPath());
    step(0.5f);
    ship->tapped();
    // The young ship's second stop falls in its fade.
    step(0.8f);
    EXPECT_FALSE(ship->getSurrendering());
    step(2);
    EXPECT_EQ(logic_.getLootShip(), nullptr);
    EXPECT_EQ(field_->getChildrenCount(), 0);
    EXPECT_EQ(referee_->deaths, 0);
}

TEST_F(LootShipTest, SailsIntoViewBeforeItSurrenders) {
    const auto ship = sailShip(0);
    // Asked for at path index 0, the surrender has to wait until the index has passed
    // `MinimumDiePathPosition`.
    LootShip::stopLootShip();
    ASSERT_TRUE(stepUntil([&] { return ship->getSurrendering(); }));
    EXPECT_GT(ship->getPathIndex(), ship->getPropertyDictionary()["MinimumDiePathPosition"].asInt());
}

TEST_F(LootShipTest, AResetCancelsTheSurrenderAndAnEscapedShipIsForgotten) {
    const auto ship = sailShip(0);
    LootShip::stopLootShip();
    // The ship has not yet reached the place where it may give up, so the request is still pending
    // and can be withdrawn.
    LootShip::resetDiedGuardsCount();
    ASSERT_TRUE(stepUntil([&] { return !ship->getParent(); }));
    EXPECT_EQ(logic_.getLootShip(), nullptr);
    LootShip::stopLootShip();
    EXPECT_FALSE(ship->getSurrendering());
}

TEST_F(LootShipTest, EachCrowdedGuardHoldsTheShipUntilItIsClearOrSunk) {
    const auto ship = sailShip(20);
    const auto near = sail<LootGuardEnemy>(lane_, 22);
    sail<LootGuardEnemy>(lane_, 26);
    step(0.1f);
    kill(*near);
    step(0.3f);
    EXPECT_FLOAT_EQ(ship->getSpeedModifier(), 0.001f);
    // The guard at 22 is dead, but the one at 26 keeps the ship slow until it too has left the
    // battle.
    ASSERT_TRUE(stepUntil([&] { return logic_.getEnemies().empty(); }));
    EXPECT_EQ(ship->getSpeedModifier(), 1);
    EXPECT_EQ(referee_->attacks, 0);
}

// Here a path point is 30 units long, so that the lead can be judged apart from crowding.
TEST_F(LootShipTest, AGuardHoldsTheShipOnlyOnceItsLeadHasShrunkByMoreThanFive) {
    const auto lane = addLane({{50, 500}, {350, 500}, {650, 500}, {950, 500}}, "LootPath01");
    const auto place = [&](Enemy& unit, int pointIndex) {
        unit.setPathIndex(pointIndex);
        unit.setPosition(lane->getSmoothPathPointAtIndex(pointIndex));
    };
    const auto ship = makeEnemy<LootShipAsian>();
    ship->setPath(lane);
    place(*ship, 10);
    field_->addChild(ship);
    logic_.setLootShip(ship);
    const auto guard = moor<LootGuardEnemy>();
    guard->setPath(lane);
    place(*guard, 22);
    step();
    ASSERT_EQ(ship->getSpeedModifier(), 1);

    // The ship stays at index 10, and the guard's lead starts at 22 - 10 = 12. At 17 the lead is
    // 7, a loss of 5, which does not hold the ship; at 16 it is 6, a loss of 6, which does. The
    // second 16 shows that the hold lasts while nothing changes.
    for (const auto& [pointIndex, holding] : {std::pair{17, false}, {16, true}, {16, true}, {17, false}}) {
        SCOPED_TRACE(pointIndex);
        place(*guard, pointIndex);
        // Even the smallest lead, 6 points of 30 units, leaves about 180 units between the two.
        ASSERT_GE(guard->getPosition().distance(ship->getPosition()), 80);
        step();
        EXPECT_FLOAT_EQ(ship->getSpeedModifier(), holding ? 0.001f : 1);
    }
}

}  // namespace
}  // namespace ombrelast
