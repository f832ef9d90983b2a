#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Actions/ActionManager.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scheduler.h"

namespace engine {

class Renderer;

/// A thing in the scene tree. It owns its children, timers and actions. Its children are placed relative to its lower
/// left corner and drawn in order of z, those with a negative z behind it. Timers and actions run only while the node
/// is on stage, between `onEnter` and `onExit`.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Ref<Node> create() { return make<Node>(); }
    ~Node() override;

    // Placement

    /// Where the anchor point lies in the parent.
    virtual Point getPosition() const { return position_; }
    virtual void setPosition(Point position);
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    void setPositionX(float x) { setPosition({x, getPositionY()}); }
    void setPositionY(float y) { setPosition({getPositionX(), y}); }

    /// Clockwise degrees.
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees);

    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    /// Sets both axes, without calling `setScaleX` or `setScaleY`.
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);

    /// The point that is placed, turned and scaled about, in fractions of the content size.
    Point getAnchorPoint() const { return anchorPoint_; }
    Point getAnchorPointInPoints() const { return contentSize_.at(anchorPoint_.x, anchorPoint_.y); }
    virtual void setAnchorPoint(Point anchor);
    /// When set, the position places the lower left corner; the anchor is still the pivot.
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);

    /// The upright box around the content, in the parent's space.
    virtual Rect boundingBox() const;
    const Transform& nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Point convertToWorldSpace(Point local) const { return nodeToWorldTransform().apply(local); }
    Point convertToNodeSpace(Point world) const { return nodeToWorldTransform().inverted().apply(world); }

    // Appearance

    virtual bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// 0..255; other values are clamped. Children get it only from a node that cascades.
    virtual int getOpacity() const { return opacity_; }
    virtual void setOpacity(int opacity);
    virtual Color3B getColor() const { return color_; }
    virtual void setColor(Color3B color);
    /// A cascading node passes every `setOpacity` and `setColor` on to the children that it has at the time.
    void setCascading(bool cascading) { cascading_ = cascading; }

    int getZOrder() const { return zOrder_; }
    /// Among equal z, the child added later is drawn later.
    virtual void setZOrder(int z);

    // The tree

    /// Keeps the child's own z and tag.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    /// A null child, or one that has a parent, is reported and ignored.
    virtual void addChild(Node* child, int z, int tag);
    /// Without `cleanup` the child keeps its timers and actions, which go on when it is added again.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    /// Sets the child's z without calling its `setZOrder`.
    void reorderChild(Node* child, int z);

    Node* getParent() const { return parent_; }
    Node* getChildByTag(int tag) const;
    /// In drawing order as of the last frame, later additions at the end. Copy it before changing the tree in a loop.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    int getChildrenCount() const { return static_cast<int>(children_.size()); }
    void sortAllChildren();

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// What a play script calls this node: a frame name, a widget's id or a label's text. Empty for most.
    virtual std::string debugName() const { return {}; }

    // Life on stage. An override calls the base, which reaches the children.

    virtual void onEnter();
    /// Follows `onEnter` when the scene's transition is over, or at once when there is none.
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops the timers and actions of the whole subtree. May come more than once.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Drawing

    /// Draws the subtree. The tree must not gain or lose nodes meanwhile, except below the node being visited.
    virtual void visit(Renderer& renderer);
    /// Draws the node itself, in its own space.
    virtual void draw(Renderer& /*renderer*/) {}

    // Actions

    Action* runAction(Action* action);
    void stopAction(Action* action) { actions_.remove(action); }
    /// Stops the first action with the tag.
    void stopActionByTag(int tag) { actions_.remove(actions_.findByTag(tag)); }
    void stopAllActions() { actions_.clear(); }
    Action* getActionByTag(int tag) const { return actions_.findByTag(tag); }
    int numberOfRunningActions() const { return actions_.count(); }

    // Timers. A method takes the seconds since its last call, or nothing: `schedule(&Tower::findTarget, 0.1f)`.

    /// Called each frame after `scheduleUpdate`.
    virtual void update(float /*dt*/) {}
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();

    /// See `Scheduler::schedule`.
    template <class T, class... Dt>
    void schedule(void (T::*method)(Dt...), float interval = 0, int repeat = Scheduler::kForever, float delay = 0) {
        T* self = static_cast<T*>(this);
        schedule(
            method, [self, method]([[maybe_unused]] float dt) { (self->*method)(static_cast<Dt>(dt)...); }, interval,
            repeat, delay);
    }
    template <class T, class... Dt>
    void scheduleOnce(void (T::*method)(Dt...), float delay) {
        schedule(method, 0, 0, delay);
    }
    void schedule(TimerKey key, Scheduler::Callback callback, float interval = 0, int repeat = Scheduler::kForever,
                  float delay = 0);
    void unschedule(TimerKey key);
    bool isScheduled(TimerKey key) const;
    /// Includes `update`; leaves actions and children alone.
    void unscheduleAllSelectors();

    /// Pauses the timers and actions that the node and everything below it have now, keeping the time left.
    virtual void pauseSchedulerAndActions();
    virtual void resumeSchedulerAndActions();

private:
    friend class ActionManager;

    void detach(Node& child, bool cleanup);
    void setPaused(bool paused);
    template <class Function>
    void forEachChild(Function function);

    Point position_;
    Point anchorPoint_;
    Size contentSize_;
    float rotation_ = 0;
    float scaleX_ = 1;
    float scaleY_ = 1;
    mutable Transform transform_;

    Node* parent_ = nullptr;  // cleared by the parent when it lets go or is destroyed
    std::vector<Ref<Node>> children_;
    std::uint64_t arrival_ = 0;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    ActionList actions_;

    Color3B color_;
    std::uint8_t opacity_ = 255;
    mutable bool transformStale_ = false;
    bool childrenUnsorted_ = false;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    bool cascading_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
    bool leaving_ = false;
    bool everScheduled_ = false;
};

/// A plain node that hands its opacity and colour on to its children, so that a group fades as one.
class ColorNode : public Node {
public:
    static Ref<ColorNode> create() { return make<ColorNode>(); }
    ColorNode() { setCascading(true); }
};

}  // namespace engine
