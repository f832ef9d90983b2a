/*
 * Tests what sets single kinds of enemy apart: second lives, diving, entrances, moments of safety,
 * jumps and eggs. The first test sends the ordinary classes from enemyClasses() round the same
 * bend, and the others moor one or two units of a kind and step the clock past its special
 * moments. Expected times and amounts come from the unit's own property dictionary or getters, so
 * that new balancing does not break the tests.
 */
#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/Enemies/Eggs.h"
#include "Classes/Model/Enemies/GhostShipEnemy.h"
#include "Classes/Model/Enemies/LootShip.h"
#include "Classes/Model/Enemies/PiranhaEnemy.h"
#include "Classes/Model/Enemies/ResurrectionEnemy.h"
#include "Classes/Model/Enemies/SubmarineEnemy.h"
#include "Classes/Model/Enemies/UndeadEnemies.h"
#include "Classes/Model/Enemies/VespaEnemy.h"
#include "Classes/Model/Towers/SpecialPowers/FlyingBomb.h"
#include "Tests/Classes/Model/Enemies/EnemyTest.h"

namespace ombrelast {
namespace {

using EnemyKindsTest = EnemyTest;

TEST_F(EnemyKindsTest, EveryOrdinaryClassSailsRoundABendFacingItsWayAndDies) {
    // The lane runs right as far as x = 300 and then upwards, so both a side view and a back view
    // are due on the way.
    const auto lane = addLane({{100, 100}, {200, 100}, {300, 100}, {300, 200}, {300, 400}, {300, 700}});
    for (const auto& [name, create] : enemyClasses()) {
        SCOPED_TRACE(name);
        const Ref<Enemy> unit = create();
        ASSERT_TRUE(unit);
        if (unit->isBoss() || as<LootShip>(unit)) continue;
        EXPECT_EQ(unit->getClassName(), name);
        EXPECT_TRUE(Enemy::getPreviewIcon(unit->getClassName()));
        // Some kinds do not turn with their heading. They keep the facing None and show a front
        // animation even when they sail upwards.
        const bool turns = unit->updatesOrientationForAngle(0);

        launch(*unit, lane);
        step(1);
        EXPECT_EQ(unit->getOrientation(), turns ? SpriteOrientation::Right : SpriteOrientation::None);
        ASSERT_TRUE(stepUntil([&] { return unit->getPositionY() > 400; }));
        EXPECT_NEAR(unit->getPositionX(), 300, 40);
        EXPECT_THAT(unit->getCurrentAnimation(), testing::HasSubstr(turns ? "back" : "front"));

        // Some come back, and some have brought company.
        EXPECT_TRUE(stepUntil([&] {
            // Killing is repeated in each frame, since a unit may rise again or leave others
            // behind. The loop walks a copy, as deaths can change the list.
            for (const auto& enemy : Enemies(logic_.getEnemies())) kill(*enemy);
            return field_->getChildrenCount() == 0;
        }));
    }
}

TEST_F(EnemyKindsTest, AnUnknownClassFailsToInitialise) {
    EXPECT_FALSE(make<Enemy>("NoSuchEnemy")->initEnemy());
    EXPECT_FALSE(Enemy::getPreviewIcon("NoSuchEnemy"));
    EXPECT_FALSE(takeProblems().empty());
}

TEST_F(EnemyKindsTest, TheEncyclopediaIntroducesTheHostileClassesButLootShipsPiranhasAndEggs) {
    for (const auto& [name, create] : enemyClasses()) {
        const bool introduced = !name.starts_with("LootShip") && name != "PiranhaEnemy";
        EXPECT_EQ(create()->hasNewEnemyDialog(), introduced) << name;
    }
    for (const Ref<Enemy>& unit :
         {Ref<Enemy>(make<WaterEgg>()), Ref<Enemy>(make<FlyingEgg>()), Ref<Enemy>(make<FlyingBomb>()),
          ManageObjectName::newEnemyWithName("PufferBalloon"), ManageObjectName::newEnemyWithName("HeroPlane2"),
          ManageObjectName::newHiredUnitWithName("NPCFriendlyPirate")})
        EXPECT_FALSE(unit->hasNewEnemyDialog()) << unit->getClassName();
}

TEST_F(EnemyKindsTest, ResurrectionComesBackOnce) {
    const auto unit = moor<ResurrectionEnemy>();
    const Value& properties = unit->getPropertyDictionary();
    // The ratio between the unit's real maximum and the plain property is the difficulty. If a
    // unit listed with 100 HP has 150, the ratio is 1.5 and must apply to the second stage too.
    const float difficulty = unit->getMaxHP() / properties["MaxHP"].asFloat();
    // The hit is far larger than the first life, and none of the surplus may carry over into the
    // second.
    unit->modifyHPModifiedBy(-1e6f, nullptr);
    EXPECT_TRUE(unit->isValid());
    EXPECT_FLOAT_EQ(unit->HP(), properties["MaxHP_StageTwo"].asFloat() * difficulty);
    EXPECT_EQ(unit->speed(), properties["Speed_StageTwo"].asFloat());
    kill(*unit);
    EXPECT_TRUE(unit->isDead());
}

TEST_F(EnemyKindsTest, SubmarineDivesAgainAndAgainAndDoesNotTurnMeanwhile) {
    const auto unit = moor<SubmarineEnemy>();
    // The modifier makes the armour differ from the plain property, so the test notices if
    // surfacing restores the wrong value.
    unit->setArmourModifier(1);
    const float surfaced = unit->getArmour();
    step(unit->diveTime() + 0.1f);
    // A turn during the dive must not replace the diving animation. The same turn is accepted once
    // the boat is submerged.
    unit->updateOrientation(SpriteOrientation::Right);
    EXPECT_EQ(unit->getCurrentAnimation(), "idle_front_dive");

    for (int dive = 0; dive < 2; ++dive) {
        ASSERT_TRUE(stepUntil([&] { return unit->isSubmerged(); }));
        unit->updateOrientation(SpriteOrientation::Right);
        EXPECT_EQ(unit->getCurrentAnimation(), "idle_right_submerged");
        EXPECT_EQ(unit->getArmour(), unit->getPropertyDictionary()["DiveArmour"].asFloat());
        ASSERT_TRUE(stepUntil([&] { return !unit->isSubmerged(); }));
        EXPECT_EQ(unit->getArmour(), surfaced);
    }
}

TEST_F(EnemyKindsTest, GhostsAndUndeadMakeAnEntrance) {
    const auto turtle = moor<UndeadTurtleEnemy>();
    // The lock is set before the first frame, and the turtle must still play its entrance and get
    // from there to its idle animation.
    turtle->setAllowAnimationChange(false);
    const auto ghost = moor<GhostShipEnemy>();
    step(0.1f);
    EXPECT_EQ(turtle->getCurrentAnimation(), "spawn_front");
    EXPECT_FALSE(ghost->isVisible());
    step(ghost->bornTime());
    EXPECT_TRUE(ghost->isVisible());
    EXPECT_EQ(ghost->getCurrentAnimation(), "born");
    step(2);
    EXPECT_EQ(ghost->getCurrentAnimation(), "idle_right");
    EXPECT_EQ(turtle->getCurrentAnimation(), "idle_front");
}

TEST_F(EnemyKindsTest, EachVespaHasItsOwnMomentOfSafety) {
    const auto older = moor<VespaEnemy>();
    // The older one has outlived its safe time when the younger arrives. If they shared one timer,
    // both kills would end alike.
    step(older->getPropertyDictionary()["UnvulnerableTime"].asFloat() + 0.1f);
    const auto younger = moor<VespaEnemy>();
    kill(*older);
    kill(*younger);
    EXPECT_TRUE(older->isDead());
    EXPECT_FALSE(younger->isDead());
}

TEST_F(EnemyKindsTest, APiranhaKilledInTheAirLeavesEvenIfItTurnsOnLanding) {
    const auto unit = moor<PiranhaEnemy>();
    unit->setIsJumping(true);
    kill(*unit);
    step(0.25f);
    // It lands and turns after the deadly hit, and neither may cancel the removal that is under
    // way.
    unit->setIsJumping(false);
    unit->updateOrientation(SpriteOrientation::Back);
    step(0.5f);
    EXPECT_EQ(field_->getChildrenCount(), 0);
}

TEST_F(EnemyKindsTest, AnEggCarriesOnWithTheWorthOfItsUnit) {
    const auto unit = sail<GyrocopterEnemy>(addStraightLane(), 20);
    const auto egg = make<FlyingEgg>();
    // The egg is set up from the flying unit and takes over its worth, its flight and its way
    // along the lane; that is why it moves on past the unit's starting x.
    ASSERT_TRUE(egg->initEnemyWithPolymorphedEnemy(*unit));
    const float start = unit->getPositionX();
    field_->addChild(egg);
    step(2);
    EXPECT_EQ(egg->value(), unit->value());
    EXPECT_TRUE(egg->isFlying());
    EXPECT_GT(egg->getPositionX(), start);
}

}  // namespace
}  // namespace ombrelast
