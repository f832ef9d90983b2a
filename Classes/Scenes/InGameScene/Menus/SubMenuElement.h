#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class BuildingNPCBase;
class PathFinder;
class SubMenuLayer;

/// What the second tap on an element does.
enum class SubMenuElementAction {
    Build = 0,
    Upgrade = 1,
    Sell = 2,
    SpecializeA = 3,  ///< to level 4
    SpecializeB = 4,  ///< to level 5
    BuyPowerA = 5,
    BuyPowerB = 6,
    UpgradePowerA = 7,
    UpgradePowerB = 8,
    Hire = 9,
};

/// One choice of a ring menu: what is offered and at what price. It makes its own icon, disc and price tag, which the
/// menu lays out, and greys them while the player cannot pay.
class SubMenuElement : public Object {
public:
    static constexpr Color4F kLuminanceBalance{0.299f, 0.587f, 0.114f, 1};
    /// A shop keeps no more of its units on the map.
    static constexpr int kMaxHiredUnits = 3;

    /// `className` is the tower, power or unit on offer, and `level` the index of its description. An element that is
    /// not `available` shows a padlock.
    static Ref<SubMenuElement> createWithImageFilename(std::string image, std::string className, int cost,
                                                       bool toePriced, bool available, SubMenuElementAction action,
                                                       Color4F greyBalance = kLuminanceBalance, int level = 0);
    void initWithImageFilename(std::string image, std::string className, int cost, bool toePriced, bool available,
                               SubMenuElementAction action, Color4F greyBalance, int level);

    const std::string& getImageFilename() const { return imageFilename_; }
    const std::string& getSpawnedClass() const { return spawnedClass_; }
    SubMenuElementAction getAction() const { return action_; }
    int getLevel() const { return level_; }
    int getCost() const { return cost_; }
    bool isToePriced() const { return toePriced_; }
    bool isAvailable() const { return available_; }
    /// Once its shop was seen to have all its units out, for as long as the menu is open.
    bool isMaxedOut() const { return maxedOut_; }
    Color4F getGrayscaleBalance() const { return grayscaleBalance_; }

    // A shop sets both on the elements that it offers.
    BuildingNPCBase* getNPCShop() const { return NPCShop_; }
    void setNPCShop(Weak<BuildingNPCBase> shop) { NPCShop_ = std::move(shop); }
    const std::string& getNPCShopClassName() const { return NPCShopClassName_; }
    void setNPCShopClassName(std::string name) { NPCShopClassName_ = std::move(name); }
    /// The loop that its shop's units walk; null when the level has no such path.
    PathFinder* getNPCPath() const;
    int getNumberOfRelatedNPCUnits() const;

    Ref<MenuItem> createMenuItemWithMenu(SubMenuLayer& menu);
    Ref<Sprite> createBackgroundWidget();
    /// Null for none.
    virtual Ref<Node> createForeGroundWidgets() { return nullptr; }
    /// Null when the element is not available.
    Ref<Sprite> createCostWidget();
    /// The ring's radius, in points.
    static float getOffsetToCentre();

    MenuItem* getMenuItem() const { return menuItem_; }
    Sprite* getBackground() const { return background_; }
    LabelBMFont* getCostLabel() const { return costLabel_; }
    Sprite* getCostLabelBackground() const { return costLabelBackground_; }

    /// Colours or greys the widgets by what the player can pay now.
    void updateValues();

protected:
    virtual bool showsPadlock() const { return !available_; }

private:
    std::string backgroundFrame(bool affordable) const;
    std::string priceTagFrame(bool affordable) const;
    void addMaxMark();

    std::string imageFilename_;
    std::string spawnedClass_;
    SubMenuElementAction action_ = SubMenuElementAction::Build;
    int level_ = 0;
    int cost_ = 0;
    bool toePriced_ = false;
    bool available_ = false;
    bool maxedOut_ = false;
    Color4F grayscaleBalance_;
    Weak<BuildingNPCBase> NPCShop_;
    std::string NPCShopClassName_;

    Ref<MenuItem> menuItem_;
    Ref<Sprite> icon_;
    Ref<Sprite> background_;
    Ref<Sprite> costLabelBackground_;
    Ref<LabelBMFont> costLabel_;
};

/// The element of a tower's special power, with a pip beside it for each level bought.
class SubMenuElementPowerUpgrade : public SubMenuElement {
public:
    static constexpr int kMaxLevel = 3;

    /// The pips of a tower's first power are on the right, those of its second on the left.
    SubMenuElementPowerUpgrade(Value powerAttributes, bool firstPower)
        : powerAttributes_(std::move(powerAttributes)), POWER_UPGRADE_SIDE_(firstPower) {}

    const Value& getPowerAttributes() const { return powerAttributes_; }
    Ref<Node> createForeGroundWidgets() override;

private:
    bool showsPadlock() const override { return !isAvailable() && getLevel() < kMaxLevel; }

    Value powerAttributes_;
    bool POWER_UPGRADE_SIDE_;
};

using SubMenuElements = std::vector<Ref<SubMenuElement>>;

}  // namespace ombrelast
