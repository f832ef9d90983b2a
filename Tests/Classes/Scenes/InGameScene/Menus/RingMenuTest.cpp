/*
 * Checks the ring of choices that opens over an empty spot, a tower or a shop: what it sells, what
 * it locks and where it stands. The tests act as a player does: a first tap on a choice selects it
 * and shows its card, a second one buys it. RingMenuTest reads the menu that is open, so its
 * helpers need one to be open. RingMenuFitTest builds on it and runs through the levels in several
 * window sizes, comparing the boxes of ring, cards and tooltips with the window, the HUD and one
 * another.
 */
#include <functional>
#include <map>
#include <set>

#include "Classes/Application/Shared.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Extensions/Widgets/EllipticalAreaNode.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/NPC/BuildingNPCBase.h"
#include "Classes/Model/NPC/NPCUnit.h"
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"
#include "Classes/Scenes/InGameScene/MapLayer.h"
#include "Classes/Scenes/InGameScene/Menus/DetailsLayer.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"
#include "Classes/Scenes/InGameScene/Menus/TowerDescription.h"
#include "Tests/Support/LevelTest.h"
#include "Tests/Support/OnScreen.h"

namespace ombrelast {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The inherited constructors let RingMenuFitTest pass on a window size.
class RingMenuTest : public LevelTest {
protected:
    using LevelTest::LevelTest;

    // Null while no menu is open. The helpers below dereference it unchecked, so a menu has to be
    // opened first.
    static SubMenuLayer* menu() { return level().getDislayedMenu(); }
    // An index beyond the ring throws from at(), which fails the test instead of reading past the
    // end.
    static SubMenuElement& element(size_t index) { return *menu()->getMenuItems().at(index); }

