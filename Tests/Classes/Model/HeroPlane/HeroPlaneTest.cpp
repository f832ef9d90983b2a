// Orders, runs, guns and levels.

#include "Classes/Model/HeroPlane/HeroPlaneGun.h"
#include "Classes/Model/HeroPlane/HeroPlanes.h"
#include "Classes/Scenes/InGameScene/Dialogs/VictoryScreen.h"
#include "Tests/Classes/Model/HeroPlane/HeroTest.h"

namespace ombrelast {
namespace {

using HeroPlaneTest = HeroTest;

/// A straight lane of `points` evenly spaced points; few of them leave its smoothed points far apart.
Ref<PathFinder> laneThrough(Point from, Point to, int points = 50) {
    // Both ends are included, so the default 50 points make 49 gaps. Over a lane 900 long that is
    // about 18 units each.
    Ref<PathFinder> lane = PathFinder::create();
    for (int point = 0; point < points; ++point)
        lane->addPointWithPosition(from.lerp(to, static_cast<float>(point) / static_cast<float>(points - 1)));
    lane->calculateSmoothLinePoints();
    lane->calculateDistancesToMothership();
    return lane;
}

TEST_F(HeroPlaneTest, ARunFollowsTheLaneFromBorderToBorder) {
    // The lane ends at x = 0 and x = 900, but the run is drawn on along the same line to the
    // borders, which lie 170 outside a screen 1024 wide: at -170 and 1194.
    const auto level = trajectoryAlongPath(*laneThrough({0, 300}, {900, 300}), 10);
    ASSERT_TRUE(level);
    EXPECT_THAT(level->entry, isNear({-170, 300}));
    EXPECT_THAT(level->exit, isNear({1194, 300}));
    // All points of this lane coincide, so it has no direction and no run can be laid.
    EXPECT_FALSE(trajectoryAlongPath(*laneThrough({0, 0}, {0, 0}), 10));
    // Its direction is measured within 20 points of the spot, and a lane of two points has no neighbour that near.
    EXPECT_FALSE(trajectoryAlongPath(*laneThrough({0, 300}, {900, 300}, 2), 0));

    // With no lean the course is exactly vertical, where a slope would mean dividing by zero; the
    // tiny lean is the case right beside it. Both must give the same strafe. It is centred 100
    // before the target, at y = 400, and reaches 105 either way, which is 0.7 of the range of 150.
    for (const float lean : {0.0f, 0.001f}) {
        const AirstrikeCourse course = planAirstrike({900, -170}, {900 + lean, 938}, {900, 500}, 150, 100);
        EXPECT_THAT(course.strafeStart, isNear({900, 295}));
        EXPECT_THAT(course.strafeEnd, isNear({900, 505}));
    }
}

TEST_F(HeroPlaneTest, StrafesOnlyAroundThePointBeforeItsTarget) {
    openWithHero(1);
    setInEveryLevel("Speed", 300);
    setInEveryLevel("Range", 150);
    const int height = plane().getShadowDistanceY();
    plane().airstrikeFromPoint({1194, 400}, {-170, 400}, {600, 400});
    EXPECT_EQ(plane().getCurrentAnimation(), "idle_E");
    EXPECT_EQ(plane().getScaleX(), -1);

    int frames = 0;
    float first = 0, last = 0;
    // The bound stops just short of the exit at -170, so that rounding cannot keep the loop going.
    // The limit of 600 frames ends it if the plane never arrives.
    for (; plane().getPositionX() > -169.9f && frames < 600; ++frames) {
        step();
        if (!planeIs(HeroPlaneState::Strafing)) continue;
        last = plane().getPositionX();
        if (first == 0) first = last;
    }
    // The way is 1364 long. At a steady 300 a second it would take about 4.5 s, so the expected
    // time needs faster flight on part of it.
    EXPECT_NEAR(frames / 60.0, 3.25, 0.04);
    // The plane comes from the east, so the point 100 before the target is x = 700, and the strafe
    // covers 150 on either side: 850 to 550. The tolerance of 8 is a little more than one frame's
    // flight at 300 a second, which is 5.
    EXPECT_NEAR(first, 850, 8);
    EXPECT_NEAR(last, 550, 8);
    EXPECT_EQ(plane().getShadowDistanceY(), height);
}

TEST_F(HeroPlaneTest, ARunEntersOnTheSideNearerItsTarget) {
    // Spots whose nearer border comes first, and later, in the order bottom, left, top, right.
    for (const int pointsAhead : {-100, -60, 0}) {
        openWithHero(1);
        const Ref<Enemy> target = anchorTarget(pointsAhead);
        ASSERT_TRUE(stepUntil([] { return !planeIs(HeroPlaneState::Ready); }, 1));
        // Read in the first step after the plane has left Ready, when it has hardly moved from its
        // entry.
        const Point entry = plane().getPosition();
        EXPECT_LT(entry.distance(target->getPosition()),
                  plane().getAirstrikeFinalPoint().distance(target->getPosition()))
            << pointsAhead;
    }
}

TEST_F(HeroPlaneTest, StaysReadyWithoutSpeed) {
    openWithHero(1);
    setInEveryLevel("Speed", 0);
    anchorTarget();
    step(1);
    EXPECT_TRUE(planeIs(HeroPlaneState::Ready));
    // The plane passes over a ship that it could otherwise attack, and does not hold on to it as a
    // target either.
    EXPECT_FALSE(plane().getTargetEnemy());
}

TEST_F(HeroPlaneTest, TheNextRunGoesForTheLeadingShipUnlessTheMarkerIsOff) {
    openWithHero(1);
    const Ref<Enemy> first = anchorTarget();
    ASSERT_TRUE(stepUntil([] { return !planeIs(HeroPlaneState::Ready); }, 1));
    // This ship appears during a run. The run keeps the target it began with, and the new leader
    // is chosen when the next one starts.
    const Ref<Enemy> leader = anchorTarget(8);
    step(0.2f);
    EXPECT_EQ(plane().getTargetEnemy(), first.get());
    EXPECT_TRUE(stepUntil([&] { return plane().getTargetEnemy() == leader.get(); }, 15));

    plane().getAreaMarker()->setActive(false);
    ASSERT_TRUE(stepUntil([] { return planeIs(HeroPlaneState::Ready); }, 15));
    // A fresh ship makes sure that the plane stays Ready because of its marker and not for want of
    // a target.
    anchorTarget();
    step(1);
    EXPECT_TRUE(planeIs(HeroPlaneState::Ready));
}

TEST_F(HeroPlaneTest, APlaneWithoutLevelsIsRefused) {
    struct BarePlane : HeroPlane1 {
        // Takes the levels out as the properties are handed over, so that the rest of the start-up
        // runs as for a real plane.
        void setupEnemyWithDictionary(const Value& properties) override {
            Value bare = properties;
            bare.remove("Levels");
            HeroPlane1::setupEnemyWithDictionary(bare);
        }
    };
    openWithHero(0);
    EXPECT_FALSE(make<BarePlane>()->initEnemy());
    EXPECT_EQ(takeProblems().size(), 1u);
    EXPECT_TRUE(nodesOfClass<AreaMarker>().empty());
}

TEST_F(HeroPlaneTest, TheMarkerStartsAtItsMapsSpotOrMidScreen) {
    // The level file, where the marker first stands, and the plane kills that win "high_flier" there.
    struct Map {
        const char* file;
        Point marker;
        int kills;
    };
    openWithHero(0);
    for (const Map& map : {Map{"level01.plist", {285, 420}, 80},
                           {"level06.plist", {880, 450}, 60},
                           {"level12.plist", {420, 230}, 80},
                           {"level13.plist", {512, 384}, 80}}) {
        // The name has to be set before the plane is made, as the marker's spot and the number of
        // kills both depend on the map. The last map shows the fallback to mid-screen, (512, 384).
        logic().setMapName(map.file);
        const Ref<HeroPlane> plane = make<HeroPlane1>();
        ASSERT_TRUE(plane->initEnemy()) << map.file;
        EXPECT_EQ(plane->getAreaMarker()->getPosition(), map.marker) << map.file;
        EXPECT_EQ(HeroPlane::getHeroChallangeKillsNumber(), map.kills) << map.file;
        plane->removeFromParent();
    }
}

TEST_F(HeroPlaneTest, ABoundaryAngleBelongsToTheEarlierHeading) {
    using enum HeroPlaneDirection;
    // Headings are 45 degrees apart, and most of these angles lie on the border between two. N is
    // at 270 and NE at 225, so 247 is between them and goes to N; 337 is between W at 360 and NW
    // at 315 and goes to W.
    for (const auto& [angle, heading] : {std::pair{247, N}, {202, NE}, {180, E}, {67, S}, {22, SW}, {337, W}, {0, W}})
        EXPECT_EQ(HeroPlane::getDirectionForAngle(angle), heading) << angle;
}

TEST_F(HeroPlaneTest, EachHeadingShowsItsPictureWithThePropellerAndGunsInPlace) {
    struct Heading {
        int angle;
        const char* body;
        float flip;
        const char* propeller;
        float propellerScaleY;
        int firstGunZ, secondGunZ;
    };
    openWithHero(2);
    const HeroPlaneTower& first = *plane().getTowers().at(0);
    const HeroPlaneTower& second = *plane().getTowers().at(1);
    // The angles 45, 0 and 315 show eastern pictures with the x scale at -1. The propeller has no
    // northern pictures here: for 270 and 225 it takes the southern ones and turns them over with
    // its y scale.
    for (const Heading& heading : {
             Heading{270, "idle_N", 1, "idle_S", -1, -10, -10},
             {225, "idle_NE", 1, "idle_SE", -1, -10, -10},
             {180, "idle_E", 1, "idle_E", 1, -10, 10},
             {135, "idle_SE", 1, "idle_SE", 1, 10, 10},
             {90, "idle_S", 1, "idle_S", -1, 10, 10},
             {45, "idle_SE", -1, "idle_SE", 1, 10, 10},
             {0, "idle_E", -1, "idle_E", 1, -10, 10},
             {315, "idle_NE", -1, "idle_SE", -1, -10, -10},
         }) {
        plane().updateOrientationForAngle(heading.angle);
        const PlanePropeller& propeller = *plane().propellers().at(0);
        EXPECT_EQ(plane().getCurrentAnimation(), heading.body) << heading.angle;
        EXPECT_EQ(plane().getScaleX(), heading.flip) << heading.angle;
        EXPECT_EQ(propeller.getCurrentAnimation(), heading.propeller) << heading.angle;
        EXPECT_EQ(propeller.getScaleY(), heading.propellerScaleY) << heading.angle;
        EXPECT_EQ(first.getZOrder(), heading.firstGunZ) << heading.angle;
        EXPECT_EQ(second.getZOrder(), heading.secondGunZ) << heading.angle;
    }
}

TEST_F(HeroPlaneTest, DamageRaisesTheLevelAndTheExcessIsLost) {
    openWithHero(1);
    setInEveryLevel("DamageToNextLevel", 100);
    const Ref<Enemy> raft = spawnEnemy("RaftEnemy", 0, 30);
    plane().damagedEnemy(*raft, 50);  // healing
    plane().damagedEnemy(*raft, -99);
    EXPECT_EQ(plane().getLevel(), 0);
    // The bar stands at 99 of 100 here, so dividing by 0.99 gives the width of a full bar for the
    // check at the end.
    const float fullWidth = plane().getLevelProgressBar()->getTextureRect().size.width / 0.99f;
    EXPECT_GT(fullWidth, 0);
    plane().damagedEnemy(*raft, -1);
    EXPECT_EQ(plane().getLevel(), 1);
    // 150 against a need of 100 gains one level, and the other 50 are not carried over.
    plane().damagedEnemy(*raft, -150);
    EXPECT_EQ(plane().getLevel(), 2);
    EXPECT_EQ(plane().getDamageDoneThisLevel(), 0);

    raiseToTopLevel();
    plane().damagedEnemy(*raft, -500);
    // Levels count from 0, so the top one is one less than their number. Damage is still added up
    // there, but the bar stays at its full width even at 500 of 100.
    EXPECT_EQ(plane().getLevel() + 1, plane().getMaxLevels());
    EXPECT_EQ(plane().getDamageDoneThisLevel(), 500);
    EXPECT_NEAR(plane().getLevelProgressBar()->getTextureRect().size.width, fullWidth, 0.5f);
}

TEST_F(HeroPlaneTest, TheButtonAndATapMoveTheMarker) {
    openWithHero(2);
    const AreaMarker& marker = *plane().getAreaMarker();
    press("FA_2.png");
    EXPECT_TRUE(plane().getIsSelected());
    press("FA_2.png");
    EXPECT_FALSE(level().getSelectedPlane());
    // The second press has deselected the plane, so this tap leaves the marker where it was.
    tapMap({500, 400});
    EXPECT_EQ(marker.getPosition(), Point(880, 450));

    step(1);
    press("FA_2.png");
    tapMap({500, 400});
    EXPECT_THAT(marker.getPosition(), isNear({500, 400}, 1));
    // The selection outlasts the tap by more than 0.1 s and is gone by 0.25 s. The range is still
    // full at 1.95 s and has faded by 2.3 s.
    step(0.1f);
    EXPECT_TRUE(plane().getIsSelected());
    step(0.15f);
    EXPECT_FALSE(plane().getIsSelected());
    step(1.7f);
    EXPECT_EQ(marker.getRangeSprite()->getOpacity(), 255);
    step(0.35f);
    EXPECT_EQ(marker.getRangeSprite()->getOpacity(), 0);
    EXPECT_EQ(marker.getFlagSprite()->getOpacity(), 0);

    // A tap while the range shows keeps it up for two seconds more.
    press("FA_2.png");
    tapMap({500, 400});
    step(1.5f);
    press("FA_2.png");
    tapMap({520, 400});
    // Three seconds have gone by since the first of these two taps, but only 1.5 since the second,
    // so the range would be gone had the second not started the time afresh.
    step(1.5f);
    EXPECT_EQ(marker.getRangeSprite()->getOpacity(), 255);

    // Calling `selected` directly shows that the plane itself heeds the disabled menu, not just
    // its button.
    hud().getHeroIconMenu()->setEnabled(false);
    plane().selected();
    EXPECT_FALSE(level().getSelectedPlane());
}

TEST_F(HeroPlaneTest, EachWaveShowsTheFlagForTwoSeconds) {
    openWithHero(1);
    const RSAnimatedSprite& flag = *plane().getAreaMarker()->getFlagSprite();
    EXPECT_EQ(flag.getOpacity(), 0);
    for (const int wave : {1, 2}) {
        if (wave == 1) startEmptyBattle();
        if (wave == 2) skipToWave(2);
        step(0.2f);
        EXPECT_EQ(flag.getOpacity(), 255) << wave;
        step(2.1f);
        EXPECT_EQ(flag.getOpacity(), 0) << wave;
    }
}

TEST_F(HeroPlaneTest, ALevelGainedInABurstMayLeaveFewerGuns) {
    openWithHero(3);
    Value properties = plane().getPropertyDictionary();
    Value& levels = properties.edit("Levels");
    // One point of damage ends the first level. That level gets the guns of the tenth, while the
    // next loses its second gun, so the level-up comes from a burst and leaves a shorter list of
    // guns behind.
    levels.edit(0).set("DamageToNextLevel", 1);
    levels.edit(0).set("Towers", levels[9]["Towers"]);
    levels.edit(1).edit("Towers").removeAt(1);
    plane().setPropertyDictionary(properties);
    // The plane was already set up from the old properties, so the new guns appear only after this
    // call.
    plane().setupForCurrentLevel();
    anchorTarget();

    ASSERT_TRUE(stepUntil([] { return plane().getLevel() == 1; }, 10));
    EXPECT_EQ(plane().getDamageDoneThisLevel(), 0);
    // The label counts from 1, so level index 1 reads as 2.
    EXPECT_EQ(plane().getLevelLabel()->getString(), "2");
    EXPECT_EQ(nodesOfClass<HeroPlaneTower>().size(), 1u);
    EXPECT_EQ(nodesOfClass<PlanePropeller>().size(), 1u);
    // Shows that the gun that is left still fires and does damage after the change.
    EXPECT_TRUE(stepUntil([] { return plane().getDamageDoneThisLevel() > 0; }, 20));
}

TEST_F(HeroPlaneTest, AGunWithoutItsRangesIsLeftOut) {
    openWithHero(1);
    Value guns = plane().levelAttributes()["Towers"];
    guns.edit(0).remove("BlastRadius");
    setInEveryLevel("Towers", guns);
    // Only the gun without its `BlastRadius` is dropped, with one problem reported; the other is
    // still mounted.
    EXPECT_EQ(plane().getTowers().size(), 1u);
    EXPECT_EQ(takeProblems().size(), 1u);
}

TEST_F(HeroPlaneTest, TheSixtiethKillWinsTheChallenge) {
    openWithHero(0, GamedDifficulty::Challenge);
    startEmptyBattle();
    for (int left = 60; left > 0; --left) {
        // Checked before each kill, so that a label that is off by one or a victory that comes
        // early fails at the kill where it happens.
        ASSERT_EQ(plane().getEnemiesLeftChallangeLabel()->getString(), std::to_string(left));
        ASSERT_TRUE(nodesOfClass<VictoryScreen>().empty());
        const Ref<Enemy> raft = spawnEnemy("RaftEnemy", 0, 30);
        // The plane is passed as the damager, which is how the kill is credited to it.
        raft->modifyHPModifiedBy(-raft->HP(), &plane());
    }
    EXPECT_EQ(nodesOfClass<VictoryScreen>().size(), 1u);
}

TEST_F(HeroPlaneTest, TheLastKillWinsNothingAfterADefeat) {
    openWithHero(0, GamedDifficulty::Challenge);
    startEmptyBattle();
    // One kill short of the goal. The ship then loses all its lives, so the defeat is settled
    // before the sixtieth kill is counted.
    plane().setEnemiesKilled(59);
    ship().looseLives(ship().getLives());
    plane().addEnemyKilled();
    EXPECT_TRUE(nodesOfClass<VictoryScreen>().empty());
}

}  // namespace
}  // namespace ombrelast
