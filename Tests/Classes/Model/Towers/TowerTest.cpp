/*
 * Runs towers, their shots, powers, sales and visual effects in a simulation that the tests
 * advance with step and stepUntil. A typical test creates a tower with build, gives it an enemy
 * with hulk or sail, lets time pass and then reads damageTo, getLastShotTime or the children of
 * field_. Where exact figures matter, the level's attributes are overwritten, so the result does
 * not hang on the game's data. Upgrades in profile_ and the list of live projectiles are shared by
 * the towers of a test, so some tests sell a tower before they measure the next. Drones are
 * launched and flown in rather than built, which is what the DroneTest fixture adds.
 */
#include "Tests/Classes/Model/Towers/TowerTest.h"

#include <numeric>
#include <set>

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Battle/ZOrderManager.h"
#include "Classes/Model/Towers/Buoy.h"
#include "Classes/Model/Towers/DroneTower.h"
#include "Classes/Model/Towers/Effects/Auras.h"
#include "Classes/Model/Towers/Effects/EnemyOnFireEffect.h"
#include "Classes/Model/Towers/Effects/HarpoonHitWater.h"
#include "Classes/Model/Towers/Effects/UpgradeTowerSmoke.h"
#include "Classes/Model/Towers/GrapeTower.h"
#include "Classes/Model/Towers/GrapeTowerFire.h"
#include "Classes/Model/Towers/LoadingBar.h"
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;

// The parameter is a tower's class name and its level, which the test unpacks in that order.
class EveryTowerTest : public TowerTest, public testing::WithParamInterface<std::tuple<std::string, int>> {};

// Fires twice, sells the tower just as the second shot is registered, and then compares the field
// with its state before the tower was built. Anything the tower, its shots or their effects fail
// to remove shows up as an extra child.
TEST_P(EveryTowerTest, KeepsFiringAndLeavesNothingBehindWhenSoldInMidShot) {
    const auto [className, level] = GetParam();
    const Ref<Enemy> target = sail(addStraightLane(), 30);
    toughen(*target);
    step();
    // Counted with the enemy already on the field but before the tower is built, so the final
    // comparison covers just what the tower brought along.
    const int nodesBefore = field_->getChildrenCount();
    // Held weakly, because a Ref here would keep the sold tower alive and the nullptr check below
    // could not succeed.
    Weak<Tower> tower = build(className, level, target->getPosition() + Point(90, 70));

    ASSERT_TRUE(stepUntil([&] { return damageTo(*target) > 0; }, 4));
    const float firstShot = tower->getLastShotTime();
    // A later shot time is what proves that the tower goes on firing after its first hit. The sale
    // follows at once, while that shot is still under way.
    ASSERT_TRUE(stepUntil([&] { return tower->getLastShotTime() > firstShot; }, 4));
    sell(*tower);
    step(10);
    EXPECT_EQ(tower, nullptr);
    EXPECT_TRUE(shotsHaveLanded());
    EXPECT_EQ(field_->getChildrenCount(), nodesBefore);
    // A slowing effect that outlived the tower would leave the modifier at something other than 1.
    EXPECT_FLOAT_EQ(target->getSpeedModifier(), 1);
}

// The end of Range is excluded, so it yields levels 1 to 5; with four classes that makes 20 cases.
INSTANTIATE_TEST_SUITE_P(Levels, EveryTowerTest,
                         testing::Combine(testing::Values("CannonTower", "ChemTower", "GrapeTower", "VoodooTower"),
                                          testing::Range(1, 6)));

// Both towers have 75 credits in them. Before the waves the full 75 comes back, even for the tower
// with the sale upgrade. Once wave 3 is set, the plain share is 60 %, giving 45, and the upgraded
// grape tower gets its 80 %, giving 60.
TEST_F(TowerTest, SellsForAllBeforeTheWavesAndForAShareAfterwards) {
    const Ref<Tower> voodoo = build("VoodooTower"), grape = build("GrapeTower");
    voodoo->setSpentCredits(75);
    grape->setSpentCredits(75);
    buyUpgrade("GrapeTower", 1);
    profile_.setGrapeTowerSellUpgrade(80);
    EXPECT_EQ(voodoo->sellPrice(), 75);
    EXPECT_EQ(grape->sellPrice(), 75);

    WaveManager::shareManager().readWavesFromFile("level01_waves.plist");
    WaveManager::shareManager().goBackToWave(3);
    EXPECT_EQ(voodoo->sellPrice(), 45);
    EXPECT_EQ(grape->sellPrice(), 60);
}

