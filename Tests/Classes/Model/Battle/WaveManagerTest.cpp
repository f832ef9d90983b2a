/*
 * Feeds short wave scripts to the shared WaveManager and checks how they are read, timed, paused,
 * replayed and ended. The Stage stands in as the referee: it writes down each requested spawn and
 * counts victories, while an observer counts the offers to call the next wave early. load() parses
 * a script, play() also starts it, and step() then moves time forward. The manager is shared, so
 * each test that plays waves loads its own script first.
 */
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/GameStateSave.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Enemies/Effects/DeathAnimation.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Tests/Classes/Model/Enemies/EnemyTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class WaveManagerTest : public EnemyTest {
protected:
    /// Notes what the script asks for, and spawns nothing.
    struct Stage : Referee {
        Node* getWaveRunner() const override { return runner; }
        // Writes entries such as "RaftEnemy 3" or "LootGuardEnemy loot 1". It returns null, so the
        // manager has to go on without an enemy in hand.
        Ref<Enemy> addEnemyOfClass(const std::string& name, int lane, bool loot, bool) override {
            spawns.push_back(name + (loot ? " loot " : " ") + std::to_string(lane));
            return nullptr;
        }
        void showVictoryScreen() override { ++victories; }

        Ref<Node> runner = Node::create();
        std::vector<std::string> spawns;
        int victories = 0;
        int earlyCalls = 0;
    };

    WaveManagerTest() {
        // The runner that getWaveRunner() hands out is made a child of the stage, which is itself
        // added through the fixture.
        stage_->addChild(stage_->runner);
        logic_.setDelegate(stage_);
        logic_.setGameState(GameState::PreGame);
        NotificationCenter::shared().addObserver(*stage_, kCreateNextWaveNotification,
                                                 [this](Object*) { ++stage_->earlyCalls; });
    }

    void load(Value::Array lines) { waves_.setWaveElementsArray(processWavesArray(Value::array(std::move(lines)))); }
    void play(Value::Array lines) {
        load(std::move(lines));
        waves_.startWaves();
    }

    WaveManager& waves_ = WaveManager::shareManager();
    Ref<Stage> stage_ = add(make<Stage>());
};

TEST_F(WaveManagerTest, ReadsAScriptAndGivesEachOrdinaryWaveOneToeCarrier) {
    load({"### 1", "RowBoatEnemy;0", "Delay;2.5", ";RaftEnemy;;1.9", "DelaySkippable;10", "### 2", "# note",
          "LootGuardEnemy; 2 ;Loot", "RaftEnemy;0;Sideways", "DelaySkippable;1", "### 3", "AdmiralEnemy;0",
          "RaftEnemy;0"});
    // The note is dropped and takes no index, while headers and delays do. The first wave fills 0
    // to 4, the second 5 to 8 and the third 9 to 11.
    EXPECT_THAT(waves_.getWaveIndexes(), ElementsAre(0, 5, 9));
    // Entries 1 and 3 are the two enemies of the first wave, and chance picks one of them. The
    // test therefore asks that they differ, not which one it is.
    EXPECT_NE(waves_.enemyHasToesAtIndex(1), waves_.enemyHasToesAtIndex(3));
    EXPECT_EQ(waves_.delayDurationAtIndex(2), 2.5f);
    // Empty fields are skipped and the fraction of the lane is dropped, so ";RaftEnemy;;1.9" means
    // lane 1.
    EXPECT_EQ(waves_.enemyLaneAtIndex(3), 1);
    EXPECT_EQ(waves_.laneTypeAtIndex(6), LaneType::Loot);
    EXPECT_TRUE(waves_.enemyHasToesAtIndex(6));
    // An unknown lane type falls back to the normal one.
    EXPECT_EQ(waves_.laneTypeAtIndex(7), LaneType::Normal);
    // No toes go to the raft beside the convoy at 7 or to the boss wave at 10 and 11. The indexes
    // 12 and -1 lie outside the script and answer false.
    for (int index : {7, 10, 11, 12, -1}) EXPECT_FALSE(waves_.enemyHasToesAtIndex(index)) << index;
    EXPECT_EQ(waves_.totalWaves(), 3);
    EXPECT_EQ(waves_.totalWavesExcludingBosses(), 2);
}

TEST_F(WaveManagerTest, AScriptThatIsOnlyLookedIntoDrawsNoCarrierAndLeavesChanceAlone) {
    const Value script = Value::array({"### 1", "RowBoatEnemy;0", "RaftEnemy;0", "LootGuardEnemy;1;Loot"});
    seedRandom(7);
    // This is the first number after the seed. Getting the same number after the same seed and a
    // parse proves that the parse drew none.
    const std::uint32_t untouched = random32();
    seedRandom(7);
    const std::vector<WaveElement> read = processWavesArray(script, false);
    EXPECT_EQ(random32(), untouched);
    ASSERT_THAT(read, SizeIs(4));
    EXPECT_FALSE(read[1].hasToes || read[2].hasToes);
    EXPECT_TRUE(read[3].hasToes);  // a convoy always carries toes
}

TEST_F(WaveManagerTest, AFaultyScriptIsReportedAndItsLevelStillEnds) {
    EXPECT_FALSE(waves_.readWavesFromFile("missing.plist"));
    EXPECT_THAT(takeProblems(), SizeIs(1));
    play({"RaftEnemy", "RaftEnemy;0;Loot;1", "RaftEnemy;3"});
    EXPECT_THAT(takeProblems(), SizeIs(3));
    // One of the three lines still spawns its enemy; the faulty ones are left out without stopping
    // the script.
    EXPECT_THAT(stage_->spawns, ElementsAre("RaftEnemy 3"));
    EXPECT_TRUE(stepUntil([&] { return stage_->victories == 1; }, 3));
}

