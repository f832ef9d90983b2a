/*
 * Tests the layer of controls over a running level: counters, next-wave buttons and previews, the
 * new-enemy tab, the pause menu, restarting and quitting, music and the debug speed controls.
 * NextWaveButtons adds a lane of its own to the level, so that a button can be made to stand at a
 * chosen place and be checked against rings, tooltips and screen edges. Positions are compared on
 * the screen, while lanes are given in map units before typeDevice() scales them. Many checks
 * depend on time, so step() and stepUntil() run the fades, timers and waves between an action and
 * its result. The last fixture repeats a layout check over all the levels it lists and several
 * window sizes.
 */
#include <functional>

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Spriter/SpriterAnimMenuItemToggle.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/Mothership/Relics/Twister.h"
#include "Classes/Model/Mothership/Relics/TwisterPower.h"
#include "Classes/Model/NPC/BuildingNPCBase.h"
#include "Classes/Scenes/InGameScene/Hud/DebugSpeedControls.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"
#include "Classes/Scenes/InGameScene/Hud/IngameUI.h"
#include "Classes/Scenes/InGameScene/Hud/NewEnemyDialog.h"
#include "Classes/Scenes/InGameScene/Hud/NewEnemyIcon.h"
#include "Classes/Scenes/InGameScene/Hud/NextWaveItem.h"
#include "Classes/Scenes/InGameScene/Hud/PauseMenu.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"
#include "Classes/Scenes/InGameScene/Hud/WavePreview.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"
#include "Classes/Scenes/InGameScene/Menus/TowerDescription.h"
#include "Classes/Scenes/WorldMap/PlayMenuScene.h"
#include "Tests/Classes/Scenes/InGameScene/Hud/HudTest.h"
#include "Tests/Support/OnScreen.h"

namespace ombrelast {
namespace {

class NextWaveButtons : public HudTest {
protected:
    // Once the battle runs the buttons come by themselves, so this waits for one where
    // buttonForLane creates it.
    static void waitForCallButton() {
        ASSERT_TRUE(stepUntil([] { return !hud().getNextWaveItems().empty(); }));
        step();
    }
    // The list must hold a button already, since front() on an empty vector is undefined.
    static void tapButton() { tap(*hud().getNextWaveItems().front()->getMenuItem()); }

    /// A lane 90 through these points of the map, on which the whole first wave comes. Its button starts the battle.
    static NextWaveItem& buttonForLane(std::initializer_list<Point> points) {
        // A lane left by an earlier call in the same test is dropped, so that one lane at most
        // bears this name.
        std::erase_if(logic().getEnemyPaths(),
                      [](const Ref<PathFinder>& path) { return path->getName() == "EnemyPath90"; });
        const Ref<PathFinder> lane = PathFinder::createWithName("EnemyPath90");
        for (const Point point : points) lane->addPointWithPosition(point * typeDevice());
        lane->calculateSmoothLinePoints();
        logic().getEnemyPaths().push_back(lane);
        // The wave is cut down to one boat on lane 90, so the other lanes of the level get no
        // button. at(0) throws if none was made.
        waves().setWaveElementsArray(processWavesArray(Value::array({"### 1", "RowBoatEnemy;90"})));
        hud().createNextWaveButtons();
        return *hud().getNextWaveItems().at(0);
    }

