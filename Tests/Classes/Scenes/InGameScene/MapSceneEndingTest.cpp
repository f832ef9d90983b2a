// Victory, defeat and the revive.

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Model/Enemies/PlainEnemies.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/Towers/DroneTower.h"
#include "Classes/Model/Towers/LoadingBar.h"
#include "Classes/Scenes/InGameScene/Dialogs/DefeatScreen.h"
#include "Classes/Scenes/InGameScene/Dialogs/VictoryScreen.h"
#include "Tests/Support/LevelTest.h"

namespace ombrelast {
namespace {

class MapSceneEndingTest : public LevelTest {
protected:
    // Takes all remaining lives in one blow, so the defeat comes about through the ship and not by
    // calling for the screen.
    static void lose() { ship().looseLives(ship().getLives()); }
    // Needs a defeat screen on show, since at(0) throws without one. By default the balance is
    // exactly the price.
    static void tapRevive(int toes = MapScene::kRevivePrice) {
        profile().setVoodooToesBalance(toes);
        level().defeatScreenReviveTapped(*nodesOfClass<DefeatScreen>().at(0));
    }
};

TEST_F(MapSceneEndingTest, AChallengeIsLostOnceAndCannotBeWonAfterwards) {
    openLevel(5, GamedDifficulty::Challenge);
    startEmptyBattle();
    spawnEnemy("HeavyGalleonEnemy", 0, -15);
    spawnEnemy("HeavyGalleonEnemy", 0, -20);
    // Waits until both ships are gone, so the second has had its chance to bring up another defeat
    // screen.
    ASSERT_TRUE(stepUntil([] { return logic().getEnemies().empty(); }));
    // A victory that comes after the defeat is ignored.
    level().showVictoryScreen();
    EXPECT_EQ(nodesOfClass<DefeatScreen>().size(), 1u);
    EXPECT_TRUE(nodesOfClass<VictoryScreen>().empty());
    EXPECT_EQ(logic().getGameState(), GameState::GameOver);
}

TEST_F(MapSceneEndingTest, VictoryFreezesTheMapAndDefeatDoesNot) {
    for (const bool won : {true, false}) {
        openLevel(1);
        const Ref<Enemy> boat = spawnEnemy("RowBoatEnemy");
        const Point start = boat->getPosition();
        won ? level().showVictoryScreen() : level().showDefeatScreen();
        step(1);
        // Equal positions are expected after a victory and different ones after a defeat, so one
        // line checks both rounds.
        EXPECT_EQ(boat->getPosition() == start, won);
        EXPECT_FALSE(level().getMapLayer()->isTouchEnabled());
    }
}

TEST_F(MapSceneEndingTest, AnEndScreenKeepsItsSilenceThroughTheBackground) {
    for (const bool won : {true, false}) {
        openLevel(2);
        startEmptyBattle();
        step(1);
        ASSERT_TRUE(SoundManager::isBackgroundMusicPlaying());
        won ? level().showVictoryScreen() : level().showDefeatScreen();
        const char* jingle = won ? "victory.mp3" : "defeat.mp3";
        step(1);

        // A trip to the background and back must neither restart the music nor play the jingle
        // again, hence the count of 1, nor leave the HUD paused.
        application_->applicationDidEnterBackground();
        application_->applicationWillEnterForeground();
        step(1);
        EXPECT_FALSE(SoundManager::isBackgroundMusicPlaying()) << jingle;
        EXPECT_EQ(timesPlayed(jingle), 1);
        EXPECT_FALSE(hud().getPaused());

        // The level played again brings its music back.
        const Weak<MapScene> over = &level();
        if (won) {
            level().victoryScreenDidPressRestartButton(*nodesOfClass<VictoryScreen>().at(0));
        } else {
            level().defeatScreenRestartTapped(*nodesOfClass<DefeatScreen>().at(0));
        }
        // The restart replaces the scene. The old one has to be gone and a new one registered
        // before level() is used again.
        ASSERT_TRUE(stepUntil([&] { return !over && logic().getMapScene(); }, 5));
        step(1);
        EXPECT_TRUE(SoundManager::isBackgroundMusicPlaying()) << jingle;
    }
}

TEST_F(MapSceneEndingTest, ABossTakesItsEscortDownWithIt) {
    // A plain row boat that only claims to be a boss, so the outcome hangs on isBoss() and not on
    // a particular enemy.
    struct Boss : RowBoatEnemy {
        bool isBoss() const override { return true; }
    };
    openLevel(1);
    skipToWave(waves().totalWaves());
    const Ref<Enemy> escort = spawnEnemy("RowBoatEnemy", 0, 30);
    // This boss never sails in the level; the notification alone sets things off. The escort is
    // dead as soon as the call returns, while the victory may take up to 15 seconds.
    NotificationCenter::shared().postNotification(kEnemyDiedNotification, makeEnemy<Boss>());
    EXPECT_TRUE(escort->isDead());
    EXPECT_TRUE(stepUntil([] { return level().getResult() == MapScene::Result::Victory; }, 15));
}

TEST_F(MapSceneEndingTest, AFallenDamLetsItsCurrentLooseOrLosesTheChallenge) {
    openLevel(12);
    level().setupTriggerAreasWithIndex(1);
    level().setupTriggerAreasWithIndex(7);
    // Two areas were set up, but only one trigger remains.
    EXPECT_EQ(logic().getTriggers().size(), 1u);

    openLevel(12, GamedDifficulty::Challenge);
    level().setupTriggerAreasWithIndex(0);
    EXPECT_TRUE(logic().getTriggers().empty());
    // In a challenge the defeat is there without a single step, and no trigger is left behind.
    EXPECT_EQ(level().getResult(), MapScene::Result::Defeat);
}

TEST_F(MapSceneEndingTest, ADefeatCancelsAConstructionAndFreesItsSpot) {
    openLevel(1);
    startEmptyBattle();
    const size_t spots = logic().getBuoys().size();
    level().startBuildTowerAtBuoy(*logic().getBuoys()[0], "CannonTower");
    step(0.5f);
    lose();
    // Checked before any step, so the loading bar has to vanish within the defeat itself.
    EXPECT_TRUE(nodesOfClass<LoadingBar>().empty());
    step(2);
    EXPECT_TRUE(logic().getTowers().empty());
    // The spot given up for the tower is back among the buoys.
    EXPECT_EQ(logic().getBuoys().size(), spots);
}

TEST_F(MapSceneEndingTest, TurtlesCalledTogetherBothLandAndAReviveTakesThemAway) {
    openLevel(2);
    // Counted before the turtles land, as the number to return to after the revive.
    const size_t spots = logic().getBuoys().size();
    startEmptyBattle();
    // The second call comes before the first turtle has left its cannon, which sends the first on its way at once.
    ship().launchDroneWithTargetPosition({400, 400});
    ship().launchDroneWithTargetPosition({600, 400});
    // Two turtles must exist and both be enabled; one still on its way does not count.
    ASSERT_TRUE(stepUntil([] {
        const std::vector<DroneTower*> drones = nodesOfClass<DroneTower>();
        return drones.size() == 2 && std::ranges::all_of(drones, &DroneTower::isEnabled);
    }));
    lose();
    tapRevive();
    step(2);
    EXPECT_TRUE(logic().getTowers().empty());
    EXPECT_EQ(logic().getBuoys().size(), spots);
}

TEST_F(MapSceneEndingTest, AReviveGoesBackTwoWavesFromTheDefeatWithTheTowersOfThatWave) {
    openLevel(2);
    const size_t spots = logic().getBuoys().size();
    const Ref<Tower> early = buildTower("CannonTower");
    early->innerUpgradeToLevel(2);
    skipToWave(5);
    // Built after wave 5 was reached, so it is not among the towers the revive restores for that
    // wave.
    buildTower("GrapeTower");
    skipToWave(7);
    lose();
    // Moves on after the defeat at wave 7. The revive still counts from 7 and goes back to 5, not
    // from 8 to 6.
    skipToWave(8);

    // One toe short of the price: the defeat stands and nothing is deducted.
    tapRevive(749);
    EXPECT_EQ(level().getResult(), MapScene::Result::Defeat);
    EXPECT_EQ(profile().getVoodooToesBalance(), 749);

    tapRevive(750);
    step(2);
    EXPECT_EQ(profile().getVoodooToesBalance(), 0);
    EXPECT_EQ(logic().getGameState(), GameState::PreGame);
    EXPECT_EQ(waves().currentWave(), 5);
    EXPECT_EQ(ship().getCredits(), 500);
    EXPECT_EQ(ship().getLives(), profile().motherShipLives());
    EXPECT_TRUE(logic().getEnemies().empty());
    EXPECT_TRUE(nodesOfClass<DefeatScreen>().empty());
    // Only the early cannon returns, at its upgraded level and in its old place, so exactly one
    // building spot stays taken.
    ASSERT_EQ(logic().getTowers().size(), 1u);
    EXPECT_EQ(logic().getTowers()[0]->level(), 2);
    EXPECT_EQ(logic().getTowers()[0]->getPosition(), early->getPosition());
    EXPECT_EQ(logic().getBuoys().size(), spots - 1);

    // The restored wave is really played: the first enemies still belong to wave 5. A second
    // defeat then brings up a screen of its own.
    startWaves();
    ASSERT_TRUE(stepUntil([] { return !logic().getEnemies().empty(); }, 10));
    EXPECT_EQ(waves().currentWave(), 5);
    lose();
    EXPECT_EQ(nodesOfClass<DefeatScreen>().size(), 1u);
}

TEST_F(MapSceneEndingTest, ABossBringsItsMusicAndAReviveTheThemeBack) {
    openLevel(4);
    skipToWave(2);
    spawnEnemy("AdmiralEnemy");
    step(10);
    // Only the end of the name is compared, so any path in front of it does not matter.
    EXPECT_THAT(SoundManager::currentSong(), testing::EndsWith("boss_music.mp3"));
    lose();
    tapRevive();
    step(10);
    EXPECT_THAT(SoundManager::currentSong(), testing::HasSubstr("Tropical2"));
    EXPECT_TRUE(nodesOfClass<Enemy>().empty());
}

TEST_F(MapSceneEndingTest, TheLastVictoryLeadsToTheComicAndLeavesNothingToTheNextLevel) {
    openLevel(12);
    buildTower("CannonTower");
    startWaves();
    step(5);
    // A weak reference does not keep the scene alive, so it turns empty once the scene is
    // destroyed.
    const Weak<MapScene> won = &level();
    level().showVictoryScreen();
    step(1);
    level().victoryScreenDidPressContinueButton(*nodesOfClass<VictoryScreen>().at(0));
    ASSERT_TRUE(stepUntil([&] { return !won; }, 5));
    // The logic outlives the scene and must not hold on to it or its ship.
    EXPECT_EQ(logic().getMapScene(), nullptr);
    EXPECT_EQ(logic().getMothership(), nullptr);

    openLevel(3);
    // The same logic serves the next level, so a tower left over from the last one would show up
    // here.
    EXPECT_TRUE(logic().getTowers().empty());
    EXPECT_TRUE(logic().getDestructibleObjects().empty());
    startWaves();
    EXPECT_TRUE(stepUntil([] { return !logic().getEnemies().empty(); }, 10));
}

TEST_F(MapSceneEndingTest, AnEarlyReviveStartsOverWithTheLentHero) {
    openLevel(6, GamedDifficulty::Challenge);
    skipToWave(3);
    lose();
    tapRevive();
    // Lost in wave 3, and two waves back is the very first.
    EXPECT_EQ(waves().currentWave(), 1);
    // Exactly one plane: the hero is neither lost in the revive nor added twice.
    EXPECT_EQ(nodesOfClass<HeroPlane>().size(), 1u);
}

}  // namespace
}  // namespace ombrelast
