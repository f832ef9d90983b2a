/*
 * Buys relics in the voodoo merchant's shop by tapping its buttons and compares toes, stock,
 * sounds and saved data before and after. A relic has to be chosen before the buy button acts on
 * it, and the time stepped after each tap decides whether the next one meets a moving or a settled
 * shop. Purchases change the shared profile at once, while the file changes when the shop is left.
 * A second, parameterised fixture opens the shop at several window sizes and checks its scale and
 * place.
 */
#include "Classes/Application/GameApplication.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/Merchant/VoodooMerchantScene.h"
#include "Tests/Classes/Scenes/FakeNavigation.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

class VoodooMerchantTest : public GameTest {
protected:
    // Has to equal the tag the shop gives the pip on a relic's button, or pipOf finds nothing.
    static constexpr int kPipTag = 12;

    VoodooMerchantLayer& open(int toes) {
        profile_.setVoodooToesBalance(toes);
        const auto shop = make<VoodooMerchantScene>();
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(shop->initWithDelegate(application_));
        show(shop);
        step(1);
        // shop_ does not own the layer, so it may be used only while the scene it came from is
        // alive.
        return *(shop_ = shop->getVoodooMerchantLayer());
    }
    /// The stock shown on the relic's button; null without a pip.
    const LabelBMFont* pipOf(const char* button) const {
        const Node* pip = shop_->getObjectWithId(button)->getChildByTag(kPipTag);
        // A pip without children counts as no pip; otherwise its first child is the label with the
        // number.
        return pip && !pip->getChildren().empty() ? as<LabelBMFont>(pip->getChildren().front()) : nullptr;
    }
    void press(const char* id, float seconds = 1) {
        tap(*shop_->getObjectWithId(id));
        step(seconds);
    }

    PlayerProfile& profile_ = PlayerProfile::sharedInstance();
    VoodooMerchantLayer* shop_ = nullptr;
};

TEST_F(VoodooMerchantTest, SellsEachRelicAtItsPriceDownToTheLastToe) {
    // Exactly the sum of the five prices, so the balance runs 1800, 1300, 1050, 750, 250, 0. The
    // last purchase shows that having just the price is enough.
    open(1800);
    using enum RelicPowerType;
    for (const auto& [button, relic, price] : {std::tuple{"wind_button", Twister, 500},
                                               {"rocks_button", Rocks, 250},
                                               {"chest_button", Treasure, 300},
                                               {"kracken_button", Kraken, 500},
                                               {"mist_button", SeaFog, 250}}) {
        // Toes and stock are read afresh for each relic, so the checks hold whatever stock the
        // player starts with.
        const int toes = profile_.getVoodooToesBalance();
        const int stock = profile_.getRelicPowerAmountOfType(relic);
        press(button);
        press("buy_button");
        EXPECT_EQ(profile_.getVoodooToesBalance(), toes - price) << button;
        EXPECT_EQ(profile_.getRelicPowerAmountOfType(relic), stock + 1) << button;
    }
}

TEST_F(VoodooMerchantTest, KeepsTheChoiceWhileTheSignMovesAndWhenItIsTappedAgain) {
    const VoodooMerchantLayer& shop = open(0);
    // After a tenth of a second the sign is still moving when the next button is tapped.
    press("wind_button", 0.1f);
    press("mist_button");
    press("wind_button");
    EXPECT_EQ(shop.getCurrentSign(), InfoSignType::Wind);
    // The button is a toggle, and a second tap on the chosen relic must not switch it off.
    EXPECT_EQ(shop.getObjectWithId<SpriterAnimMenuItemToggle>("wind_button")->toggleState(), "selected");
}

TEST_F(VoodooMerchantTest, TooFewToesBuyNothingAndBringUpTheNotice) {
    // One toe short of the 500 that the wind costs.
    const VoodooMerchantLayer& shop = open(499);
    press("wind_button");
    press("buy_button");
    EXPECT_EQ(profile_.getVoodooToesBalance(), 499);
    EXPECT_EQ(timesPlayed("no_money.mp3"), 1);
    // Rocks cost 250, which 499 toes would cover, so it is the open notice that keeps the sign on
    // the wind.
    press("rocks_button");
    EXPECT_EQ(shop.getCurrentSign(), InfoSignType::Wind);
}