    // Taps and then waits for the ring to fade in. It throws if nothing opened, because an ASSERT
    // in a helper would leave only the helper and the test would go on with a null menu.
    static void openMenuOf(const Node& source) {
        tapMap(source.getPosition());
        step(0.5f);
        if (!menu()) throw std::runtime_error("no menu opened at " + testing::PrintToString(source.getPosition()));
    }
    static void tapElement(size_t index) {
        tap(*element(index).getMenuItem());
        step(0.4f);
    }
    // Selects with the first tap and buys with the second. Where the choice can't be paid, neither
    // tap does more than show the card.
    static void confirm(size_t index) {
        tapElement(index);
        tapElement(index);
    }
    // One flag for each choice, in the order of the ring, for comparison with ElementsAre.
    static std::vector<bool> availability() {
        std::vector<bool> available;
        for (const auto& element : menu()->getMenuItems()) available.push_back(element->isAvailable());
        return available;
    }
    // A picture is listed by its file name and a label by its text, so tests can look for either
    // in the same list.
    static std::vector<std::string> namesIn(const Node& root) {
        std::vector<std::string> names;
        for (const Node* node : nodesOfClass<Node>(root)) names.push_back(node->debugName());
        return names;
    }
    /// In the map's points.
    static float rangeShown() { return menu()->getRange()->getRadiusForRangeNode() * menu()->getScale(); }
    // Called before a ring is opened by tests that pick towers or levels which the level's file
    // may lock.
    static void allowEveryTower() { UserDefaults::shared().setBool("BuildTowerRestrictions", true); }
};

// Follows one purchase through its stages: selected, paid, under construction, standing. The coins
// go with the second tap, not when the tower is finished.
TEST_F(RingMenuTest, TwoTapsPayAtOnceAndTheTowerStandsAfterItsConstruction) {
    openLevel(1);
    const Ref<Buoy> spot = logic().getBuoys()[0];
    const int coins = ship().getCredits();
    openMenuOf(*spot);

    tapElement(0);
    EXPECT_EQ(ship().getCredits(), coins);
    // The spot hides while the preview of the tower stands in its place.
    EXPECT_FALSE(spot->isVisible());
    // The second tap goes to the check mark, which lies over the chosen icon.
    tap(*menu()->getConfirmationItem());
    EXPECT_EQ(ship().getCredits(), coins - Tower::buildCost("CannonTower"));
    EXPECT_EQ(menu(), nullptr);

    // Nothing stands after 1.4 seconds, and the tower does 0.2 later, so the construction takes
    // about a second and a half. In between the spot is taken but has no tower yet.
    step(1.4f);
    tapMap(spot->getPosition());
    EXPECT_EQ(menu(), nullptr) << "a spot under construction takes no taps";
    EXPECT_TRUE(logic().getTowers().empty());
    step(0.2f);
    ASSERT_EQ(logic().getTowers().size(), 1u);
    EXPECT_EQ(logic().getTowers()[0]->getPosition(), spot->getPosition());
    EXPECT_TRUE(logic().getInProduction().empty());
}

TEST_F(RingMenuTest, KeepsItsSizeOnScreenWhileItsPreviewStaysOnTheMap) {
    openLevel(1);
    const Ref<Buoy> spot = logic().getBuoys()[0];
    openMenuOf(*spot);
    tapElement(0);

    // The least and the greatest zoom are tried with the same menu, so it has to adapt while it is
    // open.
    for (const float zoom : {level().getMapLayer()->minScale(), level().getMapLayer()->maxScale()}) {
        level().getMapLayer()->setScale(zoom);
        const Point centre = menu()->convertToWorldSpace({0, 0});
        for (size_t i = 0; i < 4; ++i) {
            const Point icon = menu()->convertToWorldSpace(element(i).getMenuItem()->getPosition());
            // The angles are 135, 225, 315 and 405 degrees, the last being the same as 45: upper
            // left, lower left, lower right, upper right. The 96 points are measured in the window
            // and must hold at either zoom.
            EXPECT_THAT(icon - centre, isNear(Point::forAngle(toRadians(135.0f + 90 * i)) * 96, 0.1f));
        }
        // The preview belongs to the menu, which is scaled against the zoom, so its place has to
        // be corrected for it to stay on the spot.
        const Tower& preview = *menu()->getPreviewSprite();
        EXPECT_THAT(menu()->convertToWorldSpace(preview.getPosition()),
                    isNear(level().getGameLayer()->convertToWorldSpace(spot->getPosition()), 1));
        // The range is compared only after a moment, which gives it time to follow the new zoom.
        step(0.3f);
        EXPECT_NEAR(rangeShown(), preview.range(), 0.1f);
    }
}

TEST_F(RingMenuTest, TheRangeAndThePreviewFadeByThemselves) {
    openLevel(1);
    const Ref<Buoy> spot = logic().getBuoys()[0];
    // Tapped directly and not through openMenuOf, whose wait would let the fade finish before the
    // next tap.
    tapMap(spot->getPosition());
    ASSERT_NE(menu(), nullptr);
    tap(*element(0).getMenuItem());  // while the ring still fades in
    step(0.3f);
    ASSERT_NE(menu()->getPreviewSprite(), nullptr);
    // The preview stops at 160, half transparent, while the range goes to the full 255, although
    // the tap came in the middle of the ring's own fade.
    EXPECT_EQ(menu()->getPreviewSprite()->getOpacity(), 160);
    // Held by a reference, because the closing menu is no longer to be reached through menu()
    // while the range still fades.
    const Ref<EllipticalAreaNode> range = menu()->getRange();
    EXPECT_EQ(range->getOpacity(), 255);

    tapMap(spot->getPosition());
    ASSERT_EQ(menu(), nullptr);
    step(0.05f);
    // From 255 to about 128 in 0.05 seconds, which makes 0.1 for the whole fade.
    EXPECT_NEAR(range->getOpacity(), 128, 10) << "half way through a steady fade of its own";
}

TEST_F(RingMenuTest, TheCheckMarkMovesAndASecondTapOnTheSpotCloses) {
    openLevel(1);
    allowEveryTower();
    ship().setCredits(1000);
    const Ref<Buoy> spot = logic().getBuoys()[0];
    openMenuOf(*spot);
    tapElement(0);
    // Choosing another tower brings the first icon back, moves the check mark and replaces the
    // preview; a count of one tower in the menu shows that the old preview is gone.
    tapElement(3);
    EXPECT_TRUE(element(0).getMenuItem()->isVisible());
    EXPECT_EQ(menu()->getConfirmationItem()->getPosition(), element(3).getMenuItem()->getPosition());
    EXPECT_EQ(menu()->getPreviewSprite()->getClassName(), "GrapeTower");
    EXPECT_EQ(nodesOfClass<Tower>(*menu()).size(), 1u);

    // Kept in window points, since after the next tap there is no menu left to ask for it.
    const Point checkMark = menu()->convertToWorldSpace(menu()->getConfirmationItem()->getPosition());
    tapMap(spot->getPosition());
    EXPECT_EQ(menu(), nullptr);
    EXPECT_TRUE(spot->isVisible());
    // Lands where the check mark was while the ring is still fading out. The coins must stay at
    // 1000.
    tap(checkMark);
    EXPECT_EQ(ship().getCredits(), 1000) << "a fading menu sells nothing";
    step(0.3f);
    EXPECT_TRUE(nodesOfClass<SubMenuLayer>().empty());
}

// Tries one coin below the price and then the exact price, which is enough. The ring stays open
// throughout and has to follow the coins.
TEST_F(RingMenuTest, NothingIsBoughtWithoutTheCoins) {
    openLevel(1);
    const int price = Tower::buildCost("CannonTower");
    ship().setCredits(price - 1);
    openMenuOf(*logic().getBuoys()[0]);
    // The icon with the ending _b is the one shown while the tower can't be paid.
    EXPECT_THAT(namesIn(*menu()), Contains("icon_tower_cannon_b.png"));
    confirm(0);
    EXPECT_NE(menu()->getDescriptionPanel(), nullptr);
    EXPECT_EQ(menu()->getConfirmationItem(), nullptr);

    // The icon changes without the ring being opened again.
    ship().setCredits(price);
    EXPECT_THAT(namesIn(*menu()), Contains("icon_tower_cannon.png"));
    tapElement(0);
    ASSERT_NE(menu()->getConfirmationItem(), nullptr);
    // The coins drop between selection and purchase. The second tap has to look at the price again
    // and not rely on the check mark that is already there.
    ship().setCredits(price - 1);
    tapElement(0);
    EXPECT_TRUE(logic().getInProduction().empty());
}

// Takes one tower through its whole life and checks that the price and the range shown before a
// purchase are what the player then pays and gets.
TEST_F(RingMenuTest, ATowerIsUpgradedSpecialisedAndSold) {
    openLevel(1);
    allowEveryTower();
    ship().setCredits(5000);
    const Ref<Tower> tower = buildTower("GrapeTower");
    const size_t freeSpots = logic().getBuoys().size();

    // The first choice leads from level 1 to 2 and then to 3. There the ring offers two
    // specialisations, and the second of them is level 5, so level 4 is passed over.
    for (const auto& [choice, reached] : {std::pair{0, 2}, {0, 3}, {1, 5}}) {
        openMenuOf(*tower);
        EXPECT_NEAR(rangeShown(), tower->range(), 0.1f);
        // Worked out before the purchase, while the element with its price still exists.
        const int left = ship().getCredits() - element(choice).getCost();
        tapElement(choice);
        // After the first tap the ring shows the range of the level on offer, no longer that of
        // the present one.
        const float promised = rangeShown();
        tapElement(choice);
        step(1);
        EXPECT_EQ(tower->level(), reached);
        EXPECT_EQ(ship().getCredits(), left);
        EXPECT_NEAR(tower->range(), promised, 0.1f);
    }

    openMenuOf(*tower);
    // Sum the sale up in advance: after it the tower has left the map, and its price is no longer
    // the one offered.
    const int coins = ship().getCredits() + tower->sellPrice();
    // Selling is the last choice of the ring, however many upgrades stand before it.
    confirm(menu()->getMenuItems().size() - 1);
    EXPECT_EQ(ship().getCredits(), coins);
    EXPECT_TRUE(logic().getTowers().empty());
    // The spot comes back as a new entry at the end of the list, where the tower stood. The tower
    // can still be asked for its place because the test holds a reference.
    ASSERT_EQ(logic().getBuoys().size(), freeSpots + 1);
    EXPECT_EQ(logic().getBuoys().back()->getPosition(), tower->getPosition());
}

TEST_F(RingMenuTest, APowerIsBoughtThreeTimesWithTheMenuOpen) {
    openLevel(1);
    ship().setCredits(9000);
    const Ref<Tower> tower = buildTower("CannonTower");
    // Raised directly, without paying, to reach a level at which the ring offers powers: two of
    // them and the sale.
    tower->innerUpgradeToLevel(4);
    openMenuOf(*tower);
    ASSERT_EQ(menu()->getMenuItems().size(), 3u);
    // Upper right, upper left, bottom; the ring sits lower over its tower than a ring of four.
    for (const auto& [index, degrees] : {std::pair{0, 45.0f}, {1, 135.0f}, {2, 270.0f}}) {
        EXPECT_THAT(element(index).getMenuItem()->getPosition(),
                    isNear(Point::forAngle(toRadians(degrees)) * 96 * typeDevice(), 0.01f));
    }
    // The ring's centre stands 34 - 12 = 22 points above the tower, before the factors of the
    // device and of the menu's scale.
    EXPECT_NEAR(menu()->getPositionY() - tower->getPositionY(), (34 - 12) * typeDevice() * menu()->getScale(), 0.5f);

    for (int bought = 1; bought <= 3; ++bought) {
        // The price is read in each round, as it may differ from one level of the power to the
        // next.
        const int left = ship().getCredits() - element(1).getCost();
        // The ring stays open after a power is bought, so the next round taps the same element
        // without opening it again.
        confirm(1);
        EXPECT_EQ(ship().getCredits(), left);
        // One pip is filled for each level bought. The other power has to stay untouched, which is
        // checked after the loop.
        EXPECT_EQ(std::ranges::count(namesIn(*menu()), "icon_pip_fill_b.png"), bought);
    }
    EXPECT_EQ(tower->getPowers()[1]->getLevel(), 3);
    EXPECT_FALSE(tower->getPowers()[0]->getBought());
    // At three levels the choice is closed: it takes no taps, and its price label is gone, so
    // getCostLabel gives null.
    EXPECT_FALSE(element(1).getMenuItem()->isEnabled());
    EXPECT_EQ(element(1).getCostLabel(), nullptr);
    EXPECT_THAT(namesIn(*menu()), Contains(tower->getPowers()[1]->iconFilename()));
}

TEST_F(RingMenuTest, TheLevelFileAndTheChallengeLockTowers) {
    openLevel(1);
    // The file allows the cannon with 1 and refuses the ChemTower with 0; the two towers that it
    // doesn't name are locked as well. That makes three padlocks.
    logic().setMaxTowerLevels(Value::dictionary(
        {{"CannonTower", Value::dictionary({{"Level1", "1"}})}, {"ChemTower", Value::dictionary({{"Level1", "0"}})}}));
    openMenuOf(*logic().getBuoys()[0]);
    EXPECT_THAT(availability(), ElementsAre(true, false, false, false));
    EXPECT_EQ(std::ranges::count(namesIn(*menu()), "icon_padlock.png"), 3);

    ChallengeManager& challenges = ChallengeManager::sharedInstance();
    for (int number = 1; number <= 12; ++number) {
        const std::string_view challenge = challenges.challengeForLevel(number);
        SCOPED_TRACE(challenge);
        // Only the name of the map changes and no other level is loaded, so the same spot serves
        // for the rules of all twelve.
        logic().setMapName(format("level%02d.plist", number));
        challenges.setActive(true);
        // The file now allows all four towers at three levels, so whatever is still locked is
        // locked by the challenge.
        const Value all = Value::dictionary({{"Level1", "1"}, {"Level2", "1"}, {"Level3", "1"}});
        logic().setMaxTowerLevels(
            Value::dictionary({{"CannonTower", all}, {"ChemTower", all}, {"VoodooTower", all}, {"GrapeTower", all}}));
        // Opened directly, since the ring of the round before may still be up and a tap on its
        // spot would close it.
        level().displayBuildMenuForBuoy(*logic().getBuoys()[0]);

        // Deconstruction is the one challenge that locks all four towers.
        const bool builds = challenge != Challenge::kDeconstruction;
        if (challenge == Challenge::kOnlyOne) {
            // Two towers are left: the second of the ring, and with it the first on level 2 or the
            // third on other levels.
            EXPECT_THAT(availability(), ElementsAre(number == 2, true, number != 2, false));
        } else {
            EXPECT_THAT(availability(), testing::Each(builds));
        }
        // Asked for level 3 of the ChemTower, which LowTech refuses although the tower itself may
        // be built.
        EXPECT_EQ(level().availableTowerClass("ChemTower", 3), builds && challenge != Challenge::kLowTech);
    }
}

// Each tap wears the stun down and opens nothing, not even the tap that frees the tower. Only the
// one after it opens the menu. The loop ends because the taps count, so they must land inside the
// tower's box.
TEST_F(RingMenuTest, AStunnedTowerOpensNoMenuUntilItIsFree) {
    openLevel(1);
    const Ref<Tower> tower = buildTower("CannonTower");
    tower->stunWithTapCount(2, 1, 30);
    while (tower->getStunCount() > 0) {
        tapMap(tower->getPosition() + Point(35, -35));
        ASSERT_EQ(menu(), nullptr);
    }
    tapMap(tower->getPosition() + Point(35, -35));
    EXPECT_NE(menu(), nullptr);
}

// Hires with coins, with toes and with coins again until the limit of three. The stock of each
// currency is checked after each kind of purchase, so that neither pays for the other.
TEST_F(RingMenuTest, AShopTakesCoinsOrToesUntilThreeUnitsAreOut) {
    constexpr size_t kForCoins = 0, kForToes = 1;
    openLevel(1);
    ship().setCredits(1000);
    profile().setVoodooToesBalance(0);
    const Node& shop = *logic().getBuildingsNPC().at(0);
    openMenuOf(shop);
    const int coins = element(kForCoins).getCost();
    const int toes = element(kForToes).getCost();
    // Without toes the card is shown but no check mark, just as with a tower that can't be paid.
    tapElement(kForToes);
    EXPECT_TRUE(menu()->getDescriptionPanel());
    EXPECT_FALSE(menu()->getConfirmationItem());
    confirm(kForCoins);

    // Exactly the price, so that the purchase has to end at 0.
    profile().setVoodooToesBalance(toes);
    openMenuOf(shop);
    // One filled pip stands for the unit hired with coins just before.
    EXPECT_THAT(namesIn(*menu()), Contains("icon_pip_fill.png").Times(1));
    confirm(kForToes);
    EXPECT_EQ(profile().getVoodooToesBalance(), 0);
    EXPECT_EQ(ship().getCredits(), 1000 - coins);

    // Two attempts, but only the first succeeds: with it three units are out. So two coin
    // purchases are paid in all, not three, and the ring of the refused attempt is still open for
    // the last check.
    for (int offer = 0; offer < 2; ++offer) {
        openMenuOf(shop);
        confirm(kForCoins);
    }
    EXPECT_EQ(logic().getNPCUnits().size(), 3u);
    EXPECT_EQ(ship().getCredits(), 1000 - 2 * coins);
    EXPECT_THAT(namesIn(*menu()), Contains("icon_MAX.png").Times(2));
}

// Five towers are built beforehand. The sixth, from the ring, leaves the result at None; the
// seventh brings Defeat, yet its construction goes on and it is counted at the end.
TEST_F(RingMenuTest, TheSeventhTowerLosesLessIsMoreButIsStillBegun) {
    openLevel(3, GamedDifficulty::Challenge);
    ship().setCredits(1000);
    for (int built = 0; built < 5; ++built) buildTower("CannonTower");
    for (const MapScene::Result result : {MapScene::Result::None, MapScene::Result::Defeat}) {
        openMenuOf(*logic().getBuoys()[0]);
        confirm(0);
        EXPECT_EQ(level().getResult(), result);
        // Long enough for the construction to finish, so that the tower counts among the seven.
        step(2);
    }
    EXPECT_EQ(logic().getTowers().size(), 7u);
}

// No unit has the class name Nobody. The purchase must say so by returning false, before any of
// the price of 50 is taken.
TEST_F(RingMenuTest, AnUnknownUnitIsNotChargedFor) {
    openLevel(1);
    const int coins = ship().getCredits();
    const auto offer = SubMenuElement::createWithImageFilename("icon_npc01.png", "Nobody", 50, false, true,
                                                               SubMenuElementAction::Hire);
    EXPECT_FALSE(level().buyNPCUnitFromSubmenu(*offer));
    EXPECT_EQ(ship().getCredits(), coins);
}

// A bound belongs to the name above it: 169.5 is still TINY and 170 already AVERAGE; 199 is
// MASSIVE and 200 GIGANTIC.
TEST_F(RingMenuTest, RangesAreNamedByTheirLowerBound) {
    const std::pair<float, std::string> cases[] = {
        {169.5f, "TINY"}, {170, "AVERAGE"}, {180, "LONG"}, {199, "MASSIVE"}, {200, "GIGANTIC"}};
    for (const auto& [range, name] : cases) {
        // The smallest dictionary that will do: one entry under Attributes, read with index 0.
        const Value tower = Value::dictionary({{"Attributes", Value::array({Value::dictionary({{"Range", range}})})}});
        EXPECT_EQ(TowerDescription::calculateAverageRangeWithDictionary(tower, 0),
                  localized("TOWER_POPUP_MENU_RANGE_" + name));
    }
}

TEST_F(RingMenuTest, ThePanelOpensWhereThereIsRoomAndShowsStatsOnlyForTowers) {
    openLevel(1);
    const Node& map = *logic().getGameLayer();
    // Counts among the panel's direct children the icons whose file names begin with stat_icon_,
    // one for each value shown.
    const auto statIcons = [](const TowerDescription& panel) {
        return std::ranges::count_if(panel.getChildren(),
                                     [](const Ref<Node>& part) { return part->debugName().starts_with("stat_icon_"); });
    };
    // A spot at a tenth of the window's width has room on its right, so the panel's x is positive;
    // at nine tenths it has to open to the left.
    for (const float x : {0.1f, 0.9f}) {
        SCOPED_TRACE(x);
        const auto panel = make<TowerDescription>();
        // The place is chosen in the window and handed over in the map's points, so it holds at
        // whatever zoom the level has opened.
        ASSERT_TRUE(panel->initWithTower("CannonTower", map.convertToNodeSpace(Point(winSize().width * x, 300)), 0));
        EXPECT_EQ(panel->getPositionX() > 0, x < 0.5f);
        EXPECT_EQ(statIcons(*panel), 2);
        EXPECT_THAT(namesIn(*panel), Contains(localized("CANNON_TOWER_1_NAME")));
    }

    // Several shots a volley are counted; a hired unit is described by its weapon.
    const std::tuple<const char*, const char*, int, const char*> volleys[] = {
        {"CannonTower", "CannonTower", 0, ""},
        {"CannonTower", "CannonTower", 2, "(x3)"},
        {"NPCFriendlyPirateTwo", "NPCFriendlyPirateTwoCannon", 0, "(x3)"},
    };
    // The level counts from 0, so 2 is the third level of the cannon, at which three shots a
    // volley are shown as (x3). For the hired unit the damage is read from the file of its weapon,
    // not from its own.
    for (const auto& [name, weapon, level, shots] : volleys) {
        const auto panel = make<TowerDescription>();
        ASSERT_TRUE(panel->initWithTower(name, {}, level));
        const Value& attributes = Shared::propertyDictionaryWithFileName(weapon)["Attributes"][size_t(level)];
        EXPECT_THAT(namesIn(*panel), Contains(attributes["Damage"].asString() + shots)) << name << " " << level;
    }

    const Ref<Tower> tower = buildTower("CannonTower");
    tower->innerUpgradeToLevel(4);
    // Powers exist only from a specialised level on, hence the upgrade to level 4 above.
    ASSERT_FALSE(tower->getPowers().empty());
    const auto power = make<TowerDescription>();
    ASSERT_TRUE(power->initWithPower("power", {}, tower->getPowers()[0]->rootDictionary(), 0));
    EXPECT_EQ(statIcons(*power), 0);
}

// Over the level's own name, the kind's name; then what it does, all on the parchment. German has the longest words.
TEST_F(RingMenuTest, ATowersPanelNamesItsKindUnderTheNameOfItsLevel) {
    openLevel(1);
    // Set before the panels are made, so that they and the localized texts they are compared with
    // are in the same language.
    speak(Language::German);
    // Finds a visible label by its exact text and returns null if there is none, which the ASSERT
    // further down reports before any box is read.
    const auto labelReading = [](const Node& panel, const std::string& text) -> const Node* {
        for (const LabelBMFont* label : nodesOfClass<LabelBMFont>(panel))
            if (label->isVisible() && label->getString() == text) return label;
        return nullptr;
    };
    for (const char* tower : {"CannonTower", "GrapeTower", "ChemTower", "VoodooTower"}) {
        const Value root = Tower::readRootDictionary(tower);
        // These are indices, so they stand for levels 1, 3 and 5.
        for (const int level : {0, 2, 4}) {
            SCOPED_TRACE(format("%s %d", tower, level));
            const auto panel = make<TowerDescription>();
            ASSERT_TRUE(panel->initWithTower(tower, {}, level));
            const Value& keys = root["LocalizedKeys"][size_t(level)];
            const Node* name = labelReading(*panel, localized(keys["towerName"].asString()));
            const Node* kind = labelReading(*panel, localized(root["KindName"].asString()));
            const Node* description = labelReading(*panel, localized(keys["description"].asString()));
            ASSERT_TRUE(name && kind && description);
            // With y pointing up, the lower edge of the name must not be below the upper edge of
            // the kind, nor that of the kind below the top of the description. Boxes are given in
            // the parent's points, so this holds only for parts with the same parent.
            EXPECT_GE(name->boundingBox().minY(), kind->boundingBox().maxY());
            EXPECT_GE(kind->boundingBox().minY(), description->boundingBox().maxY());
            // The background is recognised by its picture, and its box is the limit that the three
            // labels have to keep within.
            const auto background = std::ranges::find(panel->getChildren(), "dialog_1.png", &Node::debugName);
            ASSERT_NE(background, panel->getChildren().end());
            const Rect parchment = (*background)->boundingBox();
            for (const Node* part : {name, kind, description})
                EXPECT_TRUE(Utils::CCRectContainsRect(parchment, part->boundingBox()));
        }
    }

    // A hired hand has no kind, and the turtle's name is its kind's.
    const auto unit = make<TowerDescription>();
    ASSERT_TRUE(unit->initWithTower("NPCFriendlyPirate", {}, 0));
    const auto lines = nodesOfClass<LabelBMFont>(*unit);
    EXPECT_EQ(std::ranges::count_if(lines, &Node::isVisible), 4) << "a name, a description, damage and range";
    // An empty name is how a tower says that it has no line for its kind.
    EXPECT_EQ(TowerDescription::kindNameWithDictionary(Tower::readRootDictionary("DroneTower"), 0), "");
}

// The strip isn't part of a level by itself: the test creates it and hands it to the level, which
// then shows it with a tower's menu and hides it when the tower is sold.
TEST_F(RingMenuTest, AnInstalledDetailsStripFollowsTheTaps) {
    openLevel(1);
    const Ref<DetailsLayer> strip = add(DetailsLayer::create());
    level().setDetailsLayer(strip);
    const Ref<Tower> tower = buildTower("CannonTower");

    openMenuOf(*tower);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_THAT(strip->getText(), testing::StartsWith("Damage: " + tower->attributes()["Damage"].asString()));
    // Sold directly and not through the ring, so the strip has to follow the sale and not the tap.
    level().sellTower(*tower);
    step(0.3f);
    EXPECT_FALSE(strip->isVisible());

    strip->updateWithObject(spawnEnemy("RaftEnemy"));
    EXPECT_THAT(strip->getText(), testing::StartsWith("Health: "));
    // Hidden only 0.1 seconds after it was filled, so that the hiding may meet it while it is
    // still appearing. It has to end up hidden all the same.
    step(0.1f);
    strip->hide();
    step(0.3f);
    EXPECT_EQ(strip->getState(), DetailsLayer::State::Hidden);
    EXPECT_FALSE(strip->isVisible());
}

// Repeats the questions of place in windows of several sizes. All boxes are compared in window
// points, whatever the zoom of the map and the scale of the menu.
class RingMenuFitTest : public RingMenuTest, public testing::WithParamInterface<Size> {
protected:
    RingMenuFitTest() : RingMenuTest(GetParam()) {}

