// The battle model in the campaign's own levels, with the real scene, towers and mothership.

#include "Classes/Application/Text/Localization.h"
#include "Classes/Model/Battle/ZOrderManager.h"
#include "Classes/Model/Enemies/LootShip.h"
#include "Classes/Model/Triggers/AuraTriggers.h"
#include "Classes/Model/Triggers/ImpactTriggers.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialog.h"
#include "Tests/Support/LevelTest.h"

namespace ombrelast {
namespace {

class RunningBattleTest : public LevelTest {
protected:
    // The battle starts without enemies of its own, so a test meets just those it spawns.
    void SetUp() override {
        openLevel(5);
        startEmptyBattle();
    }
};

TEST_F(RunningBattleTest, OneMoraleBoostAMinuteIsSharedByAllWhoGiveIt) {
    const Ref<Tower> first = buildTower("CannonTower");
    const Ref<Tower> second = buildTower("CannonTower");
    for (const Ref<Tower>& tower : {first, second})
        MoraleBoostTrigger::create(*TriggerFixedPositionHelper::create(tower->getPosition(), 10, level()));
    step();
    EXPECT_TRUE(first->getMoraleBoostActivated());
    EXPECT_FALSE(second->getMoraleBoostActivated());
    // The first step and these 59 seconds stay just short of a minute. The next 1.1 seconds cross
    // it, and the boost goes to the first tower again.
    step(59);
    EXPECT_FALSE(first->getMoraleBoostActivated());
    EXPECT_TRUE(stepUntil([&] { return first->getMoraleBoostActivated(); }, 1.1f));
}

TEST_F(RunningBattleTest, AFlaggedEffectHidesBehindATowerOnlyWhenItIsFartherOff) {
    const Ref<Tower> tower = buildTower("CannonTower");
    const Ref<Enemy> boat = spawnEnemy("RowBoatEnemy");
    boat->setPosition(tower->getPosition());
    const Ref<Node> blast = add(Node::create());
    blast->setContentSize({20, 20});
    ZOrderManager& order = ZOrderManager::sharedManager();
    // The rule is only registered here. The order changes when updateZOrder() runs, which is why
    // each pass calls it after moving the blast.
    order.addFlaggedObject(blast, ZOrderRule::BehindTowersInfrontEnemies);

    // Five points higher on the map is farther off, so the blast goes one below the tower. Five
    // points lower it goes one above the boat. Both expected values are read once before the loop,
    // so the tower and the boat must also keep their own order through the updates.
    for (const auto& [rise, z] : {std::pair{5, tower->getZOrder() - 1}, {-5, boat->getZOrder() + 1}}) {
        blast->setPosition(tower->getPosition() + Point(0, rise));
        order.updateZOrder();
        EXPECT_EQ(blast->getZOrder(), z);
    }
}

TEST_F(RunningBattleTest, LeavingALevelBanksACarriersToesAndKeepsOnlyTheDifficulty) {
    const int before = profile().getVoodooToesBalance();
    level().addEnemyOfClass("RowBoatEnemy", 0, false, true)->die();
    // Toes from a carrier are first gathered in levelToes and reach the balance with the reset.
    // The amount has to be read now, because the reset sets it to zero.
    const int earned = static_cast<int>(profile().levelToes);
    EXPECT_THAT(earned, testing::AnyOf(16, 18, 20, 22, 24, 26, 28));
    logic().setDifficulty(GamedDifficulty::Hard);
    logic().resetAllValues();
    EXPECT_EQ(profile().getVoodooToesBalance(), before + earned);
    EXPECT_EQ(profile().levelToes, 0);
    EXPECT_EQ(logic().getDifficulty(), GamedDifficulty::Hard);
    EXPECT_EQ(logic().getGameState(), GameState::Reset);
    EXPECT_EQ(logic().getMapNumber(), 0);
    EXPECT_FALSE(logic().getMapScene());
    EXPECT_TRUE(logic().getEnemyPaths().empty() && logic().getTowers().empty() && logic().getBuoys().empty());
}

class ConvoyTest : public LevelTest, public testing::WithParamInterface<int> {
protected:
    /// Plays the level's own convoy, and sinks everything as soon as the ship has set out.
    static Ref<LootShip> surrenderedShip() {
        startWaves();
        // Waves are launched back to back without waiting for their delays, until a loot ship
        // appears or the script runs out.
        while (!logic().getLootShip() && waves().getWaveElementsArrayIndex() < waves().getWaveElementsArrayCount())
            waves().launchNextWave();
        waves().stopWaves();
        // Works on a copy of the list, so the loop does not depend on what a death does to the
        // original.
        for (const Ref<Enemy>& enemy : Enemies(logic().getEnemies())) enemy->innerDie();
        const Ref<LootShip> loot = logic().getLootShip();
        // Gives null when the level produced no ship or the ship did not surrender in time.
        // Callers must assert the result before using it.
        return loot && stepUntil([&] { return loot->getSurrendering(); }) ? loot : nullptr;
    }
};

TEST_P(ConvoyTest, SurrendersWithinReachAndPaysForOneTap) {
    openLevel(GetParam());
    const Ref<LootShip> loot = surrenderedShip();
    ASSERT_TRUE(loot);
    // The hint is twice as wide as the ship.
    const float margin = 90;
    // The rectangle is the map drawn in by the margin on all four sides, hence twice the margin
    // off the width and the height.
    EXPECT_TRUE(Rect(margin, margin, kMapSize.width - 2 * margin, kMapSize.height - 2 * margin)
                    .containsPoint(loot->getPosition()))
        << testing::PrintToString(loot->getPosition());
    // Read after the escort has been sunk, so the difference measured below is the ship's payment
    // alone.
    const int coins = ship().getCredits();
    tapMap(loot->getPosition());
    // The second tap must bring nothing: the credits grow by the ship's value once, not twice.
    tapMap(loot->getPosition());
    step(1.1f);
    EXPECT_EQ(ship().getCredits(), coins + loot->value());
    EXPECT_FALSE(logic().getLootShip());
}

// This is a plain TEST_F in a parameterised fixture, so it has no parameter and must not call
// GetParam(). It names its level itself.
TEST_F(ConvoyTest, TheHintLeavesWithAShipThatNobodyTapped) {
    enterLevel(5);
    step(5);
    const Ref<LootShip> loot = surrenderedShip();
    ASSERT_TRUE(loot);
    // Finds the hint by its displayed text, so a label left behind in the scene would still be
    // counted.
    const auto hints = [] {
        return std::ranges::count(nodesOfClass<LabelBMFont>(), localized("TUTORIAL_BOX_LOOT_SHIP"),
                                  &LabelBMFont::getString);
    };
    EXPECT_EQ(hints(), 1);
    loot->removeFromParent();
    step(1);
    EXPECT_EQ(hints(), 0);
}

INSTANTIATE_TEST_SUITE_P(Maps, ConvoyTest, testing::Values(2, 5, 6, 9));

/// At twice the device scale, where a length that was left unscaled shows.
class LaneTrafficTest : public LevelTest, public testing::WithParamInterface<int> {
protected:
    LaneTrafficTest() : LevelTest({1920, 1080}) {}

