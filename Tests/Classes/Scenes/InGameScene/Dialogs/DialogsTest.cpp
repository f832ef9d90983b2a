/*
 * Plays through the booster menu, the relic shop and the two end screens of a level, checking what
 * each one charges, pays and shows. Most tests set the balance of toes, open a dialog through the
 * level and press its pictures or texts, then compare the profile with the labels. Pauses between
 * presses matter, because several tests press a button while its dialog is still opening or
 * already closing. Where the choice itself is under test, a screen is built by hand and
 * EndScreenChoices stands in for the level as its delegate.
 */
#include "Classes/Extensions/Spriter/SpriterAnimBMFontLabel.h"
#include "Classes/Extensions/Spriter/SpriterAnimMenuItem.h"
#include "Classes/Extensions/Spriter/SpriterAnimMenuItemToggle.h"
#include "Classes/Scenes/InGameScene/Dialogs/DefeatScreen.h"
#include "Classes/Scenes/InGameScene/Dialogs/MiniVoodooShop.h"
#include "Classes/Scenes/InGameScene/Dialogs/ToucanBoostMenu.h"
#include "Classes/Scenes/InGameScene/Dialogs/VictoryScreen.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"
#include "Tests/Classes/Scenes/InGameScene/Hud/HudTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;

/// Notes the choices made on an end screen.
struct EndScreenChoices : Object, DefeatScreenDelegate, VictoryScreenDelegate {
    void defeatScreenRestartTapped(DefeatScreen&) override { chosen.emplace_back("restart"); }
    void defeatScreenQuitTapped(DefeatScreen&) override { chosen.emplace_back("quit"); }
    void defeatScreenReviveTapped(DefeatScreen&) override { chosen.emplace_back("revive"); }
    void defeatScreenHeroViewTapped(DefeatScreen&) override { chosen.emplace_back("aces"); }
    void victoryScreenDidPressRestartButton(VictoryScreen&) override { chosen.emplace_back("replay"); }
    void victoryScreenDidPressContinueButton(VictoryScreen&) override { chosen.emplace_back("continue"); }

    // Kept in the order of the calls and compared as a whole, so a choice reported twice fails a
    // test as well.
    std::vector<std::string> chosen;
};

class LevelDialogsTest : public HudTest {
protected:
    // The balance is set before the level is entered, so that the menu already opens on it. The
    // menu comes up by itself within 5 s, and the last half second lets it settle before the first
    // press.
    void openBoosterMenu(int toes) {
        profile().setVoodooToesBalance(toes);
        enterLevel(3);
        ASSERT_TRUE(stepUntil([] { return first<ToucanBoostMenu>(); }, 5));
        step(0.5f);
    }

    // Wins without playing: the booster menu is closed if the level offers it, and the toes earned
    // are set just before the victory screen reads them.
    void win(int number, GamedDifficulty difficulty, float toes) {
        enterLevel(number, difficulty);
        step(3);
        if (first<ToucanBoostMenu>()) press("dismiss_a.png", 1);
        profile().levelToes = toes;
        level().showVictoryScreen();
    }
};

TEST_F(LevelDialogsTest, BoostersMustLeaveAToeAndAreChargedOnce) {
    openBoosterMenu(801);
    EXPECT_FALSE(shown("Buy"));
    press("toucan_a.png");
    press("parrot_a.png");
    press("lovebird_a.png");
    // The toucan and the parrot make up the 800. The lovebird pressed after them is refused and
    // adds nothing.
    EXPECT_EQ(first<ToucanBoostMenu>()->getNeededTotalToes(), 800);
    // The second press follows after 0.02 s, while the button is still on show. A double charge
    // would not leave 801 - 800 = 1.
    press("Buy", 0.02f);
    press("Buy", 1);
    EXPECT_THAT(level().getToucansUsed(), ElementsAre("parrot", "toucan"));
    EXPECT_EQ(profile().getVoodooToesBalance(), 1);
}

TEST_F(LevelDialogsTest, TheExactPriceBuysNoBoosterAndClosingPaysNothing) {
    openBoosterMenu(600);
    press("parrot_a.png");
    press("lovebird_a.png");
    EXPECT_FALSE(shown("lovebird_b.png"));
    EXPECT_TRUE(shown("Buy"));
    // Pressing a chosen booster gives it up again, and Buy goes away once nothing is chosen.
    press("parrot_b.png");
    EXPECT_FALSE(shown("Buy"));
    press("dismiss_a.png", 1);
    EXPECT_THAT(level().getToucansUsed(), ElementsAre());
    EXPECT_EQ(profile().getVoodooToesBalance(), 600);
}

