// Taps on the map that open no menu.

#include "Classes/Model/Enemies/LootShip.h"
#include "Classes/Model/Mothership/TreasureChest.h"
#include "Classes/Model/Props/VisualProp.h"
#include "Tests/Support/LevelTest.h"

namespace ombrelast {
namespace {

using MapTapsTest = LevelTest;

TEST_F(MapTapsTest, AChestPaysOnceAndShieldsTheSpotUnderIt) {
    openLevel(1);
    const Point spot = logic().getBuoys()[0]->getPosition();
    const int coins = ship().getCredits();
    level().dropChestWithValue(40, spot - Point(0, 20));
    step(1);
    tapMap(spot);
    EXPECT_EQ(level().getDislayedMenu(), nullptr);
    tapMap(spot);
    EXPECT_EQ(ship().getCredits(), coins + 40);
    EXPECT_TRUE(stepUntil([] { return nodesOfClass<TreasureChest>().empty(); }, 5));
}

TEST_F(MapTapsTest, TheLootShipIsTakenOnlyOnceItSurrenders) {
    openLevel(2);
    startEmptyBattle();
    const Ref<LootShip> loot = as<LootShip>(level().addEnemyOfClass("LootShipAsian", true, false));
    ASSERT_TRUE(loot);
    ASSERT_TRUE(stepUntil([&] { return loot->getPathIndex() > loot->getPath()->getSmoothPointCount() / 2; }, 90));
    const int coins = ship().getCredits();
    tapMap(loot->getPosition());
    EXPECT_EQ(ship().getCredits(), coins);

    LootShip::stopLootShip();
    step(1);
    for (int taps = 0; taps < 2; ++taps) tapMap(loot->getPosition());
    EXPECT_EQ(ship().getCredits(), coins + loot->value());
    EXPECT_EQ(timesPlayed("loot_ship_captured.mp3"), 1);
}

TEST_F(MapTapsTest, LargeSceneryKeepsTheKrakenAtADistance) {
    openLevel(6);
    const auto& props = logic().getVisualProps();
    const VisualProp& rock = **std::ranges::max_element(props, {}, &VisualProp::powerSpawningDistance);
    ASSERT_GT(rock.powerSpawningDistance(), 0);
    const Point edge = rock.boundingBox().center() + Point(rock.powerSpawningDistance(), 0);
    EXPECT_FALSE(level().isPointValidForKrakenPower(edge - Point(1, 0)));
    EXPECT_TRUE(level().isPointValidForKrakenPower(ship().getPosition() + Point(2000, 0)));
}

}  // namespace
}  // namespace ombrelast
