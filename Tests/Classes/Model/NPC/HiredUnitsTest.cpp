/*
 * Units are hired from the first shop of an opened level, time is stepped, and their movement,
 * weapons, drawing order and calls are checked, along with the shop's bubble, arrows and
 * celebration. The helpers work on the level, logic, ship and profile that the whole test shares,
 * so a level must be open before they are used. Combat tests start an empty battle and moor a
 * single target near the loop. Many tests also stop a unit from following its path, because
 * otherwise its movement could change the position or orientation being checked.
 */
#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/NPC/NPCFriendlyNativeTwo.h"
#include "Classes/Model/NPC/NPCFriendlyPirate.h"
#include "Classes/Model/NPC/NPCFriendlyPirateTwo.h"
#include "Classes/Model/NPC/NPCPathArrow.h"
#include "Classes/Model/NPC/NPCShops.h"
#include "Classes/Model/Towers/Projectiles/Projectile.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuElement.h"
#include "Tests/Support/LevelTest.h"

namespace ombrelast {
namespace {

class HiredUnitsTest : public LevelTest {
protected:
    // Dereferences the first entry, so it needs an open level that has at least one shop.
    static BuildingNPCBase& shop() { return *logic().getBuildingsNPC().front(); }

    // Refills both currencies to 1000 before each purchase, so repeated hires never run short and
    // a test can tell what was spent by comparing with 1000. The new unit is taken from the end of
    // the list, which relies on hires being appended.
    static Ref<NPCUnit> hire(const SubMenuElement& offer) {
        ship().setCredits(1000);
        profile().setVoodooToesBalance(1000);
        EXPECT_TRUE(level().buyNPCUnitFromSubmenu(offer));
        return logic().getNPCUnits().back();
    }

