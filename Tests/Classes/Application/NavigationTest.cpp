/*
 * Follows the application from screen to screen: each test presses a button or calls a show
 * method, then waits with reaches() until a scene of the expected class is running. Only then does
 * it look at the music, the stored profile and the messages to the host. The steps of a test build
 * on each other, so a screen that does not arrive mostly ends the test at once. messages_ is
 * cleared wherever an earlier screen's messages would blur the next check.
 */
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/Comics/OutroComic.h"
#include "Classes/Scenes/Credits/CreditsScene.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/Loading/LoadingScene.h"
#include "Classes/Scenes/MainMenu/MainMenuScene.h"
#include "Classes/Scenes/Merchant/VoodooMerchantScene.h"
#include "Classes/Scenes/Options/OptionsMenu.h"
#include "Classes/Scenes/WorldMap/PlayMenuScene.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

class NavigationTest : public GameTest {
protected:
    NavigationTest() {
        PlayerProfile::sharedInstance().setPlayerName("Ann");
        GameLogic::sharedLogic().setDifficulty(GamedDifficulty::Easy);
    }

    /// Also lets its transition end.
    template <class Screen>
    static bool reaches(float seconds = 0.6f) {
        // The answer is kept before the extra 0.6 s, because a loading screen may have given way
        // to the next scene by then. A scene of another class makes the cast null, and the wait
        // goes on until the time is up.
        const bool reached = stepUntil([] { return as<Screen>(&scene()) != nullptr; }, seconds);
        step(0.6f);
        return reached;
    }
};

TEST_F(NavigationTest, LeadsIntoALevelAndBackThroughTheLoadingScreen) {
    application_->scenePlayButtonPressed();
    ASSERT_TRUE(reaches<PlayMenuScene>());
    // Held weakly, so that the test does not keep the map alive: by the time the loading screen
    // has settled, the scene it replaced must be gone.
    const Weak<Scene> firstVisit = &scene();

    application_->showMapWithName("level02.plist", true);
    ASSERT_TRUE(reaches<LoadingScene>());
    EXPECT_FALSE(firstVisit);
    // Loading takes its time, so this wait is longer than the default of 0.6 s.
    ASSERT_TRUE(reaches<MapScene>(3));
    EXPECT_EQ(GameLogic::sharedLogic().getMapNumber(), 2);

    application_->showPlayMenuWithLoadingScreen();
    ASSERT_TRUE(reaches<LoadingScene>());
    ASSERT_TRUE(reaches<PlayMenuScene>(3));
    // Once for each of the two visits.
    EXPECT_EQ(timesPlayed("map_screen_theme.mp3"), 2);
}

TEST_F(NavigationTest, ALevelCanStartAtOnceAndAMissingOneLeadsBackToTheMap) {
    application_->showMapWithName("level01.plist", false);
    ASSERT_TRUE(reaches<MapScene>());

    // The loading screen finds no such level and falls back to the map. What it noted as problems
    // is taken off the list afterwards, without counting it.
    application_->showMapWithName("level99.plist", true);
    EXPECT_TRUE(reaches<PlayMenuScene>(4));
    takeProblems();
}

TEST_F(NavigationTest, TheMainMenuStartsItsMusicOnlyWhileMusicIsOnAndNotForTheOptions) {
    application_->sceneBackButtonPressed();
    ASSERT_TRUE(reaches<MainMenuScene>());
    EXPECT_EQ(sent("playArrayMusicContinue").size(), 1u);

    application_->sceneCreditsButtonPressed();
    ASSERT_TRUE(reaches<CreditsScene>());
    messages_.clear();
    // The options are no scene of their own: they open as a menu on the main menu scene, and this
    // way in leaves the music alone.
    application_->sceneSettingButtonPressed();
    ASSERT_TRUE(reaches<MainMenuScene>());
    EXPECT_EQ(nodesOfClass<OptionsMenu>().size(), 1u);
    EXPECT_TRUE(sent("playArrayMusicContinue").empty());

    application_->showPlayMenu();
    ASSERT_TRUE(reaches<PlayMenuScene>());
    // Switched off while another screen is showing, so the main menu has to respect the switch on
    // arrival, and sends the host neither a stop nor a start.
    SoundManager::setMusicEnabled(false);
    messages_.clear();
    application_->showMainMenu();
    ASSERT_TRUE(reaches<MainMenuScene>());
    EXPECT_TRUE(sent("stopArrayMusicContinue").empty());
    EXPECT_TRUE(sent("playArrayMusicContinue").empty());
    EXPECT_EQ(SoundManager::currentSong(), "");
}

TEST_F(NavigationTest, TheMenuHandsTheHostBothTracksAndTheOtherScreensLeaveTheirMark) {
    application_->sceneBackButtonPressed();
    ASSERT_TRUE(reaches<MainMenuScene>());
    // Index of the first message with this name, or the size of the list if there is none. A
    // missing start would therefore pass the comparison below, which is why its count is asserted
    // as well.
    const auto position = [this](const char* name) {
        return std::ranges::find(messages_, name, &BridgeMessage::name) - messages_.begin();
    };
    // The host's list is stopped before the new one starts, or both would play.
    EXPECT_LT(position("stopArrayMusicContinue"), position("playArrayMusicContinue"));
    ASSERT_EQ(sent("playArrayMusicContinue").size(), 1u);
    EXPECT_EQ(sent("playArrayMusicContinue")[0]["dictArrMusic"],
              Value::array({Utils::getPathStoreGame("Sounds/Music/main_menu_track_a.mp3"),
                            Utils::getPathStoreGame("Sounds/Music/main_menu_track_b.mp3")}));

    application_->sceneMerchantButtonPressed();
    ASSERT_TRUE(reaches<VoodooMerchantScene>());
    // Earlier screens may have sent analytics too, so only the latest message is compared.
    EXPECT_EQ(sent("sendAnalytics").back(),
              Value::dictionary({{"category", "voodoo_shop"}, {"action", "click"}, {"label", "click"}, {"value", ""}}));

    EXPECT_FALSE(PlayerProfile().getHasSeenOuttro());
    application_->showOuttroComic();
    ASSERT_TRUE(reaches<OutroComic>());
    // Read from a new profile: showing the comic is enough to store the mark, with no separate
    // save.
    EXPECT_TRUE(PlayerProfile().getHasSeenOuttro());
}

}  // namespace
}  // namespace ombrelast
