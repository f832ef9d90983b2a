/*
 * Plays short battles on real levels to check what towers and the ship's weapons do to a target
 * that stays put. A test opens its level first, then places a tower or fires a weapon, and runs
 * frames until a condition holds or a time limit passes. Effects are found by searching the scene
 * for nodes of a class, and damage shows as a drop in the target's health.
 */
#include "Classes/Model/Mothership/PiratePower.h"
#include "Classes/Model/Props/ObjectMapDestructible.h"
#include "Classes/Model/Towers/Projectiles/BombardProjectile.h"
#include "Classes/Model/Towers/Projectiles/StickyPuffProjectile.h"
#include "Tests/Support/LevelTest.h"

namespace ombrelast {
namespace {

/// Towers and shots on a real map, at a device scale of 2.
class TowersInLevelTest : public LevelTest {
protected:
    static constexpr float kHulkHP = 100000;

    TowersInLevelTest() : LevelTest({1920, 1080}) {}

    void beginBattle(int number) {
        openLevel(number);
        startEmptyBattle();
        // One large balance lets the upgrade test pay for three upgrades in a row and compare the
        // exact price each time.
        ship().setCredits(10000);
    }

    /// A unit that lies still and outlasts any test.
    static Ref<Enemy> hulk(Point position) {
        Ref<Enemy> unit = spawnEnemy("RowBoatEnemy");
        step();
        Value properties = unit->getPropertyDictionary();
        properties.set("MaxHP", kHulkHP);
        unit->setPropertyDictionary(properties);
        unit->setHP(kHulkHP);
        // Path following ends before the unit is placed, or it would sail away from the chosen
        // position.
        unit->stopFollowingPath();
        unit->setPosition(position);
        return unit;
    }

    /// On the free spot that is farthest from the mothership and her cannon.
    static Ref<Tower> buildOutpost(const std::string& className) {
        const auto& spots = logic().getBuoys();
        // The projection turns each spot into its distance from the ship, and the iterator's
        // offset from the start becomes the index for buildTower(). The map needs at least one
        // free spot; of equally distant ones the first is taken.
        const auto farthest = std::ranges::max_element(
            spots, {}, [](const Buoy* spot) { return spot->getPosition().distance(ship().getPosition()); });
        return buildTower(className, farthest - spots.begin());
    }

