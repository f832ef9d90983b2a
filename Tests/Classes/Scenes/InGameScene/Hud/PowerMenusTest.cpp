/*
 * Works the HUD's two rows of powers in a running level, the pirate powers and the relics, by
 * tapping their buttons and reading back the toggle states. Level 1 is open before each test body
 * runs, and most bodies set the profile's relic balances before they start an empty battle. Taps
 * go through press(), which also steps the game on, so what follows is seen after the animations
 * have had time to run. The timing tests lean on exact sums of those steps.
 */
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Spriter/Spriter.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Mothership/PiratePower.h"
#include "Classes/Scenes/InGameScene/Hud/PiratePowersMenu.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowerMask.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"
#include "Tests/Classes/Scenes/InGameScene/Hud/HudTest.h"

namespace ombrelast {
namespace {

using State = RelicPowersMenu::State;

class PowerMenus : public HudTest {
protected:
    PowerMenus() { openLevel(1); }

    static PiratePowersMenu& pirates() { return *hud().piratePowersMenu(); }
    static RelicPowersMenu& relics() { return *hud().relicPowersMenu(); }
    // Looks the button up anew on each call. The id must be on screen, as the result is
    // dereferenced at once.
    static SpriterAnimMenuItemToggle& toggle(const std::string& id) {
        return *as<SpriterAnimMenuItemToggle>(shown(id));
    }
    static void startBattle() {
        startEmptyBattle();
        step(1);
    }
};

TEST_F(PowerMenus, PiratePowersUnlockWithTheWavesEvenWhenATouchInterrupts) {
    press("turtle_toggle");
    EXPECT_NE(toggle("turtle_toggle").toggleState(), "on");

    // Starts the battle without startBattle(), whose full second of steps would leave no room for
    // a touch that arrives after 0.2 seconds.
    startEmptyBattle();
    step(0.2f);
    hud().didReceiveTouchFrom(nullptr);
    step(1);
    press("turtle_toggle");
    EXPECT_EQ(toggle("turtle_toggle").toggleState(), "on");
    press("cannon_toggle");
    EXPECT_EQ(toggle("cannon_toggle").toggleState(), "on");
    // Choosing one power switches the other off.
    EXPECT_EQ(toggle("turtle_toggle").toggleState(), "off");

    // A disabled turtle ignores the tap, and the cannon keeps its selection.
    pirates().setTurtleEnabled(false);
    press("turtle_toggle");
    EXPECT_EQ(toggle("turtle_toggle").toggleState(), "off");
    EXPECT_EQ(toggle("cannon_toggle").toggleState(), "on");
}

TEST_F(PowerMenus, AReloadIsShortenedByTheSecondsGiven) {
    startBattle();
    const float reload = level().getPiratePowerOfType(PiratePowerType::Bombard)->reloadTime();
    hud().reloadBombardPower();
    const SpriterAnimManual* gauge = nodesOfClass<SpriterAnimManual>(toggle("cannon_toggle")).at(0);
    step(1);
    const float filling = gauge->getPercentage();
    EXPECT_GT(filling, 0);
    // One second has passed, so cutting the reload by all but 3 seconds leaves 2. After 0.8 + 1 =
    // 1.8 seconds the button is still locked, and after another 0.4, at 2.2, it is free.
    pirates().advanceBombardButtonReloadingByTime(reload - 3);
    step(0.8f);
    EXPECT_GT(gauge->getPercentage(), filling);
    step(1);
    EXPECT_FALSE(toggle("cannon_toggle").gettouchable());
    step(0.4f);
    EXPECT_TRUE(toggle("cannon_toggle").gettouchable());

    hud().reloadDroneButton();
    // Far more time than is left frees the button at once, with no step in between.
    pirates().advanceDroneButtonReloadingByTime(1000);
    EXPECT_TRUE(toggle("turtle_toggle").gettouchable());
}

TEST_F(PowerMenus, OneRelicIsSelectedAtATimeAndFiringTakesItFromTheStock) {
    profile().setRelicPowerKrackenBalance(1);
    profile().setRelicPowerRocksBalance(7);
    startBattle();
    ASSERT_EQ(relics().getCurrentState(), State::Collapsed);
    press("voodoo_doll");
    ASSERT_EQ(relics().getCurrentState(), State::Open);
    // Searches only below the rocks button, so a 7 shown elsewhere in the HUD does not count.
    EXPECT_TRUE(shown("7", toggle("relic_rocks")));

    press("relic_rocks");
    EXPECT_EQ(level().getTargetingRelic(), RelicPowerType::Rocks);
    press("relic_kracken");
    EXPECT_EQ(level().getTargetingRelic(), RelicPowerType::Kraken);
    EXPECT_EQ(toggle("relic_rocks").toggleState(), "normal");
    EXPECT_FALSE(shown("getMoreButtonNormal", toggle("relic_kracken")));

    // Two shots against a stock of one: the balance has to stop at 0 and not go on to -1.
    for (int shots = 0; shots < 2; ++shots) hud().didFireRelic(RelicPowerType::Kraken);
    step(1);
    EXPECT_EQ(profile().getRelicPowerKrackenBalance(), 0);
    EXPECT_FALSE(level().getTargetingRelic());
    EXPECT_TRUE(shown("getMoreButtonNormal", toggle("relic_kracken")));
    EXPECT_EQ(relics().getCurrentState(), State::Collapsed);
}

TEST_F(PowerMenus, ARelicTappedWhileTheRowIsClosedStaysUnselected) {
    profile().setRelicPowerRocksBalance(7);
    startBattle();
    ASSERT_EQ(relics().getCurrentState(), State::Collapsed);
    // The closed row still counts as visible, so press() does find the button and the tap is
    // really made.
    ASSERT_TRUE(shown("relic_rocks"));
    press("relic_rocks");
    EXPECT_EQ(toggle("relic_rocks").toggleState(), "normal");
    EXPECT_EQ(relics().getCurrentState(), State::Collapsed);
}

TEST_F(PowerMenus, ARelicLessonKeepsTheRowOutUntilItIsDone) {
    startBattle();
    const Ref<Node> lesson = Node::create();
    level().getToolTips().set(ToolTip::toolTipRelicPowers, lesson);
    press("voodoo_doll", 1);
    ASSERT_TRUE(level().getToolTips().isUp(ToolTip::toolTipKraken));
    EXPECT_TRUE(shown(localized("TUTORIAL_BOX_RELIC_SELECT")));

    // While the Kraken tip is up, neither a second tap on the doll nor a touch elsewhere closes
    // the row. The same tap closes it once the tip is hidden.
    press("voodoo_doll", 1);
    hud().didReceiveTouchFrom(nullptr);
    EXPECT_EQ(relics().getCurrentState(), State::Open);
    level().getToolTips().hide(ToolTip::toolTipKraken);
    press("voodoo_doll", 1);
    EXPECT_EQ(relics().getCurrentState(), State::Collapsed);
}

TEST_F(PowerMenus, OutOfAmmoKeepsBothPiratePowersLocked) {
    ChallengeManager::sharedInstance().setActive(true);
    // Level 1 stays open and only the map name changes, which is enough for the challenge to count
    // as active.
    logic().setMapName("level10.plist");
    ASSERT_TRUE(ChallengeManager::sharedInstance().isActive(Challenge::kOutOfAmmo));
    startBattle();
    pirates().unlockAll();
    step(2);
    for (const char* id : {"turtle_toggle", "cannon_toggle"}) {
        press(id);
        EXPECT_NE(toggle(id).toggleState(), "on") << id;
    }
    // The manager is a shared instance, so the switch is put back for the tests that follow.
    ChallengeManager::sharedInstance().setActive(false);
}

TEST_F(PowerMenus, EmptyRelicsHopOnlyBeforeTheBattle) {
    profile().setRelicPowerKrackenBalance(0);
    profile().setRelicPowerRocksBalance(1);
    // The empty Kraken is measured against the stocked rocks, not against a fixed height, so a
    // movement of the whole row is not taken for a hop.
    const auto hops = [] { return toggle("relic_kracken").getPositionY() > toggle("relic_rocks").getPositionY() + 5; };
    hud().resetRelics();
    relics().slideInPreGame();
    EXPECT_TRUE(stepUntil(hops, 4));

    startBattle();
    press("voodoo_doll");
    // Here the wait has to run its full 4 seconds without a hop.
    EXPECT_FALSE(stepUntil(hops, 4));
}

TEST_F(PowerMenus, TheMaskCalmsDownFiveSecondsAfterTheLastWarningUnlessLivesAreLow) {
    const RelicPowerMask& mask = *nodesOfClass<RelicPowerMask>().at(0);
    // Warnings come at 0 and 4 seconds. At 8 the first is long past its five seconds, but the
    // second is only 4 old, so the mask is still alarmed; at 10 it is 6 old and the mask is calm.
    for (int warnings = 0; warnings < 2; ++warnings) {
        relics().triggerDangerAnimation();
        step(4);
    }
    EXPECT_TRUE(mask.isInDanger());
    step(2);
    EXPECT_FALSE(mask.isInDanger());

    // With 5 lives left, even twice the usual time does not calm the mask.
    ship().setLives(5);
    relics().triggerDangerAnimation();
    step(10);
    EXPECT_TRUE(mask.isInDanger());
}

}  // namespace
}  // namespace ombrelast