// 125 less 10 % is 112.5 and must come out as 112, not 113. 95 less 20 % is exactly 76, which
// would expose a calculation that loses a credit on whole results.
TEST_F(TowerTest, DiscountsAreTruncated) {
    buyUpgrade("CannonTower", 3);
    buyUpgrade("ChemTower", 2);
    profile_.setCannonTowerCostReduction(10);
    profile_.setChemTowerDiscountUpgrade(20);
    for (const auto& [className, listed, paid] : {std::tuple{"CannonTower", 125, 112}, {"ChemTower", 95, 76}}) {
        const Ref<Tower> tower = build(className);
        // The discount also applies to the purchase itself: what is booked as spent lies below the
        // cost that the static function reports.
        EXPECT_LT(tower->getSpentCredits(), Tower::cost(className));
        // Puts a known UpgradeCost into the current level, so the expected price follows from the
        // table above and not from the data of the game.
        tower->setAttributesForCurrentLevelDictionary(attributesOf(className, 1, {{"UpgradeCost", listed}}));
        EXPECT_EQ(tower->nextLevelCost(), paid);
    }
}

// Level 4 lists only flying targets here, yet the tower must end up able to hit both kinds, so an
// upgrade adds to the targets of the earlier levels. The powers that come with it are priced with
// the 10 % discount and truncated: 125 gives 112 and 95 gives 85.
TEST_F(TowerTest, AnUpgradeKeepsTheEarlierTargetsAndDiscountsItsFreshPowers) {
    const Ref<Tower> tower = build("CannonTower", 3);
    ASSERT_EQ(tower->getTargetableEnemyTypes(), EnemyTypeMask::surfaceOnly());
    Value levels = tower->getAttributesByLevelArray();
    // Levels count from 1 and the array from 0, so index 3 holds level 4, the one the tower is
    // upgraded to below.
    Value& specialised = levels.edit(3);
    specialised.set("TargetableEnemies", Value::array({"Flying"}));
    specialised.set("Powers", Value::array({Value::dictionary({{"Class", "HellfireMissilePower"}, {"Cost", 125}}),
                                            Value::dictionary({{"Class", "FlyingBombPower"}, {"Cost", 95}})}));
    tower->setAttributesByLevelArray(levels);
    // Bought after the tower was built but before the upgrade, so the new powers have to pick the
    // discount up when the upgrade brings them in.
    buyUpgrade("CannonTower", 3);
    profile_.setCannonTowerCostReduction(10);
    tower->innerUpgradeToLevel(4);

    EXPECT_EQ(tower->getTargetableEnemyTypes(), EnemyTypeMask::all());
    std::vector<int> prices;
    for (const TowerPower* power : tower->getPowers()) prices.push_back(power->getCost());
    EXPECT_THAT(prices, ElementsAre(112, 85));
}

TEST_F(TowerTest, ASpecialisationCostsItsOwnPriceAndAPreviewNothing) {
    const Ref<Tower> tower = build("CannonTower", 3);
    // From level 3 the next level is 4. If levels 4 and 5 cost the same, the check on the credits
    // spent could not tell which price had been charged.
    ASSERT_NE(tower->upgradeCostForLevel(5), tower->nextLevelCost());
    const float spent = tower->getSpentCredits();
    tower->upgradeToLevel(5);
    // The new level is read after a short run of time, so the test does not demand that
    // upgradeToLevel finishes within the call.
    step(0.2f);
    EXPECT_EQ(tower->level(), 5);
    EXPECT_EQ(tower->getSpentCredits() - spent, tower->upgradeCostForLevel(5));
    // Gone before the target appears, so damage to that target could only come from the preview.
    sell(*tower);

    const Ref<Enemy> target = hulk();
    // The second argument makes the tower a preview. It is upgraded and then left beside a target
    // for 3 s, and must neither book credits nor do damage.
    const Ref<Tower> preview = add(Tower::createTowerWithName("GrapeTower", true));
    preview->setPosition(kSpot);
    preview->innerUpgradeToLevel(2, false);
    step(3);
    EXPECT_EQ(preview->getSpentCredits(), 0);
    EXPECT_EQ(damageTo(*target), 0);
}

