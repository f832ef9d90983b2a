#pragma once

#include <array>

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Extensions/Widgets/CSDialog.h"
#include "Classes/Scenes/InGameScene/Dialogs/BoosterMenuItems.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogDelegates.h"

namespace ombrelast {

/// Opens before a level's first wave. The player may choose any of three booster birds, which the delegate charges
/// for when the menu closes, and the hero, who is equipped at once.
class ToucanBoostMenu : public CSDialog {
public:
    bool initWithDelegate(ToucanBoostLayerDelegate* delegate);

    float animationDurationLeft() const { return 0.1f; }
    /// The price of the chosen boosters.
    int getNeededTotalToes() const;
    /// Shows what would be left after paying.
    void updateToesBalance();
    /// Equips one of "HeroPlane1" to "HeroPlane4" in the profile and in the level at once.
    void equipHero(const std::string& hero);

    // Null, or empty, for anything that is none of the four heroes or their buttons.
    HeroMenuItemImage* heroButtonFromString(std::string_view hero) const;
    HeroMenuItemImage* heroButtonFromID(int heroId) const;
    std::string heroStringFromButton(const MenuItem* button) const;

    void onExit() override;
    void setOpacity(int opacity) override;

private:
    static constexpr int kBoosterCount = 3;
    static constexpr int kHeroCount = 4;

    void addBoosters(Point top);
    void addLabels(Point middle);
    void addPurchaseButton(Point bottom);
    void addHeroButtons(Point middle);
    void boosterToggled(BoosterMenuItemImage& item);
    void updateTotals();
    void heroTouched(HeroMenuItemImage& button);
    void replaceHero(int heroId);
    void updateHeroButtons();
    void purchaseBoostersTouched();
    void closeButtonTouched();
    void closeBoosterMenuWithUpgrades(const std::vector<std::string>& boosters, int toes);

    ScreenSheets sheets_;
    Weak<ToucanBoostLayerDelegate> delegate_;
    Ref<LabelBMFont> purchaseCostLabel_;
    Ref<LabelBMFont> toeBalanceLabel_;
    Ref<MenuItem> purchaseBoostersButton_;
    std::array<Ref<BoosterMenuItemImage>, kBoosterCount> boosterItems_;
    std::array<Ref<HeroMenuItemImage>, kHeroCount> heroButtons_;
};

}  // namespace ombrelast