TEST_F(LevelDialogsTest, TappingAHeroEquipsAndUnequipsHim) {
    openBoosterMenu(0);
    press("ace_thumb_mini3.png");
    EXPECT_EQ(profile().getEquippedHero(), 3);
    EXPECT_EQ(logic().getHeroPlanes().size(), 1u);
    EXPECT_TRUE(shown("ace_thumb_select_mini.png"));
    press("ace_thumb_mini3.png");
    // An equipped hero of 0 means none, so the second tap has to take the plane off the map as
    // well as clear the tick.
    EXPECT_EQ(profile().getEquippedHero(), 0);
    EXPECT_FALSE(shown("tick.png"));
    EXPECT_TRUE(logic().getHeroPlanes().empty());
}

TEST_F(LevelDialogsTest, HeroesAreEquippedByNameAndOnlyTheEquippedOneIsTicked) {
    openBoosterMenu(0);
    ToucanBoostMenu& menu = *first<ToucanBoostMenu>();
    // Button names run from HeroPlane1 to HeroPlane4 and are matched with their case, so ids 0 and
    // 5 and the lower-case spelling find nothing.
    for (const char* stranger : {"", "HeroPlane0", "HeroPlane5", "heroplane2"}) {
        EXPECT_FALSE(menu.heroButtonFromString(stranger)) << stranger;
    }
    EXPECT_EQ(menu.heroStringFromButton(menu.heroButtonFromString("HeroPlane2")), "HeroPlane2");
    EXPECT_EQ(menu.heroStringFromButton(nullptr), "");

    // Both are equipped without a step between them: the second has to replace the first, leaving
    // one plane and one tick.
    menu.equipHero("HeroPlane2");
    menu.equipHero("HeroPlane4");
    step(0.1f);
    EXPECT_EQ(profile().getEquippedHero(), 4);
    for (int id = 1; id <= 4; ++id) EXPECT_EQ(menu.heroButtonFromID(id)->getTick()->isVisible(), id == 4) << id;
    EXPECT_EQ(logic().getHeroPlanes().size(), 1u);
}

TEST_F(LevelDialogsTest, TheRelicShopSellsDownToTheLastToe) {
    openLevel(3);
    profile().setVoodooToesBalance(750);
    profile().setRelicPowerRocksBalance(0);
    profile().setRelicPowerTwisterBalance(0);
    level().openMiniVoodooShop();
    // After 0.45 s the shop is still opening, and a press on an item then buys nothing.
    step(0.45f);
    press("rocks_button", 1);
    EXPECT_EQ(profile().getVoodooToesBalance(), 750);

    // What the stall shows follows each purchase.
    const auto text = [](const SpriterAnim& owner, const char* label) {
        return owner.getObjectWithId<SpriterAnimBMFontLabel>(label)->getlabel()->getString();
    };
    struct Purchase {
        const char* button;
        const char* toesShown;
        const char* rocksShown;
    };
    // Rocks cost 250 and wind 500, so 750 goes to 500 and then to exactly 0; unlike the booster
    // menu, the shop does not insist on a toe left over. The third purchase finds no money,
    // changes nothing and plays the refusal sound.
    for (const Purchase& each : {Purchase{"rocks_button", "500", "1"}, Purchase{"wind_button", "0", "1"},
                                 Purchase{"rocks_button", "0", "1"}}) {
        press(each.button);
        const MiniVoodooShop& shop = *first<MiniVoodooShop>();
        EXPECT_EQ(text(shop, "toe_count"), each.toesShown) << each.button;
        EXPECT_EQ(text(*shop.getObjectWithId<SpriterAnimMenuItem>("rocks_button"), "amount_label"), each.rocksShown);
    }
    EXPECT_EQ(profile().getVoodooToesBalance(), 0);
    EXPECT_EQ(profile().getRelicPowerRocksBalance(), 1);
    EXPECT_EQ(profile().getRelicPowerTwisterBalance(), 1);
    EXPECT_EQ(timesPlayed("no_money.mp3"), 1);

    // An item that the shop does not stock sells nothing.
    const auto stranger = make<SpriterAnimMenuItem>();
    stranger->setname("parrot_button");
    // With 500 toes in hand, a lack of money cannot be what stops this sale.
    profile().setVoodooToesBalance(500);
    first<MiniVoodooShop>()->onTouchUp(*stranger, {});
    EXPECT_EQ(profile().getVoodooToesBalance(), 500);

    // The kraken is pressed 0.05 s into the closing, when its button is still there but must no
    // longer sell.
    press("dismiss_button", 0.05f);
    press("kraken_button", 1);
    EXPECT_EQ(profile().getVoodooToesBalance(), 500);
    EXPECT_FALSE(first<MiniVoodooShop>());
    EXPECT_FALSE(hud().getPaused());
}