// Each tower has its own upgrade number and its own percentage, and the range may grow only when
// both are in place. At 20 % both the current and the next range are multiplied by 1.2. The second
// half shortens the voodoo tower's interval of 2 s by 25 % to 1.5 s.
TEST_F(TowerTest, TheTechTreeLengthensEachRangeByItsOwnUpgradeAndQuickensTheVoodooTower) {
    using SetPercent = void (*)(PlayerProfile&, float);
    // Lambdas without captures convert to plain function pointers, which lets one table hold the
    // differently named setters.
    const std::tuple<std::string, int, SetPercent> cases[] = {
        {"CannonTower", 0, [](PlayerProfile& profile, float p) { profile.setCannonTowerRangeUpgrade(p); }},
        {"ChemTower", 0, [](PlayerProfile& profile, float p) { profile.setChemTowerRangeUpgrade(p); }},
        {"GrapeTower", 0, [](PlayerProfile& profile, float p) { profile.setGrapeTowerRangeLV2Upgrade(p); }},
        {"VoodooTower", 1, [](PlayerProfile& profile, float p) { profile.setVoodooTowerRangeUpgrade(p); }},
    };
    for (const auto& [className, upgrade, setPercent] : cases) {
        SCOPED_TRACE(className);
        const Ref<Tower> tower = build(className, 2);
        // For a tower built at level 2, rangeForLevel(2) is the range that follows the present
        // one, as the last check in the loop confirms.
        const float range = tower->range(), next = tower->rangeForLevel(2);
        setPercent(profile_, 20);
        EXPECT_FLOAT_EQ(tower->range(), range);  // not yet bought
        buyUpgrade(className, upgrade);
        // Set again after the purchase, so the expected 20 % holds whatever buying does to the
        // stored percentage.
        setPercent(profile_, 20);
        EXPECT_FLOAT_EQ(tower->range(), range * 1.2f);
        EXPECT_FLOAT_EQ(tower->rangeForLevel(2), next * 1.2f);
        EXPECT_GT(tower->rangeForLevel(2), tower->range());
    }

    const Ref<Tower> voodoo = build("VoodooTower");
    voodoo->setAttributesForCurrentLevelDictionary(attributesOf("VoodooTower", 1, {{"ShotInterval", 2}}));
    buyUpgrade("VoodooTower", 3);
    profile_.setVoodooTowerAttackSpeedUpgrade(25);
    EXPECT_FLOAT_EQ(voodoo->shotInterval(), 1.5f);
    // The last shot time of a tower that has not fired is 0, so its cool-down runs from the start
    // of the clock: interval plus animation, less the seconds already gone.
    EXPECT_FLOAT_EQ(voodoo->remainingCooldown(),
                    1.5f + voodoo->shootAnimationDuration() - clock_->seconds);  // never shot yet
}

// Adds one unknown projectile and one unknown power to level 4. Each must be skipped without
// disturbing its neighbours, which is why the counts are exactly one short of the attributes and
// the tower still hurts its target.
TEST_F(TowerTest, AShotOrPowerOfAClassThatDoesNotExistIsLeftOut) {
    const Ref<Enemy> target = hulk();
    const Ref<Tower> tower = build("VoodooTower", 3);
    Value levels = tower->getAttributesByLevelArray();
    Value& specialised = levels.edit(3);
    specialised.edit("Projectiles").set("Stray", Value::dictionary({{"Class", "NoSuchProjectile"}, {"Delay", 0}}));
    specialised.edit("Powers").append(Value::dictionary({{"Class", "NoSuchPower"}, {"Cost", 10}}));
    tower->setAttributesByLevelArray(levels);
    tower->innerUpgradeToLevel(4);

    EXPECT_EQ(tower->getPowers().size(), tower->attributes()["Powers"].size() - 1);
    EXPECT_TRUE(stepUntil([&] { return damageTo(*target) > 0; }, 5));
    EXPECT_EQ(tower->buildProjectilesTargetingEnemy(target).size(), tower->attributes()["Projectiles"].size() - 1);
}

// A volley has as many balls as the tower has levels, and exactly one of them will hit. Over 20
// volleys the position of that ball is collected, and each position must have turned up. If the
// choice is even, one given ball of three is passed over 20 times with a chance of (2/3)^20, about
// 0.0003.
TEST_F(TowerTest, EachVolleyOfTheSecondAndThirdLevelsLandsOneBallOfItsChoosing) {
    const Ref<Enemy> target = hulk();
    for (const int level : {2, 3}) {
        SCOPED_TRACE(level);
        const Ref<Tower> tower = build("CannonTower", level);
        std::set<int> hitters;
        for (int volley = 0; volley < 20; ++volley) {
            const Projectiles balls = tower->buildProjectilesTargetingEnemy(target);
            ASSERT_EQ(std::ssize(balls), level);
            const auto hitter = std::ranges::find_if(balls, &Projectile::willHitEnemy);
            ASSERT_NE(hitter, balls.end());
            EXPECT_EQ(std::ranges::count_if(balls, &Projectile::willHitEnemy), 1);
            hitters.insert(static_cast<int>(hitter - balls.begin()));
        }
        EXPECT_EQ(std::ssize(hitters), level);
        sell(*tower);
    }
}

