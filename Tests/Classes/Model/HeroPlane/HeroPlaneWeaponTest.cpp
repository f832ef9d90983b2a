/*
 * Drives hero plane weapons through a running battle and checks when each one gets its turn, what
 * it releases and how much the target loses. A test opens the sixth level with a chosen hero,
 * trims the plane's properties to the weapon under test, starts a battle and steps time until the
 * expected status or projectile appears. Properties must be edited after the level opens, since
 * they belong to the live plane. Most results are read from the weapon's status, from nodes found
 * by class, or from HP lost by units too strong to sink.
 */
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/HeroPlane/Weapons/BambooMine.h"
#include "Classes/Model/HeroPlane/Weapons/Bombs.h"
#include "Classes/Model/HeroPlane/Weapons/Rockets.h"
#include "Classes/Model/Towers/Projectiles/Detonations.h"
#include "Classes/Model/Towers/Projectiles/OilDropProjectile.h"
#include "Tests/Classes/Model/HeroPlane/HeroTest.h"

namespace ombrelast {
namespace {

class HeroPlaneWeaponTest : public HeroTest {
protected:
    // Looks the weapon up afresh on each call, so it follows changes to the plane's list. After
    // keepWeapon the kept weapon has index 0, whatever index it had before.
    static HeroPlaneWeapon& weapon(size_t index = 0) { return *plane().getPlaneWeapons().at(index); }

    /// Leaves the plane that one of its top level's weapons, with some changed keys.
    static void keepWeapon(size_t index, std::initializer_list<Value::Entry> changes = {}) {
        // Row 9 is read from the current properties, not from a pristine copy. After one
        // keepWeapon call the list holds a single entry, so a test that wants another weapon must
        // first put the full properties back.
        Value entry = plane().getPropertyDictionary()["Levels"][9]["Weapons"][index];
        for (const auto& [key, value] : changes) entry.set(key, value);
        // Every row gets the one-entry list, so the choice holds at any level and survives a
        // level-up.
        setInEveryLevel("Weapons", Value::array({entry}));
    }
};

TEST_F(HeroPlaneWeaponTest, AsksOnlyAtWholeIntervalsFromTheFirstWave) {
    openWithHero(3);
    keepWeapon(0, {{"SpawnRate", 10}});
    // Longer than the interval of 10, yet the weapon must stay inactive, because no battle has
    // started.
    step(11);
    EXPECT_FALSE(weapon().getActive());
    startEmptyBattle();
    // 9.8 s is just short of the first interval, and the next 0.4 s crosses it at 10.2 s.
    step(9.8f);
    EXPECT_EQ(weapon().status(), WeaponStatus::Idle);
    step(0.4f);
    EXPECT_EQ(weapon().status(), WeaponStatus::Firing);

    // The clock now stands at 23 s. Ten seconds after this shot would be 33, but the weapon asks
    // only at multiples of 10, so the next request is due at 40: none yet at 39.8 s, present at
    // 40.2 s.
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
    // Keeps the full list, because the next line strips the second weapon from every row.
    const Value both = plane().getPropertyDictionary();
    keepWeapon(0);
    startEmptyBattle();
    // The weapon has to be dropped in the middle of its run, while it still holds the turn.
    ASSERT_TRUE(stepUntil([] { return weapon().status() == WeaponStatus::Firing; }, 20));
    plane().setPropertyDictionary(both);
    keepWeapon(1);
    plane().levelUp();
    EXPECT_EQ(nodesOfClass<HeroPlaneWeapon>().size(), 1u);
    // Were the turn still held by the dropped weapon, this one would stay idle until the wait ran
    // out.
    EXPECT_TRUE(stepUntil([] { return weapon().status() == WeaponStatus::Firing; }, 20));
}

TEST_F(HeroPlaneWeaponTest, ALevelThatListsTheWeaponAgainUpgradesTheSameOne) {
    openWithHero(1);
    keepWeapon(0, {{"Damage", "1-2"}});
    Value properties = plane().getPropertyDictionary();
    // Only row 1, the level reached next, gets the new damage, so reading "3-4" later shows that
    // the level-up applied that row.
    properties.edit("Levels").edit(1).edit("Weapons").edit(0).set("Damage", "3-4");
    plane().setPropertyDictionary(properties);
    // The address is kept because a newly built weapon would show the new damage as well; only the
    // same object proves an upgrade in place.
    const HeroPlaneWeapon* const mines = &weapon();
    plane().levelUp();
    ASSERT_EQ(plane().getPlaneWeapons().size(), 1u);
    EXPECT_EQ(&weapon(), mines);
    EXPECT_EQ(weapon().damageRange(), "3-4");
}

TEST_F(HeroPlaneWeaponTest, TheWeaponThatFiredLastGoesFirstWhileItIsReady) {
    // Thirty seconds of runs, with the carpet (listed first) reloading in that many seconds and the big bomb in one.
    const auto shotsWithCarpetReloadingIn = [this](int seconds) {
        // Reopens the level on each call, so the second count starts with a fresh plane.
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
                // Counts a shot on the change from idle to firing, so a run that lasts many frames
                // counts once. The old status is stored only after this comparison.
                if (armed->status() == WeaponStatus::Firing && was[armed->getName()] == WeaponStatus::Idle)
                    ++shots[armed->getName()];
                was[armed->getName()] = armed->status();
            }
        }
        // Looking up a name that never fired inserts a zero, which is the count expected of the
        // bomb in the first case.
        return std::pair{shots["CarpetBombWeapon"], shots["BigBerthaWeapon"]};
    };
    // Both always ready: the carpet keeps its turn.
    const auto [carpet, bomb] = shotsWithCarpetReloadingIn(1);
    EXPECT_GE(carpet, 2);
    EXPECT_EQ(bomb, 0);
    // While the carpet reloads the bomb has the turns, and it gives them back once the carpet is ready.
    const auto [slowCarpet, quickBomb] = shotsWithCarpetReloadingIn(8);
    // With a reload of 8 s the carpet is not ready at the start, so the bomb has the opening
    // turns, and 30 s leave room for the carpet to take one back.
    EXPECT_GE(slowCarpet, 1);
    EXPECT_GE(quickBomb, 2);
}

