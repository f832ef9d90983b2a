#pragma once

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Extensions/Widgets/CSDialog.h"
#include "Classes/Scenes/TechTree/TechTreeMenuDelegate.h"
#include "Classes/Scenes/TechTree/UpgradeButton.h"

namespace ombrelast {

/// The dialog in which the player spends anchors on lasting upgrades: seven rows, each a chain that is bought from left
/// to right. Every purchase and refund goes into the profile at once. The world map keeps the dialog between openings.
class TechTreeMenu : public CSDialog {
public:
    bool init();
    /// Prepares a kept dialog for being shown again.
    void reInit();
    void setDelegate(TechTreeMenuDelegate* delegate) { delegate_ = delegate; }
    float animationDurationLeft() const { return 0.4f; }

    /// Both are null when there is no such button.
    UpgradeButton* getItemById(std::string_view id) const;
    UpgradeButton* currentSelectedItem() const;

    void onEnter() override;
    void onExit() override;

private:
    using Row = std::vector<Ref<UpgradeButton>>;

    void setUpTechTreeView();
    void addButtons();
    void addLabels();
    void addUpgradesArray(const Value& upgrades, int row);
    /// A button that carries its own copy of the upgrade's entry.
    Ref<UpgradeButton> createMenuItemWithId(const Value& upgrade, bool locked);

    /// The button's row, which every button has.
    const Row& getCurrentItemContainer(const UpgradeButton& button) const;
    UpgradeButton* getPreviousItem(const UpgradeButton& button) const { return neighbour(button, -1); }
    /// The button that many places along the row; null beyond its ends.
    UpgradeButton* neighbour(const UpgradeButton& button, int steps) const;
    static UpgradeButton* getFirstAvailableItemFromArray(const Row& row);

    void preselectFirstButton();
    /// A tap on the button.
    void upgradeButtonPressedNon(UpgradeButton& button);
    void upgradeButtonPressed(UpgradeButton& button);
    void clearAllSelectedItems();
    void setSelectedSpriteAndTextWithItem(const UpgradeButton& button);
    /// Null is ignored.
    static void replaceColorForBlackAndWhiteItem(UpgradeButton* button);

    void buyButtonPressed();
    void buyItem(UpgradeButton& button);
    void undoButtonPressed();
    void resetAllButtonPressed();
    void cleanupUpgrades();
    void closeButtonPressed();
    void updateBalanceWithValue(int change);
    void showBalance(int anchors);

    ScreenSheets sheets_;
    Weak<TechTreeMenuDelegate> delegate_;
    std::vector<Row> rows_;
    Weak<UpgradeButton> lastBought_;
    int balance_ = 0;

    Ref<Sprite> background_;
    Ref<Menu> closeMenu_;
    Ref<Sprite> bigPicture_;
    Ref<LabelBMFont> titleLabel_;
    Ref<LabelBMFont> descriptionLabel_;
    Ref<LabelBMFont> balanceLabel_;
};

}  // namespace ombrelast