// The flier is foremost, but a cannon tower of level 1 cannot hit it, so the leader of the ships
// is chosen. After the upgrade to level 4 the flier counts as well.
TEST_F(TowerTest, AimsAtTheLeaderThatItCanHitAndShootsOnceAPeriod) {
    const Ref<PathFinder> lane = addStraightLane();
    const Ref<Enemy> behind = sail(lane, 36), leader = sail(lane, 42), flier = sail<GyrocopterEnemy>(lane, 48);
    for (Enemy* unit : {behind, leader, flier}) {
        toughen(*unit);
        step();
        // Halted after one step, so the three keep their order and stay within reach for the whole
        // test.
        unit->stopFollowingPath();
    }
    const Ref<Tower> tower = build("CannonTower", 1, leader->getPosition() + Point(0, 60));
    step();
    EXPECT_EQ(tower->getChosenEnemy(), leader);
    ASSERT_EQ(tower->getStatus(), TowerStatus::Busy);

    const float first = tower->getLastShotTime();
    ASSERT_TRUE(stepUntil([&] { return tower->getLastShotTime() > first; }));
    // The period is the interval plus the shooting animation, since the cool-down does not overlap
    // the animation. The tolerance allows for time moving in whole frames.
    EXPECT_NEAR(tower->getLastShotTime() - first, tower->shotInterval() + tower->shootAnimationDuration(), 0.04f);

    tower->innerUpgradeToLevel(4);
    const float upgraded = clock_->seconds;
    ASSERT_TRUE(stepUntil([&] { return tower->getStatus() == TowerStatus::Busy; }));
    // The duration is read after the upgrade, so it is that of level 4.
    EXPECT_NEAR(clock_->seconds - upgraded, 1 + tower->shootAnimationDuration(), 0.06f);

    std::vector<Enemy*> targets;
    for (const Projectile* missile : Projectile::liveProjectiles()) targets.push_back(missile->getTargetEnemy());
    // Four missiles meet three enemies: they are dealt out from the front of the lane to the back,
    // and the fourth starts again with the foremost.
    EXPECT_THAT(targets, ElementsAre(flier, leader, behind, flier));
}

// Covers the two ways a power can fire. One set to WithShot waits for the tower's next shot and
// goes off with it. The other takes the tower for itself: it waits for a running shot to end, then
// blocks further shots until powerDidFire is called.
TEST_F(TowerTest, AnExclusivePowerWaitsForTheShotToEndAndAnotherGoesOffWithTheNextShot) {
    struct CountingPower : TowerPower {
        void fire() override {
            ++fired;
            // Clears the request, so that one request counts as one firing and the test can tell a
            // fresh request from an old one.
            setWaitingToFire(false);
            TowerPower::fire();
        }
        int fired = 0;
    };
    const Ref<Tower> tower = build("VoodooTower");
    const Ref<CountingPower> alone = make<CountingPower>(), along = make<CountingPower>();
    along->setFiringType(PowerFiringType::WithShot);
    tower->setPowers({alone, along});
    along->setWaitingToFire(true);
    tower->powerShouldFire(*along, true);
    // With no enemy about there is no shot to go with, and the request alone must not set the
    // tower to work.
    EXPECT_EQ(tower->getStatus(), TowerStatus::Idle);

    hulk();
    ASSERT_TRUE(stepUntil([&] { return tower->getStatus() == TowerStatus::Busy; }));
    EXPECT_EQ(along->fired, 1);
    const float shot = tower->getLastShotTime();
    // This request stays open through the exclusive power's turn and is met only by the shot at
    // the end of the test.
    along->setWaitingToFire(true);
    alone->setWaitingToFire(true);
    tower->powerShouldFire(*alone, true);
    EXPECT_EQ(alone->fired, 0);  // the shot's animation is still running

    ASSERT_TRUE(stepUntil([&] { return alone->fired == 1; }, 2));
    EXPECT_EQ(tower->getStatus(), TowerStatus::Busy);
    step(5);
    EXPECT_EQ(tower->getLastShotTime(), shot);  // the power still holds the tower
    EXPECT_EQ(along->fired, 1);

    // No time passes between this call and the checks, so the shot, and with it the power that was
    // waiting, must go off inside the call.
    tower->powerDidFire(*alone);
    EXPECT_GT(tower->getLastShotTime(), shot);  // the cool-down is long over
    EXPECT_EQ(along->fired, 2);
}

// Both towers get the same stun and the same target, and their first shot shows when it ended. The
// untouched tower is still silent at 0.5 + 0.9 + 0.3 + 3.1 = 4.8 s and has fired by 5.2 s, which
// fits the 5 s passed in.
TEST_F(TowerTest, AStunEndsByTapsOrByTime) {
    const Ref<Tower> tapped = build("VoodooTower"), left = build("VoodooTower");
    for (Tower* tower : {tapped, left}) tower->stunWithTapCount(3, 4, 5);
    hulk();
    step(0.5f);
    // tapped returns false for each tap during the stun, and true at the end of the test, when the
    // stun is over.
    for (int tap = 0; tap < 4; ++tap) EXPECT_FALSE(tapped->tapped());
    step(0.9f);
    // The taps do not free the tower at once: it is silent 0.9 s after them and has fired 1.2 s
    // after them.
    EXPECT_EQ(tapped->getLastShotTime(), 0);
    step(0.3f);
    EXPECT_GT(tapped->getLastShotTime(), 0);
    EXPECT_EQ(tapped->getChildrenCount(), 0);

    step(3.1f);
    EXPECT_EQ(left->getLastShotTime(), 0);
    step(0.4f);
    EXPECT_GT(left->getLastShotTime(), 0);
    EXPECT_TRUE(left->tapped());
}

