/*
 * Drives the running game through its lessons: dialog cards, the tooltips that follow them, and
 * the pauses that hold play until the player has done what was asked. The tests enter a level,
 * advance time with step and stepUntil, press or tap what is on screen, then read the level,
 * profile and tooltip registry. Cards go through readCard, which waits for one, checks its id and
 * closes it, so the calls must follow the order in which the game shows the cards. The later tests
 * open build, upgrade and shop rings and compare window rectangles, since a tooltip must hide
 * while a ring or its description card would lie under it and come back afterwards. A
 * parameterized fixture repeats that check at two window sizes.
 */
#include <functional>

#include "Classes/Application/Shared.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Widgets/DimLayer.h"
#include "Classes/Extensions/Widgets/EllipticalAreaNode.h"
#include "Classes/Model/Mothership/Relics/Twister.h"
#include "Classes/Model/Mothership/Relics/TwisterPower.h"
#include "Classes/Model/NPC/BuildingNPCBase.h"
#include "Classes/Model/NPC/PathArrow.h"
#include "Classes/Scenes/InGameScene/Hud/PiratePowersMenu.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"
#include "Classes/Scenes/InGameScene/Menus/TowerDescription.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialog.h"
#include "Tests/Classes/Scenes/InGameScene/Hud/HudTest.h"
#include "Tests/Support/OnScreen.h"

namespace ombrelast {
namespace {

/// Counts the cards that it is told are closing.
struct ClosingCounter : Object, TutorialDialogDelegate {
    void tutorialDialogClosing(TutorialDialog&) override { ++closed; }
    int closed = 0;
};

// Helpers shared by the lesson tests. They are static and work on whatever level is current, so a
// level must have been entered or opened before they are called. The inherited constructors let a
// derived fixture choose the window size.
class TutorialsTest : public HudTest {
protected:
    using HudTest::HudTest;

    // Answers the id of the first card found in the scene, or 0 when there is none. The tests use
    // 0 as "no card", so no card may have that id.
    static int cardOnShow() {
        const TutorialDialog* card = first<TutorialDialog>();
        return card ? card->getId() : 0;
    }
    // Asks the registry of tooltips, not the screen: a tooltip hidden to make way for a ring still
    // counts as up.
    static bool isUp(ToolTip step) { return level().getToolTips().isUp(step); }

    /// A sprite or a line of words, not a node that only holds others.
    static bool isPicture(const Node& node) {
        // The width test drops sprites and labels without extent, such as a label with no text,
        // which cover nothing.
        return (as<const Sprite>(&node) || as<const LabelBMFont>(&node)) && node.getContentSize().width > 0;
    }
    /// Each picture that it and its shown descendants draw, in window points.
    static std::vector<Rect> picturesOf(const Node& root) {
        std::vector<Rect> pictures;
        for (const Node* node : nodesOfClass<Node>(root)) {
            if (isPicture(*node) && isShown(*node)) pictures.push_back(onScreen(*node));
        }
        return pictures;
    }
    // Compares each pair and stops at the first overlap. An empty list on either side gives false.
    static bool anyOverlap(const std::vector<Rect>& some, const std::vector<Rect>& others) {
        return std::ranges::any_of(some, [&](const Rect& one) {
            return std::ranges::any_of(others, [&](const Rect& other) { return overlap(one, other); });
        });
    }

    /// For a new player, up to where building may begin, past the card that opens a map without boosters.
    void beginLevel(int number) {
        enterLevel(number);
        // Time for the opening card to arrive; the two checks below read what is on show at this
        // moment and do not wait.
        step(3);
        // Skip leaves the tips without the towers card that Next would bring, so building may
        // begin at once.
        if (cardOnShow() == Tutorial::Tips) press("Skip", 1);
        if (cardOnShow() == Tutorial::UpgradeTowers1) press("button_gmt_a.png", 1);
        // A large stock of lives keeps enemies that get through from ending the level during the
        // long waits for later waves.
        ship().setLives(1000);
    }

    // Waits for a card, checks that it is the expected one, and closes it with its button. A
    // failed ASSERT returns from this helper only, so the calling test runs on and may report
    // further failures.
    static void readCard(int id, float patience = 5) {
        // Any card ends the wait, so a wrong one fails at once on its id instead of using up the
        // patience.
        ASSERT_TRUE(stepUntil([] { return cardOnShow() != 0; }, patience));
        ASSERT_EQ(cardOnShow(), id);
        // Lets the card finish fading in before its button is pressed.
        step(0.6f);
        press("button_gmt_a.png", 1.5f);
    }

    // Goes through the pause menu in the middle of a lesson. The callers use it to show that
    // resuming from that menu does not lift the lesson's own pause.
    static void pauseAndResume() {
        hud().pauseGame();
        step(1);
        press("resume_button", 1);
    }

