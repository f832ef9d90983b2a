/*
 * Turns the touches on a Spriter animation into presses of its nested items. The dispatcher calls
 * the `ccTouch` methods, `claimFor` decides whether a new touch is taken and what it presses, and
 * `itemForTouch` finds the item under the finger. `followedTouch_` is the finger being followed
 * and `trackedItem_` the item it is on, while `state_` is Tracking for a touch that began on a
 * pressable item. The item hears of an event first, then the menu, which passes it to the touch
 * handler. All menus share `modalMenuDepth`, so a level that is taken has to be given back.
 */
#include "Classes/Extensions/Spriter/SpriterAnimMenu.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Utilities/Resources.h"

namespace ombrelast {
namespace {

constexpr float kPopupSeconds = 0.4f;
/// How far below the middle of the window an open menu rests.
constexpr float kRestingDrop = 20;

/// Added to the touch priority of the next menu that becomes modal.
int modalMenuDepth = -1;

}  // namespace

// Covers a menu that is destroyed without `cleanup`. After a `cleanup` the call does nothing.
SpriterAnimMenu::~SpriterAnimMenu() {
    giveBackModalDepth();
}

bool SpriterAnimMenu::initWithSCMLXFile(const std::string& path, SpriterNode* parent) {
    // A menu whose file does not load is not registered for touches.
    if (!SpriterAnim::initWithSCMLXFile(path, parent)) return false;
    setisModal(false);
    registerWithTouchDispatcher();
    touchEnabled_ = enabled_ = true;
    setContentSize(winSize());
    return true;
}

void SpriterAnimMenu::load() {
    SpriterAnim::load();
    menuID_ = getname();
    // With type data of another kind the three animation names stay as they were.
    if (const auto* type = as<SpriterMenuType>(getspriterTypeData())) {
        appearAnimation_ = type->appearAnimation;
        idleAnimation_ = type->idleAnimation;
        disappearAnimation_ = type->disappearAnimation;
    }
}

void SpriterAnimMenu::onExit() {
    TouchDispatcher::shared().removeDelegate(this);
    // Without this reset the menu would stay in Tracking, as the end of the touch no longer
    // arrives, and `acceptsPress` would refuse later touches.
    if (state_ == SpriterAnimMenuState::Tracking) {
        if (trackedItem_) trackedItem_->unselect();
        state_ = SpriterAnimMenuState::Idle;
        trackedItem_.reset();
        focusItem_.reset();
    }
    followedTouch_.reset();
    SpriterAnim::onExit();
}

void SpriterAnimMenu::cleanup() {
    giveBackModalDepth();
    // These are strong references, so the items could not be freed while the list holds them.
    menuItems_.clear();
    trackedItem_.reset();
    focusItem_.reset();
    TouchDispatcher::shared().removeDelegate(this);
    SpriterAnim::cleanup();
}

void SpriterAnimMenu::animationStarted() {
    if (isCurrentAnimation(disappearAnimation_)) setisTouchEnabled(false);
}

float SpriterAnimMenu::animationDurationLeft() {
    return getanimatedInCode() ? kPopupSeconds : SpriterAnim::animationDurationLeft();
}

void SpriterAnimMenu::openFromRandomEdge() {
    setanimatedInCode(true);
    setPosition(winSize().center() - Point(0, kRestingDrop * typeDevice()));
    Shared::runPopupShowAnimation(this, kPopupSeconds);
}

void SpriterAnimMenu::closeToRandomEdgeWithEndAction(Action* action) {
    setanimatedInCode(true);
    // The callback holds its own reference, so the action lives until the menu is gone from view.
    // A null action is allowed and nothing follows the closing.
    Shared::runPopupHideAnimation(this, true, kPopupSeconds, [this, endAction = Ref<Action>(action)] {
        if (endAction) runAction(endAction);
    });
}

void SpriterAnimMenu::addMenuItem(SpriterAnimMenuItem& item) {
    menuItems_.emplace_back(&item);
}

void SpriterAnimMenu::removeMenuItem(SpriterAnimMenuItem& item) {
    if (trackedItem_ == &item) trackedItem_.reset();
    if (focusItem_ == &item) focusItem_.reset();
    // Erased last, because the list may hold the last reference to the item.
    std::erase(menuItems_, &item);
}

// A selection sort: z values 1, 3, 2 become 3, 1, 2 and then 3, 2, 1. Items of equal z may change
// places, as a swap can carry one past the other.
void SpriterAnimMenu::reorderItems() {
    for (auto place = menuItems_.begin(); place != menuItems_.end(); ++place) {
        std::iter_swap(place, std::ranges::max_element(place, menuItems_.end(), {}, &Node::getZOrder));
    }
}

SpriterAnimMenuItem* SpriterAnimMenu::itemForTouch(const Touch& touch) {
    // Sorted for each lookup, since `pose` can change an item's z at any frame. The first hit is
    // then the topmost item, and a disabled item on top shields the one below it.
    reorderItems();
    for (const auto& item : menuItems_) {
        if (item->hitRect().containsPoint(item->convertToNodeSpace(touch.getLocation()))) return item;
    }
    return nullptr;
}

// The old item hears of its loss while `focusItem_` still points to it, and the new one hears
// after the change. Null just clears the focus.
void SpriterAnimMenu::setfocusItem(SpriterAnimMenuItem* item) {
    if (focusItem_ == item) return;
    if (SpriterAnimMenuItem* old = focusItem_) {
        old->setfocus(false);
        old->lostFocus();
        onItemLostFocus(*old);
    }
    focusItem_ = item;
    if (item) {
        item->setfocus(true);
        item->gotFocus();
        onItemGotFocus(*item);
    }
}

void SpriterAnimMenu::onTouchDown(SpriterAnimMenuItem& item, Point point) {
    if (touchHandler_) touchHandler_->onTouchDown(item, point);
}

void SpriterAnimMenu::onTouchMove(SpriterAnimMenuItem& item, Point point) {
    if (touchHandler_) touchHandler_->onTouchMove(item, point);
}

void SpriterAnimMenu::onTouchUp(SpriterAnimMenuItem& item, Point point) {
    if (touchHandler_) touchHandler_->onTouchUp(item, point);
}

void SpriterAnimMenu::setisTouchEnabled(bool enabled) {
    if (std::exchange(touchEnabled_, enabled) == enabled) return;
    if (enabled || state_ != SpriterAnimMenuState::Tracking) return;
    // The touch itself goes on being followed. When it ends, `ccTouchEnded` finds touches off and
    // reports no release.
    if (SpriterAnimMenuItem* item = pressableItem()) item->unselect();
}

void SpriterAnimMenu::setisModal(bool modal) {
    if (std::exchange(modal_, modal) == modal) return;
    giveBackModalDepth();
    holdsModalDepth_ = modal;
    // The first modal menu gets -129 - 1 = -130 and leaves the depth at -2, so the next gets -131.
    // Lower priorities are served first, which puts the newest modal menu in front.
    const int priority = modal ? kTouchPriority + modalMenuDepth-- : kTouchPriority;
    // Registering anew puts the menu ahead of its equals, but the end of the touch under way will not reach it.
    if (followedTouch_) abandonTouch();
    TouchDispatcher::shared().removeDelegate(this);
    TouchDispatcher::shared().addTargetedDelegate(this, priority, true);
}

void SpriterAnimMenu::giveBackModalDepth() {
    // The flag lets each level be returned once, however many of the destructor, `cleanup` and
    // `setisModal` get here.
    if (std::exchange(holdsModalDepth_, false)) ++modalMenuDepth;
}

void SpriterAnimMenu::registerWithTouchDispatcher() {
    TouchDispatcher::shared().addTargetedDelegate(this, kTouchPriority, true);
}

void SpriterAnimMenu::setHandlerPriority(int priority) {
    TouchDispatcher::shared().setPriority(priority, this);
}

bool SpriterAnimMenu::acceptsPress() const {
    // Requiring Idle is what keeps a second finger from pressing anything while the first holds an
    // item.
    if (!touchEnabled_ || !enabled_ || state_ != SpriterAnimMenuState::Idle) return false;
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool SpriterAnimMenu::isOnChild(Point point) const {
    // Looks at direct children and their bounding boxes, and does not ask whether they are
    // visible.
    return std::ranges::any_of(getChildren(),
                               [&](const Ref<Node>& child) { return child->boundingBox().containsPoint(point); });
}

bool SpriterAnimMenu::isPressable(const SpriterAnimMenuItem& item) {
    return !item.getdisabled() && item.gettouchable();
}

SpriterAnimMenuItem* SpriterAnimMenu::pressableItem() const {
    return trackedItem_ && isPressable(*trackedItem_) ? trackedItem_.get() : nullptr;
}

SpriterAnimMenu::Claim SpriterAnimMenu::claimFor(const Touch& touch) {
    // A menu that cannot be pressed now still takes the touch if it is modal, so nothing behind it
    // reacts.
    if (!acceptsPress()) return {modal_};
    SpriterAnimMenuItem* item = itemForTouch(touch);
    if (item && isPressable(*item)) return {true, item};
    return {modal_ || (swallowTouchesInBounds_ && isOnChild(convertToNodeSpace(touch.getLocation())))};
}

// Ends the touch without a release: neither `touchUp` nor `onTouchUp` is called, and the focus
// stays.
void SpriterAnimMenu::abandonTouch() {
    followedTouch_.reset();
    state_ = SpriterAnimMenuState::Idle;
    if (SpriterAnimMenuItem* item = pressableItem(); item && item->getselected()) item->unselect();
}

bool SpriterAnimMenu::ccTouchBegan(Touch& touch) {
    const Claim claim = claimFor(touch);
    // A second finger during a press leaves here, before it can replace the touch that is
    // followed.
    if (!acceptsPress()) return claim.taken;
    if (followedTouch_) abandonTouch();  // an earlier finger that missed every item
    followedTouch_ = &touch;
    // Tracked even when it cannot be pressed. `pressableItem` filters it wherever it is used.
    trackedItem_ = itemForTouch(touch);
    if (SpriterAnimMenuItem* item = claim.item) {
        // Set before the callbacks, so that whatever they call sees the press as under way.
        state_ = SpriterAnimMenuState::Tracking;
        item->select();
        item->touchDown(item->convertToNodeSpace(touch.getLocation()));
        onTouchDown(*item, convertToNodeSpace(touch.getLocation()));
        return true;
    }
    setfocusItem(nullptr);
    return claim.taken;
}

void SpriterAnimMenu::ccTouchMoved(Touch& touch) {
    if (!touchEnabled_ || followedTouch_ != &touch) return;
    // A touch that began beside the items can still slide onto one and press it, provided the menu
    // claimed it.
    if (SpriterAnimMenuItem* hit = itemForTouch(touch); hit != trackedItem_) {
        if (SpriterAnimMenuItem* left = pressableItem()) left->unselect();
        trackedItem_ = hit;
    }
    SpriterAnimMenuItem* item = pressableItem();
    // An item that is already selected is not told again, so `onTouchMove` marks the arrival on an
    // item and not each movement on it.
    if (!item || item->getselected()) return;
    item->select();
    item->touchMove(item->convertToNodeSpace(touch.getLocation()));
    onTouchMove(*item, convertToNodeSpace(touch.getLocation()));
}

void SpriterAnimMenu::ccTouchEnded(Touch& touch) {
    if (followedTouch_ != &touch) return;
    // Cleared before the callbacks, so the menu is ready for a new touch whatever a screen does in
    // `onTouchUp`.
    followedTouch_.reset();
    state_ = SpriterAnimMenuState::Idle;
    SpriterAnimMenuItem* item = touchEnabled_ ? pressableItem() : nullptr;
    if (!item) return setfocusItem(nullptr);
    item->unselect();
    item->touchUp(item->convertToNodeSpace(touch.getLocation()));
    onTouchUp(*item, convertToNodeSpace(touch.getLocation()));
    // Assigned directly, so a release calls neither `gotFocus` nor `onItemGotFocus`.
    focusItem_ = trackedItem_;  // null when the screen has just removed the item
}

void SpriterAnimMenu::ccTouchCancelled(Touch& touch) {
    if (followedTouch_ == &touch) abandonTouch();
}

}  // namespace ombrelast
