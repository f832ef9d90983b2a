/*
 * Drives a level through simulated touches and map taps to check how the ship's cannon is aimed
 * and how relics and pirate powers are targeted. The fixture's helpers turn a bearing around the
 * ship into a point on the screen, and step() spaces the touches, since what a touch does depends
 * on how long it is held. The ring, a targeted relic and a targeted pirate power give way to one
 * another, and a guided step changes some of the answers. Outcomes are read from the ship's angle,
 * the displayed menu, the profile's stock and the refusal auras in the scene.
 */
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Towers/Effects/Auras.h"
#include "Classes/Scenes/InGameScene/Menus/RotaCannonSubMenu.h"
#include "Tests/Support/LevelChoice.h"
#include "Tests/Support/LevelTest.h"

namespace ombrelast {
namespace {

class AimingTest : public LevelTest {
protected:
    AimingTest() { openLevel(1); }

    static RotaCannonSubMenu* ring() { return level().getRotaCannonMenu(); }
    static size_t refusalsShown() { return nodesOfClass<PowerUnavailableAura>().size(); }
    static Point middleOfLane() {
        const PathFinder& lane = *logic().getEnemyPaths()[0];
        return lane.getSmoothPathPointAtIndex(lane.getSmoothPointCount() / 2);
    }

    // Bringing the ship into view may move the map, so points from atBearing have to be worked out
    // after this call.
    static Point shipOnScreen() { return bringIntoView(level(), ship().triggerPosition()); }
    /// On the screen, at that share of the cannon's range.
    static Point atBearing(float degrees, float reach = 0.9f) {
        // Bearing 0 lies along the map's positive y axis. The default reach of 0.9 stays within
        // the range, while 1.2 falls outside it.
        const Point arm = Point(0, reach * ship().triggerRange()).rotated(-toRadians(degrees));
        return level().getMapLayer()->convertToWorldSpace(ship().triggerPosition() + arm);
    }
    static void pointFromShipTo(float degrees) {
        touchDown(shipOnScreen());
        // The finger rests for 0.2 s before it moves, because a briefer touch opens the ring
        // without being passed on to it.
        step(0.2f);
        touchMove(atBearing(degrees));
        step();
        touchUp(atBearing(degrees));
        step();
    }
    // A drag that starts away from the ship turns the cannon by the angle it covers, not to the
    // finger's own bearing.
    static void turn(float from, float to) {
        touchDown(atBearing(from));
        step();
        touchMove(atBearing(to));
        step();
        touchUp(atBearing(to));
        step();
    }
};

TEST_F(AimingTest, AFingerFromTheShipPointsTheCannonAndAnotherTurnsIt) {
    pointFromShipTo(330);
    EXPECT_NEAR(ship().getRotaCannonAngle(), 330, 0.1f);
    const Point view = level().getMapLayer()->getPosition();
    turn(270, 320);
    // The drag covers 320 - 270 = 50 degrees, so 330 becomes 380, which wraps round to 20.
    EXPECT_NEAR(ship().getRotaCannonAngle(), 20, 0.1f);
    EXPECT_EQ(level().getMapLayer()->getPosition(), view);

    // The ring outlasts the touch by about a second: it is still up after 0.9 s and gone 0.5 s
    // later.
    step(0.9f);
    EXPECT_NE(ring(), nullptr);
    step(0.5f);
    EXPECT_TRUE(nodesOfClass<RotaCannonSubMenu>().empty());
    EXPECT_TRUE(level().getMapLayer()->getAllowZoomingAndScaling());
    for (const Node* part : nodesOfClass<Node>(ship())) EXPECT_NE(part->debugName(), "rotaCannon.png");
}

TEST_F(AimingTest, InTheGuidedStepAFingerFromTheShipPointsTheCannon) {
    level().tutorialPause(true);
    level().getToolTips().set(ToolTip::toolTipRotaCannon, Node::create());
    pointFromShipTo(330);
    EXPECT_NEAR(ship().getRotaCannonAngle(), 330, 0.1f);
    EXPECT_FALSE(level().getToolTips().isUp(ToolTip::toolTipRotaCannonAim));
}

TEST_F(AimingTest, ATapATouchOutsideOrASecondFingerClosesTheRing) {
    const std::function<void()> closers[] = {
        [] { tap(atBearing(300)); },
        [] { touchDown(atBearing(300, 1.2f)); },
        [] { touchDown(atBearing(300)), touchDown(atBearing(330), 1); },
    };
    for (const auto& close : closers) {
        tap(shipOnScreen());  // too brief to be passed on to the ring
        ASSERT_NE(ring(), nullptr);
        EXPECT_FALSE(ring()->getOpenedByShipTouch());
        close();
        EXPECT_EQ(ring(), nullptr);
        // Two of the closers leave fingers on the screen, which would otherwise reach into the
        // next round.
        TouchDispatcher::shared().cancelAllTouches();
        level().dismissMenu(level().getDislayedMenu());
        step(0.5f);
    }
}

TEST_F(AimingTest, TheGuidedStepWaitsForTheRightBearingEvenAfterALostTouch) {
    level().getToolTips().set(ToolTip::toolTipRotaCannonAim, Node::create());
    touchDown(shipOnScreen());
    step(0.2f);
    TouchDispatcher::shared().cancelAllTouches();
    step(3);
    ASSERT_NE(ring(), nullptr);

    ship().setRotaCannonAngle(200);
    // 200 + 50 = 250 leaves the tip up. The next drag of 60 degrees brings the cannon to 310,
    // which is accepted.
    turn(270, 320);
    step(3);
    ASSERT_NE(ring(), nullptr);
    EXPECT_TRUE(level().getToolTips().isUp(ToolTip::toolTipRotaCannonAim));
    turn(270, 330);
    EXPECT_FALSE(level().getToolTips().isUp(ToolTip::toolTipRotaCannonAim));
}

TEST_F(AimingTest, ARelicKeepsItsStockUntilTheWavesRun) {
    profile().setRelicPowerAmountOfType(RelicPowerType::SeaFog, 1);
    level().enableSelectionOfRelicWithType(RelicPowerType::SeaFog);
    tapMap(logic().getBuoys()[0]->getPosition());
    EXPECT_EQ(refusalsShown(), 1u);
    EXPECT_EQ(level().getDislayedMenu(), nullptr);
    EXPECT_EQ(profile().getRelicPowerAmountOfType(RelicPowerType::SeaFog), 1);

    startEmptyBattle();
    level().enableSelectionOfRelicWithType(RelicPowerType::SeaFog);
    tapMap(middleOfLane());
    EXPECT_EQ(profile().getRelicPowerAmountOfType(RelicPowerType::SeaFog), 0);
    EXPECT_FALSE(level().getTargetingRelic());
    step(3);
    EXPECT_FALSE(level().launchRelicPowerWithType(RelicPowerType::SeaFog, middleOfLane()));
    EXPECT_EQ(refusalsShown(), 1u);
}

TEST_F(AimingTest, TheTurtleNeedsOpenWaterAndTheBombardDoesNot) {
    startEmptyBattle();
    const Point tower = buildTower("CannonTower")->getPosition();
    // Walks diagonally from (5, 5) to the first point outside the water. The bound on x ends the
    // walk after at most 77 steps, at (1006, 698).
    Point land(5, 5);
    while (MapShared::pointIsInsideWaterAreas(land) && land.x < 1000) land += Point(13, 9);

    level().enableSelectionOfPiratePowerWithType(PiratePowerType::Drone);
    // No time passes between these three calls, so their auras are still there to be counted
    // together.
    for (const Point refused : {tower, logic().getBuoys()[0]->getPosition(), land}) {
        level().layerPanZoomClickedAtPoint(*level().getMapLayer(), refused, 1, {});
    }
    EXPECT_EQ(refusalsShown(), 3u);
    EXPECT_EQ(level().getDislayedMenu(), nullptr);
    tapMap(middleOfLane());
    EXPECT_EQ(level().getTargetingPiratePower(), PiratePowerType::None);

    level().enableSelectionOfPiratePowerWithType(PiratePowerType::Bombard);
    tapMap(tower);
    EXPECT_EQ(level().getTargetingPiratePower(), PiratePowerType::None);
    EXPECT_EQ(level().getDislayedMenu(), nullptr);
}

TEST_F(AimingTest, ATouchOnTheShipDisarmsAPowerExceptInAGuidedStep) {
    startEmptyBattle();
    for (const bool guided : {true, false}) {
        level().tutorialPause(guided);
        level().enableSelectionOfPiratePowerWithType(PiratePowerType::Bombard);
        tapMap(ship().getPosition());
        // In the guided round the Bombard stays armed and no ring opens; in the other round the
        // same tap disarms it and opens the ring.
        EXPECT_EQ(level().getTargetingPiratePower() == PiratePowerType::Bombard, guided);
        EXPECT_EQ(level().getRotaCannonMenu() == nullptr, guided);
    }
}

TEST_F(AimingTest, OneModeEndsTheOther) {
    profile().setRelicPowerAmountOfType(RelicPowerType::Kraken, 1);
    level().enableSelectionOfRelicWithType(RelicPowerType::Kraken);
    level().enableSelectionOfPiratePowerWithType(PiratePowerType::Bombard);
    EXPECT_FALSE(level().getTargetingRelic());
    level().enableSelectionOfRelicWithType(RelicPowerType::Kraken);
    EXPECT_EQ(level().getTargetingPiratePower(), PiratePowerType::None);
    tap(shipOnScreen());
    EXPECT_FALSE(level().getTargetingRelic());
    EXPECT_NE(ring(), nullptr);
}

}  // namespace
}  // namespace ombrelast
