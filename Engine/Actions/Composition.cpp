/*
 * Builds the actions that hold other actions and pass time on to them. Most turn their own
 * progress into progress for the inner action and call its `update`; the endless repeat calls
 * `step`, as it has no end to measure progress against. An inner action can call out and stop or
 * restart the whole, so code that goes on after such a call first compares `run()`. The builders
 * sort out null actions, so the classes rely on having none.
 */
#include <algorithm>
#include <cmath>

#include "Engine/Actions/Actions.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Scene/Node.h"

// The actions that run other actions.

namespace engine {
namespace {

/// Runs its steps one after another, `rounds` times. A frame that spans several steps finishes each of them in order.
class Sequence final : public Action {
public:
    // Rounds share the same steps: 3 steps in 2 rounds make a total of 6, and a count of 4
    // finished means that `steps_[1]` is next. With no steps the total is 0, so `update` never
    // divides by the size.
    Sequence(Actions steps, int rounds) : steps_(std::move(steps)), total_(steps_.size() * std::max(rounds, 0)) {
        for (const auto& step : steps_) length_ += step->getDuration();
        length_ *= std::max(rounds, 0);
        setDuration(static_cast<float>(length_));
    }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        finished_ = 0;
        stepStart_ = 0;
        current_ = nullptr;
    }

    void stop() override {
        // Cleared before the call, so that a stop arriving from inside it finds no step to stop
        // again.
        if (current_) std::exchange(current_, nullptr)->stop();
        Action::stop();
    }

    void update(float t) override {
        const unsigned thisRun = run();
        const double time = t * length_;
        while (finished_ < total_) {
            if (!current_) {
                current_ = steps_[finished_ % steps_.size()];
                current_->startWithTarget(getTarget());
                if (run() != thisRun) return;
            }
            const float duration = current_->getDuration();
            // With steps of 1 and 0.5 seconds, a time of 1.2 finishes the first and gives the
            // second 0.4. Steps without duration fall through and finish in the same frame. At a
            // `t` of 1 all that is left is finished, whatever the rounding of the times.
            if (t < 1 && duration > 0 && time < stepStart_ + duration) {
                return current_->update(static_cast<float>((time - stepStart_) / duration));
            }
            current_->update(1);
            // After an interruption `current_` and the counters belong to another run or to none,
            // and must be left alone.
            if (run() != thisRun) return;
            std::exchange(current_, nullptr)->stop();
            stepStart_ += duration;
            ++finished_;
        }
    }

private:
    Actions steps_;
    std::size_t total_;
    double length_ = 0;
    std::size_t finished_ = 0;
    double stepStart_ = 0;
    Action* current_ = nullptr;  // one of `steps_`
};

// Runs its parts side by side and lasts as long as the longest.
class Spawn final : public Action {
public:
    explicit Spawn(Actions parts) : parts_(std::move(parts)) {
        for (const auto& part : parts_) setDuration(std::max(getDuration(), part->getDuration()));
    }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        for (const auto& part : parts_) part->startWithTarget(target);
    }

    void stop() override {
        for (const auto& part : parts_) {
            // Parts that ended early were stopped in `update` and have no target any more.
            if (part->getTarget()) part->stop();
        }
        Action::stop();
    }

    void update(float t) override {
        const unsigned thisRun = run();
        const float time = t * getDuration();
        for (const auto& part : parts_) {
            if (!part->getTarget()) continue;
            const float duration = part->getDuration();
            // The longest parts follow an ease even where it overshoots.
            const bool lastsToEnd = duration > 0 && duration == getDuration();
            const bool over = !lastsToEnd && (duration == 0 || time >= duration);
            // With parts of 0.1 and 0.3 seconds, a `t` of 0.5 is a time of 0.15: the first gets 1
            // and is stopped, the second gets 0.5. The longest parts are not stopped here, since
            // an ease may go past 1 and come back.
            part->update(lastsToEnd ? t : over ? 1 : time / duration);
            if (run() != thisRun) return;
            if (over) part->stop();
        }
    }

private:
    Actions parts_;
};

/// Lasts as long as the one action inside it.
class Wrapper : public Action {
public:
    explicit Wrapper(Action* inner) : Action(inner->getDuration()), inner_(inner) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        inner_->startWithTarget(innerTarget());
    }

    void stop() override {
        inner_->stop();
        Action::stop();
    }

protected:
    // The node that the inner action works on, which a subclass can replace.
    virtual Node* innerTarget() const { return getTarget(); }

    Ref<Action> inner_;
};

class RepeatForever final : public Wrapper {
public:
    using Wrapper::Wrapper;

    void step(float dt) override {
        const unsigned thisRun = run();
        inner_->step(dt);
        if (run() != thisRun || !getTarget() || !inner_->isDone()) return;

        const float duration = inner_->getDuration();
        // Carries the time left over into the next round, so the loop keeps its pace. After 2.3
        // seconds of a 1 second action, 0.3 is carried on and the whole round missed is skipped.
        const float excess = duration > 0 ? std::fmod(inner_->getElapsed(), duration) : 0;
        inner_->stop();
        inner_->startWithTarget(getTarget());
        if (duration == 0) return;  // once a frame
        // The first step after a start counts as no time, so this one uses it up and lets the
        // excess count.
        inner_->step(0);
        if (run() == thisRun) inner_->step(excess);
    }

    void update(float t) override { inner_->update(t); }
    // Keeps the action list from dropping it when a round ends.
    bool isDone() const override { return false; }
};

class Targeted final : public Wrapper {
public:
    Targeted(Node* node, Action* inner) : Wrapper(inner), node_(node) {}
    void update(float t) override { inner_->update(t); }

private:
    Node* innerTarget() const override { return node_; }

    // Keeps the other node alive for as long as this action exists.
    Ref<Node> node_;
};

class Ease final : public Wrapper {
public:
    Ease(Action* inner, std::function<float(float)> curve) : Wrapper(inner), curve_(std::move(curve)) {}
    // The curve is asked only between the ends, so the inner action starts at 0 and finishes at
    // exactly 1 whatever the curve returns there.
    void update(float t) override { inner_->update(t <= 0 ? 0 : t >= 1 ? 1 : curve_(t)); }

private:
    std::function<float(float)> curve_;
};

Actions withoutNulls(Actions actions) {
    std::erase_if(actions, [](const Ref<Action>& action) { return !action; });
    return actions;
}

}  // namespace

Ref<Action> sequence(Actions steps) {
    return make<Sequence>(withoutNulls(std::move(steps)), 1);
}

Ref<Action> spawn(Actions parts) {
    return make<Spawn>(withoutNulls(std::move(parts)));
}

// A null action or a count below 1 gives an empty sequence, which is done at its first step.
Ref<Action> repeat(Action* action, int times) {
    return make<Sequence>(withoutNulls(Actions{Ref<Action>(action)}), times);
}

Ref<Action> repeatForever(Action* action) {
    if (!action) return nullptr;
    return make<RepeatForever>(action);
}

Ref<Action> targeted(Node* node, Action* action) {
    if (!node || !action) return nullptr;
    return make<Targeted>(node, action);
}

Ref<Action> tagged(int tag, Action* action) {
    if (action) action->setTag(tag);
    return action;
}

Ref<Action> ease(Action* action, std::function<float(float)> curve) {
    if (!action) return nullptr;
    return make<Ease>(action, std::move(curve));
}

}  // namespace engine
