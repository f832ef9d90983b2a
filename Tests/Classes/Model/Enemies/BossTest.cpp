/*
 * Plays the three bosses in their own levels, 4, 8 and 12, and tests their attacks, stages and
 * deaths. The BossTest cases begin with meet(), which opens a level, empties its last wave and
 * leaves one boss on the map. They then hurt him, change his properties or turn him while the
 * clock is stepped, and read the outcome from HP, from the nodes on the map or from the level's
 * result. BossFightTest instead keeps the boss in his wave and lets a full set of towers fight
 * him. Units are held by Ref, because several tests still question a unit after its death.
 */
#include "Classes/Model/Enemies/AdmiralEnemy.h"
#include "Classes/Model/Enemies/LittleFishyEnemy.h"
#include "Classes/Model/Enemies/PiranhaEnemy.h"
#include "Classes/Model/Enemies/WitchDoctorEnemy.h"
#include "Classes/Model/Mothership/PiratePower.h"
#include "Classes/Model/Towers/Projectiles/StunCannonProjectile.h"
#include "Tests/Support/LevelTest.h"

namespace ombrelast {
namespace {

class BossTest : public LevelTest {
protected:
    /// Alone in its level's last wave, well inside the map.
    template <class Boss>
    Ref<Boss> meet(int levelNumber) {
        // The waves are stopped before the map is cleared, so that no newcomer joins the boss
        // afterwards. Each unit has to leave the scene as well as the logic's list, and the list
        // is emptied after the loop that walks it.
        openLevel(levelNumber, GamedDifficulty::Medium);
        skipToWave(waves().totalWaves());
        waves().stopWaves();
        for (Enemy* enemy : logic().getEnemies()) enemy->removeFromParent();
        logic().removeAllEnemies();
        // The temporary unit is made just to ask for its class name; the boss that counts is the
        // one which spawnEnemy creates from that name.
        Ref<Boss> boss = as<Boss>(spawnEnemy(make<Boss>()->getClassName(), 0, 30));
        step(0.2f);
        return boss;
    }

    // Damage is a negative change of HP, and the null damager means that nobody is credited with
    // it.
    static void hurt(Enemy& unit, float damage) { unit.modifyHPModifiedBy(-damage, nullptr); }
    static void kill(Enemy& unit) { hurt(unit, unit.HP()); }
    // The edited dictionary goes back through the setter, so a test calls this before the action
    // that reads the property.
    static void changeProperty(Enemy& unit, std::string_view key, Value value) {
        Value properties = unit.getPropertyDictionary();
        properties.set(key, std::move(value));
        unit.setPropertyDictionary(properties);
    }
    /// Turns the unit as pushes do, every frame, until the level is won.
    static bool isWonWhileTurning(Enemy& unit) {
        // Left and Front alternate because a facing that the unit already has is not applied
        // again. Each frame thus brings a real turn, and the death has to run to its end in spite
        // of it.
        return stepUntil(
            [&] {
                const bool left = unit.getOrientation() == SpriteOrientation::Left;
                unit.updateOrientation(left ? SpriteOrientation::Front : SpriteOrientation::Left);
                return level().getResult() == MapScene::Result::Victory;
            },
            15);
    }
};

TEST_F(BossTest, AVolleyAimsAtTwoTowersButNoDroneAndMissesWithTheRest) {
    const auto admiral = meet<AdmiralEnemy>(12);
    // Both properties are ranges written as "low-high". Equal ends take chance out of the volley:
    // 2 aimed shots and 1 stray make the 3 that are counted below.
    changeProperty(*admiral, "TowersToTarget", "2-2");
    changeProperty(*admiral, "MinimumMissingProjectiles", "1-1");
    // The drone is listed among the towers, which is why at(0) finds it below before any tower has
    // been built. With no other tower to aim at, all three shots must go somewhere else.
    const auto turtle = make<DronePower>();
    turtle->initWithParent(&level());
    ASSERT_TRUE(turtle->fireWithTargetPosition(admiral->getPath()->getSmoothPathPointAtIndex(60)));
    step(2);
    admiral->fireShockCannons();
    EXPECT_THAT(nodesOfClass<StunCannonProjectile>(),
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::Property(
                                                       &Projectile::getTargetPosition,
                                                       testing::Ne(logic().getTowers().at(0)->getPosition())))));
    // The shots have to be gone before the next volley, since the counts below take in each one on
    // the map.
    step(2);

