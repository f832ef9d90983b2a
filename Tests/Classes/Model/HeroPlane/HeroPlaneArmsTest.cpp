// Where guns and propellers ride, what a burst and a blast hurt, and whom a rocket picks.

#include "Classes/Model/HeroPlane/HeroPlaneGun.h"
#include "Classes/Model/HeroPlane/HeroPlanes.h"
#include "Classes/Model/HeroPlane/Weapons/PlaneOrdnance.h"
#include "Classes/Model/HeroPlane/Weapons/RocketWeapons.h"
#include "Classes/Model/HeroPlane/Weapons/Rockets.h"
#include "Tests/Classes/Model/HeroPlane/HeroTest.h"

namespace ombrelast {
namespace {

using enum HeroPlaneDirection;

class HeroPlaneArmsTest : public HeroTest {
protected:
    /// The plane's only gun at every level: it has no offset, so its bursts land `range` ahead of the plane.
    static void useOneGun(float range, float blastRadius, const char* damage, float shotInterval) {
        // The minimum and maximum ranges are zero but still given, because a gun that lacks one of
        // its numbers may be left out of the plane.
        setInEveryLevel("Towers", Value::array({Value::dictionary({{"TowerClass", "HeroPlaneGun1"},
                                                                   {"Offset", "{0,0}"},
                                                                   {"MinRange", 0},
                                                                   {"MaxRange", 0},
                                                                   {"Range", range},
                                                                   {"BlastRadius", blastRadius},
                                                                   {"Damage", damage},
                                                                   {"ShotInterval", shotInterval}})}));
    }
};

TEST_F(HeroPlaneArmsTest, GunsAndPropellersSitByEachPlanesTables) {
    // One place to check. `gun` and `propeller` are indices into the plane's own lists, and in
    // each row one of them is -1.
    struct Case {
        int plane;
        HeroPlaneDirection heading;
        int gun;  // -1 for a propeller
        int propeller;
        Point offset;
        int zOrder;
    };
    // West and north-west show the eastern pictures mirrored, and take their places.
    const Case cases[] = {
        {1, S, -1, 0, {25, -17}, 10},    {1, S, -1, 1, {-25, -17}, 10},  {1, NE, 0, -1, {24, -19}, -10},
        {1, W, 1, -1, {12, -24}, 10},    {1, None, 0, -1, {0, 0}, 10},   {2, E, 0, -1, {0, 8}, -10},
        {2, E, 1, -1, {3, -11}, 10},     {2, W, -1, 0, {18, 3}, 10},     {3, NE, 1, -1, {53, 10}, 10},
        {3, SW, 2, -1, {39, -22}, -10},  {3, W, 2, -1, {49, -16}, 10},   {3, N, -1, 0, {0, 33}, -10},
        {4, NW, 0, -1, {-10, -10}, -10}, {4, SE, 1, -1, {-28, -11}, 10},
    };
    // For planes 1 to 4 in turn; the fourth has none.
    constexpr int kPropellers[] = {2, 1, 1, 0};
    for (int id = 1; id <= 4; ++id) {
        SCOPED_TRACE(id);
        openWithHero(id);
        // The table names guns that need a high level, such as index 2 on plane 3, so the plane is
        // raised before its lists are read.
        raiseToTopLevel();
        EXPECT_EQ(std::ssize(plane().propellers()), kPropellers[id - 1]);
        for (const Case& row : cases) {
            if (row.plane != id) continue;
            SCOPED_TRACE(static_cast<int>(row.heading));
            plane().updateHeroPlaneDirection(row.heading);
            // `ssize` is signed, so the -1 of a propeller's row passes. Against an unsigned size
            // it would turn into a huge number and fail.
            ASSERT_LT(row.gun, std::ssize(plane().getTowers()));
            // Guns and propellers share this base class, which lets one table check both; the cast
            // gives the two branches a common type.
            const HeroPlaneAttacherDelegate& attachment =
                row.gun >= 0 ? static_cast<HeroPlaneAttacherDelegate&>(*plane().getTowers()[row.gun])
                             : *plane().propellers()[row.propeller];
            EXPECT_THAT(plane().getAttacherOffset(attachment), isNear(row.offset));
            EXPECT_EQ(plane().getAttacherZOrder(attachment), row.zOrder);
        }
        // Taken inside the loop, so that a problem is reported under the plane that caused it.
        EXPECT_TRUE(takeProblems().empty());
    }

    // A new level brings new propellers, placed at once for the heading that the plane keeps.
    openWithHero(1);
    plane().updateHeroPlaneDirection(SE);
    plane().levelUp();
    ASSERT_EQ(plane().propellers().size(), 2u);
    // Taken only after the level-up, as a reference from before it would belong to a propeller
    // that has been replaced.
    const PlanePropeller& right = *plane().propellers()[1];
    EXPECT_THAT(right.getPosition(), isNear(plane().getContentSize().center() + Point(-4, -25)));
    EXPECT_EQ(right.getZOrder(), 10);
    EXPECT_EQ(right.getCurrentAnimation(), "idle_SE");
}

TEST_F(HeroPlaneArmsTest, EachAcesNumbersFitItsArms) {
    // The last two planes have places for this many guns, the first two for any number; a rocket plane must reach
    // beyond the rockets' least distance; a barrage has a fan of twelve.
    constexpr size_t kMostGuns[] = {SIZE_MAX, SIZE_MAX, 3, 2};
    constexpr float kRocketsLeastDistance = 200;
    constexpr int kFan = 12;
    for (int id = 1; id <= 4; ++id) {
        SCOPED_TRACE(id);
        openWithHero(id);
        EXPECT_EQ(plane().getMaxLevels(), 10);
        // A distance of 16 passes, since 16 × 1.3 = 20.8, while 15 gives 19.5 and fails.
        EXPECT_GT(plane().getPropertyDictionary()["ShadowDistance"].asFloat() * 1.3f, 20);
        for (int row = 0; row < plane().getMaxLevels(); ++row) {
            SCOPED_TRACE(row);
            const Value& level = plane().getPropertyDictionary()["Levels"][row];
            // `SIZE_MAX` stands for no limit, so the check can fail only for planes 3 and 4.
            EXPECT_LE(level["Towers"].size(), kMostGuns[id - 1]);
            for (const Value& gun : level["Towers"].items()) {
                for (const char* key : {"MinRange", "MaxRange", "Range", "BlastRadius", "Damage", "ShotInterval"})
                    EXPECT_TRUE(gun.contains(key)) << key;
            }
            for (const Value& weapon : level["Weapons"].items()) {
                const std::string& name = weapon["WeaponClass"].asString();
                // The bounds on range and angle concern only levels that carry rockets, so other
                // weapons are passed over.
                if (name != "RocketFuryWeapon" && name != "SideWinderWeapon") continue;
                EXPECT_GT(level["Range"].asFloat(), kRocketsLeastDistance);
                EXPECT_GT(level["AttackAngle"].asFloat(), 0);
                EXPECT_LT(level["AttackAngle"].asFloat(), 180);
                if (name == "RocketFuryWeapon") {
                    EXPECT_LE(weapon["ProjectileCount"].asInt(), kFan);
                }
            }
        }
    }
}

TEST_F(HeroPlaneArmsTest, ABurstHurtsAllInItsEllipseAheadOfTheGunAlike) {
    openWithHero(1);
    markerAside();
    useOneGun(100, 40, "10-10", 0.5f);
    const Point centre{400, 400};
    // The plane will be at (300, 400) heading east, so with a range of 100 the burst is centred
    // here. Its half-width is 40, so a ship 38 to the side is hit and one 42 away is not. Upwards
    // it reaches less far: 26 is inside and 30 is outside.
    const Ref<Enemy> middle = placeUnit("RaftEnemy", centre);
    const Ref<Enemy> armoured = placeUnit("RaftEnemy", centre + Point(38, 0), 40);
    const Ref<Enemy> flier = placeUnit("GyrocopterEnemy", centre + Point(0, 26));
    const Ref<Enemy> beside = placeUnit("RaftEnemy", centre + Point(0, 30));
    const Ref<Enemy> beyond = placeUnit("RaftEnemy", centre + Point(42, 0));
    ASSERT_TRUE(flier->isFlying());
    step();

    // Aimed far ahead, so that the plane itself does not strafe for a while.
    plane().airstrikeFromPoint(centre - Point(100, 0), {1194, 400}, {1000, 400});
    // While the plane is Running and not Strafing, the only bursts are those that the test orders.
    ASSERT_TRUE(planeIs(HeroPlaneState::Running));
    HeroPlaneGun& gun = *as<HeroPlaneGun>(plane().getTowers().at(0));
    // Without a target the burst still lands, at the gun's range straight ahead.
    gun.fireWithTargetEnemy(nullptr);
    EXPECT_TRUE(gun.getFlash()->isVisible());
    EXPECT_EQ(lost(*middle), 10);
    // Armour of 40 takes off 40 per cent, so 10 becomes 6. The raft stands near the edge and the
    // middle one at the centre, which shows that distance does not weaken a burst.
    EXPECT_EQ(lost(*armoured), 6);
    EXPECT_EQ(lost(*flier), 10);
    EXPECT_EQ(lost(*beside), 0);
    EXPECT_EQ(lost(*beyond), 0);

    // No time has passed since the first burst, which is less than the interval of 0.5 s. The
    // order does nothing, and the total loss stays at 10.
    gun.fireWithTargetEnemy(nullptr);
    EXPECT_EQ(lost(*middle), 10) << "fired again within its interval";
    // The flash goes out one round of its four frames after the last burst.
    step(0.15f);
    EXPECT_TRUE(gun.getFlash()->isVisible());
    step(0.1f);
    EXPECT_FALSE(gun.getFlash()->isVisible());
}

TEST_F(HeroPlaneArmsTest, EachGunsSplashFollowsByItsPlaceInTheListWhateverTheOrderOfFire) {
    openWithHero(1);
    markerAside();
    useOneGun(100, 40, "1-1", 0);
    // A copy of the first gun that reaches twice as far, so that a splash 100 ahead belongs to the
    // first gun and one 200 ahead to the second.
    Value farther = plane().levelAttributes()["Towers"][0];
    farther.set("Range", 200);
    setInEveryLevel("Towers", Value::array({plane().levelAttributes()["Towers"][0], farther}));
    plane().airstrikeFromPoint({300, 400}, {1194, 400}, {1000, 400});
    ASSERT_TRUE(planeIs(HeroPlaneState::Running));
    // How far ahead of where the plane fired the splashes in sight are.
    const float firedAt = plane().getPositionX();
    // The plane flies on while the splashes appear, so distances are taken from the place kept at
    // the moment of firing. They are rounded to whole numbers to allow an exact comparison.
    const auto splashes = [firedAt] {
        std::vector<int> ahead;
        for (const RSAnimatedSprite* sprite : nodesOfClass<RSAnimatedSprite>()) {
            if (sprite->isVisible() && sprite->getCurrentAnimation() == "water")
                ahead.push_back(static_cast<int>(std::lround(sprite->getPositionX() - firedAt)));
        }
        std::ranges::sort(ahead);
        return ahead;
    };
    ASSERT_TRUE(splashes().empty());

    // The second gun fires first on purpose. Looking after 0.05, 0.15 and 0.25 s finds no splash,
    // then the first gun's, then both, so the delay goes by the index in the list and not by the
    // order of these two calls.
    plane().getTowers().at(1)->fireWithTargetEnemy(nullptr);
    plane().getTowers().at(0)->fireWithTargetEnemy(nullptr);
    step(0.05f);
    EXPECT_TRUE(splashes().empty());
    step(0.1f);
    EXPECT_THAT(splashes(), testing::ElementsAre(100)) << "the first gun's, after 0.1 s";
    step(0.1f);
    EXPECT_THAT(splashes(), testing::ElementsAre(100, 200));
}

TEST_F(HeroPlaneArmsTest, BombsAndRocketsLeaveTheBodyBesideItsMiddle) {
    openWithHero(4);
    plane().setPosition({500, 400});
    plane().updateHeroPlaneDirection(S);
    const Point southward = plane().launchPoint();
    plane().updateHeroPlaneDirection(N);
    // Ten points to one side of the middle, turned with the guns: to the other side when heading the other way.
    EXPECT_THAT(plane().launchPoint() - southward, isNear({20, 0}, 0.05f));
    // Seen from the middle, the launch point is at (-10, 0) when heading south, (10, 0) when
    // heading north and (0, 10) when heading east. East minus south is therefore (10, 10).
    plane().updateHeroPlaneDirection(E);
    EXPECT_THAT(plane().launchPoint() - southward, isNear({10, 10}, 0.05f));
}

/// A bomb that goes off where it is put.
class TestBomb : public PlaneOrdnance {
public:
    // Takes the place from the caller and not from the plane's launch point. The using-declaration
    // below lets the test choose the moment of the blast.
    bool initAt(HeroPlaneWeapon& weapon, Point place) {
        return launch(weapon, "plane_type03_bomb_explosion", "plane_type03_bomb.png", place);
    }
    using PlaneOrdnance::detonate;
};

TEST_F(HeroPlaneArmsTest, ABlastWeakensTowardsItsEdgeAndStopsThere) {
    openWithHero(3);
    raiseToTopLevel();
    Value weapon = plane().levelAttributes()["Weapons"][0];
    weapon.set("BlastRadius", 100);
    weapon.set("Damage", "20-20");
    // The bomb is given weapon 0 of the plane, so the edited copy has to be in the levels before
    // the bomb is made.
    setInEveryLevel("Weapons", Value::array({weapon}));
    const Point centre{400, 400};
    const Ref<Enemy> under = placeUnit("RaftEnemy", centre);
    const Ref<Enemy> halfway = placeUnit("RaftEnemy", centre + Point(0, 50), 50);
    const Ref<Enemy> flier = placeUnit("GyrocopterEnemy", centre - Point(50, 0));
    const Ref<Enemy> atTheEdge = placeUnit("RaftEnemy", centre + Point(100, 0));
    step();

    const Ref<TestBomb> bomb = make<TestBomb>();
    ASSERT_TRUE(bomb->initAt(*plane().getPlaneWeapons().at(0), centre));
    bomb->detonate();
    // The damage falls evenly with distance: 20 × (1 - d / 100). At the centre that is 20, at 50
    // it is 10, and at 100 nothing is left. The raft at 50 also has armour of 50, which halves its
    // 10 to 5. One unit stands above and one to the left, so both directions count alike here,
    // unlike in a gun's burst.
    EXPECT_FLOAT_EQ(lost(*under), 20);
    EXPECT_FLOAT_EQ(lost(*halfway), 5);
    EXPECT_FLOAT_EQ(lost(*flier), 10);
    EXPECT_EQ(lost(*atTheEdge), 0);
    // The damage is credited to the plane and not to the bomb, which is what lets the plane gain
    // by it.
    EXPECT_EQ(under->getLastDamager(), &plane());
}

TEST_F(HeroPlaneArmsTest, RocketsPickTheFirstShipAheadBetweenTheirLeastDistanceAndTheRange) {
    openWithHero(4);
    markerAside();
    raiseToTopLevel();
    setInEveryLevel("Range", 400);
    setInEveryLevel("AttackAngle", 30);
    const Point from{200, 400};
    // Each of the four unfit ships fails one test: 150 is under the least distance of 200, 410 is
    // over the range of 400, the third is about 41 degrees off the heading, and the fourth lies
    // astern. The flier is about 306 away and 11 degrees off, so it alone qualifies.
    const Ref<Enemy> tooNear = placeUnit("RaftEnemy", from + Point(150, 0));
    const Ref<Enemy> tooFar = placeUnit("RaftEnemy", from + Point(410, 0));
    const Ref<Enemy> aside = placeUnit("RaftEnemy", from + Point(250, 220));
    const Ref<Enemy> behind = placeUnit("RaftEnemy", from - Point(300, 0));
    const Ref<Enemy> ahead = placeUnit("GyrocopterEnemy", from + Point(300, 60));
    step();

    plane().airstrikeFromPoint(from, {1100, 400}, {700, 400});
    ASSERT_TRUE(planeIs(HeroPlaneState::Running));
    const auto* rockets = as<PlaneRocketWeaponBase>(plane().getPlaneWeapons().at(0));
    ASSERT_TRUE(rockets);
    // No step has run since the order, so the plane is still at `from` and the distances above
    // hold.
    EXPECT_EQ(rockets->getBestTargetEnemy(), ahead.get());
    // At (300, 200) from the plane the flier is still in range, at about 361, but some 34 degrees
    // off the heading, which is more than the 30 allowed.
    ahead->setPosition(from + Point(300, 200));
    EXPECT_EQ(rockets->getBestTargetEnemy(), nullptr);
}

TEST_F(HeroPlaneArmsTest, ABarrageLaunchesAtIntervalsAndFliesOnAtItsLastTargetOnceItHasGone) {
    openWithHero(4);
    markerAside();
    raiseToTopLevel();
    setInEveryLevel("Range", 400);
    setInEveryLevel("AttackAngle", 30);
    Value barrage;
    // Found by its class and not by its index, as the level may carry other weapons too.
    for (const Value& weapon : plane().levelAttributes()["Weapons"].items()) {
        if (weapon["WeaponClass"].asString() == "RocketFuryWeapon") barrage = weapon;
    }
    barrage.set("ProjectileCount", 6);
    setInEveryLevel("Weapons", Value::array({barrage}));
    const Point from{200, 400};
    const Point ahead = from + Point(300, 0);
    const Ref<Enemy> target = placeUnit("RaftEnemy", ahead);
    step();

    plane().airstrikeFromPoint(from, {1100, 400}, {700, 400});
    auto& weapon = *as<PlaneRocketWeaponBase>(plane().getPlaneWeapons().at(0));
    weapon.fire();
    // Each rocket's launch time and the last place where it was seen.
    std::vector<std::pair<Weak<RocketFuryProjectile>, Point>> flights;
    std::vector<float> launches;
    float reported = -1;
    for (float time = 0; time < 3; time += kFrameSeconds) {
        step();
        for (auto& [rocket, place] : flights) {
            if (rocket) place = rocket->getPosition();
        }
        for (RocketFuryProjectile* rocket : nodesOfClass<RocketFuryProjectile>()) {
            // The step may have left rockets from earlier frames in flight, so only those not yet
            // in the list count as launched now.
            const bool known =
                std::ranges::any_of(flights, [&](const auto& flight) { return flight.first.get() == rocket; });
            if (known) continue;
            flights.emplace_back(rocket, rocket->getPosition());
            launches.push_back(time);
            // After the third rocket the ship sails out of the cone.
            if (flights.size() == 3) target->setPosition(from + Point(300, 250));
        }
        // Keeps only the first moment at which the weapon is idle again. Launches and this report
        // are stamped with the same loop time, so the checks below compare differences and never
        // the times themselves.
        if (reported < 0 && weapon.status() == WeaponStatus::Idle) reported = time;
    }
    ASSERT_EQ(launches.size(), 6u);
    // Each launch is measured against the first, so errors of a frame do not add up: the sixth is
    // due 5 × 0.03 = 0.15 s after it.
    for (size_t n = 1; n < launches.size(); ++n) EXPECT_NEAR(launches[n] - launches[0], 0.03f * n, kFrameSeconds);
    // The weapon reports one interval after the last launch: 6 × 0.03 = 0.18 s.
    EXPECT_NEAR(reported - launches[0], 0.18f, kFrameSeconds);
    EXPECT_FALSE(weapon.hasLastTargetPosition());

    // The later rockets fan out around where the ship was when the third one left.
    const Point fan[] = {{-10, 10}, {10, 10}, {-30, 20}, {30, 20}, {-60, -30}, {60, -30}};
    // For n = 3 the rocket should end near (500, 400) + (30, 20) = (530, 420), although the ship
    // is by then at (500, 650), about 40 degrees off the heading. The tolerance of 12 allows for
    // the flight left after the last frame in which the rocket was seen.
    for (size_t n = 3; n < flights.size(); ++n) EXPECT_THAT(flights[n].second, isNear(ahead + fan[n], 12)) << n;
}

}  // namespace
}  // namespace ombrelast
