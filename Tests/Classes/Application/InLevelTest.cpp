// What the application's services do only while a level runs.

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/PlayerProfiles/AchievementsManager.h"
#include "Classes/Scenes/InGameScene/Hud/PauseMenu.h"
#include "Tests/Support/LevelTest.h"

namespace ombrelast {
namespace {

using InLevelTest = LevelTest;

// Two clocks are compared: the game time stands still during the pause, while the running time of
// the application goes on. Coming back restores the music but not the battle, which waits in its
// pause.
TEST_F(InLevelTest, ABattleComesBackFromTheBackgroundPausedWithItsMusic) {
    const CCDirectorUtils& clocks = CCDirectorUtils::sharedDirectorUtils();
    EXPECT_EQ(clocks.currentGameTime(), 0);
    openLevel(2);
    startEmptyBattle();
    step(1);

    application_->applicationDidEnterBackground();
    EXPECT_TRUE(hud().getPaused());
    EXPECT_FALSE(SoundManager::isBackgroundMusicPlaying());
    const float gameTime = clocks.currentGameTime();
    const float runningTime = clocks.appRunningTime();
    EXPECT_GT(gameTime, 0.9f);

    application_->applicationWillEnterForeground();
    step(1);
    EXPECT_TRUE(hud().getPaused());
    EXPECT_TRUE(SoundManager::isBackgroundMusicPlaying());
    EXPECT_EQ(clocks.currentGameTime(), gameTime);
    // The step after the return shows up here in full, so the equal game times above cannot come
    // from a director that stood still.
    EXPECT_NEAR(clocks.appRunningTime() - runningTime, 1, 0.05f);

    // A battle that is paused already keeps the menu it has.
    ASSERT_EQ(nodesOfClass<PauseMenu>().size(), 1u);
    // The weak reference tells this very menu from a successor: if the second trip replaced it,
    // the reference would be empty, though a menu would still be on screen.
    const Weak<PauseMenu> menu = nodesOfClass<PauseMenu>()[0];
    application_->applicationDidEnterBackground();
    application_->applicationWillEnterForeground();
    step(1);
    EXPECT_TRUE(menu && menu->getParent());
}

// The state is set directly, so no battle has to be fought to its end. Both endings, lost and won,
// must come back without a pause.
TEST_F(InLevelTest, ALevelThatIsOverIsNotPausedOnTheWayToTheBackground) {
    openLevel(2);
    startEmptyBattle();
    for (const GameState over : {GameState::GameOver, GameState::WavesFinished}) {
        logic().setGameState(over);
        application_->applicationDidEnterBackground();
        application_->applicationWillEnterForeground();
        step();
        EXPECT_FALSE(hud().getPaused());
    }
}

TEST_F(InLevelTest, MusicSwitchedOnAmidTheWavesIsTheBattlesOwn) {
    // Music is off before the level opens, so no battle track is there to resume: branch and theme
    // have to come from the running level.
    SoundManager::setMusicEnabled(false);
    openLevel(2);
    // The script runs on: a stopped one is no battle, and the calm music would be right.
    startWaves();
    step(1);
    EXPECT_FALSE(SoundManager::isBackgroundMusicPlaying());

    SoundManager::setMusicEnabled(true);
    EXPECT_TRUE(SoundManager::isBackgroundMusicPlaying());
    EXPECT_EQ(SoundManager::getCurrentBranch(), BranchType::Battle);
    EXPECT_EQ(SoundManager::getCurrentTheme(), level().getMusicTheme());
}

TEST_F(InLevelTest, ATooltipCanKeepItsSizeOnAZoomedMap) {
    openLevel(2);
    Node& map = *logic().getGameLayer();
    map.setScale(1.5f);
    // Guards the check below: on a map left at 1, any unscaled tooltip would pass. At 1.5 the
    // tooltip must have a scale of about 0.667 for the product to be 1.
    ASSERT_GT(map.getScale(), 1.1f);
    EXPECT_FLOAT_EQ(Shared::createTooltip(true, "Ahoy", {}, TUTORIAL_BOX_ARROW_POS{}, {})->getScale() * map.getScale(),
                    1);
    // Without the flag the tooltip keeps a scale of 1, whatever the zoom of the map.
    EXPECT_EQ(Shared::createTooltip("Ahoy", {}, TUTORIAL_BOX_ARROW_POS{}, {})->getScale(), 1);
}

TEST_F(InLevelTest, SpecialisingEachKindOfTowerCountsTowardsHeavyWeapons) {
    openLevel(5);
    size_t spot = 0;
    for (const char* kind : {"CannonTower", "ChemTower", "GrapeTower", "VoodooTower"}) {
        // The manager is told of level 4 directly, with one tower of each kind on a spot of its
        // own. The four together bring the progress to 50.
        AchievementsManager::sharedManager().upgradeTower(buildTower(kind, spot++), 4);
    }
    EXPECT_EQ(profile().achievementProgess(achievementIdentifier(Achievement::HeavyWeapons)), 50);
}

}  // namespace
}  // namespace ombrelast
