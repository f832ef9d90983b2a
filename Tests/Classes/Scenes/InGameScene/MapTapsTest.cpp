// Taps on the map that open no menu.

#include "Classes/Model/Enemies/LootShip.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/Mothership/PiratePower.h"
#include "Classes/Model/Mothership/TreasureChest.h"
#include "Classes/Model/Props/VisualProp.h"
#include "Classes/Model/Towers/Effects/Auras.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"
#include "Classes/Scenes/InGameScene/PropTaps.h"
#include "Tests/Support/LevelTest.h"

namespace ombrelast {
namespace {

// Feeds taps straight to the level and asks what answered: a menu with its source, a sound, or
// nothing.
class MapTapsTest : public LevelTest {
protected:
    // The tutorial that the first order to an ace marks as seen.
    static constexpr int kAceOrderTutorial = 29;

    /// Played here or by the host.
    int timesHeard(const std::string& name) const {
        // Adds up both ways of playing a sound. Paths are compared by their ending, so a caller
        // passes the bare file name.
        const std::vector<Value> byHost = sent("playEffectOne");
        return timesPlayed(name) + static_cast<int>(std::ranges::count_if(byHost, [&](const Value& message) {
                   return message["path"].asString().ends_with(name);
               }));
    }
    // Null while no menu is open, so that one comparison tells both that a menu opened and what it
    // belongs to.
    static Node* menuSource() {
        const SubMenuLayer* menu = level().getDislayedMenu();
        return menu ? menu->getSourceObject() : nullptr;
    }
    /// As the map layer reports a tap, without its own touch handling.
    static void click(Point point) {
        // The same point serves for both positions, with a tap count of 1. The step afterwards
        // lets the level act on the tap before the test looks.
        level().layerPanZoomClickedAtPoint(*level().getMapLayer(), point, 1, point);
        step();
    }
};

// The box reaches at least 34 points to the right and down, but less than 40 up. The last check
// uses NE, as the tap beside the tower may well reach something else there.
TEST_F(MapTapsTest, ATowerAnswersWithinItsBoxAndASecondTapClosesItsMenu) {
    openLevel(1);
    const Ref<Tower> tower = buildTower("CannonTower");
    const Point at = tower->getPosition();
    click(at + Point(34, -34));
    EXPECT_EQ(menuSource(), tower.get());
    click(at);
    EXPECT_EQ(level().getDislayedMenu(), nullptr);
    click(at + Point(0, 40));
    EXPECT_NE(menuSource(), tower.get());
}

TEST_F(MapTapsTest, TheTurtleOpensNoMenu) {
    openLevel(1);
    startEmptyBattle();
    // The Drone power sets the turtle down as a tower, which is why it is found among the towers.
    level().enableSelectionOfPiratePowerWithType(PiratePowerType::Drone);
    click(logic().getEnemyPaths()[0]->getSmoothPathPointAtIndex(30));
    // The size is checked first, so the list is not indexed while it is empty.
    const auto landed = [] { return logic().getTowers().size() == 1 && logic().getTowers()[0]->isVisible(); };
    ASSERT_TRUE(stepUntil(landed, 5));
    step(2);
    click(logic().getTowers()[0]->getPosition());
    EXPECT_EQ(level().getDislayedMenu(), nullptr);
}

TEST_F(MapTapsTest, AGuidedPauseIgnoresSpotsButTheWaterStillSplashes) {
    openLevel(1);
    const Ref<Buoy> spot = logic().getBuoys()[0];
    level().tutorialPause(true);
    click(spot->getPosition());
    EXPECT_EQ(level().getDislayedMenu(), nullptr);
    // Counted after the tap on the spot, so that a splash of that tap is not taken for one of the
    // next.
    const size_t splashes = nodesOfClass<MapAura>().size();
    click(logic().getEnemyPaths()[0]->getSmoothPathPointAtIndex(30));
    EXPECT_EQ(nodesOfClass<MapAura>().size(), splashes + 1);

    // The same tap now opens the menu, which proves that the pause alone had held it back.
    level().tutorialPause(false);
    click(spot->getPosition());
    EXPECT_EQ(menuSource(), spot.get());
}

// The clips are numbered 01 to 11, so among twelve taps one must come again. Only two in a row may
// not be equal.
TEST_F(MapTapsTest, TheShipSpeaksAtEveryTapWithoutRepeatingItself) {
    openLevel(1);
    startEmptyBattle();
    level().enableSelectionOfPiratePowerWithType(PiratePowerType::Drone);
    std::vector<std::string> voices;
    for (int taps = 0; taps < 12; ++taps) {
        // Only sounds started by the tap itself are collected. Twelve in total then means one for
        // each tap, none silent and none doubled.
        const size_t before = sounds_.size();
        click(ship().getPosition());
        for (size_t i = before; i < sounds_.size(); ++i) voices.push_back(sounds_[i].path);
        step(1.6f);
    }
    ASSERT_EQ(voices.size(), 12u);
    for (size_t i = 0; i < voices.size(); ++i) {
        EXPECT_THAT(voices[i], testing::MatchesRegex(".*pirate_ship_(0[1-9]|1[01])\\.mp3"));
        if (i > 0) {
            EXPECT_NE(voices[i], voices[i - 1]);
        }
    }
    // Tapping the ship neither uses up the selected power nor opens the cannon's menu.
    EXPECT_EQ(level().getTargetingPiratePower(), PiratePowerType::Drone);
    EXPECT_EQ(level().getRotaCannonMenu(), nullptr);
}

TEST_F(MapTapsTest, ASelectedAceFliesToTheTapInsteadOfOpeningAMenu) {
    // A player who has not been shown how to order the ace yet.
    for (const int won : {1, 2}) profile().completedLevel(format("level%02d.plist", won), GamedDifficulty::Easy);
    enterLevel(2);
    ASSERT_TRUE(stepUntil([] { return logic().getGameState() == GameState::PreGame; }, 3));
    // A precondition: if the tutorial had been seen already, the check after the order would prove
    // nothing.
    ASSERT_FALSE(profile().hasSeenTutorial(kAceOrderTutorial));
    level().replaceHeroWithHeroID(1);
    ASSERT_EQ(logic().getHeroPlanes().size(), 1u);
    HeroPlane& plane = *logic().getHeroPlanes()[0];
    // One Kraken is put in stock and selected first, to show that selecting the plane drops the
    // relic.
    profile().setRelicPowerAmountOfType(RelicPowerType::Kraken, 1);
    level().enableSelectionOfRelicWithType(RelicPowerType::Kraken);
    level().setSelectedPlane(&plane);
    EXPECT_FALSE(level().getTargetingRelic());

    const Point spot = logic().getBuoys()[0]->getPosition();
    // The first tap is taken as the order and clears the selection, so the spot under it stays
    // closed. The second tap at the same point finds no plane selected and opens the spot.
    click(spot);
    EXPECT_EQ(plane.getInfluenceCentrePoint(), spot);
    EXPECT_EQ(level().getSelectedPlane(), nullptr);
    EXPECT_EQ(level().getDislayedMenu(), nullptr);
    EXPECT_TRUE(profile().hasSeenTutorial(kAceOrderTutorial));
    click(spot);
    EXPECT_EQ(menuSource(), logic().getBuoys()[0].get());
}

TEST_F(MapTapsTest, SceneryAnswersWithTheSoundOfItsLevel) {
    struct Case {
        int map;
        const char* className;
        const char* levelFile;
        const char* sound;  // null for a tap that is taken silently
    };
    // Prop and level file together choose the sound: SoundZoneTwoVisualProp gives the tavern on
    // level 5 and the crocodile on level 7. The last row opens map 5 but passes the name of level
    // 9, for which the tap is taken without a sound.
    for (const Case& row : {
             Case{3, "PandaHeadVisualProp", "level03.plist", "Panda_01a.mp3"},
             {4, "SoundZoneOneVisualProp", "level04.plist", "Viking_Hut_01c.mp3"},
             {5, "SoundZoneTwoVisualProp", "level05.plist", "Tavern_02a.mp3"},
             {7, "SoundZoneTwoVisualProp", "level07.plist", "Croc_01a.mp3"},
             {7, "KodamaType02VisualProp", "level07.plist", "prop_forest_spirits.mp3"},
             {5, "SoundZoneTwoVisualProp", "level09.plist", nullptr},
         }) {
        openLevel(row.map);
        const auto& props = logic().getVisualProps();
        const auto prop = std::ranges::find(props, row.className, &VisualProp::getClassName);
        ASSERT_NE(prop, props.end()) << row.className;
        // Both ways of playing are counted together, so that a silent row is silent in either.
        const size_t soundsBefore = sounds_.size() + sent("playEffectOne").size();
        EXPECT_TRUE(tapProps(props, row.levelFile, (*prop)->boundingBox().center())) << row.className;
        if (row.sound) {
            EXPECT_EQ(timesHeard(row.sound), 1) << row.className;
        } else {
            EXPECT_EQ(sounds_.size() + sent("playEffectOne").size(), soundsBefore);
        }
    }
}

TEST_F(MapTapsTest, AChestPaysOnceAndShieldsTheSpotUnderIt) {
    openLevel(1);
    const Point spot = logic().getBuoys()[0]->getPosition();
    const int coins = ship().getCredits();
    // The chest lies 20 points below the spot, close enough that a tap on the spot's centre hits
    // the chest first.
    level().dropChestWithValue(40, spot - Point(0, 20));
    step(1);
    tapMap(spot);
    EXPECT_EQ(level().getDislayedMenu(), nullptr);
    // The chest may still be on the map now, but it must not pay its 40 a second time.
    tapMap(spot);
    EXPECT_EQ(ship().getCredits(), coins + 40);
    EXPECT_TRUE(stepUntil([] { return nodesOfClass<TreasureChest>().empty(); }, 5));
}

TEST_F(MapTapsTest, TheLootShipIsTakenOnlyOnceItSurrenders) {
    openLevel(2);
    startEmptyBattle();
    const Ref<LootShip> loot = as<LootShip>(level().addEnemyOfClass("LootShipAsian", true, false));
    ASSERT_TRUE(loot);
    // Sails past half of its lane, within 90 seconds, so that the tap meets a ship well under way.
    ASSERT_TRUE(stepUntil([&] { return loot->getPathIndex() > loot->getPath()->getSmoothPointCount() / 2; }, 90));
    const int coins = ship().getCredits();
    tapMap(loot->getPosition());
    EXPECT_EQ(ship().getCredits(), coins);

    LootShip::stopLootShip();
    step(1);
    // Of two taps the first takes the ship; the second must neither pay nor play the sound again.
    for (int taps = 0; taps < 2; ++taps) tapMap(loot->getPosition());
    EXPECT_EQ(ship().getCredits(), coins + loot->value());
    EXPECT_EQ(timesPlayed("loot_ship_captured.mp3"), 1);
}

TEST_F(MapTapsTest, LargeSceneryKeepsTheKrakenAtADistance) {
    openLevel(6);
    const auto& props = logic().getVisualProps();
    // Picks the prop that keeps the greatest distance. The map must have props, since the end of
    // an empty list can't be dereferenced.
    const VisualProp& rock = **std::ranges::max_element(props, {}, &VisualProp::powerSpawningDistance);
    ASSERT_GT(rock.powerSpawningDistance(), 0);
    // The point at exactly that distance to the right of the centre. One point nearer must be
    // refused; a point 2000 to the right of the ship is clear.
    const Point edge = rock.boundingBox().center() + Point(rock.powerSpawningDistance(), 0);
    EXPECT_FALSE(level().isPointValidForKrakenPower(edge - Point(1, 0)));
    EXPECT_TRUE(level().isPointValidForKrakenPower(ship().getPosition() + Point(2000, 0)));
}

}  // namespace
}  // namespace ombrelast
