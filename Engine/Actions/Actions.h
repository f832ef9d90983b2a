#pragma once

#include <functional>
#include <vector>

#include "Engine/Actions/Action.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"

// The engine's actions, built by plain functions: `sequence(delay(1), fadeOut(0.5f), removeSelf())`. Durations are
// seconds. Moves are absolute: each step sets the position from the one at the start. A call's lambda may capture
// `this` when the action runs on that node or one that it outlives; otherwise it captures a `Weak` or a `Ref`.

namespace engine {

using Actions = std::vector<Ref<Action>>;

// Composition. Null entries are skipped.
Ref<Action> sequence(Actions steps);
Ref<Action> spawn(Actions parts);
template <class... Rest>
Ref<Action> sequence(Action* first, const Rest&... rest) {
    return sequence(Actions{Ref<Action>(first), Ref<Action>(rest)...});
}
template <class... Rest>
Ref<Action> spawn(Action* first, const Rest&... rest) {
    return spawn(Actions{Ref<Action>(first), Ref<Action>(rest)...});
}
Ref<Action> repeat(Action* action, int times);
/// Cannot be a part of a sequence or a spawn: start it from a `call` there.
Ref<Action> repeatForever(Action* action);
/// Runs `action` on `node` in place of the node that runs the result.
Ref<Action> targeted(Node* node, Action* action);
/// Sets the tag and hands the action back.
Ref<Action> tagged(int tag, Action* action);

// Actions that take no time.
/// A null function calls nothing.
Ref<Action> call(std::function<void()> function);
/// Passes the node that runs the action.
Ref<Action> callWithNode(std::function<void(Node&)> function);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> place(Point position);
Ref<Action> removeSelf(bool cleanup = true);

Ref<Action> delay(float duration);
/// Hands `apply` a value that runs from `from` to `to`.
Ref<Action> tween(float duration, float from, float to, std::function<void(float)> apply);

Ref<Action> moveTo(float duration, Point position);
Ref<Action> moveBy(float duration, Point offset);
Ref<Action> jumpTo(float duration, Point position, float height, int jumps);
Ref<Action> jumpBy(float duration, Point offset, float height, int jumps);

struct Bezier {
    Point control1;
    Point control2;
    Point end;
};
Ref<Action> bezierTo(float duration, const Bezier& curve);
/// The curve's points are relative to the position at the start.
Ref<Action> bezierBy(float duration, const Bezier& curve);
/// Passes through every point, taking the same time between any two.
Ref<Action> cardinalSplineTo(float duration, std::vector<Point> points, float tension);

/// Takes the shorter way round.
Ref<Action> rotateTo(float duration, float degrees);
Ref<Action> rotateBy(float duration, float degrees);
Ref<Action> scaleTo(float duration, float scale);
Ref<Action> scaleTo(float duration, float scaleX, float scaleY);
Ref<Action> scaleBy(float duration, float factor);
Ref<Action> scaleBy(float duration, float factorX, float factorY);

/// From 0 to 255, whatever the opacity was.
Ref<Action> fadeIn(float duration);
/// From 255 to 0, whatever the opacity was.
Ref<Action> fadeOut(float duration);
Ref<Action> fadeTo(float duration, int opacity);
Ref<Action> tintTo(float duration, Color3B color);
Ref<Action> tintBy(float duration, int red, int green, int blue);
/// Ends with the visibility that the node had.
Ref<Action> blink(float duration, int times);

/// The action behind `bezierTo`, for those that build on it.
class BezierTo : public Action {
public:
    BezierTo(float duration, const Bezier& curve) : Action(duration), curve_(curve) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Bezier curve_;
    Point start_;
};

}  // namespace engine
