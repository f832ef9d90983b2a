#pragma once

#include "Engine/Core/Object.h"

namespace engine {

class Node;

/// A change to a node that takes time, or none. An action runs on one node at a time, and can be run again once it
/// has stopped. To give several nodes the same action, build it once for each.
///
/// A subclass reads its starting values in `startWithTarget` and applies its progress in `update`.
class Action : public Object {
public:
    static constexpr int kNoTag = -1;

    explicit Action(float duration = 0) : duration_(duration > 0 ? duration : 0) {}

    virtual void startWithTarget(Node* target);
    /// Ends the action where it is. A sequence that is stopped by one of its own calls goes no further.
    virtual void stop();
    /// Advances by `dt` seconds. The first step after the start counts as no time at all, so every action shows its
    /// starting state. A finished action ignores further steps.
    virtual void step(float dt);
    /// Applies the progress `t`: 0 at the start and 1 at the end, which an ease may overshoot on the way.
    virtual void update(float t) = 0;
    virtual bool isDone() const { return done_; }

    /// Null unless the action is running.
    Node* getTarget() const { return target_; }
    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    void setDuration(float duration) { duration_ = duration > 0 ? duration : 0; }
    /// Changes with every start and stop: after calling out, an action compares it to learn whether it was
    /// interrupted.
    unsigned run() const { return run_; }

private:
    Weak<Node> target_;
    float duration_;
    float elapsed_ = 0;
    int tag_ = kNoTag;
    unsigned run_ = 0;
    bool firstStep_ = true;
    bool done_ = false;
};

}  // namespace engine
