#include "Engine/Actions/Ease.h"

#include <cmath>

#include "Engine/Core/Geometry.h"

// Each family is given by its "in" curve; the other two are mirrored from it.

namespace engine {
namespace {

template <class Curve>
auto mirrored(Curve in) {
    return [in](float t) { return 1 - in(1 - t); };
}

template <class Curve>
auto bothEnds(Curve in) {
    return [in](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

auto power(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float exponential(float t) {
    return std::exp2(10 * (t - 1));
}

/// With this the curve backs away by a tenth of the distance.
constexpr float kBackPull = 1.70158f;
/// The same tenth, for a curve squeezed into half the time.
constexpr float kBackPullBothEnds = kBackPull * 1.525f;

auto back(float pull) {
    return [pull](float t) { return t * t * ((pull + 1) * t - pull); };
}

/// A ball dropped from 1 at t = 1, seen backwards: each bounce is half as long and a quarter as high as the last.
float bounce(float t) {
    constexpr float kFallsInAll = 2.75f;
    float time = (1 - t) * kFallsInAll;  // from the top of the current arc, in units of the first fall
    float halfArc = 1;
    for (int bounces = 0; bounces < 3 && time > halfArc; ++bounces) {
        time -= halfArc * 1.5f;
        halfArc /= 2;
    }
    return halfArc * halfArc - time * time;
}

auto elastic(float period) {
    return [period](float t) { return exponential(t) * std::cos((t - 1) * 2 * kPi / period); };
}

}  // namespace

Ref<Action> easeIn(Action* action, float rate) {
    return ease(action, power(rate));
}
Ref<Action> easeOut(Action* action, float rate) {
    return ease(action, power(1 / rate));
}
Ref<Action> easeInOut(Action* action, float rate) {
    return ease(action, bothEnds(power(rate)));
}

Ref<Action> easeSineIn(Action* action) {
    return ease(action, sine);
}
Ref<Action> easeSineOut(Action* action) {
    return ease(action, mirrored(sine));
}
Ref<Action> easeSineInOut(Action* action) {
    return ease(action, bothEnds(sine));
}

Ref<Action> easeExponentialIn(Action* action) {
    return ease(action, exponential);
}
Ref<Action> easeExponentialOut(Action* action) {
    return ease(action, mirrored(exponential));
}
Ref<Action> easeExponentialInOut(Action* action) {
    return ease(action, bothEnds(exponential));
}

Ref<Action> easeBackIn(Action* action) {
    return ease(action, back(kBackPull));
}
Ref<Action> easeBackOut(Action* action) {
    return ease(action, mirrored(back(kBackPull)));
}
Ref<Action> easeBackInOut(Action* action) {
    return ease(action, bothEnds(back(kBackPullBothEnds)));
}

Ref<Action> easeBounceIn(Action* action) {
    return ease(action, bounce);
}
Ref<Action> easeBounceOut(Action* action) {
    return ease(action, mirrored(bounce));
}
Ref<Action> easeBounceInOut(Action* action) {
    return ease(action, bothEnds(bounce));
}

Ref<Action> easeElasticIn(Action* action, float period) {
    return ease(action, elastic(period));
}
Ref<Action> easeElasticOut(Action* action, float period) {
    return ease(action, mirrored(elastic(period)));
}
Ref<Action> easeElasticInOut(Action* action, float period) {
    return ease(action, bothEnds(elastic(period)));
}

}  // namespace engine
