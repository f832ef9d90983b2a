/*
 * Times the puffer balloon and the flying bomb from launch to burst and checks whom they hurt and
 * how much. The fixtures lay a straight lane, set ships without armour on it and step frame by
 * frame until one loses health. The moment of that loss is compared with a sum of throw, fuse,
 * dive and animation times. Units left over from one round would set off the next round's weapon,
 * so the loops take them out of both the field and the logic.
 */
#include "Classes/Application/Shared.h"
#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/Towers/SpecialPowers/FlyingBomb.h"
#include "Classes/Model/Towers/SpecialPowers/PufferBalloon.h"
#include "Tests/Classes/Model/Enemies/EnemyTest.h"

namespace ombrelast {
namespace {

/// The player's own units, with unarmoured ships for them to hit and a clock for their timings.
class PlayerUnitTest : public EnemyTest {
protected:
    // The clock is already made here, as members are initialised before the constructor's body
    // runs. It needs its updates scheduled to count the seconds that the tests read.
    PlayerUnitTest() {
        clock_->scheduleUpdate();
        logic_.setDelegate(clock_);
    }

    // With the armour at 0, the health lost equals the damage dealt.
    Ref<Enemy> sturdy(Point position) {
        Ref<Enemy> unit = moor<HeavyGalleonEnemy>(position);
        changeProperty(*unit, "Armour", 0);
        return unit;
    }
    static float damageTo(const Enemy& unit) { return unit.getMaxHP() - unit.HP(); }

    Ref<TimedReferee> clock_ = add(make<TimedReferee>());
    Ref<PathFinder> lane_ = addStraightLane();
};

class PufferBalloonTest : public PlayerUnitTest {
protected:
    /// Thrown at once from above the lane with the reach of the power's own data, it lands on `landing` 1.25 s later.
    Ref<PufferBalloon> throwBalloon(Point landing) {
        Ref<PufferBalloon> balloon = makeEnemy<PufferBalloon>();
        balloon->setPath(lane_);
        // The range is so narrow that a hit costs 100 whole points whatever is drawn.
        const Value level = Value::dictionary({{"damage", "100-101"}});
        EXPECT_TRUE(balloon->initEnemyWithPosition(landing + Point{0, 200}, landing, power_, level, 0));
        field_->addChild(balloon);
        return balloon;
    }

    /// Seconds until the unit is first hurt, at most `limit`.
    float secondsUntilHurt(const Enemy& unit, float limit = 3) {
        // Counts in whole frames and returns about `limit` if the unit is not hurt at all, which
        // then fails the comparison with the expected time.
        float seconds = 0;
        for (; seconds < limit && damageTo(unit) == 0; seconds += kFrameSeconds) step();
        return seconds;
    }

    static constexpr float kThrowSeconds = 1.25f;
    static constexpr float kFuseSeconds = 0.3f;
    const Value power_ = Shared::propertyDictionaryWithFileName("Plists/General_Plists/TowerPowers/PufferBalloonPower");
    const float reach_ = power_["activationradius"].asFloat() * typeDevice();
    Point landing_ = lane_->getSmoothPathPointAtIndex(45);
};

TEST_F(PufferBalloonTest, ItBurstsAsItLandsOnAShipAnywhereInItsReachAlongTheLane) {
    // The values are shares of the reach, negative ones lying to the left of the landing point;
    // 0.8 keeps the ship clear of the very rim.
    for (const float along : {-0.8f, -0.2f, 0.0f, 0.4f, 0.8f}) {
        const Ref<PufferBalloon> balloon = throwBalloon(landing_);
        const Ref<Enemy> waiting = sturdy(landing_ + Point{along * reach_, 0});
        // Damage falls 60 % into the explosion's animation. A ship that already waits there gets
        // no fuse, so the throw and this share make up the whole time.
        const float burst = 0.6f * balloon->animationDurationForName("explode");
        EXPECT_NEAR(secondsUntilHurt(*waiting), kThrowSeconds + burst, 0.1f) << along;
        EXPECT_EQ(damageTo(*waiting), 100) << along;
        step(1);
        EXPECT_EQ(balloon->getParent(), nullptr) << along;
        waiting->removeFromParent();
        // If it stayed in the logic, the next balloon would burst on this ship as well.
        logic_.removeEnemy(*waiting);
    }
}

TEST_F(PufferBalloonTest, AShipThatSailsIntoItsReachAfterItLandsBurstsItOnAFuse) {
    const Ref<PufferBalloon> balloon = throwBalloon(landing_);
    const Ref<Enemy> ship = makeEnemy<HeavyGalleonEnemy>();
    changeProperty(*ship, "Armour", 0);
    // Point 34 lies before the landing point at 45, far enough for the balloon to land first.
    launch(*ship, lane_, 34);
    float seconds = 0, reached = -1;
    for (; seconds < 5 && damageTo(*ship) == 0; seconds += kFrameSeconds) {
        step();
        // Keeps the first moment within reach; -1 stands for not yet.
        if (reached < 0 && std::abs(ship->getPositionX() - balloon->getPositionX()) <= reach_) reached = seconds;
    }
    ASSERT_GT(reached, kThrowSeconds + 0.2f) << "comes in after the landing";
    const float burst = 0.6f * balloon->animationDurationForName("explode");
    EXPECT_NEAR(seconds - reached, kFuseSeconds + burst, 0.1f);
}

TEST_F(PufferBalloonTest, EachBalloonInReachBurstsOnceAndDealsItsOwnDamage) {
    const Ref<PufferBalloon> first = throwBalloon(landing_);
    const Ref<PufferBalloon> second = throwBalloon(landing_ + Point{20, 0});
    // The throw takes 1.25 s, so both balloons have landed and lie waiting before any ship is
    // near.
    step(1.5f);
    const Ref<Enemy> ship = sturdy(landing_);
    const Ref<Enemy> armoured = sturdy(landing_);
    changeProperty(*armoured, "Armour", 50);
    // The fuse burns for 0.3 s. The third ship thus arrives while it burns and must not cause a
    // further burst.
    step(0.2f);
    sturdy(landing_);
    step(2);
    // Two balloons deal 100 each, which makes 200, or 100 behind 50 % armour.
    EXPECT_EQ(damageTo(*ship), 200);
    EXPECT_EQ(damageTo(*armoured), 100);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
}

class FlyingBombTest : public PlayerUnitTest {
protected:
    // Stands in for the tower's power: it supplies the bomb's figures and notes when the bomb
    // dives and when it has gone. The damage text is a member because damage() returns a reference
    // to it.
    struct Owner : Node, FlyingBombDelegateProtocol {
        void flyingBombWillExplode(FlyingBomb&) override { dived = currentGameTime(); }
        void flyingBombDidExplode(FlyingBomb&) override { gone = currentGameTime(); }
        float activationRadius() const override { return reach; }
        float explosionRadius() const override { return 60; }
        const std::string& damage() const override { return damageText; }