TEST_F(VoodooMerchantTest, ThePipCountsEachPurchaseWithAPulse) {
    open(499);
    profile_.setRelicPowerAmountOfType(RelicPowerType::Rocks, 2);
    press("rocks_button");
    ASSERT_TRUE(pipOf("rocks_button"));
    EXPECT_EQ(pipOf("rocks_button")->getString(), "2");
    // Stops 0.2 seconds in, with the pulse near its height: the count is already 3 and the pip is
    // enlarged. By half a second it must be back at a scale of exactly 1.
    press("buy_button", 0.2f);
    EXPECT_EQ(profile_.getVoodooToesBalance(), 249);
    EXPECT_EQ(pipOf("rocks_button")->getString(), "3");
    EXPECT_GT(pipOf("rocks_button")->getParent()->getScale(), 1.2f);
    step(0.3f);
    EXPECT_EQ(pipOf("rocks_button")->getParent()->getScale(), 1);
    EXPECT_EQ(timesPlayed("voodoo_Items_purchase.mp3"), 1);
}

TEST_F(VoodooMerchantTest, LeavingSavesThePurchasesAndReturnsToTheWorldMap) {
    const auto navigation = make<FakeNavigation>();
    profile_.setVoodooToesBalance(300);
    // Writes the 300 toes to the file first, so the check before leaving compares with a known
    // saved value.
    profile_.saveProfileAndCloseDocument();
    const auto shop = make<VoodooMerchantScene>();
    ASSERT_TRUE(shop->initWithDelegate(navigation));
    show(shop);
    shop_ = shop->getVoodooMerchantLayer();
    step(1);
    press("chest_button");
    press("buy_button");
    // Parses the file again on each call; a value read once would not show the save that happens
    // on the way out.
    const auto saved = [] { return PlayerProfile::parserProfileFromSDCard("PLAYER_DATA_0.plist")["ToesBalance"]; };
    EXPECT_EQ(saved().asInt(), 300) << "purchases wait for the way out";
    EXPECT_EQ(profile_.getVoodooToesBalance(), 0);

    // The first image item in the shop is its way out. Tapping it has to save before the test
    // reads the file again, as no time is stepped.
    tap(*as<Node>(nodesOfClass<MenuItemImage>(*shop_).front()));
    EXPECT_THAT(navigation->asked, testing::ElementsAre("world map"));
    EXPECT_EQ(saved().asInt(), 0);
    EXPECT_EQ(timesPlayed("button_back.mp3"), 1);
}

/// The shop is laid out 1536 high at the large class's scale of its pictures. Only the small class's window is lower
/// than that, and there the shop shrinks to fit.
struct WindowFit {
    float height;
    float scale;
};

class VoodooMerchantFitTest : public GameTest, public testing::WithParamInterface<WindowFit> {
protected:
    // The frame size goes to the base class, so it is set before the shop is laid out. A height of
    // 300 gives a window frame of 400 by 300.
    VoodooMerchantFitTest() : GameTest({GetParam().height * 4 / 3, GetParam().height}) {}
};

TEST_P(VoodooMerchantFitTest, TheShopFitsTheWindowWithTheBackButtonInItsCorner) {
    const auto shop = make<VoodooMerchantScene>();
    ASSERT_TRUE(shop->initWithDelegate(application_));
    show(shop);
    step(1);
    const VoodooMerchantLayer& layer = *shop->getVoodooMerchantLayer();
    // For the frame 300 high the expected scale is 320 / 384, about 0.833; the two higher frames
    // leave the shop at 1.
    EXPECT_NEAR(layer.getScale(), GetParam().scale, 1e-4f);
    EXPECT_THAT(layer.getPosition(), isNear(winSize().center()));

    const std::vector<MenuItemImage*> buttons = nodesOfClass<MenuItemImage>(layer);
    // Takes the first image item that is enabled, passing over those that cannot be pressed.
    const auto back = std::ranges::find_if(buttons, [](const MenuItemImage* button) { return button->isEnabled(); });
    ASSERT_NE(back, buttons.end());
    // The layer is centred and may be shrunk, so the button's own origin is converted to world
    // space, where it must meet the window's origin at each size.
    EXPECT_THAT((*back)->convertToWorldSpace({0, 0}), isNear({0, 0}, 0.1f));
}

// By the frame's height: the small class (320 high against 0.25 x 1536), the medium and the large.
INSTANTIATE_TEST_SUITE_P(Windows, VoodooMerchantFitTest,
                         testing::Values(WindowFit{300, 320.0f / 384}, WindowFit{700, 1}, WindowFit{1080, 1}));

}  // namespace
}  // namespace ombrelast