    // Needed because the overload further down would otherwise hide the free function of the same
    // name inside this class.
    static Rect onScreen(const Node& node) { return ombrelast::onScreen(node); }
    static std::vector<Rect> hudButtons() { return hudButtonsOnScreen(hud()); }

    /// The ring itself, a shop's pips, and the icons with their discs and prices.
    static std::vector<const Node*> ringParts() {
        // Gathers what is drawn as part of the ring. Its background and the pips are found by the
        // names of their pictures among the menu's direct children, the rest through the elements.
        std::vector<const Node*> parts;
        for (const Ref<Node>& child : menu()->getChildren()) {
            const std::string name = child->debugName();
            if (name == SubMenuLayer::getBackgroundFilename() || name == "icon_pip_base.png") parts.push_back(child);
        }
        for (const auto& element : menu()->getMenuItems()) {
            // An element may lack some of these, as a power that is fully bought has no price, so
            // null entries are skipped.
            const Node* const widgets[] = {element->getMenuItem(), element->getBackground(),
                                           element->getCostLabelBackground(), element->getCostLabel()};
            for (const Node* part : widgets) {
                if (part) parts.push_back(part);
            }
        }
        return parts;
    }

    /// Each tooltip that stands on the ring, with all that it shows: its arrow and, inside it, its box and words.
    static std::vector<std::vector<const Node*>> ringTips() {
        std::vector<std::vector<const Node*>> tips;
        // A std::function, because a lambda held by auto can't call itself. Hidden branches are
        // left out, since what isn't drawn can't cover anything.
        const std::function<void(const Node&, std::vector<const Node*>&)> collect = [&](const Node& node, auto& parts) {
            if (!node.isVisible()) return;
            parts.push_back(&node);
            if (as<const LabelBMFont>(&node)) return;  // its letters lie inside it
            for (const Ref<Node>& child : node.getChildren()) collect(*child, parts);
        };
        // Goes down the menu until it meets an arrow. The whole branch below becomes one tooltip,
        // with the arrow as its first entry, and expectTipsPointAtTheirElements relies on that
        // order.
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            if (!node.isVisible()) return;
            if (kArrows.contains(node.debugName())) {
                collect(node, tips.emplace_back());
                return;
            }
            for (const Ref<Node>& child : node.getChildren()) walk(*child);
        };
        walk(*menu());
        return tips;
    }
    /// Which way each tooltip's arrow points, with y up.
    static inline const std::map<std::string, Point> kArrows{
        {"004a.png", {-1, 0}}, {"004b.png", {1, 0}}, {"004c.png", {0, 1}}, {"004d.png", {0, -1}}};