    /// A button on a lane that is met under `area`, further from `ringCentre` than a ring's crowding reaches, gives
    /// way when `open` shows the ring with `area` again, and comes back when it closes.
    static void expectAButtonUnderItGivesWay(const Rect& area, Point ringCentre, const std::function<void()>& open) {
        // Divided by typeDevice() because buttonForLane multiplies its points by it again.
        const Point seen = level().getMapLayer()->convertToNodeSpace(area.center()) / typeDevice();
        // The lane starts on the map, 60 units beside the wanted spot, so the button is placed
        // from its second point, which is that spot.
        MenuItemSprite& button = *buttonForLane({seen + Point(60, 0), seen, {-300, 0}}).getMenuItem();
        step(0.6f);
        ASSERT_TRUE(button.isEnabled());
        const Rect box = onScreen(*button.getNormalImage());
        // Without this overlap the button would have no reason to give way, and the checks below
        // would say nothing about the area.
        ASSERT_TRUE(box.intersectsRect(area))
            << testing::PrintToString(box) << " beside " << testing::PrintToString(area);
        ASSERT_GT(box.center().distance(ringCentre), 200 * typeDevice()) << "further than the ring itself reaches";

        open();
        EXPECT_FALSE(button.isEnabled());
        EXPECT_EQ(button.getOpacity(), 0);
        level().dismissMenu(level().getDislayedMenu());
        // The button fades back in, so it is given 0.6 s before it is asked whether it can be
        // pressed.
        step(0.6f);
        EXPECT_TRUE(button.isEnabled());
    }
};

TEST_F(HudTest, CountersLimitWhatTheyShow) {
    const auto counters = add(IngameUI::createIngameUI());
    counters->setLives(-2);
    counters->setCoinBalance(12000);
    // A wave beyond the last is shown as the last: 9 of 8 reads 8/8. Likewise -2 lives read 0 and
    // 12000 coins read 9999.
    counters->setWave(9, 8);
    for (const char* text : {"0", "9999", "8/8"}) EXPECT_TRUE(shown(text)) << text;

    step(3);
    // The heart beats while lives are low, and stops once there are 4.
    EXPECT_EQ(shown("heart.png")->numberOfRunningActions(), 1);
    counters->setLives(4);
    step(1);
    EXPECT_EQ(shown("heart.png")->numberOfRunningActions(), 0);
}

TEST_F(HudTest, SpendingRestartsTheReminderToSpend) {
    const auto counters = add(IngameUI::createIngameUI());
    const auto beats = [] { return shown("coin.png")->numberOfRunningActions() > 0; };
    counters->setCoinBalance(120);
    step(20);
    counters->setCoinBalance(100);
    // The reminder comes between 24 and 26 s after the last spending. Had the purchase at 20 s not
    // restarted the wait, the coin would beat within these 24 s.
    EXPECT_FALSE(stepUntil(beats, 24));
    EXPECT_TRUE(stepUntil(beats, 2));
    counters->setCoinBalance(80);
    // Lets a beat that is under way run out. After that 30 s pass without a new one, longer than
    // the wait above.
    step(1);
    EXPECT_FALSE(stepUntil(beats, 30));
}

TEST_F(HudTest, NoticesStandBesideTheirButtonOrElseClearOfItsRow) {
    const Size box(300, 200);
    // Beside the button the centre moves by the gap and half the box: 100 + 40 + 150 = 290.
    EXPECT_THAT(HudLayout::placeBeside({100, 400}, box, 40, 50), isNear({290, 400}));
    // There is no room on the right, so the box goes left: 1200 - 40 - 150 = 1010. It is also
    // lowered from 700 to 618, which puts its top edge at 718.
    EXPECT_THAT(HudLayout::placeBeside({1200, 700}, box, 40, 50), isNear({1010, 618}));
    // A box 900 wide fits on neither side and goes below the button: 400 - 40 - 100 = 260.
    EXPECT_THAT(HudLayout::placeBeside({640, 400}, {900, 200}, 40, 50), isNear({640, 260}));
}

TEST_F(HudTest, ASecondTapOnStartDoesNotHurryTheWave) {
    openLevel(1);
    press("button_START.png", kFrameSeconds);
    const int element = waves().getWaveElementsArrayIndex();
    // Touches are switched on again by hand, so that the second tap gets through one frame after
    // the first and the start itself has to ignore it.
    hud().enableAllTouchListeners();
    press("button_START.png", kFrameSeconds);
    EXPECT_EQ(logic().getGameState(), GameState::Started);
    EXPECT_EQ(waves().getWaveElementsArrayIndex(), element);
    EXPECT_EQ(timesPlayed("start_battle.mp3"), 1);
}

TEST_F(NextWaveButtons, BeforeTheBattleTheyCountTheFirstWaveAndStartIt) {
    openLevel(1);
    // Counts how many entries of the wave share the first one's enemy, which is the number the
    // preview should show for that enemy.
    const auto count = std::ranges::count(comingWave(), comingWave().front().enemyName, &WaveElement::enemyName);
    tapButton();
    step(0.5f);
    EXPECT_TRUE(shown("x" + std::to_string(count)));
    // The first tap opens the preview without starting anything. It takes the second to begin the
    // wave.
    EXPECT_EQ(waves().currentWave(), 0);

    tapButton();
    step(0.5f);
    EXPECT_EQ(waves().currentWave(), 1);
    EXPECT_TRUE(nodesOfClass<WavePreview>().empty());
}

TEST_F(NextWaveButtons, LanesThatRunSideBySideShareTheButtonOfTheMiddleOne) {
    openLevel(1);
    for (const int lane : {90, 91, 92}) {
        const Ref<PathFinder> path = PathFinder::createWithName(format("EnemyPath%02d", lane));
        // The lanes lie 20 units apart, at 100, 120 and 140. Enemies come on the outer two, yet
        // the button belongs to lane 91 between them.
        const float y = 100 + 20 * static_cast<float>(lane - 90);
        for (const float x : {1100, 900, 700}) path->addPointWithPosition(Point(x, y) * typeDevice());
        path->calculateSmoothLinePoints();
        logic().getEnemyPaths().push_back(path);
    }
    // No delay comes before the first wave, so its button starts the battle.
    waves().setWaveElementsArray(
        processWavesArray(Value::array({"### 1", "RowBoatEnemy;92", "RaftEnemy;90", "RowBoatEnemy;90"})));
    hud().createNextWaveButtons();

    ASSERT_EQ(hud().getNextWaveItems().size(), 1u);
    const NextWaveItem& item = *hud().getNextWaveItems().front();
    EXPECT_EQ(item.getPath()->getName(), "EnemyPath91");
    EXPECT_EQ(item.getEnemyPaths().size(), 3u);
    EXPECT_TRUE(item.startsBattle());
    step(2);
    // Nothing counts down before the battle, so the ring stays full however long the player waits.
    EXPECT_EQ(item.percentageLeft(), 100);
}

TEST_F(NextWaveButtons, AButtonStandsAtTheScreenEdgeWhereItsLaneComesInAndPointsThere) {
    openLevel(1);
    const float width = winSize().width;
    // A lane that begins on the map comes out of a cave: its button is placed from its second point.
    for (const auto& [points, onTheLeft] : {std::pair{std::vector<Point>{{1100, 300}, {900, 300}, {700, 300}}, false},
                                            {{{700, 500}, {-100, 500}, {-300, 500}}, true}}) {
        SCOPED_TRACE(onTheLeft ? "from its second point" : "from its first point");
        // The second lane starts at (700, 500) and leaves for (-100, 500). Placed from its first
        // point, its button would not stand in the left quarter.
        const NextWaveItem& item = buttonForLane({points[0], points[1], points[2]});
        const Node& button = *item.getMenuItem();
        const float half = button.getContentSize().width / 2;
        if (onTheLeft) {
            EXPECT_LT(button.getPositionX(), width / 4);
        } else {
            EXPECT_GT(button.getPositionX(), width * 3 / 4);
        }
        // The button is placed by its middle, so half its width has to fit between it and either
        // edge.
        EXPECT_GE(button.getPositionX(), half);
        EXPECT_LE(button.getPositionX(), width - half);

        // The arrow hangs below the button and is turned towards the entry, which lies beyond the edge.
        const float turn = shown("nw_indicator_arrow.png")->getParent()->getRotation();
        // At rotation 0 the arrow points down, and angles grow clockwise: 90 turns it to the left
        // and 270 to the right. The 30 degrees allow for an entry above or below the button.
        EXPECT_NEAR(turn, onTheLeft ? 90 : 270, 30);
    }
}

TEST_F(NextWaveButtons, AButtonGivesWayToASubMenuOpenBesideItAndComesBackWhenItCloses) {
    openLevel(1);
    // The spot nearest the middle of the map, where no margin of the screen moves the button off it.
    const Point middle = kMapSize.center() * typeDevice();
    Buoy& spot = **std::ranges::min_element(
        logic().getBuoys(), {}, [&](const Ref<Buoy>& buoy) { return buoy->getPosition().distance(middle); });
    // On the map from its first point on, so that the button stands where the second one is seen.
    const Point seen = spot.getPosition() / typeDevice();
    NextWaveItem& item = buttonForLane({seen + Point(60, 0), seen, {-300, 0}});
    MenuItemSprite& button = *item.getMenuItem();
    // The first tap opens the preview and the confirm item, which have to go together with the
    // button when the ring opens.
    tap(button);
    ASSERT_TRUE(item.getConfirmItem());

    level().displayBuildMenuForBuoy(spot);
    // Opening the ring does not have to move the map, so the new placing is asked for by hand.
    hud().updateNextWaveButtons();
    step(0.6f);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.getOpacity(), 0);
    EXPECT_FALSE(item.getConfirmItem());
    EXPECT_FALSE(hud().getNextWaveDialog());

