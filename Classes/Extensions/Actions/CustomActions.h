#pragma once

#include "Classes/Prelude.h"

// The small actions that the game adds to the engine's.

namespace ombrelast {

/// The frame animation of every animated sprite, which can begin part-way.
class CCAnimateAt : public Animate {
public:
    using Animate::Animate;

    /// Null, reported, for a null animation.
    static Ref<CCAnimateAt> create(Animation* animation, int startFrame = 0);
    /// Begins at a random frame within the first `fraction` of the animation, so that like sprites do not move in step.
    static Ref<CCAnimateAt> actionWithRandomStartAnimation(Animation* animation, float fraction = 1);
};

/// A Bezier move that turns its node along the curve: with no offset, the top of the picture leads.
class CCBezierRotateTo : public BezierTo {
public:
    using BezierTo::BezierTo;

    static Ref<CCBezierRotateTo> create(float duration, const Bezier& curve, float angleOffset = 0);

    float getAngleOffset() const { return angleOffset_; }
    void setAngleOffset(float degrees) { angleOffset_ = degrees; }

    void update(float t) override;

private:
    float angleOffset_ = 0;
};

/// Feeds a number that runs from `from` to `to` to a function.
class CCActionModifiedTween : public Action {
public:
    using Receiver = std::function<void(float)>;

    static Ref<CCActionModifiedTween> actionWithDuration(float duration, Receiver receiver, float from, float to) {
        return make<CCActionModifiedTween>(duration, std::move(receiver), from, to);
    }
    CCActionModifiedTween(float duration, Receiver receiver, float from, float to)
        : Action(duration), receiver_(std::move(receiver)), from_(from), to_(to) {}

    void update(float t) override { receiver_(to_ - (to_ - from_) * (1 - t)); }
    /// Runs the same way.
    Ref<CCActionModifiedTween> reverse() const { return actionWithDuration(getDuration(), receiver_, from_, to_); }

private:
    Receiver receiver_;
    float from_;
    float to_;
};

/// Moves a node's anchor point, which makes a picture sway about its position.
class CCChangeAnchorPoint : public Action {
public:
    static Ref<CCChangeAnchorPoint> actionWith(float duration, Point from, Point to) {
        return make<CCChangeAnchorPoint>(duration, from, to);
    }
    CCChangeAnchorPoint(float duration, Point from, Point to) : Action(duration), from_(from), to_(to) {}

    void update(float t) override;
    Ref<CCChangeAnchorPoint> reverse() const { return actionWith(getDuration(), to_, from_); }

private:
    Point from_;
    Point to_;
};

/// Reports its progress, 0 to 1, to a node other than the one it runs on: a reloading power to its button. The reports
/// go through that node's own actions, and end with it.
class CCIntervalPercentage : public Action {
public:
    using Receiver = std::function<void(float)>;

    /// With a null node or receiver the action only takes its time.
    static Ref<CCIntervalPercentage> actionWithDuration(float duration, Node* node, Receiver receiver) {
        return make<CCIntervalPercentage>(duration, node, std::move(receiver));
    }
    CCIntervalPercentage(float duration, Node* node, Receiver receiver)
        : Action(duration), node_(node), receiver_(std::move(receiver)) {}

    void update(float t) override;
    /// Runs the same way.
    Ref<CCIntervalPercentage> reverse() const { return actionWithDuration(getDuration(), node_, receiver_); }

private:
    Weak<Node> node_;
    Receiver receiver_;
};

}  // namespace ombrelast
