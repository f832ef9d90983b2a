/*
 * Checks enemies that act on others around them: armour auras, repairs, wind, spawned broods and
 * explosions. Tests place units in or out of reach, let time run until the effect shows, and
 * compare a unit that should feel it with one that should not. The parameterised suite goes
 * through the classes that an aura reaches and checks the exact factor, with spawn() building the
 * unit and the booster itself supplying the expected boost.
 */
#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/Enemies/Effects/DeathAnimation.h"
#include "Classes/Model/Enemies/Eggs.h"
#include "Classes/Model/Enemies/ExplosiveBargeEnemy.h"
#include "Classes/Model/Enemies/MarauderEnemy.h"
#include "Classes/Model/Enemies/NecromancerEnemy.h"
#include "Classes/Model/Enemies/SupportEnemies.h"
#include "Tests/Classes/Model/Enemies/EnemyTest.h"

namespace ombrelast {
namespace {

using AreaEnemyTest = EnemyTest;

TEST_F(AreaEnemyTest, TheDrumArmoursOnlyTheBerserkersFolkAndEndsWithHim) {
    const auto berserker = moor<BerserkerEnemy>();
    const auto hunter = moor<HeadHunterEnemy>({540, 300});
    const auto stranger = moor<ArmourEnemy>({460, 300});
    const float armour = hunter->getArmour();

    ASSERT_TRUE(stepUntil([&] { return berserker->getCurrentAnimation() == "drum_front"; }));
    // The drumming starts before its effect: when the animation begins the armour is still
    // unchanged, and the boost follows within two seconds.
    EXPECT_EQ(hunter->getArmour(), armour);
    ASSERT_TRUE(stepUntil([&] { return hunter->getArmour() > armour; }, 2));
    EXPECT_FALSE(stranger->hasShield());
    kill(*berserker);
    step(0.5f);
    EXPECT_EQ(hunter->getArmour(), armour);
}

TEST_F(AreaEnemyTest, TheMageWardsAndTheTugRepairsWhatIsInRange) {
    const auto near = moor<HeavyGalleonEnemy>({540, 300});
    const auto far = moor<HeavyGalleonEnemy>({900, 300});
    // Both ships lose the same 100 points, so any lead of the near one must come from the repairs.
    // The far one serves as the measure for the ward too.
    for (Enemy* ship : {near.get(), far.get()}) ship->modifyHPModifiedBy(-100, nullptr);
    const auto mage = moor<DarkMageEnemy>();
    moor<EngineeringShipEnemy>();
    step(2);
    EXPECT_GT(near->getMagicArmour(), far->getMagicArmour());
    EXPECT_GT(near->HP(), far->HP());
    // The mage's own ward does not cover him.
    EXPECT_FALSE(mage->hasShield());
}

/// A class that a booster's aura reaches. The boosts multiply a base armour, so each of these needs one.
struct Boosted {
    std::string className;
    bool magic;  // the dark mage's ward; otherwise the berserker's drum