    level().dismissMenu(level().getDislayedMenu());
    step(0.6f);
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(button.getOpacity(), 255);
}

TEST_F(NextWaveButtons, AButtonUnderAShopsTooltipGivesWayToo) {
    openLevel(12);
    const Ref<BuildingNPCBase> tavern = logic().getBuildingsNPC().front();  // at the right edge
    const auto openWithTooltips = [&] {
        tapMap(tavern->getPosition());
        step(0.5f);
        level().getDislayedMenu()->explainPrices();
        hud().updateNextWaveButtons();
        step(0.6f);
    };
    openWithTooltips();
    const SubMenuLayer& ring = *level().getDislayedMenu();
    // Taken while the ring is open, because the ring is gone by the time the helper needs its
    // centre.
    const Point centre = ring.getParent()->convertToWorldSpace(ring.getPosition());
    std::vector<Rect> tips;
    for (const Node* node : nodesOfClass<Node>(ring)) {
        // A tooltip is shown or hidden through its parent, so the parent's visibility tells which
        // ones are up.
        if (node->debugName() == "tutorial_004.png" && node->getParent()->isVisible()) tips.push_back(onScreen(*node));
    }
    ASSERT_EQ(tips.size(), 2u);
    // The middle of the tooltip that reaches furthest from the ring.
    const Rect far = std::ranges::max(tips, {}, [&](const Rect& tip) { return tip.center().distance(centre); });
    // The ring is closed again so that the button can first be seen enabled at that spot, before
    // the tooltips come back over it.
    level().dismissMenu(level().getDislayedMenu());
    step(0.6f);

    expectAButtonUnderItGivesWay(far, centre, openWithTooltips);
}

// The card reaches further from the ring than its tooltips do, and comes with the first tap on a choice, when the map
// has not moved: the button under it gives way then, with nothing else to re-place it.
TEST_F(NextWaveButtons, AButtonUnderTheCardBesideARingGivesWayAsTheCardOpens) {
    openLevel(1);
    const Point middle = kMapSize.center() * typeDevice();
    Buoy& spot = **std::ranges::min_element(
        logic().getBuoys(), {}, [&](const Ref<Buoy>& buoy) { return buoy->getPosition().distance(middle); });
    const auto openWithCard = [&] {
        level().displayBuildMenuForBuoy(spot);
        step(0.5f);
        // The first tap on a choice opens its card without building anything yet.
        tap(*level().getDislayedMenu()->getMenuItems().front()->getMenuItem());
        step(0.6f);
    };
    // The first opening brings the ring into sight, where the later ones find it.
    openWithCard();
    level().dismissMenu(level().getDislayedMenu());
    step(0.6f);
    openWithCard();
    const Ref<SubMenuLayer> ring = level().getDislayedMenu();
    ASSERT_NE(ring->getDescriptionPanel(), nullptr);
    const Point centre = ring->getParent()->convertToWorldSpace(ring->getPosition());
    std::optional<Rect> card;
    for (const Sprite* picture : nodesOfClass<Sprite>(*ring->getDescriptionPanel())) {
        // The card's extent is the rectangle around its visible pictures. Starting without one
        // keeps a zero rectangle at the origin out of it.
        if (isShown(*picture)) card = card ? HudLayout::around(*card, onScreen(*picture)) : onScreen(*picture);
    }
    ASSERT_TRUE(card);
    level().dismissMenu(level().getDislayedMenu());
    step(0.6f);

    expectAButtonUnderItGivesWay(*card, centre, openWithCard);
}

TEST_F(NextWaveButtons, AButtonInTheCornerOfTheRelicsAnswersItsOwnTaps) {
    openLevel(3);
    startWaves();
    // The relics fold up a moment after the start, and the corner is not as the test needs it
    // until then.
    ASSERT_TRUE(
        stepUntil([] { return hud().relicPowersMenu()->getCurrentState() == RelicPowersMenu::State::Collapsed; }, 5));
    // Held as low and as far right as the screen lets it be, just clear of the voodoo doll.
    NextWaveItem& item = buttonForLane({{1600, -300}, {1000, 100}, {900, 200}});
    const Point corner = winSize().at(1, 0);
    // Both checks secure the setting: close enough to the corner to compete with the relics for a
    // tap, yet not lying over the doll.
    ASSERT_LT(corner.distance(item.getMenuItem()->getPosition()), 250 * typeDevice());
    for (const Rect& doll : picturesOnScreen(hud(), {"voodoo_doll.png"})) {
        ASSERT_FALSE(overlap(doll, onScreen(*item.getMenuItem())));
    }

    tap(*item.getMenuItem());
    // A confirm item shows that the tap reached the button and was not swallowed by the relics.
    EXPECT_TRUE(item.getConfirmItem());
}

TEST_F(NextWaveButtons, TheLightShowsPastTheRingsEdgeAndFadesBeforeItsTurnEnds) {
    openLevel(1);
    startWaves();
    waitForCallButton();
    Node& indicator = *hud().getNextWaveItems().front()->getMenuItem()->getNormalImage();
    Node& flash = *indicator.getChildByTag(1001);
    ProgressTimer* ring = nullptr;
    for (const Ref<Node>& child : indicator.getChildren())
        if (auto* timer = as<ProgressTimer>(child.get())) ring = timer;
    ASSERT_TRUE(ring);
    // With the ring and the light stopped, their values stay as set below and the opacity can be
    // compared exactly.
    flash.stopAllActions();
    ring->stopAllActions();

    // With half of the ring left its edge lies at 180 degrees.
    for (const auto& [percentage, rotation, opacity] : {std::tuple{50.0f, 100.0f, 0},
                                                        {50, 185, 0},
                                                        {50, 195, 127},
                                                        {50, 200, 255},
                                                        {50, 340, 170},
                                                        {50, 720 + 200, 255},
                                                        {0, 345, 0},
                                                        {95, 350, 85}}) {
        // The edge moves on as the ring empties: 180 degrees with 50 left, 18 with 95 left, 360
        // with none left.
        ring->setPercentage(percentage);
        flash.setRotation(rotation);
        step();
        // The light stays dark up to 10 degrees past the edge and brightens over the next 10, so
        // with the edge at 180 it has 127 at 195 and 255 at 200. Over the last 30 degrees it
        // fades: 340 leaves 20 / 30 of 255, which is 170, and 350 leaves 85. Whole turns are
        // dropped, so 920 counts as 200.
        EXPECT_EQ(flash.getOpacity(), opacity) << percentage << " % at " << rotation;
    }
}

TEST_F(NextWaveButtons, AnEarlyCallPaysOnceForTheSecondsSaved) {
    openLevel(1);
    startWaves();
    waitForCallButton();
    // The delay belongs to the entry just before the current one, hence the index less one.
    const float wait = waves().delayDurationAtIndex(waves().getWaveElementsArrayIndex() - 1);
    step(2.5f);
    const int coins = ship().getCredits();
    // One tap opens the preview, the second calls the wave, and the third must not be paid again.
    for (int taps = 0; taps < 3; ++taps) tapButton();
    // Part of a second counts as a whole one: a delay of 20 s, called after 2.5 s, would pay 18
    // coins.
    EXPECT_EQ(ship().getCredits() - coins, std::ceil(wait - 2.5f));
    step(0.2f);
    EXPECT_EQ(waves().currentWave(), 2);
    EXPECT_TRUE(hud().getNextWaveItems().empty());
}

TEST_F(NextWaveButtons, ThePreviewGoesWhenTheWaveComesByItself) {
    openLevel(1);
    startWaves();
    waitForCallButton();
    tapButton();
    ASSERT_EQ(nodesOfClass<WavePreview>().size(), 1u);
    // Nobody confirms here. The delay runs out, and the open preview has to close although its
    // button was not tapped again.
    ASSERT_TRUE(stepUntil([] { return waves().currentWave() == 2; }));
    step(0.5f);
    EXPECT_TRUE(nodesOfClass<WavePreview>().empty());
}

TEST_F(HudTest, ThePreviewCountsTheClassesOfItsLanesAndCentresItsLastRow) {
    openLevel(1);
    const Ref<PathFinder> lane = logic().getEnemyPaths().front();
    // The last two characters of the lane's name are its number, written in the script without a
    // leading zero: 01 becomes ;1, and the other lane ;2.
    const std::string own = ";" + std::to_string(parseInt(lane->getName().substr(lane->getName().size() - 2)));
    const std::string elsewhere =
        ";" + std::to_string(parseInt(lane->getName().substr(lane->getName().size() - 2)) + 1);
    waves().setWaveElementsArray(processWavesArray(
        Value::array({"### 1", "RowBoatEnemy" + own, "RaftEnemy" + own, "LootShipAsian" + own, "RowBoatEnemy" + own,
                      "PedaloEnemy" + own, "MarauderEnemy" + elsewhere, "PiranhaEnemy" + own, "RaiderEnemy" + own})));
    const auto preview = add(WavePreview::create({lane}));

    std::vector<Point> pictures;
    for (const Ref<Node>& child : preview->getChildren()) {
        // The enemy pictures are told from the other children by their anchor at the middle of the
        // top edge.
        if (as<Sprite>(child.get()) && child->getAnchorPoint() == Point(0.5f, 1))
            pictures.push_back(child->getPosition());
    }
    ASSERT_EQ(pictures.size(), 5u);  // neither the loot ship nor the other lane's raider
    // The row boat is listed twice on this lane, so it gets one picture with x2 beside it.
    EXPECT_TRUE(shown("x2", *preview));
    EXPECT_FALSE(shown("x3", *preview));
    for (int i : {1, 2}) EXPECT_EQ(pictures[i].y, pictures[0].y);
    EXPECT_EQ(pictures[4].y, pictures[3].y);
    EXPECT_LT(pictures[3].y, pictures[0].y);
    // Five pictures stand as three and two. The middle of the last two has to lie under the second
    // of the first row, so their x values add up to twice its own.
    EXPECT_NEAR(pictures[3].x + pictures[4].x, 2 * pictures[1].x, 1);
    EXPECT_GE(preview->getContentSize().width, pictures[2].x - pictures[0].x);

    waves().setWaveElementsArray(processWavesArray(Value::array({"### 1", "MarauderEnemy" + elsewhere})));
    // A lane on which nothing comes still yields a preview, so callers get an object here too.
    EXPECT_TRUE(WavePreview::create({lane}));
}

TEST_F(HudTest, TheNewEnemyTabKeepsClearOfTheLanes) {
    openLevel(1);
    const float height = winSize().height;
    const Node& map = *level().getMapLayer();
    const auto laneAlongTheLeftEdge = [&](float bottom, float top) {
        const Ref<PathFinder> lane = PathFinder::createWithName("EnemyPath90");
        // The points are taken along the left edge of the screen and converted to the map, so the
        // lane crosses the tab's column wherever the view stands.
        for (float y = bottom; y <= top; y += 10) lane->addPointWithPosition(map.convertToNodeSpace({0, y}));
        lane->calculateSmoothLinePoints();
        logic().getEnemyPaths().push_back(lane);
    };
    const auto tabHeight = [] {
        // The tab moves to its place, so its height is read after a second.
        step(1);
        return hud().getNewEnemyIcon()->getPositionY();
    };

    hud().createEnemyInfoIcon(*spawnEnemy("PedaloEnemy"));
    const float first = tabHeight();
    // The lane spans 40 units to either side of the tab, which therefore cannot stay where it is.
    laneAlongTheLeftEdge(first - 40, first + 40);
    hud().getNewEnemyIcon()->layout();
    // Searched again from the top down, it stops above the new lane.
    EXPECT_GT(tabHeight(), first + 100);

    // A next-wave button where the tab stands sends it searching again too.
    Menu& buttons = *NextWaveItem::getMenu();
    // The button is put at the tab's present height, which makes this place crowded as well.
    const Point crowded(30, tabHeight());
    const auto button = MenuItemImage::create("enemy_info_tab.png", "enemy_info_tab.png", [] {});
    button->setPosition(buttons.convertToNodeSpace(crowded));
    buttons.addChild(button);
    hud().getNewEnemyIcon()->layout();
    EXPECT_GE(crowded.distance({0, tabHeight()}), 100 * typeDevice());

    laneAlongTheLeftEdge(0, height);
    hud().getNewEnemyIcon()->layout();
    // With a lane along the whole edge no height is free, and the tab falls back to 0.6 of the
    // screen's height.
    EXPECT_FLOAT_EQ(tabHeight(), 0.6f * height);
}

TEST_F(HudTest, TheNewEnemyTabOutlivesItsEnemy) {
    openLevel(1);
    startEmptyBattle();
    {
        const Ref<Enemy> enemy = spawnEnemy("PedaloEnemy");
        hud().createEnemyInfoIcon(*enemy);
        logic().removeEnemy(*enemy);
        // The battle, the scene and, at the closing brace, this test give up their hold on the
        // enemy. The tab and its dialog must manage without it.
        enemy->removeFromParent();
    }
    step(2);
    press("enemy_info_tab.png");
    EXPECT_TRUE(shown(localized("PedaloEnemy_NAME")));
    EXPECT_FALSE(hud().getNewEnemyIcon());
    // The dialog closes by itself within these 5 s.
    step(5);
    EXPECT_FALSE(NewEnemyDialog::currentDialog());
}

TEST_F(HudTest, TheWitchDoctorsDialogShowsHimAboardHisVessel) {
    openLevel(1);
    startEmptyBattle();
    hud().createEnemyInfoIcon(*spawnEnemy("WitchDoctorEnemy"));
    step(2);
    press("enemy_info_tab.png");
    EXPECT_TRUE(shown(localized("WitchDoctorEnemy_NAME")));
    const Node* rider = shown("witch_doctor_01.png", *NewEnemyDialog::currentDialog());
    ASSERT_TRUE(rider);
    // He stands on the middle of the vessel's picture, and the picture is lowered so that his head stays inside.
    const Node& vessel = *rider->getParent();
    // The rider is a child of the vessel's picture, so his position is measured from that
    // picture's corner and half its height is the middle.
    EXPECT_FLOAT_EQ(rider->getPositionY(), vessel.getContentSize().height / 2);
    EXPECT_LE(vessel.getPositionY(), -std::trunc(rider->getContentSize().height / 2));
}

TEST_F(HudTest, ThePauseMenuFreezesTheBattleAndAsksBeforeQuitting) {
    openLevel(1);
    startWaves();
    press("button_pause_A.png");
    const float time = level().getCurrentGameTime();

    press("sound_button");
    EXPECT_FALSE(SoundManager::musicEnabled());
    press("quit_button");
    // While the question about quitting is open, the resume button beneath it must not answer.
    press("resume_button");
    EXPECT_TRUE(hud().getPaused());
    press(localized("QUIT_NO"));
    // The presses above let frames pass, yet the battle's clock has to stand exactly where it
    // stood on pausing.
    EXPECT_EQ(level().getCurrentGameTime(), time);

    press("resume_button", 1);
    EXPECT_GT(level().getCurrentGameTime(), time);
    EXPECT_TRUE(nodesOfClass<PauseMenu>().empty());
}

TEST_F(HudTest, ThePauseSwitchesOpenInTheSettingsAndFlipThemAtOnce) {
    openLevel(1);
    // Music and effects start out opposite to each other, so a switch wired to the wrong setting
    // would show.
    SoundManager::setMusicEnabled(false);
    SoundManager::setSoundFXEnabled(true);
    press("button_pause_A.png");
    const auto toggle = [](const char* id) {
        return first<PauseMenu>()->getObjectWithId<SpriterAnimMenuItemToggle>(id)->toggleState();
    };
    EXPECT_EQ(toggle("sound_button"), "off");
    EXPECT_EQ(toggle("fx_button"), "on");

    for (const bool on : {true, false}) {
        press("sound_button");
        press("fx_button");
        EXPECT_EQ(SoundManager::musicEnabled(), on);
        // Both switches flip in each round, so the effects remain the opposite of the music
        // throughout.
        EXPECT_EQ(SoundManager::soundFXEnabled(), !on);
        EXPECT_EQ(toggle("sound_button"), on ? "on" : "off");
    }
}

TEST_F(HudTest, AResumedBattleGivesTheTwisterBackItsTilt) {
    openLevel(1);
    startWaves();
    auto* power = as<TwisterPower>(level().getRelicPowerOfType(RelicPowerType::Twister));
    ASSERT_TRUE(power && power->fireWithPosition({500, 400}));
    const Twister& twister = *power->getTwister();
    press("button_pause_A.png");
    // The twister listens to the device's tilt. Pausing cuts it off, and resuming has to connect
    // it again or it could no longer be steered.
    EXPECT_FALSE(twister.isAccelerometerEnabled());
    press("resume_button", 1);
    EXPECT_TRUE(twister.isAccelerometerEnabled());
}

TEST_F(HudTest, OnlyAChallengeHasItsBoardUnderThePauseMenu) {
    std::map<GamedDifficulty, float> heights;
    for (const GamedDifficulty difficulty : {GamedDifficulty::Medium, GamedDifficulty::Challenge}) {
        openLevel(5, difficulty);
        hud().pauseGame();
        const bool challenge = difficulty == GamedDifficulty::Challenge;
        SCOPED_TRACE(challenge ? "challenge" : "medium");
        heights[difficulty] = first<PauseMenu>()->getPositionY();
        const Node* board = shown("challage_board.png", *first<PauseMenu>());
        EXPECT_EQ(board != nullptr, challenge);
        EXPECT_EQ(shown(localized("CHALLANGE_DESCRIPTION_LEVEL05")) != nullptr, challenge);
        // The game is resumed before the next level is opened, so the second round does not begin
        // paused.
        hud().resumeButtonTapped();
    }
    // The menu stands 80 units higher in a challenge, as the board hangs below it.
    EXPECT_FLOAT_EQ(heights[GamedDifficulty::Challenge] - heights[GamedDifficulty::Medium], 80 * typeDevice());
}

TEST_F(HudTest, ARestartRefundsBoostersOnlyBeforeTheFirstWave) {
    for (const bool started : {false, true}) {
        openLevel(1);
        profile().setVoodooToesBalance(10);
        level().setBoosterToesSpent(250);
        if (started) startWaves();
        // A weak reference does not keep the old level alive, so it turns empty once the restart
        // has let go of the last strong one.
        const Weak<MapScene> old = &level();

        press("button_pause_A.png");
        press("replay_button");
        press(localized("QUIT_YES"), 0.1f);
        // Just after the restart a picture of the old map is still in the scene. It has to be gone
        // 3 s later.
        EXPECT_EQ(nodesOfClass<RenderTexture>().size(), 1u);
        step(3);
        // Before the first wave the 250 spent on boosters come back: 10 + 250 = 260. Once the
        // waves run the balance stays at 10.
        EXPECT_EQ(profile().getVoodooToesBalance(), started ? 10 : 260);
        EXPECT_FALSE(old);
        EXPECT_FALSE(HUDLayer::haveScreenShotOfLastMap());
        EXPECT_EQ(logic().getGameState(), GameState::PreGame);
    }
}

TEST_F(HudTest, QuittingLeadsToTheWorldMapAndFreesTheLevel) {
    openLevel(1);
    const Weak<MapScene> old = &level();
    press("button_pause_A.png");
    press("quit_button");
    press(localized("QUIT_YES"));
    EXPECT_TRUE(stepUntil([] { return as<PlayMenuScene>(&scene()) != nullptr; }, 10));
    EXPECT_FALSE(old);
}

TEST_F(HudTest, TheHeroButtonSelectsTheNewestPlane) {
    openLevel(3);
    level().replaceHeroWithHeroID(1);
    // The second hero replaces the first with no step between them, so the menu must end up with
    // one button instead of two.
    level().replaceHeroWithHeroID(2);
    step();
    EXPECT_EQ(hud().getHeroIconMenu()->getChildren().size(), 1u);
    press("FA_frame.png");
    EXPECT_EQ(level().getSelectedPlane(), logic().getHeroPlanes().at(0).get());
}

TEST_F(HudTest, AFierceBattleAlternatesItsMusicUntilABossTakesOver) {
    openLevel(1);
    press("button_START.png");
    const auto nextBranch = [](float intensity) {
        logic().setIntensity(intensity);
        hud().nextBackgroundMusic();
        return SoundManager::getCurrentBranch();
    };
    EXPECT_EQ(nextBranch(0.9f), BranchType::Battle);
    EXPECT_EQ(nextBranch(1), BranchType::Intense);
    // At full intensity Intense and Battle take turns.
    EXPECT_EQ(nextBranch(1), BranchType::Battle);
    SoundManager::setCurrentSong("boss_music.mp3");
    // It would be the turn of Intense again, but while the boss's song plays the branch is left as
    // it is.
    EXPECT_EQ(nextBranch(1), BranchType::Battle);
}

TEST_F(HudTest, TheDebugControlsChangeTheSpeedInGrowingSteps) {
    UserDefaults::shared().setBool("UnlockDebugMenus", true);
    openLevel(1);
    press("button_START.png", 2);  // until then the row of relics covers them
    for (int taps = 0; taps < 3; ++taps) press("plus.png");
    // Three taps lead from 1 through 1.25 and 1.5 to 2, the last step being the larger one.
    EXPECT_FLOAT_EQ(Scheduler::shared().getTimeScale(), 2);
    press("minus.png");  // the last one, which lies on its side and resets
    EXPECT_FLOAT_EQ(Scheduler::shared().getTimeScale(), 1);
}

TEST_F(HudTest, TheDebugStepsShrinkBelowEachBoundAndOnlyTheResetRewritesTheLabel) {
    Scheduler& clock = Scheduler::shared();
    // Going up, the step is 0.1 below 0.5, then 0.25, then 0.5 from 1.5 on and 1 from 3 on. Going
    // down, a speed that lies right on a bound takes the smaller step: 3 rises to 4 but falls to
    // 2.5. At 0 it goes no lower.
    for (const auto& [start, faster, slower] : {std::tuple{0.0f, 0.1f, 0.0f},
                                                {0.5f, 0.75f, 0.4f},
                                                {1, 1.25f, 0.75f},
                                                {1.5f, 2, 1.25f},
                                                {3, 4, 2.5f},
                                                {4, 5, 3}}) {
        clock.setTimeScale(start);
        DebugSpeedControls::plusButtonTapped();
        EXPECT_FLOAT_EQ(clock.getTimeScale(), faster) << start;
        clock.setTimeScale(start);
        DebugSpeedControls::minusButtonTapped();
        EXPECT_FLOAT_EQ(clock.getTimeScale(), slower) << start;
    }

    clock.setTimeScale(1);
    // Set before the level is opened, since the HUD then brings the controls with it.
    UserDefaults::shared().setBool("UnlockDebugMenus", true);
    openLevel(1);
    ASSERT_TRUE(first<DebugSpeedControls>());
    clock.setTimeScale(2);
    const Ref<DebugSpeedControls> controls = add(DebugSpeedControls::create());
    DebugSpeedControls::minusButtonTapped();
    // The speed has dropped to 1.5, but the label still shows the 2 it was created with. The reset
    // is what writes it anew.
    EXPECT_TRUE(shown("2.00", *controls));
    controls->resetButtonTapped();
    EXPECT_TRUE(shown("1.00", *controls));
    EXPECT_FLOAT_EQ(clock.getTimeScale(), 1);
}

class NextWaveButtonsFitTest : public HudTest, public testing::WithParamInterface<Size> {
protected:
    // The window's size goes to the base fixture, so that the level is laid out for it from the
    // start.
    NextWaveButtonsFitTest() : HudTest(GetParam()) {}