TEST_F(HeroPlaneWeaponTest, MinesGoOnAfterTheLimitAndLeaveWithTheirPlane) {
    openWithHero(1);
    skipToWave(7);
    waves().stopWaves();
    // A radius of 0 keeps the anchored raft from setting the mine off, so the count can change
    // only through the limit or the test itself.
    keepWeapon(0, {{"MaxMines", 1}, {"ActivationRadius", 0}});
    plane().levelUp();
    anchorTarget();
    const auto hasMine = [] { return nodesOfClass<BambooMine>().size() == 1; };
    ASSERT_TRUE(stepUntil(hasMine, 30));
    // The check needs exactly one mine, so it would fail if a second were laid in these 30 s or if
    // the first vanished.
    step(30);
    ASSERT_TRUE(hasMine());
    // Removes the only mine by hand, which must make room under the limit for a new one.
    nodesOfClass<BambooMine>()[0]->explode();
    step(1);
    EXPECT_FALSE(hasMine());
    ASSERT_TRUE(stepUntil(hasMine, 30));

    loseAndRevive();
    EXPECT_FALSE(hasMine());
    // One marker must remain after the revive, neither lost nor doubled.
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
    // The guns do hit the flier, so it needs enough HP to outlast the 20 s wait.
    properties.set("MaxHP", 1000000);
    flier->setPropertyDictionary(properties);
    flier->setHP(flier->getMaxHP());
    plane().setInfluenceCentrePoint(flier->getPosition());
    ASSERT_TRUE(flier->isFlying());

    // Remembers whether a run was ever aimed at the flier. Without it, the absence of bombs could
    // simply mean that no run took place.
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
    // The wait may end on the first drum alone, so this leaves time for the second.
    step(0.2f);
    const std::vector<OilDropProjectile*> drums = nodesOfClass<OilDropProjectile>();
    ASSERT_EQ(drums.size(), 2u);
    // The upper bound is excluded: "30-40" gives values from 30 up to, but not including, 40.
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
    // All 14 rockets must exist on the same frame, so the first has to be still in flight when the
    // last one leaves.
    EXPECT_TRUE(stepUntil([] { return nodesOfClass<RocketFuryProjectile>().size() == 14; }, 30));
}

