#include "Classes/Application/Shared.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/Towers/DroneTower.h"
#include "Classes/Model/Towers/GrapeTower.h"
#include "Classes/Model/Towers/SpecialPowers/ChickenSquadronPower.h"
#include "Classes/Model/Towers/SpecialPowers/ChumBaitPower.h"
#include "Classes/Model/Towers/SpecialPowers/FlyingBombPower.h"
#include "Classes/Model/Towers/SpecialPowers/FlyingChicken.h"
#include "Classes/Model/Towers/SpecialPowers/MeteorShowerPower.h"
#include "Classes/Model/Towers/SpecialPowers/PufferBalloon.h"
#include "Classes/Model/Towers/SpecialPowers/PufferMine.h"
#include "Classes/Model/Towers/SpecialPowers/PufferMinePower.h"
#include "Classes/Model/Towers/SpecialPowers/SingleTargetPowers.h"
#include "Classes/Model/Towers/SpecialPowers/SniperTarget.h"
#include "Classes/Model/Towers/SpecialPowers/Tentacle.h"
#include "Classes/Model/Towers/SpecialPowers/TentacleGrabPower.h"
#include "Tests/Classes/Model/Towers/TowerTest.h"

namespace ombrelast {
namespace {

struct Offer {
    const char* power;
    const char* tower;
    int towerLevel;
    /// Whether it hurts by itself, so that ships lose more than to the tower alone.
    bool addsDamage = true;
};

void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.power;
}

constexpr Offer kOffers[] = {
    {"HellfireMissilePower", "CannonTower", 4},  {"FlyingBombPower", "CannonTower", 4},
    {"ChainLightningPower", "CannonTower", 5},   {"LightningOverchargePower", "CannonTower", 5},
    {"SniperShotPower", "GrapeTower", 4},        {"GrenadesPower", "GrapeTower", 4},
    {"PoisonSpearPower", "GrapeTower", 5},       {"ChumBaitPower", "GrapeTower", 5},
    {"MeteorShowerPower", "ChemTower", 4},       {"TentacleGrabPower", "ChemTower", 4},
    {"PufferMinePower", "ChemTower", 5},         {"PufferBalloonPower", "ChemTower", 5},
    {"ReaperPower", "VoodooTower", 4},           {"TeleportPower", "VoodooTower", 4, false},
    {"PolymorphPower", "VoodooTower", 5, false}, {"ChickenSquadronPower", "VoodooTower", 5},
};

/// A boss in all that powers ask about, without a boss's behaviour.
struct StandInBoss : RaftEnemy {
    bool isBoss() const override { return true; }
};

class TowerPowerTest : public TowerTest {
protected:
    /// Builds the tower that offers the power, unless it stands already, and buys the power up to that level.
    template <class T = TowerPower>
    Ref<T> buy(std::string_view className, int level = 1) {
        const Offer& offer = *std::ranges::find(kOffers, className, &Offer::power);
        if (!tower_) tower_ = build(offer.tower, offer.towerLevel);
        const Ref<TowerPower> power = *std::ranges::find(tower_->getPowers(), className, &TowerPower::getClassName);
        tower_->buyPower(*power);
        while (power->getLevel() < level) tower_->upgradePower(*power);
        if (wavesStarted_) power->activate();
        return as<T>(power);
    }

    /// The tower's own gun finds no target from now on.
    void silenceGun() {
        tower_->setStunCount(1);
        tower_->lostSightOfEnemy();
    }

    /// A tough unit on the lane, which does not sail unless something sets it going.
    template <class T = RaftEnemy>
    Ref<T> hulkOnLane(float x = 500, int armour = 0) {
        Ref<T> unit = hulk<T>({x, 300}, armour);
        unit->setPath(lane_);
        unit->ensurePathIndexIsSet();
        return unit;
    }

    /// Sends a pack of three past the tower every six seconds, and answers the hit points that they lost.
    float sendConvoy(int packs) {
        Enemies ships;
        for (int pack = 0; pack < packs; ++pack) {
            for (const float x : {220.0f, 260.0f, 300.0f}) {
                ships.push_back(sail(lane_, lane_->nearestPointIndexToPoint({x, 300})));
                toughen(*ships.back(), 20);
            }
            step(6);
        }
        float lost = 0;
        for (const Ref<Enemy>& ship : ships) {
            lost += ship->isDead() ? kHulkHP : damageTo(*ship);
            logic_.removeEnemy(*ship);
            ship->removeFromParent();
        }
        return lost;
    }

    template <class T>
    std::vector<T*> onField() const {
        std::vector<T*> found;
        for (const Ref<Node>& child : field_->getChildren()) {
            if (T* node = as<T>(child)) found.push_back(node);
        }
        return found;
    }