    /// The buttons for the wave that begins at that marker of the script, as the script shows them before it.
    static void showButtonsBefore(const std::vector<WaveElement>& script, int marker) {
        // What comes before the marker is cut off, which makes this wave the first of the script
        // and gives it buttons without playing the earlier ones.
        waves().setWaveElementsArray({script.begin() + marker, script.end()});
        hud().createNextWaveButtons();
        step();
    }
};

// In the view that each level opens on, before each of its waves: every button's ring, light and arrow, found by
// their pictures, stand clear of the HUD's plates and buttons found by theirs.
TEST_P(NextWaveButtonsFitTest, EveryButtonBeforeEveryWaveStandsClearOfTheHud) {
    constexpr int kShippedLevels = 12;
    static const std::set<std::string> kButtonPictures{"nw_indicator_land.png", "nw_indicator_sky.png",
                                                       "nw_indicator_ring.png", "nw_indicator_flash.png",
                                                       "nw_indicator_arrow.png"};
    for (int number = 1; number <= kShippedLevels; ++number) {
        openLevel(number);
        // Script and markers are copied, because showButtonsBefore replaces the waves' own array
        // while the markers still count from the start of the full script.
        const std::vector<WaveElement> script = waves().getWaveElementsArray();
        const std::vector<int> markers = waves().getWaveIndexes();
        for (size_t wave = 0; wave < markers.size(); ++wave) {
            SCOPED_TRACE(format("map %d, before wave %d", number, static_cast<int>(wave) + 1));
            showButtonsBefore(script, markers[wave]);
            const std::vector<Rect> buttons = picturesOnScreen(hud(), kButtonPictures);
            if (hud().getNextWaveItems().empty()) continue;  // a wave that only flies in on its own lanes
            ASSERT_FALSE(buttons.empty());
            const std::vector<Rect> corners = hudButtonsOnScreen(hud());
            // Ensures that the HUD's pictures were found at all; with an empty list the loops
            // below would pass without comparing anything.
            ASSERT_GE(corners.size(), 4u) << "the counters, the pause and start buttons and the power menus";
            for (const Rect& button : buttons) {
                for (const Rect& corner : corners) {
                    EXPECT_FALSE(overlap(button, corner))
                        << testing::PrintToString(button) << " over " << testing::PrintToString(corner);
                }
            }
        }
        waves().setWaveElementsArray(script);
    }
}

// Three proportions, 5:3, 16:9 and 4:3, in two sizes each, so both the shape and the scale of the
// window vary.
INSTANTIATE_TEST_SUITE_P(Windows, NextWaveButtonsFitTest,
                         testing::Values(Size(1280, 768), Size(1920, 1080), Size(1024, 768), Size(2048, 1536),
                                         Size(800, 480), Size(1280, 720)));

}  // namespace
}  // namespace ombrelast
