/*
 * Checks how triggers sense units, change them and let them go again, using small owner nodes that
 * answer a trigger's questions and record what it reports. A test creates a trigger for an owner,
 * moors or sails units around it, steps the battle and reads the event string or the units'
 * health, speed, armour and position. Triggers live as long as their owner stays in the scene, so
 * removing the owner is how many tests end them. The shared trigger manager lists the live ones,
 * and its count shows whether any were left behind.
 */
#include "Classes/Model/Triggers/AuraTriggers.h"
#include "Classes/Model/Triggers/EnemyCollisionTrigger.h"
#include "Classes/Model/Triggers/ImpactTriggers.h"
#include "Classes/Model/Triggers/IntervaledTriggers.h"
#include "Classes/Model/Triggers/SensingTriggers.h"
#include "Classes/Model/Triggers/TriggerManager.h"
#include "Tests/Classes/Model/Enemies/EnemyTest.h"

namespace ombrelast {
namespace {

constexpr Point kCentre{500, 300};

// Joins a scene node to whichever delegate protocol a trigger asks for, so each owner below adds
// just its own answers. The range is a plain field that a test can change, as the cannon test does
// with 400.
template <class Protocol>
struct Owner : Node, Protocol {
    Owner() { setPosition(kCentre); }
    float triggerRange(Trigger&) override { return range; }
    Point triggerPosition(Trigger&) override { return getPosition(); }

    float range = 200;
};

// Writes the history of a trigger as a string, '+' for each report of a unit in range and '-' for
// each departure, so that order and number are checked in one comparison.
struct Watcher : Owner<EnemyInRangeTriggerDelegateProtocol> {
    void enemyInRange(Enemy&) override {
        events += '+';
        // Runs after the '+' is written, so the entry is on record even if the callback ends the
        // trigger.
        if (onEnemy) onEnemy();
    }
    void enemyLeave(Enemy&) override { events += '-'; }

    std::string events;
    std::function<void()> onEnemy;
};

struct Caster : Owner<HPDrainingTriggerProtocol> {
    // Applies the effect at once, with no wind-up between a trigger's activation and its result.
    // The cast means that this owner suits interval triggers only.
    void activateEffect(Trigger& trigger) override { as<IntervaledTrigger>(&trigger)->applyEffect(); }
    void appliedEffectToEnemy(Enemy&, float hp) override { drained += hp; }

    float drained = 0;
};

// Answers with a 40 degree arc around a heading that tests turn by hand: 90 faces right and 270
// faces left.
struct Cannon : Owner<RotaCannonTriggerProtocol> {
    float triggerAngle(Trigger&) override { return 40; }
    float currentAngle(Trigger&) override { return heading; }
    float rotaCannonPositionOffset() override { return 20; }

    float heading = 90;
};

class TriggerTest : public EnemyTest {
protected:
    // An upright rectangle from y 200 to 400, which has the owner's height of 300 in its middle.
    // The first corner is repeated at the end to close the outline.
    Ref<PathFinder> square(float left, float right) {
        Ref<PathFinder> area = PathFinder::create();
        for (Point corner : {Point(left, 200), {right, 200}, {right, 400}, {left, 400}, {left, 200}})
            area->addPointWithPosition(corner);
        return area;
    }

