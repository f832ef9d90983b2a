#pragma once

#include "Classes/Model/Battle/SubMenuListener.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuElement.h"

namespace ombrelast {

class EllipticalAreaNode;
class Tower;
class TowerDescription;

/// The ring of choices that opens over a building spot, a tower or a shop. The first tap on an element explains it and
/// shows the range that it would give; the second, on the check mark that has taken its place, has the level do it.
///
/// It lies on the map layer, and is given the inverse of the map's zoom as its scale to keep its size on screen.
class SubMenuLayer : public Layer {
    // ---- Layout and life: SubMenuLayer.cpp ----
public:
    /// The number under which the profile remembers that a shop's two prices have been explained.
    static constexpr int kShopPricesTutorial = 26;

    /// Null when the ring's picture is missing.
    static Ref<SubMenuLayer> createWithMenuElement(SubMenuElements elements, Node& source, float scale, bool animate);
    static std::string getBackgroundFilename() { return "icon_frame.png"; }
    static bool canAffordItem(const SubMenuElement& element);

    Node* getSourceObject() const { return sourceObject_; }
    const SubMenuElements& getMenuItems() const { return elements_; }
    bool getAnimateIn() const { return animateIn_; }
    /// Null while no range is shown.
    EllipticalAreaNode* getRange() const { return range_; }
    /// Around its icons and their prices at the size it shows at, in its parent's space.
    Rect getChoicesArea() const;
    void setSubMenuListener(SubMenuListener* listener) { subMenuListener_ = listener; }

    /// For when the coins or the toes have changed.
    void updateColours();
    /// Fades out and removes itself. `MapScene::dismissMenu` does this and all that goes with it.
    void dismiss();

    /// Also that of its icons and their trimmings.
    void setOpacity(int opacity) override;
    void setScale(float scale) override;
    void onEnter() override;

private:
    static constexpr float kRangeSeconds = 0.2f;

    /// Icons and their trimmings are enlarged on a large screen.
    static float widgetScale();
    static void endShopPricesTutorial();

    bool initWithMenuElements(SubMenuElements elements, Node& source, float scale, bool animate);
    bool isOverShop() const;
    void layoutElements();
    void placeElement(SubMenuElement& element, Point position);
    void addShopPips();
    void showWithFinalScale(float scale);
    /// That of the preview, or else of the tower that the menu belongs to.
    void displayRangeForTower();
    void updateScaleWithPreviousScale(float previousScale);
    /// Around the icons and their prices, in the menu's own space.
    Rect choicesBox() const;
    /// The nearest position at which the view can bring them all into sight, clear of the HUD.
    Point keptOnMap(Point position) const;
    /// `range` is in the map's points.
    void resizeRange(float range, float seconds);

    SubMenuElements elements_;
    Ref<Node> sourceObject_;
    Ref<Menu> itemsMenu_;
    Ref<EllipticalAreaNode> range_;
    Weak<SubMenuListener> subMenuListener_;
    int menuYOffset_ = 0;
    float finalScale_ = 1;
    bool animateIn_ = false;
    bool dismissed_ = false;

    // ---- The two taps: SubMenuConfirmation.cpp ----
public:
    void showConfirmationWithElement(SubMenuElement& element);
    void performActionWithElement(SubMenuElement& element);

    /// The check mark, or null.
    MenuItem* getConfirmationItem() const { return confirmationItem_; }
    /// The faint tower on a building spot, or null.
    Tower* getPreviewSprite() const { return previewSprite_; }
    TowerDescription* getDescriptionPanel() const { return descriptionPanel_; }

private:
    void describe(const SubMenuElement& element);
    void undoConfirmation();
    void addCheckMark(SubMenuElement& element);
    void previewRange(const SubMenuElement& element);
    void previewTower(const std::string& className);

    Ref<MenuItem> confirmationItem_;
    Ref<MenuItem> confirmationCoveredItem_;
    Ref<Tower> previewSprite_;
    Ref<TowerDescription> descriptionPanel_;
};

}  // namespace ombrelast
