/*
 * Builds towers in a real level, saves the battle as it stands in wave 1, clears the field and
 * checks what a restore brings back. The figures of a tower are copied by describe() before the
 * sale, and expectRebuilt() later compares them with whatever tower stands on the same spot. One
 * snapshot serves two restores, the second after a building spot has been taken away, so a restore
 * must not use the snapshot up.
 */
#include "Classes/Model/Battle/GameStateSave.h"
#include "Classes/Model/Towers/DroneTower.h"
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"
#include "Tests/Support/LevelTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class GameStateSaveTest : public LevelTest {
protected:
    // Holds plain values and no reference to the tower, so a description taken before the sale
    // stays as it was when the tower is gone.
    struct Built {
        std::string className;
        int level;
        Point position;
        std::vector<int> powerLevels;
        float spent;
        float range;
    };

    static Built describe(const Tower& tower) {
        Built built{tower.getClassName(),    tower.level(), tower.getPosition(), {},
                    tower.getSpentCredits(), tower.range()};
        // Levels are listed in the order of getPowers(), so comparing two lists also checks that
        // each power came back in its own place.
        for (const Ref<TowerPower>& power : tower.getPowers()) built.powerLevels.push_back(power->displayLevel());
        return built;
    }

    static void sellEveryTower() {
        // The loop walks a copy of the list, because selling takes towers out of the original and
        // would upset an iteration over it. The copied references also keep each tower alive
        // during its sale.
        for (const Ref<Tower>& tower : std::vector(logic().getTowers())) level().sellTower(*tower);
    }

    static void expectRebuilt(const Built& expected) {
        // A restored tower is a new object, so its position is the key that ties it to the old
        // one. A failed ASSERT_NE leaves this helper but not the calling test.
        const auto found = std::ranges::find(logic().getTowers(), expected.position, &Tower::getPosition);
        ASSERT_NE(found, logic().getTowers().end()) << expected.className;
        const Built rebuilt = describe(**found);
        EXPECT_EQ(rebuilt.className, expected.className);
        EXPECT_EQ(rebuilt.level, expected.level) << expected.className;
        EXPECT_EQ(rebuilt.powerLevels, expected.powerLevels) << expected.className;
        // Spent credits and range are compared exactly, without a float tolerance.
        EXPECT_EQ(rebuilt.spent, expected.spent) << expected.className;
        EXPECT_EQ(rebuilt.range, expected.range) << expected.className;
    }
};

TEST_F(GameStateSaveTest, AReviveRebuildsEachTowerAsItStoodWhenTheWaveBegan) {
    openLevel(2);
    ship().setCredits(100000);
    startEmptyBattle();

    // A specialised tower with one power bought and upgraded, and one of the other specialisation, which never passes
    // through the first.
    const Ref<Tower> cannon = buildTower("CannonTower");
    // Levels 4 and 5 are alternatives, not steps: this tower goes from 3 to 4, and the grape tower
    // below goes from 3 straight to 5.
    for (int next : {2, 3, 4}) cannon->innerUpgradeToLevel(next);
    TowerPower& bought = *cannon->getPowers().at(0);
    cannon->buyPower(bought);
    cannon->upgradePower(bought);
    const Ref<Tower> grape = buildTower("GrapeTower");
    for (int next : {2, 3, 5}) grape->innerUpgradeToLevel(next);
    const Ref<DroneTower> drone = make<DroneTower>();
    ASSERT_TRUE(drone->initWithInitialZOrderLayer(8, {500, 400}));
    // The drone is put into the list by hand, so it is there when the state is saved. The snapshot
    // must still count two towers, not three.
    logic().getTowers().push_back(drone);

    const Built cannonBefore = describe(*cannon), grapeBefore = describe(*grape);
    // One purchase and one upgrade read as 2, and the power that was not bought reads as 0.
    // Checking this first makes sure that the later comparison is not between two untouched
    // towers.
    ASSERT_THAT(cannonBefore.powerLevels, ElementsAre(2, 0));
    GameStateSave::saveCurrentState();
    ASSERT_EQ(waves().currentWave(), 1);
    EXPECT_THAT(GameStateSave::stateOfWave(1)->getTowerStates(), SizeIs(2));

    level().removeTower(*drone);
    sellEveryTower();
    GameStateSave::restoreStateOfWave(1);
    EXPECT_THAT(logic().getTowers(), SizeIs(2));
    expectRebuilt(cannonBefore);
    expectRebuilt(grapeBefore);

    // A tower whose spot is gone is left out, and the others still come back.
    sellEveryTower();
    // The buoy at the tower's position is its building spot. It has to leave both the scene and
    // the list of the logic before the next restore.
    const auto cannonSpot = std::ranges::find(logic().getBuoys(), cannonBefore.position, &Buoy::getPosition);
    ASSERT_NE(cannonSpot, logic().getBuoys().end());
    (*cannonSpot)->removeFromParent();
    logic().getBuoys().erase(cannonSpot);
    GameStateSave::restoreStateOfWave(1);
    // The missing spot is reported as one problem. Taking the problems here also accounts for the
    // expected report.
    EXPECT_THAT(takeProblems(), SizeIs(1));
    ASSERT_THAT(logic().getTowers(), SizeIs(1));
    expectRebuilt(grapeBefore);

    // A wave that was never reached has no snapshot.
    sellEveryTower();
    GameStateSave::restoreStateOfWave(4);
    EXPECT_THAT(logic().getTowers(), SizeIs(0));
}

}  // namespace
}  // namespace ombrelast
