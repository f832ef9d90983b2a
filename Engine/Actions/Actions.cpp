/*
 * Builds the basic actions out of small functions. A builder hands `change` a reader and an
 * applier: the reader runs once at the start, and the applier gets the node, that reading and the
 * progress at each update. Values are worked out from the start and not added up from step to
 * step, so uneven frames cause no drift. `Blink` and `BezierTo` do the same in classes of their
 * own.
 */
#include "Engine/Actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Node.h"

namespace engine {
namespace {

/// An action made of two functions: `read` takes what it needs from the node at the start, and `apply` gets the node,
/// that reading and the progress.
template <class Read, class Apply>
class Change final : public Action {
public:
    Change(float duration, Read read, Apply apply)
        : Action(duration), read_(std::move(read)), apply_(std::move(apply)) {}

    // The reading is taken anew at every start, so an action that runs again sets out from where
    // the node is by then.
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        start_ = read_(*target);
    }

    void update(float t) override {
        // The target is held weakly and may be gone by now.
        if (Node* target = getTarget()) apply_(*target, start_, t);
    }

private:
    Read read_;
    Apply apply_;
    // Filled only at the start, so whatever `read` returns must have a default value.
    std::invoke_result_t<Read, Node&> start_{};
};

template <class Read, class Apply>
Ref<Action> change(float duration, Read read, Apply apply) {
    return make<Change<Read, Apply>>(duration, std::move(read), std::move(apply));
}

/// A change that needs nothing from the start.
template <class Apply>
Ref<Action> change(float duration, Apply apply) {
    // The unused `bool` stands in for a reading, so that one class serves both kinds of change.
    return change(
        duration, [](Node&) { return false; },
        [apply = std::move(apply)](Node& node, bool, float t) { apply(node, t); });
}

Point positionOf(Node& node) {
    return node.getPosition();
}
float rotationOf(Node& node) {
    return node.getRotation();
}
Point scaleOf(Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}
int opacityOf(Node& node) {
    return node.getOpacity();
}
Color3B colorOf(Node& node) {
    return node.getColor();
}

// Returns `to` itself at the end, because the sum can miss it by rounding. Past 1 it goes on along
// the line: from 0 to 10, a `t` of 1.1 gives 11.
float mix(float from, float to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}
Point mix(Point from, Point to, float t) {
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}
// An ease can push the mix out of range, and a float that does not fit cannot be converted to a
// byte. From 0 to 255, a `t` of 1.1 gives 280.5, which is held at 255. Fractions are cut off.
std::uint8_t mixChannel(int from, int to, float t) {
    return static_cast<std::uint8_t>(
        std::clamp(mix(static_cast<float>(from), static_cast<float>(to), t), 0.0f, 255.0f));
}

void applyScale(Node& node, Point scale) {
    if (scale.x == scale.y) return node.setScale(scale.x);
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
}

/// The lift of `jumps` parabolic hops at `t`.
Point hop(float height, int jumps, float t) {
    // With a height of 100 and 2 jumps, a `t` of 0.25 gives a phase of 0.5 and a lift of 100,
    // while 0.5 and 1 give phase 0 and no lift. With 0 jumps the phase stays 0, which makes the
    // path a straight line.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

// Splits the time into `times` equal periods, each hidden in its first half and visible in its
// second. With 2 periods, a `t` of 0.3 gives 0.6 and shows the node, and 0.5 gives 0 and hides it.
class Blink final : public Action {
public:
    Blink(float duration, int times) : Action(duration), times_(static_cast<float>(times)) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        wasVisible_ = target->isVisible();
    }

    void update(float t) override {
        // The end is a case of its own: there the product is a whole number, which would leave the
        // node hidden.
        if (Node* target = getTarget()) target->setVisible(t >= 1 ? wasVisible_ : std::fmod(t * times_, 1.0f) > 0.5f);
    }

private:
    float times_;
    bool wasVisible_ = true;
};

}  // namespace

// An action without duration gets a single update, with 1, so the function runs once for each
// start.
Ref<Action> call(std::function<void()> function) {
    return change(0, [function = std::move(function)](Node&, float) {
        if (function) function();
    });
}

Ref<Action> callWithNode(std::function<void(Node&)> function) {
    return change(0, [function = std::move(function)](Node& node, float) {
        if (function) function(node);
    });
}

Ref<Action> show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Ref<Action> hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Ref<Action> place(Point position) {
    return callWithNode([position](Node& node) { node.setPosition(position); });
}

Ref<Action> removeSelf(bool cleanup) {
    return callWithNode([cleanup](Node& node) { node.removeFromParentAndCleanup(cleanup); });
}

Ref<Action> delay(float duration) {
    return change(duration, [](Node&, float) {});
}

// The last value is exactly `to`, but an overshooting ease can hand over values beyond either end
// on the way. `apply` must hold a function, as it is called without a test.
Ref<Action> tween(float duration, float from, float to, std::function<void(float)> apply) {
    return change(duration, [from, to, apply = std::move(apply)](Node&, float t) { apply(mix(from, to, t)); });
}

