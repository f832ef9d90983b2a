/*
 * Each relic power is fired at a point in a scene that holds a map layer and one straight lane,
 * and simulated time is then stepped to see what it does to ships, fliers and lanes. A shot
 * returns false when it is refused, so the tests check both that result and what follows. Several
 * assertions bracket a moment by looking just before and just after it, which makes the step
 * lengths part of what is tested.
 */
#include "Classes/Model/Mothership/RelicPower.h"

#include "Classes/Model/Mothership/Relics/KrakenPower.h"
#include "Classes/Model/Mothership/Relics/RockPower.h"
#include "Classes/Model/Mothership/Relics/TreasurePower.h"
#include "Classes/Model/Mothership/Relics/TwisterPower.h"
#include "Classes/Scenes/InGameScene/MapLayer.h"
#include "Tests/Classes/Model/Enemies/EnemyTest.h"

namespace ombrelast {
namespace {

class RelicPowerTest : public EnemyTest {
protected:
    // Differs from the heavy galleon only in isBoss(), so any difference in damage between the two
    // comes from that answer.
    struct Boss : HeavyGalleonEnemy {
        bool isBoss() const override { return true; }
    };

    RelicPowerTest() { logic_.setGameLayer(add(make<MapLayer>())); }

    template <class Power>
    static Ref<Power> relic(RelicPowerType type) {
        return as<Power>(RelicPower::create(type, &scene()));
    }

    // Lays ten points from x 50 to x 950, all at height y, and so parallel to the straight lane of
    // the fixture.
    Ref<PathFinder> addLaneAt(float y, const std::string& name) {
        std::vector<Point> points;
        for (int x = 50; x <= 950; x += 100) points.emplace_back(x, y);
        return addLane(points, name);
    }

