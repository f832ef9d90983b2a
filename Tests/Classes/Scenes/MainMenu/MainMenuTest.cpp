/*
 * Plays the main menu as a user would: nodes are looked up by name in the visible tree, tapped,
 * and given a second to settle. Text goes in through the shared keyboard, host answers through
 * replies, and the results are read from the player profile, the messages sent to the host and the
 * requests noted by the fake navigation. The profile is a shared instance, so progress set before
 * or between presses is what the menu works on. Most dialog tests end by checking that the menu
 * has its touches back.
 */
#include <filesystem>

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/MainMenu/MainMenuLayer.h"
#include "Classes/Scenes/MainMenu/MainMenuScene.h"
#include "Classes/Scenes/MainMenu/ProgressReport.h"
#include "Tests/Classes/Scenes/FakeNavigation.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

/// The last visible node of that name in the tree.
Node* findShown(Node& node, const std::string& name) {
    // A hidden node hides its whole subtree, so the search stops here even if a child is itself
    // marked visible.
    if (!node.isVisible()) return nullptr;
    Node* found = node.debugName() == name ? &node : nullptr;
    for (const auto& child : node.getChildren()) {
        // A later match replaces an earlier one, and a child replaces its parent. With two dialogs
        // open that both have a dismiss button, the one added last is found, which is the one on
        // top.
        if (Node* below = findShown(*child, name)) found = below;
    }
    return found;
}

class MainMenuTest : public GameTest {
protected:
    void open(const std::string& player = "Anne") {
        profile_.setPlayerName(player);
        show(MainMenuScene::createWithDelegate(&navigation_));
        step(1);
    }
    static bool shows(const std::string& name) { return findShown(scene(), name) != nullptr; }
    static void press(const std::string& name) {
        const Node* node = findShown(scene(), name);
        // A failed ASSERT leaves this function but not the calling test, which goes on with its
        // next line.
        ASSERT_TRUE(node) << name;
        tap(*node);
        step(1);
    }
    static void enter(const std::string& text) {
        // The newline confirms the entry; tests that leave it out have text typed but not yet
        // accepted.
        Keyboard::shared().handleText(text + "\n");
        step(1);
    }
    /// No dialog or veil is left over, and the buttons work.
    static bool isAtRest() {
        const MainMenuLayer& menu = *as<MainMenuScene>(&scene())->getMainMenuLayer();
        // The menu at rest has two children, so a dialog or veil still attached would make a
        // third.
        return menu.isTouchEnabled() && menu.getChildrenCount() == 2;
    }

    FakeNavigation navigation_;
    PlayerProfile& profile_ = PlayerProfile::sharedInstance();
};

TEST_F(MainMenuTest, PlayShowsTheIntroOnceAndIgnoresASecondPress) {
    open();
    press("icon_play.png");
    // The icon is still on show, but the first press has already asked for the intro, and this one
    // must add nothing to the list.
    press("icon_play.png");
    open();
    press("icon_play.png");
    EXPECT_THAT(navigation_.asked, testing::ElementsAre("intro", "world map"));
}

TEST_F(MainMenuTest, AFirstPlayerCannotLeaveWithoutAName) {
    open("");
    // With no name stored the entry opens by itself and offers no dismiss button. Neither closing
    // the keyboard nor pressing play gets past it.
    EXPECT_FALSE(shows("dismiss_a.png"));
    Keyboard::shared().handleDismissal();
    step(1);
    press("icon_play.png");
    EXPECT_TRUE(navigation_.asked.empty());

    press("new_user.png");
    // The entry holds nine characters, so the first é fits and the other two are dropped.
    // Backspace removes that é whole, though it takes two bytes in UTF-8. Of "Z9" the Z then fills
    // the ninth place and the 9 is dropped, which gives "abcdefghZ".
    Keyboard::shared().handleText("abcdefghééé");
    Keyboard::shared().handleBackspace();
    enter("Z9");
    // Reads the slot's file rather than the profile in memory: accepting the name must also have
    // saved it.
    EXPECT_EQ(SlotFiles::read(0)["PlayerName"].asString(), "abcdefghZ");
    EXPECT_TRUE(shows("abcdefghZ"));
    EXPECT_TRUE(isAtRest());
}