    Ref<Watcher> watcher_ = add(make<Watcher>());
};

TEST_F(TriggerTest, ReportsEachEntryAndExitOnceAndEndsWithItsOwner) {
    const auto trigger = EnemyInRangeTrigger::create(*watcher_);
    trigger->setIgnoredClasses({"ArmourEnemy"});
    const auto doomed = moor(), passing = moor(), staying = moor();
    moor<ArmourEnemy>();
    step(0.2f);
    EXPECT_EQ(watcher_->events, "+++");
    EXPECT_EQ(trigger->getUnitsInRangeCount(), 3);
    kill(*doomed);
    // Only 142 above the centre, yet outside a range of 200: the zone reaches less far vertically
    // than sideways.
    passing->setPosition({500, 442});
    step(0.2f);
    EXPECT_EQ(watcher_->events, "+++--");
    // The one unit still inside gets its '-' when the owner goes, which makes three exits for
    // three entries.
    watcher_->removeFromParent();
    EXPECT_EQ(watcher_->events, "+++---");
    EXPECT_EQ(TriggerManager::sharedTriggerManager().count(), 0);
}

TEST_F(TriggerTest, OnlyTheNamedClassesCountLessTheIgnoredOnes) {
    const auto trigger = EnemyInRangeTrigger::create(*watcher_);
    // The armoured unit is on both lists and the ignored list wins; the row boat is on neither and
    // does not count. That leaves the raft.
    trigger->setValidClasses({"RaftEnemy", "ArmourEnemy"});
    trigger->setIgnoredClasses({"ArmourEnemy"});
    const auto raft = moor();
    moor<ArmourEnemy>();
    moor<RowBoatEnemy>();
    step();
    EXPECT_THAT(trigger->getUnitsInTrigger(), testing::ElementsAre(raft));
    EXPECT_EQ(trigger->getUnitsInRangeCount(), 1);
}

// The manager lists its triggers oldest first; forgetting them all does not end them, and an ended one leaves the list.
TEST_F(TriggerTest, TheManagerListsLiveTriggersOldestFirst) {
    TriggerManager& manager = TriggerManager::sharedTriggerManager();
    const Ref<Trigger> first = EnemyInRangeTrigger::create(*watcher_);
    const Ref<Trigger> second = SpeedModificationTrigger::create(*watcher_, -0.5f);
    EXPECT_THAT(manager.getActiveTriggers(), testing::ElementsAre(first, second));

    // Empties the list only. Both triggers go on working, as the '+' and the halved speed below
    // show.
    manager.removeAllTriggers();
    EXPECT_EQ(manager.count(), 0);
    const auto raft = moor();
    step();
    EXPECT_EQ(watcher_->events, "+");
    EXPECT_FLOAT_EQ(raft->getSpeedModifier(), 0.5f);

    const Ref<Trigger> third = EnemyInRangeTrigger::create(*watcher_);
    const std::vector<Ref<Trigger>> older = {second, first};
    // The third trigger, already listed, keeps its place in front, and the given ones follow in
    // the order they are passed.
    manager.setActiveTriggers(older);
    EXPECT_THAT(manager.getActiveTriggers(), testing::ElementsAre(third, second, first));
    // Ending the slow zone gives the raft its full speed back although it has not moved out.
    second->destroyTrigger();
    EXPECT_THAT(manager.getActiveTriggers(), testing::ElementsAre(third, first));
    EXPECT_FLOAT_EQ(raft->getSpeedModifier(), 1);
}

TEST_F(TriggerTest, AUnitIsTickedFromTheFrameAfterItEntered) {
    TwisterTrigger::create(*watcher_);
    const auto unit = moor();
    // The unit enters in this frame without a report. Each of the next two frames adds a '+',
    // unlike the range trigger, which reports an entry once.
    step();
    EXPECT_EQ(watcher_->events, "");
    step();
    step();
    EXPECT_EQ(watcher_->events, "++");
    unit->setPosition({50, 50});
    step();
    EXPECT_EQ(watcher_->events, "++-");
}

TEST_F(TriggerTest, EndedFromItsOwnCallbackItStillBalancesEveryEntry) {
    const auto trigger = EnemyInRangeTrigger::create(*watcher_);
    const auto leaving = moor();
    moor();
    step();
    // This unit leaves in the same update in which two others arrive, so entries and exits have to
    // be settled together.
    leaving->setPosition({50, 50});
    moor();
    moor();
    // Set after the first step, so the first two entries pass untouched and the third one ends the
    // trigger.
    watcher_->onEnemy = [&] { trigger->destroyTrigger(); };
    step(0.2f);
    watcher_->removeFromParent();
    // Three entries were reported: the two early units and one newcomer. Each gets its '-', while
    // the second newcomer was never announced and so gets neither sign. Removing the owner
    // afterwards adds nothing.
    EXPECT_EQ(watcher_->events, "+++---");
}

TEST_F(TriggerTest, OfOverlappingSlowZonesOnlyTheStrongerHolds) {
    SpeedModificationTrigger::create(*watcher_, -0.2f, square(100, 700));
    SpeedModificationTrigger::create(*watcher_, -0.5f, square(400, 600));
    const auto raft = moor();
    // At 500 both zones apply and the speed is 0.5, not the 0.3 that adding them up would give. At
    // 200 and 650 only the wide zone holds, at 800 neither. The last step goes back in to show
    // that the stronger zone takes hold again.
    for (const auto& [x, factor] : {std::pair(200, 0.8f), {500, 0.5f}, {650, 0.8f}, {800, 1.0f}, {500, 0.5f}}) {
        raft->setPosition({x, 300});
        step(0.1f);
        EXPECT_FLOAT_EQ(raft->getSpeedModifier(), factor) << x;
    }
}

// Names no enemy type at all, while still recording events like its base.
struct Blind : Watcher {
    EnemyTypeMask affectedEnemyTypesForTrigger(Trigger&) override { return EnemyTypeMask::none(); }
};

// An owner that names no type senses nothing, but a slowing zone of such an owner slows everyone.
TEST_F(TriggerTest, AnOwnerThatNamesNoTypeSensesNothingButItsSlowZoneSlowsAll) {
    const auto owner = add(make<Blind>());
    EnemyInRangeTrigger::create(*owner);
    SpeedModificationTrigger::create(*owner, -0.5f);
    const auto ship = moor();
    const auto flier = moor<GyrocopterEnemy>();
    step();
    EXPECT_EQ(owner->events, "");
    EXPECT_FLOAT_EQ(ship->getSpeedModifier(), 0.5f);
    EXPECT_FLOAT_EQ(flier->getSpeedModifier(), 0.5f);
}

// Two wards of one kind add up: a kind that says it does not stack still allows it.
TEST_F(TriggerTest, AurasHealAndShieldOnlyWhileAUnitIsInside) {
    const auto unit = moor<ArmourEnemy>();
    changeProperty(*unit, "MagicArmour", 10);
    // Starts low enough to leave room for healing: 20 per second for one second makes 70.
    unit->setHP(50);
    HPVariationTrigger::create(*watcher_, 20, false);
    for (int ward = 0; ward < 2; ++ward) {
        const auto trigger = ArmourModificationTrigger::createWithMagicArmour(*watcher_, 0.5f);
        EXPECT_FALSE(trigger->getSupportsStackingTriggers());
    }
    step(1);
    EXPECT_NEAR(unit->HP(), 70, 1);
    // Each ward adds half of the base value: 10 + 5 + 5 = 20.
    EXPECT_FLOAT_EQ(unit->getMagicArmour(), 20);
    EXPECT_TRUE(unit->hasShield());
    unit->setPosition({50, 50});
    step(1);
    // Health already gained stays after the unit has left, whereas armour and shield fall back.
    EXPECT_NEAR(unit->HP(), 70, 1);
    EXPECT_FLOAT_EQ(unit->getMagicArmour(), 10);
    EXPECT_FALSE(unit->hasShield());
}

TEST_F(TriggerTest, TimedBoostsEndOnTimeOrWithTheirCaster) {
    const auto caster = add(make<Caster>());
    const auto unit = moor<ArmourEnemy>();
    const float armour = unit->getArmour();
    // Every 3 seconds a boost of 1 second begins. It is on at 3.5, off at 4.5 and on again at 6.5,
    // so the interval runs from start to start; counted from the end of a boost, the second would
    // not begin before 7.
    IntervaledArmourModificationTrigger::create(*caster, 3, 1, 0.5f);
    WindSpeedModificationTrigger::create(*caster, 3, 1, 0.25f, 0);
    const auto expectBoosted = [&](bool boosted) {
        EXPECT_FLOAT_EQ(unit->getArmour(), boosted ? armour * 1.5f : armour);
        EXPECT_FLOAT_EQ(unit->getSpeedModifier(), boosted ? 1.25f : 1);
        EXPECT_EQ(unit->hasShield(), boosted);
    };
    step(3.5f);
    expectBoosted(true);
    step(1);
    expectBoosted(false);
    step(2);
    expectBoosted(true);
    // Happens in the middle of the second boost, so the effects have to be undone by the caster's
    // removal and not by time running out.
    caster->removeFromParent();
    expectBoosted(false);
}

TEST_F(TriggerTest, ADrainTakesFromOneUnitAtATime) {
    const auto caster = add(make<Caster>());
    const auto first = moor(), second = moor();
    HPDrainingTrigger::create(*caster, 1, 1, 5);
    step(1.5f);
    // The sum is compared because the test does not care which unit was chosen, only that a single
    // portion of 5 was taken from the pair.
    EXPECT_FLOAT_EQ(first->HP() + second->HP(), 2 * first->getMaxHP() - 5);
    EXPECT_EQ(caster->drained, 5);
}

TEST_F(TriggerTest, AShockWaveFadesWithDistanceAndStrikesOnce) {
    const auto centre = moor(), halfway = moor({400, 300}), edge = moor({700, 300});
    // Damage 10 and push 60 shrink evenly to nothing at the range of 200. At the centre the push
    // is the full 60, halfway out it is 30 with 5 damage, and at the edge nothing is left. A unit
    // exactly at the centre has no direction away from it and goes right.
    ShockwaveTrigger::createWithDelegate(*watcher_, nullptr, 10, 60);
    step(1);
    EXPECT_THAT(centre->getPosition(), isNear({560, 300}));
    EXPECT_THAT(halfway->getPosition(), isNear({370, 300}));
    EXPECT_THAT(edge->getPosition(), isNear({700, 300}));
    EXPECT_FLOAT_EQ(halfway->HP(), halfway->getMaxHP() - 5);
    EXPECT_FLOAT_EQ(halfway->getSpeedModifier(), 1);
    // The wave leaves no node behind on its owner.
    EXPECT_EQ(watcher_->getChildrenCount(), 0);

    // The unit now lies at 370, so 130 from the centre, and a push of 600 would carry it 210 to
    // the left. The water begins at 360 and stops it there.
    logic_.setValueObject(square(360, 800), "deepWaterAreas");
    ShockwaveTrigger::createWithDelegate(*watcher_, nullptr, 0, 600);
    step(1);
    EXPECT_THAT(halfway->getPosition(), isNear({360, 300}));
}

TEST_F(TriggerTest, AThrownShipLandsBackOnItsLaneAndSailsOn) {
    const auto ship = sail<ArmourEnemy>(addStraightLane(), 45);
    step();
    // Read before the throw, as the landing is measured against it.
    const float start = ship->getPositionX();
    ThrowBackTrigger::create(*watcher_, nullptr, 10, "150", 50, 10);
    step(0.8f);
    // Around 200 back along the lane, give or take 60. The ship has not taken up its path at this
    // moment, but does so by 1.2 seconds.
    EXPECT_NEAR(ship->getPositionX(), start - 200, 60);
    EXPECT_FALSE(ship->getFollowingPath());
    step(0.4f);
    EXPECT_TRUE(ship->getFollowingPath());
    EXPECT_FLOAT_EQ(ship->HP(), ship->getMaxHP() - 10);
}

TEST_F(TriggerTest, AThrownShipLandsInTheWaterOfItsLaneAndNotInAReachBeside) {
    // Builds a closed strip from x 0 to 1000 and registers the same area in both water layers.
    const auto band = [&](float bottom, float top) {
        Ref<PathFinder> area = PathFinder::create();
        for (Point corner : {Point(0, bottom), {1000, bottom}, {1000, top}, {0, top}, {0, bottom}})
            area->addPointWithPosition(corner);
        for (const char* layer : {"deepWaterAreas", "deepWaterAreasMerged"}) logic_.setValueObject(area, layer);
    };
    band(296, 304);  // the lane's own narrow reach, between two others that a throw's scatter reaches
    band(200, 292);
    band(308, 400);
    const auto lane = addStraightLane();
    // Three ships at different places on the lane give the scatter three chances to put one in the
    // wrong strip.
    const Enemies ships = {sail<ArmourEnemy>(lane, 45), sail<ArmourEnemy>(lane, 50), sail<ArmourEnemy>(lane, 55)};
    step();
    ThrowBackTrigger::create(*watcher_, nullptr, 0, "150", 50, 10);
    step(0.8f);
    // The tolerance of 4 is half the height of the lane's strip, so a ship in either neighbour
    // would fail.
    for (const Ref<Enemy>& ship : ships) EXPECT_NEAR(ship->getPositionY(), 300, 4);
}

TEST_F(TriggerTest, TheKrakenDragsUnitsInBeforeItsBlowLands) {
    const auto loose = moor({600, 300}), held = moor({400, 300});
    // A unit already held by a tentacle is not dragged, but the blow still kills it.
    held->setTentacleAmount(1);
    AbsorbTrigger::create(*watcher_, 1e9f);
    // At 0.4 seconds the loose unit is still alive; by 0.6 both are dead. The damage is far above
    // any health here, so the time of death is the time of the blow.
    step(0.4f);
    EXPECT_GT(loose->HP(), 0);
    step(0.2f);
    EXPECT_TRUE(loose->isDead() && held->isDead());
    EXPECT_THAT(loose->getPosition(), isNear(kCentre));
    EXPECT_THAT(held->getPosition(), isNear({400, 300}));
}

TEST_F(TriggerTest, ShipsQueueBehindARockUntilItGoes) {
    const auto lane = addStraightLane();
    watcher_->setContentSize({100, 100});
    EnemyCollisionTrigger::create(*watcher_, 0.4f);
    // Listed from the front of the lane to the back, an order that the loop below relies on.
    const Enemies ships = {sail(lane, 34), sail(lane, 23), sail(lane, 12)};
    const auto flier = sail<GyrocopterEnemy>(lane, 34);
    step(12);
    // The flier is well past the rock at 500, so the queue does not hold it up.
    EXPECT_GT(flier->getPositionX(), 600);
    // Starts at the rock's centre, so the first ship is measured against the rock and each later
    // one against the ship in front, with a gap of more than 15.
    float ahead = kCentre.x;
    for (const Ref<Enemy>& ship : ships) {
        EXPECT_LT(ship->getSpeedModifier(), 0.01f);
        EXPECT_LT(ship->getPositionX(), ahead - 15);
        ahead = ship->getPositionX();
    }

    watcher_->removeFromParent();
    for (const Ref<Enemy>& ship : ships) EXPECT_FLOAT_EQ(ship->getSpeedModifier(), 1);
    // Nothing may remain listed once the rock is gone, even though the ships were still close
    // together.
    EXPECT_EQ(TriggerManager::sharedTriggerManager().count(), 0);
}

// Every ship that comes into a zone brakes it by a full stop more. A current and a windship's gust together outweigh
// one full stop, yet a ship that they drive in the middle of a queue stands where any other would.
TEST_F(TriggerTest, AQueueStandsBehindARockThoughACurrentAndAGustDriveOneOfIt) {
    constexpr float kCurrent = 0.7f, kGust = 0.6f;
    const auto lane = addStraightLane();
    // Has an owner of its own, so that removing a rock between runs leaves the current flowing.
    SpeedModificationTrigger::create(*add(make<Watcher>()), kCurrent, square(0, 1000));
    // Where the ships stand once the queue has formed, the one at `driven` (if any) also in the gust.
    const auto queue = [&](int driven) {
        const auto rock = add(make<Watcher>());
        rock->setContentSize({100, 100});
        EnemyCollisionTrigger::create(*rock, 0.4f);
        const Enemies ships = {sail(lane, 34), sail(lane, 23), sail(lane, 12)};
        // The gust comes on top of the base speed of 1 and the current, as the sum checked after
        // the rock's removal shows.
        if (driven >= 0) ships[driven]->setSpeedModifier(kGust);
        step(10);
        std::vector<float> stands;
        for (const Ref<Enemy>& ship : ships) stands.push_back(ship->getPositionX());
        // Three more seconds tell a queue that stands from one that still creeps: no ship may move
        // by more than 0.5.
        step(3);
        for (size_t index = 0; index < ships.size(); ++index) {
            EXPECT_LT(ships[index]->getSpeedModifier(), 0.01f) << driven << index;
            EXPECT_NEAR(ships[index]->getPositionX(), stands[index], 0.5f) << driven << index;
        }
        EXPECT_LT(stands[0], kCentre.x) << driven;

        rock->removeFromParent();
        for (size_t index = 0; index < ships.size(); ++index) {
            // With the rock gone, an undriven ship is back at 1 + 0.7 = 1.7 and the driven one at
            // 1 + 0.7 + 0.6 = 2.3.
            const float driving = 1 + kCurrent + (static_cast<int>(index) == driven ? kGust : 0);
            EXPECT_FLOAT_EQ(ships[index]->getSpeedModifier(), driving) << driven << index;
            ships[index]->removeFromParent();
            // Leaves the logic's list as well as the scene, so the next run starts without these
            // ships.
            logic_.removeEnemy(*ships[index]);
        }
        return stands;
    };
    const std::vector<float> undriven = queue(-1);
    // Ahead of the queue or at its end, a driven ship crawls on until the next ship's zone holds it too.
    queue(0);
    queue(2);
    const std::vector<float> stands = queue(1);
    for (size_t index = 0; index < stands.size(); ++index) EXPECT_NEAR(stands[index], undriven[index], 1) << index;
}

TEST_F(TriggerTest, TheRotaCannonPicksTheNearestShipInItsArcBeyondPointBlank) {
    const auto cannon = add(make<Cannon>());
    cannon->range = 400;
    const auto trigger = RotaCannonTrigger::createWithDelegate(*cannon);
    const auto right = moor({750, 320}), left = moor({300, 300});
    // The first lies 100 away, too close to aim at; the second is in the arc but farther than the
    // expected target; the third is nearer but 45 degrees off the heading, outside the arc of 40.
    for (Point ignored : {Point(600, 300), {850, 300}, {650, 450}}) moor(ignored);
    // Nearer than the expected ship and straight ahead, but a flier, so it is passed over.
    moor<GyrocopterEnemy>({700, 300});
    step();
    EXPECT_EQ(trigger->getTargetEnemy(), right);
    cannon->heading = 270;
    // No frame runs after the heading changes, so the target has to be worked out at the moment of
    // the call.
    EXPECT_EQ(trigger->getTargetEnemy(), left);
    cannon->heading = 180;
    EXPECT_FALSE(trigger->getTargetEnemy());
}

}  // namespace
}  // namespace ombrelast