    /// Two targets, since a power such as the reaper may take one of them whole.
    bool towerShootsAgain() {
        const int before = shotsFired();
        const Ref<Enemy> targets[] = {hulkOnLane(500), hulkOnLane(470)};
        return stepUntil(
            [&] {
                return shotsFired() > before + 1 &&
                       std::ranges::any_of(targets, [](const Ref<Enemy>& target) { return damageTo(*target) > 0; });
            },
            20);
    }
    int shotsFired() const {
        return static_cast<int>(std::ranges::count_if(
            sounds_, [this](const PlayedSound& sound) { return sound.path.ends_with(tower_->fireSound()); }));
    }

    Ref<PathFinder> lane_ = addStraightLane();
    Ref<Tower> tower_;
    bool wavesStarted_ = true;
};

class EveryPowerTest : public TowerPowerTest, public testing::WithParamInterface<Offer> {};
INSTANTIATE_TEST_SUITE_P(Offers, EveryPowerTest, testing::ValuesIn(kOffers),
                         [](const auto& test) { return test.param.power; });

TEST_P(EveryPowerTest, StrengthensItsTowerAtEveryLevelAndLeavesItShooting) {
    tower_ = build(GetParam().tower, GetParam().towerLevel);
    const float alone = sendConvoy(6);
    const Ref<TowerPower> power = buy(GetParam().power);
    EXPECT_EQ(timesPlayed(power->powerBoughtSound()), 1);
    loadSheet("buyUpgradeMenu");
    EXPECT_TRUE(Sprite::createWithSpriteFrameName(power->iconFilename()));

    for (int level = 1; level <= 3; ++level) {
        if (level > 1) tower_->upgradePower(*power);
        for (const auto& [role, key] : power->rootDictionary()["LocalizedKeys"][level - 1].entries())
            EXPECT_NE(localized(key.asString()), key.asString());
        const float lost = sendConvoy(6);
        EXPECT_GT(lost, GetParam().addsDamage ? alone : 0) << "level " << level;
    }
    EXPECT_TRUE(towerShootsAgain());
}

TEST_P(EveryPowerTest, WaitsForTheFirstWave) {
    wavesStarted_ = false;
    const Ref<TowerPower> power = buy(GetParam().power, 3);
    silenceGun();
    step(25);
    const Ref<Enemy> ship = hulkOnLane();
    step(3);
    EXPECT_EQ(power->displayLevel(), 3);
    EXPECT_FALSE(power->getActionReady());
    EXPECT_EQ(tower_->getLastShotTime(), 0);
    EXPECT_EQ(damageTo(*ship), 0);
}

TEST_P(EveryPowerTest, LeavesNothingBehindWhenSoldAtAnyMomentOfItsAction) {
    for (const float seconds : {0.0f, 0.3f, 0.7f, 1.1f, 1.6f, 2.4f, 4.0f}) {
        SCOPED_TRACE(seconds);
        const Weak<TowerPower> power = buy(GetParam().power, 3);
        const Weak<Tower> tower = tower_;
        step();
        power->setLastShotTime(-100);
        const Ref<Enemy> ship = hulkOnLane();
        if (auto* timed = as<TimedPower>(power)) {
            timed->tryFire();
        } else if (power->getClassName() == "ChumBaitPower" || power->getClassName() == "GrenadesPower") {
            ASSERT_TRUE(stepUntil([&] { return power->getActionReady(); }));
            ASSERT_TRUE(stepUntil([&] { return !power->getActionReady(); }));
        }
        step(seconds);
        sell(*std::exchange(tower_, nullptr));
        step(7);

        EXPECT_FALSE(tower);
        EXPECT_FALSE(power);
        EXPECT_EQ(ship->getTentacleAmount(), 0);
        EXPECT_TRUE(ship->isDead() || (ship->isValid() && ship->getOpacity() == 255));
        logic_.removeEnemy(*ship);
        ship->removeFromParent();
        EXPECT_TRUE(stepUntil([&] { return field_->getChildren().empty(); }, 30));
    }
}

TEST_F(TowerPowerTest, BothPowersOfATowerTakeTurnsWithoutBlockingEachOther) {
    for (size_t index = 0; index < std::size(kOffers); index += 2) {
        SCOPED_TRACE(kOffers[index].power);
        const Ref<TowerPower> powers[] = {buy(kOffers[index].power, 3), buy(kOffers[index + 1].power, 3)};
        sendConvoy(5);
        const float halfTime = clock_->seconds;
        sendConvoy(6);
        for (const Ref<TowerPower>& power : powers) {
            const bool passive =
                power->getClassName() == "ChainLightningPower" || power->getClassName() == "PoisonSpearPower";
            EXPECT_EQ(power->getLastShotTime() > halfTime, !passive) << power->getClassName();
        }
        EXPECT_TRUE(towerShootsAgain());
        sell(*std::exchange(tower_, nullptr));
        for (const Ref<Enemy>& unit : Enemies(logic_.getEnemies())) kill(*unit);
        step(10);
    }
}

TEST_F(TowerPowerTest, MeteorsFallOnAnArcThroughTheEnemyInTheirOrder) {
    const auto power = buy<MeteorShowerPower>("MeteorShowerPower");
    const Ref<Enemy> ship = hulkOnLane();
    const Point aim = ship->futurePathPositionWithTime(0);

    const std::vector<Point> three = power->calculateMeteorTargetAround(*ship, 0);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_LT(three[0].x, aim.x - 20);
    EXPECT_GT(three[1].x, aim.x + 20);
    EXPECT_THAT(three[2], isNear(aim, 13));

    tower_->upgradePower(*power);
    const std::vector<Point> four = power->calculateMeteorTargetAround(*ship, 0);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_LT(four[0].x, aim.x - 20);
    EXPECT_GT(four[1].x, aim.x + 20);
    EXPECT_EQ(four[2], aim);
    EXPECT_THAT(four[3], isNear(aim, 13));

    tower_->upgradePower(*power);
    const std::vector<Point> five = power->calculateMeteorTargetAround(*ship, 0);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_LT(five[2].x, five[0].x);
    EXPECT_GT(five[4].x, five[1].x);
}

TEST_F(TowerPowerTest, AVolleyWithTooLittleWaterOnItsArcFallsAroundTheArcsCentre) {
    const auto power = buy<MeteorShowerPower>("MeteorShowerPower");
    const Ref<Enemy> ship = hulkOnLane();
    const Ref<PathFinder> pond = PathFinder::createWithName("Pond");
    for (const Point corner : {Point(900, 600), Point(1000, 600), Point(1000, 700), Point(900, 700)})
        pond->addPointWithPosition(corner);
    logic_.setValueObject(pond, "waterAreasMerged00");

    const Point aim = ship->futurePathPositionWithTime(0);
    const float radius = std::trunc(power->rootDictionary()["SpreadRadius"].asFloat() * 2 * typeDevice());
    const Point centre = aim - (aim - tower_->getPosition()).normalized() * radius;
    const std::vector<Point> volley = power->calculateMeteorTargetAround(*ship, 0);
    ASSERT_EQ(volley.size(), 3u);
    EXPECT_THAT(volley[0], isNear(centre));
    for (const Point scattered : {volley[1], volley[2]}) {
        EXPECT_LE(std::abs(scattered.x - centre.x), radius);
        EXPECT_LE(std::abs(scattered.y - centre.y), radius);
    }
    EXPECT_NE(volley[1], volley[2]);
}

TEST_F(TowerPowerTest, MeteorsOfAVolleyLeaveOneAfterAnotherWithinASecond) {
    buy("MeteorShowerPower", 3);
    silenceGun();
    hulkOnLane();
    ASSERT_TRUE(stepUntil([] { return !Projectile::liveProjectiles().empty(); }));
    std::vector<float> delays;
    for (const Ref<Projectile>& meteor : Projectile::liveProjectiles()) delays.push_back(meteor->getDelay());
    EXPECT_THAT(delays, testing::Pointwise(testing::FloatNear(0.001f), {0.25f, 0.4f, 0.55f, 0.7f, 0.85f}));
}

TEST_F(TowerPowerTest, AVolleyWhoseTargetSankWhileItWaitedHandsTheTowerBackAtOnce) {
    const Ref<TowerPower> power = buy("MeteorShowerPower");
    silenceGun();
    tower_->setStatus(TowerStatus::Busy);
    const Ref<Enemy> ship = hulkOnLane();
    ASSERT_TRUE(stepUntil([&] { return power->getWaitingToFire(); }));
    kill(*ship);
    tower_->didFire();

    EXPECT_TRUE(Projectile::liveProjectiles().empty());
    EXPECT_FALSE(power->getWaitingToFire());
    EXPECT_EQ(power->status(), PowerStatus::Idle);
    EXPECT_EQ(power->getLastShotTime(), currentGameTime());
    EXPECT_EQ(tower_->getStatus(), TowerStatus::Idle);
}

TEST_F(TowerPowerTest, TheBarrageComesAfterUnpackingAndDoesNotWaitForABusyDrone) {
    buyUpgrade("DroneTower", 4);
    const Ref<Enemy> ship = hulkOnLane(100);
    const Ref<DroneTower> drone = make<DroneTower>();
    ASSERT_TRUE(drone->initWithInitialZOrderLayer(8, {1000, 740}));
    field_->addChild(drone);
    drone->doFlightAnimationWithTarget({40, 250}, drone->getPosition());
    const Ref<TowerPower> barrage = drone->getPowers().at(0);
    ASSERT_TRUE(
        stepUntil([&] { return drone->isEnabled(); }, barrage->attributesForCurrentLevel()["spawnrate"].asFloat()));

    drone->setStatus(TowerStatus::Busy);
    ASSERT_TRUE(stepUntil([&] { return barrage->status() == PowerStatus::Firing; }, 4));
    EXPECT_EQ(Projectile::liveProjectiles().size(), 5u);
    EXPECT_TRUE(stepUntil([&] { return barrage->status() == PowerStatus::Idle && damageTo(*ship) > 0; }, 2));
    EXPECT_TRUE(stepUntil([&] { return !drone->getParent(); }, 20));
}

TEST_F(TowerPowerTest, TentaclesHoldShipsButNeitherFliersNorBosses) {
    const Ref<TowerPower> power = buy("TentacleGrabPower");
    silenceGun();
    const Ref<Enemy> held = hulkOnLane(500, 50), moved = hulkOnLane(540);
    const Ref<Enemy> flier = hulkOnLane<GyrocopterEnemy>(), boss = hulkOnLane<StandInBoss>();
    ASSERT_TRUE(stepUntil([&] { return !logic_.getTentacles().empty(); }));
    EXPECT_EQ(logic_.getTentacles().size(), 2u);
    EXPECT_EQ(tower_->getStatus(), TowerStatus::Idle);

    moved->moveBy({-20, 0});
    step(1.5f);
    EXPECT_TRUE(moved->getFollowingPath());
    EXPECT_FALSE(held->getFollowingPath());
    EXPECT_EQ(power->status(), PowerStatus::Firing);
    step(2.5f);
    EXPECT_TRUE(held->getFollowingPath());
    EXPECT_NEAR(damageTo(*held), 22, 2);
    EXPECT_EQ(damageTo(*flier) + damageTo(*boss), 0);
    EXPECT_EQ(power->status(), PowerStatus::Idle);
    EXPECT_EQ(tower_->getAnimationPrefix(), "");
}

TEST_F(TowerPowerTest, TentaclesRaisedForABossAloneLetTheTowerGo) {
    const Ref<TowerPower> power = buy("TentacleGrabPower");
    silenceGun();
    hulkOnLane<StandInBoss>();
    ASSERT_TRUE(stepUntil([&] { return power->status() == PowerStatus::Firing; }));
    EXPECT_TRUE(
        stepUntil([&] { return power->status() == PowerStatus::Idle && tower_->getStatus() == TowerStatus::Idle; }, 3));
    EXPECT_TRUE(logic_.getTentacles().empty());
    EXPECT_EQ(tower_->getAnimationPrefix(), "");
}

TEST_F(TowerPowerTest, AShipHeldByTwoTentaclesSailsOnlyWhenBothHaveLetGo) {
    wavesStarted_ = false;
    const auto power = buy<TentacleGrabPower>("TentacleGrabPower");
    silenceGun();
    const Ref<Enemy> ship = hulkOnLane();
    ship->resumeFollowingPath();
    for (const float holdSeconds : {1.0f, 3.0f}) {
        const Ref<Tentacle> tentacle = make<Tentacle>();
        ASSERT_TRUE(tentacle->initWithEnemy(*ship, holdSeconds, 1, 0.5f, *power));
        field_->addChild(tentacle);
    }
    step(2);
    EXPECT_EQ(ship->getTentacleAmount(), 1);
    EXPECT_FALSE(ship->getFollowingPath());
    step(2);
    EXPECT_EQ(ship->getTentacleAmount(), 0);
    EXPECT_TRUE(ship->getFollowingPath());
}

TEST_F(TowerPowerTest, TheReaperTakesTheNextShipWhenTheLeaderSinksFirst) {
    const Ref<TowerPower> power = buy("ReaperPower");
    silenceGun();
    const Ref<Enemy> last = hulkOnLane(420), next = hulkOnLane(480), leader = hulkOnLane(560);
    ASSERT_TRUE(stepUntil([&] { return power->status() == PowerStatus::Firing; }));
    kill(*leader);
    ASSERT_TRUE(stepUntil([&] { return power->status() == PowerStatus::Idle; }));
    EXPECT_FALSE(next->isValid());
    step(2);
    EXPECT_EQ(referee_->deaths, 2);
    EXPECT_TRUE(last->isValid());
}

TEST_F(TowerPowerTest, BossesAreNeverReapedMorphedOrSniped) {
    for (const char* name : {"LittleFishyEnemy", "AdmiralEnemy", "WitchDoctorEnemy"}) {
        const Ref<Enemy> boss = make<Enemy>(name);
        boss->setHP(kHulkHP);
        boss->setPosition({500, 300});
        logic_.addEnemy(*boss);
    }
    for (const char* name : {"ReaperPower", "PolymorphPower", "SniperShotPower"}) {
        const Ref<TowerPower> power = buy(name, 3);
        silenceGun();
        EXPECT_FALSE(stepUntil([&] { return power->status() == PowerStatus::Firing; }, 25)) << name;
        tower_ = nullptr;
    }
}

TEST_F(TowerPowerTest, PolymorphAnnouncesTheLeader) {
    buy("PolymorphPower");
    hulkOnLane(450);
    const Ref<Enemy> leader = hulkOnLane(550);
    Object* announced = nullptr;
    NotificationCenter::shared().addObserver(*field_, kEnemyPolymorphNotification,
                                             [&](Object* enemy) { announced = enemy; });
    ASSERT_TRUE(stepUntil([&] { return announced; }));
    EXPECT_EQ(announced, leader.get());
}

TEST_F(TowerPowerTest, TheSniperIgnoresArmourAndGivesUpOnATargetThatLeaves) {
    const Ref<TowerPower> power = buy("SniperShotPower");
    silenceGun();
    const Ref<Enemy> ship = hulkOnLane(500, 100);
    ASSERT_TRUE(stepUntil([&] { return damageTo(*ship) > 0; }));
    EXPECT_THAT(damageTo(*ship), testing::AllOf(testing::Ge(2 * 50), testing::Le(4 * 66)));

    step(1);
    ASSERT_TRUE(stepUntil([&] { return power->status() == PowerStatus::Firing; }));
    ship->removeFromParent();
    step(0.1f);
    EXPECT_EQ(tower_->getStatus(), TowerStatus::Idle);
}

TEST_F(TowerPowerTest, TheCrosshairMultipliesItsDamageOnlyWithinItsSuccessRate) {
    wavesStarted_ = false;
    const auto power = buy<SniperShotPower>("SniperShotPower");
    silenceGun();
    constexpr int kDamage = 10;
    struct Case {
        int successRate, leastFactor, mostFactor;
    };
    for (const Case& sure : {Case{0, 1, 1}, Case{100, 2, 4}}) {
        SCOPED_TRACE(sure.successRate);
        std::set<int> factors;
        for (int shot = 0; shot < 24; ++shot) {
            const Ref<Enemy> ship = hulk();
            const Ref<SniperTarget> crosshair = make<SniperTarget>();
            ASSERT_TRUE(crosshair->initWithEnemy(*ship, sure.successRate, kDamage, *power));
            ship->addChild(crosshair);
            ASSERT_TRUE(stepUntil([&] { return !crosshair->getParent(); }, 3));
            factors.insert(static_cast<int>(damageTo(*ship)) / kDamage);
            logic_.removeEnemy(*ship);
            ship->removeFromParent();
        }
        EXPECT_EQ(*factors.begin(), sure.leastFactor);
        EXPECT_EQ(*factors.rbegin(), sure.mostFactor);
    }
}

TEST_F(TowerPowerTest, TeleportSendsTheLeadingShipsBackButNoBoss) {
    buy("TeleportPower");
    silenceGun();
    const Ref<Enemy> third = hulkOnLane(420), second = hulkOnLane(480), first = hulkOnLane(540);
    const Ref<Enemy> boss = hulkOnLane<StandInBoss>(600);
    ASSERT_TRUE(stepUntil([&] { return !first->isValid(); }));
    EXPECT_FALSE(second->isValid());
    EXPECT_TRUE(third->isValid() && boss->isValid());

    ASSERT_TRUE(stepUntil([&] { return first->isValid(); }, 2.7f));
    EXPECT_NEAR(first->getPositionX(), 540 - 150, 25);
    EXPECT_EQ(first->getOpacity(), 255);
    EXPECT_TRUE(first->getFollowingPath());
}

TEST_F(TowerPowerTest, TeleportStopsAtTheSecondPointOfTheLane) {
    tower_ = build("VoodooTower", 4, {160, 360});
    buy("TeleportPower");
    silenceGun();
    const Ref<Enemy> ship = hulkOnLane(110);
    ASSERT_TRUE(stepUntil([&] { return !ship->isValid(); }));
    ASSERT_TRUE(stepUntil([&] { return ship->isValid(); }, 3));
    EXPECT_EQ(ship->getPosition(), lane_->getSmoothPathPointAtIndex(1));
    EXPECT_EQ(ship->getOpacity(), 255);
}

TEST_F(TowerPowerTest, MinesSpreadOutUpToTheirLimitAndOnlyShipsSetThemOff) {
    const auto power = buy<PufferMinePower>("PufferMinePower");
    silenceGun();
    step(40);
    const auto mines = power->getMineArray();
    ASSERT_EQ(mines.size(), 3u);
    EXPECT_GT(mines[0]->getPosition().distance(mines[1]->getPosition()), 90);

    const Ref<Enemy> flier = hulk<GyrocopterEnemy>(mines[0]->getPosition());
    step(1);
    EXPECT_EQ(damageTo(*flier), 0);
    const Ref<Enemy> ship = hulk(mines[0]->getPosition(), 100);
    step(0.98f);
    EXPECT_FALSE(mines[0]->getParent());
    EXPECT_GE(damageTo(*flier), 90);
    EXPECT_EQ(damageTo(*ship), 0);
}

TEST_F(TowerPowerTest, AMineReadsItsDamageAsAnyOtherDamageText) {
    const std::string file = "Plists/General_Plists/TowerPowers/PufferMinePower";
    std::vector<std::string> folders = FileSystem::shared().getSearchPaths();
    folders.insert(folders.begin(), dataFolder_.path());
    FileSystem::shared().setSearchPaths(folders);
    const struct {
        const char* damage;
        float least, most;
    } kCases[] = {{"12", 12, 12}, {"12-12", 12, 12}, {"14-12", 12, 13}};
    for (const auto& [damage, least, most] : kCases) {
        SCOPED_TRACE(damage);
        Value settings = Shared::propertyDictionaryWithFileName(file);
        settings.edit("Levels").edit(0).set("damage", damage);
        writeDataFile(file + ".plist", formatPropertyList(settings));
        purgePropertyListCache();

        const auto power = buy<PufferMinePower>("PufferMinePower");
        silenceGun();
        ASSERT_TRUE(stepUntil([&] { return !power->getMineArray().empty(); }, 8));
        const Ref<Enemy> ship = hulk(power->getMineArray().front()->getPosition());
        step(1);
        EXPECT_GE(damageTo(*ship), least);
        EXPECT_LE(damageTo(*ship), most);
        logic_.removeEnemy(*ship);
        ship->removeFromParent();
        sell(*std::exchange(tower_, nullptr));
    }
}

TEST_F(TowerPowerTest, ABalloonDriftsUpTheLaneAndBurstsOnceOrLeavesAtItsStart) {
    buy("PufferBalloonPower");
    ASSERT_TRUE(stepUntil([&] { return !onField<PufferBalloon>().empty(); }));
    const Ref<PufferBalloon> lonely = onField<PufferBalloon>().front();
    ASSERT_TRUE(stepUntil([&] { return lonely->getFollowingPath(); }));
    EXPECT_GT(lonely->getPositionX(), 620);
    ASSERT_TRUE(stepUntil([&] { return !lonely->getParent(); }));
    EXPECT_LT(lonely->getPositionX(), 70);
    EXPECT_EQ(timesPlayed("sticky_puff_balloon_explode.mp3"), 0);

    sell(*tower_);
    step(2);
    const std::vector<PufferBalloon*> balloons = onField<PufferBalloon>();
    ASSERT_FALSE(balloons.empty());
    for (size_t index = 1; index < balloons.size(); ++index) balloons[index]->removeFromParent();
    const float ahead = balloons.front()->getPositionX() - 70;
    const Ref<Enemy> bare = hulkOnLane(ahead), armoured = hulkOnLane(ahead, 50);
    step(3);
    EXPECT_NEAR(damageTo(*bare), 150, 20);
    EXPECT_NEAR(damageTo(*armoured), 75, 10);
}

TEST_F(TowerPowerTest, BalloonsGoToTheLaneOnWhichShipsAreStillComing) {
    const Ref<PathFinder> coming = addLane({{50, 440}, {500, 440}, {950, 440}}, "EnemyPath01");
    const Ref<Enemy> ship = hulk({100, 440});
    ship->setPath(coming);
    ship->ensurePathIndexIsSet();
    buy("PufferBalloonPower");
    silenceGun();

    std::vector<Ref<PufferBalloon>> thrown;
    ASSERT_TRUE(stepUntil(
        [&] {
            for (PufferBalloon* balloon : onField<PufferBalloon>())
                if (std::ranges::none_of(thrown, [balloon](const PufferBalloon* seen) { return seen == balloon; }))
                    thrown.push_back(balloon);
            return thrown.size() >= 3;
        },
        40));
    for (const Ref<PufferBalloon>& balloon : thrown) EXPECT_EQ(balloon->getPath(), coming.get());
}

TEST_F(TowerPowerTest, GrenadesLandInARowThroughTheTargetThatSlidesWithTheLaneInRange) {
    // Beside the target only the first five places ahead of it are in range, so the row is centred on the fifth
    // grenade; from a little ahead the whole row is, and the centre is one of the first four.
    for (const float ahead : {0.0f, 126.0f}) {
        SCOPED_TRACE(ahead);
        tower_ = build("GrapeTower", 4, kSpot + Point(ahead, 0));
        const Weak<TowerPower> power = buy("GrenadesPower", 3);
        step();
        power->setLastShotTime(-100);
        const Ref<Enemy> target = hulkOnLane(kSpot.x);
        ASSERT_TRUE(stepUntil([&] { return power->getActionReady(); }));
        ASSERT_TRUE(stepUntil([&] { return !power->getActionReady(); }));

        const float aim = lane_->getSmoothPathPointAtIndex(target->getPathIndex()).x;
        std::vector<float> landings;
        for (const Projectile* grenade : Projectile::liveProjectiles())
            landings.push_back(grenade->getTargetPosition().x - aim);
        std::ranges::sort(landings);
        ASSERT_EQ(landings.size(), 8u);
        const auto centre = std::ranges::find_if(landings, [](float x) { return std::abs(x + 1) < 0.01f; });
        ASSERT_NE(centre, landings.end());
        const auto behind = centre - landings.begin();
        if (ahead == 0) {
            EXPECT_EQ(behind, 4);
        } else {
            EXPECT_LT(behind, 4);
        }
        for (auto next = landings.begin() + 1; next != landings.end(); ++next) {
            const float gap = next == centre ? 35 : next == centre + 1 ? 37 : 36;  // the centre lies 1 behind
            EXPECT_NEAR(*next - *(next - 1), gap, 0.01f);
        }

        sell(*std::exchange(tower_, nullptr));
        logic_.removeEnemy(*target);
        target->removeFromParent();
        step(5);
    }
}

TEST_F(TowerPowerTest, PowersThatNeedALaneHandTheTowerBackWithoutOne) {
    logic_.getEnemyPaths().clear();
    buy("PufferMinePower");
    buy("PufferBalloonPower");
    step(7);
    EXPECT_THAT(takeProblems(), testing::Contains(testing::HasSubstr("balloon range")));
    EXPECT_EQ(field_->getChildrenCount(), 1);
    EXPECT_EQ(tower_->getStatus(), TowerStatus::Idle);
}

TEST_F(TowerPowerTest, ThreeBombsShareTheLoopAndDiveOnlyAtShips) {
    const auto power = buy<FlyingBombPower>("FlyingBombPower");
    silenceGun();
    const Ref<Enemy> flier = hulkOnLane<GyrocopterEnemy>();
    step(70);
    const auto bombs = power->getBombs();
    ASSERT_EQ(onField<FlyingBomb>().size(), 3u);
    for (size_t index = 0; index < bombs.size(); ++index)
        EXPECT_GT(bombs[index]->getPosition().distance(bombs[(index + 1) % 3]->getPosition()), 80);

    const auto lapBegins = [&] { return bombs[0]->currentLapTime() < kFrameSeconds / 2; };
    ASSERT_TRUE(stepUntil(lapBegins));
    const float lapStart = clock_->seconds;
    step(1);
    ASSERT_TRUE(stepUntil(lapBegins));
    EXPECT_NEAR(clock_->seconds - lapStart, FlyingBomb::lapDuration(), 0.1f);

    const Ref<Enemy> ship = hulkOnLane();
    ASSERT_TRUE(stepUntil([&] { return power->getBombs().size() < 3; }, 5));
    EXPECT_EQ(power->status(), PowerStatus::Firing) << "the diving bomb's place is filled at once";
    ASSERT_TRUE(stepUntil([&] { return damageTo(*ship) > 0; }, 5));
    EXPECT_NEAR(damageTo(*ship), 225, 25);
    EXPECT_EQ(damageTo(*flier), 0);
}

TEST_F(TowerPowerTest, HellfireReachesAcrossTheMapAndFreesATowerThatHasNoTargetLeft) {
    const Ref<TowerPower> power = buy("HellfireMissilePower");
    const Ref<Enemy> far = hulkOnLane(880);
    ASSERT_TRUE(stepUntil([&] { return damageTo(*far) > 0; }, 12));
    EXPECT_GE(damageTo(*far), 320);

    tower_->setStatus(TowerStatus::Busy);
    ASSERT_TRUE(stepUntil([&] { return power->getWaitingToFire(); }));
    logic_.removeEnemy(*far);
    tower_->didFire();
    EXPECT_EQ(tower_->getStatus(), TowerStatus::Idle);
    EXPECT_FALSE(power->getWaitingToFire());
}

TEST_F(TowerPowerTest, ChickensComeFromTheFarSideAndBombTheSpotOfATargetThatSank) {
    const Size window = Director::shared().getWinSize();
    const struct {
        Point target, start;
    } entries[] = {
        {window.at(0.2f, 0.8f), window.at(1, 0.3f)},
        {window.at(0.8f, 0.8f), window.at(0, 0.3f)},
        {window.at(0.2f, 0.2f), window.at(1, 0.7f)},
        {window.at(0.8f, 0.2f), window.at(0, 0.7f)},
        // The shared edges belong to the upper left.
        {window.at(0.5f, 0.5f), window.at(1, 0)},
        {window.at(0.5f, 0.2f), window.at(1, 0.7f)},
        {window.at(1.2f, 0.5f), {7, 7}},
    };
    for (const auto& [target, start] : entries)
        EXPECT_THAT(ChickenSquadronPower::startPointFor(target, {7, 7}), isNear(start)) << target.x << ", " << target.y;

    const auto power = buy<ChickenSquadronPower>("ChickenSquadronPower", 3);
    silenceGun();
    const Ref<Enemy> target = hulkOnLane(500), neighbour = hulkOnLane(490), flier = hulkOnLane<GyrocopterEnemy>(510);
    ASSERT_TRUE(stepUntil([&] { return !power->getChickens().empty(); }));
    kill(*target);
    size_t mostEggs = 0;
    ASSERT_TRUE(stepUntil(
        [&] {
            mostEggs = std::max(mostEggs, onField<ChickenEgg>().size());
            return power->status() == PowerStatus::Idle && onField<ChickenEgg>().empty();
        },
        6));
    EXPECT_EQ(mostEggs, 7u);
    EXPECT_GT(damageTo(*neighbour), 200);
    EXPECT_EQ(damageTo(*flier), 0);
}

TEST_F(TowerPowerTest, TheSharkThrowsTheTargetBackAlongItsLaneAndOthersOutwards) {
    const auto power = buy<ChumBaitPower>("ChumBaitPower");
    ASSERT_TRUE(stepUntil([&] { return power->getActionReady(); }));
    const Ref<Enemy> target = hulkOnLane(500), other = hulk({490, 270});
    other->setPathDistanceToMothership(9999);
    changeProperty(*target, "Speed", 0);
    target->resumeFollowingPath();
    ASSERT_TRUE(stepUntil([&] { return !power->getActionReady(); }, 3));
    const float usedAt = clock_->seconds;
    step(2.5f);
    EXPECT_LT(target->getPositionX(), 460);
    EXPECT_NEAR(target->getPositionY(), 300, 1);
    EXPECT_LT(other->getPositionY(), 255);
    EXPECT_GT(damageTo(*other), 0);
    EXPECT_FLOAT_EQ(target->getSpeedModifier(), 1);

    ASSERT_TRUE(stepUntil([&] { return power->getActionReady(); }, 20));
    EXPECT_NEAR(clock_->seconds - usedAt, power->attributesForCurrentLevel()["rechargeTime"].asFloat(), kFrameSeconds);
}

TEST_F(TowerPowerTest, TheBaitIsThrownFromTheSideThatTheGunnerFaces) {
    const auto power = buy<ChumBaitPower>("ChumBaitPower");
    const Ref<GrapeTower> tower = as<GrapeTower>(tower_);
    const float offset = power->rootDictionary()["Offsets"]["BaitOffset"].asPoint().x * typeDevice();
    ASSERT_NE(offset, 0);
    for (const float side : {-1.0f, 1.0f}) {
        ASSERT_TRUE(stepUntil([&] { return power->getActionReady(); }, 20));
        const Ref<Enemy> target = hulkOnLane(tower->getPositionX() + side * 150);
        tower->fireWithTargetEnemy(target);
        const auto baits = std::ranges::count_if(field_->getChildren(), [&](const Ref<Node>& child) {
            const Node& node = *child;
            return typeid(node) == typeid(Projectile) && child->getPositionX() == tower->getPositionX() + side * offset;
        });
        EXPECT_EQ(baits, 1) << side;
        kill(*target);
    }
}

TEST_F(TowerPowerTest, OverlappingOverchargePulsesEachEndAfterASecond) {
    const Ref<TowerPower> power = buy("LightningOverchargePower");
    silenceGun();
    const Ref<Enemy> ship = hulkOnLane(500, 100);
    power->fire();
    step(0.5f);
    power->fire();
    step(5);
    EXPECT_NEAR(damageTo(*ship), 2 * 12, 4);
}

TEST_F(TowerPowerTest, ChainLightningChangesOnlyItsOwnTower) {
    buy("ChainLightningPower", 3);
    EXPECT_EQ(tower_->attributes()["ChainLimit"].asInt(), 5);
    EXPECT_EQ(build("CannonTower", 5)->attributes()["ChainLimit"].asInt(), 2);
}

}  // namespace
}  // namespace ombrelast