    // Must stay declared before middle_, whose initialiser reads it; members are initialised in
    // order of declaration.
    Ref<PathFinder> lane_ = addStraightLane();
    Point middle_ = lane_->getSmoothPathPointAtIndex(45);
};

TEST_F(RelicPowerTest, TheKrakenRisesOnTheLastLaneInReach) {
    const auto kraken = relic<KrakenPower>(RelicPowerType::Kraken);
    // The reach ends just short of 90 points from the lane: 90 is refused and 89 accepted, after
    // which the kraken sits on the lane itself and not at the point of the shot.
    EXPECT_FALSE(kraken->fireWithPosition(middle_ + Point{0, 90}));
    ASSERT_TRUE(kraken->fireWithPosition(middle_ + Point{0, 89}));
    EXPECT_EQ(kraken->getKraken()->getPosition(), middle_);

    // The shot is exactly on the first lane, yet the lane added later wins because it is within
    // reach too.
    addLaneAt(360, "EnemyPath01");
    ASSERT_TRUE(kraken->fireWithPosition(middle_));
    EXPECT_NEAR(kraken->getKraken()->getPositionY(), 360, 0.01f);
    step(3);
    EXPECT_EQ(field_->getChildrenCount(), 0);
}

TEST_F(RelicPowerTest, TheKrakenKillsShipsAndFliersButOnlyWoundsABoss) {
    const Ref<Enemy> ship = moor<HeavyGalleonEnemy>(middle_ + Point{80, 0});
    const Ref<Enemy> flier = moor<GyrocopterEnemy>(middle_);
    const Ref<Enemy> boss = moor<Boss>(middle_);
    const Ref<Enemy> bystander = moor(middle_ + Point{140, 0});
    relic<KrakenPower>(RelicPowerType::Kraken)->fireWithPosition(middle_);
    // The blow falls between 1.2 and 1.35 seconds after the shot. A ship 80 points away is inside
    // it and one 140 points away is not.
    step(1.2f);
    EXPECT_FALSE(ship->isDead());
    step(0.15f);
    EXPECT_TRUE(ship->isDead());
    EXPECT_TRUE(flier->isDead());
    EXPECT_FLOAT_EQ(boss->HP(), boss->getMaxHP() * 0.9f);
    EXPECT_EQ(bystander->HP(), bystander->getMaxHP());
}

TEST_F(RelicPowerTest, FogSlowsEveryUnitUntilItLiftsOrIsStopped) {
    const auto fog = relic<RelicPower>(RelicPowerType::SeaFog);
    const Ref<Enemy> early = moor({1000, 740});
    ASSERT_TRUE(fog->fireWithPosition({}));
    EXPECT_FALSE(fog->fireWithPosition({}));
    // The late unit arrives 14 seconds into the fog and is still slowed, while a second later the
    // fog has lifted.
    step(14);
    const Ref<Enemy> late = moor();
    step(0.1f);
    EXPECT_NEAR(early->getSpeedModifier(), 0.3f, 0.001f);
    EXPECT_NEAR(late->getSpeedModifier(), 0.3f, 0.001f);
    step(1);
    EXPECT_FLOAT_EQ(early->getSpeedModifier(), 1);

    ASSERT_TRUE(fog->fireWithPosition({}));
    step(0.1f);
    // No step follows, so stopping must restore the speed at once and free the power for another
    // shot.
    fog->stop();
    EXPECT_FLOAT_EQ(late->getSpeedModifier(), 1);
    EXPECT_TRUE(fog->fireWithPosition({}));
}

TEST_F(RelicPowerTest, TheTwisterFlingsAShipBackAndItSailsOn) {
    const Ref<Enemy> ship = sail<HeavyGalleonEnemy>(lane_, 45);
    step(0.1f);
    relic<TwisterPower>(RelicPowerType::Twister)->fireWithPosition(middle_ + Point{60, 0});
    step(0.1f);
    const float health = ship->HP();
    EXPECT_LT(health, ship->getMaxHP());
    step(0.5f);
    const float landed = ship->getPositionX();
    // Index 45 is also where middle_ was taken, so the ship started there and has been thrown back
    // by more than 20 points.
    EXPECT_LT(landed, middle_.x - 20);
    step(1.2f);
    EXPECT_GT(ship->getPositionX(), landed);
    // Unchanged health shows that the twister struck once and did not hit the ship again as it
    // sailed on.
    EXPECT_EQ(ship->HP(), health);
}

TEST_F(RelicPowerTest, TiltSteersTheTwisterWithinTheMap) {
    const auto power = relic<TwisterPower>(RelicPowerType::Twister);
    power->fireWithPosition({500, 400});
    const auto tilt = [](Acceleration reading, int frames) {
        for (; frames > 0; --frames) {
            // The frame runs before the reading is handed over, so each reading first acts in the
            // following frame.
            step();
            Accelerometer::shared().handle(reading);
        }
    };
    Twister& twister = *power->getTwister();
    // This slight tilt counts as level: the twister stays where it was.
    tilt({0.1, -0.4, -1}, 30);
    EXPECT_THAT(twister.getPosition(), isNear({500, 400}));
    // Sixty frames at full tilt move it 180 points on each axis, about 3 a frame, from (500, 400)
    // to (680, 220).
    tilt({1, -1, -1}, 60);
    EXPECT_THAT(twister.getPosition(), isNear({680, 220}, 1));
    twister.setAccelerometerEnabled(false);
    tilt({1, -1, -1}, 30);
    EXPECT_THAT(twister.getPosition(), isNear({680, 220}, 1));
    twister.setAccelerometerEnabled(true);
    // Another 120 frames would carry it some 360 points further, to about (1040, -140), but it
    // stops at the limits of 924 and 20.
    tilt({1, -1, -1}, 120);
    EXPECT_THAT(twister.getPosition(), isNear({924, 20}));
}

TEST_F(RelicPowerTest, ASecondTwisterWaitsUntilTheFirstHasEndedOrBeenStopped) {
    const auto power = relic<TwisterPower>(RelicPowerType::Twister);
    ASSERT_TRUE(power->fireWithPosition(middle_));
    step(power->duration());
    // A shot is still refused when exactly the duration has passed, and accepted half a second
    // later.
    EXPECT_FALSE(power->fireWithPosition(middle_));
    step(0.5f);
    ASSERT_TRUE(power->fireWithPosition(middle_));

    power->stop();
    const Ref<Enemy> ship = sail(lane_, 45);
    step(0.2f);
    EXPECT_EQ(ship->HP(), ship->getMaxHP());
    EXPECT_TRUE(power->fireWithPosition(middle_));
}

TEST_F(RelicPowerTest, RocksNeedTwoLanesAndHoldShipsButNotFliersUntilTheyCrumble) {
    const auto rocks = relic<RockPower>(RelicPowerType::Rocks);
    EXPECT_FALSE(rocks->fireWithPosition(middle_));
    addLaneAt(300, "EnemyPath01");
    EXPECT_FALSE(rocks->fireWithPosition(middle_)) << "the lanes coincide";

    addLaneAt(340, "EnemyPath02");
    ASSERT_TRUE(rocks->fireWithPosition(middle_));
    EXPECT_GE(field_->getChildrenCount(), 5);
    step(1.5f);
    const Ref<Enemy> ship = sail<SpeedBoatEnemy>(lane_, 30);
    const Ref<Enemy> flier = sail<GyrocopterEnemy>(lane_, 30);
    // With the 1.5 seconds already stepped, this ends half a second before the rocks' duration is
    // over, so the ship must still be held.
    step(rocks->duration() - 2);
    EXPECT_LT(ship->getPositionX(), middle_.x);
    EXPECT_GT(flier->getPositionX(), middle_.x);
    step(5);
    EXPECT_GT(ship->getPositionX(), middle_.x + 50);
}

TEST_F(RelicPowerTest, RocksCrossTheChannelWhereRoutesShareALineAndAFliersLaneRunsAshore) {
    addLaneAt(330, "EnemyPath01");
    // Runs at the same height as the straight lane but with its points shifted by 3, so the two
    // share a line without sharing points.
    addLane({{53, 300}, {503, 300}, {953, 300}}, "EnemyPath02");
    addLaneAt(385, "EnemyPath03");
    const Ref<PathFinder> channel = PathFinder::create();
    for (Point corner : {Point{0, 240}, Point{1024, 240}, Point{1024, 380}, Point{0, 380}})
        channel->addPointWithPosition(corner);
    // Both lists receive the same single channel, 140 points high, which leaves the lane at 385
    // outside the water.
    logic_.getWaterAreas() = logic_.getWaterAreasMerged() = {channel};

    const auto rocks = relic<RockPower>(RelicPowerType::Rocks);
    ASSERT_TRUE(rocks->fireWithPosition(middle_));
    step(0.6f);
    ASSERT_GT(rocks->getChildrenCount(), 6);
    for (const Ref<Node>& post : rocks->getChildren()) EXPECT_NEAR(post->getPositionX(), middle_.x, 25);
}

TEST_F(RelicPowerTest, ChestsKeepApartAndTheSearchGivesUpWithoutRoom) {
    const auto treasure = relic<TreasurePower>(RelicPowerType::Treasure);
    addLaneAt(500, "EnemyPath01");
    const std::vector<Point> spots = treasure->chooseSpots();
    ASSERT_EQ(spots.size(), 5u);
    // Each spot counts itself, so a count of one means that no other chest lies within 120 points.
    for (const Point spot : spots)
        EXPECT_EQ(std::ranges::count_if(spots, [spot](Point other) { return spot.distance(other) < 120; }), 1);

    logic_.getEnemyPaths().clear();
    addLaneAt(60, "EnemyPath00");
    // With its only lane at height 60 the search returns nothing instead of running on, and the
    // shot still counts as fired.
    EXPECT_TRUE(treasure->chooseSpots().empty());
    EXPECT_TRUE(treasure->fireWithPosition({}));
}

}  // namespace
}  // namespace ombrelast
