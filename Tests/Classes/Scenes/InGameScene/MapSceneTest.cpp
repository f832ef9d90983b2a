// Setting a level up, its opening, its battle, and leaving it.

#include "Classes/Application/Configuration.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Eggs.h"
#include "Classes/Model/Enemies/LootShip.h"
#include "Classes/Model/Enemies/VespaEnemy.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/Mothership/PiratePower.h"
#include "Classes/Model/NPC/PathArrow.h"
#include "Classes/Model/Props/VisualProp.h"
#include "Classes/Model/Towers/Effects/Auras.h"
#include "Classes/Scenes/InGameScene/Dialogs/MiniVoodooShop.h"
#include "Classes/Scenes/InGameScene/Dialogs/ToucanBoostMenu.h"
#include "Classes/Scenes/InGameScene/LevelProps.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialog.h"
#include "Tests/Support/LevelTest.h"

namespace ombrelast {
namespace {

// Adds a count of props by class name to the level fixture. The level, the logic, the ship and the
// HUD come from the fixture's accessors, which always answer for the level that is open at that
// moment.
class MapSceneTest : public LevelTest {
protected:
    // The class name is the projection of the count, so props are compared by their reported name
    // and not by their C++ type. The cast makes the result comparable with plain int literals.
    static int countProps(std::string_view name) {
        return static_cast<int>(
            std::ranges::count(logic().getVisualProps(), name, [](const auto& prop) { return prop->getClassName(); }));
    }
};

// The parameter is the number of the level to open.
class EveryMapTest : public LevelTest, public testing::WithParamInterface<int> {};

// Holds the sizes of the lists in the level's file against what the logic keeps after loading, so
// an entry that is dropped or placed twice shows up as a wrong count.
TEST_P(EveryMapTest, PutsAllOfItsFileOnTheMapAndSendsItsFirstWave) {
    openLevel(GetParam());
    const Value& file = level().getMapDictionary();
    EXPECT_EQ(ship().getCredits(), file["MothershipCredits"].asInt());
    EXPECT_EQ(ship().getLives(), profile().motherShipLives());
    EXPECT_EQ(logic().getBuoys().size(), file["Buoys"].size());
    EXPECT_EQ(logic().getBuildingsNPC().size(), file["NPCTowers"].size());
    EXPECT_EQ(logic().getDestructibleObjects().size(), file["DestructibleObjects"].size());
    // Level 12 is the exception: no trigger may be in the logic there, whatever its file lists.
    EXPECT_EQ(logic().getTriggers().size(), GetParam() == 12 ? 0 : file["TriggerClass"].size());
    // Flags in the file are left out of the expected number, because a level opened outside its
    // challenge places none of them. Both sides of the comparison below are signed, hence ssize.
    const auto isNoFlag = [](const Value& entry) { return entry["className"] != Value("ChallengeFlagVisualProp"); };
    EXPECT_EQ(std::ssize(logic().getVisualProps()), std::ranges::count_if(file["VisualProps"].items(), isNoFlag));

    startWaves();
    // The wait ends with the first enemy, so levels whose first wave comes at different moments
    // pass alike, as long as it comes within 10 seconds.
    EXPECT_TRUE(stepUntil([] { return !logic().getEnemies().empty(); }, 10));
}
// The end of Range is exclusive, so this runs levels 1 to 12.
INSTANTIATE_TEST_SUITE_P(Levels, EveryMapTest, testing::Range(1, 13));

// A failed load has to show in three ways: a null scene, a logic that names no map, and a reported
// problem.
TEST_F(MapSceneTest, ALevelThatCannotBeReadLeavesNoBattleBehind) {
    EXPECT_FALSE(MapScene::createWithMapScene("level99.plist", true));
    EXPECT_EQ(logic().getMapName(), "");
    EXPECT_FALSE(takeProblems().empty());
}

// The level is entered with its opening flight still running. While it lasts, touches and the HUD
// are off and the spots appear one after another; afterwards both are back and the map stands
// straight at its scale.
TEST_F(MapSceneTest, TheFlightOwnsTheScreenAndRevealsTheFarthestSpotFirst) {
    enterLevel(2);
    // The count of Buoy nodes is asked first, so that front() is not called before there are
    // spots.
    ASSERT_TRUE(stepUntil([] { return nodesOfClass<Buoy>().size() && logic().getBuoys().front()->isVisible(); }, 1));
    EXPECT_FALSE(TouchDispatcher::shared().isDispatchEvents());
    EXPECT_FALSE(hud().isVisible());
    const auto distance = [](const Ref<Buoy>& buoy) { return buoy->getPosition().distance(ship().getPosition()); };
    // Sorted by descending distance from the ship: the greatest comes first, and equal neighbours
    // pass as well.
    EXPECT_TRUE(std::ranges::is_sorted(logic().getBuoys(), std::greater(), distance));
    // With the first spot shown and the last still hidden, the check falls in the middle of the
    // reveal.
    EXPECT_FALSE(logic().getBuoys().back()->isVisible());

    step(0.8f);
    EXPECT_EQ(logic().getGameState(), GameState::PreGame);
    EXPECT_TRUE(TouchDispatcher::shared().isDispatchEvents());
    EXPECT_TRUE(hud().isVisible());
    EXPECT_NEAR(level().getMapLayer()->getRotation(), 0, 1e-4);
    EXPECT_FLOAT_EQ(level().getMapLayer()->getScale(), 1.25f);

    // The level has reached PreGame already, so this call repeats the step. One arrow must stand
    // on the map afterwards, not two.
    level().advanceToPreGame();
    EXPECT_EQ(nodesOfClass<PathArrow>().size(), 1u);
}

// Pins down the order of ties. The distances are 300, 300 and 500 for spots 0, 1 and 2. Swapping
// the farthest with the first gives 2, 1, 0, whereas a stable sort would give 2, 0, 1.
TEST_F(MapSceneTest, SpotsAtEqualDistancesAreRevealedInTheOrderThatTheSwapsLeave) {
    enterLevel(2);
    std::vector<Ref<Buoy>>& spots = logic().getBuoys();
    // The level must have at least three spots; with fewer, resize would fill the list up with
    // null references.
    spots.resize(3);
    // A copy, because the list behind the reference is reordered in place during the opening.
    const std::vector<Ref<Buoy>> near = spots;
    for (const auto& [index, offset] : {std::pair{0, Point(300, 0)}, {1, Point(-300, 0)}, {2, Point(0, 500)}}) {
        spots[index]->setPosition(ship().getPosition() + offset);
    }
    // Once the front spot is visible the order has been settled, so the list can be compared.
    ASSERT_TRUE(stepUntil([&] { return spots.front()->isVisible(); }, 1));
    // The farthest is swapped with the first, which so goes behind its equal.
    EXPECT_THAT(spots, testing::ElementsAre(near[2], near[1], near[0]));
}

// The same map is opened twice and the difficulty alone differs, so a flag in the second count
// comes from the challenge.
TEST_F(MapSceneTest, TheFlagOfNoReturnStandsOnlyInItsChallenge) {
    openLevel(4);
    EXPECT_EQ(countProps("ChallengeFlagVisualProp"), 0);
    openLevel(4, GamedDifficulty::Challenge);
    EXPECT_GT(countProps("ChallengeFlagVisualProp"), 0);
}

// Covers the choice of lane, the separate place of the loot ship, and the two ways in which a unit
// can fail to appear: an unknown class and a missing lane.
TEST_F(MapSceneTest, UnitsSpawnOnTheirLaneAndOnlyEnemiesAreListed) {
    openLevel(2);
    // Lane 99 lies beyond the end of the list, and the unit is expected on the last lane instead.
    const Ref<Enemy> first = spawnEnemy("RowBoatEnemy", 99);
    EXPECT_EQ(first->getPath(), logic().getEnemyPaths().back());
    const Ref<Enemy> second = spawnEnemy("RaftEnemy", 0);
    EXPECT_EQ(second->getPosition(), logic().getEnemyPaths()[0]->getSmoothPathPointAtIndex(0));
    const Ref<Enemy> loot = level().addEnemyOfClass("LootShipAsian", true, false);
    EXPECT_EQ(logic().getLootShip(), loot);
    EXPECT_FALSE(level().addEnemyOfClass("NoSuchEnemy", false, false));
    // The loot ship is missing from this list although it was added, and the later unit stands
    // ahead of the earlier one.
    EXPECT_THAT(logic().getEnemies(), testing::ElementsAre(second, first));

    // Without a loot lane the call must return null and report the problem, instead of reading
    // from an empty list.
    logic().getLootPaths().clear();
    EXPECT_FALSE(level().addEnemyOfClass("LootShipAsian", true, false));
    EXPECT_THAT(takeProblems(), testing::Contains(testing::HasSubstr("no lane")));
}

TEST_F(MapSceneTest, ADeathPaysAndAnArrivalCostsLives) {
    openLevel(1);
    startEmptyBattle();
    const int coins = ship().getCredits();
    const Ref<Enemy> sunk = spawnEnemy("RowBoatEnemy", 0, 30);
    sunk->die();
    step(0.5f);
    EXPECT_EQ(ship().getCredits(), coins + sunk->value());

    // Read after the first boat has paid, so that the two halves of the test don't mix.
    const int lives = ship().getLives();
    const Ref<Enemy> raider = spawnEnemy("HeavyGalleonEnemy", 0, -15);
    // The raider has to be the only unit listed. Another arrival would prolong this wait and add
    // to the lives lost.
    ASSERT_TRUE(stepUntil([] { return logic().getEnemies().empty(); }));
    EXPECT_EQ(ship().getLives(), lives - raider->strength());
}

TEST_F(MapSceneTest, ABunkerReleasesTwoWaspsUnlessTheKrakenTookIt) {
    openLevel(4);
    // The Kraken's round comes first: its expected count is 0, and the two wasps of the other
    // round would still be on the map if the order were turned.
    for (const bool byKraken : {true, false}) {
        const Ref<Enemy> bunker = spawnEnemy("BunkerEnemy", 0, 30);
        bunker->setHitByKraken(byKraken);
        bunker->die();
        step(1);
        EXPECT_EQ(nodesOfClass<VespaEnemy>().size(), byKraken ? 0u : 2u);
    }
    // Given two more seconds, the pair must have drawn apart by more than 5 points and move at
    // normal speed, with a modifier of 1.
    step(2);
    const Enemies& wasps = logic().getEnemies();
    ASSERT_EQ(wasps.size(), 2u);
    EXPECT_GT(wasps[0]->getPosition().distance(wasps[1]->getPosition()), 5);
    for (const Ref<Enemy>& wasp : wasps) EXPECT_FLOAT_EQ(wasp->getSpeedModifier(), 1);
}

// Times both kinds of sinking and compares the difference, so the delay that they share cancels
// out and 0.3 seconds remain for the tentacle.
TEST_F(MapSceneTest, ABunkerThatATentacleSankReleasesItsWaspsAMomentLater) {
    openLevel(4);
    std::vector<float> waits;
    for (const bool byTentacle : {false, true}) {
        // Counted anew in each round, since the wasps of the first round may still fly during the
        // second.
        const size_t wasps = nodesOfClass<VespaEnemy>().size();
        const Ref<Enemy> bunker = spawnEnemy("BunkerEnemy", 0, 30);
        bunker->setHitByTentacle(byTentacle);
        bunker->die();
        const float start = level().getCurrentGameTime();
        ASSERT_TRUE(stepUntil([&] { return nodesOfClass<VespaEnemy>().size() == wasps + 2; }, 3));
        waits.push_back(level().getCurrentGameTime() - start);
    }
    EXPECT_NEAR(waits[1] - waits[0], 0.3f, 0.05f);
}

TEST_F(MapSceneTest, APolymorphedFlierBecomesAFlyingEggOfItsWorth) {
    openLevel(1);
    // The reference keeps the flier alive after it has left the map, so that its worth can still
    // be read below.
    const Ref<Enemy> flier = spawnEnemy("GyrocopterEnemy", 0, 30);
    NotificationCenter::shared().postNotification(kEnemyPolymorphNotification, flier);
    EXPECT_FALSE(flier->getParent());
    ASSERT_EQ(logic().getEnemies().size(), 1u);
    EXPECT_TRUE(as<FlyingEgg>(logic().getEnemies()[0]));
    EXPECT_EQ(logic().getEnemies()[0]->value(), flier->value());
}

// The boosts are worth 500 coins and 5 lives. Spending 100 and losing 2 in between must leave +400
// and +3. A count that ran to a total fixed at its start would overwrite both changes and end at
// +500 and +5. The price of 600 toes leaves 400 of 1000.
TEST_F(MapSceneTest, BoostersAddToWhatHappensMeanwhile) {
    profile().setVoodooToesBalance(1000);
    enterLevel(3);
    step(3);
    const int coins = ship().getCredits();
    const int lives = ship().getLives();
    level().toucanBoostLayerWillCloseWithUpgrades({"toucan", "love_bird", "parrot"}, 600);
    // Half of the wait passes before the changes and half after, so that they fall in while the
    // boosts are being paid out.
    step(2.5f);
    ship().setCredits(ship().getCredits() - 100);
    ship().looseLives(2);
    step(2.5f);
    EXPECT_EQ(ship().getCredits(), coins + 400);
    EXPECT_EQ(ship().getLives(), lives + 3);
    EXPECT_EQ(profile().getVoodooToesBalance(), 400);
    EXPECT_FLOAT_EQ(level().getPiratePowerOfType(PiratePowerType::Drone)->getRefreshModification(), 0.75f);
}

TEST_F(MapSceneTest, TheBirdsComeBeforeTheCardOfTheMap) {
    // Returns the id of the card shown after the birds' menu has been closed, or 0 if there is
    // none. The menu is closed with an empty choice at no price, which must lead to PreGame at
    // once.
    const auto cardAfterBirds = [this](int map) {
        enterLevel(map);
        EXPECT_TRUE(stepUntil([] { return !nodesOfClass<ToucanBoostMenu>().empty(); }, 4)) << map;
        EXPECT_TRUE(nodesOfClass<TutorialDialog>().empty()) << map;
        level().toucanBoostLayerWillCloseWithUpgrades({}, 0);
        EXPECT_EQ(logic().getGameState(), GameState::PreGame) << map;
        step(1);
        const std::vector<TutorialDialog*> cards = nodesOfClass<TutorialDialog>();
        return cards.empty() ? 0 : static_cast<int>(cards[0]->getId());
    };
    // The order of the rows matters. Map 4 shows its card on both visits, while map 5 shows card
    // 17 on the first and nothing on the second.
    for (const auto& [map, card] : {std::pair(3, 0), {4, 11}, {4, 11}, {5, 17}, {5, 0}, {10, 22}}) {
        EXPECT_EQ(cardAfterBirds(map), card) << map;
    }
}

TEST_F(MapSceneTest, TheHeroCanBeChangedAndAChallengeLendsOne) {
    openLevel(3);
    // Id 3 follows id 2 to show that a hero is replaced and not added; 0 and 5 leave no plane. The
    // list and the nodes are both counted, as a plane could leave one and stay in the other.
    for (const auto& [id, planes] : {std::pair(2, 1u), {3, 1u}, {0, 0u}, {5, 0u}}) {
        level().replaceHeroWithHeroID(id);
        EXPECT_EQ(logic().getHeroPlanes().size(), planes) << id;
        EXPECT_EQ(nodesOfClass<HeroPlane>().size(), planes) << id;
    }
    // Here id 0, which removed the plane above, still leaves one: the challenge provides it.
    openLevel(6, GamedDifficulty::Challenge);
    level().replaceHeroWithHeroID(0);
    EXPECT_EQ(logic().getHeroPlanes().size(), 1u);
}

TEST_F(MapSceneTest, TheRelicShopStopsTheClock) {
    openLevel(1);
    level().openMiniVoodooShop();
    const float time = level().getCurrentGameTime();
    step(1);
    // Compared exactly, because no time at all may pass while the shop is open. After it closes,
    // 0.05 is allowed for the length of a frame.
    EXPECT_EQ(level().getCurrentGameTime(), time);
    level().miniVoodooShopClosed(*nodesOfClass<MiniVoodooShop>().at(0));
    step(1);
    EXPECT_NEAR(level().getCurrentGameTime(), time + 1, 0.05);
}

TEST_F(MapSceneTest, AMenuKeepsItsSizeOnScreenAndIsScrolledIntoView) {
    openLevel(2);
    MapLayer& map = *level().getMapLayer();
    Buoy& spot = *logic().getBuoys().back();
    level().displayBuildMenuForBuoy(spot);
    map.setScale(2);
    // A map scale of 2 times a menu scale of 0.5 gives 1, the unchanged size on screen.
    EXPECT_FLOAT_EQ(level().getDislayedMenu()->getScale(), 0.5f);

    // Solves position + spot * 2 = (640, 20), which puts the spot 20 points above the bottom edge.
    // Scrolling must lift it above 96.
    map.setPosition(Point(640, 20) - spot.getPosition() * 2);
    level().checkTouchLocationForScrollingView(spot.getPosition());
    step(0.5f);
    EXPECT_GT(map.convertToWorldSpace(spot.getPosition()).y, 96);
}

TEST_F(MapSceneTest, PropsStandOnWholePoints) {
    openLevel(1);
    // Fractions are cut off towards zero: -3.5 becomes -3, where rounding down would give -4.
    for (const auto& [text, whole] : {std::pair{"{10.7,20.9}", Point(10, 20)}, {"{-3.5,7.2}", Point(-3, 7)}}) {
        const Value entry = Value::dictionary({{"className", "FishVisualProp"}, {"position", text}, {"scale", "1"}});
        const Ref<LevelProps> props = LevelProps::create(level(), Value::array({entry}));
        // One prop in each round means that a new set takes the place of the level's own props and
        // of the round before.
        ASSERT_EQ(logic().getVisualProps().size(), 1u) << text;
        EXPECT_EQ(logic().getVisualProps()[0]->getPosition(), whole) << text;
    }
}

TEST_F(MapSceneTest, TheDragonsFlameBurnsOnlyTheFirstSheepAndGoesOut) {
    openLevel(2);
    std::vector<Ref<VisualProp>> sheep;
    std::ranges::copy_if(logic().getVisualProps(), std::back_inserter(sheep),
                         [](const Ref<VisualProp>& prop) { return prop->getClassName() == "SheepVisualProp"; });
    ASSERT_EQ(sheep.size(), 3u);
    // Taken before the flame is lit; the return to this number at the end shows that the flame has
    // removed itself.
    const size_t mapChildren = level().getMapLayer()->getChildren().size();
    level().getProps()->dragonWillFireFlameFromPosition({100, 40});
    EXPECT_EQ(level().getMapLayer()->getChildren().size(), mapChildren + 1);
    // Shortly after the start the flame is still on its way: the sheep has its tag but is not
    // burnt yet.
    step(0.3f);
    EXPECT_TRUE(sheep[0]->isVisible());
    EXPECT_EQ(sheep[0]->getTag(), LevelProps::kFirstSheepTag);
    ASSERT_TRUE(stepUntil([&] { return !sheep[0]->isVisible(); }, 3));
    EXPECT_TRUE(sheep[1]->isVisible() && sheep[2]->isVisible());
    EXPECT_TRUE(stepUntil([&] { return level().getMapLayer()->getChildren().size() == mapChildren; }, 2));
}

TEST_F(MapSceneTest, TheLookoutFliesOffTheWindowAndIsGone) {
    openLevel(1);
    const size_t children = level().getChildren().size();
    level().getProps()->throwSoldierAwayScreenAtPosition({440, 650});
    ASSERT_EQ(level().getChildren().size(), children + 1);
    // A plain reference that owns nothing. It is valid only until the soldier is removed, so its
    // last use comes before the wait for that.
    const Node& soldier = *level().getChildren().back();
    const Point start = soldier.getPosition();
    step(0.6f);
    EXPECT_TRUE(soldier.isVisible());
    EXPECT_GT(soldier.getPosition().y, start.y);
    EXPECT_TRUE(stepUntil([&] { return level().getChildren().size() == children; }, 1));
}

TEST_F(MapSceneTest, TheTestersSwitchesFillTheShipAtTheStartAndAfterARevive) {
    // Set before the level opens, since the amounts given at the start are checked first. A revive
    // gives other amounts, 999999 of each.
    UserDefaults::shared().setBool(Setting::kUnlimitedLives, true);
    UserDefaults::shared().setBool(Setting::kUnlimitedCredits, true);
    openLevel(2);
    EXPECT_EQ(ship().getLives(), 9999);
    EXPECT_EQ(ship().getCredits(), 99999);
    skipToWave(2);
    loseAndRevive();
    EXPECT_EQ(ship().getLives(), 999999);
    EXPECT_EQ(ship().getCredits(), 999999);
}

TEST_F(MapSceneTest, TheMarkOfACriticalHitGoesAgain) {
    openLevel(1);
    // A reference to the live list, so size() below follows the mark as it comes and goes. It
    // lasts between 1.5 and 1.7 seconds.
    const auto& onMap = level().getMapLayer()->getChildren();
    const size_t before = onMap.size();
    level().criticalDamageAt({500, 400});
    step(1.5f);
    EXPECT_EQ(onMap.size(), before + 1);
    step(0.2f);
    EXPECT_EQ(onMap.size(), before);
}

TEST_F(MapSceneTest, OnlyWaterSplashes) {
    openLevel(1);
    // Walks to the right in steps of 20 until it finds a point outside the water. The lane's point
    // used further down serves as the water.
    Point land(20, 20);
    while (MapShared::pointIsInsideWaterAreas(land)) land.x += 20;
    level().touchEmptyAreaWithPoint(land);
    EXPECT_TRUE(nodesOfClass<MapAura>().empty());
    level().touchEmptyAreaWithPoint(logic().getEnemyPaths()[0]->getSmoothPathPointAtIndex(30));
    EXPECT_EQ(nodesOfClass<DeepWaterAura>().size(), 1u);
}

// The logic outlives the scenes. If the old scene cleaned up after the new one had filled it, the
// new level would lose its props, which is why their number is compared.
TEST_F(MapSceneTest, ARestartedLevelKeepsItsOwnThingsAndTheOldOneIsFreed) {
    openLevel(2);
    buildTower("CannonTower");
    startWaves();
    step(5);
    // A weak reference doesn't keep the old scene alive, and it reads as null once the scene is
    // freed. Anything that still held the scene would fail the check below.
    const Weak<MapScene> old = &level();
    const size_t props = logic().getVisualProps().size();
    hud().restartButtonTapped();
    step(3);
    EXPECT_FALSE(old);
    EXPECT_EQ(logic().getGameState(), GameState::PreGame);
    EXPECT_EQ(logic().getVisualProps().size(), props);
    EXPECT_TRUE(logic().getTowers().empty());
    EXPECT_TRUE(logic().getEnemies().empty());
    EXPECT_FALSE(hud().getNextWaveItems().empty());
}

TEST_F(MapSceneTest, ALevelThatLeavesTheStageEndsItsBattle) {
    openLevel(1);
    startWaves();
    step(3);
    // Another scene takes the stage without the level being closed first, so leaving it must be
    // enough to clear the logic.
    show(Scene::create());
    EXPECT_FALSE(logic().getMapScene());
    EXPECT_FALSE(logic().getMothership());
    EXPECT_TRUE(logic().getEnemies().empty());
}

}  // namespace
}  // namespace ombrelast
