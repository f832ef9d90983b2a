#include "Classes/Model/HeroPlane/Weapons/BambooMine.h"
#include "Classes/Model/HeroPlane/Weapons/Bombs.h"
#include "Classes/Model/HeroPlane/Weapons/Rockets.h"
#include "Classes/Model/Towers/Projectiles/OilDropProjectile.h"
#include "Tests/Classes/Model/HeroPlane/HeroTest.h"

namespace ombrelast {
namespace {

class HeroPlaneWeaponTest : public HeroTest {
protected:
    static HeroPlaneWeapon& weapon(size_t index = 0) { return *plane().getPlaneWeapons().at(index); }

    /// Leaves the plane that one of its top level's weapons, with some changed keys.
    static void keepWeapon(size_t index, std::initializer_list<Value::Entry> changes = {}) {
        Value entry = plane().getPropertyDictionary()["Levels"][9]["Weapons"][index];
        for (const auto& [key, value] : changes) entry.set(key, value);
        setInEveryLevel("Weapons", Value::array({entry}));
    }
};

TEST_F(HeroPlaneWeaponTest, AsksOnlyAtWholeIntervalsFromTheFirstWave) {
    openWithHero(3);
    keepWeapon(0, {{"SpawnRate", 10}});
    step(11);
    EXPECT_FALSE(weapon().getActive());
    startEmptyBattle();
    step(9.8f);
    EXPECT_EQ(weapon().status(), WeaponStatus::Idle);
    step(0.4f);
    EXPECT_EQ(weapon().status(), WeaponStatus::Firing);

    step(12.8f);
    weapon().didFire(true);
    step(16.8f);
    EXPECT_FALSE(weapon().getWaitingToFire());
    step(0.4f);
    EXPECT_TRUE(weapon().getWaitingToFire());
    EXPECT_EQ(weapon().status(), WeaponStatus::Idle) << "no run has ended since it fired";
}

TEST_F(HeroPlaneWeaponTest, ADroppedWeaponFreesTheOthers) {
    openWithHero(3);
    const Value both = plane().getPropertyDictionary();
    keepWeapon(0);
    startEmptyBattle();
    ASSERT_TRUE(stepUntil([] { return weapon().status() == WeaponStatus::Firing; }, 20));
    plane().setPropertyDictionary(both);
    keepWeapon(1);
    plane().levelUp();
    EXPECT_EQ(nodesOfClass<HeroPlaneWeapon>().size(), 1u);
    EXPECT_TRUE(stepUntil([] { return weapon().status() == WeaponStatus::Firing; }, 20));
}

TEST_F(HeroPlaneWeaponTest, ALevelThatListsTheWeaponAgainUpgradesTheSameOne) {
    openWithHero(1);
    keepWeapon(0, {{"Damage", "1-2"}});
    Value properties = plane().getPropertyDictionary();
    properties.edit("Levels").edit(1).edit("Weapons").edit(0).set("Damage", "3-4");
    plane().setPropertyDictionary(properties);
    const HeroPlaneWeapon* const mines = &weapon();
    plane().levelUp();
    ASSERT_EQ(plane().getPlaneWeapons().size(), 1u);
    EXPECT_EQ(&weapon(), mines);
    EXPECT_EQ(weapon().damageRange(), "3-4");
}

TEST_F(HeroPlaneWeaponTest, TheWeaponThatFiredLastGoesFirstWhileItIsReady) {
    // Thirty seconds of runs, with the carpet (listed first) reloading in that many seconds and the big bomb in one.
    const auto shotsWithCarpetReloadingIn = [this](int seconds) {
        openWithHero(3);
        Value weapons = plane().getPropertyDictionary()["Levels"][9]["Weapons"];
        weapons.edit(0).set("SpawnRate", seconds);
        weapons.edit(1).set("SpawnRate", 1);
        setInEveryLevel("Weapons", weapons);
        startEmptyBattle();
        anchorTarget();
        std::map<std::string, int> shots;
        std::map<std::string, WeaponStatus> was;
        for (int frame = 0; frame < 60 * 30; ++frame) {
            step();
            for (HeroPlaneWeapon* armed : plane().getPlaneWeapons()) {
                if (armed->status() == WeaponStatus::Firing && was[armed->getName()] == WeaponStatus::Idle)
                    ++shots[armed->getName()];
                was[armed->getName()] = armed->status();
            }
        }
        return std::pair{shots["CarpetBombWeapon"], shots["BigBerthaWeapon"]};
    };
    // Both always ready: the carpet keeps its turn.
    const auto [carpet, bomb] = shotsWithCarpetReloadingIn(1);
    EXPECT_GE(carpet, 2);
    EXPECT_EQ(bomb, 0);
    // While the carpet reloads the bomb has the turns, and it gives them back once the carpet is ready.
    const auto [slowCarpet, quickBomb] = shotsWithCarpetReloadingIn(8);
    EXPECT_GE(slowCarpet, 1);
    EXPECT_GE(quickBomb, 2);
}

TEST_F(HeroPlaneWeaponTest, MinesGoOnAfterTheLimitAndLeaveWithTheirPlane) {
    openWithHero(1);
    skipToWave(7);
    waves().stopWaves();
    keepWeapon(0, {{"MaxMines", 1}, {"ActivationRadius", 0}});
    plane().levelUp();
    anchorTarget();
    const auto hasMine = [] { return nodesOfClass<BambooMine>().size() == 1; };
    ASSERT_TRUE(stepUntil(hasMine, 30));
    step(30);
    ASSERT_TRUE(hasMine());
    nodesOfClass<BambooMine>()[0]->explode();
    step(1);
    EXPECT_FALSE(hasMine());
    ASSERT_TRUE(stepUntil(hasMine, 30));

    loseAndRevive();
    EXPECT_FALSE(hasMine());
    EXPECT_EQ(nodesOfClass<AreaMarker>().size(), 1u);
    keepWeapon(0);
    startEmptyBattle();
    EXPECT_GT(waves().currentWave(), 1);
    anchorTarget();
    EXPECT_TRUE(stepUntil(hasMine, 30));
}

TEST_F(HeroPlaneWeaponTest, NoBombFallsOnAFlier) {
    openWithHero(3);
    keepWeapon(0, {{"SpawnRate", 1}});
    startEmptyBattle();
    const int middle = logic().getEnemyPaths()[0]->getSmoothPointCount() / 2;
    const Ref<Enemy> flier = spawnEnemy("GyrocopterEnemy", 0, middle);
    flier->stopFollowingPath();
    Value properties = flier->getPropertyDictionary();
    properties.set("MaxHP", 1000000);
    flier->setPropertyDictionary(properties);
    flier->setHP(flier->getMaxHP());
    plane().setInfluenceCentrePoint(flier->getPosition());
    ASSERT_TRUE(flier->isFlying());

    bool aimedAtIt = false;
    const bool dropped = stepUntil(
        [&] {
            aimedAtIt = aimedAtIt || (plane().getTargetEnemy() == flier && weapon().status() == WeaponStatus::Firing);
            return !nodesOfClass<CarpetBombProjectile>().empty();
        },
        20);
    EXPECT_TRUE(aimedAtIt);
    EXPECT_FALSE(dropped);
    EXPECT_LT(flier->HP(), flier->getMaxHP()) << "the guns hit fliers";
}

TEST_F(HeroPlaneWeaponTest, AnOilDropReleasesTwoDrumsWithTheirOwnDamage) {
    openWithHero(2);
    keepWeapon(0, {{"Damage", "30-40"}});
    ASSERT_EQ(weapon().getName(), "OilDropWeapon");
    startEmptyBattle();
    anchorTarget();
    ASSERT_TRUE(stepUntil([] { return !nodesOfClass<OilDropProjectile>().empty(); }, 30));
    step(0.2f);
    const std::vector<OilDropProjectile*> drums = nodesOfClass<OilDropProjectile>();
    ASSERT_EQ(drums.size(), 2u);
    for (const OilDropProjectile* drum : drums) {
        EXPECT_GE(drum->getDamage(), 30);
        EXPECT_LT(drum->getDamage(), 40);
    }
    EXPECT_EQ(weapon().status(), WeaponStatus::Idle) << "it reported its drop";
}

TEST_F(HeroPlaneWeaponTest, ABarrageMayBeLongerThanItsFan) {
    openWithHero(4);
    keepWeapon(1, {{"ProjectileCount", 14}});
    startEmptyBattle();
    anchorTarget();
    EXPECT_TRUE(stepUntil([] { return nodesOfClass<RocketFuryProjectile>().size() == 14; }, 30));
}

class EveryHeroTest : public HeroPlaneWeaponTest, public testing::WithParamInterface<int> {};

TEST_P(EveryHeroTest, HurtsAShipWithEachWeaponAfterARevive) {
    openWithHero(GetParam());
    startEmptyBattle();
    loseAndRevive();
    raiseToTopLevel();
    setInEveryLevel("Towers", Value::array());
    startEmptyBattle();
    const Ref<Enemy> target = anchorTarget();

    const Value properties = plane().getPropertyDictionary();
    for (size_t index = 0; index < properties["Levels"][9]["Weapons"].size(); ++index) {
        plane().setPropertyDictionary(properties);
        keepWeapon(index);
        step(8);  // for what the last weapon left
        const float before = target->HP();
        weapon().activate();
        EXPECT_TRUE(stepUntil([&] { return target->HP() < before; }, 40)) << weapon().getName();
    }
}

INSTANTIATE_TEST_SUITE_P(Planes, EveryHeroTest, testing::Range(1, 5));

}  // namespace
}  // namespace ombrelast