// The target takes half the damage. With morale at 10 % a volley does 20 * 1.1 / 2 = 11; once it
// has worn off, the next adds 20 / 2 = 10, for a total of 21.
TEST_F(TowerTest, MoraleRaisesDamageUntilItWearsOff) {
    const Ref<Tower> tower = build("GrapeTower", 1, {100, 700});
    // Equal ends of the damage range take the chance out of the volley.
    tower->setAttributesForCurrentLevelDictionary(attributesOf("GrapeTower", 1, {{"Damage", "20-20"}}));
    const int parts = tower->getChildrenCount();
    const Ref<Enemy> target = hulk({500, 300}, 50);
    profile_.setGeneralMoraleBoostUpgrade(10);
    tower->setMoraleBoostActivated(true);
    // The damage is checked without a step in between, so a grape volley has to hurt its target
    // inside this call.
    tower->buildProjectilesTargetingEnemy(target);
    EXPECT_NEAR(damageTo(*target), 11, 0.01f);
    step(6.5f);
    tower->buildProjectilesTargetingEnemy(target);
    EXPECT_NEAR(damageTo(*target), 21, 0.01f);
    // Whatever the boost added to the tower as a child must have gone with it.
    EXPECT_EQ(tower->getChildrenCount(), parts);
}

// A chance of one in ten gives about 10 critical volleys in 100; the wide band from 2 to 18 keeps
// bad luck from failing the test.
TEST_F(TowerTest, OneVolleyInTenIsCriticalAndATargetWithoutSizeDoesNotHangTheSpray) {
    buyUpgrade("GrapeTower", 4);
    const Ref<Tower> tower = build("GrapeTower", 4);
    const Ref<Enemy> target = hulk();
    // Leaves the spray no area to spread its marks over. Looking for a point inside such an area
    // could go on for ever, so reaching the end of the loop is itself part of the test.
    target->setContentSize({});
    for (int volley = 0; volley < 100; ++volley) tower->buildProjectilesTargetingEnemy(target);
    EXPECT_NEAR(clock_->criticalHits, 10, 8);
}

// Starts a volley by hand and records when each of its marks first becomes visible. Level 1 shows
// them all together; the minigun level shows one every 0.05 s, moving across the target.
TEST_F(TowerTest, AVolleyMarksHitsAndMissesAtOnceOrSweepingAcrossAndFliersShowNoSplashes) {
    // The counts add up to 8, the number of marks expected on a ship. A flier shows 2, which here
    // can only be the count of bFire.
    const Value pattern = Value::dictionary({{"aFire", 3}, {"bFire", 2}, {"cFire", 3}, {"dFire", 0}});
    struct Case {
        int level;
        float secondsBetweenMarks;
    };
    for (const auto& [level, secondsBetweenMarks] : {Case{1, 0}, Case{GrapeTower::kMinigunLevel, 0.05f}}) {
        SCOPED_TRACE(level);
        const Ref<Tower> tower = build("GrapeTower", level, {200, 700});
        // Off the field, the tower cannot fire for itself and add marks or damage. The Ref keeps
        // the object alive for the volley to read.
        sell(*tower);
        tower->setAttributesForCurrentLevelDictionary(attributesOf("GrapeTower", level, {{"ParticleFire", pattern}}));
        const Ref<Enemy> ship = hulk({600, 300}), flier = hulk<GyrocopterEnemy>({600, 300});
        for (Enemy* target : {ship.get(), flier.get()}) {
            const float radius = std::min(target->getContentSize().width, target->getContentSize().height) / 4;
            const Point centre =
                target->getPosition() +
                (target->isFlying() ? Utils::getUnanchoredPosition(target) - target->getPosition() : Point());
            // Down the screen, across the line of fire: from the far side to the near side.
            const Point across = (target->getPosition() - tower->getPosition()).perpendicular().normalized() * -1;

            // Remembers what was on the field beforehand, so that the new children, apart from the
            // volley itself, can be taken as its marks.
            const std::set<Node*> before(field_->getChildren().begin(), field_->getChildren().end());
            const Ref<GrapeTowerFire> volley = make<GrapeTowerFire>();
            field_->addChild(volley);
            ASSERT_TRUE(volley->initWithTower(*tower, target, {10, 0}));
            // Weak, because marks may vanish while time runs. Their positions are copied now,
            // since the checks come after that.
            std::vector<std::pair<Weak<Node>, Point>> marks;
            for (const Ref<Node>& child : field_->getChildren()) {
                if (!before.contains(child) && child != volley) marks.emplace_back(child, child->getPosition());
            }
            // -1 stands for a mark that has not been seen yet; the first visible frame replaces
            // it.
            std::vector<float> shownAfter(marks.size(), -1);
            for (float seconds = kFrameSeconds; seconds < 0.6f; seconds += kFrameSeconds) {
                step();
                // At 0.05 s between marks, the volley must stay on the field until 0.48 s and be
                // gone when the loop ends at 0.6 s. With 0 the limit is negative and nothing is
                // checked here.
                if (seconds < 10 * secondsBetweenMarks - 0.02f) {
                    EXPECT_EQ(volley->getParent(), field_);
                }
                for (size_t i = 0; i < marks.size(); ++i) {
                    if (shownAfter[i] < 0 && marks[i].first && marks[i].first->isVisible()) shownAfter[i] = seconds;
                }
            }
            EXPECT_EQ(volley->getParent(), nullptr);
            EXPECT_EQ(damageTo(*target), 10) << "once for the volley";

            if (target->isFlying()) {
                // Only the hits show, on the body.
                ASSERT_EQ(marks.size(), 2u);
                for (const auto& [mark, position] : marks) EXPECT_LE(position.distance(centre), radius + 0.01f);
                continue;
            }
            ASSERT_EQ(marks.size(), 8u);
            // Sorts indices instead of the marks, so that times and positions can both be looked
            // up by turn.
            std::vector<size_t> order(marks.size());
            std::iota(order.begin(), order.end(), 0);
            std::ranges::sort(order, {}, [&](size_t i) { return shownAfter[i]; });
            // Each shows on the first frame after its turn.
            for (size_t turn = 0; turn < order.size(); ++turn) {
                const float due = static_cast<float>(turn) * secondsBetweenMarks;
                EXPECT_GE(shownAfter[order[turn]], due);
                EXPECT_LE(shownAfter[order[turn]], due + 2.5f * kFrameSeconds);
            }
            // Marks that appear together have no first or last, so the direction of the sweep is
            // checked for the minigun alone.
            if (secondsBetweenMarks == 0) continue;
            // The sign of the dot product tells the side of the centre: negative for the far side,
            // where the sweep begins, and positive for the near side, where it ends.
            EXPECT_LT((marks[order.front()].second - centre).dot(across), 0);
            EXPECT_GT((marks[order.back()].second - centre).dot(across), 0);
        }
    }
}