    /// The element at which a tooltip's arrow points, no further off than the element is wide; null for none.
    static const SubMenuElement* pointedAt(const Node& arrow) {
        const Point way = kArrows.at(arrow.debugName());
        const Rect box = onScreen(arrow);
        // The middle of the edge on the side to which the arrow points. For a direction of (-1, 0)
        // that is the centre less half the width, on the left edge.
        const Point point = box.center() + way.scaled({box.size.width / 2, box.size.height / 2});
        for (const auto& element : menu()->getMenuItems()) {
            const Rect target = onScreen(*element->getBackground());
            const float reach = target.size.width;
            // Feels its way forward one point at a time. The first element in ring order that lies
            // within reach is returned, which need not be the nearest.
            for (float along = 0; along <= reach; along += 1) {
                if (target.containsPoint(point + way * along)) return element;
            }
        }
        return nullptr;
    }

    // The part must lie in the window and overlap none of the given boxes. Half a point is allowed
    // at the window's edges for rounding.
    void expectClear(const Node& part, const std::vector<Rect>& keepOff) const {
        const Rect box = onScreen(part);
        EXPECT_TRUE(box.minX() >= -0.5f && box.minY() >= -0.5f && box.maxX() <= winSize().width + 0.5f &&
                    box.maxY() <= winSize().height + 0.5f)
            << part.debugName() << " out of the window at " << testing::PrintToString(box);
        for (const Rect& other : keepOff) {
            EXPECT_FALSE(overlap(box, other)) << part.debugName() << " at " << testing::PrintToString(box) << " over "
                                              << testing::PrintToString(other);
        }
    }

