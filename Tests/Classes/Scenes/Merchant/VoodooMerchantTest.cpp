#include "Classes/Application/GameApplication.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/Merchant/VoodooMerchantScene.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

class VoodooMerchantTest : public GameTest {
protected:
    VoodooMerchantLayer& open(int toes) {
        profile_.setVoodooToesBalance(toes);
        const auto shop = make<VoodooMerchantScene>();
        EXPECT_TRUE(shop->initWithDelegate(application_));
        show(shop);
        step(1);
        return *(shop_ = shop->getVoodooMerchantLayer());
    }
    void press(const char* id, float seconds = 1) {
        tap(*shop_->getObjectWithId(id));
        step(seconds);
    }

    PlayerProfile& profile_ = PlayerProfile::sharedInstance();
    VoodooMerchantLayer* shop_ = nullptr;
};

TEST_F(VoodooMerchantTest, SellsEachRelicAtItsPriceDownToTheLastToe) {
    open(1800);
    using enum RelicPowerType;
    for (const auto& [button, relic, price] : {std::tuple{"wind_button", Twister, 500},
                                               {"rocks_button", Rocks, 250},
                                               {"chest_button", Treasure, 300},
                                               {"kracken_button", Kraken, 500},
                                               {"mist_button", SeaFog, 250}}) {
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
    press("wind_button", 0.1f);
    press("mist_button");
    press("wind_button");
    EXPECT_EQ(shop.getCurrentSign(), InfoSignType::Wind);
    EXPECT_EQ(shop.getObjectWithId<SpriterAnimMenuItemToggle>("wind_button")->toggleState(), "selected");
}

TEST_F(VoodooMerchantTest, TooFewToesBuyNothingAndBringUpTheNotice) {
    const VoodooMerchantLayer& shop = open(499);
    press("wind_button");
    press("buy_button");
    EXPECT_EQ(profile_.getVoodooToesBalance(), 499);
    EXPECT_EQ(timesPlayed("no_money.mp3"), 1);
    press("rocks_button");
    EXPECT_EQ(shop.getCurrentSign(), InfoSignType::Wind);
}

}  // namespace
}  // namespace ombrelast
