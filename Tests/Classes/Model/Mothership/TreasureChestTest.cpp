/*
 * Drops chests through the treasure relic and by hand, collects one while it is blinked out, and
 * checks that it pays and that the rest disappear.
 */
#include "Classes/Model/Mothership/TreasureChest.h"

#include "Classes/Model/Mothership/RelicPower.h"
#include "Tests/Support/LevelTest.h"

namespace ombrelast {
namespace {

using TreasureChestTest = LevelTest;

TEST_F(TreasureChestTest, ABlinkingChestStillPaysAndTheOthersSink) {
    openLevel(1);
    startEmptyBattle();
    RelicPower::create(RelicPowerType::Treasure, &level())->fireWithPosition({});
    level().dropChestWithValue(10, {300, 300});
    // Five chests come from the relic and one from the direct drop.
    ASSERT_EQ(logic().getCoinDrops().size(), 6u);
    const Ref<TreasureChest> chest = *std::ranges::max_element(logic().getCoinDrops(), {}, &TreasureChest::getValue);
    step(1);
    // Waits for a frame in which the blinking hides the chest, so the pickup happens while it is
    // invisible.
    ASSERT_TRUE(stepUntil([&chest] { return !chest->isVisible(); }));

    const int coins = ship().getCredits();
    level().pickupChest(*chest);
    EXPECT_EQ(ship().getCredits(), coins + chest->getValue());
    step(0.5f);
    EXPECT_TRUE(chest->isVisible());
    step(3);
    EXPECT_TRUE(logic().getCoinDrops().empty());
    EXPECT_TRUE(nodesOfClass<TreasureChest>().empty());
}

}  // namespace
}  // namespace ombrelast