    // Takes a point in the node's own space. To place a node itself, pass its parent together with
    // its position.
    static Point onScreen(const Node& node, Point point) { return node.convertToWorldSpace(point); }

    /// The range and a build's preview stand on the ring's source, wherever the ring has moved to.
    static void expectRangeOnSource() {
        const Node& source = *menu()->getSourceObject();
        const Point spot = onScreen(*source.getParent(), source.getPosition());
        // There is a preview only while a build is selected, so null entries are skipped.
        const Node* const onWater[] = {menu()->getRange(), menu()->getPreviewSprite()};
        for (const Node* part : onWater) {
            if (!part) continue;
            EXPECT_THAT(onScreen(*menu(), part->getPosition()), isNear(spot, 0.5f)) << part->debugName();
        }
    }

    /// A player pans no further than to bring it a finger's reach clear of the edges, where the wave buttons stand,
    /// and of the HUD's corners, so it may stay near an edge.
    static void panIntoSight(const Node& source) {
        MapLayer& map = *level().getMapLayer();
        const float reach = 100 * typeDevice();
        // Where the source is now. If that is clear already, the point below equals it and the map
        // isn't moved.
        const Point seen = onScreen(*source.getParent(), source.getPosition());
        // With a reach of 100 in a window of 1280 by 768, x is held within 100 to 1180 and y
        // within 100 to 668. The window must be at least twice the reach each way, because
        // std::clamp needs its lower bound not to exceed its upper one.
        Point inside(std::clamp(seen.x, reach, winSize().width - reach),
                     std::clamp(seen.y, reach, winSize().height - reach));
        // A point that falls on a button is moved off vertically, towards the middle of the
        // window: above a button in the lower half, below one in the upper half.
        for (const Rect& button : hudButtons()) {
            if (!button.containsPoint(inside)) continue;
            inside.y = button.midY() < winSize().height / 2 ? button.maxY() + reach : button.minY() - reach;
        }
        // Moves the map by the missing distance and then back within its bounds. The source can
        // therefore end up short of the wanted point, which outOfReach finds out afterwards.
        map.setPosition(map.getPosition() + inside - seen);
        map.scrollToBounds(false);
    }
    /// With two fingers around it, which keep it where it is as far as the map's bounds allow.
    static void pinchAt(const Node& source, float scale) {
        MapLayer& map = *level().getMapLayer();
        const auto seen = [&] { return onScreen(*source.getParent(), source.getPosition()); };
        // Must be read before the scale changes. The map is then shifted by the difference between
        // the old and the new place, so that the source stays put under the fingers.
        const Point before = seen();
        map.setScale(scale);
        map.setPosition(map.getPosition() + before - seen());
        map.scrollToBounds(false);
    }
    /// What keeps a player from tapping it where it is, if anything: the window's edge, the HUD or a wave's button.
    static std::optional<std::string> outOfReach(const Node& source) {
        const Point place = onScreen(*source.getParent(), source.getPosition());
        // Tests the centre of the source only, as that is the point which openWhereItIs taps.
        const auto over = [&](const Rect& box) { return box.containsPoint(place); };
        if (!Rect(Point(), winSize()).containsPoint(place)) return "the window's edge";
        if (std::ranges::any_of(hudButtons(), over)) return "the HUD";
        // The waves' buttons are found by the picture of their ring, and hidden ones don't count.
        for (const Node* wave : nodesOfClass<Node>(hud())) {
            if (wave->debugName() == "nw_indicator_ring.png" && wave->isVisible() && over(onScreen(*wave))) {
                return "a wave's button";
            }
        }
        return std::nullopt;
    }
    /// Taps it where it is on the screen, as a player does.
    static void openWhereItIs(const Node& source) {
        // Taps a point of the window, so whatever lies on top there gets the tap. The caller has
        // to make sure that the source is within reach.
        tap(onScreen(*source.getParent(), source.getPosition()));
        step(0.5f);
        // This leaves only the helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop
        // as well.
        ASSERT_NE(menu(), nullptr) << "at " << testing::PrintToString(source.getPosition());
    }

