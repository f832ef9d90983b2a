#pragma once

#include <array>
#include <functional>
#include <optional>

#include "Classes/Model/Battle/SubMenuListener.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuElement.h"

namespace ombrelast {

class EllipticalAreaNode;
class ScreenRoom;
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
    void setSubMenuListener(SubMenuListener* listener) { subMenuListener_ = listener; }

    /// For when the coins or the toes have changed.
    void updateColours();

    /// In window points, as it rests at its full size: all that it draws but the range and the preview on the water
    /// and its card, which stands beside it.
    Rect extentOnScreen() const;
    /// In window points: the ring and, when one is open, its card. What a tooltip makes way for.
    std::vector<Rect> coverOnScreen() const;
    /// How far the view would have to move, in window points, for the ring over its source to lie `margin` inside
    /// the window and clear of the HUD's buttons.
    Point stepIntoSight(float margin);
    /// Stands over its source, or as near as it can while it lies wholly in sight and clear of the HUD's buttons once
    /// the view has moved by `viewShift` window points; its tooltips and its card follow.
    void keepInSight(Point viewShift);
    /// Told each time the ring, its tooltips or its card have taken their places, so once for each move of the map
    /// and each change of the ring.
    void setPlacementListener(std::function<void(const SubMenuLayer&)> listener) { placed_ = std::move(listener); }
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
    /// Puts the range and the preview back on the source after the ring has moved. Null without a range.
    const Tower* followSource();
    void placeInSight(Point viewShift);
    /// Beside the ring as it now stands; then the listener is told.
    void placeCard(const ScreenRoom& room);
    Point placeOverSource() const;
    /// Its own scale once any growth has ended.
    float restingScale() const;
    /// Of what it draws and keeps in sight, its tooltips among them, in its own space.
    Rect restingBox() const;
    /// The scale at which a part that it draws rests, which a bounce or a pulse only leaves for a while: the frame and
    /// a shop's pips at their own size, every element's widgets at the widgets' scale.
    float restingScaleOf(const Node& part) const;
    /// Of one of its children, resting at `scale`; nothing for one that covers nothing.
    static std::optional<Rect> restingBoxOf(const Node& part, float scale);
    /// The layer that it lies on, or will; null outside a level.
    const Node* map() const;
    Rect extentOnScreen(Point position, Point viewShift) const;
    /// `range` is in the map's points.
    void resizeRange(float range, float seconds);

    SubMenuElements elements_;
    Ref<Node> sourceObject_;
    Ref<Sprite> frame_;
    Ref<Menu> itemsMenu_;
    Ref<EllipticalAreaNode> range_;
    Weak<SubMenuListener> subMenuListener_;
    std::function<void(const SubMenuLayer&)> placed_;
    int menuYOffset_ = 0;
    /// The scale that it shows at, which the map's zoom leaves: the gap above the source grows and shrinks with it.
    float finalScale_ = 1;
    bool animateIn_ = false;
    bool dismissed_ = false;
    bool growing_ = false;  // as it opens

    // ---- Tooltips that point at the elements: SubMenuTips.cpp ----
public:
    /// Over a shop: a tooltip beside each element, that of the toes on the left one and that of the coins on the
    /// right, which stay in sight with the ring. Answers the node that holds them, which fades out as one.
    Node* explainPrices();

private:
    /// One tooltip in each of the places that it may take: beside its element, away from the ring's middle, and
    /// over the ring, its arrow pointing down at the element. Only one of them is shown.
    using ElementTip = std::array<Ref<Node>, 2>;

    /// `centre` is the element's, `element` all that it covers and `ring` what the ring covers, in its own space.
    static ElementTip createTip(const std::string& text, Point centre, const Rect& element, const Rect& ring);
    /// What the tooltips cover, in the ring's own space; nothing while none is shown.
    std::optional<Rect> tipsBox() const;
    /// Shows each tooltip in the place that lets the ring stand nearest `position` in `room` once the view has moved
    /// by `viewShift`; beside its element wherever that will do.
    void chooseTipPlaces(Point position, Point viewShift, const ScreenRoom& room);

    Ref<Node> tips_;
    std::vector<ElementTip> elementTips_;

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