    // Becomes part of the test's name, which may hold only letters and digits and must be unique.
    // The ending keeps classes that appear under both boosters apart, such as the berserker.
    std::string name() const { return className + (magic ? "UnderTheWard" : "UnderTheDrum"); }
    friend std::ostream& operator<<(std::ostream& out, const Boosted& row) { return out << row.name(); }
};

std::vector<Boosted> everyBoostedClass() {
    // The drummer's folk, himself included.
    std::vector<Boosted> rows = {
        {"BerserkerEnemy", false}, {"HeadHunterEnemy", false}, {"SpeedBoatEnemy", false}, {"SkinBalloonEnemy", false}};
    // The mage wards every unit on the field but other mages; loot ships sail outside it.
    for (const auto& [name, create] : enemyClasses())
        if (name != "DarkMageEnemy" && !name.starts_with("LootShip")) rows.push_back({std::string(name), true});
    // Eggs are listed by hand, and spawn() recognises them by the ending of their name.
    rows.push_back({"WaterEgg", true});
    rows.push_back({"FlyingEgg", true});
    return rows;
}

class EveryBoostedClass : public AreaEnemyTest, public testing::WithParamInterface<Boosted> {
protected:
    static Ref<Enemy> spawn(const std::string& className) {
        if (!className.ends_with("Egg")) return ManageObjectName::newEnemyWithName(className);
        const Ref<WaterEgg> egg = className == "FlyingEgg" ? Ref<WaterEgg>(make<FlyingEgg>()) : make<WaterEgg>();
        // An egg needs an enemy to hold, so it is set up around a raft. A failed setup gives null,
        // which the test asserts against.
        return egg->initEnemyWithPolymorphedEnemy(*makeEnemy<RaftEnemy>()) ? egg : nullptr;
    }
};

TEST_P(EveryBoostedClass, GainsWhatTheBoosterGives) {
    const auto& [className, magic] = GetParam();
    const Ref<Enemy> unit = spawn(className);
    ASSERT_TRUE(unit);
    unit->setPosition({520, 300});
    field_->addChild(unit);
    logic_.addEnemy(*unit);
    // Reads the unit anew on each call, so the same lambda serves for the base value and for the
    // boosted one.
    const auto armour = [&, magic = magic] { return magic ? unit->getMagicArmour() : unit->getArmour(); };
    const float base = armour();
    EXPECT_GT(base, 0) << "the boost would be void";

    // A berserker drums for himself as well; a second one would stack.
    float factor = 0;
    if (magic) {
        factor = 1 + moor<DarkMageEnemy>()->getMagicArmourBoost();
    } else {
        // The cast gives null for any class but the berserker, and then a drummer is placed beside
        // the unit.
        auto* own = as<BerserkerEnemy>(unit);
        factor = 1 + (own ? own->getArmourBoost() : moor<BerserkerEnemy>()->getArmourBoost());
    }
    ASSERT_GT(factor, 1);
    ASSERT_TRUE(stepUntil([&] { return armour() != base; }, 10));
    // Checked as soon as the armour changes, so the boost must come in full at once and be applied
    // a single time. With a boost of 0.5, an armour of 20 has to read 30.
    EXPECT_FLOAT_EQ(armour(), base * factor);
}

INSTANTIATE_TEST_SUITE_P(, EveryBoostedClass, testing::ValuesIn(everyBoostedClass()),
                         [](const auto& info) { return info.param.name(); });

TEST_F(AreaEnemyTest, AGustSparesShipsWellBehindTheWindship) {
    const auto lane = addStraightLane();
    // The ships stand at lane points 22, 33 and 44, so one is 11 points behind the windship and
    // the other 11 ahead.
    const auto windship = sail<WindshipEnemy>(lane, 33);
    const auto ahead = sail(lane, 44);
    const auto behind = sail(lane, 22);
    for (Enemy* ship : logic_.getEnemies()) {
        ship->ensurePathIndexIsSet();
        // The ships are held in place, so their order and distances stay the same while the test
        // waits for the gust.
        ship->stopFollowingPath();
    }

    ASSERT_TRUE(stepUntil([&] { return windship->getBlowerEffect()->isVisible(); }));
    EXPECT_GT(ahead->getSpeedModifier(), 1);
    EXPECT_EQ(behind->getSpeedModifier(), 1);
    EXPECT_EQ(windship->getSpeedModifier(), 1);
    step(windship->windDuration() + 0.1f);
    EXPECT_FALSE(windship->getBlowerEffect()->isVisible());
}

TEST_F(AreaEnemyTest, AMarauderGetsAngryOnceAndForGood) {
    const auto marauder = sail<MarauderEnemy>(addStraightLane());
    step(0.2f);
    // Health goes from full to 40 % and back, twice. The anger must outlast the healing, and the
    // second drop must not add the speed bonus again.
    for (const float share : {-0.6f, 0.6f, -0.6f, 0.6f})
        marauder->modifyHPModifiedBy(share * marauder->getMaxHP(), nullptr);
    EXPECT_EQ(marauder->getCurrentAnimation(), "idle_right_angry");
    EXPECT_FLOAT_EQ(marauder->getSpeedModifier(), 1 + marauder->angrySpeedModification());
}

TEST_F(AreaEnemyTest, TheNecromancersBroodSpreadsOverTheLanesNearHim) {
    const auto own = addStraightLane();
    const auto beside = addLane({{50, 330}, {250, 330}, {450, 330}, {650, 330}, {950, 330}}, "EnemyPath01");
    addLane({{50, 600}, {500, 600}, {950, 600}}, "EnemyPath02");
    sail<NecromancerEnemy>(own);
    ASSERT_TRUE(stepUntil([&] { return logic_.getEnemies().size() > 1; }));

    const Enemies units = logic_.getEnemies();
    // The necromancer and three units. The assertion stops the test before the indexes below could
    // run past the end.
    ASSERT_EQ(units.size(), 4u);
    // The brood alternates between the neighbouring lane and his own, and the lane at y = 600 gets
    // nothing. The two that share a lane must not lie on top of each other.
    EXPECT_EQ(units[1]->getPath(), beside.get());
    EXPECT_EQ(units[2]->getPath(), own.get());
    EXPECT_EQ(units[3]->getPath(), beside.get());
    EXPECT_GT(units[1]->getPosition().distance(units[3]->getPosition()), 30);
}

TEST_F(AreaEnemyTest, BargesSetEachOtherOffOnceAndLeaveNothingBehind) {
    const auto first = moor<ExplosiveBargeEnemy>();
    const auto second = moor<ExplosiveBargeEnemy>(first->targetPosition());
    // The second barge does no damage to its own side, so what the witness loses comes from the
    // first blast alone.
    changeProperty(*second, "FriendlyDamage", 0);
    const auto witness = moor<HeavyGalleonEnemy>(first->targetPosition() + Point(70, 0));
    kill(*first);
    EXPECT_TRUE(second->isDead());
    EXPECT_EQ(witness->getMaxHP() - witness->HP(), 60);  // half of 160, less 25 % armour

    step(5);
    // Each barge dies once, although the blast of one reaches the other.
    EXPECT_EQ(referee_->deaths, 2);
    EXPECT_TRUE(DeathAnimation::deathAnimations().empty());
    // The witness is what remains on the field; the barges and their effects are gone.
    EXPECT_EQ(field_->getChildrenCount(), 1);
}

TEST_F(AreaEnemyTest, ABargeThatArrivesExplodesAndStillAttacks) {
    const auto lane = addStraightLane(300);
    sail<ExplosiveBargeEnemy>(lane);
    const auto witness = moor<HeavyGalleonEnemy>({350, 320});
    // Arriving must count as an attack on the mothership and also set off the blast, which the
    // damaged witness near the lane's end shows.
    ASSERT_TRUE(stepUntil([&] { return referee_->attacks == 1; }));
    EXPECT_LT(witness->HP(), witness->getMaxHP());
}

}  // namespace
}  // namespace ombrelast
