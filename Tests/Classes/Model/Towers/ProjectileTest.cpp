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
                                 const char* shooter = "CannonTower", const char* key = "MainProjectile",
                                 EnemyDamagerProtocol* damager = nullptr) {
        Ref<Projectile> shot = Projectile::newProjectile(className);
        shot->setTowerName(shooter);
        EXPECT_TRUE(shot->initWithTargetEnemy(target, {100, 100}, 0, attributes, key, damager));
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

    Ref<HellfireMissile> launchHellfire(Enemy* target, float delay = 0) {
        const Value attributes = attributesOf("CannonTower", 4, {{"Damage", "100-100"}});
        Ref<HellfireMissile> missile = make<HellfireMissile>();
        missile->setTowerName("CannonTower");
        EXPECT_TRUE(missile->initWithTargetEnemy(target, {100, 100}, delay, attributes, "MissilProjectile", nullptr));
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

TEST_F(ProjectileTest, ABallFliesTheSameTimeAtAnyDistance) {
    for (const Point target : {Point(130, 120), Point(1000, 600)}) {
        shoot("CannonProjectile", hulk(target), ball());
        EXPECT_NEAR(secondsUntilLanded(), 0.5f, 0.06f) << target.x;
    }
}

TEST_F(ProjectileTest, ShotsStillLandWhenTheirTowerIsSold) {
    struct Case {
        const char* tower;
        int level;
        const char* shot;
    };
    for (const auto& [className, level, shotClass] : {Case{"CannonTower", 1, "CannonProjectile"},
                                                      {"CannonTower", 5, "CannonElectricProjectile"},
                                                      {"VoodooTower", 1, "VoodooProjectile"},
                                                      {"GrapeTower", 5, "GrapeProjectileHarpoonA"}}) {
        const Ref<Enemy> target = hulk({700, 300});
        Ref<Tower> tower = build(className, level, {100, 100});
        tower->unscheduleUpdate();
        const Value attributes = attributesOf(className, level, {{"Damage", "50-50"}, {"Accuracy", 100}});
        const Ref<Projectile> shot = shoot(shotClass, target, attributes, className, "MainProjectile", tower);
        shot->setOwnerTower(tower);
        sell(*tower);
        const Weak<Tower> sold = std::exchange(tower, nullptr);
        step();
        EXPECT_EQ(sold, nullptr) << className << " " << level;
        EXPECT_EQ(shot->getDamager(), nullptr);
        secondsUntilLanded();
        EXPECT_GT(damageTo(*target), 0) << shotClass;
    }
}

TEST_F(ProjectileTest, BonusesOfHiredHandsAndTheirMoraleMultiply) {
    struct Cheering : Object, EnemyDamagerProtocol {
        bool applyHexWhenAttacking() const override { return false; }
        bool moraleBoostActivated() const override { return true; }
    };
    const Ref<Cheering> crew = make<Cheering>();
    buyUpgrade("General", 2);
    profile_.setGeneralNPCDamageUpgdrade(20);
    profile_.setGeneralMoraleBoostUpgrade(10);
    struct Case {
        const char* shooter;
        EnemyDamagerProtocol* damager;
        float damage;
    };
    for (const auto& [shooter, damager, damage] :
         {Case{"NPCPirate", crew, 100 * 1.2f * 1.1f}, {"NPCPirate", nullptr, 120}, {"CannonTower", crew, 110}}) {
        const Ref<Projectile> shot = Projectile::newProjectile("Projectile");
        shot->setTowerName(shooter);
        ASSERT_TRUE(shot->initWithTargetPosition({300, 300}, {100, 100}, 0, ball(), "MainProjectile", damager));
        EXPECT_NEAR(shot->Damage(), damage, 0.01f) << shooter;
        EXPECT_FLOAT_EQ(shot->getDamage(), 100) << "drawn once, before the bonuses";
    }
    Projectile::removeAllProjectiles();
}

TEST_F(ProjectileTest, ThePictureComesFromTheNamedEntryOrItsFallback) {
    // Only the right choice finds a picture.
    const Value drawn = "cannon_ball", missing = "no_such_shot";
    const auto entry = [](const Value& basename) { return Value::dictionary({{"ProjectileBasename", basename}}); };
    const auto listing = [](const char* name, Value shot) { return Value::dictionary({{name, std::move(shot)}}); };
    struct Case {
        const char* what;
        bool atPoint;
        ProjectileKey key;
        Value attributes;
        bool found;
    };
    const Case cases[] = {
        {"named entry", false, "Main",
         Value::dictionary({{"Projectiles", listing("Main", entry(drawn))}, {"ProjectileBasename", missing}}), true},
        {"entry without a name takes the default", false, "Main",
         Value::dictionary({{"Projectiles", listing("Main", entry(""))}, {"ProjectileBasename", drawn}}), true},
        {"unlisted name takes the missile's", false, "Other",
         Value::dictionary({{"Projectiles", listing("Main", entry(missing))},
                            {"MissilProjectile", entry(drawn)},
                            {"ProjectileBasename", missing}}),
         true},
        {"no key takes the list itself", false, std::nullopt,
         Value::dictionary({{"Projectiles", entry(drawn)}, {"MissilProjectile", entry(missing)}}), true},
        {"an empty key is a name at an enemy", false, "",
         Value::dictionary({{"Projectiles", entry(drawn)}, {"MissilProjectile", entry(missing)}}), false},
        {"an empty key is none at a point", true, "",
         Value::dictionary({{"Projectiles", entry(drawn)}, {"MissedProjectile", entry(missing)}}), true},
        {"unlisted name takes the miss's", true, "Other",
         Value::dictionary({{"Projectiles", listing("Main", entry(missing))},
                            {"MissedProjectile", entry(drawn)},
                            {"ProjectileBasename", missing}}),
         true},
        {"a listed entry without a picture has no fallback", true, "Main",
         Value::dictionary({{"Projectiles", listing("Main", Value::dictionary({{"Class", "Projectile"}}))},
                            {"MissedProjectile", entry(drawn)},
                            {"ProjectileBasename", drawn}}),
         false},
        {"no list takes the miss's", true, "Main",
         Value::dictionary({{"MissedProjectile", entry(drawn)}, {"ProjectileBasename", missing}}), true},
        {"nothing listed takes the default", true, "Main", Value::dictionary({{"ProjectileBasename", drawn}}), true},
    };
    const Ref<Enemy> target = hulk();
    for (const auto& [what, atPoint, key, attributes, found] : cases) {
        const Ref<Projectile> shot = Projectile::newProjectile("Projectile");
        const bool made = atPoint ? shot->initWithTargetPosition(kSpot, {100, 100}, 0, attributes, key, nullptr)
                                  : shot->initWithTargetEnemy(target, {100, 100}, 0, attributes, key, nullptr);
        EXPECT_EQ(made, found) << what;
        EXPECT_EQ(shot->getParent() != nullptr, found) << what;
    }
    EXPECT_EQ(Projectile::liveProjectiles().size(), 8u);
    Projectile::removeAllProjectiles();
    takeProblems();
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

TEST_F(ProjectileTest, ATrailSamplesOnlyWhenStartedKeepsFifteenAndShedsThemOnceLeft) {
    const Ref<Node> ball = add(make<Node>());
    ball->setContentSize({20, 20});
    const Ref<CannonBallTail> idle = CannonBallTail::createWithProjectile(*ball);
    const Weak<CannonBallTail> moving = CannonBallTail::createWithProjectile(*ball);
    for (CannonBallTail* tail : {idle.get(), moving.get()}) ball->addChild(tail, -2);
    moving->startTail();
    ball->runAction(moveBy(1, {300, 0}));
    step(1);
    EXPECT_TRUE(idle->getTailArray().empty());
    ASSERT_EQ(moving->getTailArray().size(), 15u);
    EXPECT_EQ(moving->getTailRadius(), 10);

    // A sample every 0.02 s comes every second frame.
    const float period = 2 * kFrameSeconds;
    moving->removeFromParentAndCleanup(false);
    field_->addChild(moving);
    step(14 * period);
    ASSERT_NE(moving, nullptr);
    EXPECT_FALSE(moving->isAlive());
    EXPECT_TRUE(stepUntil([&] { return !moving; }, 2.5f * period));
}

TEST_F(ProjectileTest, ABombardShellFliesLongerTheFartherItGoes) {
    for (const auto& [share, seconds] : {std::pair{1.0f, 1.8f}, {0.5f, 1.05f}}) {
        const Point target(100 + winSize().width * share, 100);
        make<BombardProjectile>()->initWithTargetPosition(target, {100, 100}, 0, ball(), "MainProjectile", nullptr,
                                                          false);
        EXPECT_NEAR(secondsUntilLanded(), seconds, 0.06f) << share;
    }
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
    row.reserve(4);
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

TEST_F(ProjectileTest, LightningLeapsToTheFirstListedOfTwoEqualNeighbours) {
    const Ref<Enemy> target = hulk({300, 300}), second = hulk({360, 300}), first = hulk({240, 300});
    ASSERT_EQ(logic_.getEnemies().front(), first) << "newcomers go to the front of the list";
    const Value attributes = attributesOf("CannonTower", 5,
                                          {{"Damage", "100-100"},
                                           {"ChainLimit", 2},
                                           {"ChainRange", 100},
                                           {"ChainDamagePercentage", Value::array({1, 1})}});
    shoot("CannonElectricProjectile", target, attributes);
    secondsUntilLanded();
    EXPECT_NEAR(damageTo(*first), 100, 0.1f);
    EXPECT_EQ(damageTo(*second), 0);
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

TEST_F(ProjectileTest, HellfireLeadsItsTargetByTheDistanceAndIsFiniteBeforeItHasASpeed) {
    const Ref<HellfireMissile> missile = launchHellfire(hulk({400, 100}));
    EXPECT_NEAR(missile->attackDuration(), 0.1f * 300 / 500 + 1.4f, 0.001f);
    missile->setVelocity(0);
    EXPECT_FLOAT_EQ(missile->attackDuration(), 1.4f);
    missile->setVelocity(300);
    EXPECT_NEAR(missile->attackDuration(), 1.5f, 0.001f);
    Projectile::removeAllProjectiles();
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

TEST_F(ProjectileTest, ABarrelBurstsIntoOneFishMoreThanItsAmount) {
    const Ref<Enemy> target = hulk({400, 200});
    shoot("StickyPuffBarrelProjectile", target,
          attributesOf("ChemTower", 5, {{"Accuracy", 100}, {"FishAmount", 3}, {"Damage", "40-40"}}), "ChemTower");
    ASSERT_TRUE(stepUntil([] { return Projectile::liveProjectiles().size() > 1; }, 5));
    EXPECT_EQ(Projectile::liveProjectiles().size(), 4u);
    secondsUntilLanded();
    EXPECT_GT(damageTo(*target), 0);
}

TEST_F(ProjectileTest, HellfireTakesTheNextInItsSortWhenItsTargetIsNearest) {
    // Newcomers go to the front of the list, which reads a, c, b. Sorting swaps b to the front and a behind c.
    const Ref<Enemy> b = hulk({300, 200}), c = hulk({500, 200}), a = hulk({700, 200});
    for (const auto& [unit, distance] : {std::pair{a.get(), 500}, {b.get(), 100}, {c.get(), 500}})
        unit->setPathDistanceToMothership(static_cast<float>(distance));
    struct Case {
        Enemy* target;
        Enemy* answer;
    };
    for (const auto& [target, answer] : {Case{b, c}, {a, b}, {nullptr, b}}) {
        EXPECT_EQ(launchHellfire(target)->closestEnemyToMothership(), answer);
        Projectile::removeAllProjectiles();
    }
    kill(*a);
    kill(*c);
    EXPECT_EQ(launchHellfire(b)->closestEnemyToMothership(), nullptr) << "its target is the only one left";
    Projectile::removeAllProjectiles();
}

TEST_F(ProjectileTest, HellfireStrikesWhereATargetThatSankBeforeLaunchLies) {
    const Ref<Enemy> sunk = hulk({800, 500}), other = hulk({200, 150});
    const Ref<HellfireMissile> missile = launchHellfire(sunk, 1);
    kill(*sunk);
    step(0.5f);
    ASSERT_FALSE(missile->isVisible()) << "the sinking is announced before the missile leaves";
    secondsUntilLanded();
    EXPECT_EQ(damageTo(*other), 0);
    EXPECT_LT(missile->getPosition().distance(sunk->targetPosition()), 60);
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
