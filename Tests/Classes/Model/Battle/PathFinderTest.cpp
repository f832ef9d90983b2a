/*
 * Checks the geometry of lanes and areas: smoothing, closed loops, distances, nearest points and
 * the relations between lanes. Most tests lay lanes through the fixture, which makes them known to
 * the game logic that MapShared and the sibling queries search. Loops, areas and the parallel
 * lanes come from pathThrough(), and tests that need their derived points calculate them
 * explicitly. The expected numbers follow from the corner coordinates.
 */
#include "Classes/Model/Battle/MapShared.h"
#include "Tests/Classes/Model/Enemies/EnemyTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Adds the corner points and nothing more. A caller that needs smoothed points must run
// calculateCirclePath() or calculateSmoothLinePoints() itself.
Ref<PathFinder> pathThrough(const std::vector<Point>& points, const std::string& name = "Area") {
    Ref<PathFinder> path = PathFinder::createWithName(name);
    for (Point point : points) path->addPointWithPosition(point);
    return path;
}

class PathFinderTest : public EnemyTest {};

TEST_F(PathFinderTest, RoundsEachCornerWithElevenPoints) {
    const auto lane = addLane({{0, 0}, {100, 0}, {100, 100}});
    // The two ends stay as they are and the single inner corner becomes 11 points: 1 + 11 + 1 =
    // 13.
    ASSERT_EQ(lane->getSmoothPointCount(), 13);
    EXPECT_THAT(lane->getSmoothPathPointAtIndex(1), isNear({50, 0}));
    // The curve runs from the middle of one side, (50, 0), to the middle of the next, (100, 50),
    // with the corner as its control point. Halfway that gives x = 0.25 * 50 + 0.5 * 100 + 0.25 *
    // 100 = 87.5 and y = 0.25 * 50 = 12.5.
    EXPECT_THAT(lane->getSmoothPathPointAtIndex(6), isNear({87.5f, 12.5f}));
    EXPECT_THAT(lane->getSmoothPathPointAtIndex(11), isNear({100, 50}));
    // Index 13 is one past the end and yields the zero point.
    EXPECT_EQ(lane->getSmoothPathPointAtIndex(13), Point());
    // With n corner points the count is 11 * (n - 2) + 2, which is 11 * n - 20. Ten points
    // therefore give 90.
    EXPECT_EQ(addStraightLane()->getSmoothPointCount(), 11 * 10 - 20);
    // A lane of one point has no nearest index, even for a probe that lies exactly on that point.
    EXPECT_EQ(addLane({{5, 5}})->nearestPointIndexToPoint({5, 5}), -1);
}

TEST_F(PathFinderTest, LoopsCloseAtTheirStartOrAfterTheLeadIn) {
    const Point a(0, 0), b(100, 0), c(200, 0);
    const auto pair = pathThrough({a, b});
    pair->calculateCirclePath();
    // The loop goes out to b and back, and ends with its start doubled. The two original points
    // are left unchanged.
    EXPECT_THAT(pair->getSmoothPathCArray(), ElementsAre(a, b, a, a));
    EXPECT_THAT(pair->getPoint(), SizeIs(2));

    const auto patrol = pathThrough({a, b, c, {300, 0}, {300, 100}}, "NPCPath00");
    patrol->calculateCirclePath();
    EXPECT_EQ(patrol->getType(), PathFinderType::NPCLoop);
    // The points a, b and c stay sharp, the corners at (300, 0) and (300, 100) become 11 points
    // each, and two more close the loop: 27 in all. The lead-in from a to b is sailed once, since
    // the loop starts and ends at c.
    EXPECT_EQ(patrol->getSmoothPointCount(), 3 + 2 * 11 + 2);
    EXPECT_EQ(patrol->getSmoothPathPointAtIndex(2), c);
    EXPECT_EQ(patrol->getSmoothPathCArray().back(), c);
}

TEST_F(PathFinderTest, DistancesRunOnThroughTeleportsButNeverInCircles) {
    const auto first = addLane({{0, 0}, {30, 0}}, "EnemyPath00");
    const auto second = addLane({{0, 50}, {55.7f, 50}}, "EnemyPath01");
    first->isTeleport = true;
    first->teleportedPath = "EnemyPath01";
    first->calculateDistancesToMothership();
    // The remaining way on this lane is added to the length of the lane it teleports to, and the
    // fraction is dropped: 30 + 55.7 gives 85. At the last point nothing of the first lane is
    // left, so 55 remains.
    EXPECT_FLOAT_EQ(first->distanceToMothershipAtIndex(0), 85);
    EXPECT_FLOAT_EQ(first->distanceToMothershipAtIndex(1), 55);

    // The targets are a ring through the first lane, a lane that leads to itself and a name that
    // no lane has. In each case the second lane's teleport is switched off with one report, and
    // the distance stays at 85. The flag is therefore set again on every pass.
    for (const char* target : {"EnemyPath00", "EnemyPath01", "Nowhere"}) {
        second->isTeleport = true;
        second->teleportedPath = target;
        first->calculateDistancesToMothership();
        EXPECT_FALSE(second->isTeleport) << target;
        EXPECT_FLOAT_EQ(first->distanceToMothershipAtIndex(0), 85);
        EXPECT_THAT(takeProblems(), SizeIs(1));
    }
}

