/*
 * Covers the arrows that preview lanes and shop loops: how a path is cut into evenly spaced
 * points, which lanes are shown and in what order, when the preview moves on, and when arrows end.
 * A preview reads the lanes from the shared game logic and the coming wave from the wave script at
 * the moment it is created. Tests that change either must therefore do so first and create the
 * preview afterwards. Weak handles are used where the release of an arrow or a preview is itself
 * the thing being checked.
 */
#include <set>

#include "Classes/Application/Utils.h"
#include "Classes/Model/NPC/BuildingNPCBase.h"
#include "Classes/Model/NPC/NPCPathArrow.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"
#include "Tests/Support/LevelTest.h"

namespace ombrelast {
namespace {

class PathArrowTest : public LevelTest {
protected:
    /// A lane through these points, in design points of the map.
    static Ref<PathFinder> pathThrough(std::initializer_list<Point> points, const std::string& name = "EnemyPath99") {
        auto path = PathFinder::createWithName(name);
        for (const Point point : points) path->addPointWithPosition(point * typeDevice());
        path->calculateSmoothLinePoints();
        path->calculateDistancesToMothership();
        return path;
    }

    // Gives one distance fewer than there are points, and none for fewer than two.
    static std::vector<float> gaps(const std::vector<Point>& points) {
        std::vector<float> found;
        for (size_t index = 1; index < points.size(); ++index)
            found.push_back(points[index - 1].distance(points[index]));
        return found;
    }
};

TEST_F(PathArrowTest, ALaneIsWalkedInEvenStepsAndALaneFromOffTheMapGetsALeadIn) {
    const float spacing = 20 * typeDevice();
    struct Case {
        const char* what;
        std::initializer_list<Point> lane;
        size_t leadIn;
    };
    for (const Case& lane : {Case{"on the map", {{100, 100}, {400, 100}, {400, 500}}, 0},
                             Case{"from off the map", {{-60, 300}, {300, 300}, {600, 400}}, 20}}) {
        SCOPED_TRACE(lane.what);
        const Ref<PathFinder> path = pathThrough(lane.lane);
        const PathArrowDefinition definition(*path, {}, false, 0);
        const std::vector<Point>& points = definition.getPoints();
        EXPECT_EQ(definition.startsOffScreen(), lane.leadIn > 0);
        ASSERT_GT(points.size(), lane.leadIn + 10);

        const Point start = path->getSmoothPathPointAtIndex(0);
        if (lane.leadIn > 0) {
            // The twentieth point falls on the start of the lane, so the first one lies 19 steps
            // before it, 380 design points out. A lane that starts on the map has its first point
            // one step in and not on the start.
            EXPECT_LT(points[lane.leadIn - 1].distance(start), 0.01f);
            EXPECT_NEAR(points.front().distance(start), 19 * spacing, 0.1f);
        } else {
            EXPECT_NEAR(points.front().distance(start), spacing, 0.1f);
        }
        EXPECT_LE(points.back().distance(path->getSmoothPathCArray().back()), spacing);
        const std::vector<float> steps = gaps(points);
        // The last gap is left out here and in the next check, since what remains at the end of a
        // lane need not be a full step. Gaps across a bend may be a little shorter than the
        // spacing, hence the lower bound of 0.9.
        for (size_t index = 0; index + 1 < steps.size(); ++index) EXPECT_LE(steps[index], spacing + 0.01f) << index;
        EXPECT_GT(*std::ranges::min_element(steps.begin(), steps.end() - 1), 0.9f * spacing);
    }
}

TEST_F(PathArrowTest, ALoopIsCutIntoEqualStepsThatCloseOnItsStart) {
    for (const float side : {200.0f, 213.0f, 7.0f}) {
        SCOPED_TRACE(side);
        const Ref<PathFinder> loop = pathThrough({{300, 300}, {300 + side, 300}, {300 + side, 300 + side}});
        const PathArrowDefinition definition(*loop, {}, true, 1);
        const std::vector<Point>& points = definition.getPoints();
        const float length = loop->getTotalPathLengthWhenClosed(true, 1);
        // The number of steps is rounded down and the steps stretched to fit. A loop of 683 with a
        // spacing of 20 gets 34 steps of about 20.1 and therefore 35 points, the last on top of
        // the first. At least one step remains for a loop shorter than the spacing.
        const auto steps = std::max(1.0f, std::floor(length / (20 * typeDevice())));

        // The reported length is the distance from the first point and not the closed round that
        // the steps are cut from.
        EXPECT_EQ(definition.getLength(), loop->distanceToMothershipAtIndex(0));
        ASSERT_EQ(points.size(), static_cast<size_t>(steps) + 1);
        EXPECT_EQ(points.front(), loop->getSmoothPathPointAtIndex(1));
        EXPECT_EQ(points.back(), points.front());
        // A straight gap can be shorter than its share of a curved path but never longer, so only
        // an upper bound holds.
        for (const float gap : gaps(points)) EXPECT_LE(gap, length / steps + 0.01f);
    }
}

class EveryLevelsPreview : public PathArrowTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLevelsPreview, ShowsEachGroupOfSiblingLanesOnceAndTheLootShipsLast) {
    openLevel(GetParam());
    const Ref<PathArrow> preview = PathArrow::createPathArrow();
    std::vector<const PathFinder*> shown;
    for (const auto& definition : preview->getPaths()) shown.push_back(definition->getOriginalInputPath());
    const Paths& loot = logic().getLootPaths();
    // Guards the subtractions below, which would reach before the start of the list if there were
    // fewer previews than loot lanes.
    ASSERT_GE(shown.size(), loot.size());
    EXPECT_TRUE(std::equal(loot.begin(), loot.end(), shown.end() - std::ssize(loot),
                           [](const Ref<PathFinder>& a, const PathFinder* b) { return a.get() == b; }));
    // With the loot lanes cut off the end, only the enemy lanes that are previewed remain.
    shown.resize(shown.size() - loot.size());

