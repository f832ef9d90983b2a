/*
 * Drives the upgrade tree with taps and compares what its buttons show with what the player
 * profile holds. The purchase tests set an anchor balance, open the tree, and then buy, undo or
 * reset at fixed points of the window. The profile outlives each tree, so opening twice stands for
 * two visits. Results are read back as a five-letter row and as a balance.
 */
#include "Classes/Scenes/TechTree/TechTreeMenu.h"

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

// They cost 1, 1, 2, 2 and 3.
constexpr std::array kCannonRow{"001_increase_range", "002_blast_radius", "003_cannon_damage", "004_cannon_discount",
                                "005_full_blast"};

class TechTreeMenuTest : public GameTest {
protected:
    static constexpr Point kBuy{940, 234};
    static constexpr Point kUndo{879, 135};
    static constexpr Point kReset{991, 135};

    // Takes away an earlier tree but keeps the profile, so a second call acts as a later visit. A
    // failed init ends this method and not the test that called it.
    void open() {
        if (tree_) tree_->removeFromParent();
        tree_ = make<TechTreeMenu>();
        ASSERT_TRUE(tree_->init());
        add(tree_);
        step(0.5f);
    }

    /// A letter for each upgrade: Bought, Available or Locked; the selected one in lower case.
    std::string cannonRow() const {
        std::string row;
        for (const char* id : kCannonRow) {
            const UpgradeButton& button = *tree_->getItemById(id);
            // Each reading of the row also checks that the profile and the button agree on what is
            // bought.
            EXPECT_EQ(profile_.findUpgradesDictionaryForKey(id)["isBought"].asBool(), button.isBought()) << id;
            // Bought is asked before locked, so a bought button reads B whatever its lock says. A
            // selected button that is neither bought nor locked takes index 1 of "bal", an "a".
            row += (button.isChosen() ? "bal" : "BAL")[button.isBought() ? 0 : button.isLocked() ? 2 : 1];
        }
        return row;
    }

    /// Whether a label of the tree reads `text`.
    bool shows(const std::string& text) const {
        return std::ranges::count(nodesOfClass<LabelBMFont>(*tree_), text, &LabelBMFont::getString) > 0;
    }

    PlayerProfile& profile_ = PlayerProfile::sharedInstance();
    Ref<TechTreeMenu> tree_;
};

TEST_F(TechTreeMenuTest, SellsARowFromLeftToRightWhileAnchorsLast) {
    profile_.setAnchorBalance(3);
    open();
    EXPECT_EQ(cannonRow(), "aLLLL");
    // The third upgrade is still locked, so tapping it does not redirect the purchase: the first
    // one is bought.
    tap(*tree_->getItemById(kCannonRow[2]));
    tap(kBuy);
    EXPECT_EQ(cannonRow(), "BaLLL");
    tap(kBuy);
    // After two purchases of 1 the balance is 3 - 1 - 1 = 1, too little for the third at 2, so
    // this tap changes nothing.
    tap(kBuy);
    EXPECT_EQ(cannonRow(), "BBaLL");
    tap(*tree_->getItemById(kCannonRow[0]));
    // Buying an upgrade that is already bought must cost nothing; the balance stays at 1.
    tap(kBuy);
    EXPECT_EQ(profile_.getAnchorBalance(), 1);

    // Each purchase is in the slot's file at once, balance and flag alike.
    const Value saved = PlayerProfile::parserProfileFromSDCard(format("PLAYER_DATA_%d.plist", profile_.chosenSlot()));
    EXPECT_EQ(saved["AnchorBalance"].asInt(), 1);
    std::vector<bool> bought;
    for (const Value& upgrade : saved["TowerUpgrades"]["CannonTower"].items())
        bought.push_back(upgrade["isBought"].asBool());
    EXPECT_THAT(bought, testing::ElementsAre(true, true, false, false, false));
}

TEST_F(TechTreeMenuTest, UndoGoesBackThroughEarlierVisits) {
    profile_.setAnchorBalance(9);
    open();
    // The first four cost 1 + 1 + 2 + 2 = 6 and leave 3, just enough for the fifth.
    for (int i = 0; i < 4; ++i) tap(kBuy);
    open();
    // The first undo of the new visit takes back no purchase: four stay bought, but nothing in
    // this row is selected any more.
    tap(kUndo);
    EXPECT_EQ(cannonRow(), "BBBBA");
    tap(*tree_->getItemById(kCannonRow[4]));
    tap(kBuy);
    EXPECT_EQ(cannonRow(), "BBBBb");
    // Five undos take back the five purchases, newest first, across both visits. The sixth finds
    // none left and just clears the selection, so a becomes A.
    for (const char* expected : {"BBBBa", "BBBaL", "BBaLL", "BaLLL", "aLLLL", "ALLLL"}) {
        tap(kUndo);
        EXPECT_EQ(cannonRow(), expected);
    }
    EXPECT_EQ(profile_.getAnchorBalance(), 9);
}

TEST_F(TechTreeMenuTest, ResetRefundsEveryRowOnce) {
    profile_.setAnchorBalance(10);
    open();
    tap(*tree_->getItemById("031_hired_speed"));
    tap(kBuy);
    tap(*tree_->getItemById(kCannonRow[0]));
    for (int i = 0; i < 3; ++i) tap(kBuy);
    // The three cannon upgrades took 1 + 1 + 2 = 4 of the 10, so the one from the other row cost
    // 1.
    ASSERT_EQ(profile_.getAnchorBalance(), 5);
    // The undo and the second reset come after everything is refunded; paying again would lift the
    // balance above 10.
    for (const Point button : {kReset, kUndo, kReset}) tap(button);
    EXPECT_EQ(cannonRow(), "ALLLL");
    EXPECT_EQ(profile_.getAnchorBalance(), 10);
    EXPECT_FALSE(profile_.upgradeStatusForObject("General", 0));
}