TEST_F(PathFinderTest, FindsTheSameNearestPointAsAPlainScan) {
    const auto anywhere = [] { return Point{randomBelow(1024), randomBelow(768)}; };
    std::vector<Point> corners(25);
    std::ranges::generate(corners, anywhere);
    const auto lane = addLane(corners);
    const std::vector<Point>& points = lane->getSmoothPathCArray();

    std::vector<Point> probes(300);
    std::ranges::generate(probes, anywhere);
    probes.insert(probes.end(), points.begin(), points.end());  // the doubled points make ties
    for (Point probe : probes) {
        // min_element() returns the first of equal minima, so on a tie the search under test must
        // also answer with the lowest index.
        const auto nearest = std::ranges::min_element(points, {}, [&](Point at) { return at.distanceSquared(probe); });
        ASSERT_EQ(lane->nearestPointIndexToPoint(probe), nearest - points.begin());
    }
}

TEST_F(PathFinderTest, KnowsWhereLanesMeetAndWhichRunAlongside) {
    // North and middle start 50 apart and share their last three corners from (400, 300) on. Stray
    // starts 40 below middle and turns away to (200, 0).
    const auto north = addLane({{0, 360}, {100, 360}, {400, 300}, {600, 300}, {800, 300}}, "North");
    const auto middle = addLane({{0, 310}, {100, 310}, {400, 300}, {600, 300}, {800, 300}}, "Middle");
    const auto stray = addLane({{0, 270}, {100, 270}, {200, 0}}, "Stray");

    EXPECT_TRUE(north->hasCommonPointWithPath(*middle, true));
    EXPECT_THAT(middle->getCommonPoints("North"), SizeIs(3));
    EXPECT_FALSE(north->hasCommonPointWithPath(*stray, true));
    ASSERT_TRUE(north->nextCommonPointWithPath(*middle, 0));
    EXPECT_GT(north->nextCommonPointWithPath(*middle, 0)->position.x, 300);
    // The limit is 4 on each axis, not a distance: (4, -4) is about 5.7 away and still overlaps,
    // while (4.01, 0) does not.
    for (const auto& [offset, overlaps] : {std::pair{Point(4, -4), true}, {Point(4.01f, 0), false}}) {
        const auto beside = pathThrough({Point(0, 360) + offset, Point(100, 360) + offset});
        beside->calculateSmoothLinePoints();
        EXPECT_EQ(north->overlapsWithPath(*beside, 0), overlaps) << offset.x;
    }

    // With the flag set, stray counts as a sibling although it shares no point with north. Without
    // it, the lanes that join are left.
    EXPECT_THAT(logic_.getSiblingPaths(*north, true), ElementsAre(north, middle, stray));
    EXPECT_THAT(logic_.getSiblingPaths(*north, false), ElementsAre(north, middle));
    // Middle starts at y = 310, between 360 and 270, and is found whatever its place in the list.
    EXPECT_EQ(GameLogic::getCentrePathOfSiblings({north, stray, middle}), middle);

    EXPECT_EQ(MapShared::nearestEnemyPathPointToPoint({0, 260}).path, stray);
    EXPECT_EQ(MapShared::nearestEnemyPathPointToPoint({0, 260}, {stray}).path, middle);
    // The limit is a squared distance. From (0, 260) the lanes stray, middle and north are 10, 50
    // and 100 away, squared 100, 2500 and 10000, so 5000 rules out the first two.
    EXPECT_EQ(MapShared::nearestEnemyPathPointToPoint({0, 260}, {}, 5000).path, north);
    EXPECT_THAT(logic_.allEnemyPathPointsWithinRange(20, {0, 265}), ElementsAre(Point(0, 270)));
}

TEST_F(PathFinderTest, AMapWithoutAreasIsAllDeepWater) {
    // With no area defined, a point counts as deep water, a circle meets no land and there is no
    // shore to find.
    EXPECT_TRUE(MapShared::pointIsInsideDeepWaterAreas({900, 700}));
    EXPECT_FALSE(MapShared::circleIntersectsLandAreas({900, 700}, 50));
    EXPECT_FALSE(MapShared::nearestWaterSegmentToPoint({900, 700}));

    const auto pond = pathThrough({{100, 100}, {300, 100}, {300, 300}, {100, 300}});
    // A merged area does not show up in getWaterAreas(), yet it already ends the rule that
    // everything is water.
    logic_.setValueObject(pond, "waterAreasMerged00");
    EXPECT_THAT(logic_.getWaterAreas(), SizeIs(0));
    EXPECT_FALSE(MapShared::pointIsInsideWaterAreas({900, 700}));
    // The circle reaches x = 280 + 50 = 330, beyond the pond's edge at 300.
    EXPECT_TRUE(MapShared::circleIntersectsLandAreas({280, 200}, 50));

    logic_.setValueObject(pond, "waterAreas");
    const MapShared::PathSpot shore = MapShared::nearestWaterSegmentToPoint({280, 200});
    // Edge 1 runs from (300, 100) to (300, 300), so the index is that of the corner where the edge
    // starts. The nearest point on it is straight across, 20 away.
    EXPECT_EQ(shore.index, 1);
    EXPECT_THAT(shore.point, isNear({300, 200}));
}

}  // namespace
}  // namespace ombrelast
