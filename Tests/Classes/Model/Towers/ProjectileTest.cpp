#include "Classes/Model/Towers/Projectiles/BombardProjectile.h"
#include "Classes/Model/Towers/Projectiles/CannonBallTail.h"
#include "Classes/Model/Towers/Projectiles/ChemDetonation.h"
#include "Classes/Model/Towers/Projectiles/GrenadeProjectile.h"
#include "Classes/Model/Towers/Projectiles/HellfireMissile.h"
#include "Classes/Model/Towers/Projectiles/StunCannonProjectile.h"
#include "Tests/Classes/Model/Towers/TowerTest.h"

namespace ombrelast {
namespace {

class ProjectileTest : public TowerTest {
protected:
    static Ref<Projectile> shoot(const char* className, Enemy* target, const Value& attributes,
                                 const char* shooter = "CannonTower", const char* key = "MainProjectile") {
        Ref<Projectile> shot = Projectile::newProjectile(className);
        shot->setTowerName(shooter);
        EXPECT_TRUE(shot->initWithTargetEnemy(target, {100, 100}, 0, attributes, key, nullptr));
        return shot;
    }

    static Value ball(int accuracy = 100) {
        return attributesOf(
            "CannonTower", 1,
            {{"Damage", "100-100"}, {"Accuracy", accuracy}, {"ProjectileVelocity", 240}, {"BlastRadius", 100}});
    }

    float secondsUntilLanded() {
        const float start = clock_->seconds;
        EXPECT_TRUE(stepUntil(shotsHaveLanded, 30));
        return clock_->seconds - start;
    }

    Ref<HellfireMissile> launchHellfire(Enemy* target) {
        const Value attributes = attributesOf("CannonTower", 4, {{"Damage", "100-100"}});
        Ref<HellfireMissile> missile =
            as<HellfireMissile>(shoot("HellfireMissile", target, attributes, "CannonTower", "MissilProjectile"));
        missile->setVelocity(500);
        missile->setMissileAttributes(
            Value::array({"{512,384}", "{200,600}", "{800,600}", "{800,200}", "{200,200}", "{512,100}", "{512,700}"}));
        missile->setUpIdlePath();
        return missile;
    }