    for (int i = 0; i < 4; ++i) buildTower("CannonTower");
    for (const SpriteOrientation facing : {SpriteOrientation::Left, SpriteOrientation::Front}) {
        admiral->updateOrientation(facing);
        admiral->fireShockCannons();
        const auto shots = nodesOfClass<StunCannonProjectile>();
        EXPECT_EQ(shots.size(), 3u);
        // Counts towers that are the target of at least one shot. Two shots at the same tower
        // would give 1, and a stray that hit upon a third tower would give 3.
        EXPECT_EQ(std::ranges::count_if(logic().getTowers(),
                                        [&](const Tower* tower) {
                                            return std::ranges::count(shots, tower->getPosition(),
                                                                      &Projectile::getTargetPosition) > 0;
                                        }),
                  2);
        step(2);
    }
    // Which towers were hit is left to chance, so one stunned tower among them is enough.
    EXPECT_TRUE(std::ranges::any_of(logic().getTowers(), [](const Tower* tower) { return tower->getStunCount() > 0; }));
}

// Degrees run counter-clockwise from straight up. Front on, the cannon on the left takes the half that begins upwards
// and the one on the right the half that begins downwards. Side on, the last three sixths are fired from behind the
// hull, and such a shot stays out of sight until it has cleared the ship.
TEST_F(BossTest, EachShotOfAVolleyLeavesByTheSideThatFacesItsTower) {
    const auto admiral = meet<AdmiralEnemy>(12);
    // He must stand still, because the tower is placed relative to him and the shot is compared
    // with his position.
    admiral->stopFollowingPath();
    admiral->setPosition({500, 380});
    // One tower is all there is to aim at, so even an upper end of 2 yields a single shot, and
    // "0-0" adds no stray to it.
    changeProperty(*admiral, "TowersToTarget", "1-2");
    changeProperty(*admiral, "MinimumMissingProjectiles", "0-0");
    const Ref<Tower> tower = buildTower("CannonTower");
    const auto aimAt = [&](float degrees, float distance) {
        // The offset starts straight up and is then turned. At 100 degrees and 200 points it
        // becomes about (-197, -35), which is to his left and a little below.
        tower->setPosition(admiral->getPosition() + Point(0, distance).rotated(toRadians(degrees)));
        // His own volleys come every few seconds too.
        const auto before = nodesOfClass<StunCannonProjectile>();
        admiral->fireShockCannons();
        auto shots = nodesOfClass<StunCannonProjectile>();
        // Shots already in flight before the call are dropped, which leaves those of this volley.
        std::erase_if(shots, [&](StunCannonProjectile* shot) { return std::ranges::count(before, shot) > 0; });
        EXPECT_EQ(shots.size(), 1u);
        // ASSERT_ macros cannot be used in a lambda that returns a value, so a null shot is handed
        // to the caller, who stops the test.
        return shots.empty() ? nullptr : shots.front();
    };

    admiral->updateOrientation(SpriteOrientation::Front);
    for (const auto& [degrees, fromTheRight] : {std::pair{20.f, false}, {290.f, true}, {100.f, false}}) {
        SCOPED_TRACE(degrees);
        StunCannonProjectile* shot = aimAt(degrees, 200);
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->getTargetPosition(), tower->getPosition());
        EXPECT_EQ(shot->getPositionX() > admiral->getPositionX(), fromTheRight);
        step(3);
    }

    admiral->updateOrientation(SpriteOrientation::Right);
    // 300 degrees lies in the last sixth, hence behind the hull. The tower stands about 277 points
    // to the right and 160 above.
    StunCannonProjectile* shot = aimAt(300, 320);
    ASSERT_TRUE(shot);
    // The shot has to start inside the ship's box; otherwise the loop below would prove nothing
    // about hiding it.
    ASSERT_TRUE(admiral->boundingBox().containsPoint(shot->getPosition()));
    ASSERT_FALSE(shot->getEmitters().empty());
    const ParticleSystem& smoke = *shot->getEmitters().front().getEmitterParticle();
    ASSERT_TRUE(stepUntil(
        [&] {
            // Runs in each frame up to the first one with visible smoke, and in that frame the
            // shot must already be outside the box.
            EXPECT_FALSE(smoke.isVisible() && admiral->boundingBox().containsPoint(shot->getPosition()));
            return smoke.isVisible();
        },
        3));
}

TEST_F(BossTest, TheAdmiralIsOutOfReachUntilTheGolemHasRisenAndItsFallSinksTheFleet) {
    const auto admiral = meet<AdmiralEnemy>(12);
    const auto escort = spawnEnemy("HeavyGalleonEnemy", 0, 12);
    kill(*admiral);
    admiral->updateOrientation(SpriteOrientation::Back);
    ASSERT_TRUE(stepUntil([&] {
        // Until the golem has risen, each further death must be ignored. One that got through
        // would end the boss in his first stage.
        if (!admiral->isValid()) admiral->innerDie();
        return admiral->isValid();
    }));
    EXPECT_EQ(admiral->getStage(), AdmiralEnemy::Stage::Golem);
    // The golem's HP comes from its own property and is scaled by the same profile multiplier that
    // applies to enemies.
    EXPECT_EQ(admiral->HP(), admiral->getPropertyDictionary()["GolemMaxHP"].asFloat() * profile().enemyHPMultiplier());
    EXPECT_GT(admiral->getPositionX(), 850);
    EXPECT_FALSE(escort->isDead());

    const float start = admiral->getPositionX();
    step(3);
    EXPECT_LT(admiral->getPositionX(), start - 20);
    kill(*admiral);
    EXPECT_TRUE(isWonWhileTurning(*admiral));
    EXPECT_TRUE(escort->isDead());
}