    // Compares the position of the last enemy in the list before and after a short step, so asking
    // also advances the game by 0.2. At least one enemy must be on the map, since back() on an
    // empty list is undefined.
    static bool enemiesMove() {
        const Ref<Enemy> enemy = logic().getEnemies().back();
        const Point before = enemy->getPosition();
        step(0.2f);
        return enemy->getPosition() != before;
    }
};

TEST_F(TutorialsTest, TheLevelBeginsOnlyAfterTheTowersCard) {
    enterLevel(1);
    step(3);
    ASSERT_EQ(cardOnShow(), Tutorial::Tips);
    // Next, unlike the Skip in beginLevel, leads on to the towers card.
    press("Next", 1);
    EXPECT_EQ(nodesOfClass<TutorialDialog>().size(), 1u);
    // The level is still held back here; the state turns to PreGame only once the towers card has
    // been read.
    EXPECT_NE(logic().getGameState(), GameState::PreGame);

    readCard(Tutorial::Towers);
    EXPECT_EQ(logic().getGameState(), GameState::PreGame);
    EXPECT_TRUE(isUp(ToolTip::toolTipBuildTower));
    // The tap lands on a build spot, and the menu it opens shows that building is really unlocked,
    // not just announced.
    tapMap({352, 410});
    EXPECT_TRUE(level().getDislayedMenu());
}

TEST_F(TutorialsTest, EveryCardHasItsPictureAndTextsAndCanBeClosed) {
    openLevel(3);
    // Walks the ids as plain integers, so the range from Towers to DeathTower must stay without
    // gaps. An id with no card behind it would fail here.
    for (int id = Tutorial::Towers; id <= Tutorial::DeathTower; ++id) {
        // There is no delegate, so this also covers a card that closes with nobody to tell.
        const Ref<TutorialDialog> card = add(TutorialDialog::create(id, nullptr));
        card->fadeIn();
        readCard(id);
        EXPECT_EQ(cardOnShow(), 0) << id;
    }
}

// Each caption of the towers card begins with a kind's name, which keeps to one line that stands clearly apart from
// its neighbours', so that two names never read as one, with what the tower does below it.
TEST_F(TutorialsTest, TheTowersCardGivesEachKindsNameALineOfItsOwnInEveryLanguage) {
    openLevel(3);
    // Measured from a one-line label in the font of the cards, so that the limits below follow the
    // font instead of fixed numbers.
    const float oneLine = LabelBMFont::create("X", Fonts::tutorial_Font())->getContentSize().height;
    const float clearGap = 0.95f * oneLine;  // about the height of a line, as between the columns of a table
    for (const Language language : kEveryLanguage) {
        speak(language);
        const Ref<TutorialDialog> card = add(TutorialDialog::create(Tutorial::Towers, nullptr));
        std::vector<Rect> names;
        for (const char* kind : {"GUNNER", "CANNON", "CHEMICAL", "VOODOO"}) {
            const std::string caption = localized(std::string("TUTORIAL_DIALOG_TOWERS_") + kind);
            SCOPED_TRACE(caption);
            // The first line break parts the name from the description. In "Gunner\nFast", for
            // example, it is at index 6, giving "Gunner" and "Fast".
            const std::size_t nameEnd = caption.find('\n');
            ASSERT_NE(nameEnd, std::string::npos);
            const Node* name = shown(caption.substr(0, nameEnd), *card);
            const Node* body = shown(caption.substr(nameEnd + 1), *card);
            ASSERT_TRUE(name && body);
            // A name that wrapped would be at least one line taller than this.
            EXPECT_EQ(name->getContentSize().height, oneLine);
            EXPECT_LE(name->boundingBox().size.width, 160 * typeDevice());
            // Here y grows upwards, so the top of the description has to meet the bottom of the
            // name, give or take half a line.
            EXPECT_NEAR(body->boundingBox().maxY(), name->boundingBox().minY(), oneLine / 2);
            // The first name has no neighbour on its left. The comparison with the previous name
            // relies on the kinds being listed in the order in which the card shows them from left
            // to right.
            if (!names.empty()) {
                EXPECT_GE(name->boundingBox().minX() - names.back().maxX(), clearGap);
            }
            names.push_back(name->boundingBox());
        }
        // Clears the scene for the card of the next language.
        card->removeFromParent();
    }
}

TEST_F(TutorialsTest, ACardTellsOfItsClosingOnceAndOnlyATitledCardHasAPlank) {
    openLevel(3);
    // One counter serves both cards, so its total at the end covers the whole loop.
    const auto counter = make<ClosingCounter>();
    for (const int id : {Tutorial::Towers, Tutorial::Rivers}) {
        SCOPED_TRACE(id);
        const Ref<TutorialDialog> card = add(TutorialDialog::create(id, counter.get()));
        card->fadeIn();
        step(0.6f);
        EXPECT_EQ(shown("header_plank.png", *card) != nullptr, id == Tutorial::Towers);
        const Node* button = shown("button_gmt_a.png", *card);
        ASSERT_TRUE(button);
        tap(*button);
        // The second tap and the fadeOut after it ask a card that is already closing to close
        // again; neither may be reported.
        tap(*button);
        card->fadeOut();
        step(1);
        EXPECT_FALSE(card->getParent());
    }
    // Two cards were each asked to close three times, which makes six requests but two notices.
    EXPECT_EQ(counter->closed, 2);
}

TEST_F(TutorialsTest, CardsComeOneAtATimeAndOnceUnlessForced) {
    beginLevel(2);
    startWaves();
    step(2);
    // The third request repeats the first while that card is still waiting to be read. It has to
    // be dropped, so two cards follow and not three.
    for (const int id : {Tutorial::Rivers, Tutorial::MagicResist, Tutorial::Rivers})
        level().showTutorialDialog(id, true);
    step(1);
    EXPECT_EQ(nodesOfClass<TutorialDialog>().size(), 1u);
    // Play stands still for as long as a card is open.
    EXPECT_FALSE(enemiesMove());
    readCard(Tutorial::Rivers);
    readCard(Tutorial::MagicResist);
    // Had the repeated request been queued, its card would be on show now.
    EXPECT_EQ(cardOnShow(), 0);
    EXPECT_TRUE(profile().hasSeenTutorial(Tutorial::Rivers));

    // No card belongs to this id. The request must neither show anything nor block the queue for
    // the one after it.
    level().showTutorialDialog(99, true);
    level().showTutorialDialog(Tutorial::HydraTower, true, true);
    readCard(Tutorial::HydraTower);
    // The extra argument shows the card without marking it as seen, whereas the Rivers card above
    // was recorded in the profile.
    EXPECT_FALSE(profile().hasSeenTutorial(Tutorial::HydraTower));
    EXPECT_TRUE(enemiesMove());
}

// Plays the first map in one run. The blocks depend on each other: each lesson has to be finished
// before the waves can go on to the next card.
TEST_F(TutorialsTest, TheFirstMapTeachesWaveByWaveAndAlwaysLetsGo) {
    beginLevel(1);
    startWaves();
    readCard(Tutorial::StrategyBasics, 90);

    readCard(Tutorial::TurtleCannon, 90);
    press("turtle_toggle", 1);
    tapMap({304, 520});
    // Firing at the map ends the lesson, so neither of its tooltips may be left behind.
    EXPECT_FALSE(isUp(ToolTip::toolTipTurtleHUD) || isUp(ToolTip::toolTipTurtleLaunch));

    ASSERT_TRUE(stepUntil([] { return waves().currentWave() == 4; }, 90));
    // Fewer coins than the lesson needs, so that the top-up can be seen below.
    ship().setCredits(50);
    readCard(Tutorial::HiringNPCs);
    // A lower bound and not an exact sum, because play goes on once the card is closed and may
    // bring in more coins.
    EXPECT_GE(ship().getCredits(), 120);

    // The cannon's ring is open when its card comes.
    ASSERT_TRUE(stepUntil([] { return waves().currentWave() == 5; }, 90));
    step(2.7f);
    level().createRotaCannonMenu();
    readCard(Tutorial::RotaCannon);
    // Closing this card does not resume play; the pause lasts until the player has turned the
    // cannon.
    EXPECT_FALSE(enemiesMove());
    tapMap(ship().getPosition());
    step(1);
    ASSERT_TRUE(isUp(ToolTip::toolTipRotaCannonAim));
    pauseAndResume();
    EXPECT_FALSE(enemiesMove());
    const Point centre = level().getMapLayer()->convertToWorldSpace(ship().getPosition());
    // Each drag covers 10 degrees of a circle of 110 points around the ship, so 36 of them make
    // one full turn. The loop ends as soon as the lesson lets go, and the check below fails if a
    // whole turn was not enough.
    for (int turn = 0; turn < 36 && level().getTutorialPaused(); ++turn)
        drag(centre + Point(0, 110), centre + Point(0, 110).rotated(toRadians(10)));
    EXPECT_FALSE(level().getTutorialPaused());
    EXPECT_TRUE(enemiesMove());

    readCard(Tutorial::Relics, 200);
    press("voodoo_doll", 1);
    press("relic_kracken", 1);
    pauseAndResume();
    // The chosen relic must still be armed after the pause menu, or the tap on the map below would
    // not fire it.
    EXPECT_EQ(level().getTargetingRelic(), RelicPowerType::Kraken);
    EXPECT_FALSE(enemiesMove());
    tapMap({204, 615});
    EXPECT_FALSE(level().getTutorialPaused());
    // Either reaching wave 9 or an end of the level will do, as both show that no lesson is still
    // holding up play.
    EXPECT_TRUE(
        stepUntil([] { return waves().currentWave() == 9 || level().getResult() != MapScene::Result::None; }, 200));
}

TEST_F(TutorialsTest, TheHiringLessonLeavesCoinsEnoughToHire) {
    // The lesson raises a smaller purse to 120 and leaves a larger one alone: 50 and 119 both
    // become 120, while 200 stays 200.
    for (const auto& [coins, withLesson] : {std::pair{50, 120}, {119, 120}, {200, 200}}) {
        SCOPED_TRACE(coins);
        beginLevel(1);
        // Skipping waves does not skip their cards, so the two earlier ones have to be read before
        // the hiring card comes.
        skipToWave(4);
        ship().setCredits(coins);
        readCard(Tutorial::StrategyBasics);
        readCard(Tutorial::TurtleCannon);
        // Waits without readCard, because the coins and the tooltip are checked while the card is
        // still open.
        ASSERT_TRUE(stepUntil([] { return cardOnShow() != 0; }, 5));
        EXPECT_EQ(cardOnShow(), Tutorial::HiringNPCs);
        EXPECT_EQ(ship().getCredits(), withLesson);
        EXPECT_TRUE(isUp(ToolTip::toolTipHireNPCs));
        EXPECT_TRUE(level().getShopHintsAllowed());
    }
}

TEST_F(TutorialsTest, WithoutAKrakenTheRelicsComeInWithoutTheirCard) {
    // With no kraken left there is nothing to fire in the relics lesson, so its card has to stay
    // away.
    profile().setRelicPowerKrackenBalance(0);
    beginLevel(1);
    startWaves();
    // Runs until the relics menu appears, closing cards and clearing tooltips on the way so that
    // no earlier lesson holds up the waves. The ASSERT ends the loop if the level is decided
    // first.
    while (hud().relicPowersMenu()->getCurrentState() == RelicPowersMenu::State::Hidden) {
        ASSERT_EQ(level().getResult(), MapScene::Result::None);
        if (TutorialDialog* card = first<TutorialDialog>()) card->fadeOut();
        step(0.5f);
        level().clearTooltips();
    }
    step(1);
    EXPECT_GE(waves().currentWave(), 8);
    EXPECT_EQ(cardOnShow(), 0);
}

TEST_F(TutorialsTest, TheSecondMapTeachesTheBarrageAndTheTwisterEvenWithTheRelicsOpen) {
    // Exactly one twister, so that the end of the test can see it spent.
    profile().setRelicPowerTwisterBalance(1);
    beginLevel(2);
    startWaves();
    readCard(Tutorial::BarragePower, 200);
    // While the barrage is being taught, opening the other power must not arm anything.
    press("turtle_toggle");
    EXPECT_EQ(level().getTargetingPiratePower(), PiratePowerType::None);
    press("cannon_toggle", 1);
    pauseAndResume();
    EXPECT_FALSE(enemiesMove());
    tapMap({804, 460});
    EXPECT_FALSE(level().getTutorialPaused());

    readCard(Tutorial::LootConvoys, 300);
    // Opens the relics before the storm card comes. The lesson must then point at the twister
    // itself and skip the tooltip for opening the menu.
    press("voodoo_doll");
    readCard(Tutorial::StormForce, 200);
    EXPECT_TRUE(isUp(ToolTip::toolTipTwister));
    EXPECT_FALSE(isUp(ToolTip::toolTipTwisterPower));
    // A relic other than the one being taught must not be armed.
    press("relic_rocks");
    EXPECT_EQ(level().getTargetingRelic(), std::nullopt);
    press("relic_wind", 1);
    tapMap({654, 270});
    EXPECT_FALSE(level().getTutorialPaused());
    EXPECT_EQ(profile().getRelicPowerTwisterBalance(), 0);
}

TEST_F(TutorialsTest, TheFirstTowerOfTheSecondMapPointsAtItsUpgradeFromTheSideOfTheMiddle) {
    for (const bool east : {false, true}) {
        SCOPED_TRACE(east ? "east" : "west");
        beginLevel(2);
        // Negating x for the west lets one descending sort serve both sides. With spots at x 100
        // and 900, the east keys are 100 and 900 and put 900 first; the west keys are -100 and
        // -900 and put 100 first.
        const auto eastward = [&](const Ref<Buoy>& spot) {
            return east ? spot->getPositionX() : -spot->getPositionX();
        };
        // A copy, so that sorting leaves the level's own list in its order.
        std::vector<Ref<Buoy>> spots = logic().getBuoys();
        std::ranges::sort(spots, std::ranges::greater(), eastward);
        level().startBuildTowerAtBuoy(*spots[0], "CannonTower");
        step(2);
        const Ref<Node> tooltip = level().getToolTips().get(ToolTip::toolTipUpgradeTowers);
        // The box is the child drawn behind the words, recognised by its negative z-order. The
        // result is dereferenced at once, so the tooltip must have such a child.
        ASSERT_NE(tooltip, nullptr);

        // Its text stands wholly beside the tower, on the side of the middle of the map.
        const Node* box = *std::ranges::find_if(tooltip->getChildren(),
                                                [](const Ref<Node>& child) { return child->getZOrder() < 0; });
        const Rect text = box->boundingBox();
        // The edge of the box that faces the tower: its right edge for a tower in the east, whose
        // text stands to the west of it, and its left edge for one in the west.
        const float nearEdge = tooltip->convertToWorldSpace({east ? text.maxX() : text.minX(), text.minY()}).x;
        const float towerX = level().getGameLayer()->convertToWorldSpace(spots[0]->getPosition()).x;
        // In the east the facing edge must lie left of the tower, in the west it must not. With
        // the tower at x 900, an edge at 850 passes for the east and fails for the west.
        EXPECT_EQ(nearEdge < towerX, east);

        // The second tower is no lesson.
        level().startBuildTowerAtBuoy(*spots[1], "CannonTower");
        step(2);
        // The same node as before, so the second tower neither replaced nor moved the lesson to
        // itself.
        EXPECT_EQ(level().getToolTips().get(ToolTip::toolTipUpgradeTowers), tooltip);
    }
}

TEST_F(TutorialsTest, UpgradesAreTaughtWhereBuildingBeginsOnTheSecondMapAndAfterTheBoostersOnTheFourth) {
    profile().completedLevel("level01.plist", GamedDifficulty::Easy);
    // A card of 0 means that no upgrade card is due, as on the third map, where the case ends
    // after that check.
    const struct {
        int map;
        bool boosters;
        int card;
    } kCases[] = {{2, false, Tutorial::UpgradeTowers1}, {3, true, 0}, {4, true, Tutorial::UpgradeTowers2}};
    for (const auto& [map, boosters, card] : kCases) {
        SCOPED_TRACE(map);
        enterLevel(map);
        step(3);
        // The booster menu comes first on these maps, and the card is due only after it has been
        // dismissed.
        if (boosters) press("dismiss_a.png", 2);
        ASSERT_EQ(cardOnShow(), card);
        if (card == 0) continue;
        EXPECT_EQ(nodesOfClass<TutorialDialog>().size(), 1u);
        EXPECT_FALSE(nodesOfClass<DimLayer>().empty());
        // With the card still open the start button must have no effect; the same press starts the
        // waves once the card is gone.
        press("button_START.png");
        EXPECT_FALSE(waves().getWavesStarted());

        readCard(card);
        EXPECT_EQ(logic().getGameState(), GameState::PreGame);
        // Closing the card hands over to building once more, which asks for no second card.
        step(3);
        EXPECT_EQ(cardOnShow(), 0);
        // Building has been handed over to twice by now, yet there must be a single arrow.
        EXPECT_EQ(nodesOfClass<PathArrow>().size(), 1u);
        press("button_START.png");
        EXPECT_TRUE(waves().getWavesStarted());
    }
}

TEST_F(TutorialsTest, TheUpgradeLessonMakesWayForARingOverItUntilTheLessonIsDone) {
    beginLevel(2);
    // Picks the spot nearest to a point given in unscaled map units, so the test needs neither
    // exact positions nor indexes. Squared distances order the spots just as real ones would.
    const auto spotNear = [](Point point) {
        return *std::ranges::min_element(logic().getBuoys(), {}, [&](const Ref<Buoy>& spot) {
            return spot->getPosition().distanceSquared(point * typeDevice());
        });
    };
    // West of the island, with a spot just under where the lesson's words stand, and one far away across the map.
    const Ref<Buoy> spot = spotNear({519, 472});
    const Ref<Buoy> under = spotNear({598, 396});
    const Ref<Buoy> far = spotNear({1000, 0});
    level().startBuildTowerAtBuoy(*spot, "CannonTower");
    step(2);
    const Ref<Node> tooltip = level().getToolTips().get(ToolTip::toolTipUpgradeTowers);
    ASSERT_NE(tooltip, nullptr);

    tapMap(under->getPosition());
    // The ring has to belong to the intended spot, or the tooltip might be hidden for another
    // reason.
    ASSERT_EQ(level().getDislayedMenu()->getSourceObject(), under);
    EXPECT_FALSE(tooltip->isVisible());
    EXPECT_TRUE(isUp(ToolTip::toolTipUpgradeTowers));  // only out of the way
    // Opens the ring of the far spot in place of the one that covered the words.
    tapMap(far->getPosition());
    EXPECT_TRUE(tooltip->isVisible());
    // A second tap on the same spot closes its ring.
    tapMap(far->getPosition());
    ASSERT_EQ(level().getDislayedMenu(), nullptr);
    EXPECT_TRUE(tooltip->isVisible());

    // A tap on the tower while a ring hides the tooltip is the lesson learnt: it stays hidden for good.
    tapMap(under->getPosition());
    ASSERT_FALSE(tooltip->isVisible());
    // Taps a little below the centre of the spot; the next line makes sure that this picked the
    // tower.
    tapMap(spot->getPosition() - Point(0, 25) * typeDevice());
    ASSERT_EQ(level().getDislayedMenu()->getSourceObject(), logic().getTowers().front());
    EXPECT_FALSE(isUp(ToolTip::toolTipUpgradeTowers));
    EXPECT_FALSE(tooltip->isVisible());
    // Opens and closes the covering ring once more. A lesson that was merely set aside would come
    // back here, a finished one must not.
    tapMap(under->getPosition());
    tapMap(under->getPosition());
    EXPECT_EQ(level().getDislayedMenu(), nullptr);
    EXPECT_FALSE(tooltip->isVisible());
}

TEST_F(TutorialsTest, TheUpgradeLessonMakesWayForTheCardBesideARing) {
    beginLevel(2);
    const Ref<Buoy> spot = *std::ranges::min_element(logic().getBuoys(), {}, [](const Ref<Buoy>& each) {
        return each->getPosition().distanceSquared(Point(519, 472) * typeDevice());
    });
    level().startBuildTowerAtBuoy(*spot, "CannonTower");
    step(2);
    const Ref<Node> tooltip = level().getToolTips().get(ToolTip::toolTipUpgradeTowers);
    ASSERT_NE(tooltip, nullptr);

    // Every card of every ring on the map: the lesson's words are never left under one.
    int hiddenByCardAlone = 0;
    for (const Ref<Buoy>& buoy : logic().getBuoys()) {
        if (buoy == spot) continue;  // its tower's ring would be the lesson learnt
        tapMap(buoy->getPosition());
        step(0.5f);
        SubMenuLayer* ring = level().getDislayedMenu();
        if (!ring) continue;
        // Remembers whether the ring alone already hid the tooltip, so that a card gets the credit
        // only when it was the cause.
        const bool underRing = !tooltip->isVisible();
        for (const Ref<SubMenuElement>& choice : ring->getMenuItems()) {
            // One tap selects a choice and brings up its description; choices without one are
            // skipped below.
            tap(*choice->getMenuItem());
            step(0.4f);
            const TowerDescription* card = ring->getDescriptionPanel();
            if (!card) continue;
            EXPECT_FALSE(tooltip->isVisible() && anyOverlap(tooltipOnScreen(*tooltip), picturesOf(*card)))
                << testing::PrintToString(buoy->getPosition());
            if (!underRing && !tooltip->isVisible()) ++hiddenByCardAlone;
        }
        level().dismissMenu(ring);
        step(0.3f);
        EXPECT_TRUE(tooltip->isVisible()) << testing::PrintToString(buoy->getPosition());
    }
    // Without this the test could pass with no card ever reaching the words of the lesson.
    EXPECT_GT(hiddenByCardAlone, 0);
}

TEST_F(TutorialsTest, TheNewFoesTooltipMakesWayForAShopsRing) {
    beginLevel(3);
    press("dismiss_a.png", 2);  // the boosters
    ASSERT_FALSE(logic().getBuildingsNPC().empty());
    const Ref<BuildingNPCBase> shop = logic().getBuildingsNPC().front();
    // Where the notice's words would stand over the shop, as they do over one at the left edge of the third map.
    const Ref<Node> tooltip = Shared::createTooltip(localized("TUTORIAL_BOX_NEW_ENEMY"),
                                                    shop->convertToWorldSpace(Point()), TUTORIAL_BOX_ARROW_POS::Left);
    // Registering the tooltip is what lets an opening ring find and hide it; adding it to the hud
    // only puts it on screen.
    level().getToolTips().set(ToolTip::toolTipNewEnemy, tooltip);
    hud().addChild(tooltip);
    tapMap(shop->getPosition());
    ASSERT_NE(level().getDislayedMenu(), nullptr);
    ASSERT_EQ(level().getDislayedMenu()->getSourceObject(), shop);
    EXPECT_FALSE(tooltip->isVisible());
    level().dismissMenu(level().getDislayedMenu());
    EXPECT_TRUE(tooltip->isVisible());
}

// The game's actions and timers run after the scene's own update: a tooltip that one of them brings up or moves under
// an open ring is hidden in the first frame that shows it, and one moved off the ring shows again in the next.
TEST_F(TutorialsTest, ATooltipThatAnActionBringsUnderAnOpenRingIsNeverDrawnOverIt) {
    beginLevel(3);
    press("dismiss_a.png", 2);  // the boosters
    ASSERT_FALSE(logic().getBuildingsNPC().empty());
    const Ref<BuildingNPCBase> shop = logic().getBuildingsNPC().front();
    tapMap(shop->getPosition());
    ASSERT_NE(level().getDislayedMenu(), nullptr);

    // Declared outside the action, which fills it in by reference when it runs during the next
    // step.
    Ref<Node> tooltip;
    level().runAction(call([&] {
        tooltip = Shared::createTooltip(localized("TUTORIAL_BOX_NEW_ENEMY"), shop->convertToWorldSpace(Point()),
                                        TUTORIAL_BOX_ARROW_POS::Left);
        level().getToolTips().set(ToolTip::toolTipNewEnemy, tooltip);
        hud().addChild(tooltip);
    }));
    // A single frame, since the claim is about the very first one in which the tooltip exists.
    step();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_FALSE(tooltip->isVisible()) << "drawn over the ring in its first frame";

    level().runAction(call([&] {
        // Mirrors the shop's place through the middle of the window. In a window of 1280 by 768, a
        // shop at (200, 300) would send the tooltip to (1080, 468).
        tooltip->setPosition(winSize().at(1, 1) - shop->convertToWorldSpace(Point()));  // across the window
        // The position was set directly on the node, so the registry has to be told before it
        // weighs the tooltip against the ring again.
        level().getToolTips().moved(ToolTip::toolTipNewEnemy);
    }));
    step();
    EXPECT_TRUE(tooltip->isVisible()) << "still hidden, away from the ring";
}

TEST_F(TutorialsTest, ANewTowerIsAnnouncedAfterTheBoosterMenu) {
    beginLevel(7);
    press("dismiss_a.png");
    readCard(Tutorial::HydraTower);
    EXPECT_EQ(logic().getGameState(), GameState::PreGame);
}

TEST_F(TutorialsTest, RapidsArmourAndMasksAreExplainedWhenTheyAreFirstMet) {
    for (const auto& [map, card] :
         {std::pair{3, Tutorial::Rivers}, {4, Tutorial::ArmouredEnemies}, {7, Tutorial::MagicResist}}) {
        SCOPED_TRACE(map);
        beginLevel(map);
        press("dismiss_a.png", 2);
        // Whether a tower card comes first differs from map to map, so whichever is on show is
        // read. Left open, it would be taken for the card under test.
        if (cardOnShow()) readCard(cardOnShow());  // of the map's new tower
        startWaves();
        // The patience is long because the enemy or river feature may not be met until a late
        // wave.
        readCard(card, 400);
        // These cards only explain; play resumes on closing them, with nothing to be done first.
        EXPECT_TRUE(enemiesMove());
    }
}

TEST_F(TutorialsTest, ATwisterThatIsOutWhileACardIsReadIsSteeredAgainAfterIt) {
    openLevel(4);
    startWaves();
    auto* power = as<TwisterPower>(level().getRelicPowerOfType(RelicPowerType::Twister));
    // The null check comes first, so a power of another type fails the test instead of being
    // called.
    ASSERT_TRUE(power && power->fireWithPosition({500, 400}));
    const Ref<Twister> twister = power->getTwister();
    level().showTutorialDialog(Tutorial::ArmouredEnemies, true);
    step(0.1f);
    // Leaning the device must not steer the twister while the player is reading.
    EXPECT_FALSE(twister->isAccelerometerEnabled());
    readCard(Tutorial::ArmouredEnemies);
    EXPECT_TRUE(twister->isAccelerometerEnabled());
}

// A host with a sensor has the player lean the device; one whose arrow keys stand in for it names the keys. Either text
// stays on its card in every language, with its words clear of the button below them.
TEST_F(TutorialsTest, TheStormCardSaysHowTheTwisterIsSteeredWhereTheGameRuns) {
    openLevel(3);
    // Takes a node's full box into window space. The text, the picture and the button may have
    // different parents, so their own bounding boxes could not be compared.
    const auto windowBox = [](const Node& node) {
        return node.nodeToWorldTransform().apply(Rect({}, node.getContentSize()));
    };
    const float oneLine = LabelBMFont::create("X", Fonts::tutorial_Font())->getContentSize().height;
    const struct {
        TiltSource source;
        const char* shownKey;
        const char* otherKey;
    } kHosts[] = {
        {TiltSource::Device, "TUTORIAL_DIALOG_STORM_FORCE_MESSAGE", "TUTORIAL_DIALOG_STORM_FORCE_MESSAGE_KEYS"},
        {TiltSource::ArrowKeys, "TUTORIAL_DIALOG_STORM_FORCE_MESSAGE_KEYS", "TUTORIAL_DIALOG_STORM_FORCE_MESSAGE"},
    };
    // The tests after this one find the source as it was, however this one ends.
    struct KeepSource {
        TiltSource source = Accelerometer::shared().getSource();
        // Also runs when an ASSERT leaves the test early, which a plain call at the end would not.
        ~KeepSource() { Accelerometer::shared().setSource(source); }
    } keepSource;
    for (const auto& [source, shownKey, otherKey] : kHosts) {
        Accelerometer::shared().setSource(source);
        for (const Language language : kEveryLanguage) {
            speak(language);
            SCOPED_TRACE(localized(shownKey));
            // If a language had the same words for both hosts, the check that the other text is
            // absent would contradict the one that this text is shown.
            ASSERT_NE(localized(shownKey), localized(otherKey));
            const Ref<TutorialDialog> card = add(TutorialDialog::create(Tutorial::StormForce, nullptr));
            const Node* body = shown(localized(shownKey), *card);
            ASSERT_TRUE(body);
            EXPECT_FALSE(shown(localized(otherKey), *card));

            const Node* picture = shown("tutorial_003r.png", *card);
            const Node* button = shown("button_gmt_a.png", *card);
            ASSERT_TRUE(picture && button);
            const Rect text = windowBox(*body);
            // The picture bounds the text at its sides and top, the button from below. With a line
            // of 30 and a text box that ends at y 100, the top of the button may reach 130,
            // because the empty last line may overlap it.
            const Rect room = windowBox(*picture);
            EXPECT_GE(text.minX(), room.minX());
            EXPECT_LE(text.maxX(), room.maxX());
            EXPECT_LE(text.maxY(), room.maxY());
            // The last line is empty.
            EXPECT_GE(text.minY() + oneLine, windowBox(*button).maxY());
            card->removeFromParent();
        }
    }
}

TEST_F(TutorialsTest, TheArmourAndMaskCardsAreDueWhereTheCampaignFirstBringsTheirEnemies) {
    // The spawn hooks name the maps of these cards; the campaign's scripts must bring the enemies there first.
    using Lookup = bool (*)(std::string_view, int);
    struct Meeting {
        int map;
        const char* enemy;
        Lookup isFirst;
    };
    for (const Meeting& meeting : {Meeting{4, "BunkerEnemy", &MapScene::isFirstBunkerLevelAndWaveIndex},
                                   Meeting{7, "HeadHunterEnemy", &MapScene::isFirstHeadHunterLevelAndWaveIndex}}) {
        SCOPED_TRACE(meeting.enemy);
        enterLevel(meeting.map);
        const std::string& file = level().getLevelFileName();
        const std::vector<WaveElement>& script = waves().getWaveElementsArray();
        // Searches by enemy name for the first element that brings it; later elements with the
        // same enemy do not count as a first meeting.
        const auto first = std::ranges::find(script, meeting.enemy, &WaveElement::enemyName);
        ASSERT_NE(first, script.end());
        const int index = static_cast<int>(first - script.begin());

        EXPECT_TRUE(meeting.isFirst(file, index));
        // The lookup must be true at that one index and nowhere else in the script, or the card
        // would be due again.
        for (int other = 0; other < static_cast<int>(script.size()); ++other) {
            if (other == index) continue;
            EXPECT_FALSE(meeting.isFirst(file, other)) << other;
        }
        // The right index on a neighbouring map must not match either. For map 4 these are
        // level03.plist and level05.plist.
        EXPECT_FALSE(meeting.isFirst(format("level%02d.plist", meeting.map - 1), index));
        EXPECT_FALSE(meeting.isFirst(format("level%02d.plist", meeting.map + 1), index));
    }
}

// Repeats the tooltip checks at several window sizes, because the window decides where tooltips
// and rings fall and so which of them meet.
class LessonTooltipsTest : public TutorialsTest, public testing::WithParamInterface<Size> {
protected:
    LessonTooltipsTest() : TutorialsTest(GetParam()) {}