TEST_F(WaveManagerTest, DelaysCanBePausedAndCutShort) {
    play({"### 1", "RaftEnemy;0", "LootGuardEnemy;1;Loot", "Delay;10", "RaftEnemy;1", "DelaySkippable;30", "### 2",
          "RaftEnemy;2"});
    EXPECT_THAT(stage_->spawns, ElementsAre("RaftEnemy 0", "LootGuardEnemy loot 1"));
    EXPECT_EQ(logic_.getLootGuardCount(), 1);
    waves_.pauseWaves();
    step(5);
    waves_.resumeWaves();
    // The five paused seconds do not count. After 9.9 seconds the ten-second delay still holds,
    // and 0.2 more let the next raft out and start the skippable delay, which offers the early
    // call.
    step(9.9f);
    EXPECT_THAT(stage_->spawns, SizeIs(2));
    step(0.2f);
    EXPECT_EQ(stage_->earlyCalls, 1);

    waves_.pauseWaves();
    // A launch during a pause is kept and takes effect after the resume.
    waves_.launchNextWave();
    step(1);
    EXPECT_EQ(waves_.currentWave(), 1);
    waves_.resumeWaves();
    step(0.1f);
    EXPECT_EQ(waves_.currentWave(), 2);
    // This outlasts the 30-second delay that was cut short. Still four spawns means that the old
    // delay did not fire a second time.
    step(31);
    EXPECT_THAT(stage_->spawns, SizeIs(4));
}

TEST_F(WaveManagerTest, EveryBossWaitsForAnEmptyFieldAndCannotBeCalled) {
    Ref<Enemy> straggler = moor();
    play({"### 1", "DelaySkippable;50", "### 2", "AdmiralEnemy;0", "Delay;2", "DelaySkippable;50", "### 3",
          "WitchDoctorEnemy;0"});
    for (int wave : {1, 2}) {
        // Sixty seconds outlast the delays of either wave, 50 and 2 + 50, so it is the straggler
        // on the field that holds the boss back.
        step(60);
        EXPECT_EQ(waves_.currentWave(), wave);
        logic_.removeEnemy(*straggler);
        EXPECT_TRUE(stepUntil([&] { return waves_.currentWave() == wave + 1; }, 1.1f));
        // Put back on the field so that the next boss has something to wait for as well.
        logic_.addEnemy(*straggler);
    }
    EXPECT_EQ(stage_->earlyCalls, 0);
}

TEST_F(WaveManagerTest, AReviveReplaysAWaveFromItsStart) {
    play({"### 1", "RaftEnemy;1", "DelaySkippable;1", "### 2", "RaftEnemy;2", "DelaySkippable;1", "### 3",
          "RaftEnemy;3"});
    step(2.2f);
    EXPECT_TRUE(GameStateSave::stateOfWave(1) && GameStateSave::stateOfWave(3));
    // Goes back twice, and the second time further. Each raft's lane equals its wave number, so
    // the last spawn tells which wave was played.
    for (int wave : {2, 1}) {
        waves_.stopWaves();
        waves_.goBackToWave(wave);
        waves_.launchNextWave();
        EXPECT_EQ(waves_.currentWave(), wave);
        EXPECT_EQ(stage_->spawns.back(), "RaftEnemy " + std::to_string(wave));
    }
    EXPECT_TRUE(waves_.getRevive());
}

TEST_F(WaveManagerTest, VictoryComesOnceAfterTheLastWreckHasSunk) {
    logic_.setMapName("level02.plist");
    const Ref<Enemy> last = moor();
    play({"### 1", "Delay;1"});
    // The script is over after one second, but the moored enemy still keeps the level from ending.
    step(5);
    kill(*last);
    logic_.wavesFinished();
    // The state changes once the death animations are gone. Victory follows later still: not
    // within 2.4 seconds, but within the next 5.
    ASSERT_TRUE(stepUntil([&] { return logic_.getGameState() == GameState::WavesFinished; }, 10));
    EXPECT_THAT(DeathAnimation::deathAnimations(), SizeIs(0));
    step(2.4f);
    EXPECT_EQ(stage_->victories, 0);
    step(5);
    EXPECT_EQ(stage_->victories, 1);
    // The level number comes from the map name, level02.
    EXPECT_EQ(PlayerProfile::sharedInstance().lastFinishedLevel, 2);
    EXPECT_TRUE(PlayerProfile::sharedInstance().hasUnlockedHeroes());
}

TEST_F(WaveManagerTest, RunningOutOfWavesLosesTheHighFlierChallenge) {
    logic_.setMapName("level06.plist");
    ChallengeManager::sharedInstance().setActive(true);
    play({"### 1", "Delay;1"});
    step(4);
    // The script ends just as in a won level, but with the challenge active on this map that
    // counts as a defeat, and no heroes are unlocked.
    EXPECT_EQ(stage_->defeats, 1);
    EXPECT_EQ(stage_->victories, 0);
    EXPECT_FALSE(PlayerProfile::sharedInstance().hasUnlockedHeroes());
}

}  // namespace
}  // namespace ombrelast