// The borders lie at 45/46, 134/135, 224/225 and 315/316 degrees. From 225 to 315 an ordinary unit
// shows its back, but he shows his front. The closing 180 leaves him facing right, so that the 270
// after the loop is a real turn and has to start idle_front.
TEST_F(BossTest, TheAdmiralSailingUpwardsShowsHisFront) {
    const auto admiral = meet<AdmiralEnemy>(12);
    const std::pair<int, SpriteOrientation> headings[] = {
        {0, SpriteOrientation::Left},    {45, SpriteOrientation::Left},   {46, SpriteOrientation::Front},
        {134, SpriteOrientation::Front}, {135, SpriteOrientation::Right}, {224, SpriteOrientation::Right},
        {225, SpriteOrientation::Front}, {270, SpriteOrientation::Front}, {315, SpriteOrientation::Front},
        {316, SpriteOrientation::Left},  {360, SpriteOrientation::Left},  {180, SpriteOrientation::Right},
    };
    for (const auto& [degrees, facing] : headings) {
        admiral->updateOrientationForAngle(degrees);
        EXPECT_EQ(admiral->getOrientation(), facing) << degrees;
    }
    admiral->updateOrientationForAngle(270);
    EXPECT_EQ(admiral->getCurrentAnimation(), "idle_front");
}

TEST_F(BossTest, AReviveWhileTheWarshipSinksRaisesNoGolem) {
    const auto admiral = meet<AdmiralEnemy>(12);
    kill(*admiral);
    // Full transparency marks the moment when the warship has faded but the golem has not yet
    // come, and the revive is placed exactly there.
    ASSERT_TRUE(stepUntil([&] { return admiral->getOpacity() == 0; }));
    loseAndRevive();
    step(20);
    EXPECT_THAT(nodesOfClass<AdmiralEnemy>(), testing::IsEmpty());
    EXPECT_EQ(level().getResult(), MapScene::Result::None);
}

TEST_F(BossTest, TheWitchDoctorDrainsOnlyWhenHurtAndStandsStillMeanwhile) {
    const auto doctor = meet<WitchDoctorEnemy>(8);
    const auto victim = spawnEnemy("HeavyGalleonEnemy", 0, 30);
    step(7);
    EXPECT_EQ(victim->HP(), victim->getMaxHP());

    hurt(*doctor, 1000);
    ASSERT_TRUE(stepUntil([&] { return victim->HP() < victim->getMaxHP(); }, 7));
    // What the victim loses the doctor gains, one for one: if the victim has lost 200, he still
    // lacks 800 of the 1000.
    EXPECT_EQ(doctor->getMaxHP() - doctor->HP(), 1000 - (victim->getMaxHP() - victim->HP()));
    EXPECT_FALSE(doctor->getFollowingPath());
    // Turning him in the middle of the drain must not keep him from sailing on afterwards.
    doctor->updateOrientation(SpriteOrientation::Back);
    EXPECT_TRUE(stepUntil([&] { return doctor->getFollowingPath(); }, 3));
}

TEST_F(BossTest, ADrainTakesFromOneUnitButNoWitchDoctorAndNeverOverheals) {
    const auto doctor = meet<WitchDoctorEnemy>(8);
    const auto rival = spawnEnemy("WitchDoctorEnemy", 0, 30);
    const Ref<Enemy> victims[] = {spawnEnemy("HeavyGalleonEnemy", 0, 30), spawnEnemy("HeavyGalleonEnemy", 0, 30)};
    const auto lost = [&] {
        float sum = 0;
        for (const Ref<Enemy>& victim : victims) sum += victim->getMaxHP() - victim->HP();
        return sum;
    };
    const float drained = doctor->getPropertyDictionary()["Drained_HP"].asFloat();
    ASSERT_GT(drained, 50);
    // Each doctor lacks less than one drain gives, so healing would overshoot without a limit at
    // the maximum.
    hurt(*doctor, 50);
    hurt(*rival, 50);
    ASSERT_TRUE(stepUntil([&] { return lost() >= 2 * drained; }, 8));
    // Two doctors with one drain each make exactly twice the amount. Had a drain hit both
    // galleons, the sum would be larger, and a doctor drained by his rival would be below his
    // maximum.
    EXPECT_EQ(lost(), 2 * drained);
    EXPECT_EQ(doctor->HP(), doctor->getMaxHP());
    EXPECT_EQ(rival->HP(), rival->getMaxHP());
}