    // The position is a zero-based index into the group's upgrade array. The cached properties are
    // rebuilt afterwards so that they take in the purchase.
    static void buyUpgrade(const std::string& group, int position) {
        profile().setUpgradeForKeyWithoutSaving(profile().getUpgradeArrayForObject(group)[position]["id"].asString(),
                                                true);
        profile().initCachedProperties();
    }
};

// The parameters are the tower's class name and the level, 4 or 5, that it specializes to after
// level 3.
class EveryTowerInLevelTest : public TowersInLevelTest,
                              public testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(EveryTowerInLevelTest, PaysForEachUpgradeAndGoesOnHurting) {
    const auto [className, specialization] = GetParam();
    beginBattle(5);
    const Ref<Tower> tower = buildOutpost(className);
    const Ref<Enemy> target = hulk(tower->getPosition() + Point(0.9f * tower->range(), 0));

    // The closing 0 buys nothing: it gives the last level its firing round too. With
    // specialization 4 the tower fires at level 1, buys 2, fires, buys 3, fires, buys 4 and fires
    // once more.
    for (const int next : {2, 3, specialization, 0}) {
        SCOPED_TRACE(tower->level());
        for (int shot = 0; shot < 2; ++shot) {
            const float last = tower->getLastShotTime(), health = target->HP();
            // A shot counts once the tower has fired again and the target has lost health, both
            // within the time limit.
            ASSERT_TRUE(stepUntil([&] { return tower->getLastShotTime() > last && target->HP() < health; }, 8));
        }
        if (next == 0) break;
        // The price is read before the upgrade, because afterwards nextLevelCost() would speak of
        // a later level. Above level 3 there are two branches, so the level has to be named.
        const int price = next > 3 ? tower->upgradeCostForLevel(next) : tower->nextLevelCost();
        const int coins = ship().getCredits();
        tower->upgradeToLevel(next);
        step(0.2f);
        EXPECT_EQ(ship().getCredits(), coins - price);
    }
}

// Four towers with two branches each make eight cases.
INSTANTIATE_TEST_SUITE_P(Branches, EveryTowerInLevelTest,
                         testing::Combine(testing::Values("CannonTower", "ChemTower", "GrapeTower", "VoodooTower"),
                                          testing::Values(4, 5)));

TEST_F(TowersInLevelTest, GooSpreadsBeneathTheShipThatItHit) {
    beginBattle(5);
    const Ref<Enemy> target = hulk(buildOutpost("ChemTower")->getPosition() + Point(250, 0));
    // Searches the scene afresh on each call and gives null while no such sprite exists, so it
    // serves both as the condition to wait for and as the way to reach the sprite.
    const auto spreading = [] {
        const auto sprites = nodesOfClass<RSAnimatedSprite>();
        const auto found = std::ranges::find(sprites, "explode_back", &RSAnimatedSprite::getCurrentAnimation);
        return found == sprites.end() ? nullptr : *found;
    };
    ASSERT_TRUE(stepUntil(spreading, 5));
    step(2 * kFrameSeconds);
    ASSERT_TRUE(spreading()->boundingBox().intersectsRect(target->boundingBox()));
    // The boxes overlap, so the lower z-order puts the goo under the ship.
    EXPECT_LT(spreading()->getZOrder(), target->getZOrder());
}

TEST_F(TowersInLevelTest, ABarrelsFishGoByTheDeviceScale) {
    beginBattle(5);
    const Ref<Tower> tower = buildOutpost("ChemTower");
    tower->innerUpgradeToLevel(5);
    hulk(tower->getPosition() + Point(250, 0));
    ASSERT_TRUE(stepUntil([] { return !nodesOfClass<StickyPuffProjectile>().empty(); }, 5));
    // The factor 2 is the device scale, and one projectile comes on top: a FishAmount of 3 would
    // give 7.
    EXPECT_EQ(std::ssize(nodesOfClass<StickyPuffProjectile>()), 2 * tower->attributes()["FishAmount"].asInt() + 1);
    step(1);
    EXPECT_EQ(timesPlayed("sticky_puff_mini_fire.mp3"), 1);
}

TEST_F(TowersInLevelTest, OnlyTheRotatingCannonsBallSplitsAndItsHalvesFlyBack) {
    beginBattle(5);
    // Bought before either weapon fires, so the upgrade cannot be what tells the two shots apart.
    buyUpgrade("General", 3);
    const Point target = ship().getPosition() + Point(0, 500);
    const auto split = [] { return !nodesOfClass<DualPenetratorProjectile>().empty(); };
    level().getBombardPower()->fireWithTargetPosition(target);
    // Runs the full three seconds, as the split is not supposed to come.
    EXPECT_FALSE(stepUntil(split, 3));

    ship().fireCannonBall(target, Mothership::Cannon::Back, 0, ship().rotaCannonAttributesForCurrentLevel(),
                          MothershipAttackType::RotaCannon);
    ASSERT_TRUE(stepUntil(split, 3));
    const auto halves = nodesOfClass<DualPenetratorProjectile>();
    // Stops the test here if the count is wrong, since both halves are indexed below.
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_NE(halves[0]->getTargetPosition(), halves[1]->getTargetPosition());
    for (const CannonProjectile* half : halves) {
        // A half flies back if it aims at a point closer to the ship than the one it started from.
        EXPECT_LT(half->getTargetPosition().distance(ship().getPosition()),
                  half->getLaunchPoint().distance(ship().getPosition()));
    }
}

TEST_F(TowersInLevelTest, ASalvoChipsAWallAndItsShockwaveReachesBeyondTheBlast) {
    beginBattle(12);
    buyUpgrade("Bombard", 1);
    ObjectMapDestructible& wall = *logic().getDestructibleObjects().front();
    // The wall's centre and health are taken before the salvo, to aim by and to compare with.
    const Point middle = wall.getSprite()->boundingBox().center();
    const float health = wall.getHealth();
    // Lies 330 to the side of the aiming point, so its loss of health shows the reach of the
    // shockwave.
    const Ref<Enemy> bystander = hulk(middle + Point(330, 0));
    ship().setRotaCannonAngle(180);
    ASSERT_TRUE(level().getBombardPower()->fireWithTargetPosition(middle));
    step(3);
    EXPECT_LT(wall.getHealth(), health);
    EXPECT_LT(bystander->HP(), kHulkHP);
}

}  // namespace
}  // namespace ombrelast