    /// The ring that is open, and then the card of each choice that has one, beside it.
    void expectRingAndCardsInSight(const std::string& what) {
        // Works in layers: first the ring against window and HUD, then the tooltips against these
        // and the ring, then each card against HUD and ring. It closes the menu at the end, so the
        // menu has to be opened again for a further check.
        SCOPED_TRACE(what);
        const std::vector<Rect> buttons = hudButtons();
        ASSERT_GE(buttons.size(), 4u) << "the counters, the pause button and the power menus";
        std::vector<Rect> ring;
        // A part that has been checked becomes an obstacle for the tooltips and the cards that
        // follow.
        for (const Node* part : ringParts()) {
            expectClear(*part, buttons);
            ring.push_back(onScreen(*part));
        }
        // Tooltips keep off the ring's parts, which they would hide, and off one another.
        const std::vector<std::vector<const Node*>> tips = ringTips();
        // Each tooltip is held against all others but not against itself, since its arrow, box and
        // words overlap by design. With two of them, the first is checked against the parts of the
        // second and the other way round.
        for (size_t i = 0; i < tips.size(); ++i) {
            std::vector<Rect> keepOff = buttons;
            keepOff.insert(keepOff.end(), ring.begin(), ring.end());
            for (size_t j = 0; j < tips.size(); ++j) {
                if (j == i) continue;
                for (const Node* part : tips[j]) keepOff.push_back(onScreen(*part));
            }
            for (const Node* part : tips[i]) expectClear(*part, keepOff);
        }
        expectRangeOnSource();
        std::vector<Rect> card = buttons;
        card.insert(card.end(), ring.begin(), ring.end());
        for (size_t i = 0; i < menu()->getMenuItems().size(); ++i) {
            // The sale and choices that take no taps are passed over, as no card is expected of
            // them.
            if (element(i).getAction() == SubMenuElementAction::Sell || !element(i).getMenuItem()->isEnabled())
                continue;
            SCOPED_TRACE(format("the card of %s", element(i).getSpawnedClass().c_str()));
            // A single tap, so the card opens and nothing is bought. The next round then moves the
            // selection to another choice.
            tapElement(i);
            ASSERT_NE(menu()->getDescriptionPanel(), nullptr);
            // Any tooltips fade with the first tap, and the card may take their room.
            EXPECT_FALSE(level().getToolTips().isUp(ToolTip::toolTipNPCPrices));
            for (const Ref<Node>& part : menu()->getDescriptionPanel()->getChildren()) expectClear(*part, card);
            // Asked again with each card, because a selection can add a preview or change the
            // range.
            expectRangeOnSource();
        }
        level().dismissMenu(menu());
    }