TEST_F(BossTest, TheWitchDoctorSwimsOnBelowHalfHisHealth) {
    const auto doctor = meet<WitchDoctorEnemy>(8);
    // Exactly half his health still keeps him in the air; the single point taken next brings him
    // down.
    hurt(*doctor, doctor->getMaxHP() / 2);
    EXPECT_TRUE(doctor->isFlying());
    hurt(*doctor, 1);
    EXPECT_FALSE(doctor->isFlying());
    EXPECT_TRUE(stepUntil([&] { return level().getResult() == MapScene::Result::Defeat; }, 200));
}

TEST_F(BossTest, TheWitchDoctorKilledWhileBurstingEndsTheLevel) {
    const auto doctor = meet<WitchDoctorEnemy>(8);
    // One hit takes him from full health to 1 HP, far past the half, and the kill follows 0.2
    // seconds later while the change is still going on.
    hurt(*doctor, doctor->getMaxHP() - 1);
    step(0.2f);
    kill(*doctor);
    EXPECT_TRUE(isWonWhileTurning(*doctor));
}

TEST_F(BossTest, LittleFishyRisesInTimeAndSpitsPiranhasThatSwimAhead) {
    const auto fish = meet<LittleFishyEnemy>(4);
    // Together with the 0.2 seconds that meet() has run, this stops 0.8 seconds before the change
    // is due.
    step(fish->transformTimeStage2() - 1);
    EXPECT_FALSE(fish->isStageTwo());
    ASSERT_TRUE(stepUntil([] { return !nodesOfClass<PiranhaEnemy>().empty(); }, fish->piranhaSpawnDelay() + 2));
    step(2);
    for (PiranhaEnemy* piranha : nodesOfClass<PiranhaEnemy>()) {
        EXPECT_TRUE(piranha->getFollowingPath());
        EXPECT_LT(piranha->pathDistanceToMothership(), fish->pathDistanceToMothership());
    }

    ASSERT_TRUE(stepUntil([&] { return fish->isSpawningPiranhas(); }));
    // The kill comes just after the spitting animation has run its length, so the death meets a
    // fish that is returning from one state to another.
    step(fish->piranhaSpawnAnimationLength() + 0.1f);
    kill(*fish);
    EXPECT_TRUE(isWonWhileTurning(*fish));
}

// A death in the first stage, before any transformation, has to finish the level as well.
TEST_F(BossTest, LittleFishyKilledByOneHitEndsTheLevel) {
    const auto fish = meet<LittleFishyEnemy>(4);
    kill(*fish);
    EXPECT_TRUE(isWonWhileTurning(*fish));
}

// The towerLevel is the highest level to which the towers are upgraded for this fight.
struct Fight {
    int level;
    int towerLevel;
};

class BossFightTest : public LevelTest, public testing::WithParamInterface<Fight> {};

TEST_P(BossFightTest, TowersAloneWinTheLastWave) {
    openLevel(GetParam().level, GamedDifficulty::Medium);
    const char* const kinds[] = {"GrapeTower", "VoodooTower", "CannonTower"};
    // The loop ends when no buoy is free, so it relies on buildTower taking one each time. The
    // kinds take turns: grape, voodoo, cannon, then grape again.
    for (size_t i = 0; !logic().getBuoys().empty(); ++i) {
        const Ref<Tower> tower = buildTower(kinds[i % std::size(kinds)]);
        ship().setCredits(10000);
        // The upgrades are made in rising order up to the limit: 3 gives levels 2 and 3, and 5
        // goes on from 3 straight to 5.
        for (const int towerLevel : {2, 3, 5}) {
            if (towerLevel <= GetParam().towerLevel) tower->innerUpgradeToLevel(towerLevel);
        }
    }
    skipToWave(waves().totalWaves());
    ASSERT_TRUE(stepUntil(
        [] {
            const bool bossIsThere = std::ranges::any_of(logic().getEnemies(), &Enemy::isBoss);
            if (!bossIsThere) {
                // Units that come before the boss are killed, so the towers are tested against him
                // and what follows. The loop walks a copy because dying can change the logic's
                // list.
                for (Enemy* enemy : Enemies(logic().getEnemies())) enemy->die();
            }
            return bossIsThere;
        },
        200));
    // Waiting for any result lets a defeat fail the test at once instead of running out the 400
    // seconds.
    ASSERT_TRUE(stepUntil([] { return level().getResult() != MapScene::Result::None; }, 400));
    EXPECT_EQ(level().getResult(), MapScene::Result::Victory);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFightTest, testing::Values(Fight{4, 3}, Fight{8, 5}, Fight{12, 5}));

}  // namespace
}  // namespace ombrelast
