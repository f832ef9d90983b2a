/*
 * Keeps the scene tree: placement, order, life on stage, drawing, and the pausing of timers and
 * actions. Setters only mark the transform or the child order as stale, and the work is done when
 * a transform is asked for or the node is visited. Stage events run from a node down to its
 * children over a copied list, because handlers may change the tree; `running_` and
 * `transitionFinished_` keep entering and finishing from reaching a child twice.
 */
#include "Engine/Scene/Node.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Render/Renderer.h"

namespace engine {
namespace {

// Numbers each addition, so that two children never tie in the sort.
std::uint64_t arrivals = 0;

}  // namespace

Node::~Node() {
    // A child that is also owned elsewhere outlives this node, and its parent pointer would
    // dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

/// Calls `function` on the children as they are now, leaving out those that it removes on the way.
template <class Function>
void Node::forEachChild(Function function) {
    if (children_.empty()) return;
    // The copied pointers own nothing, so a child removed during the walk must still exist when
    // its parent is checked here.
    for (Node* child : std::vector<Node*>(children_.begin(), children_.end())) {
        if (child->parent_ == this) function(*child);
    }
}

void Node::setPosition(Point position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    transformStale_ = true;
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
    transformStale_ = true;
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
    transformStale_ = true;
}

void Node::setAnchorPoint(Point anchor) {
    anchorPoint_ = anchor;
    transformStale_ = true;
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformStale_ = true;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect({}, contentSize_));
}

const Transform& Node::nodeToParentTransform() const {
    if (!transformStale_) return transform_;
    transformStale_ = false;

    const Point axis = rotation_ == 0 ? Point(1, 0) : Point::forAngle(-toRadians(rotation_));
    // The angle is negated because degrees run clockwise: at 90 degrees and scale 1 the axis is
    // (0, -1), so the node's x axis points down. The offset must be zero here, as `apply` below is
    // to turn and scale the anchor only.
    transform_ = {axis.x * scaleX_, axis.y * scaleX_, -axis.y * scaleY_, axis.x * scaleY_, 0, 0};
    const Point anchor = getAnchorPointInPoints();
    // For size 100 x 50, anchor (0.5, 0.5), scale 2 and position (200, 100), the anchor (50, 25)
    // maps to (100, 50) and the origin is (100, 50). With the anchor ignored it is (250, 125) -
    // (100, 50) = (150, 75).
    const Point origin = (ignoreAnchor_ ? position_ + anchor : position_) - transform_.apply(anchor);
    transform_.tx = origin.x;
    transform_.ty = origin.y;
    return transform_;
}

Transform Node::nodeToWorldTransform() const {
    return parent_ ? parent_->nodeToWorldTransform() * nodeToParentTransform() : nodeToParentTransform();
}

void Node::setOpacity(int opacity) {
    opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
    if (!cascading_) return;
    // The clamped value is passed on, and a child that cascades hands it further down.
    for (const auto& child : children_) child->setOpacity(opacity_);
}

void Node::setColor(Color3B color) {
    color_ = color;
    if (!cascading_) return;
    for (const auto& child : children_) child->setColor(color);
}

void Node::setZOrder(int z) {
    // The parent has to learn of the change, or it would not sort its children again.
    if (parent_) return parent_->reorderChild(this, z);
    zOrder_ = z;
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->zOrder_ == z) return;
    child->zOrder_ = z;
    if (child->parent_) child->parent_->childrenUnsorted_ = true;
}