    for (const Ref<PathFinder>& lane : logic().getEnemyPaths()) {
        SCOPED_TRACE(lane->getName());
        const Paths siblings = logic().getSiblingPaths(*lane, false);
        const auto previewed = std::ranges::count_if(
            siblings, [&](const Ref<PathFinder>& sibling) { return std::ranges::count(shown, sibling.get()) > 0; });
        // Every lane is represented by some member of its group, and a lane that is shown itself
        // must be the only one of them.
        EXPECT_GE(previewed, 1);
        if (std::ranges::count(shown, lane.get()) > 0) {
            EXPECT_EQ(previewed, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelsPreview, testing::Values(1, 2, 6, 12));

class EveryLevelsWaves : public PathArrowTest, public testing::WithParamInterface<int> {
protected:
    /// The lanes on which the wave that begins at `marker` sends its ships, as the scene spawns them.
    static std::set<const PathFinder*> lanesOfWave(const std::vector<WaveElement>& script, size_t marker) {
        std::set<const PathFinder*> lanes;
        // Stops at the next marker, so spawns of later waves are not counted.
        for (size_t index = marker + 1; index < script.size() && !script[index].isMarker(); ++index) {
            if (script[index].laneType != LaneType::Normal) continue;
            for (const Ref<PathFinder>& path : logic().getEnemyPaths()) {
                // Names are matched by their two-digit ending: lane 3 belongs to a path whose name
                // ends in 03. Several paths may share a number, and all of them are collected.
                if (path->getName().ends_with(format("%02d", script[index].lane))) lanes.insert(path);
            }
        }
        return lanes;
    }
};

TEST_P(EveryLevelsWaves, TheFirstArrowsBeforeAWaveRunAlongALaneOfThatWave) {
    openLevel(GetParam());
    // This has to be a copy, because the loop replaces the script held by the waves with ever
    // shorter ones.
    const std::vector<WaveElement> script = waves().getWaveElementsArray();
    for (size_t marker = 0; marker < script.size(); ++marker) {
        if (!script[marker].isMarker()) continue;
        const std::set<const PathFinder*> used = lanesOfWave(script, marker);
        if (used.empty()) continue;  // loot ships only, which come last in any preview
        SCOPED_TRACE(format("wave %d", script[marker].waveNumber + 1));
        // Cutting the script at the marker makes this wave the coming one for the preview created
        // next.
        waves().setWaveElementsArray({script.begin() + static_cast<std::ptrdiff_t>(marker), script.end()});
        const Ref<PathArrow> preview = PathArrow::createPathArrow();
        ASSERT_FALSE(preview->getPaths().empty());
        const PathFinder* shown = preview->getPaths().front()->getOriginalInputPath();
        const auto alongside = std::ranges::find(logic().getEnemyPaths(), shown, &Ref<PathFinder>::get);
        ASSERT_NE(alongside, logic().getEnemyPaths().end()) << "a loot ship's lane comes first";
        // The preview shows one lane for a whole group, so it is enough that any sibling of the
        // shown lane is used by the wave.
        const Paths group = logic().getSiblingPaths(**alongside, false);
        EXPECT_TRUE(std::ranges::any_of(group, [&](const Ref<PathFinder>& lane) { return used.contains(lane); }))
            << shown->getName();
    }
}

// The end of the range is excluded, so levels 1 to 12 are run.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelsWaves, testing::Range(1, 13));

/// Lanes 1 to `count`, far apart and each lower on the map than the one before, and no loot ships.
void layLevelLanes(int count) {
    Paths& lanes = GameLogic::sharedLogic().getEnemyPaths();
    lanes.clear();
    GameLogic::sharedLogic().getLootPaths().clear();
    for (int lane = 1; lane <= count; ++lane) {
        // Lanes 1, 2 and 3 start at heights 700, 450 and 200. Each zigzags between x 50 and x 950
        // and drops only 50 in all, so neighbouring lanes never come near each other.
        const float y = 700 - 250 * static_cast<float>(lane - 1);
        auto path = PathFinder::createWithName("EnemyPath" + std::to_string(lane));
        // Long enough that no arrow nears its end during a test.
        for (int leg = 0; leg < 6; ++leg)
            path->addPointWithPosition(Point(leg % 2 == 0 ? 50 : 950, y - 10 * static_cast<float>(leg)) * typeDevice());
        path->calculateSmoothLinePoints();
        path->calculateDistancesToMothership();
        lanes.push_back(path);
    }
}

std::vector<std::string> previewedLanes(const PathArrow& preview) {
    std::vector<std::string> names;
    for (const auto& definition : preview.getPaths()) names.push_back(definition->getOriginalInputPath()->getName());
    return names;
}

TEST_F(PathArrowTest, TheLanesOfTheComingWaveGoFirstCountedFromItsSecondSpawn) {
    openLevel(2);
    layLevelLanes(3);
    struct Case {
        const char* what;
        std::vector<std::string> script;
        std::vector<std::string> order;
    };
    // The first spawn is passed over, and every new lane after it moves to the front of the
    // natural order 1, 2, 3. In the first case lane 3 is skipped, 2 moves forward and the spawn
    // after the delay no longer counts, giving 2, 1, 3. In the second, 2 and then 3 move forward,
    // 7 has no path and the repeated 2 changes nothing, giving 3, 2, 1.
    for (const Case& wave : {
             Case{"one lane",
                  {"### 1", "RowBoatEnemy;3", "RowBoatEnemy;2", "DelaySkippable;20", "RowBoatEnemy;1"},
                  {"EnemyPath2", "EnemyPath1", "EnemyPath3"}},
             Case{"the last lane foremost, and one without a path passed over",
                  {"### 1", "RowBoatEnemy;1", "RowBoatEnemy;2", "RowBoatEnemy;7", "RaftEnemy;3", "RowBoatEnemy;2"},
                  {"EnemyPath3", "EnemyPath2", "EnemyPath1"}},
             Case{"a loot ship, whose number is not an enemy lane's",
                  {"### 1", "RowBoatEnemy;1", "RowBoatEnemy;2", "LootGuardEnemy;3;Loot"},
                  {"EnemyPath2", "EnemyPath1", "EnemyPath3"}},
         }) {
        SCOPED_TRACE(wave.what);
        Value::Array lines(wave.script.begin(), wave.script.end());
        waves().setWaveElementsArray(processWavesArray(Value::array(std::move(lines))));
        EXPECT_EQ(previewedLanes(*PathArrow::createPathArrow()), wave.order);
    }
}

TEST_F(PathArrowTest, AnArrowNearItsEndMovesThePreviewOnOnceInThreeSeconds) {
    openLevel(2);
    layLevelLanes(2);
    const Ref<PathArrow> preview = add(PathArrow::createPathArrow());
    ASSERT_EQ(preview->getPaths().size(), 2u);
    // The preview owns the arrow as its child and the caller gets only a weak handle, which
    // empties when the arrow is removed.
    const auto arrowOn = [&](int path) {
        const Ref<PathArrowObject> arrow = PathArrowObject::createPathArrowObject(*preview, *preview->getPaths()[path]);
        preview->addChild(arrow);
        return Weak<PathArrowObject>(arrow);
    };

    const Weak<PathArrowObject> first = arrowOn(0);
    const Weak<PathArrowObject> second = arrowOn(1);
    preview->pathEndReached(*first);
    EXPECT_EQ(preview->getCurrentPathIndex(), 1);
    // This arrow is on the lane now shown, but the preview has only just moved on, so it stays.
    preview->pathEndReached(*second);
    EXPECT_EQ(preview->getCurrentPathIndex(), 1);
    step(0.7f);
    // The arrow that moved the preview on is gone, while the one that was turned down lives on and
    // can be used again below.
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);

    step(2.4f);
    // Now 3.1 seconds have passed, but an arrow on a lane that is not the current one still
    // changes nothing. The arrow on the current lane does, and wraps the index from 1 to 0.
    preview->pathEndReached(*arrowOn(0));
    EXPECT_EQ(preview->getCurrentPathIndex(), 1);
    preview->pathEndReached(*second);
    EXPECT_EQ(preview->getCurrentPathIndex(), 0);
}

TEST_F(PathArrowTest, ALaneWithoutPointsIsNotPreviewedAndLeavesTheOthersAlone) {
    openLevel(2);
    const auto previewed = [] {
        std::vector<const PathFinder*> lanes;
        for (const auto& definition : PathArrow::createPathArrow()->getPaths())
            lanes.push_back(definition->getOriginalInputPath());
        return lanes;
    };
    const std::vector<const PathFinder*> before = previewed();
    // A single input point is not enough for a lane to be shown.
    logic().getEnemyPaths().push_back(pathThrough({{300, 300}}));
    EXPECT_EQ(previewed(), before);
}

TEST_F(PathArrowTest, TheArrowsOfALoopGoRoundItInFiveOfItsLapTimes) {
    openLevel(3);
    BuildingNPCBase& shop = *logic().getBuildingsNPC().front();
    tapMap(shop.getPosition());
    const Weak<NPCPathArrow> preview = shop.getPathArrow();
    ASSERT_TRUE(preview);
    const PathArrowDefinition& loop = *preview->getPaths().front();
    float round = 0;
    // The modulo adds the stretch from the last point back to the first.
    for (size_t index = 0; index < loop.getPoints().size(); ++index)
        round += loop.getPoints()[index].distance(loop.getPoints()[(index + 1) % loop.getPoints().size()]);

    EXPECT_FLOAT_EQ(NPCPathArrow::getPathLengthWithDefinition(loop), round);
    // Five laps cover the round at 50 design points a second. At scale 1 a round of 1000 takes 20
    // seconds, so a lap is 4 seconds, and 4 / 0.7 - 1 = 4.7 is cut to 4 arrows.
    EXPECT_FLOAT_EQ(preview->getLapTime() * 5, round / 50 / typeDevice());
    EXPECT_EQ(preview->getArrowCount(), std::max(1, static_cast<int>(preview->getLapTime() / 0.7f - 1)));
}

TEST_F(PathArrowTest, AShopOpenedAgainEndsTheArrowsOfItsLastOpening) {
    openLevel(3);
    BuildingNPCBase& shop = *logic().getBuildingsNPC().front();
    tapMap(shop.getPosition());
    const Weak<NPCPathArrow> first = shop.getPathArrow();
    ASSERT_TRUE(first);
    // Opens the menu again without closing it first, so two previews may overlap until the old one
    // has ended.
    level().displayNPCMenuForShop(shop);
    ASSERT_TRUE(shop.getPathArrow());
    EXPECT_NE(shop.getPathArrow(), first);
    step(1.5f);
    EXPECT_FALSE(first);
    EXPECT_EQ(nodesOfClass<NPCPathArrow>().size(), 1u);
}

TEST_F(PathArrowTest, AShopWithoutALoopOpensItsMenuWithNoArrows) {
    openLevel(3);
    // The loops are removed before the tap, so the shop finds no path to preview when its menu
    // opens.
    logic().getNPCPaths().clear();
    BuildingNPCBase& shop = *logic().getBuildingsNPC().front();
    tapMap(shop.getPosition());
    step(1);
    EXPECT_FALSE(nodesOfClass<SubMenuLayer>().empty());
    EXPECT_FALSE(shop.getPathArrow());
    EXPECT_TRUE(nodesOfClass<NPCPathArrow>().empty());
}

}  // namespace
}  // namespace ombrelast
