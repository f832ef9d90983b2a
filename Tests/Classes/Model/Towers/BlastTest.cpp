/*
 * Tests the two blast functions on moored galleons, whose armour takes a quarter of any damage.
 * The first draws damage for each unit hit and reports the unit afterwards; the second scales each
 * draw by the distance from the centre.
 */
#include "Classes/Model/Towers/Combat.h"
#include "Tests/Classes/Model/Enemies/EnemyTest.h"

namespace ombrelast {
namespace {

using ::testing::UnorderedElementsAre;

using BlastTest = EnemyTest;

constexpr Point kCentre{500, 300};
constexpr float kRadius = 100;

float lost(const Enemy& unit) {
    return unit.getMaxHP() - unit.HP();
}

TEST_F(BlastTest, EachUnitDrawsItsOwnDamageAndIsSeenAfterItsHit) {
    const auto near = moor<HeavyGalleonEnemy>(kCentre);
    const auto far = moor<HeavyGalleonEnemy>(kCentre + Point(kRadius * 0.9f, 0));
    const auto outside = moor<HeavyGalleonEnemy>(kCentre + Point(0, kRadius));  // the ellipse is flatter than wide
    float draw = 0;
    std::vector<float> seen;
    blastEnemies(
        kCentre, kRadius, EnemyTypeMask::all(), [&] { return draw += 40.5f; }, nullptr,
        [&](Enemy& unit) { seen.push_back(lost(unit)); });

    // 40.5 and 81 less 25 % armour, cut to whole points.
    EXPECT_THAT((std::vector{lost(*near), lost(*far)}), UnorderedElementsAre(30, 60));
    // Which ship gets which draw depends on the order of the visit, so the order is left open. The
    // callback reads the loss itself, which shows that it runs after the hit.
    EXPECT_THAT(seen, UnorderedElementsAre(30, 60));
    EXPECT_EQ(lost(*outside), 0);
}

TEST_F(BlastTest, ABlastFallsEvenlyToNothingAtItsRimAndSparesItsSource) {
    const auto source = moor<HeavyGalleonEnemy>(kCentre);
    const auto half = moor<HeavyGalleonEnemy>(kCentre + Point(kRadius / 2, 0));
    const auto rim = moor<HeavyGalleonEnemy>(kCentre - Point(kRadius, 0));
    int asked = 0;
    blastEnemiesByDistance(
        kCentre, kRadius, [&] { return ++asked, 160.f; }, nullptr, source);

    EXPECT_EQ(lost(*source), 0);
    EXPECT_EQ(lost(*half), 60);  // half of 160, less 25 % armour
    EXPECT_EQ(lost(*rim), 0);
    // Two draws are made for three ships, although a single one loses health.
    EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace ombrelast