    /// What the open ring shows but its range and its preview, which stand on the water, and what its card shows.
    static std::vector<Rect> ringOnScreen(const SubMenuLayer& ring) {
        std::vector<Rect> pictures;
        // A std::function, so that the lambda can call itself for the children.
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            const Node* range = ring.getRange();
            const Node* preview = ring.getPreviewSprite();
            // Returning here drops the whole subtree, not just the node. A ring without a range or
            // preview may give null, which equals no node's address.
            if (!node.isVisible() || &node == range || &node == preview) return;
            if (isPicture(node)) pictures.push_back(onScreen(node));
            for (const Ref<Node>& child : node.getChildren()) walk(*child);
        };
        walk(ring);
        return pictures;
    }

    /// None of the lessons' tooltips that are shown lies over the ring or its card; answers how many are hidden.
    static int expectNoneUnder(const SubMenuLayer& ring) {
        const std::vector<Rect> cover = ringOnScreen(ring);
        int hidden = 0;
        for (const Ref<Node>& tooltip : level().getToolTips().getActiveToolTips()) {
            // Leaves out tooltips whose parent is not shown, since they cannot cover anything, and
            // those that belong to the ring itself.
            if (!isShown(*tooltip->getParent()) || std::ranges::count(nodesOfClass<Node>(ring), tooltip.get()) > 0)
                continue;
            // Its parent is shown, so the tooltip itself has been hidden, which is what making way
            // looks like.
            if (!tooltip->isVisible()) {
                ++hidden;
                continue;
            }
            EXPECT_FALSE(anyOverlap(tooltipOnScreen(*tooltip), cover))
                << "a tooltip at " << testing::PrintToString(onScreen(*tooltip)) << " over the ring of "
                << testing::PrintToString(ring.getSourceObject()->getPosition());
        }
        return hidden;
    }

