/*
 * Checks the mothership's lives, cannons, powers and birds on a bare field, without opening a
 * level. The fixture registers the ship and a referee with the battle logic before each test, so
 * hits, shots and defeats can be read back from shared state. Tests then place targets by hand,
 * trigger one action and step time, often comparing the referee's clock with an expected delay.
 */
#include "Classes/Model/Mothership/Mothership.h"

#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Mothership/Birds.h"
#include "Classes/Model/Mothership/PiratePower.h"
#include "Classes/Model/Towers/DroneTower.h"
#include "Classes/Model/Towers/Projectiles/BombardProjectile.h"
#include "Tests/Classes/Model/Enemies/EnemyTest.h"

namespace ombrelast {
namespace {

class MothershipTest : public EnemyTest {
protected:
    MothershipTest() {
        clock_->scheduleUpdate();
        logic_.setDelegate(clock_);
        ship_ = Mothership::createMothership();
        ship_->setPosition({800, 300});
        field_->addChild(ship_);
        logic_.setMothership(ship_);
    }

    // Builds and initialises a power in one call; the returned reference keeps it alive long
    // enough to fire it from a temporary.
    template <class Power>
    Ref<Power> power() {
        Ref<Power> made = make<Power>();
        made->initWithParent(&scene());
        return made;
    }

    bool isBrawling() const {
        // Hidden parts are ignored, so a fight sprite that stays attached but invisible counts as
        // no brawl.
        return std::ranges::any_of(ship_->getChildren(), [](const Node* part) {
            return part->isVisible() && part->debugName().starts_with("pirate_boat_fight");
        });
    }

