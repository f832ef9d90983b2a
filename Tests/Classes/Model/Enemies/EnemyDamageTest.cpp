/*
 * Follows an enemy from its first scratch to its wreck, with armour, hex, poison, payment and the
 * effects drawn on it. Units are mostly moored, so that they stay in place while
 * modifyHPModifiedBy() or kill() takes their HP. The outcome is read from the unit, from referee_,
 * which counts deaths and attacks, and from field_, whose number of children shows whether
 * anything was left behind. Time passes through step(), which lets the tests look shortly before
 * and shortly after an effect is due.
 */
#include <set>

#include "Classes/Model/Enemies/Effects/DeathAnimation.h"
#include "Classes/Model/Enemies/Effects/HPDrainEffect.h"
#include "Classes/Model/Enemies/Effects/HealthBar.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Combat.h"
#include "Tests/Classes/Model/Enemies/EnemyTest.h"

namespace ombrelast {
namespace {

using EnemyDamageTest = EnemyTest;

// A damager that keeps a tally. The change it is told of is negative for damage, so subtracting it
// makes dealt grow: a change of -2 adds 2.
struct Gun : Object, EnemyDamagerProtocol {
    bool applyHexWhenAttacking() const override { return usesHex; }
    void damagedEnemy(EnemyProtocol&, float delta) override { dealt -= delta; }
    void killedEnemy(EnemyProtocol&) override { ++kills; }

