/*
 * Tests the fish's second stage: the damage that brings it on, the volleys of piranhas sent out
 * over the lanes, and what becomes of a volley when the fish dies. Most tests skip the first stage
 * through `angryFish`, which starts the change itself and waits until the rising animation is
 * over. They then wait for the fish's own spawn delay with a second to spare, so that they follow
 * its settings and not a fixed time.
 */
#include "Classes/Model/Enemies/LittleFishyEnemy.h"
#include "Classes/Model/Enemies/PiranhaEnemy.h"
#include "Tests/Classes/Model/Enemies/EnemyTest.h"

namespace ombrelast {
namespace {

/// Little Fishy on open water, with three lanes side by side that all pass by it.
class PiranhaVolleyTest : public EnemyTest {
protected:
    PiranhaVolleyTest() {
        step(1);  // sounds are held back just after launch
        for (int i = 0; i < 3; ++i) {
            const float y = 300 + 30 * static_cast<float>(i);
            lanes_.push_back(addLane({{50, y}, {300, y}, {600, y}, {900, y}}, "EnemyPath0" + std::to_string(i)));
        }
    }

    /// Angry, and just done rising.
    Ref<LittleFishyEnemy> angryFish(const std::string& piranhasPerVolley) {
        auto fish = moor<LittleFishyEnemy>({200, 330});
        changeProperty(*fish, "PiranhaSpawnAmount", piranhasPerVolley);
        fish->transformToStageTwo();
        // This is an EXPECT because GoogleTest allows ASSERT only in functions that return void.
        EXPECT_TRUE(stepUntil([&] { return fish->getCurrentAnimation() != "rising"; }, 3));
        return fish;
    }

    static std::vector<PiranhaEnemy*> piranhas() { return nodesOfClass<PiranhaEnemy>(); }

    std::vector<Ref<PathFinder>> lanes_;
};

TEST_F(PiranhaVolleyTest, DamageWakesTheFishAtItsAllowanceAndHealingPutsThatOff) {
    const auto fish = moor<LittleFishyEnemy>();
    const float allowance = fish->transformDamageStage2();
    // This hit stops one point short of the allowance. Healing 50 and losing 50 again leaves the
    // HP where it was, so the fish sleeps on; were hits merely added up, the second one would have
    // woken it. The last point brings the net loss to the allowance itself, which is enough.
    fish->modifyHPModifiedBy(-(allowance - 1), nullptr);
    fish->modifyHPModifiedBy(50, nullptr);
    fish->modifyHPModifiedBy(-50, nullptr);
    EXPECT_FALSE(fish->isStageTwo());
    fish->modifyHPModifiedBy(-1, nullptr);
    EXPECT_TRUE(fish->isStageTwo());
    EXPECT_EQ(fish->HP(), fish->getMaxHP() - allowance);
}

// The first piranha of a volley takes the second lane, and the rest follow round; each lands ahead of the mouth,
// clear of those that went before it.
TEST_F(PiranhaVolleyTest, AVolleySpreadsOverTheLanesAndLandsApart) {
    const auto fish = angryFish("4-5");
    ASSERT_TRUE(stepUntil([] { return !piranhas().empty(); }, fish->piranhaSpawnDelay() + 1));
    const std::vector<PiranhaEnemy*> volley = piranhas();
    // The whole volley appears in the same step as its first piranha.
    ASSERT_EQ(volley.size(), 4u);
    ASSERT_TRUE(stepUntil([&] { return std::ranges::none_of(volley, &PiranhaEnemy::getIsJumping); }, 2));

    const float least = std::stof(fish->piranhaDistance());
    for (size_t i = 0; i < volley.size(); ++i) {
        SCOPED_TRACE(i);
        // With three lanes, i = 0 to 3 gives lanes 1, 2, 0 and 1.
        EXPECT_EQ(volley[i]->getPath(), lanes_[(i + 1) % lanes_.size()]);
        EXPECT_GE(volley[i]->getPosition().distance(fish->getPosition()), least);
        EXPECT_TRUE(volley[i]->getFollowingPath());
    }
    // The first and the fourth piranha share a lane, so these two could overlap; they must land
    // more than a body's width apart.
    EXPECT_GT(volley[3]->getPosition().distance(volley[0]->getPosition()), volley[0]->getContentSize().width);
}

TEST_F(PiranhaVolleyTest, AnEmptyVolleyStillOpensTheMouthAndDeathSwallowsAPendingOne) {
    const auto fish = angryFish("0-0");
    ASSERT_TRUE(stepUntil([&] { return fish->isSpawningPiranhas(); }, fish->piranhaSpawnDelay() + 1));
    EXPECT_EQ(timesPlayed("boss_little_fishy_mouth.mp3"), 1);
    EXPECT_THAT(fish->getCurrentAnimation(), testing::StartsWith("spawn_"));
    step(fish->piranhaSpawnAnimationLength() + 0.1f);
    EXPECT_THAT(piranhas(), testing::IsEmpty());

    changeProperty(*fish, "PiranhaSpawnAmount", "3-4");
    ASSERT_TRUE(stepUntil([&] { return fish->isSpawningPiranhas(); }, fish->piranhaSpawnDelay() + 1));
    // The mouth is already open here, but no piranha is out yet. The wait that follows is longer
    // than a full spawn delay, so a late piranha or a further volley would show up.
    kill(*fish);
    step(fish->piranhaSpawnDelay() + 1);
    EXPECT_THAT(piranhas(), testing::IsEmpty());
    EXPECT_EQ(field_->getChildrenCount(), 0);
    EXPECT_EQ(timesPlayed("boss_little_fishy_mouth.mp3"), 2);
}

}  // namespace
}  // namespace ombrelast