TEST_F(HeroPlaneWeaponTest, ABombFallsOnTheSecondFrameThatThePlaneDrawsAwayClearOfTheShip) {
    openWithHero(3);
    markerAside();
    setInEveryLevel("DamageToNextLevel", 1e9);
    keepWeapon(1);
    ASSERT_EQ(weapon().getName(), "BigBerthaWeapon");
    // A little past the middle of the first lane, where shallows lie to the west.
    const int middle = logic().getEnemyPaths()[0]->getSmoothPointCount() * 11 / 20;
    const Ref<Enemy> target = spawnEnemy("RaftEnemy", 0, middle);
    target->stopFollowingPath();
    step();

    // Flies level and westward through the point where the target will be, ten points a frame, and says how far past it
    // the bomb fell.
    const auto dropsAt = [&target] {
        plane().setTargetEnemy(target);
        const Point aim = plane().targetEnemyFuturePositionAfterTime(1.2f);
        // Bombs left from an earlier pass are counted first, so only a new one ends the loop.
        const size_t bombs = nodesOfClass<BigBerthaProjectile>().size();
        weapon().fire();
        for (float along = -200; along <= 400; along += 10) {
            plane().setPosition(aim - Point(along, 0));
            step();
            if (nodesOfClass<BigBerthaProjectile>().size() > bombs) return along;
        }
        // NAN equals nothing, so a pass without a bomb fails any comparison.
        return NAN;
    };
    plane().setTargetEnemy(target);
    const Point aim = plane().targetEnemyFuturePositionAfterTime(1.2f);
    // The pass runs from 200 points east of the aim to 400 west of it, so these bounds keep the
    // plane's x between 20 and 1004.
    ASSERT_GT(aim.x, 420);
    ASSERT_LT(aim.x, 1024 - 220);
    // At 0 the plane is over the aim, at 10 it draws away for the first time and at 20 for the
    // second, which is when the bomb falls.
    EXPECT_EQ(dropsAt(), 20);
    EXPECT_EQ(plane().getTargetEnemy(), nullptr);

    // Near the mothership, and over the shallows that lie beyond it on this map, it holds on; it drops at the first
    // point clear of both, as the distance still grows.
    const float clearance = 0.6f * ship().getContentSize().width;
    ship().setPosition(aim - Point(60, 0));
    float clear = 20;
    // Walks the same ten-point grid as the pass and skips points too near the ship, which lies at
    // 60, or outside deep water.
    while (std::abs(clear - 60) <= clearance || !MapShared::pointIsInsideDeepWaterAreas(aim - Point(clear, 0)))
        clear += 10;
    // The ship alone would hold the bomb back to 60 + clearance + 10 at most. With a clearance of
    // 60 that is 130, so a larger value proves that the shallows delayed it too.
    ASSERT_GT(clear, 60 + clearance + 10) << "the shallows are not in the way";
    EXPECT_EQ(dropsAt(), clear);
}

TEST_F(HeroPlaneWeaponTest, AMineIsSetOffByAShipAloneAndHurtsAllInItsEllipseOnce) {
    openWithHero(1);
    markerAside();
    keepWeapon(0, {{"ActivationRadius", 40}, {"DamageRadius", 80}, {"Damage", "21-21"}});
    plane().setPosition({400, 400});
    const Ref<BambooMine> mine = make<BambooMine>();
    ASSERT_TRUE(mine->initWithDelegate(*as<BambooMineWeapon>(&weapon())));
    mine->dropMine(plane());
    step(1);
    ASSERT_EQ(mine->getCurrentAnimation(), "idle");

    const Point at = mine->getPosition();
    const Ref<Enemy> flier = placeUnit("GyrocopterEnemy", at + Point(10, 0));
    step(0.5f);
    EXPECT_EQ(mine->getCurrentAnimation(), "idle") << "a flier set it off";
    // At 30 points the raft is inside the activation radius of 40, while the next one, at 85, is
    // outside the damage radius of 80.
    const Ref<Enemy> raft = placeUnit("RaftEnemy", at + Point(30, 0), 50);
    const Ref<Enemy> beyond = placeUnit("RaftEnemy", at + Point(85, 0));
    step(0.25f);
    EXPECT_EQ(mine->getCurrentAnimation(), "explode");
    EXPECT_EQ(lost(*raft), 0) << "the blast comes 0.3 s into the explosion";
    step(0.1f);
    // Armour of 50 halves the 21 to 10.5, of which 10 is lost; the unarmoured flier loses all 21.
    EXPECT_EQ(lost(*raft), 10);
    EXPECT_EQ(lost(*flier), 21);
    EXPECT_EQ(lost(*beyond), 0);
    EXPECT_EQ(raft->getLastDamager(), &plane());

    // A second call during the explosion must neither hurt again nor keep the mine alive.
    mine->explode();
    step(0.3f);
    EXPECT_EQ(lost(*raft), 10);
    EXPECT_TRUE(nodesOfClass<BambooMine>().empty());
}