    Ref<TimedReferee> clock_ = add(make<TimedReferee>());
    Ref<Mothership> ship_;
};

TEST_F(MothershipTest, EachHitProlongsTheBrawlAndTheLastLifeEndsTheGameOnce) {
    ship_->setLives(5);
    ship_->looseLives(1);
    EXPECT_EQ(logic_.getIntensity(), 0);
    step(1);
    ship_->looseLives(1);
    EXPECT_EQ(logic_.getIntensity(), 1);
    // Two seconds after the first hit but only one after the second, the brawl still runs; it is
    // over 1.6 s after the second.
    step(1);
    EXPECT_TRUE(isBrawling());
    step(0.6f);
    EXPECT_FALSE(isBrawling());

    // Three lives are left, so losing ten must stop at 0, and the further hit must not report a
    // second defeat.
    ship_->looseLives(10);
    ship_->looseLives(1);
    EXPECT_EQ(ship_->getLives(), 0);
    EXPECT_EQ(clock_->defeats, 1);
}

TEST_F(MothershipTest, ShotsLeaveFromTheSideThatFacesTheTarget) {
    using enum Mothership::Cannon;
    // Offsets are from the ship, with y pointing up. The back cannon takes over at a lower height
    // on the left (between 30 and 40) than on the right (between 40 and 50).
    const std::pair<Point, Mothership::Cannon> cases[] = {
        {{-100, 30}, Left}, {{-100, -100}, Left}, {{0, -100}, MidLeft}, {{100, -50}, MidRight},
        {{100, 40}, Right}, {{100, 50}, Back},    {{-100, 40}, Back}};
    for (const auto& [offset, cannon] : cases)
        EXPECT_EQ(ship_->chooseCannonForTargetPosition(ship_->getPosition() + offset), cannon) << offset.x << offset.y;
}

TEST_F(MothershipTest, TheRotatingCannonFiresIntoItsSectorAndWaitsForItsReload) {
    const Ref<Enemy> target = moor<HeavyGalleonEnemy>({580, 320});
    // Turned this way the cannon does not cover the target, so 7 s must pass without damage.
    ship_->setRotaCannonAngle(90);
    step(7);
    EXPECT_EQ(target->HP(), target->getMaxHP());

    ship_->setupRotaCannon();
    const auto fired = [this] { return !logic_.getBombardProjectiles().empty(); };
    ASSERT_TRUE(stepUntil(fired, ship_->rotaCannonReloadTime() / 2 + 0.1f));
    const float first = clock_->seconds;
    // The first shell has to be gone before the next wait, or that wait would end at once on the
    // same shell.
    ASSERT_TRUE(stepUntil([&] { return !fired(); }));
    EXPECT_LT(target->HP(), target->getMaxHP());
    ASSERT_TRUE(stepUntil(fired));
    EXPECT_NEAR(clock_->seconds - first, ship_->rotaCannonReloadTime(), 0.1f);
}

TEST_F(MothershipTest, ASalvosShellsLeaveOneByOneAndLandAroundTheTap) {
    const Point tap{400, 200};
    const Ref<Enemy> target = moor<HeavyGalleonEnemy>(tap);
    const Ref<BombardPower> bombard = power<BombardPower>();
    ASSERT_TRUE(bombard->fireWithTargetPosition(tap));
    EXPECT_FALSE(bombard->isBusy());

    // A copy of the list, so all six shells can still be counted after the logic drops them.
    const auto shells = logic_.getBombardProjectiles();
    ASSERT_EQ(shells.size(), 6u);
    for (size_t index = 0; index < shells.size(); ++index)
        EXPECT_TRUE(isInRange(tap, index <= 3 ? 42 : 80, shells[index]->getTargetPosition()));
    // Shells appear 1/24 s apart, the first at 0.25 s and the sixth at about 0.46 s. The tolerance
    // of 0.04 s is just under one gap, so a shell a whole place early or late fails.
    for (int out = 1; out <= 6; ++out) {
        ASSERT_TRUE(stepUntil([&] { return std::ranges::count_if(shells, &Node::isVisible) == out; }, 0.3f));
        EXPECT_NEAR(clock_->seconds, 0.25f + static_cast<float>(out - 1) / 24, 0.04f);
    }
    step(2);
    EXPECT_LT(target->HP(), target->getMaxHP());
    EXPECT_EQ(ship_->getRotation(), 0);
}

TEST_F(MothershipTest, AMortarShellStaysBehindTheHullUntilItIsClearOfHer) {
    ship_->setZOrder(MapShared::calculateZOrderWithLayer(MapShared::kUnitLayer, 300));
    // The target is straight above the ship, so the shell has to cross her hull on its way.
    power<BombardPower>()->fireWithTargetPosition({800, 650});
    const Ref<BombardProjectile> shell = logic_.getBombardProjectiles().front();
    while (ship_->boundingBox().containsPoint(shell->getPosition())) {
        ASSERT_LT(shell->getZOrder(), ship_->getZOrder());
        step();
    }
    // The order may change only on the frame after the shell leaves the hull's box.
    step();
    EXPECT_GT(shell->getZOrder(), ship_->getZOrder());
}

TEST_F(MothershipTest, TheDroneFliesOnlyToOpenWater) {
    const Ref<PathFinder> sea = PathFinder::create();
    for (Point corner : {Point{100, 100}, Point{1000, 100}, Point{1000, 700}, Point{100, 700}})
        sea->addPointWithPosition(corner);
    logic_.getWaterAreas() = logic_.getWaterAreasMerged() = {sea};

    const Ref<DronePower> drone = power<DronePower>();
    // This point is 25 from the left edge of the water and is refused, while 135, at 35 from it,
    // is accepted. A refusal must leave no tower behind.
    EXPECT_FALSE(drone->fireWithTargetPosition({125, 400}));
    EXPECT_TRUE(logic_.getTowers().empty());
    ASSERT_TRUE(drone->fireWithTargetPosition({135, 400}));
    step(1.6f);
    EXPECT_TRUE(drone->isBusy());
    step(2);
    EXPECT_FALSE(drone->isBusy());
    ASSERT_EQ(logic_.getTowers().size(), 1u);
    EXPECT_TRUE(logic_.getTowers().front()->isVisible());
    EXPECT_THAT(logic_.getTowers().front()->getPosition(), isNear({135, 400}, 2));
}

TEST_F(MothershipTest, BirdsRideABounceAndReturnToTheirPerches) {
    ship_->setUpToucans({"parrot"});
    // Holding a reference keeps the old bird readable after the ship has let it go.
    const Ref<Bird> replaced = ship_->getToucans().front();
    ship_->setUpToucans({"toucan", "dodo", "love_bird", "parrot"});
    EXPECT_EQ(replaced->getParent(), nullptr);
    // Four names give three birds: "dodo" yields none and must not leave an empty entry.
    ASSERT_EQ(ship_->getToucans().size(), 3u);

    ship_->jellyBounced();
    for (const Ref<Bird>& bird : ship_->getToucans()) EXPECT_EQ(bird->getParent(), ship_.get());
    step(0.3f);
    // Startles the birds in the middle of the bounce, which must not stop them from returning to
    // the field and their perches.
    for (const Ref<Bird>& bird : ship_->getToucans()) bird->shipFired();
    step(8);
    for (const Ref<Bird>& bird : ship_->getToucans()) {
        EXPECT_EQ(bird->getParent(), field_.get());
        EXPECT_EQ(bird->getPosition(), ship_->getPosition() + bird->positionOnShip());
        EXPECT_TRUE(bird->getCurrentAnimation().starts_with("idle"));
    }
}

TEST_F(MothershipTest, EachStartledBirdSettlesAfterItsOwnPause) {
    ship_->setUpToucans({"toucan", "love_bird", "parrot"});
    // Listed in the order of the names above, since both are read by the same index.
    const float pauses[] = {0.2f, 0.3f, 0.1f};
    const std::vector<Ref<Bird>>& birds = ship_->getToucans();
    ASSERT_EQ(birds.size(), std::size(pauses));
    power<BombardPower>()->fireWithTargetPosition({400, 200});

    // -1 means not settled yet, so a bird that never calms down fails the comparison below.
    std::vector<float> settled(birds.size(), -1);
    for (float seconds = 0; seconds < 2; seconds += kFrameSeconds) {
        for (size_t index = 0; index < birds.size(); ++index) {
            const bool idle = birds[index]->getCurrentAnimation().starts_with("idle");
            // Keeps only the first idle frame. A bird still idle right after the shot would record
            // 0 and fail.
            if (idle && settled[index] < 0) settled[index] = seconds;
        }
        step();
    }
    // For example, an action lasting 1 s would settle the three birds at 1.2, 1.3 and 1.1 s.
    for (size_t index = 0; index < birds.size(); ++index)
        EXPECT_NEAR(settled[index], birds[index]->animationDurationForName("action") + pauses[index], 0.05f) << index;
}

}  // namespace
}  // namespace ombrelast
