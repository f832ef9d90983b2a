#pragma once

#include "Classes/Application/NavigationProtocol.h"
#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Extensions/Spriter/SpriterAnimMenu.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogDelegates.h"

namespace ombrelast {

/// The merchant's stall that drops into a level when the player picks a relic that has run out. It sells each of the
/// five relics for toes, one at a time, and removes itself when it is dismissed.
class MiniVoodooShop : public SpriterAnimMenu {
public:
    /// False when the widget cannot be loaded.
    bool initWithDelegate(MiniVoodooShopDelegate* owner, NavigationProtocol* navigator);

    MiniVoodooShopDelegate* getOwner() const { return owner_; }
    void setOwner(MiniVoodooShopDelegate* owner) { owner_ = owner; }
    NavigationProtocol* getNavigator() const { return navigator_; }

    void onTouchUp(SpriterAnimMenuItem& item, Point point) override;

private:
    struct Ware;

    void updateLabels();
    void setUpRelicPowerButton(const Ware& ware);
    void padDismissButton();
    void buy(const Ware& ware);
    void dismiss();

    static const std::array<Ware, 5> kWares;

    ScreenSheets sheets_;
    Weak<MiniVoodooShopDelegate> owner_;
    Weak<NavigationProtocol> navigator_;
};

}  // namespace ombrelast