// A jump with no hops and no height is a plain move.
Ref<Action> moveTo(float duration, Point position) {
    return jumpTo(duration, position, 0, 0);
}

Ref<Action> moveBy(float duration, Point offset) {
    return jumpBy(duration, offset, 0, 0);
}

Ref<Action> jumpTo(float duration, Point position, float height, int jumps) {
    return change(duration, positionOf, [=](Node& node, Point start, float t) {
        node.setPosition(mix(start, position, t) + hop(height, jumps, t));
    });
}

Ref<Action> jumpBy(float duration, Point offset, float height, int jumps) {
    return change(duration, positionOf, [=](Node& node, Point start, float t) {
        node.setPosition(start + offset * t + hop(height, jumps, t));
    });
}

void BezierTo::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::update(float t) {
    if (Node* target = getTarget())
        target->setPosition(bezierAt(start_, curve_.control1, curve_.control2, curve_.end, t));
}

Ref<Action> bezierTo(float duration, const Bezier& curve) {
    return make<BezierTo>(duration, curve);
}

Ref<Action> bezierBy(float duration, const Bezier& curve) {
    return change(duration, positionOf, [curve](Node& node, Point start, float t) {
        // The curve is worked out from the origin and then shifted by the start, which makes its
        // points offsets.
        node.setPosition(start + bezierAt({}, curve.control1, curve.control2, curve.end, t));
    });
}

Ref<Action> cardinalSplineTo(float duration, std::vector<Point> points, float tension) {
    // Still takes the full time, so the steps after it in a sequence keep their timing.
    if (points.empty()) return delay(duration);
    return change(duration, [points = std::move(points), tension](Node& node, float t) {
        const int last = static_cast<int>(points.size()) - 1;
        const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
        // With 5 points, a `t` of 0.3 gives 1.2: leg 1, from point 1 to point 2, with 0.2 of it
        // done and points 0 and 3 as neighbours. Clamping `t` holds an overshooting ease at the
        // ends, and clamping the index repeats the end points where a neighbour is lacking. The
        // node's own position plays no part, so it jumps to the first point.
        const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(last);
        const int leg = static_cast<int>(along);
        node.setPosition(
            cardinalSplineAt(at(leg - 1), at(leg), at(leg + 1), at(leg + 2), tension, along - static_cast<float>(leg)));
    });
}

Ref<Action> rotateTo(float duration, float degrees) {
    return change(duration, rotationOf, [degrees](Node& node, float start, float t) {
        // Drops whole turns, which look the same. From 350 to 10 the turn is -340, which becomes
        // 20, so the rotation ends at 370. One correction is enough for targets from -180 to 180.
        const float from = std::fmod(start, 360.0f);
        float turn = degrees - from;
        if (turn > 180) turn -= 360;
        if (turn < -180) turn += 360;
        node.setRotation(from + turn * t);
    });
}

// Keeps whole turns, so 720 degrees spins the node twice.
Ref<Action> rotateBy(float duration, float degrees) {
    return change(duration, rotationOf,
                  [degrees](Node& node, float start, float t) { node.setRotation(start + degrees * t); });
}

Ref<Action> scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Ref<Action> scaleTo(float duration, float scaleX, float scaleY) {
    return change(duration, scaleOf,
                  [=](Node& node, Point start, float t) { applyScale(node, mix(start, Point(scaleX, scaleY), t)); });
}

Ref<Action> scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

Ref<Action> scaleBy(float duration, float factorX, float factorY) {
    return change(duration, scaleOf, [=](Node& node, Point start, float t) {
        // The factors multiply the scale at the start: a start of 2 with a factor of 1.5 ends at
        // 3.
        applyScale(node, mix(start, start.scaled({factorX, factorY}), t));
    });
}

Ref<Action> fadeIn(float duration) {
    return change(duration, [](Node& node, float t) { node.setOpacity(mixChannel(0, 255, t)); });
}

Ref<Action> fadeOut(float duration) {
    return change(duration, [](Node& node, float t) { node.setOpacity(mixChannel(255, 0, t)); });
}

Ref<Action> fadeTo(float duration, int opacity) {
    return change(duration, opacityOf,
                  [opacity](Node& node, int start, float t) { node.setOpacity(mixChannel(start, opacity, t)); });
}

Ref<Action> tintTo(float duration, Color3B color) {
    return change(duration, colorOf, [color](Node& node, Color3B start, float t) {
        node.setColor(
            {mixChannel(start.r, color.r, t), mixChannel(start.g, color.g, t), mixChannel(start.b, color.b, t)});
    });
}

Ref<Action> tintBy(float duration, int red, int green, int blue) {
    return change(duration, colorOf, [=](Node& node, Color3B start, float t) {
        // The sums are made as `int`, so they cannot wrap round in a byte. A red of 200 with 100
        // added aims at 300, and stays at 255 from a `t` of 0.55 on.
        node.setColor({mixChannel(start.r, start.r + red, t), mixChannel(start.g, start.g + green, t),
                       mixChannel(start.b, start.b + blue, t)});
    });
}

Ref<Action> blink(float duration, int times) {
    return make<Blink>(duration, times);
}

}  // namespace engine