TEST_F(TowerTest, TheGunnerFacesItsTarget) {
    using enum ShooterOrientation;
    // The same direction can give another facing at another level. Straight up is N at level 1 but
    // NE at level 5, and straight down is S at levels 1 and 4 but SE at level 5.
    const std::tuple<Point, int, ShooterOrientation> cases[] = {
        {{1, 0}, 1, SE}, {{1, 1}, 1, NE},  {{0, 1}, 1, N},  {{-1, 1}, 1, NW}, {{-1, 0}, 1, SW},  {{0, -1}, 1, S},
        {{1, 9}, 4, NE}, {{-1, 9}, 4, NW}, {{0, -1}, 4, S}, {{0, 1}, 5, NE},  {{-1, -9}, 5, SW}, {{0, -1}, 5, SE}};
    for (const auto& [direction, level, facing] : cases)
        EXPECT_EQ(GrapeTower::orientationTowards(direction, level), facing) << direction.x << "," << direction.y;

    // A missing animation would be reported.
    for (int level = 1; level <= Tower::kMaxLevel; ++level) {
        const Ref<GrapeTower> tower = as<GrapeTower>(build("GrapeTower", level));
        // Eight directions around the tower at every level, each with a shot and a return to idle,
        // so that the animations for those facings are asked for.
        for (int degrees = 0; degrees < 360; degrees += 45) {
            const Ref<Enemy> target = hulk(kSpot + Point::forAngle(toRadians(static_cast<float>(degrees))) * 350);
            if (level == GrapeTower::kMinigunLevel) tower->sniperFireWithTargetEnemy(target);
            tower->fireWithTargetEnemy(target);
            tower->animateIdle();
        }
    }
}

// Follows three shots, which must alternate A, B, A. The third opens a pair that is never
// completed, because the target dies; the gunner then has to reload and return to idle.
TEST_F(TowerTest, HarpoonsComeInPairsAndALoneOneIsReloaded) {
    const Ref<Enemy> target = hulk();
    const Ref<GrapeTower> tower = as<GrapeTower>(build("GrapeTower", 5));
    std::vector<std::string> shots;
    std::vector<float> times;
    for (float last = 0; shots.size() < 3; last = tower->getLastShotTime()) {
        ASSERT_TRUE(stepUntil([&] { return tower->getLastShotTime() > last; }));
        // The newest projectile is last in the list. It is taken by reference, so typeid yields
        // its actual class and not Projectile.
        const Projectile& shot = *Projectile::liveProjectiles().back();
        shots.push_back(className(typeid(shot)));
        times.push_back(tower->getLastShotTime());
    }
    EXPECT_THAT(shots, ElementsAre("GrapeProjectileHarpoonA", "GrapeProjectileHarpoonB", "GrapeProjectileHarpoonA"));
    // A pair takes the whole interval and both animations; the second harpoon follows the first closely.
    const Value& attributes = tower->attributes();
    const RSAnimatedSprite& gunner = *tower->getShooterSprite();
    const float between = attributes["ShotIntervalHarpoon"].asFloat();
    EXPECT_NEAR(times[1] - times[0], between + gunner.animationDurationForName("shoot_se"), 0.04f);
    EXPECT_NEAR(times[2] - times[1],
                attributes["ShotInterval"].asFloat() - between + gunner.animationDurationForName("shoot_e_2"), 0.04f);
    kill(*target);
    EXPECT_TRUE(stepUntil([&] { return tower->getShooterSprite()->getCurrentAnimation() == "reload"; }, 2));
    step(1);
    EXPECT_EQ(tower->getShooterSprite()->getCurrentAnimation(), "idle_se");
}