        float reach = 0;
        float dived = -1, gone = -1;
        std::string damageText = "50-51";
    };

    /// Sets off along the lane from its start.
    Ref<FlyingBomb> launchBomb() {
        Ref<FlyingBomb> bomb = makeEnemy<FlyingBomb>();
        EXPECT_TRUE(bomb->initEnemy(lane_->getSmoothPathPointAtIndex(0), *owner_));
        bomb->setPath(lane_);
        bomb->setVelocityToMaxSpeed();
        bomb->resumeFollowingPath();
        field_->addChild(bomb);
        return bomb;
    }

    Ref<Owner> owner_ = add(make<Owner>());
};

TEST_F(FlyingBombTest, ItDivesOnceAndLeavesWhenBothTheBlastAndItsDamageAreOver) {
    // The dive takes 0.6 s for every 50 points, and the blast's pictures 16 / 12 s.
    const struct { float reach, damageAfter, goneAfter; } cases[] = {{150, 1.8f, 1.8f}, {80, 0.96f, 16.0f / 12}};
    // With a reach of 150 the dive takes 3 × 0.6 = 1.8 s, longer than the blast's 1.33 s, so the
    // bomb leaves when the damage falls. With 80 the damage falls at 0.96 s and the bomb stays
    // until its pictures end.
    for (const auto& [reach, damageAfter, goneAfter] : cases) {
        owner_->reach = reach;
        owner_->dived = owner_->gone = -1;
        const Ref<FlyingBomb> bomb = launchBomb();
        // This flier hangs over the lane well before the ships, so the bomb passes it first and
        // must not dive. The other one hangs among the ships and must come through the blast
        // unhurt.
        const Ref<Enemy> flier = moor<GyrocopterEnemy>({250, 300});
        const Ref<Enemy> ship = sturdy({650, 300});
        const Ref<Enemy> second = sturdy({652, 300});
        const Ref<Enemy> overhead = moor<GyrocopterEnemy>({648, 300});
        const auto hurt = [](const Enemy& unit) { return damageTo(unit) > 0; };
        ASSERT_TRUE(stepUntil([&] { return owner_->dived >= 0; }, 15));
        EXPECT_GT(bomb->getPositionX(), 400) << "the flier did not set it off";

        ASSERT_TRUE(stepUntil([&] { return hurt(*ship); }, 3));
        EXPECT_NEAR(clock_->seconds - owner_->dived, damageAfter, 0.05f) << reach;
        EXPECT_EQ(damageTo(*ship), 50);
        EXPECT_EQ(damageTo(*second), 50);
        EXPECT_FALSE(hurt(*flier) || hurt(*overhead));
        ASSERT_TRUE(stepUntil([&] { return !bomb->getParent(); }, 3));
        EXPECT_NEAR(owner_->gone - owner_->dived, goneAfter, 0.05f) << reach;
        // A second dive or blast within this second would raise the loss above 50.
        step(1);
        EXPECT_EQ(damageTo(*ship), 50) << "one dive";
        for (const Ref<Enemy>& unit : {flier, ship, second, overhead}) {
            unit->removeFromParent();
            logic_.removeEnemy(*unit);
        }
    }
}

}  // namespace
}  // namespace ombrelast