TEST_F(LevelDialogsTest, VictoriesPayOnlyTheAnchorsNotPaidBeforeAndAreSaved) {
    using enum GamedDifficulty;
    struct Win {
        GamedDifficulty difficulty;
        int anchors;
        int toes;
        const char* label;
    };
    // The order of the rounds matters. Easy pays 1 anchor, Hard the 2 still missing from its 3,
    // and Medium then has nothing left to pay, while Challenge has an anchor of its own that is
    // paid once. The toes earned are cut from 7.9 to 7, and a Challenge adds 30 on each win.
    for (const Win& each : {Win{Easy, 1, 7, "easy"}, Win{Hard, 2, 7, "hard"}, Win{Medium, 0, 7, "medium"},
                            Win{Challenge, 1, 37, "epic"}, Win{Challenge, 0, 37, "epic"}}) {
        SCOPED_TRACE(each.label);
        const int anchors = profile().getAnchorBalance();
        const int toes = profile().getVoodooToesBalance();
        win(3, each.difficulty, 7.9f);
        step(2.5f);
        EXPECT_EQ(profile().getAnchorBalance(), anchors + each.anchors);
        // Read back from the saved slot instead of the profile in memory, so a victory that is
        // paid but not saved fails here.
        EXPECT_EQ(profile().loadLocalProfileWithSlot(profile().chosenSlot())["ToesBalance"].asInt(), toes + each.toes);
        EXPECT_TRUE(shown("+" + std::to_string(each.toes)));
        EXPECT_EQ(sent("sendAnalytics").back()["label"].asString(), each.label);
        press("Replay");
    }
}

TEST_F(LevelDialogsTest, TheSharePanelFollowsTheLastAnchorAndPostsOnce) {
    win(3, GamedDifficulty::Hard, 0);
    // By now the three anchors of a Hard win have each fired a cannon, and the panel is due within
    // the next second.
    step(5.5f);
    EXPECT_EQ(timesPlayed("victory_cannon.mp3"), 3);
    EXPECT_FALSE(shown("painting_03.png"));
    ASSERT_TRUE(stepUntil([] { return shown("painting_03.png") != nullptr; }, 1));
    // The first press posts nothing. Of the two that follow, 0.02 s apart, one post is sent.
    press("button_facebook_01.png", 1);
    EXPECT_TRUE(sent("facebookCompleteLevelPost").empty());
    press("button_facebook_01.png", 0.02f);
    press("button_facebook_01.png", 2);
    ASSERT_EQ(sent("facebookCompleteLevelPost").size(), 1u);
    EXPECT_EQ(sent("facebookCompleteLevelPost")[0]["mapNum"].asString(), "3");

    press("Replay", 1);
    EXPECT_EQ(level().getResult(), MapScene::Result::None);
}

TEST_F(LevelDialogsTest, AButtonPressedBeforeTheLastAnchorEndsTheShowAndNoToesMeansNoPulse) {
    enterLevel(3, GamedDifficulty::Hard);
    step(3);
    profile().levelToes = 0;
    const int toes = profile().getVoodooToesBalance();
    const auto choices = make<EndScreenChoices>();
    const auto screen = make<VictoryScreen>();
    ASSERT_TRUE(screen->initWithLives(20));
    // With this delegate Continue is noted and the level is not left, so the screen can be watched
    // for 8 s more.
    screen->setDelegate(choices.get());
    add(screen);
    step(0.1f);
    Node* counter = shown("+0", *screen);
    ASSERT_TRUE(counter);
    const float scale = counter->getScale();

    step(1.3f);
    EXPECT_EQ(timesPlayed("victory_cannon.mp3"), 1);
    EXPECT_EQ(counter->getScale(), scale);
    // Pressed after the first cannon, this has to cancel the remaining shots and the share panel,
    // neither of which may turn up in the 8 s.
    press("Continue", 8);
    EXPECT_THAT(choices->chosen, ElementsAre("continue"));
    EXPECT_EQ(timesPlayed("victory_cannon.mp3"), 1);
    EXPECT_FALSE(screen->getFacebook());
    EXPECT_EQ(profile().getVoodooToesBalance(), toes);
}

