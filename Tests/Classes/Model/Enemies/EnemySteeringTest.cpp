/*
 * Tests how enemies find their way: facing, lanes and their ends, teleports, shores, the
 * mothership and predicted positions. addLane() and addStraightLane() lay out paths, sail() sets
 * units on them, and referee_ counts what their arrival costs. The name of a lane matters, since a
 * LootPath is treated differently from an EnemyPath at its end. The shore tests fill the lists of
 * deep water in logic_ themselves, and one of them loads the real maps of the campaign.
 */
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Tests/Classes/Model/Enemies/EnemyTest.h"

namespace ombrelast {
namespace {

using EnemySteeringTest = EnemyTest;
using enum SpriteOrientation;

TEST_F(EnemySteeringTest, FacingFollowsTheHeading) {
    const auto unit = moor();
    // The pairs stand on both sides of a border, and 316 comes before 315 so that the last step is
    // a real turn and not Back once more.
    for (const auto& [degrees, facing] :
         {std::pair{45, Left}, {46, Front}, {135, Right}, {225, Back}, {316, Left}, {315, Back}}) {
        unit->updateOrientationForAngle(degrees);
        EXPECT_EQ(unit->getOrientation(), facing) << degrees;
        EXPECT_EQ(unit->getScaleX(), facing == Left ? -1 : 1) << degrees;
    }
    // A move of less than about 0.01 is too small to set a heading: 0.009 keeps the unit facing
    // back, and 0.011 turns it right.
    unit->updateOrientationWithMoveOffset({0.009f, 0});
    EXPECT_EQ(unit->getCurrentAnimation(), "idle_back");
    unit->updateOrientationWithMoveOffset({0.011f, 0});
    EXPECT_EQ(unit->getCurrentAnimation(), "idle_right");

    // Only the forced form applies the facing that the unit has already, and mirrors it again.
    unit->setScaleX(-1);
    unit->updateOrientation(Right);
    EXPECT_EQ(unit->getScaleX(), -1);
    unit->updateOrientation(Right, true);
    EXPECT_EQ(unit->getScaleX(), 1);
    EXPECT_EQ(unit->getCurrentAnimation(), "idle_right");
}

TEST_F(EnemySteeringTest, IndicesWrapOnLoopsOnly) {
    const auto lane = addStraightLane();
    const auto unit = sail(lane);
    const int last = lane->getSmoothPointCount() - 1;
    // From the last point an open lane stays where it is and a loop goes back to 0. The NPC loop
    // starts again at 2 and leaves out its first two points.
    for (const auto& [type, next] :
         {std::pair{PathFinderType::Open, last}, {PathFinderType::Loop, 0}, {PathFinderType::NPCLoop, 2}}) {
        lane->setType(type);
        EXPECT_EQ(unit->indexIncrementWithPointIndex(last), next);
    }
}

TEST_F(EnemySteeringTest, TheEndOfALaneCostsOneAttackAndTheEndOfALootLaneNone) {
    // Three units leave the map, but the raider's arrival alone may count. The stray ends on a
    // loot lane, and the deserter goes backwards from the last point and out at the start.
    const auto raider = sail(addStraightLane(200));
    const auto stray = sail(addStraightLane(200, "LootPath00"));
    // Turned round, a unit leaves by the start of its lane.
    const auto lane = addStraightLane(200, "EnemyPath01");
    const auto deserter = makeEnemy<RaftEnemy>();
    deserter->setPathDirection(-1);
    launch(*deserter, lane, lane->getSmoothPointCount() - 1);
    ASSERT_TRUE(stepUntil([&] { return logic_.getEnemies().empty(); }));
    step(1);
    EXPECT_EQ(referee_->attacks, 1);
    EXPECT_FALSE(raider->isValid());
    EXPECT_EQ(field_->getChildrenCount(), 0);
}

// Arrival is judged on each axis on its own.
TEST_F(EnemySteeringTest, AUnitArrivesWithinSixPointsOfTheEnd) {
    const auto lane = addStraightLane(200);
    const int last = lane->getSmoothPointCount() - 1;
    // 6 points still count as arrived and 6.01 do not. The gap (6, -6) is about 8.5 points long
    // and yet passes, because neither axis exceeds 6. It stands last since the referee's count is
    // not reset between the cases.
    for (const auto& [gap, attacks] : {std::pair{Point(6.01f, 0), 0}, {Point(0, -6.01f), 0}, {Point(6, -6), 1}}) {
        const auto unit = moor();
        unit->setPath(lane);
        unit->setPathIndex(last);
        unit->setPosition(lane->getSmoothPathPointAtIndex(last) + gap);
        unit->checkForPathEnd();
        EXPECT_EQ(referee_->attacks, attacks) << testing::PrintToString(gap);
    }
}

TEST_F(EnemySteeringTest, ATeleportHidesTheUnitAndStartsItAfreshOnTheNextLane) {
    const auto next = addLane({{900, 600}, {100, 600}}, "EnemyPath01");
    const auto first = addStraightLane(300);
    first->isTeleport = true;
    first->teleportedPath = "EnemyPath01";
    first->delay = 6;
    const auto unit = sail(first);
    ASSERT_TRUE(stepUntil([&] { return unit->getStatus() == EnemyStatus::Teleporting; }));
    EXPECT_EQ(unit->getPathIndex(), 0);
    // The wait is the delay divided by a tenth of the speed, so a unit with speed 30 stays away
    // for 2 seconds. The test looks 0.1 seconds before that moment and 0.1 after it.
    step(6 / (unit->speed() / 10) - 0.1f);
    EXPECT_FALSE(unit->isVisible() || unit->isValid());
    step(0.2f);
    EXPECT_TRUE(unit->isVisible() && unit->isValid());
    EXPECT_THAT(unit->getPosition(), isNear({900, 600}, 1));
}

TEST_F(EnemySteeringTest, ATeleportToALaneThatIsNotThereEndsAsAnAttackWithAWarning) {
    const auto first = addStraightLane(300);
    first->isTeleport = true;
    first->teleportedPath = "EnemyPath09";
    const auto unit = sail(first);
    ASSERT_TRUE(stepUntil([&] { return referee_->attacks == 1; }));
    EXPECT_THAT(warnings_, testing::Contains(testing::HasSubstr("leads nowhere")));
    // Without a lane to go to, the unit must not be left in the teleporting state, where it would
    // stay hidden; the trip ends as an ordinary attack.
    EXPECT_NE(unit->getStatus(), EnemyStatus::Teleporting);
}

TEST_F(EnemySteeringTest, ShipsSlideAlongAShoreThatFlyersCross) {
    // A low headland reaches over the lane.
    const auto water = PathFinder::create();
    // The first corner is repeated to close the outline. The headland's tip at (400, 280) is 20
    // points below the lane at y = 300, so the lane is on land from about x = 367 to 433.
    for (Point corner : {Point(0, 0), {1024, 0}, {1024, 400}, {600, 400}, {400, 280}, {200, 400}, {0, 400}, {0, 0}}) {
        water->addPointWithPosition(corner);
    }
    logic_.getDeepWaterAreas().push_back(water);
    logic_.getDeepWaterAreasMerged().push_back(water);
    const auto lane = addStraightLane(600);
    const auto ship = sail(lane);
    const auto flyer = sail<SkinBalloonEnemy>(lane);

    bool slid = false;
    EXPECT_TRUE(stepUntil([&] {
        // The slide is over long before the unit leaves, so it is remembered here for the check
        // after the loop.
        slid |= ship->isFollowingWall();
        EXPECT_TRUE(MapShared::pointIsInsideDeepWaterAreas(ship->getPosition()));
        EXPECT_NEAR(flyer->getPositionY(), 300, 0.5f);
        // A failed expectation ends the loop as well; otherwise it would be reported again in each
        // frame.
        return logic_.getEnemies().empty() || HasFailure();
    }));
    EXPECT_TRUE(slid);
    EXPECT_FALSE(ship->isFollowingWall());
}

// On a corner of the water, every slide touches the other side of the corner and leaves the water, however short.
TEST_F(EnemySteeringTest, AShipWedgedOnACornerOfTheWaterKeepsToIt) {
    const auto water = PathFinder::create();
    for (Point corner : {Point(100, 100), {700, 100}, {700, 500}, {100, 500}, {100, 100}}) {
        water->addPointWithPosition(corner);
    }
    logic_.getDeepWaterAreas().push_back(water);
    logic_.getDeepWaterAreasMerged().push_back(water);
    // The lane starts exactly on the corner and leads straight out of the water, so there is no
    // free way for the ship to follow.
    const auto ship = sail(addLane({{100, 100}, {60, 60}, {20, 20}}));
    for (int frame = 0; frame < 60; ++frame) {
        step();
        ASSERT_TRUE(Rect({100, 100}, {600, 400}).containsPoint(ship->getPosition()))
            << testing::PrintToString(ship->getPosition());
    }
}

// A unit that sticks at a shore or circles a lane's end would keep its level from ending.
TEST_F(EnemySteeringTest, FastAndSlowShipsReachTheEndOfEveryLaneOfTheCampaign) {
    for (int level = 1; level <= 12; ++level) {
        const Value paths = loadPropertyList(format("Maps/level%02d.plist", level))["Paths"];
        logic_.getDeepWaterAreas().clear();
        for (const auto& [name, entry] : paths.entries()) {
            const auto path = PathFinder::createWithName(name);
            path->addPointsFromOffsets(entry["Points"], {});
            if (name.starts_with("DeepWaterArea")) {
                // The outline read from the map is closed by adding its first point again.
                path->addPointWithPosition(path->getPoint().front());
                logic_.getDeepWaterAreas().push_back(path);
            } else if (name.starts_with("EnemyPath") || name.starts_with("LootPath")) {
                path->calculateSmoothLinePoints();
                // A modifier of 0.5 makes the boat half as fast again, while the galleon sails
                // unmodified. No time passes before the frame loop, so ships may be launched
                // before all water areas are read.
                sail<SpeedBoatEnemy>(path)->setSpeedModifier(0.5f);
                sail<HeavyGalleonEnemy>(path);
            }
        }
        logic_.getDeepWaterAreasMerged() = logic_.getDeepWaterAreas();
        // Allows 300 seconds at 30 frames a second, which is 9000 frames, and stops early once the
        // lanes are empty.
        for (int frame = 0; frame < 300 * 30 && !logic_.getEnemies().empty(); ++frame) {
            Scheduler::shared().update(1.0f / 30);
        }
        ASSERT_THAT(logic_.getEnemies(), testing::IsEmpty()) << "level " << level;
    }
}

// The lanes run on beyond the ship, so that touching her ends them here. From the side a unit slips behind her.
TEST_F(EnemySteeringTest, AUnitAttacksTheMothershipWhenItTouchesHer) {
    const Ref<Mothership> ship = Mothership::createMothership();
    ship->setPosition({800, 300});
    field_->addChild(ship);
    logic_.setMothership(ship);
    const Point centre = Utils::getUnanchoredPosition(ship);
    // Half of her shorter side is the distance at which a unit from below touches her.
    const float reach = 0.5f * std::min(ship->boundingBox().size.width, ship->boundingBox().size.height);

    struct Approach {
        const char* name;
        std::vector<Point> lane;
        bool fromBelow;
    };
    for (const auto& [name, points, fromBelow] : {Approach{"west", {{470, 295}, {670, 295}, {870, 295}}, false},
                                                  Approach{"south", {{800, 0}, {800, 200}, {800, 400}}, true}}) {
        SCOPED_TRACE(name);
        const int attacks = referee_->attacks;
        const auto unit = sail(addLane(points, name));
        Point last;
        ASSERT_TRUE(stepUntil([&] {
            // The unit is off the field once it has attacked, so its last position is noted while
            // it still has a parent.
            if (unit->getParent()) last = unit->getPosition();
            return referee_->attacks > attacks;
        }));
        if (fromBelow) {
            // The noted position can be one frame old, hence the extra distance that the unit
            // covers in a thirtieth of a second at full speed.
            EXPECT_LT(last.distance(centre), reach + unit->maxSpeed() / 30);
            EXPECT_LT(last.y, centre.y);
        } else {
            EXPECT_TRUE(unit->boundingBox().containsPoint(ship->getPosition() + Point(10, 10) * typeDevice()));
            EXPECT_LT(last.x, ship->getPositionX());
            // The order is worked out as if the unit were one point higher than the ship, and this
            // puts it behind her.
            EXPECT_EQ(unit->getZOrder(),
                      MapShared::calculateZOrderWithLayer(Enemy::kDefaultZOrderLayer, ship->getPositionY() + 1));
        }
    }
}

TEST_F(EnemySteeringTest, PredictionsIgnoreMildSlowdownsAndStopAtTheEnd) {
    const auto unit = sail(addStraightLane(), 1);
    unit->ensurePathIndexIsSet();
    const auto ahead = [&](float seconds) {
        return unit->futurePathPositionWithTime(seconds).x - unit->getPositionX();
    };
    // The modifier is now 0.2, which the prediction ignores: 5 seconds ahead are 5 times the
    // speed. Another -0.1 brings it to 0.1, and this one counts, giving 5 * 0.1 = 0.5 times the
    // speed.
    unit->setSpeedModifier(-0.8f);
    EXPECT_NEAR(ahead(5), 5 * unit->speed(), 0.1f);
    unit->setSpeedModifier(-0.1f);
    EXPECT_NEAR(ahead(5), 0.5f * unit->speed(), 0.1f);
    // The lane ends at x = 950, so however far ahead the question reaches, the answer stays there.
    // A unit that has stopped is predicted where it is.
    EXPECT_THAT(unit->futurePathPositionWithTime(1e4f), isNear({950, 300}));
    unit->stopFollowingPath();
    EXPECT_EQ(ahead(5), 0);
}

TEST_F(EnemySteeringTest, NoReturnIsLostOnceAndNeverToALootLane) {
    ChallengeManager& challenges = ChallengeManager::sharedInstance();
    challenges.setActive(true);
    // Tries the maps in turn until one makes this challenge active, so the test does not depend on
    // which level it belongs to.
    for (int level = 1; level <= 12 && !challenges.isActive(Challenge::kNoReturn); ++level) {
        logic_.setMapName(format("level%02d.plist", level));
    }
    sail(addStraightLane(200, "LootPath00"));
    step(1);
    EXPECT_EQ(referee_->defeats, 0);

    const auto lane = addStraightLane(400);
    // Two ships take the same lane, and the challenge must still be lost a single time.
    sail(lane);
    sail(lane);
    step(1);
    EXPECT_EQ(referee_->defeats, 0);
    step(8);
    EXPECT_EQ(referee_->defeats, 1);
}

}  // namespace
}  // namespace ombrelast
