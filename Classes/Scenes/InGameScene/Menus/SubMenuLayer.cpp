/*
 * Builds the ring round its source, keeps it placed while it opens, zooms and scrolls, and fades
 * it out. Setup lays the widgets out about the layer's own origin and leaves them invisible;
 * entering the scene fixes the final scale and starts the growth. Once that has ended, a change of
 * scale runs from setScale() to placeInSight(), which works with the box that the ring covers at
 * rest, and followSource() then puts the range and the preview back. Tooltips, ring, card and
 * listener take their turn in that order, as each depends on what was settled before it.
 */
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"

#include "Classes/Application/Utils.h"
#include "Classes/Extensions/Widgets/EllipticalAreaNode.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/NPC/BuildingNPCBase.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Tower.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"
#include "Classes/Scenes/InGameScene/Hud/ScreenRoom.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/InGameScene/Menus/TowerDescription.h"

namespace ombrelast {
namespace {

constexpr float kLift = 34;  // of the ring's centre above its source
constexpr float kThreeElementDrop = 12;
constexpr float kLargeScreenScale = 1.3f;

// Drawing order within the ring: the range lies lowest, then the frame, the elements' backgrounds,
// the menu and prices at 0, the foregrounds and the pips. restingScaleOf() also knows a pip by
// kPipZ, so any other child put at that height is measured at a scale of 1.
constexpr int kRangeZ = -15;
constexpr int kFrameZ = -10;
constexpr int kBackgroundZ = -2;
constexpr int kForegroundZ = 2;
constexpr int kPipZ = 10;

constexpr float kOpeningScale = 0.65f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kGrowSeconds = 0.14f;
// Lets resizeRange() replace a running resize without stopping the range's fade-in.
constexpr int kRangeTweenTag = 1;

/// Where a child stands in its parent once it rests at `scale`, unturned: a bounce or the opening growth aside.
Transform restingTransform(const Node& node, Point position, float scale) {
    // The anchor is the point that scaling leaves in place. With an anchor of (10, 10), a position
    // of (100, 50) and a scale of 2, the origin is (80, 30), and (10, 10) lands on (100, 50)
    // again. For a node that ignores its anchor, `position` is the unscaled corner, so the fixed
    // point is position + anchor.
    const Point anchor = node.getAnchorPointInPoints();
    const Point origin = (node.isIgnoreAnchorPointForPosition() ? position + anchor : position) - anchor * scale;
    return {scale, 0, 0, scale, origin.x, origin.y};
}

/// Degrees, counter-clockwise from the right.
int angleOfElement(int index, int count, bool overShop) {
    constexpr int kOfThree[] = {45, 135, 270};
    // A shop's right and left elements leave the top of the ring to its pips.
    if (count == 3 || (overShop && count == 2)) return kOfThree[index];
    // Four elements stand on the diagonals, at 135, 225, 315 and 405 degrees; two that are not
    // over a shop stand at 90 and 270. A count of 0 does not get here, as the loop in
    // layoutElements() then has no turns.
    return (count == 4 ? 135 : 90) + index * (360 / count);
}

}  // namespace

Ref<SubMenuLayer> SubMenuLayer::createWithMenuElement(SubMenuElements elements, Node& source, float scale,
                                                      bool animate) {
    auto menu = make<SubMenuLayer>();
    if (!menu->initWithMenuElements(std::move(elements), source, scale, animate)) return nullptr;
    return menu;
}

bool SubMenuLayer::initWithMenuElements(SubMenuElements elements, Node& source, float scale, bool animate) {
    Shared::loadCommonAtlas();
    Shared::loadBuyUpgradeAtlas();
    frame_ = Sprite::createWithSpriteFrameName(getBackgroundFilename());
    if (!frame_) return false;

    elements_ = std::move(elements);
    // Must be set before layoutElements(), isOverShop() and setScale(), which all look at the
    // source.
    sourceObject_ = &source;
    animateIn_ = animate;
    setTouchEnabled(true);
    setContentSize(frame_->getContentSize());
    setAnchorPoint({0, -0.05f});
    addChild(frame_, kFrameZ);
    // At a device scale of 1, three elements give 34 - 12 = 22 and any other count gives 34; the
    // cast drops a fraction.
    menuYOffset_ = static_cast<int>((elements_.size() == 3 ? kLift - kThreeElementDrop : kLift) * typeDevice());

    itemsMenu_ = Menu::create();
    itemsMenu_->setContentSize(frame_->getContentSize());
    itemsMenu_->setAnchorPoint({0, 0});
    itemsMenu_->setPosition({0, 0});
    addChild(itemsMenu_);

    layoutElements();
    if (isOverShop()) addShopPips();
    // Comes after the children have been added, because setOpacity() hands the value down to them.
    // The scale set next is what onEnter() reads back as the final one.
    setOpacity(0);
    setScale(scale);
    return true;
}

bool SubMenuLayer::isOverShop() const {
    return as<BuildingNPCBase>(sourceObject_) != nullptr;
}

float SubMenuLayer::widgetScale() {
    return isIpadHD() ? kLargeScreenScale : 1;
}

void SubMenuLayer::layoutElements() {
    const int count = static_cast<int>(elements_.size());
    for (int i = 0; i < count; ++i) {
        const Point direction = Point::forAngle(toRadians(static_cast<float>(angleOfElement(i, count, isOverShop()))));
        placeElement(*elements_[static_cast<size_t>(i)], direction * SubMenuElement::getOffsetToCentre());
    }
    updateColours();
}

void SubMenuLayer::placeElement(SubMenuElement& element, Point position) {
    // Elements need not have every widget: a null one is skipped.
    const auto put = [this](Node& parent, Node* widget, Point at, int z) {
        if (!widget) return;
        widget->setScale(widgetScale());
        widget->setPosition(at);
        parent.addChild(widget, z);
    };
    put(*this, element.createBackgroundWidget(), position, kBackgroundZ);
    put(*this, element.createForeGroundWidgets(), position, kForegroundZ);
    put(*itemsMenu_, element.createMenuItemWithMenu(*this), position, 0);
    if (const Ref<Sprite> price = element.createCostWidget()) {
        price->setAnchorPoint({0.5f, 1});
        put(*this, price, position - Point(0, isIpadHD() ? 35 : 22.75f), 0);
    }
}

void SubMenuLayer::addShopPips() {
    // A full turn added to -4.212 gives 2.071, which is pi / 2 + 0.5. The negative step runs
    // clockwise, so the second pip stands straight up and a third one half a radian to the right.
    constexpr float kFirstAngle = -4.212389f;  // radians: half a radian to the left of straight up
    constexpr float kAngleStep = -0.5f;
    const Point arm(isIpadHD() ? 100 : 65, 0);
    const Point hub(0, 60 * typeDevice());

    // The first element's number stands for the whole shop: at 2, the pips with index 0 and 1 are
    // filled. A missing base picture ends the row early, but the ring still opens.
    const int hired = elements_.empty() ? 0 : elements_.front()->getNumberOfRelatedNPCUnits();
    for (int i = 0; i < SubMenuElement::kMaxHiredUnits; ++i) {
        const Ref<Sprite> pip = Sprite::createWithSpriteFrameName("icon_pip_base.png");
        if (!pip) return;
        pip->setCascading(true);
        pip->setPosition(hub + arm.rotated(kFirstAngle + kAngleStep * static_cast<float>(i)));
        addChild(pip, kPipZ);
        if (const Ref<Sprite> fill = i < hired ? Sprite::createWithSpriteFrameName("icon_pip_fill.png") : nullptr) {
            fill->setPosition(pip->getContentSize().center());
            pip->addChild(fill, 1);
        }
    }
}

// Exactly the cost is enough. Without a mothership nothing priced in credits is affordable, while
// toes are counted in the profile and need no ship.
bool SubMenuLayer::canAffordItem(const SubMenuElement& element) {
    if (element.isMaxedOut()) return false;
    if (element.isToePriced()) return PlayerProfile::sharedInstance().getVoodooToesBalance() >= element.getCost();
    const Mothership* ship = GameLogic::sharedLogic().getMothership();
    return ship && ship->getCredits() >= element.getCost();
}

void SubMenuLayer::updateColours() {
    for (const auto& element : elements_) element->updateValues();
}

void SubMenuLayer::onEnter() {
    Layer::onEnter();
    showWithFinalScale(getScale());
}

void SubMenuLayer::showWithFinalScale(float scale) {
    finalScale_ = scale;
    const auto shown = [this] {
        growing_ = false;
        // The range's own placement places the card too.
        if (as<Tower>(sourceObject_) && !dismissed_) return displayRangeForTower();
        placeCard(ScreenRoom::now());
    };
    if (!animateIn_) {
        setScale(scale);
        setOpacity(255);
        shown();
        return;
    }
    // Set before the opening scale, so that setScale() does not place the ring anew at each step
    // of the growth. The call that ends the sequence clears it and does the first placing at full
    // size.
    growing_ = true;
    setScale(kOpeningScale * scale);
    runAction(sequence(easeOut(spawn(fadeTo(kFadeSeconds, 255), scaleTo(kGrowSeconds, scale)), 2), call(shown)));
}

void SubMenuLayer::displayRangeForTower() {
    // Passing the current scale marks this as a change of range and not of zoom, so the radius may
    // glide to its new value.
    if (range_) return updateScaleWithPreviousScale(getScale());
    range_ = EllipticalAreaNode::createAreaNodeWithSize(0);
    range_->setOpacity(animateIn_ ? 0 : 255);
    if (animateIn_) range_->runAction(fadeIn(kRangeSeconds));
    addChild(range_, kRangeZ);
    updateScaleWithPreviousScale(getScale());
}

void SubMenuLayer::setOpacity(int opacity) {
    Layer::setOpacity(opacity);
    // The range and the preview stand on the water and fade by themselves.
    for (const Ref<Node>& child : getChildren()) {
        if (child != range_ && child != previewSprite_) child->setOpacity(getOpacity());
    }
}

void SubMenuLayer::setScale(float scale) {
    // Read before the base class overwrites it, since the comparison of old and new scale tells a
    // zoom from a mere refresh.
    const float previous = getScale();
    Layer::setScale(scale);
    if (sourceObject_) updateScaleWithPreviousScale(previous);
}

// The ring is placed first, because followSource() works from its new position and scale. After a
// change of scale the radius is set at once, which keeps the range at its size on the map
// throughout a zoom. It glides only at an unchanged scale, and then only with a preview or on a
// ring that animates.
void SubMenuLayer::updateScaleWithPreviousScale(float previousScale) {
    if (!growing_) placeInSight({});
    const Tower* tower = followSource();
    if (!tower) return;
    const bool animated = getScale() == previousScale && (previewSprite_ || animateIn_);
    resizeRange(tower->range(), animated ? kRangeSeconds : 0);
}

const Tower* SubMenuLayer::followSource() {
    const Tower* tower = previewSprite_ ? previewSprite_.get() : as<Tower>(sourceObject_);
    if (!tower || !range_) return nullptr;

    // The preview and the range belong to the map, so they do not keep their size on screen as the rest does.
    const Point spot = nodeToParentTransform().inverted().apply(sourceObject_->getPosition());
    // The spot is worked out from the source's position in its parent, so the ring and its source
    // have to lie in the same layer.
    range_->setPosition(spot);
    if (previewSprite_) {
        previewSprite_->setPosition(spot);
        // Cancels the ring's own scale: at 1.25 the preview gets 0.8 and comes out at 1 on the
        // map.
        previewSprite_->setScale(1 / getScale());
    }
    return tower;
}

Point SubMenuLayer::placeOverSource() const {
    return sourceObject_->getPosition() + Point(0, static_cast<float>(menuYOffset_) * finalScale_);
}

std::optional<Rect> SubMenuLayer::restingBoxOf(const Node& part, float scale) {
    const std::optional<Rect> covered = HudLayout::coveredBox(part);
    if (!covered) return std::nullopt;
    return restingTransform(part, part.getPosition(), scale).apply(*covered);
}

float SubMenuLayer::restingScale() const {
    // As it opens it grows towards the scale it shows at; after that, the map's zoom gives it the scale it rests at.
    return growing_ ? finalScale_ : getScale();
}

float SubMenuLayer::restingScaleOf(const Node& part) const {
    return &part == frame_ || part.getZOrder() == kPipZ ? 1 : widgetScale();
}

// Each part counts at its resting scale, so a bounce or pulse does not push the ring about. Hidden
// parts are left out, and a ring with nothing to show gives an empty rectangle.
Rect SubMenuLayer::restingBox() const {
    std::optional<Rect> box = tipsBox();
    const auto add = [&](const Node& part, const Transform& toRing) {
        if (!part.isVisible()) return;
        if (const std::optional<Rect> placed = restingBoxOf(part, restingScaleOf(part))) {
            const Rect inRing = toRing.apply(*placed);
            box = box ? HudLayout::around(*box, inRing) : inRing;
        }
    };
    for (const Ref<Node>& child : getChildren()) {
        // The range and the preview stand on the water, the card beside the ring and the tooltips count above.
        if (child == range_ || child == previewSprite_ || child == descriptionPanel_ || child == tips_) continue;
        if (child == itemsMenu_) {
            // The menu only holds the icons and the check mark: its own size is the frame's.
            for (const Ref<Node>& item : itemsMenu_->getChildren()) add(*item, itemsMenu_->nodeToParentTransform());
            continue;
        }
        add(*child, Transform{1, 0, 0, 1, 0, 0});
    }
    return box.value_or(Rect());
}

const Node* SubMenuLayer::map() const {
    return getParent() ? getParent() : GameLogic::sharedLogic().getGameLayer();
}

// Needs a map; the callers check for one first. The shift is added to the finished translation, so
// it counts in window points whatever the zoom.
Rect SubMenuLayer::extentOnScreen(Point position, Point viewShift) const {
    Transform view = map()->nodeToWorldTransform();
    view.tx += viewShift.x;
    view.ty += viewShift.y;
    return (view * restingTransform(*this, position, restingScale())).apply(restingBox());
}

Rect SubMenuLayer::extentOnScreen() const {
    return map() ? extentOnScreen(getPosition(), {}) : Rect();
}

std::vector<Rect> SubMenuLayer::coverOnScreen() const {
    std::vector<Rect> cover{extentOnScreen()};
    if (descriptionPanel_) {
        if (const std::optional<Rect> card = HudLayout::coveredOnScreen(*descriptionPanel_)) cover.push_back(*card);
    }
    return cover;
}

// The ring itself stays where it is, but its tooltips do switch to the places that suit this
// margin, and keep them until the next choice.
Point SubMenuLayer::stepIntoSight(float margin) {
    if (!map()) return {};
    const ScreenRoom room = ScreenRoom::now(margin);
    chooseTipPlaces(placeOverSource(), {}, room);
    return room.clearMove(extentOnScreen(placeOverSource(), {}));
}

void SubMenuLayer::placeInSight(Point viewShift) {
    const Point over = placeOverSource();
    // Without a map there is no window to fit into, so the card and the listener are passed over
    // as well.
    if (!map()) return setPosition(over);
    const ScreenRoom room = ScreenRoom::now();
    // Has to come before the measuring, because the chosen places change the box that is to be
    // cleared.
    chooseTipPlaces(over, viewShift, room);
    const Point step = room.clearMove(extentOnScreen(over, viewShift));
    // From the window's points into the map's, which is not turned.
    setPosition(over + step / map()->nodeToWorldTransform().a);
    placeCard(room);
}

void SubMenuLayer::placeCard(const ScreenRoom& room) {
    // The card moves first, so that a listener that asks for coverOnScreen() finds it in its new
    // place.
    if (descriptionPanel_) descriptionPanel_->placeBesideMenu(room, extentOnScreen());
    if (placed_) placed_(*this);
}

void SubMenuLayer::keepInSight(Point viewShift) {
    placeInSight(viewShift);
    followSource();
}

// The range is a child of the ring, so the ring's scale is divided out: 180 map points at a scale
// of 1.5 make a radius of 120. An earlier glide is stopped, or it would go on overwriting the
// radius, and the new one sets out from the radius reached so far.
void SubMenuLayer::resizeRange(float range, float seconds) {
    const float radius = range / getScale();
    range_->stopActionByTag(kRangeTweenTag);
    if (seconds <= 0) return range_->setRadiusForRangeNode(radius);
    const Ref<Action> resize = range_->radiusTween(seconds, range_->getRadiusForRangeNode(), radius);
    range_->runAction(tagged(kRangeTweenTag, easeBackOut(resize)));
}

void SubMenuLayer::dismiss() {
    // Only the first call gets past this, so the listener is told once and one removal is queued.
    if (std::exchange(dismissed_, true)) return;
    setTouchEnabled(false);
    itemsMenu_->setEnabled(false);
    if (subMenuListener_) subMenuListener_->submenuClosed(*this);
    if (previewSprite_) previewSprite_->setVisible(false);  // the spot's buoy is back
    // Needs a fade of its own, because setOpacity() passes the range by.
    if (range_) {
        range_->stopAllActions();
        range_->runAction(fadeTo(kFadeSeconds, 0));
    }
    // Ends an opening that is still under way, whose fade and growth would work against the
    // fade-out.
    stopAllActions();
    runAction(sequence(easeIn(fadeTo(kFadeSeconds, 0), 2), removeSelf()));
    endShopPricesTutorial();
}

// Runs for every ring that is dismissed, whatever its source; the profile is told only when hide()
// answers true.
void SubMenuLayer::endShopPricesTutorial() {
    MapScene* scene = GameLogic::sharedLogic().getMapScene();
    if (scene && scene->getToolTips().hide(ToolTip::toolTipNPCPrices)) {
        PlayerProfile::sharedInstance().tutorialSeen(kShopPricesTutorial);
    }
}

}  // namespace ombrelast
