#include "Classes/Model/NPC/NPCFriendlyNativeTwo.h"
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
    static BuildingNPCBase& shop() { return *logic().getBuildingsNPC().front(); }

    static Ref<NPCUnit> hire(const SubMenuElement& offer) {
        ship().setCredits(1000);
        profile().setVoodooToesBalance(1000);
        EXPECT_TRUE(level().buyNPCUnitFromSubmenu(offer));
        return logic().getNPCUnits().back();
    }

    /// A sturdy ship that lies still at the place where its lane passes nearest to the loop.
    static Ref<Enemy> moorTarget() {
        const Point loop = BuildingNPCBase::pathOfShop(shop().getClassNameBuilding())->boundingBox().center();
        const Ref<Enemy> target =
            spawnEnemy("HeavyGalleonEnemy", 0, logic().getEnemyPaths()[0]->nearestPointIndexToPoint(loop));
        target->stopFollowingPath();
        return target;
    }
};

struct Offer {
    int map;
    bool left;
};
class EveryHiredUnit : public HiredUnitsTest, public testing::WithParamInterface<Offer> {};

TEST_P(EveryHiredUnit, FightsOnAfterAReviveAndTakesItsWeaponsWithIt) {
    openLevel(GetParam().map);
    startEmptyBattle();
    const Ref<NPCUnit> unit = hire(*(GetParam().left ? shop().getMenuElementLeft() : shop().getMenuElementRight()));
    EXPECT_EQ(profile().getVoodooToesBalance() < 1000, GetParam().left);
    EXPECT_EQ(ship().getCredits() < 1000, !GetParam().left);
    ASSERT_TRUE(unit->getDetailsTower());

    for (const bool revived : {false, true}) {
        const Ref<Enemy> target = moorTarget();
        for (int lap = 0; lap < 2; ++lap) {
            target->setHP(target->getMaxHP());
            step(15);
            EXPECT_LT(target->HP(), target->getMaxHP()) << "lap " << lap << ", revived " << revived;
        }
        EXPECT_TRUE(unit->getPath()->boundingBox().intersectsRect(unit->boundingBox()));
        EXPECT_GT(unit->getZOrder(), shop().getZOrder());
        if (revived) break;
        loseAndRevive();
        startEmptyBattle();
    }

    unit->removeFromParent();
    step(3);
    EXPECT_THAT(nodesOfClass<NPCWeapon>(), testing::IsEmpty());
    EXPECT_FALSE(shop().hasActiveUnits());
}

INSTANTIATE_TEST_SUITE_P(Shops, EveryHiredUnit,
                         testing::Values(Offer{1, false}, Offer{1, true}, Offer{7, false}, Offer{7, true}));

TEST_F(HiredUnitsTest, ThreeUnitsSpreadEvenlyAndFillTheShop) {
    openLevel(1);
    for (int count = 0; count < 3; ++count) hire(*shop().getMenuElementRight());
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
            gaps[i] += std::abs(std::remainder(apart, loop)) / kSamples;
        }
    }
    EXPECT_THAT(gaps, testing::Each(testing::FloatNear(loop / 3, 20)));
    EXPECT_EQ(shop().getMenuElementLeft()->getNumberOfRelatedNPCUnits(), SubMenuElement::kMaxHiredUnits);
}

TEST_F(HiredUnitsTest, TheCrocodileShootsFirstAndTheBirdASecondLater) {
    openLevel(3);
    startEmptyBattle();
    const Ref<NPCFriendlyNativeTwo> mount = as<NPCFriendlyNativeTwo>(hire(*shop().getMenuElementLeft()));
    moorTarget();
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
    EXPECT_EQ(cannons[0]->cannonNumber(), 2);
    EXPECT_LT(cannons[0]->getZOrder(), crew->getZOrder());
    EXPECT_GT(cannons[1]->getZOrder(), crew->getZOrder());

    moorTarget()->setPosition(crew->getPosition() + Point(100, 0));
    ASSERT_TRUE(stepUntil([&] { return cannons[2]->getStatus() == TowerStatus::Busy; }));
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
    const Weak<NPCPathArrow> preview = shop().getPathArrow();
    ASSERT_TRUE(preview);
    step(4);
    EXPECT_EQ(preview->getChildrenCount(), preview->getArrowCount());
    hire(*shop().getMenuElementRight());
    step(1.5f);
    EXPECT_FALSE(preview);
}

TEST_F(HiredUnitsTest, LanePreviewsTakeTurnsUntilTheWavesStart) {
    openLevel(2);
    const Weak<PathArrow> preview = level().getPathArrow();
    ASSERT_GT(preview->getPaths().size(), 1u);
    EXPECT_EQ(preview->getPaths().back()->getOriginalInputPath(), logic().getLootPaths().back().get());
    EXPECT_TRUE(stepUntil([&] { return preview->getCurrentPathIndex() == 1; }));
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
        path->calculateDistancesToMothership();
        return path;
    };
    EXPECT_EQ(PathArrowDefinition(*pathThrough({{0, 0}, {4, 0}, {4, 4}}), {}, true, 0).getPoints().size(), 2u);

    const auto faraway =
        make<PathArrowDefinition>(*pathThrough({{-900, 0}, {-700, 0}, {-500, 90}}), Color4F(), false, 0);
    EXPECT_TRUE(make<PathArrowObject>()->initWithPathArrow(*PathArrow::createPathArrow(), *faraway));
    EXPECT_EQ(faraway->startTimeOffset, 0);
}

}  // namespace
}  // namespace ombrelast