TEST_F(MainMenuTest, UnfitNamesAreExplainedInThePlayersLanguageAndTheKeysStayWithTheEntry) {
    struct Refusal {
        const char* name;
        const char* titles[2];  // in English and in German
        const char* reasons[2];
    };
    const Refusal refusals[] = {
        {"", {"User name is empty.", "Der Name ist leer."}, {"Please input your name", "Sag uns deinen Namen, Käpt'n"}},
        {"Zoé", {"", ""}, {"You can only input (0-9), (a-z), (A-Z)", "Erlaubt sind nur (0-9), (a-z), (A-Z)"}},
        {"Anne",
         {"User name already in use.", "Der Name ist schon vergeben."},
         {"Please choose a different name", "Such dir einen anderen aus, Matrose"}},
    };
    // The number picks the language and also serves as the index into the titles and reasons.
    for (const int german : {0, 1}) {
        speak(german ? Language::German : Language::English);
        open();
        press("button_who_a.png");
        press(localized("PROFILE_DIALOG_RENAME"));
        // Each try follows the last without a tap on the panel.
        for (const auto& [name, titles, reasons] : refusals) {
            // Clearing here lets the check below demand exactly one warning for each try, whatever
            // earlier tries sent.
            messages_.clear();
            // A name refused for its letters has to leave the entry: if "Zoé" stayed, the next try
            // would be "ZoéAnne" and be refused for its letters instead of as a name in use.
            enter(name);
            EXPECT_THAT(
                sent("showDialogWarning"),
                testing::ElementsAre(Value::dictionary({{"Title", titles[german]}, {"Content", reasons[german]}})))
                << name;
        }
        // The name that is taken stays to be put right.
        Keyboard::shared().handleText("tte");
        step(1);
        EXPECT_TRUE(shows("Annette"));
        Keyboard::shared().handleDismissal();
        step(1);
        // "Annette" was typed but never confirmed, so dismissing the keyboard drops it and the old
        // name stands.
        EXPECT_EQ(profile_.getPlayerName(), "Anne");
        EXPECT_TRUE(isAtRest());
    }
    speak(Language::English);
}

TEST_F(MainMenuTest, SlotsKeepUnsavedProgressAndDeletingFallsBackOnAnotherPlayer) {
    open();
    profile_.setVoodooToesBalance(777);
    press("button_who_a.png");
    // Finds the last entry with this text, which is slot 2; Anne is in slot 0.
    press("Empty slot");
    enter("Bart");
    EXPECT_EQ(profile_.chosenSlot(), 2);

    press("button_who_a.png");
    press("Delete");
    press("Overboard!");
    // The 777 toes were never saved explicitly by the test. They come back because changing to
    // Bart kept them in Anne's slot.
    EXPECT_EQ(profile_.getVoodooToesBalance(), 777);
    EXPECT_TRUE(profile_.playerNameIsBlankForSlot(2));

    // The chooser is still open after the first deletion. This one removes Anne, the last player,
    // so a name is asked for straight away and Cleo takes slot 0 with a new player's balance.
    press("Delete");
    press("Overboard!");
    enter("Cleo");
    EXPECT_EQ(profile_.playerNameForSlot(0), "Cleo");
    EXPECT_NE(profile_.getVoodooToesBalance(), 777);
    EXPECT_TRUE(isAtRest());
}

TEST_F(MainMenuTest, EachSlotDialogClosesByItsOwnButtonAndGivesTheMenuBack) {
    open();
    press("button_who_a.png");
    press("Delete");
    press("dismiss_a.png");  // the question's, which lies over the chooser's
    EXPECT_EQ(profile_.getPlayerName(), "Anne");

    // The chooser takes touches again once the question has gone.
    press("Rename");
    ASSERT_TRUE(shows("new_user.png"));
    // Typed without a newline, so the dismiss button below has an unconfirmed name to throw away.
    Keyboard::shared().handleText("Bob");
    step(1);
    press("dismiss_a.png");
    EXPECT_FALSE(shows("new_user.png"));
    EXPECT_EQ(profile_.getPlayerName(), "Anne");
    EXPECT_TRUE(isAtRest());

    press("button_who_a.png");
    press("dismiss_a.png");
    EXPECT_FALSE(shows("change_profile.png"));
    EXPECT_TRUE(isAtRest());
}

TEST_F(MainMenuTest, OptionsActAtOnceAndFollowTheHost) {
    open();
    // The percent sign checks that the host's version text is shown as it is and not read as a
    // format string.
    reply("ResponseVersionInfo", Value::dictionary({{"versionName", "2%s"}}));
    profile_.setVoodooToesBalance(777);
    press("icon_options_a.png");
    EXPECT_TRUE(shows("Version 2%s"));

    press("icon_music_a.png");
    press("icon_sfx_a.png");
    EXPECT_FALSE(SoundManager::musicEnabled());
    EXPECT_FALSE(SoundManager::soundFXEnabled());
    EXPECT_FALSE(sent("pauseArrayMusicContinue").empty());

    press("cloudswitch_off.png");
    EXPECT_EQ(sent("enableCloud").size(), 1u);
    EXPECT_TRUE(shows("cloudswitch_on.png"));
    EXPECT_EQ(profile_.getVoodooToesBalance(), 777);
    // Progress changes while the cloud is on, so the cancelled switch can be seen to keep 778 and
    // not go back to the 777 from before.
    profile_.setVoodooToesBalance(778);
    reply("ResponseCancelCloud");
    EXPECT_TRUE(shows("cloudswitch_off.png"));
    EXPECT_EQ(profile_.getVoodooToesBalance(), 778);

    press("icon_back_a.png");
    EXPECT_TRUE(isAtRest());
}

