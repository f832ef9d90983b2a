/*
 * Hands small handwritten path dictionaries to LevelPaths::setupEnemyPaths and reads the outcome
 * from the shared GameLogic, which the setup fills with lanes, loot paths, patrols and areas. The
 * order of the entries matters, since the tests check that it survives. MapShared is then asked
 * about single points, to see that the areas cover the right ground. The last test stands apart
 * and checks touch detection with plain numbers.
 */
#include "Classes/Scenes/InGameScene/LevelPaths.h"

#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Scenes/InGameScene/HitTests.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;

class LevelPathsTest : public GameTest {
protected:
    // Wraps the points, each a string such as "{100,200}", in the dictionary that describes one
    // path.
    static Value through(Value::Array points) {
        return Value::dictionary({{"Points", Value::array(std::move(points))}});
    }
    // Without a second argument the LootPaths entry is a null value. The result is false when the
    // paths are refused.
    static bool setUpPaths(const Value& paths, const Value& lootPaths = {}) {
        return LevelPaths::setupEnemyPaths(Value::dictionary({{"Paths", paths}, {"LootPaths", lootPaths}}));
    }
    static std::vector<std::string> namesOf(const Paths& paths) {
        std::vector<std::string> names;
        for (const Ref<PathFinder>& path : paths) names.push_back(path->getName());
        return names;
    }

    GameLogic& logic_ = GameLogic::sharedLogic();
};

TEST_F(LevelPathsTest, AreasAreRenumberedInFileOrderWithoutLosingAny) {
    // The first area listed gets the name the second already has, so a careless renaming would
    // overwrite one of them. The names alone would not show which square survived, so the points
    // below probe both squares and the gap between them.
    ASSERT_TRUE(setUpPaths(Value::dictionary({
        {"WaterArea01", through({"{100,100}", "{200,100}", "{200,200}", "{100,200}"})},
        {"WaterArea00", through({"{400,100}", "{500,100}", "{500,200}", "{400,200}"})},
    })));
    EXPECT_THAT(namesOf(logic_.getWaterAreas()), ElementsAre("WaterArea00", "WaterArea01"));
    // The two squares do not touch, yet they end up in one merged entry.
    EXPECT_THAT(namesOf(logic_.getWaterAreasMerged()), ElementsAre("WaterAreasMerged00"));
    EXPECT_TRUE(logic_.getDeepWaterAreasMerged().empty());
    EXPECT_TRUE(MapShared::pointIsInsideWaterAreas({150, 160}));
    EXPECT_TRUE(MapShared::pointIsInsideWaterAreas({450, 160}));
    EXPECT_FALSE(MapShared::pointIsInsideWaterAreas({300, 160}));
}

TEST_F(LevelPathsTest, LanesKnowTheirCrossingsAndCountDistanceThroughTunnels) {
    Value tunnel = through({"{0,500}", "{50,500}", "{100,500}"});
    // The tunnel itself is only 100 long and names the lane it leads to.
    tunnel.set("IsTeleport", true);
    tunnel.set("TeleportedPath", "EnemyPath02");
    ASSERT_TRUE(setUpPaths(Value::dictionary({
                               {"EnemyPath00", tunnel},
                               {"EnemyPath01", through({"{0,0}", "{300,100}", "{600,100}"})},
                               {"EnemyPath02", through({"{0,200}", "{300,100}", "{600,100}"})},
                               {"LootPath07", through({"{0,0}", "{10,0}", "{20,0}"})},
                           }),
                           Value::array({Value::array({"{0,700}", "{500,700}", "{1000,700}"})})));
    const Paths& lanes = logic_.getEnemyPaths();
    // Lanes 1 and 2 share two points, {300,100} and {600,100}, but list each other once and never
    // themselves. The tunnel shares none.
    EXPECT_TRUE(lanes[0]->getPathsWithCommonPoints().empty());
    EXPECT_THAT(lanes[1]->getPathsWithCommonPoints(), ElementsAre(lanes[2].get()));
    EXPECT_THAT(lanes[2]->getPathsWithCommonPoints(), ElementsAre(lanes[1].get()));
    // Lane 2 runs about 316 + 300 = 616 from its start. The tunnel's own 100 can only exceed that
    // if the lane behind it is counted too.
    EXPECT_GT(lanes[0]->distanceToMothershipAtIndex(0), lanes[2]->distanceToMothershipAtIndex(0));
    // One loot path was given among the paths as LootPath07 and one without a name in the separate
    // list; a single one comes out, under the first number.
    EXPECT_THAT(namesOf(logic_.getLootPaths()), ElementsAre("LootPath00"));
}

TEST_F(LevelPathsTest, PatrolsAndTriggerAreasAreLoopsFiledOnceInFileOrderAndSpawnPointsAreLeftOut) {
    const Value square = through({"{100,100}", "{200,100}", "{200,200}", "{100,200}"});
    ASSERT_TRUE(setUpPaths(Value::dictionary({
        {"TriggerArea03", square},
        {"NPCSpawn00", through({"{10,10}", "{20,10}"})},
        {"NPCPath00", square},
        {"TriggerArea01", square},
        {"EnemyPath00", through({"{0,0}", "{300,100}", "{600,100}"})},
    })));
    // Unlike water areas, trigger areas keep their own names, so 03 stays ahead of 01.
    EXPECT_THAT(namesOf(logic_.getTriggerAreas()), ElementsAre("TriggerArea03", "TriggerArea01"));
    EXPECT_THAT(namesOf(logic_.getNPCPaths()), ElementsAre("NPCPath00"));
    EXPECT_EQ(logic_.getTriggerAreas()[0]->getType(), PathFinderType::Loop);
    EXPECT_EQ(logic_.getNPCPaths()[0]->getType(), PathFinderType::NPCLoop);
    EXPECT_THAT(namesOf(logic_.getEnemyPaths()), ElementsAre("EnemyPath00"));
    EXPECT_FALSE(logic_.getpaths().contains("NPCSpawn00"));
    EXPECT_TRUE(logic_.getWaterAreasMerged().empty());  // no water areas: every point counts as water
    EXPECT_TRUE(MapShared::pointIsInsideWaterAreas({900, 700}));
}

TEST_F(LevelPathsTest, ALevelWithoutPathsIsRefused) {
    // A null value stands in for the paths; the refusal also reports exactly one problem.
    EXPECT_FALSE(setUpPaths({}));
    EXPECT_EQ(takeProblems().size(), 1u);
}

TEST(HitTestsTest, SmallThingsAreHitByTheirBoxAndLargeOnesNearTheirPosition) {
    EXPECT_TRUE(touchDetectorWithObjectPosition({0, 0}, {-20, -20, 40, 40}, {19, 19}, 150));
    // Only 30 away and well within the 150, but outside a box that ends at 20: for a small thing
    // the box decides.
    EXPECT_FALSE(touchDetectorWithObjectPosition({0, 0}, {-20, -20, 40, 40}, {30, 0}, 150));
    // Outside the box, and about 198 away in a straight line, yet a hit, because each axis is
    // compared on its own and 140 is below 150. The next point lies inside the wide box but 300
    // from the position, and misses.
    EXPECT_TRUE(touchDetectorWithObjectPosition({0, 0}, {0, 0, 400, 10}, {-140, 140}, 150));
    EXPECT_FALSE(touchDetectorWithObjectPosition({0, 0}, {0, 0, 400, 10}, {300, 5}, 150));
}

}  // namespace
}  // namespace ombrelast