// A positive distance goes back towards the start of the lane and a negative one goes ahead.
// Asking for 36 behind index 0 would leave the lane, so the result stays at its first point.
TEST_F(TowerTest, GrenadesAreSpacedAlongTheLaneAndStopAtItsStart) {
    const Ref<PathFinder> lane = addStraightLane();
    const Point middle = lane->getSmoothPathPointAtIndex(40);
    EXPECT_THAT(GrapeTower::positionOfPath(*lane, 40, 36), isNear(middle - Point(36, 0), 0.1f));
    EXPECT_THAT(GrapeTower::positionOfPath(*lane, 40, -72), isNear(middle + Point(72, 0), 0.1f));
    EXPECT_THAT(GrapeTower::positionOfPath(*lane, 0, 36), isNear({50, 300}));
}

class DroneTest : public TowerTest {
protected:
    // Puts a drone on the field and in the list of towers, then starts its flight to the target.
    // It returns while the drone is still flying, so callers have to step until it has landed.
    Ref<DroneTower> launchDrone(Point target) {
        Ref<DroneTower> drone = make<DroneTower>();
        // EXPECT and not ASSERT, since a failed ASSERT returns without a value and does not
        // compile in a function that has to return one.
        EXPECT_TRUE(drone->initWithInitialZOrderLayer(8, {900, 100}));
        field_->addChild(drone);
        logic_.getTowers().emplace_back(drone);
        drone->doFlightAnimationWithTarget(target, drone->getPosition());
        return drone;
    }
};

// One ship stands 20 from the landing point and the other 120. When the drone becomes enabled,
// only the near one is hurt, and no projectile is in the air that could have done it.
TEST_F(DroneTest, OnlyItsShockwaveHurtsBeforeItHasUnpacked) {
    buyUpgrade("DroneTower", 0);
    const Ref<Enemy> near = hulk(kSpot + Point(20, 0)), far = hulk(kSpot + Point(-120, 0));
    const Ref<DroneTower> drone = launchDrone(kSpot);
    ASSERT_TRUE(stepUntil([&] { return drone->isEnabled(); }));
    EXPECT_EQ(drone->getPosition(), kSpot);
    EXPECT_EQ(drone->getRotation(), 0);
    EXPECT_GT(damageTo(*near), 0);
    EXPECT_EQ(damageTo(*far), 0);
    EXPECT_TRUE(shotsHaveLanded());
}

// The same landing without buying upgrade 0, which shows that the damage in the test above comes
// from that upgrade.
TEST_F(DroneTest, WithoutItsShockwaveItLandsHarmlessly) {
    const Ref<Enemy> near = hulk(kSpot + Point(20, 0));
    const Ref<DroneTower> drone = launchDrone(kSpot);
    ASSERT_TRUE(stepUntil([&] { return drone->isEnabled(); }));
    EXPECT_EQ(damageTo(*near), 0);
}

TEST_F(DroneTest, ADoubleShotSendsTwoBallsInEachPeriod) {
    buyUpgrade("DroneTower", 3);
    hulk();
    const Ref<DroneTower> drone = launchDrone(kSpot);
    for (int volley = 0; volley < 2; ++volley) {
        ASSERT_TRUE(stepUntil([] { return !shotsHaveLanded(); }, 5));
        // Gives the second ball time to leave before the two are counted.
        step(0.2f);
        EXPECT_EQ(Projectile::liveProjectiles().size(), 2u);
        // Both balls must be down before the next round, or the loop would count them again as a
        // new volley.
        ASSERT_TRUE(stepUntil(shotsHaveLanded, 1));
    }
}

// The first drone is let go near the end of its life, so the second is already there when it
// disappears. The second must still be credited with kills, rise to level 2 and gain 3 s.
TEST_F(DroneTest, RanksUpAndLivesLongerEvenAfterAnotherHasSunk) {
    const Weak<DroneTower> first = launchDrone({100, 700});
    step(first->getTimeToLive() - 3);
    const Ref<DroneTower> drone = launchDrone(kSpot);
    ASSERT_TRUE(stepUntil([&] { return !first; }, 5));

    // The moment of expiry, not the remaining time, is compared: the remainder shrinks as the
    // clock runs, but their sum changes only when the life is extended.
    const float end = clock_->seconds + drone->getTimeToLive();
    // With 1 HP each, the ships fall to the first hit.
    for (const float x : {420.0f, 580.0f}) moor({x, 330})->setHP(1);
    ASSERT_TRUE(stepUntil([&] { return drone->level() == 2; }, 6));
    EXPECT_NEAR(clock_->seconds + drone->getTimeToLive(), end + 3, 0.01f);
    EXPECT_TRUE(stepUntil([&] { return logic_.getTowers().empty(); }, 20));
    EXPECT_FALSE(Enemy::isKilledEnemyProtocol());
}