    /// One tooltip for each element: that of the toes points at the element paid in toes, that of the coins at the
    /// other.
    static void expectTipsPointAtTheirElements(const std::string& what) {
        SCOPED_TRACE(what);
        const std::vector<std::vector<const Node*>> tips = ringTips();
        ASSERT_EQ(tips.size(), menu()->getMenuItems().size());
        // A set, so two tooltips at the same element count once, and the comparison of sizes at
        // the end then fails.
        std::set<const SubMenuElement*> pointed;
        for (const std::vector<const Node*>& tip : tips) {
            // The first entry of a tooltip is its arrow.
            const SubMenuElement* element = pointedAt(*tip.front());
            ASSERT_NE(element, nullptr) << tip.front()->debugName() << " at "
                                        << testing::PrintToString(onScreen(*tip.front()));
            pointed.insert(element);
            // The first label in the tooltip holds its words, which must fit the currency of the
            // element that the arrow has found.
            const auto words = std::ranges::find_if(tip, [](const Node* part) { return as<const LabelBMFont>(part); });
            ASSERT_NE(words, tip.end());
            EXPECT_EQ(as<const LabelBMFont>(*words)->getString(),
                      localized(element->isToePriced() ? "TUTORIAL_BOX_NPC_PRICES_1" : "TUTORIAL_BOX_NPC_PRICES_2"));
        }
        EXPECT_EQ(pointed.size(), tips.size()) << "each at an element of its own";
    }
};