    Ref<ChemDetonation> spill(int level, float speedModifier, float interval = 1) {
        Ref<ChemDetonation> pool = make<ChemDetonation>();
        const Value attributes = attributesOf(
            "ChemTower", level,
            {{"Damage", "10-10"}, {"GooDuration", 5}, {"GooInterval", interval}, {"GooSpeedModifier", speedModifier}});
        EXPECT_TRUE(pool->initWithTargetEnemy(nullptr, {500, 300}, attributes));
        field_->addChild(pool);
        return pool;
    }
};

TEST_F(ProjectileTest, ABlastFallsOffAndNeverHeals) {
    const Ref<Enemy> target = hulk({900, 300}, 20), bystander = hulk({950, 300});
    const Ref<Projectile> shot = shoot("CannonProjectile", target, ball());
    // Its waterline is in the blast, and its body outside.
    const Ref<Enemy> tall = hulk(shot->getTargetPosition() + Point(-99, 5));
    ASSERT_GT(tall->targetPosition().distance(shot->getTargetPosition()), 100);
    tall->setHP(kHulkHP - 10);

    EXPECT_NEAR(secondsUntilLanded(), 0.5f, 0.06f);
    EXPECT_NEAR(damageTo(*target), 80, 0.01f);
    EXPECT_NEAR(damageTo(*bystander), 50, 0.01f);
    EXPECT_EQ(damageTo(*tall), 10);
}

TEST_F(ProjectileTest, AMissedBallStillHurtsButAMissedHarpoonDoesNot) {
    const Ref<Enemy> target = hulk();
    shoot("CannonProjectile", target, ball(0));
    shoot("GrapeProjectileHarpoonA", target, attributesOf("GrapeTower", 5, {{"Accuracy", 0}}));
    secondsUntilLanded();
    EXPECT_EQ(damageTo(*target), 100);
    EXPECT_EQ(timesPlayed("harpoon_spear_miss.mp3"), 1);
}

TEST_F(ProjectileTest, BlastUpgradesGoByTheShooter) {
    buyUpgrade("CannonTower", 1);
    buyUpgrade("Bombard", 3);
    profile_.setCannonTowerBlastUpgrade(25);
    profile_.setBombardBlastUpgrade(50);
    for (const auto& [shooter, radius] : {std::pair{"CannonTower", 125}, {"Mothership", 100}, {"DroneTower", 150}})
        EXPECT_EQ(as<CannonProjectile>(shoot("CannonProjectile", hulk(), ball(), shooter))->blastRadius(), radius);
}

TEST_F(ProjectileTest, APedaloBouncesABallAway) {
    const Ref<Enemy> pedalo = hulk<PedaloEnemy>();
    changeProperty(*pedalo, "DeflectChance", 100);
    Value attributes = ball();
    attributes.set("BlastRadius", 20);
    const Ref<Projectile> shot = shoot("CannonProjectile", pedalo, attributes);
    EXPECT_GT(secondsUntilLanded(), 1);
    EXPECT_EQ(shot->getTargetEnemy(), nullptr);
    EXPECT_EQ(damageTo(*pedalo), 0);
}

TEST_F(ProjectileTest, ClearingTheMapCancelsEveryShot) {
    const Ref<Enemy> target = hulk();
    shoot("CannonElectricProjectile", target, attributesOf("CannonTower", 5));
    launchHellfire(target);
    make<BombardProjectile>()->initWithTargetPosition({500, 300}, {}, 0, ball(), "MainProjectile", nullptr, true);
    step(2 * kFrameSeconds);
    Projectile::removeAllProjectiles();
    step(5);
    EXPECT_EQ(damageTo(*target), 0);
    EXPECT_TRUE(logic_.getBombardProjectiles().empty());
    EXPECT_TRUE(logic_.getNPCPaths().empty());
    EXPECT_EQ(Projectile::newProjectile("cannonprojectile"), nullptr);
}

TEST_F(ProjectileTest, ATrailOutlivesItsBallBriefly) {
    const Weak<CannonBallTail> tail = as<CannonProjectile>(shoot("CannonProjectile", hulk(), ball()))->getTailEffect();
    secondsUntilLanded();
    ASSERT_EQ(tail->getParent(), field_);
    EXPECT_GT(tail->getTailArray().size(), 10u);
    step(0.6f);
    EXPECT_EQ(tail, nullptr);
}

TEST_F(ProjectileTest, AStunBallStunsTheTowerUnderItAndHurtsNobody) {
    const Ref<Tower> tower = build("ChemTower");
    tower->unscheduleUpdate();
    const Ref<Enemy> bystander = hulk(kSpot);
    Value attributes = ball();
    attributes.set("StunTapCount", 3);
    attributes.set("StunTimeOut", 5);
    make<StunCannonProjectile>()->initWithTargetPosition(kSpot, {}, 0, attributes, "MainProjectile");
    secondsUntilLanded();
    EXPECT_EQ(tower->getStunCount(), 4);
    EXPECT_EQ(damageTo(*bystander), 0);
}

TEST_F(ProjectileTest, GrenadesGoOffInTurn) {
    const Ref<Enemy> target = hulk();
    const Value attributes = attributesOf("GrapeTower", 4);
    const Ref<GrenadeProjectile> grenade = make<GrenadeProjectile>();
    grenade->initWithBasename("tower_type01_grenade", target->getPosition(), kSpot, 0, attributes, nullptr);
    grenade->setGrenadeExplosionDelay(3);
    const float gap = attributes["Projectiles"]["MainProjectile"]["DelayBetweenProjectiles"].asFloat();
    EXPECT_NEAR(secondsUntilLanded(), grenade->animationDuration() + 4 * gap, 0.06f);
    EXPECT_GT(damageTo(*target), 0);
}

TEST_F(ProjectileTest, LightningCompoundsItsBonusAlongTheChainAndStopsAtTheLimit) {
    buyUpgrade("CannonTower", 2);
    profile_.setCannonTowerDamageUgrade(20);
    std::vector<Ref<Enemy>> row;
    for (int index = 0; index < 4; ++index) row.push_back(hulk({300 + 60 * index, 300}));
    const Value attributes =
        attributesOf("CannonTower", 5,
                     {{"Damage", "100-100"}, {"ChainLimit", 3}, {"ChainDamagePercentage", Value::array({1, 0.5f})}});
    shoot("CannonElectricProjectile", row[0], attributes);
    ASSERT_TRUE(stepUntil([] { return Projectile::liveProjectiles().size() == 3; }, 1));
    EXPECT_FALSE(stepUntil([] { return Projectile::liveProjectiles().size() > 3; }, 1));
    EXPECT_NEAR(damageTo(*row[0]), 144, 0.1f);
    EXPECT_NEAR(damageTo(*row[1]), 86.4f, 0.1f);
    EXPECT_EQ(damageTo(*row[2]), 0) << "a link without a listed share is harmless";
}

TEST_F(ProjectileTest, LightningLeavesTheKillToItsTower) {
    const Ref<Enemy> target = moor();
    target->setHP(5);
    const Ref<Tower> tower = build("CannonTower", 5);
    ASSERT_TRUE(stepUntil([&] { return target->HP() < 1; }, 1));
    EXPECT_FALSE(target->isDead());
    secondsUntilLanded();
    EXPECT_TRUE(target->isDead());
    EXPECT_EQ(target->getLastDamager(), tower.get());
}

TEST_F(ProjectileTest, APoolBitesAndSlowsShipsButNotFliers) {
    const Ref<Enemy> ship = hulk({500, 300}, 30), flier = hulk<GyrocopterEnemy>();
    const Ref<ChemDetonation> lava = spill(4, -0.25f);
    step(4.5f);
    EXPECT_EQ(damageTo(*ship), 5 * 7);
    EXPECT_FLOAT_EQ(ship->getSpeedModifier(), 0.75f);
    EXPECT_TRUE(ship->hasFireEffect());
    EXPECT_EQ(damageTo(*flier), 0);
    EXPECT_FALSE(flier->hasFireEffect());
    step(4);
    EXPECT_EQ(damageTo(*ship), 5 * 7);
    EXPECT_FLOAT_EQ(ship->getSpeedModifier(), 1);
    EXPECT_FALSE(ship->hasFireEffect());
    EXPECT_EQ(lava->getParent(), nullptr);
}

TEST_F(ProjectileTest, APoolWithoutSlowingOrIntervalBitesOnce) {
    const Ref<Enemy> ship = hulk();
    spill(1, -1, 0);
    step(4);
    EXPECT_FLOAT_EQ(ship->getSpeedModifier(), 1);
    EXPECT_EQ(damageTo(*ship), 10);
}

TEST_F(ProjectileTest, AVoodooBoltTakesItsTowersNextTarget) {
    const Ref<Enemy> first = hulk();
    const Ref<Tower> tower = build("VoodooTower");
    step();
    ASSERT_FALSE(shotsHaveLanded());
    const Ref<Enemy> second = hulk({420, 330}, 100);
    kill(*first);
    secondsUntilLanded();
    EXPECT_GT(damageTo(*second), 0) << "magic ignores plain armour";
}

TEST_F(ProjectileTest, VoodooUpgradesRotArmourAndCastAHex) {
    for (const int position : {2, 4}) buyUpgrade("VoodooTower", position);
    const Ref<Enemy> target = hulk({130, 100}, 50);
    const Value bolt = attributesOf("VoodooTower", 1, {{"Damage", "10-10"}});
    int hits = 0;
    for (; hits < 100 && !target->getHexed(); ++hits) {
        shoot("VoodooProjectile", target, bolt, "VoodooTower");
        secondsUntilLanded();
    }
    EXPECT_TRUE(target->getHexed());
    EXPECT_LT(target->getArmour(), 50);
    EXPECT_GE(target->getArmour(), 0);
}

TEST_F(ProjectileTest, ABulletFliesByDistanceAndDealsWholePoints) {
    const Ref<Enemy> target = hulk({580, 100}, 25);
    shoot("GrapeProjectile", target,
          attributesOf("CannonTower", 1, {{"Damage", "13-13"}, {"ProjectileVelocity", 240}}));
    EXPECT_NEAR(secondsUntilLanded(), 2, 0.06f);
    EXPECT_EQ(damageTo(*target), 9);
}

TEST_F(ProjectileTest, HellfireMovesOnWhenItsTargetDies) {
    const Ref<Enemy> first = hulk({800, 500}), second = hulk({900, 200});
    const Ref<HellfireMissile> missile = launchHellfire(first);
    step(0.5f);
    kill(*first);
    secondsUntilLanded();
    EXPECT_EQ(damageTo(*second), 100);
    EXPECT_LT(missile->getPosition().distance(second->getPosition()), 60);
}

TEST_F(ProjectileTest, HellfireWithoutEnemiesFliesItsRoundAndLooksOnceMore) {
    const Ref<HellfireMissile> missile = launchHellfire(nullptr);
    step(1);
    EXPECT_TRUE(missile->isIdle());
    const Ref<Enemy> latecomer = hulk();
    secondsUntilLanded();
    EXPECT_EQ(damageTo(*latecomer), 100);

    kill(*latecomer);
    launchHellfire(nullptr);
    EXPECT_GT(secondsUntilLanded(), 3);
}

}  // namespace
}  // namespace ombrelast