    bool usesHex = true;
    float dealt = 0;
    int kills = 0;
};

TEST_F(EnemyDamageTest, HealthBarShowsOnlyWhileHurtAndHealingStopsAtTheMaximum) {
    const auto unit = moor();
    EXPECT_FALSE(unit->getHealthBar()->isVisible());
    unit->modifyHPModifiedBy(-1, nullptr);
    EXPECT_TRUE(unit->getHealthBar()->isVisible());
    // The unit lacks 1 HP and is given 50; the surplus is dropped, and the bar hides again at full
    // health.
    unit->modifyHPModifiedBy(50, nullptr);
    EXPECT_EQ(unit->HP(), unit->getMaxHP());
    EXPECT_FALSE(unit->getHealthBar()->isVisible());
}

TEST_F(EnemyDamageTest, UnitsOffTheMapCannotBeHurt) {
    // The corner at x = 1024 still belongs to the map, while a tenth of a point beyond the left
    // edge does not. A hit out there changes nothing.
    EXPECT_TRUE(moor({1024, 0})->isValid());
    const auto outside = moor({-0.1f, 300});
    kill(*outside);
    EXPECT_EQ(outside->HP(), outside->getMaxHP());
}

TEST_F(EnemyDamageTest, ModifiersAddUpAndKeepTheirLimits) {
    const auto unit = moor<ArmourEnemy>();
    unit->setSpeedModifier(-0.6f);
    // 1 - 0.6 - 0.6 would be -0.2, but the value read stops at 0.001, so the unit does not come to
    // a halt or sail backwards.
    unit->setSpeedModifier(-0.6f);
    EXPECT_FLOAT_EQ(unit->getSpeedModifier(), 0.001f);
    unit->setSpeedModifier(0.6f);
    // The limit applies to what is read and not to the sum behind it: -0.2 + 0.6 gives 0.4,
    // whereas starting again from 0.001 would give 0.601.
    EXPECT_NEAR(unit->getSpeedModifier(), 0.4f, 1e-5f);

    unit->setArmourModifier(-1.5f);
    // Armour below zero counts as none, so a hit of 1 stays 1. Too much armour stops the whole
    // hit, and it does not turn it into healing.
    EXPECT_EQ(afterArmour(1, unit->getArmour()), 1);
    unit->setArmourModifier(100);
    EXPECT_EQ(afterArmour(1, unit->getArmour()), 0);
}

TEST_F(EnemyDamageTest, HexAmplifiesWillingDamagersForFourSeconds) {
    PlayerProfile::sharedInstance().setVoodooTowerHexUpgrade(2);
    const auto unit = moor();
    Gun gun;
    const auto hit = [&] {
        // The tally starts from zero for each hit, so the lambda returns what this one hit dealt.
        gun.dealt = 0;
        unit->modifyHPModifiedBy(-1, &gun);
        return gun.dealt;
    };
    unit->setHexed(true);
    EXPECT_EQ(hit(), 2);
    gun.usesHex = false;
    EXPECT_EQ(hit(), 1);
    gun.usesHex = true;
    step(4.1f);
    EXPECT_EQ(hit(), 1);
}

TEST_F(EnemyDamageTest, PoisonIsRenewedRatherThanStackedAndOutlivesItsVictimSafely) {
    // Each dose deals 1 point at 1 and at 2 seconds and ends at 2.5. The first has done 2 when it
    // is renewed at 2.1 seconds, and the renewed one does 2 more, which makes 4. The single
    // emitter shows that the doses do not lie on top of each other.
    const Value poison = Value::dictionary({{"damage", 1}, {"interval", 1}, {"duration", 2.5f}});
    auto unit = moor();
    unit->becomePoisonedWithAttributes(poison);
    step(2.1f);
    unit->becomePoisonedWithAttributes(poison);
    EXPECT_EQ(unit->getEmitters().size(), 1u);
    step(4);
    EXPECT_FALSE(unit->isPoisoned());
    EXPECT_EQ(unit->getMaxHP() - unit->HP(), 4);

    unit->becomePoisonedWithAttributes(poison);
    kill(*unit);
    // The test lets go of its unit while the poison still has time to run, so the rest of it must
    // not depend on the victim being there.
    unit = nullptr;
    step(6);
    EXPECT_EQ(field_->getChildrenCount(), 0);
}

struct Flagship : RaftEnemy {
    bool isBoss() const override { return true; }
};

TEST_F(EnemyDamageTest, DeathIsAnnouncedAfterASixthOfASecondAndLeavesAWreckForAWhile) {
    Enemy::setIsKillEnemyProtocol(true);
    const auto unit = moor();
    Gun gun;
    unit->modifyHPModifiedBy(-unit->HP(), &gun);
    // The damager is credited in the hit itself, whereas the referee hears of the death between
    // 0.1 and 0.25 seconds later.
    EXPECT_EQ(gun.kills, 1);
    step(0.1f);
    EXPECT_EQ(referee_->deaths, 0);
    step(0.15f);
    EXPECT_EQ(referee_->deaths, 1);
    EXPECT_EQ(unit->getParent(), nullptr);
    EXPECT_EQ(DeathAnimation::deathAnimations().size(), 1u);
    step(3);
    EXPECT_TRUE(DeathAnimation::deathAnimations().empty());

    // A boss's death is announced in the frame in which a timer sinks it.
    const auto boss = moor<Flagship>();
    // A delay of 0 without repeats runs in the next frame. The boss must be announced in that same
    // step, without the pause that other units have.
    boss->schedule(
        "sink", [&](float) { kill(*boss); }, 0, 0);
    step();
    EXPECT_EQ(referee_->deaths, 2);
}

TEST_F(EnemyDamageTest, TheDeadStayDeadAndPayOnce) {
    const auto unit = sail(addStraightLane());
    unit->setHasToes(true);
    unit->innerDie();
    const float toes = PlayerProfile::sharedInstance().levelToes;
    // The pay is twice the number shown on the toe, which runs from 8 to 14; hence 16 to 28.
    EXPECT_THAT(toes, testing::AllOf(testing::Ge(16), testing::Le(28)));

    // Each of these calls could revive the unit, pay for it again or count it as an attack. After
    // the first death they must all come to nothing.
    unit->resumeFollowingPath();
    EXPECT_FALSE(unit->getFollowingPath());
    EXPECT_FALSE(unit->isValid());
    unit->innerDie();
    unit->die();
    unit->attackMothership();
    step(3);
    EXPECT_EQ(PlayerProfile::sharedInstance().levelToes, toes);
    EXPECT_EQ(referee_->deaths, 1);
    EXPECT_EQ(referee_->attacks, 0);
    EXPECT_EQ(field_->getChildrenCount(), 0);
}

// The toe shows half of what a carrier pays, from 8 to 14, above the unit and higher above a flier, and then fades.
TEST_F(EnemyDamageTest, AToeCarrierShowsHalfOfWhatItPays) {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    std::set<int> shown;
    // Sixty kills are meant to bring up both ends of the range. If the seven numbers are equally
    // likely, a given end stays away about once in 10,000 runs.
    for (int kill = 0; kill < 60; ++kill) {
        const Ref<Enemy> unit = kill % 2 ? Ref<Enemy>(moor<GyrocopterEnemy>()) : Ref<Enemy>(moor());
        unit->setHasToes(true);
        const float before = profile.levelToes;
        const int children = field_->getChildrenCount();
        unit->die();
        ASSERT_EQ(field_->getChildrenCount(), children + 1);
        // The toe is the newest child and so the last. The Ref keeps it alive, so that its parent
        // can still be asked for after it has faded.
        const Ref<Node> toe = field_->getChildren().back();
        const auto* label = as<LabelBMFont>(toe->getChildren().front());
        ASSERT_TRUE(label);
        const int number = std::stoi(label->getString().substr(1));
        // std::stoi stops at the first character that is no digit, so the text is built again and
        // compared to rule out anything behind the number.
        EXPECT_EQ(label->getString(), format("+%d", number));
        EXPECT_EQ(profile.levelToes - before, 2 * number);
        EXPECT_THAT(toe->getPosition(), isNear(unit->getPosition() + Point(10, unit->isFlying() ? 120 : 50)));
        shown.insert(number);
        step(1.6f);
        EXPECT_FALSE(toe->getParent());
    }
    EXPECT_EQ(*shown.begin(), 8);
    EXPECT_EQ(*shown.rbegin(), 14);
}

TEST_F(EnemyDamageTest, AUnitWithoutALoadableWreckStillLeavesTheField) {
    // The empty name and the unknown one both have to lead to an announced death and an empty
    // field. A problem that names the missing wreck must be reported.
    for (const char* name : {"", "no_such_wreck"}) {
        const auto unit = moor();
        changeProperty(*unit, "DeathAnimation", name);
        kill(*unit);
    }
    step(0.3f);
    EXPECT_EQ(referee_->deaths, 2);
    EXPECT_EQ(field_->getChildrenCount(), 0);
    EXPECT_THAT(takeProblems(), testing::Contains(testing::HasSubstr("no_such_wreck")));
}

TEST_F(EnemyDamageTest, OverlaysComeAndGoWithoutLeftovers) {
    const auto unit = moor();
    const int children = unit->getChildrenCount();
    // The second round adds a shield and wind while the first ones are still there. Unless they
    // replace them, a single removal leaves children behind.
    for (const char* shield : {"shield_target", "berserker_shield_target"}) {
        unit->addShieldWithFilename(shield);
        unit->addWindEffect();
    }
    unit->updateOrientation(SpriteOrientation::Left);
    // A ship facing left is mirrored as a whole, so the shield's own -1 cancels that and shows it
    // the right way round.
    EXPECT_EQ(unit->getShield()->getScaleX(), -1);
    EXPECT_FALSE(unit->getSecondWindEffect()->isVisible());
    unit->removeShield();
    unit->removeWindEffect();
    EXPECT_EQ(unit->getChildrenCount(), children);
}

// The gust sits on the bow for each facing: two mirrored puffs in front of or behind the hull, one from the side.
TEST_F(EnemyDamageTest, TheWindFollowsTheFacingOfItsShip) {
    struct Placing {
        SpriteOrientation facing;
        Point first;  // in parts of the unit's width and height
        bool twoPuffs;
        int z;
    };
    const auto unit = moor();
    unit->addWindEffect();
    const auto [width, height] = unit->getContentSize();
    // Back comes twice, because after the side view with its single puff the second one has to
    // appear again.
    for (const Placing& placing : {Placing{SpriteOrientation::Back, {1 / 3.5f, 1 / 7.7f}, true, -1},
                                   Placing{SpriteOrientation::Front, {1 / 4.5f, 1 / 3.7f}, true, 10},
                                   Placing{SpriteOrientation::Right, {1 / 2.3f, 1 / 3.6f}, false, 10},
                                   Placing{SpriteOrientation::Back, {1 / 3.5f, 1 / 7.7f}, true, -1}}) {
        unit->updateOrientation(placing.facing);
        const RSAnimatedSprite* first = unit->getWindEffect();
        const RSAnimatedSprite* second = unit->getSecondWindEffect();
        const auto facing = static_cast<int>(placing.facing);
        EXPECT_THAT(first->getPosition(), isNear({placing.first.x * width, placing.first.y * height}, 0.01f)) << facing;
        EXPECT_EQ(first->getZOrder(), placing.z) << facing;
        EXPECT_EQ(second->isVisible(), placing.twoPuffs) << facing;
        if (!placing.twoPuffs) continue;
        EXPECT_THAT(second->getPosition(), isNear({0.75f * width, placing.first.y * height}, 0.01f)) << facing;
        EXPECT_EQ(second->getScaleX(), -1) << facing;
        EXPECT_EQ(second->getZOrder(), placing.z) << facing;
    }
}

TEST_F(EnemyDamageTest, DrainedDropsFlyOnAfterTheirVictimIsGone) {
    const auto drainer = moor({700, 300});
    auto victim = moor();
    HPDrainEffect::addDrops(*victim, *drainer);
    // The drainer, the victim and 8 drops make 10. At the end the drainer alone is left.
    EXPECT_EQ(field_->getChildrenCount(), 10);
    kill(*victim);
    victim = nullptr;
    step(1.6f);
    EXPECT_THAT(field_->getChildByTag(HPDrainEffect::kTag)->getPosition(), isNear(drainer->targetPosition(), 40));
    step(2);
    EXPECT_EQ(field_->getChildrenCount(), 1);
}

}  // namespace
}  // namespace ombrelast