TEST_F(LevelDialogsTest, ADefeatWithoutToesCountsNothingAndItsPlankOffersTheAcesOnceUnlocked) {
    openLevel(3);
    const auto choices = make<EndScreenChoices>();
    // The locked round comes first, since the loop unlocks the heroes and does not lock them
    // again.
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked);
        if (unlocked) profile().unlockHeroes();
        profile().setVoodooToesBalance(40);
        profile().levelToes = 0;
        const Ref<DefeatScreen> screen = DefeatScreen::createWithDelegate(choices.get());
        add(screen);
        step(0.1f);
        Node* earned = shown("0", *screen);
        ASSERT_TRUE(earned);
        const float scale = earned->getScale();
        step(1.1f);
        EXPECT_EQ(earned->getScale(), scale);
        step(1.5f);
        EXPECT_TRUE(shown("+0", *screen) && shown("40", *screen));
        EXPECT_EQ(profile().getVoodooToesBalance(), 40);

        const Node* plank = shown("DEFEAT_bg_b.png", *screen);
        ASSERT_TRUE(plank);
        tap(*plank);
        step(0.1f);
        EXPECT_EQ(choices->chosen, unlocked ? std::vector<std::string>{"aces"} : std::vector<std::string>{});
        choices->chosen.clear();
        // Otherwise the first screen would still lie in the scene when the second one is tapped.
        screen->removeFromParent();
    }
}

TEST_F(LevelDialogsTest, EachEndScreenCountsOnlyItsOwnKeys) {
    openLevel(3);
    profile().levelToes = 0;
    const Ref<DefeatScreen> defeat = DefeatScreen::createWithDelegate(nullptr);
    add(defeat);
    // The key picks the label and the value is cut to a whole number: 12.9 shows as 12 and 7.9 as
    // +7. A key that the screen does not know is ignored.
    defeat->updateTweenAction(12.9f, "toesBalance");
    defeat->updateTweenAction(7.9f, "toesEarned");
    defeat->updateTweenAction(99, "coins");
    EXPECT_TRUE(shown("12", *defeat) && shown("+7", *defeat));
    EXPECT_FALSE(shown("99", *defeat) || shown("+99", *defeat));
    defeat->removeFromParent();

    const auto victory = make<VictoryScreen>();
    ASSERT_TRUE(victory->initWithLives(20));
    add(victory);
    victory->updateTweenAction(5.5f, "toesEarned");
    // The defeat screen counts this key, but the victory screen has no such counter and must leave
    // its own label alone.
    victory->updateTweenAction(99, "toesBalance");
    EXPECT_TRUE(shown("+5", *victory));
    EXPECT_FALSE(shown("+99", *victory));
}

TEST_F(LevelDialogsTest, ADefeatKeepsTheToesWhichCanPayForTheRevive) {
    openLevel(3);
    startWaves();
    profile().setVoodooToesBalance(700);
    profile().levelToes = 50;
    level().showDefeatScreen();
    step(2.5f);
    // The 50 toes earned join the 700 at once and levelToes is emptied, so they cannot be paid
    // twice. The revive then takes the whole 750.
    EXPECT_TRUE(shown("+50") && shown("750"));
    EXPECT_EQ(profile().levelToes, 0);
    press("Revive", 1);
    EXPECT_FALSE(first<DefeatScreen>());
    EXPECT_EQ(profile().getVoodooToesBalance(), 0);

    step(1);
    // A revived battle has to be started again, after which the relic buttons must work as before.
    press("button_START.png", 3);
    EXPECT_EQ(hud().relicPowersMenu()->getCurrentState(), RelicPowersMenu::State::Collapsed);
    press("cannon_toggle");
    EXPECT_EQ(as<SpriterAnimMenuItemToggle>(shown("cannon_toggle"))->toggleState(), "on");
}

}  // namespace
}  // namespace ombrelast