// Goes through every shop and every spot of the twelve levels, in one window size per run.
TEST_P(RingMenuFitTest, EveryRingAndItsCardStayInTheWindowClearOfTheHud) {
    constexpr int kShippedLevels = 12;
    // Each spot is seen empty, zoomed in when its ring opens or while it is open, and then as a tower of each level:
    // the power cards open from level 4 on. Last, while the relic row is out.
    struct Look {
        // One way of looking at a spot. The looks run in the order of the table, and the levels of
        // the tower in it never fall.
        const char* what;
        int towerLevel;  // 0 for the empty spot
        // Whether the map is at its greatest zoom before the ring opens, or is brought there while
        // it is open.
        bool closeUpFirst, closeUpAfter;
        bool relicRowOut = false;  // held out by the relic lesson, which keeps it from closing
    };
    constexpr Look kLooks[] = {
        {"zoomed in", 0, true, false},
        {"as it opens", 0, false, false},
        {"then zoomed in", 0, false, true},
        {"a tower of level 1", 1, false, false},
        {"a tower of level 3", Tower::kFirstSpecialization - 1, false, false},
        {"a tower of level 4", Tower::kFirstSpecialization, false, false},
        {"a tower of level 5", Tower::kFirstSpecialization + 1, false, false},
        {"a tower beside the relic row", Tower::kFirstSpecialization + 1, false, false, true},
    };
    for (int number = 1; number <= kShippedLevels; ++number) {
        openLevel(number);
        allowEveryTower();
        // Enough for any choice, so no card is checked without its purchase being possible.
        ship().setCredits(100000);
        MapLayer& map = *level().getMapLayer();
        // The level's own zoom, kept because the looks below change it and have to come back to
        // it.
        const float zoom = map.getScale();
        // Iterates over a copy of the list, so the loop doesn't depend on what the taps do to the
        // level's own.
        for (const Ref<BuildingNPCBase>& shop : std::vector(logic().getBuildingsNPC())) {
            const std::string where =
                format("map %d, the shop at ", number) + testing::PrintToString(shop->getPosition());
            openMenuOf(*shop);
            expectRingAndCardsInSight(where);
            // Again with the tooltips on its two prices, which the player sees the first time, at their full swell.
            openMenuOf(*shop);
            // Asked for directly, so the tooltips appear at each shop and not just the first time.
            Node* const tips = menu()->explainPrices();
            ASSERT_NE(tips, nullptr);
            level().getToolTips().set(ToolTip::toolTipNPCPrices, tips);  // as the scene does on a first visit
            // Gives the tooltips time to swell to their full size, at which they need the most
            // room.
            step(1);
            expectTipsPointAtTheirElements(where);
            expectRingAndCardsInSight(where + " with its tooltips");
        }
        // Building a tower takes the front spot off the list. Each round does so at its fourth
        // look, and that is what ends the loop.
        while (!logic().getBuoys().empty()) {
            const Ref<Buoy> spot = logic().getBuoys().front();
            const std::string where =
                format("map %d, the spot at ", number) + testing::PrintToString(spot->getPosition());
            Ref<Tower> tower;
            // Only a wave's button may keep the player from every look at a spot.
            int opened = 0;
            std::set<std::string> hiddenBy;
            for (const Look& look : kLooks) {
                if (look.towerLevel > 0) {
                    // Built once for each spot, at the first look that needs a tower, and only
                    // upgraded after that.
                    if (!tower) tower = buildTower("ChemTower");
                    tower->innerUpgradeToLevel(look.towerLevel);
                }
                if (look.relicRowOut) {
                    // An empty node is enough to make the Kraken's tooltip count as shown, and
                    // that holds the relic row open.
                    level().getToolTips().set(ToolTip::toolTipKraken, Node::create());
                    hud().relicPowersMenu()->showRelics();
                    step(1);
                    ASSERT_TRUE(hud().relicPowersMenu()->isRowOut());
                }
                // Looks at the spot until the tower stands and at the tower from then on. The cast
                // gives both branches a common type.
                const Node& source = tower ? static_cast<const Node&>(*tower) : *spot;
                // The zoom comes first, since it changes where the source is seen; then the map is
                // panned, and only then is it asked whether the source can be reached.
                pinchAt(source, look.closeUpFirst ? map.maxScale() : zoom);
                panIntoSight(source);
                if (const std::optional<std::string> hidden = outOfReach(source)) {
                    hiddenBy.insert(*hidden);
                } else {
                    ASSERT_NO_FATAL_FAILURE(openWhereItIs(source)) << where << ", " << look.what;
                    ++opened;
                    // The ring is open already, so here it has to find its place again at the new
                    // zoom.
                    if (look.closeUpAfter) pinchAt(source, map.maxScale());
                    expectRingAndCardsInSight(where + ", " + look.what);
                }
                // The row is put away even if the source was out of reach, so that the next spot
                // starts with its first look undisturbed.
                if (look.relicRowOut) {
                    level().getToolTips().hide(ToolTip::toolTipKraken);
                    hud().relicPowersMenu()->closeRelics();
                    step(1);
                }
            }
            // A spot that no look could open is accepted only if a wave's button was the single
            // reason. The window's edge or the HUD in the set makes the test fail.
            if (opened == 0) {
                EXPECT_THAT(hiddenBy, ElementsAre("a wave's button")) << where;
            }
        }
    }
}

// Two wide windows, one of 4:3, and a small one of 480 by 320, where the parts have the least
// room.
INSTANTIATE_TEST_SUITE_P(Windows, RingMenuFitTest,
                         testing::Values(Size(1280, 768), Size(1920, 1080), Size(1024, 768), Size(480, 320)));

}  // namespace
}  // namespace ombrelast
