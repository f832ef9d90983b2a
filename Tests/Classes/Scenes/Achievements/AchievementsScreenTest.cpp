/*
 * Opens the achievements list from its hub button and checks what it shows before and after the
 * service replies. Each test seeds the profile through earn() or its setters. Those that need an
 * answer give it by hand with reply(), so the list drawn from the profile alone can be checked
 * first. A reply replaces the rows, which is why rows are looked up afresh after one. The last two
 * tests open no screen and check how older progress is carried into the profile.
 */
#include "Classes/Scenes/Achievements/AchievementsScreen.h"

#include "Classes/Model/PlayerProfiles/Achievements.h"
#include "Classes/Scenes/Achievements/AchievementsItem.h"
#include "Tests/Classes/Scenes/HubDialogTest.h"

namespace ombrelast {
namespace {

using enum Achievement;

class AchievementsScreenTest : public HubDialogTest {
protected:
    void open() { openFromHub("icon_achievements.png"); }
    void earn(Achievement which, int percentage) {
        profile_.compeletedAchievement(achievementIdentifier(which), percentage);
    }
    int progress(Achievement which) const { return profile_.achievementProgess(achievementIdentifier(which)); }
    // Gives the world height of the row's origin. The row is searched for on each call, so the
    // answer also holds after a reply has put new rows in place.
    static float heightOfRow(int row) { return nodesOfClass<AchievementsItem>().at(row)->convertToWorldSpace({}).y; }
};

TEST_F(AchievementsScreenTest, ListsTheProfileWithoutAReplyAndCountsOnlyWhatIsComplete) {
    earn(KrakenUp, 100);
    // At 99 percent SeaDog adds nothing: the count stays at 1, the points stay at KrakenUp's 10,
    // and the picture is the "off" one.
    earn(SeaDog, 99);
    open();
    EXPECT_EQ(sent("loadAchievements").size(), 1u);
    EXPECT_TRUE(shows("1 / 24"));
    EXPECT_TRUE(shows("10 / 535 pts"));
    EXPECT_TRUE(shows("achievement_ingame_kraken_up.png"));
    EXPECT_TRUE(shows("achievement_ingame_sea_dog_off.png"));

    // The reply carries no data, so the full 535 points can come only from the profile. Still 24
    // rows afterwards means that the old ones were replaced, not added to.
    for (int i = 0; i < kAchievementCount; ++i) earn(Achievement{i}, 100);
    reply("onAchievementsLoadedCallBack");
    EXPECT_TRUE(shows("535 / 535 pts"));
    EXPECT_FALSE(shows("10 / 535 pts"));
    EXPECT_EQ(nodesOfClass<AchievementsItem>().size(), 24u);
}

TEST_F(AchievementsScreenTest, TheHigherOfTheProfileAndTheServiceWins) {
    // The values are crossed, 60 against 40 and 40 against 60, so a rule that simply prefers one
    // side would leave one achievement at 40.
    earn(MagicMan, 60);
    earn(SeaDog, 40);
    open();
    const Value service =
        Value::dictionary({{achievementIdentifier(MagicMan), "40"}, {achievementIdentifier(SeaDog), "60"}});
    reply("onAchievementsLoadedCallBack", Value::dictionary({{"Achievements", service}}));
    for (const Achievement each : {MagicMan, SeaDog}) {
        EXPECT_EQ(progress(each), 60);
        EXPECT_EQ(profile_.catchAchievementProgess(achievementIdentifier(each)), 60);
    }
}

TEST_F(AchievementsScreenTest, ScrollsBetweenItsEndsAndStaysPutWhenAReplyComes) {
    open();
    const float top = heightOfRow(0);
    drag({640, 200}, {700, 400});
    step(1);
    EXPECT_NEAR(heightOfRow(0), top + 200, 1);
    reply("onAchievementsLoadedCallBack");
    EXPECT_NEAR(heightOfRow(0), top + 200, 1);
    // The drag also went 60 to the right; a row still exactly in the middle shows that its
    // sideways part is ignored.
    EXPECT_EQ(nodesOfClass<AchievementsItem>()[0]->convertToWorldSpace({}).x, winSize().width / 2);

    // Six drags of 490 ask for 2940 in all, and the last row must come to rest at 159 instead of
    // following them.
    for (int i = 0; i < 6; ++i) drag({640, 110}, {640, 600});
    step(1);
    EXPECT_NEAR(heightOfRow(23), 159, 1);
}

TEST_F(AchievementsScreenTest, APaperTellsADragOrASecondFingerFromATap) {
    open();
    const AchievementsItem& paper = *nodesOfClass<AchievementsItem>().at(0);
    touchDown({640, 300});
    // A move of 24 still counts as a tap and one of 26 as a drag. Lifting the finger clears the
    // mark.
    touchMove({640, 324});
    EXPECT_FALSE(paper.hasMoved());
    touchMove({640, 326});
    EXPECT_TRUE(paper.hasMoved());
    touchUp({640, 326});
    EXPECT_FALSE(paper.hasMoved());

    // Neither finger travels here. The second one alone marks the paper as moved, and the mark
    // holds until the last finger is up.
    touchDown({640, 300}, 0);
    touchDown({700, 300}, 1);
    touchUp({640, 300}, 0);
    EXPECT_TRUE(paper.hasMoved());
    touchUp({700, 300}, 1);
    EXPECT_FALSE(paper.hasMoved());

    // The papers that a reply replaces under a finger let go of it.
    touchDown({640, 300});
    reply("onAchievementsLoadedCallBack");
    step();
    touchMove({640, 400});
    touchUp({640, 400});
    EXPECT_FALSE(nodesOfClass<AchievementsItem>().at(0)->hasMoved());
}

TEST_F(AchievementsScreenTest, ClosesAndOpensAgain) {
    open();
    press("dismiss_a.png");
    step(1);
    EXPECT_THAT(nodesOfClass<AchievementsScreen>(), testing::IsEmpty());
    press("icon_achievements.png");
    EXPECT_EQ(nodesOfClass<AchievementsScreen>().size(), 1u);
}

TEST_F(AchievementsScreenTest, OldProgressIsCreditedOnce) {
    profile_.setHardLevelsCompleted(6);
    profile_.completedLevel("level02.plist", GamedDifficulty::Easy);
    AchievementsScreen::saveOldAchievementsInPlayerProfile();
    EXPECT_EQ(progress(SeaDog), 49);
    EXPECT_EQ(progress(PiratesLife), 100);

    // The first call has already done the crediting, so a relic flag set afterwards must leave
    // KrakenUp at 0.
    profile_.setUsedKrakenRelic(true);
    AchievementsScreen::saveOldAchievementsInPlayerProfile();
    EXPECT_EQ(progress(KrakenUp), 0);
}

TEST_F(AchievementsScreenTest, OldProgressLowersNothing) {
    profile_.setHardLevelsCompleted(12);
    earn(SeaDog, 100);
    AchievementsScreen::saveOldAchievementsInPlayerProfile();
    EXPECT_EQ(progress(SeaDog), 100);
}

}  // namespace
}  // namespace ombrelast