    /// The third map explains its currents on every play.
    static void sailOn() {
        // Called again on every turn, so a card that opens later in the battle is closed too.
        for (TutorialDialog* card : nodesOfClass<TutorialDialog>()) card->fadeOut();
        step(2);
    }
};

TEST_P(LaneTrafficTest, ShipsThatBlastsPushAshoreStillReachTheMothership) {
    constexpr int kLives = 1000;
    openLevel(GetParam());
    startEmptyBattle();
    // The lives far exceed what the spawned ships can take. Each arrival costs a ship's strength,
    // so the final count shows that every ship got through, and a lost or stranded one would leave
    // too many lives.
    ship().setLives(kLives);
    int strength = 0;
    for (int lane = 0; lane < std::ssize(logic().getEnemyPaths()); ++lane)
        for (const char* name : {"SpeedBoatEnemy", "RaiderEnemy"}) strength += spawnEnemy(name, lane)->strength();

    for (int blast = 0; blast < 10; ++blast) {
        sailOn();
        for (const Ref<Enemy>& enemy : logic().getEnemies()) {
            // The random offset varies the side from which a blast pushes its ship.
            const Point centre = enemy->getPosition() + Point(randomSigned(), randomSigned());
            ShockwaveTrigger::createWithDelegate(*TriggerFixedPositionHelper::create(centre, 20, level()), nullptr, 0,
                                                 80);
        }
    }
    // Allows up to 75 turns of two seconds, 150 seconds in all, and stops early once the field is
    // empty.
    for (int turn = 0; turn < 75 && !logic().getEnemies().empty(); ++turn) sailOn();
    // Names each ship that is left, with its lane. The position is divided by the device scale, so
    // it reads in the same units on any device.
    for (const Ref<Enemy>& enemy : logic().getEnemies())
        ADD_FAILURE() << enemy->getClassName() << " is stuck on " << enemy->getPath()->getName() << " at "
                      << testing::PrintToString(enemy->getPosition() / typeDevice());
    EXPECT_EQ(ship().getLives(), kLives - strength);
}

// Range() leaves out its upper bound, so this runs maps 1 to 12.
INSTANTIATE_TEST_SUITE_P(Maps, LaneTrafficTest, testing::Range(1, 13));

using StrandingTest = LevelTest;

// On the eleventh map the first reach's south shore runs past the tunnel mouth of the last reach, across a spit of
// land: a ship blown ashore there must stay in its own reach, or it can never sail back to its lane.
TEST_F(StrandingTest, AShipBlownAshoreNearAnotherReachStaysInItsOwn) {
    constexpr int kLives = 1000;
    openLevel(11, GamedDifficulty::Hard);
    startEmptyBattle();
    ship().setLives(kLives);
    const Point shore = Point(176, 384) * typeDevice();
    const PathFinder& lane = *logic().getEnemyPaths().at(0);
    // The ship starts at the lane point nearest to the shore and is then moved ashore, so its
    // place on the lane belongs to the reach it was blown out of.
    const Ref<Enemy> unit = spawnEnemy("MarauderEnemy", 0, lane.nearestPointIndexToPoint(shore));
    const int strength = unit->strength();
    unit->setPosition(shore);
    ShockwaveTrigger::createWithDelegate(
        *TriggerFixedPositionHelper::create(shore + Point(10, 7) * typeDevice(), 20, level()), nullptr, 0, 40);
    step(1);
    // A second after the blast the ship must still be close by. Being carried over to the other
    // reach would show here as a longer distance.
    EXPECT_LT(unit->getPosition().distance(shore), 20 * typeDevice());

    for (int turn = 0; turn < 120 && !logic().getEnemies().empty(); ++turn) step(1);
    EXPECT_TRUE(logic().getEnemies().empty())
        << "stuck at " << testing::PrintToString(unit->getPosition() / typeDevice());
    EXPECT_EQ(ship().getLives(), kLives - strength);
}

}  // namespace
}  // namespace ombrelast