TEST_F(TechTreeMenuTest, AnUpgradeOfAnOddCostDoesWithoutABanner) {
    open();
    const auto button = make<UpgradeButton>(Value::dictionary({{"id", kCannonRow[1]}, {"cost", 7}}), true);
    button->setLocked(false);
    button->setBought(true);
    EXPECT_TRUE(button->isBought());
}

TEST_F(TechTreeMenuTest, UpgradesWhoseCostHasNoBannerAreBoughtAndRefundedAllTheSame) {
    // A player whose cannon row was written with prices that have no banner picture.
    Value player = profile_.getProfileDictionary();
    Value& row = player.edit("TowerUpgrades").edit("CannonTower");
    row.edit(0).set("cost", 0);
    row.edit(1).set("cost", 4);
    // The edited player has to be in the slot's file before the slot is loaded, and the balance is
    // set after that, on the loaded profile.
    SlotFiles::write(1, player);
    profile_.loadPlayerWithSlotNumber(1);
    profile_.setAnchorBalance(5);
    open();
    // The child with this tag is taken as the banner: missing at costs 0 and 4, present at the
    // third upgrade's 2.
    for (const char* id : {kCannonRow[0], kCannonRow[1]})
        EXPECT_FALSE(tree_->getItemById(id)->getChildByTag(6660)) << id;
    EXPECT_TRUE(tree_->getItemById(kCannonRow[2])->getChildByTag(6660));

    tap(kBuy);
    tap(kBuy);
    EXPECT_EQ(cannonRow(), "BBaLL");
    // 5 - 0 - 4 = 1, so the missing banner does not keep the price from being charged.
    EXPECT_EQ(profile_.getAnchorBalance(), 1);
    tap(kBuy);
    EXPECT_EQ(cannonRow(), "BBaLL") << "the third costs 2";
    tap(kUndo);
    EXPECT_EQ(cannonRow(), "BaLLL");
    EXPECT_EQ(profile_.getAnchorBalance(), 5);
    tap(kBuy);
    // The second upgrade was bought again for 4, and the reset gives back 0 + 4, which makes 5
    // once more.
    tap(kReset);
    EXPECT_EQ(cannonRow(), "ALLLL");
    EXPECT_EQ(profile_.getAnchorBalance(), 5);
}

TEST_F(TechTreeMenuTest, UnlimitedAnchorsFillOnlyTheFirstOpening) {
    UserDefaults::shared().setBool(Setting::kUnlimitedAnchors, true);
    profile_.setAnchorBalance(2);
    open();
    EXPECT_TRUE(shows("9999"));
    // The first upgrade costs 1, so 9999 becomes 9998. The reInit below must keep that number and
    // not fill the balance again.
    tap(kBuy);
    EXPECT_EQ(profile_.getAnchorBalance(), 9998);
    tree_->reInit();
    EXPECT_TRUE(shows("9998"));
    EXPECT_FALSE(shows("9999"));
}

TEST_F(TechTreeMenuTest, EveryDescriptionStaysBetweenItsPictureAndTheBuyButtonInEveryLanguage) {
    // A bounding box is in the parent's coordinates, so both corners go through the parent. Taking
    // the size from the converted corners lets the scale of the nodes above count.
    const auto onScreen = [](const Node& node) {
        const Rect box = node.boundingBox();
        const Point low = node.getParent()->convertToWorldSpace(box.origin);
        const Point high = node.getParent()->convertToWorldSpace({box.maxX(), box.maxY()});
        return Rect(low, Size(high.x - low.x, high.y - low.y));
    };
    const auto labelReading = [this](const std::string& text) -> const LabelBMFont& {
        for (const LabelBMFont* label : nodesOfClass<LabelBMFont>(*tree_))
            if (label->getString() == text) return *label;
        // Throwing fails the test with the missing text in the message, where a reference could
        // not say "none".
        throw std::runtime_error("no label reads " + text);
    };
    for (const Language language : kEveryLanguage) {
        speak(language);
        open();
        // The label's parent is measured, since the button reaches further than its words.
        const Rect buy = onScreen(*labelReading(localized("TECH_TREE_SCREEN_BUY_BUTTON")).getParent());
        const Value upgrades = profile_.getUpgradeDictionary();
        for (const auto& [rowName, row] : upgrades.entries()) {
            for (const Value& upgrade : row.items()) {
                const std::string& id = upgrade["id"].asString();
                SCOPED_TRACE(localized("LANGUAGE") + " " + id);
                tap(*tree_->getItemById(id));
                const Rect text = onScreen(labelReading(localized(upgrade["Description"].asString())));
                const Node* picture = nullptr;
                for (const Ref<Node>& child : tree_->getChildren())
                    if (child->debugName() == id + ".png") picture = child;
                ASSERT_TRUE(picture);
                // y is up.
                EXPECT_GT(text.minY(), buy.maxY()) << "the text runs under the button";
                EXPECT_LT(text.maxY(), onScreen(*picture).minY()) << "the text runs into the picture";
            }
        }
    }
}

}  // namespace
}  // namespace ombrelast
