#pragma once

#include "Classes/Application/NavigationProtocol.h"
#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Model/GameTypes.h"
#include "Classes/Scenes/WorldMap/NoMoreToesMenu.h"

namespace ombrelast {

class VoodooMerchantLayer;

class VoodooMerchantLayerDelegate {
public:
    virtual ~VoodooMerchantLayerDelegate() = default;
    virtual void backButtonPressed(VoodooMerchantLayer& layer) = 0;
};

/// What the merchant's information sign shows.
enum class InfoSignType { Logo = 0, Wind = 1, Rocks = 2, Chest = 3, Kraken = 4, Mist = 5 };

/// The merchant's shop, where toes buy stock of the five relics. Choosing a relic brings up a sign with its description
/// and the buy button. Purchases are saved when the player leaves.
class VoodooMerchantLayer : public SpriterAnimMenu, public NoMoreToesMenuDelegate {
public:
    /// False when the widget cannot be loaded.
    bool initWithDelegate(VoodooMerchantLayerDelegate* delegate, NavigationProtocol* navigation);

    /// In toes; 0 for the logo.
    static int powerCost(InfoSignType sign);
    InfoSignType getCurrentSign() const { return currentSign_; }

    void animationStarted() override;
    void addMenuItem(SpriterAnimMenuItem& item) override;
    void onTouchUp(SpriterAnimMenuItem& item, Point point) override;

    void noMoreToesMenuClosePressed(NoMoreToesMenu& menu) override;
    void updateToesBalance() override;
    Node* getNodeChild() override { return this; }

private:
    void fitToWindow();
    void addBackButton();
    void addBalanceSign();
    void showPrices();
    void backButtonPressed();

    void setSelectedPower(SpriterAnimMenuItem& item);
    bool purchasePower(InfoSignType sign);

    void showInfoSign(InfoSignType sign);
    void raiseSign(InfoSignType sign);
    void setDescription();
    void startSignTransition() { setisTouchEnabled(false); }
    void endSignTransition() { setisTouchEnabled(true); }

    void updatePowerCounts();
    void addPipToButton(Node* button, RelicPowerType type);

    void startChicken();
    void doChickenBlink();

    void fadeOutBackground();
    void fadeInBackground();

    struct Pip {
        Ref<Sprite> sprite;
        Ref<LabelBMFont> count;
    };

    ScreenSheets sheets_;
    Weak<VoodooMerchantLayerDelegate> delegate_;
    Weak<NavigationProtocol> navigation_;
    InfoSignType currentSign_ = InfoSignType::Logo;

    Weak<SpriterAnim> chicken_;
    Weak<SpriterAnim> infoSign_;
    Weak<SpriterAnimMenuItemToggle> selectedPower_;
    Weak<SpriterAnimMenuItemToggle> buyButton_;
    std::array<Pip, kRelicPowerTypeCount> pips_;
    Ref<Sprite> chickenBlink_;
    Ref<MenuItemLabel> balanceLabel_;
    Weak<DimLayer> dimLayer_;
};

}  // namespace ombrelast