    /// Opens the ring of every spot, tower and shop but `lesson`'s own, and the card of each of its choices. Every
    /// tooltip shows again once the ring has closed. Answers how many times one made way.
    static int expectTooltipsMakeWayForEveryRing(const std::string& what, const Node* lesson = nullptr) {
        SCOPED_TRACE(what);
        // With no tooltip up, the loops below would have nothing to check and would pass.
        EXPECT_FALSE(level().getToolTips().getActiveToolTips().empty());
        // Collects the sources up front, so that opening and closing rings cannot disturb the
        // loop.
        std::vector<Ref<Node>> sources(logic().getBuoys().begin(), logic().getBuoys().end());
        sources.insert(sources.end(), logic().getTowers().begin(), logic().getTowers().end());
        sources.insert(sources.end(), logic().getBuildingsNPC().begin(), logic().getBuildingsNPC().end());
        // Counts hidden tooltips at each check, not different ones: a tooltip hidden under a ring
        // and still hidden at three of its choices adds four.
        int madeWay = 0;
        for (const Ref<Node>& source : sources) {
            // Opening the ring of the lesson's own tower would complete the lesson and take its
            // tooltip away for good. With no lesson given, nothing is skipped.
            if (source == lesson) continue;
            // The casts sort the mixed list by type: a source that is not of the tested type gives
            // null and passes on to the next line.
            if (auto* spot = as<Buoy>(source.get())) level().displayBuildMenuForBuoy(*spot);
            if (auto* tower = as<Tower>(source.get())) level().displayUpgradeMenuForTower(*tower);
            if (auto* shop = as<BuildingNPCBase>(source.get())) level().displayNPCMenuForShop(*shop);
            step(0.5f);
            SubMenuLayer* ring = level().getDislayedMenu();
            // A source that opens no ring has nothing to check.
            if (!ring) continue;
            madeWay += expectNoneUnder(*ring);
            for (const Ref<SubMenuElement>& choice : ring->getMenuItems()) {
                if (choice->getAction() == SubMenuElementAction::Sell || !choice->getMenuItem()->isEnabled()) continue;
                // One tap brings up the card without building, which takes a second tap as in
                // buildByTaps.
                tap(*choice->getMenuItem());
                step(0.4f);
                madeWay += expectNoneUnder(*ring);
            }
            level().dismissMenu(ring);
            step(0.3f);
            // Checked after each ring and not just at the end, so that a failure names the source
            // that left a tooltip hidden.
            for (const Ref<Node>& tooltip : level().getToolTips().getActiveToolTips()) {
                EXPECT_TRUE(tooltip->isVisible())
                    << "after the ring of " << testing::PrintToString(source->getPosition());
            }
        }
        return madeWay;
    }