    /// A sturdy ship that lies still at the place where its lane passes nearest to the loop.
    static Ref<Enemy> moorTarget() {
        // The middle of the loop's bounding box stands for the loop when the nearest point of the
        // first lane is looked up.
        const Point loop = BuildingNPCBase::pathOfShop(shop().getClassNameBuilding())->boundingBox().center();
        Ref<Enemy> target =
            spawnEnemy("HeavyGalleonEnemy", 0, logic().getEnemyPaths()[0]->nearestPointIndexToPoint(loop));
        target->stopFollowingPath();
        return target;
    }
};

struct Offer {
    int map;
    bool left;
};
// Runs each test once for each offer, given by a map and the side of the menu that is bought from.
class EveryHiredUnit : public HiredUnitsTest, public testing::WithParamInterface<Offer> {};

TEST_P(EveryHiredUnit, FightsOnAfterAReviveAndTakesItsWeaponsWithIt) {
    openLevel(GetParam().map);
    startEmptyBattle();
    const Ref<NPCUnit> unit = hire(*(GetParam().left ? shop().getMenuElementLeft() : shop().getMenuElementRight()));
    // The left offer is paid in voodoo toes and the right one in credits, and neither touches the
    // other currency.
    EXPECT_EQ(profile().getVoodooToesBalance() < 1000, GetParam().left);
    EXPECT_EQ(ship().getCredits() < 1000, !GetParam().left);
    ASSERT_TRUE(unit->getDetailsTower());

    // The same unit is followed through both rounds, first as hired and then after the battle was
    // lost and revived.
    for (const bool revived : {false, true}) {
        const Ref<Enemy> target = moorTarget();
        for (int lap = 0; lap < 2; ++lap) {
            // Full health at the start of each lap means that every 15 seconds must bring a hit of
            // their own; damage from the lap before cannot pass for it.
            target->setHP(target->getMaxHP());
            step(15);
            EXPECT_LT(target->HP(), target->getMaxHP()) << "lap " << lap << ", revived " << revived;
        }
        EXPECT_TRUE(unit->getPath()->boundingBox().intersectsRect(unit->boundingBox()));
        EXPECT_GT(unit->getZOrder(), shop().getZOrder());
        // The second round ends here, since the loss and revival below belong only between the
        // rounds.
        if (revived) break;
        loseAndRevive();
        startEmptyBattle();
    }

    // The reference still holds the unit, so its weapons must vanish because it left the scene and
    // not because it was destroyed.
    unit->removeFromParent();
    step(3);
    EXPECT_THAT(nodesOfClass<NPCWeapon>(), testing::IsEmpty());
    EXPECT_FALSE(shop().hasActiveUnits());
}

TEST_P(EveryHiredUnit, WithTheMoraleUpgradeCheersTheTowersWithinItsWeaponsReach) {
    openLevel(GetParam().map);
    constexpr int kMoraleUpgrade = 4;
    // The upgrade is set before the hire and only in memory. Its key is read from the list of
    // upgrades by position, so reordering that list would make the test switch on another one.
    profile().setUpgradeForKeyWithoutSaving(
        profile().getUpgradeArrayForObject("General")[kMoraleUpgrade]["id"].asString(), true);
    const Ref<NPCUnit> unit = hire(*(GetParam().left ? shop().getMenuElementLeft() : shop().getMenuElementRight()));
    // A moving unit would carry the centre of the cheer away from the towers placed around it
    // below.
    unit->stopFollowingPath();
    // The cheer is centred on the weapon that the unit carries, or on the crew's first cannon; the beast tamer's
    // animals ride on it, so there it is centred on the unit, with the bird's reach.
    const Tower* weapon = unit->getTower();
    if (const auto* crew = as<NPCFriendlyPirateTwo>(unit)) weapon = crew->getTowers().front();
    const auto* mount = as<NPCFriendlyNativeTwo>(unit);
    if (mount) weapon = mount->get_Tower();
    ASSERT_TRUE(weapon);
    const Point centre = mount ? unit->getPosition() : weapon->getPosition();
    const float reach = weapon->range();
    ASSERT_GT(reach, 0);

    const Ref<Tower> within = buildTower("CannonTower", 0);
    const Ref<Tower> beyond = buildTower("CannonTower", 1);
    // The two towers stand on either side of the edge: with a reach of 200 they would be 180 and
    // 220 points from the centre.
    within->setPosition(centre + Point(0.9f * reach, 0));
    beyond->setPosition(centre + Point(1.1f * reach, 0));
    step();
    EXPECT_TRUE(within->getMoraleBoostActivated());
    EXPECT_FALSE(beyond->getMoraleBoostActivated());
}

INSTANTIATE_TEST_SUITE_P(Shops, EveryHiredUnit,
                         testing::Values(Offer{1, false}, Offer{1, true}, Offer{7, false}, Offer{7, true}));

TEST_F(HiredUnitsTest, ThreeUnitsSpreadEvenlyAndFillTheShop) {
    openLevel(1);
    for (int count = 0; count < 3; ++count) hire(*shop().getMenuElementRight());
    // Gives the units time to drift apart before the first sample is taken.
    step(15);
    // Places are known only to the nearest point of the path, so each gap is averaged over time.
    constexpr int kSamples = 40;
    const float loop = logic().getNPCPaths()[0]->getTotalPathLengthWhenClosed(true, NPCUnit::kLoopStart);
    const auto& units = logic().getNPCUnits();
    std::array<float, 3> gaps{};
    for (int sample = 0; sample < kSamples; ++sample) {
        step(1);
        for (size_t i = 0; i < 3; ++i) {
            const float apart = units[i]->getDistanceAlongPath() - units[(i + 1) % 3]->getDistanceAlongPath();
            // The remainder folds the difference into half a loop either way, so the seam of the
            // loop does not matter. On a loop of 900, places 850 and 250 differ by 600, which
            // becomes -300 and counts as a gap of 300. Dividing each sample by their number makes
            // the sum an average.
            gaps[i] += std::abs(std::remainder(apart, loop)) / kSamples;
        }
    }
    EXPECT_THAT(gaps, testing::Each(testing::FloatNear(loop / 3, 20)));
    // All three were hired from the right, yet the left offer counts them too: the limit belongs
    // to the shop and not to one offer.
    EXPECT_EQ(shop().getMenuElementLeft()->getNumberOfRelatedNPCUnits(), SubMenuElement::kMaxHiredUnits);
}

TEST_F(HiredUnitsTest, EachUnitShoutsOneOfItsOwnTwoCallsWhenHired) {
    struct Case {
        const char* className;
        std::string calls;
    };
    for (const auto& [className, calls] :
         {Case{"NPCFriendlyPirate", "npc_1_pirate"}, Case{"NPCFriendlyPirateTwo", "npc_2_pirate"},
          Case{"NPCFriendlyNative", "npc_1_native"}, Case{"NPCFriendlyNativeTwo", "npc_2_native"}}) {
        const Ref<NPCUnit> unit = as<NPCUnit>(ManageObjectName::newHiredUnitWithName(className));
        ASSERT_TRUE(unit) << className;
        std::set<std::string> heard;
        // Forty draws make it very unlikely that one of two evenly drawn calls is never heard.
        // Comparing whole sets also catches a call that belongs to another unit.
        for (int call = 0; call < 40; ++call) heard.insert(unit->npcSound());
        EXPECT_EQ(heard, (std::set<std::string>{calls + "_1.mp3", calls + "_2.mp3"})) << className;
    }
}

TEST_F(HiredUnitsTest, AUnitLeftAloneOnItsLoopSettlesBackToItsOwnPace) {
    openLevel(1);
    for (int count = 0; count < 3; ++count) hire(*shop().getMenuElementRight());
    const Ref<NPCUnit> last = logic().getNPCUnits().back();
    // Without waiting for a real offset the final check could pass on a unit that had never
    // changed its pace.
    ASSERT_TRUE(stepUntil([&] { return last->getSpacingSpeedOffset() != 0; }, 20));
    // Walks a copy, because removing units can change the list they are taken from.
    for (const Ref<NPCUnit>& other : std::vector(logic().getNPCUnits().begin(), logic().getNPCUnits().end() - 1)) {
        other->removeFromParent();
    }
    // The tween already under way runs out first, and each later one starts from where the one before nearly ended.
    step(3.5f);
    EXPECT_NEAR(last->getSpacingSpeedOffset(), 0, 0.05f);
}

TEST_F(HiredUnitsTest, UnitsLevelOnTheLoopArePartedInTheOrderOfHiring) {
    struct Case {
        std::vector<float> distances;
        std::vector<float> parted;
        std::vector<int> paces;  // -1 slower, 1 faster
    };
    // The second ties with the first and moves ahead of it; below, the last two are level but neither ties with the
    // unit whose place in the order is being filled, so both stay where they are.
    const Case cases[] = {
        {{0.3f, 0.3f}, {0.3f, 0.35f}, {-1, 1}},
        {{0.05f, 0, 0}, {0.05f, 0, 0}, {1, -1, -1}},
    };
    for (const auto& [distances, parted, paces] : cases) {
        SCOPED_TRACE(testing::PrintToString(distances));
        // Opening the level anew for each case gives an empty shop, so units of the previous case
        // do not take part in the ordering.
        openLevel(1);
        std::vector<Ref<NPCUnit>> units;
        for (const float distance : distances) {
            units.push_back(hire(*shop().getMenuElementRight()));
            // Each unit is halted and put in its place before the next is hired, so the distances
            // stay as given and the order in the list is the order of hiring.
            units.back()->stopFollowingPath();
            units.back()->setDistanceAlongPath(distance);
        }
        step(1.5f);
        for (size_t i = 0; i < units.size(); ++i) {
            EXPECT_FLOAT_EQ(units[i]->getDistanceAlongPath(), parted[i]) << i;
            // Multiplying by the expected sign turns both directions into one check: an offset of
            // -0.2 with pace -1 gives 0.2, while a zero offset or the wrong sign fails.
            EXPECT_GT(units[i]->getSpacingSpeedOffset() * static_cast<float>(paces[i]), 0) << i;
        }
    }
}

TEST_F(HiredUnitsTest, TheCrocodileShootsFirstAndTheBirdASecondLater) {
    openLevel(3);
    startEmptyBattle();
    const Ref<NPCFriendlyNativeTwo> mount = as<NPCFriendlyNativeTwo>(hire(*shop().getMenuElementLeft()));
    moorTarget();
    // The crocodile's shot is the starting point for the times below. A last shot time of zero
    // shows that the bird has not fired yet.
    ASSERT_TRUE(stepUntil([&] { return !mount->getSecondTower()->getCanFire(); }));
    step(0.9f);
    EXPECT_EQ(mount->get_Tower()->getLastShotTime(), 0);
    step(0.2f);
    EXPECT_TRUE(mount->get_Tower()->getCanFire());
    EXPECT_FALSE(mount->getSecondTower()->getCanFire());
}

TEST_F(HiredUnitsTest, TheCrewFiresThreeBallsAndDoesNotTurnMeanwhile) {
    openLevel(1);
    startEmptyBattle();
    const Ref<NPCFriendlyPirateTwo> crew = as<NPCFriendlyPirateTwo>(hire(*shop().getMenuElementLeft()));
    crew->stopFollowingPath();
    crew->updateOrientation(SpriteOrientation::Left);
    const auto& cannons = crew->getTowers();
    // The order of this list is not the order of the cannons' numbers: the first entry is number
    // 2. The list also mixes cannons drawn behind the crew with ones drawn in front.
    EXPECT_EQ(cannons[0]->cannonNumber(), 2);
    EXPECT_LT(cannons[0]->getZOrder(), crew->getZOrder());
    EXPECT_GT(cannons[1]->getZOrder(), crew->getZOrder());

    // Puts the target to the right of a crew that faces left, so there would be a reason to turn.
    moorTarget()->setPosition(crew->getPosition() + Point(100, 0));
    ASSERT_TRUE(stepUntil([&] { return cannons[2]->getStatus() == TowerStatus::Busy; }));
    // While a cannon is busy the turn is ignored, so the crew keeps facing left.
    crew->updateOrientation(SpriteOrientation::Front);
    EXPECT_EQ(crew->getOrientation(), SpriteOrientation::Left);
    EXPECT_TRUE(stepUntil([] { return nodesOfClass<Projectile>().size() == 3; }, 1));
}

TEST_F(HiredUnitsTest, AnIdleShopRemindsThePlayerAtEachWaveAndPreviewsItsLoopWhileOpen) {
    openLevel(3);
    EXPECT_TRUE(shop().hasBubble());
    startWaves();
    EXPECT_FALSE(shop().hasBubble());
    skipToWave(2);
    EXPECT_TRUE(shop().hasBubble());
    step(5.1f);
    EXPECT_FALSE(shop().hasBubble());

    tapMap(shop().getPosition());
    // A weak handle does not keep the arrows alive and becomes empty once they are released, which
    // is what the last check looks for.
    const Weak<NPCPathArrow> preview = shop().getPathArrow();
    ASSERT_TRUE(preview);
    step(4);
    // After four seconds every arrow that the preview plans for has been sent out.
    EXPECT_EQ(preview->getChildrenCount(), preview->getArrowCount());
    hire(*shop().getMenuElementRight());
    step(1.5f);
    EXPECT_FALSE(preview);
}

TEST_F(HiredUnitsTest, LanePreviewsTakeTurnsUntilTheWavesStart) {
    openLevel(2);
    const Weak<PathArrow> preview = level().getPathArrow();
    ASSERT_GT(preview->getPaths().size(), 1u);
    // The lane of the last loot ship closes the round of previews.
    EXPECT_EQ(preview->getPaths().back()->getOriginalInputPath(), logic().getLootPaths().back().get());
    EXPECT_TRUE(stepUntil([&] { return preview->getCurrentPathIndex() == 1; }));
    // Coming back to index 0 after index 1 shows that the previews start over and do not stop at
    // the last lane.
    EXPECT_TRUE(stepUntil([&] { return preview->getCurrentPathIndex() == 0; }));
    startWaves();
    step(1.1f);
    EXPECT_FALSE(preview);
}

TEST_F(HiredUnitsTest, ATinyLoopAndALaneThatMissesTheMapStillGetArrows) {
    const auto pathThrough = [](std::initializer_list<Point> points) {
        auto path = PathFinder::createWithName("EnemyPath00");
        for (const Point point : points) path->addPointWithPosition(point);
        path->calculateSmoothLinePoints();
        // The distances are computed after the smoothing, on the points that it produces.
        path->calculateDistancesToMothership();
        return path;
    };
    // The round trip is only about 14 points long, less than one arrow step, but a loop keeps at
    // least one step and so two points.
    EXPECT_EQ(PathArrowDefinition(*pathThrough({{0, 0}, {4, 0}, {4, 4}}), {}, true, 0).getPoints().size(), 2u);

    const auto faraway =
        make<PathArrowDefinition>(*pathThrough({{-900, 0}, {-700, 0}, {-500, 90}}), Color4F(), false, 0);
    // Building an arrow must succeed even though the lane lies wholly to the left of the map, and
    // its start is then not delayed.
    EXPECT_TRUE(make<PathArrowObject>()->initWithPathArrow(*PathArrow::createPathArrow(), *faraway));
    EXPECT_EQ(faraway->startTimeOffset, 0);
}

/// The newest bubble over a shop, or null.
Sprite* bubbleOver(const BuildingNPCBase& shop) {
    Sprite* bubble = nullptr;
    for (const Ref<Node>& child : shop.getChildren()) {
        // The bubble is the first child of a colour node that hangs on the shop. The loop does not
        // stop at a match, so the last such node wins.
        if (as<ColorNode>(child) && !child->getChildren().empty()) bubble = as<Sprite>(child->getChildren().front());
    }
    return bubble;
}

TEST_F(HiredUnitsTest, TheBubbleStandsOverTheRoofAndIsTurnedOnlyOnTheThirdMap) {
    struct Case {
        int map;
        bool mirrored;
    };
    for (const auto [map, mirrored] : {Case{3, true}, Case{5, false}}) {
        openLevel(map);
        const Sprite* bubble = bubbleOver(shop());
        ASSERT_TRUE(bubble) << "map " << map;
        const Size body = shop().getContentSize();
        EXPECT_EQ(bubble->isFlipX(), mirrored) << "map " << map;
        // On a shop 200 wide the bubble stands at 86, or at 166 when it is mirrored.
        EXPECT_NEAR(bubble->getPositionX(), 0.43f * body.width + (mirrored ? 80 : 0), 0.01f) << "map " << map;
        // The height may differ by up to 5 points either way.
        EXPECT_NEAR(bubble->getPositionY(), 0.8f * body.height, 5.01f) << "map " << map;
    }
}

TEST_F(HiredUnitsTest, OpeningTheMenuHidesTheHintWhoseTimeStillRunsOut) {
    openLevel(3);
    startWaves();
    skipToWave(2);
    ASSERT_TRUE(shop().hasBubble());
    step(1);
    tapMap(shop().getPosition());
    step(0.3f);
    // The hint is hidden by making its colour node transparent while the bubble itself stays
    // attached, which is why it can still be found here.
    EXPECT_EQ(bubbleOver(shop())->getParent()->getOpacity(), 0);
    // With the 1.3 seconds already stepped this makes 5.3 seconds since the hint appeared. Opening
    // the menu therefore neither pauses nor restarts its time.
    step(4);
    EXPECT_FALSE(shop().hasBubble());
}

TEST_F(HiredUnitsTest, AShopWhoseUnitsAreGoneRemindsThePlayerAgainAtTheNextWave) {
    openLevel(5);
    startWaves();
    const Ref<NPCUnit> unit = hire(*shop().getMenuElementRight());
    skipToWave(2);
    EXPECT_FALSE(shop().hasBubble());
    // Leaving the scene is enough for the shop to count as idle again, although this test still
    // holds the unit.
    unit->removeFromParent();
    skipToWave(3);
    EXPECT_TRUE(shop().hasBubble());
    step(5.1f);
    EXPECT_FALSE(shop().hasBubble());
}

TEST_F(HiredUnitsTest, ASecondHireRestartsTheShopsCelebration) {
    openLevel(3);
    std::vector<RSAnimatedSprite*> parts;
    for (const Ref<Node>& child : shop().getChildren()) {
        if (auto* part = as<RSAnimatedSprite>(child)) parts.push_back(part);
    }
    // The shop's first animated part shows the celebration, so its animation name tells whether
    // one is running.
    const RSAnimatedSprite* timer = parts.front();
    // Searching for a null projection finds the first part that has no "idle" animation. One must
    // exist, as the result is dereferenced unchecked.
    const RSAnimatedSprite* flame =
        *std::ranges::find(parts, nullptr, [](const RSAnimatedSprite* part) { return part->animationForName("idle"); });
    const auto celebrating = [&] { return timer->getCurrentAnimation() == "renting"; };

    // As the menu does after a hire.
    const auto hireAndCelebrate = [&] {
        hire(*shop().getMenuElementRight());
        shop().openShop();
    };
    hireAndCelebrate();
    EXPECT_TRUE(flame->isVisible());
    float length = 0;
    // Measures one whole celebration frame by frame. The cap of 10 seconds ends the loop if the
    // animation never changes.
    for (; celebrating() && length < 10; length += kFrameSeconds) step();
    ASSERT_GT(length, 1);
    EXPECT_FALSE(flame->isVisible());

    hireAndCelebrate();
    step(length / 2);
    // Restarted at half its length L, the celebration should end at 1.5 L. The check at 1.25 L is
    // past the end of the first one, and the final wait reaches 1.75 L. This is also the third
    // hire, which fills the shop.
    hireAndCelebrate();
    step(length * 0.75f);
    EXPECT_TRUE(celebrating());
    EXPECT_TRUE(flame->isVisible());
    EXPECT_TRUE(stepUntil([&] { return !celebrating(); }, length / 2));
}

TEST_F(HiredUnitsTest, TheGunnerTurnsAtOnceAndCutsHisShotShort) {
    openLevel(1);
    startEmptyBattle();
    const Ref<NPCUnit> gunner = hire(*shop().getMenuElementRight());
    moorTarget();
    ASSERT_TRUE(stepUntil([&] { return gunner->getTower()->getStatus() == TowerStatus::Busy; }));
    gunner->stopFollowingPath();
    // Picks a direction that the gunner is not facing already, so that the update is a real turn.
    const SpriteOrientation turn =
        gunner->getOrientation() == SpriteOrientation::Back ? SpriteOrientation::Front : SpriteOrientation::Back;
    gunner->updateOrientation(turn);
    EXPECT_EQ(gunner->getOrientation(), turn);
    // Turning takes the weapon out of its shot at once, unlike the crew of three cannons, which
    // refuses to turn while firing.
    EXPECT_NE(gunner->getTower()->getStatus(), TowerStatus::Busy);
}

TEST_F(HiredUnitsTest, FacingFrontTheCrewsHiddenMiddleCannonStillAimsAndFires) {
    openLevel(1);
    startEmptyBattle();
    const Ref<NPCFriendlyPirateTwo> crew = as<NPCFriendlyPirateTwo>(hire(*shop().getMenuElementLeft()));
    crew->stopFollowingPath();
    // Facing back first makes the turn to the front a change, whichever way the crew stood when
    // its path was stopped.
    crew->updateOrientation(SpriteOrientation::Back);
    crew->updateOrientation(SpriteOrientation::Front);
    const auto& cannons = crew->getTowers();
    EXPECT_FALSE(cannons[2]->isVisible());
    EXPECT_LT(cannons[2]->getZOrder(), crew->getZOrder());

    moorTarget()->setPosition(crew->getPosition() + Point(0, -100));
    ASSERT_TRUE(stepUntil([&] { return cannons[2]->getStatus() == TowerStatus::Busy; }));
    // All three balls must be in flight together, so the hidden cannon has to launch one as well.
    EXPECT_TRUE(stepUntil([] { return nodesOfClass<Projectile>().size() == 3; }, 1));
}

TEST_F(HiredUnitsTest, AnIdleSpearThrowerLooksRoundAQuarterAtATimeButNotWhileThrowing) {
    openLevel(3);
    const Ref<NPCUnit> thrower = hire(*shop().getMenuElementRight());
    Tower& spear = *thrower->getTower();
    const float turn = thrower->getPropertyDictionary()["ShooterTurnTime"].asFloat();
    ASSERT_GT(turn, 0);
    // Front right, back right, back left, front left, and round again.
    const auto look = [&] {
        // Combines the drawn side with the sign of the horizontal scale into a number from 0 to 3,
        // in the order in which the thrower looks round.
        const bool front = as<NPCWeapon>(&spear)->getOrientation() != SpriteOrientation::Back;
        const bool right = spear.getScaleX() > 0;
        return front ? (right ? 0 : 3) : (right ? 1 : 2);
    };
    // Half a turn shifts the samples towards the middle of each quarter, where small differences
    // in frame timing do not matter.
    step(turn / 2);
    // Six quarters go past a full round, so the wrap from 3 back to 0 is covered too.
    for (int quarter = 0; quarter < 6; ++quarter) {
        const int before = look();
        step(turn);
        EXPECT_EQ(look(), (before + 1) % 4) << "quarter " << quarter;
    }
    spear.setStatus(TowerStatus::Busy);
    const int held = look();
    // Three turns would leave a thrower that kept looking round in a different quarter, whereas
    // four would bring it back and prove nothing.
    step(turn * 3);
    EXPECT_EQ(look(), held);
}

TEST_F(HiredUnitsTest, IdleAnimalsLookRoundAllFourWaysOnAMountFacingEitherWay) {
    openLevel(3);
    const Ref<NPCFriendlyNativeTwo> mount = as<NPCFriendlyNativeTwo>(hire(*shop().getMenuElementLeft()));
    mount->stopFollowingPath();
    const float turn = mount->getPropertyDictionary()["ShooterTurnTime"].asFloat();
    for (const SpriteOrientation facing : {SpriteOrientation::Right, SpriteOrientation::Left}) {
        mount->updateOrientation(facing);
        step(turn * 1.5f);
        for (const NPCFriendlyNativeTwoTower* animal :
             std::initializer_list<const NPCFriendlyNativeTwoTower*>{mount->get_Tower(), mount->getSecondTower()}) {
            std::set<std::pair<SpriteOrientation, bool>> looks;
            for (int look = 0; look < 4; ++look) {
                // Four samples taken one turn apart can give four different pairs only if each
                // combination of front or back and left or right occurs once.
                looks.emplace(animal->getOrientation(), animal->getScaleX() > 0);
                step(turn);
            }
            EXPECT_EQ(looks.size(), 4u) << animal->getClassName() << " on a mount facing " << static_cast<int>(facing);
        }
    }
}

TEST_F(HiredUnitsTest, TheBirdAndTheCrocodileLookOppositeWaysAtOneTarget) {
    openLevel(3);
    startEmptyBattle();
    const Ref<NPCFriendlyNativeTwo> mount = as<NPCFriendlyNativeTwo>(hire(*shop().getMenuElementLeft()));
    moorTarget();
    ASSERT_TRUE(stepUntil([&] { return mount->getSecondTower()->getStatus() == TowerStatus::Busy; }));
    mount->stopFollowingPath();
    // Remembered at the crocodile's shot, since the bird fires later and the crocodile may have
    // turned by then.
    const float crocodile = mount->getSecondTower()->getScaleX();
    ASSERT_TRUE(stepUntil([&] { return mount->get_Tower()->getStatus() == TowerStatus::Busy; }));
    EXPECT_EQ(mount->get_Tower()->getScaleX(), -crocodile);
}

TEST_F(HiredUnitsTest, TheIslandersMountsShowTheirHeadsOnlyFacingFront) {
    openLevel(3);
    const Ref<NPCFriendlyNativeTwo> mount = as<NPCFriendlyNativeTwo>(hire(*shop().getMenuElementLeft()));
    mount->stopFollowingPath();
    const Ref<NPCUnit> thrower = hire(*shop().getMenuElementRight());
    thrower->stopFollowingPath();
    // The spear thrower's mount has its head drawn over him, beside him on the layer.
    const auto overlayShown = [&] {
        // The overlay has no accessor, so it is searched for among the thrower's siblings: a
        // visible animated part that is neither enemy nor tower, has a front idle animation and
        // lies exactly where the thrower does.
        return std::ranges::any_of(thrower->getParent()->getChildren(), [&](const Ref<Node>& node) {
            const auto* part = as<RSAnimatedSprite>(node);
            return part && !as<Enemy>(node) && !as<Tower>(node) && part->animationForName("idle_front") &&
                   part->getPosition() == thrower->getPosition() && part->isVisible();
        });
    };
    const auto headShown = [&] {
        return std::ranges::any_of(mount->getChildren(), [](const Ref<Node>& part) {
            // The mount's head is recognised only by its drawing order of 14, so a change to that
            // number must be made here too.
            return part->getZOrder() == 14 && part->isVisible() && part->getParent();
        });
    };
    struct Case {
        SpriteOrientation facing;
        bool head;
        int birdZ;
        int crocodileZ;
    };
    // Both units are first turned away from the front if necessary, so the overlay must be hidden
    // before the cases begin.
    for (NPCUnit* unit : {as<NPCUnit>(mount), thrower.get()}) {
        if (unit->getOrientation() == SpriteOrientation::Front) unit->updateOrientation(SpriteOrientation::Left);
    }
    EXPECT_FALSE(overlayShown());
    // Front comes up twice, once as the first turn and once after facing back, to show that the
    // heads return after having been hidden. The bird is drawn highest facing front and lowest
    // facing back, where the crocodile moves above it.
    for (const auto [facing, head, birdZ, crocodileZ] : {
             Case{SpriteOrientation::Front, true, 10, 1},
             Case{SpriteOrientation::Back, false, 1, 3},
             Case{SpriteOrientation::Front, true, 10, 1},
             Case{SpriteOrientation::Left, false, 3, 1},
             Case{SpriteOrientation::Right, false, 3, 1},
         }) {
        mount->updateOrientation(facing);
        thrower->updateOrientation(facing);
        const int at = static_cast<int>(facing);
        EXPECT_EQ(headShown(), head) << at;
        EXPECT_EQ(overlayShown(), head) << at;
        EXPECT_EQ(mount->get_Tower()->getZOrder(), birdZ) << at;
        EXPECT_EQ(mount->getSecondTower()->getZOrder(), crocodileZ) << at;
    }
}

}  // namespace
}  // namespace ombrelast