void Node::sortAllChildren() {
    if (!std::exchange(childrenUnsorted_, false)) return;
    const auto rank = [](const Ref<Node>& node) { return std::pair(node->zOrder_, node->arrival_); };
    // From one frame to the next only a few children change places, which suits an insertion sort.
    for (auto child = children_.begin(); child != children_.end(); ++child) {
        if (child == children_.begin() || rank(child[-1]) < rank(*child)) continue;
        // Everything before `child` is sorted already. With z 0, 2, 1 the search for 1 stops at
        // the 2, and the rotation gives 0, 1, 2.
        std::rotate(std::ranges::upper_bound(children_.begin(), child, rank(*child), {}, rank), child, child + 1);
    }
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int z) {
    addChild(child, z, child ? child->tag_ : kNoTag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!verify(child && child != this, "A child must be another node")) return;
    if (!verify(!child->parent_, "The child already has a parent")) return;

    child->parent_ = this;
    child->zOrder_ = z;
    child->tag_ = tag;
    // A fresh number on every addition puts a child that is added again last among equal z.
    child->arrival_ = ++arrivals;
    children_.emplace_back(child);
    childrenUnsorted_ = true;
    // Under a parent that is off stage the child waits for the parent's `onEnter`.
    if (!running_ || child->running_) return;
    child->onEnter();
    // The child's `onEnter` may have taken it off stage again. While a transition is still
    // running, the parent's own call reaches the child later.
    if (transitionFinished_ && child->running_) child->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parent_ == this) detach(*child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    forEachChild([&](Node& child) { detach(child, cleanup); });
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Keeps the child linked to its parent throughout its exit calls and its cleanup. Its position is
// looked up only afterwards, since those calls may change the list, and the erase comes last
// because it may drop the last reference.
void Node::detach(Node& child, bool cleanup) {
    // The child's own `onExit` or `cleanup` may ask for its removal again.
    if (std::exchange(child.leaving_, true)) return;
    if (child.running_) {
        child.onExitTransitionDidStart();
        child.onExit();
    }
    if (cleanup) child.cleanup();
    child.leaving_ = false;
    child.parent_ = nullptr;
    children_.erase(std::ranges::find(children_, &child, &Ref<Node>::get));
}

Node* Node::getChildByTag(int tag) const {
    // When several children share the tag, the first in the current order wins.
    const auto child = std::ranges::find(children_, tag, &Node::tag_);
    return child == children_.end() ? nullptr : child->get();
}

void Node::onEnter() {
    // Set before the walk, so that a child added by a handler is entered by `addChild`, as the
    // copied list lacks it.
    running_ = true;
    transitionFinished_ = false;
    setPaused(false);
    forEachChild([this](Node& child) {
        // A child's handler may take this node off stage, and the remaining children must then not
        // enter.
        if (running_ && !child.running_) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    forEachChild([](Node& child) {
        if (child.running_ && !child.transitionFinished_) child.onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachChild([](Node& child) { child.onExitTransitionDidStart(); });
}

void Node::onExit() {
    running_ = false;
    transitionFinished_ = false;
    setPaused(true);
    forEachChild([](Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    forEachChild([](Node& child) { child.cleanup(); });
}

void Node::visit(Renderer& renderer) {
    // A hidden node hides its whole subtree, and its sorting waits until it is shown.
    if (!visible_) return;
    sortAllChildren();
    renderer.pushTransform(nodeToParentTransform());
    std::size_t i = 0;
    // Sorting has put negative z first, so one index serves both loops: with z -1, 0, 3 the order
    // is -1, the node itself, 0, 3.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer);
    draw(renderer);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer);
    renderer.popTransform();
}

Action* Node::runAction(Action* action) {
    if (!verify(action, "An action must not be null")) return nullptr;
    if (Node* runner = action->getTarget()) {
        if (!verify(runner == this, "The action is running on another node")) return action;
        // An action already running here is removed first, so that it starts over rather than
        // being listed twice.
        stopAction(action);
    }
    // Off stage the action is added paused, and `onEnter` sets it going.
    actions_.add(*action, *this, !running_);
    return action;
}

void Node::scheduleUpdate(int priority) {
    everScheduled_ = true;
    Scheduler::shared().scheduleUpdate(
        *this, [this](float dt) { update(dt); }, priority, !running_);
}

void Node::unscheduleUpdate() {
    Scheduler::shared().unscheduleUpdate(*this);
}

void Node::schedule(TimerKey key, Scheduler::Callback callback, float interval, int repeat, float delay) {
    everScheduled_ = true;
    Scheduler::shared().schedule(*this, key, std::move(callback), interval, repeat, delay, !running_);
}

void Node::unschedule(TimerKey key) {
    Scheduler::shared().unschedule(*this, key);
}

bool Node::isScheduled(TimerKey key) const {
    return Scheduler::shared().isScheduled(*this, key);
}

void Node::unscheduleAllSelectors() {
    // The flag is never reset; it spares nodes that never had a timer the call to the scheduler.
    if (everScheduled_) Scheduler::shared().unscheduleAll(*this);
}

void Node::pauseSchedulerAndActions() {
    setPaused(true);
    for (const auto& child : children_) child->pauseSchedulerAndActions();
}

void Node::resumeSchedulerAndActions() {
    // Off stage this keeps the node paused, so resuming a subtree cannot start timers before
    // `onEnter`.
    setPaused(!running_);
    for (const auto& child : children_) child->resumeSchedulerAndActions();
}

void Node::setPaused(bool paused) {
    actions_.setPaused(paused);
    if (!everScheduled_) return;
    if (paused) {
        Scheduler::shared().pauseTarget(*this);
    } else {
        Scheduler::shared().resumeTarget(*this);
    }
}

}  // namespace engine