    // Builds as a player would, so that the lesson moves on by itself: the first tap on the first
    // choice selects it, the second confirms. The wait at the end gives the tower time to stand
    // and the next tooltip time to appear.
    static void buildByTaps(const Buoy& spot) {
        tapMap(spot.getPosition());
        step(0.5f);
        ASSERT_NE(level().getDislayedMenu(), nullptr);
        for (int taps = 0; taps < 2; ++taps) {
            tap(*level().getDislayedMenu()->getMenuItems().front()->getMenuItem());
            step(0.4f);
        }
        step(2);
    }
};

// Every lesson whose tooltip stands while the player may open rings: building, starting, calling a wave, the new
// foe, upgrading, the ace.
TEST_P(LessonTooltipsTest, EveryLessonsTooltipMakesWayForEveryRingAndItsCard) {
    beginLevel(1);
    ASSERT_TRUE(isUp(ToolTip::toolTipBuildTower));
    expectTooltipsMakeWayForEveryRing("the first building lesson");

    const std::vector<Ref<Buoy>> spots = logic().getBuoys();
    ASSERT_GE(spots.size(), 2u);
    // The building lesson asks for two towers. Its tooltip is still up after the first, and the
    // start button gets its own after the second.
    buildByTaps(*spots[0]);
    ASSERT_TRUE(isUp(ToolTip::toolTipBuildTower));
    expectTooltipsMakeWayForEveryRing("the second building lesson");
    buildByTaps(*spots[1]);
    ASSERT_TRUE(isUp(ToolTip::toolTipStartButton));
    const int underStart = expectTooltipsMakeWayForEveryRing("the start lesson");
    // An overlap with the start lesson is known for this window size alone, so the count is not
    // checked at the other.
    if (GetParam() == Size(1280, 768)) {
        EXPECT_GT(underStart, 0) << "the top-right ring lies under its words";
    }

    press("button_START.png");
    ASSERT_TRUE(stepUntil([] { return isUp(ToolTip::toolTipNextWave); }, 200));
    ASSERT_TRUE(isUp(ToolTip::toolTipNewEnemy)) << "the new foe's notice comes with the first wave";
    expectTooltipsMakeWayForEveryRing("the wave lesson");

    beginLevel(2);
    const Ref<Buoy> spot = *std::ranges::min_element(logic().getBuoys(), {}, [](const Ref<Buoy>& each) {
        return each->getPosition().distanceSquared(Point(519, 472) * typeDevice());
    });
    level().startBuildTowerAtBuoy(*spot, "CannonTower");
    step(2);
    ASSERT_TRUE(isUp(ToolTip::toolTipUpgradeTowers));
    // This tower's own ring would end the lesson, so it is left out.
    expectTooltipsMakeWayForEveryRing("the upgrade lesson", logic().getTowers().front());

    // The ace's lesson stands over the map from the first view of every level with an ace.
    beginLevel(3);
    press("dismiss_a.png", 2);
    // Puts the ace on the map, and its tooltip follows shortly.
    level().replaceHeroWithHeroID(1);
    step(0.5f);
    ASSERT_TRUE(isUp(ToolTip::toolTipFlyingAceFlare1));
    expectTooltipsMakeWayForEveryRing("the ace lesson");
}

// Runs the parameterized test once for each size; the TutorialsTest cases above are not repeated.
INSTANTIATE_TEST_SUITE_P(Windows, LessonTooltipsTest, testing::Values(Size(1280, 768), Size(1920, 1080)));

}  // namespace
}  // namespace ombrelast