TEST_F(MainMenuTest, TheFacebookButtonAsksForItsPageOnlyWithNoDialogOpenAndTheOptionsForTheRatingPage) {
    open();
    press("icon_facebook_a.png");
    EXPECT_EQ(sent("openFacebookPage").size(), 1u);
    press("icon_options_a.png");
    // Calls the handler directly, past the touch handling, so the refusal has to come from the
    // handler itself. The count stays at the one request made before the options opened.
    as<MainMenuScene>(&scene())->getMainMenuLayer()->faceBookButtonPressed();
    EXPECT_EQ(sent("openFacebookPage").size(), 1u);
    press("panel_rate.png");
    EXPECT_EQ(sent("openAppInGooglePlay").size(), 1u);
}

TEST_F(MainMenuTest, ACloudCopyChosenForThePresentPlayerShowsAtOnce) {
    open("Anne");
    // Starts from a complete new player and changes just the name, so the profile handed over has
    // its usual fields.
    Value cloud = PlayerProfile::createNewPlayer();
    cloud.set("PlayerName", "Bea");
    // The copy is for the slot in use, so the open menu has to replace the name on its banner
    // without being built again.
    reply("onStateResolvedCallBack",
          Value::dictionary({{"Slot", profile_.chosenSlot()}, {"Profile", cloud}, {"FromServer", 0}}));
    step(1);
    EXPECT_EQ(profile_.getPlayerName(), "Bea");
    EXPECT_TRUE(shows("Bea"));
    EXPECT_FALSE(shows("Anne"));
}

TEST_F(MainMenuTest, TheReportCountsTheLevelThatIsAboutToOpen) {
    Value map;
    for (const char* level : {"level01.plist", "level02.plist", "level03.plist", "level04.plist"}) {
        map.edit("Levels").append(Value::dictionary({{"LevelName", level}}));
    }
    const std::filesystem::path file = writeDataFile("PlayMenuMap.plist", formatPropertyList(map));
    // Replaces the search paths, so the four-level map written here is the one found and the
    // expected figures don't depend on the game's real map.
    FileSystem::shared().setSearchPaths({file.parent_path().string()});
    for (const char* level : {"level01.plist", "level02.plist"}) {
        profile_.unlockLevel(level);
        profile_.completedLevel(level, GamedDifficulty::Easy);
    }
    profile_.setVoodooToesBalance(42);
    sendProgressReport();
    // Two of the four levels are completed, so the third is the one about to open.
    EXPECT_EQ(sent("sendAnalytics").at(0)["action"].asString(), "map_3");
    EXPECT_EQ(sent("sendAnalytics").at(1)["value"].asString(), "42");

    messages_.clear();
    // With unlimited levels the figure goes to the map's last level, 4, although no further level
    // was completed.
    UserDefaults::shared().setBool(Setting::kUnlimitedLevels, true);
    sendProgressReport();
    EXPECT_EQ(sent("sendAnalytics").at(0)["action"].asString(), "map_4");
}

TEST_F(MainMenuTest, TheBannerCountsEveryAnchorEarnedEvenWhenSpent) {
    // The two balances differ on purpose: 9 earned and 2 left unspent, so the banner shows which
    // of them it reads.
    profile_.setAnchorTotalBalance(9);
    profile_.setAnchorBalance(2);
    open();
    EXPECT_TRUE(shows("9"));
    EXPECT_FALSE(shows("2"));
}

TEST_F(MainMenuTest, TiltMovesTheShipFromWhereTheDeviceFirstLay) {
    open();
    const auto shipAfter = [](double tilt) {
        Accelerometer::shared().handle({tilt, 0.2, 0});
        return findShown(scene(), "menu_front.png")->getParent()->getPosition();
    };
    // The first reading becomes the rest position, so a tilt of 0.5 moves nothing. The second lies
    // 0.4 beyond it and shifts the ship one point to the left, with no step of the clock in
    // between.
    EXPECT_THAT(shipAfter(0.5), isNear({0, 0}));
    EXPECT_THAT(shipAfter(0.9), isNear({-1, 0}, 0.02f));
}

}  // namespace
}  // namespace ombrelast