TEST_F(HeroPlaneWeaponTest, AClusterBombBurstsIntoFiveSticksThatLandApartAndEachHurt) {
    openWithHero(2);
    markerAside();
    // Sticks land at most about 71 points from the raft, so a radius of 400 lets all five reach
    // it, and the fixed damage makes the sum predictable.
    keepWeapon(1, {{"BlastRadius", 400}, {"Damage", "100-100"}});
    ASSERT_EQ(weapon().getName(), "ClusterBombWeapon");
    plane().setPosition({500, 400});
    plane().updateHeroPlaneDirection(HeroPlaneDirection::E);
    const Ref<Enemy> raft = placeUnit("RaftEnemy", {500, 350});
    step();

    // With no target it bursts over the plane's shadow.
    ASSERT_TRUE(make<ClusterBombProjectile>()->initWithWeapon(weapon()));
    ASSERT_TRUE(stepUntil([] { return nodesOfClass<ClusterBombDynamite>().size() == 5; }, 1));
    const Point burst = first<ClusterBombProjectile>()->getPosition();
    EXPECT_THAT(burst, isNear(plane().getPosition()));
    ASSERT_TRUE(stepUntil([] { return nodesOfClass<ClusterBombDynamite>().empty(); }, 1));

    // Each stick leaves its blast where it landed: up to 50 points to either side and 100 below.
    const std::vector<CannonDetonation*> blasts = nodesOfClass<CannonDetonation>();
    ASSERT_EQ(blasts.size(), 5u);
    // Equal landings would merge in the set, so a size of five shows that no two sticks fell on
    // the same point.
    std::set<std::pair<float, float>> landings;
    float expected = 0;
    for (const CannonDetonation* blast : blasts) {
        const Point hop = blast->getPosition() - burst;
        EXPECT_GE(hop.x, -50);
        EXPECT_LT(hop.x, 50);
        EXPECT_GE(hop.y, -100);
        EXPECT_LT(hop.y, 0);
        landings.emplace(hop.x, hop.y);
        // Damage falls off linearly with distance: a blast 40 points away adds 100 * (1 - 40 /
        // 400) = 90.
        expected += 100 * (1 - blast->getPosition().distance(raft->getPosition()) / 400);
    }
    EXPECT_EQ(landings.size(), 5u);
    EXPECT_NEAR(lost(*raft), expected, 0.1f);
}

class EveryHeroTest : public HeroPlaneWeaponTest, public testing::WithParamInterface<int> {};

TEST_P(EveryHeroTest, HurtsAShipWithEachWeaponAfterARevive) {
    openWithHero(GetParam());
    startEmptyBattle();
    loseAndRevive();
    raiseToTopLevel();
    // Takes the guns away, so that the target can lose HP only to the weapon being tried.
    setInEveryLevel("Towers", Value::array());
    startEmptyBattle();
    const Ref<Enemy> target = anchorTarget();

    // Each pass strips the list to one weapon, so the full properties are restored from here
    // before the next is picked.
    const Value properties = plane().getPropertyDictionary();
    for (size_t index = 0; index < properties["Levels"][9]["Weapons"].size(); ++index) {
        plane().setPropertyDictionary(properties);
        keepWeapon(index);
        step(8);  // for what the last weapon left
        // Read after the pause, so damage from the previous weapon is not credited to this one.
        const float before = target->HP();
        weapon().activate();
        EXPECT_TRUE(stepUntil([&] { return target->HP() < before; }, 40)) << weapon().getName();
    }
}

// The end of the range is excluded, so this runs heroes 1 to 4.
INSTANTIATE_TEST_SUITE_P(Planes, EveryHeroTest, testing::Range(1, 5));

}  // namespace
}  // namespace ombrelast