// Looks at each mark 0.05 s before and 0.05 s after its time. The water aura of 0.4 s, for
// instance, is still there at 0.35 s and gone at 0.45 s.
TEST_F(TowerTest, TheTapMarksLastTheirTime) {
    struct Case {
        Ref<Node> mark;
        float seconds;
    };
    for (const auto& [mark, seconds] : {Case{makeAura<WaterAura>(kSpot), 0.4f},
                                        {makeAura<PowerUnavailableAura>(kSpot), 1.05f},
                                        {makeAura<RelicPowerActivationAura>(kSpot), 0.6f},
                                        {makeAura<PiratePowerActivationAura>(kSpot), 7.0f / 12}}) {
        ASSERT_NE(mark, nullptr) << seconds;
        field_->addChild(mark);
        step(seconds - 0.05f);
        EXPECT_EQ(mark->getParent(), field_) << seconds;
        step(0.1f);
        EXPECT_EQ(mark->getParent(), nullptr) << seconds;
    }
}

// After 1.55 s the bar of 1.5 s and the four auras are gone, and the buoy is the one child left.
TEST_F(TowerTest, TheConstructionBarAndTheAurasRemoveThemselves) {
    const Ref<LoadingBar> bar = LoadingBar::createLoadingBar(1.5f, kSpot);
    for (Node* node : std::initializer_list<Ref<Node>>{
             bar, makeAura<WaterAura>(kSpot), makeAura<PowerUnavailableAura>(kSpot),
             makeAura<PiratePowerActivationAura>(kSpot), makeAura<RelicPowerActivationAura>(kSpot), Buoy::create()})
        field_->addChild(node);
    step(0.75f);
    // Half of the bar's 1.5 s has passed, so the filled part is half of the full width, which is 4
    // less than the bar's own.
    EXPECT_NEAR(bar->getProgress()->getTextureRect().size.width, (bar->getContentSize().width - 4) / 2, 1);
    step(0.8f);
    EXPECT_EQ(field_->getChildrenCount(), 1);
}

TEST_F(TowerTest, SplashSmokeAndFlamesGoAndTakeTheirDrawingOrderFlagWithThem) {
    // Looks the node up by address among the flagged objects. The Refs below keep the effects
    // alive after they leave the field, so the question can still be asked then.
    const auto flagged = [](const Node* node) {
        return std::ranges::any_of(ZOrderManager::sharedManager().getFlaggedObjects(),
                                   [node](const auto& pair) { return pair.targetNode.get() == node; });
    };
    const Ref<HarpoonHitWater> splash = make<HarpoonHitWater>();
    ASSERT_TRUE(splash->initWithPosition(kSpot));
    const Ref<UpgradeTowerSmoke> smoke = make<UpgradeTowerSmoke>();
    ASSERT_TRUE(smoke->initSprite());
    for (Node* effect : {static_cast<Node*>(splash), static_cast<Node*>(smoke)}) field_->addChild(effect);

    const Ref<Enemy> burning = hulk();
    burning->addFireEffect();
    const Ref<EnemyOnFireEffect> flames = burning->getEnemyOnFireEffectInstant();
    ASSERT_NE(flames, nullptr);
    EXPECT_EQ(flames->getParent(), burning);
    EXPECT_TRUE(flagged(splash) && flagged(flames));

    // Five frames of the splash, twelve of the smoke at 0.04 s.
    step(0.5f);
    // Twelve frames of 0.04 s make 0.48 s, so the step of 0.5 s just outlasts the smoke.
    EXPECT_EQ(splash->getParent(), nullptr);
    EXPECT_FALSE(flagged(splash));
    EXPECT_EQ(smoke->getParent(), nullptr);

    // The flames burn 0.5 s in, 2 s and 0.5 s out.
    step(1.9f);
    // 2.4 s after the fire began, it is 0.1 s short of the 2.5 s at which fading out starts.
    EXPECT_EQ(flames->getOpacity(), 255);
    EXPECT_EQ(burning->getEnemyOnFireEffectInstant(), flames);
    step(0.2f);
    // At 2.6 s the enemy has already let go of the flames, though they remain its child until they
    // have faded.
    EXPECT_EQ(burning->getEnemyOnFireEffectInstant(), nullptr);
    EXPECT_EQ(flames->getParent(), burning);
    step(0.5f);
    // 3.1 s have passed, more than the 3 s of the whole effect, so both the node and its flag must
    // be gone.
    EXPECT_EQ(flames->getParent(), nullptr);
    EXPECT_FALSE(flagged(flames));
}

}  // namespace
}  // namespace ombrelast
